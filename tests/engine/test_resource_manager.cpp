/*
 * Tests the resource manager through its public loads and lookups: files written to a temporary
 * folder go in, and the tests compare return codes, the pointers found under a label and the whole
 * text of the log. The manager is a single shared instance that outlives a test, so the fixture
 * starts it and a fresh log before each test and stops it afterwards. Sounds and music share
 * parameterised suites, which reach the right load call through an AudioKind value. Those suites
 * feed in unusable paths, crafted headers and files of exactly the largest size, and expect each
 * refusal's wording letter for letter.
 */
#include "BadDataFile.h"
#include "LogFile.h"
#include "TempWorkDir.h"
#include "WavWriter.h"

#include <zn/LogManager.h>
#include <zn/ResourceManager.h>

#include <SFML/Audio/Listener.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace {

// The smallest sprite the tests need. Header and body have to agree: one frame, one row high and
// two characters wide, is the single row "<>" closed by one "end".
const char* const SPRITE_FILE = "<HEADER>\nframes 1\nheight 1\nwidth 2\ncolor red\nslowdown 1\n</HEADER>\n"
                                "<BODY>\n<>\nend\n</BODY>\n<FOOTER>\nversion 1\n</FOOTER>\n";

// Gives each test an empty manager, an empty log and four files: a good sprite, two good sounds of
// different length and one broken sound.
class ResourceManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Starting empties all three tables, so every test sees a fresh manager.
        resources.start();
        // Comes after start(), so the log compared by a test holds only what the test itself
        // caused. Many tests compare the whole log, and one stray line would fail them.
        startFreshLog();
        dir.writeFile("a.txt", SPRITE_FILE);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without
        // its sound files.
        ASSERT_TRUE(writeTestWav(dir.path() + "/tone.wav", 0.05f));
        ASSERT_TRUE(writeTestWav(dir.path() + "/other.wav", 0.1f));
        // Begins with the RIFF mark but lacks the WAVE mark after it, so both the sound and the
        // music load must look past the first four bytes to refuse it.
        dir.writeFile("broken.wav", "RIFF but not really a wave file");
    }
    // Runs before the fixture's members are destroyed, so the manager lets go of its resources
    // while the temporary folder still exists. That matters for music, which is streamed from its
    // file.
    void TearDown() override { resources.stop(); }

    // Files are written under dir.path() but loaded by bare name, so this folder has to be the
    // working directory for as long as the test runs.
    TempWorkDir dir;
    zn::ResourceManager& resources = zn::ResourceManager::instance();
};

TEST_F(ResourceManagerTest, SecondSpriteUnderATakenLabelIsRefusedWithoutOpeningItsFile) {
    ASSERT_EQ(resources.loadSprite("a.txt", "thing"), 0);
    zn::Sprite* first = resources.getSprite("thing");
    // The file named here does not exist. The log below has no "loading sprite file" line for it,
    // which shows that the label is checked before the file is touched.
    EXPECT_EQ(resources.loadSprite("missing.txt", "thing"), -1);
    EXPECT_EQ(resources.getSprite("thing"), first);
    EXPECT_EQ(readLogFile(), "ResourceManager: loading sprite file: a.txt\n"
                             "ResourceManager: Sprite label thing already in use.\n");
}

// The last load has three grounds for refusal: the table is full, the label s0 is taken and the
// file is missing. Only the first may appear in the log, which fixes the order of the checks.
TEST_F(ResourceManagerTest, FullSpriteTableRefusesBeforeLookingAtLabelOrFile) {
    // Each sprite load writes a log line, so filling the table writes SPRITE_CAPACITY of them;
    // this saves flushing after each one.
    zn::LogManager::instance().setAutoFlush(false);
    for (int i = 0; i < zn::SPRITE_CAPACITY; ++i) {
        ASSERT_EQ(resources.loadSprite("a.txt", "s" + std::to_string(i)), 0);
    }
    // Drops the lines written while filling the table, leaving the refusal as the whole log.
    startFreshLog();
    EXPECT_EQ(resources.loadSprite("missing.txt", "s0"), -1);
    EXPECT_EQ(readLogFile(), "ResourceManager: Max. sprite limit reached. Can't load sprite: s0\n");
    // Labels run from s0 to one below the capacity, so this line relies on SPRITE_CAPACITY being
    // at least 1000.
    EXPECT_NE(resources.getSprite("s999"), nullptr);
}

TEST_F(ResourceManagerTest, StopDestroysEverySprite) {
    ASSERT_EQ(resources.loadSprite("a.txt", "thing"), 0);
    resources.stop();
    EXPECT_EQ(resources.getSprite("thing"), nullptr);
    // Succeeds only if stop() also freed the label, since a label still in use is refused with -1.
    // TearDown then stops the manager a second time.
    EXPECT_EQ(resources.loadSprite("a.txt", "thing"), 0);
}

TEST_F(ResourceManagerTest, LookupsOfUnknownLabelsFindNothingAndWriteNothing) {
    EXPECT_EQ(resources.getSprite("nothing"), nullptr);
    EXPECT_EQ(resources.getSound("nothing"), nullptr);
    EXPECT_EQ(resources.getMusic("nothing"), nullptr);
    EXPECT_EQ(readLogFile(), "");
}

// Labels are looked up per table, so a label taken by a sprite does not block a sound or a track.
TEST_F(ResourceManagerTest, OneLabelCanNameASpriteASoundAndAMusicTrack) {
    ASSERT_EQ(resources.loadSprite("a.txt", "shared"), 0);
    ASSERT_EQ(resources.loadSound("tone.wav", "shared"), 0);
    ASSERT_EQ(resources.loadMusic("other.wav", "shared"), 0);
    EXPECT_EQ(resources.getSprite("shared")->getLabel(), "shared");
    EXPECT_EQ(resources.getSound("shared")->getLabel(), "shared");
    EXPECT_EQ(resources.getMusic("shared")->getLabel(), "shared");
}

// Sounds differ from sprites here: a label already in use is no ground for refusal. The lookup
// keeps returning the earlier entry, so the second sound cannot be reached by its label.
TEST_F(ResourceManagerTest, RepeatedSoundLabelsLoadAndTheFirstIsFound) {
    ASSERT_EQ(resources.loadSound("tone.wav", "zap"), 0);
    zn::Sound* first = resources.getSound("zap");
    ASSERT_EQ(resources.loadSound("other.wav", "zap"), 0);
    EXPECT_EQ(resources.getSound("zap"), first);
}

TEST_F(ResourceManagerTest, UnreadableSoundLeavesItsEntryForTheNextLoad) {
    ASSERT_EQ(resources.loadSound("tone.wav", "first"), 0);
    EXPECT_EQ(resources.loadSound("broken.wav", "broken"), -1);
    EXPECT_EQ(resources.loadSound("absent.wav", "absent"), -1);
    EXPECT_EQ(resources.getSound("broken"), nullptr);
    EXPECT_EQ(readLogFile(),
              "Unable to load file.\n"
              "Cannot read broken.wav: a sound effect must be a WAV file, and this one is not.\n"
              "Unable to load file.\n"
              "Cannot read absent.wav: No such file or directory.\n");
    // A load after two failures must still succeed and must not land on the entry that "first"
    // occupies.
    ASSERT_EQ(resources.loadSound("other.wav", "second"), 0);
    EXPECT_NE(resources.getSound("second"), resources.getSound("first"));
}

TEST_F(ResourceManagerTest, UnreadableMusicIsReportedAndNotFound) {
    EXPECT_EQ(resources.loadMusic("broken.wav", "theme"), -1);
    EXPECT_EQ(resources.getMusic("theme"), nullptr);
    EXPECT_EQ(readLogFile(),
              "Unable to load file.\nCannot read broken.wav: it is not a WAV, Ogg or FLAC file.\n");
    // The failed load must not have reserved the label: the same one is used again, now with a
    // readable file.
    ASSERT_EQ(resources.loadMusic("other.wav", "theme"), 0);
    ASSERT_NE(resources.getMusic("theme"), nullptr);
}

// Unlike sprites, sounds that load write nothing to the log, so no fresh log is needed before the
// refusal is compared.
TEST_F(ResourceManagerTest, FullSoundTableRefuses) {
    for (int i = 0; i < zn::SOUND_CAPACITY; ++i) {
        ASSERT_EQ(resources.loadSound("tone.wav", "s" + std::to_string(i)), 0);
    }
    EXPECT_EQ(resources.loadSound("tone.wav", "one too many"), -1);
    EXPECT_EQ(readLogFile(), "Sound array full.\n");
    EXPECT_EQ(resources.getSound("one too many"), nullptr);
}

TEST_F(ResourceManagerTest, FullMusicTableRefuses) {
    for (int i = 0; i < zn::MUSIC_CAPACITY; ++i) {
        ASSERT_EQ(resources.loadMusic("tone.wav", "m" + std::to_string(i)), 0);
    }
    EXPECT_EQ(resources.loadMusic("tone.wav", "one too many"), -1);
    EXPECT_EQ(readLogFile(), "Music array full.\n");
}

// Muting acts on SFML's global listener volume, which runs from 0 to 100, and not on single
// sounds. A sound started while muted therefore runs on and becomes audible again once the volume
// returns. The listener is shared by the whole process, so the closing unmute also restores it for
// later tests.
TEST_F(ResourceManagerTest, MutingSilencesEverythingThatPlaysAndBringsItBack) {
    ASSERT_EQ(resources.loadSound("tone.wav", "tone"), 0);
    EXPECT_FALSE(resources.isMuted());
    resources.setMuted(true);
    EXPECT_TRUE(resources.isMuted());
    EXPECT_EQ(sf::Listener::getGlobalVolume(), 0.0f);
    resources.getSound("tone")->play(false);
    EXPECT_TRUE(resources.getSound("tone")->isPlaying()) << "it plays on, unheard";
    resources.setMuted(false);
    EXPECT_FALSE(resources.isMuted());
    EXPECT_EQ(sf::Listener::getGlobalVolume(), 100.0f);
}

// The two kinds of audio the resource manager loads, each through its own call and with its own bound.
struct AudioKind {
    // Becomes part of a test name, so it may hold only letters, digits and underscores.
    const char* name;
    // Returns 0 when the file was loaded and -1 when it was refused.
    std::function<int(const std::string& file)> load;
    // The largest accepted file size in bytes; a file of exactly this size still loads.
    long long limit;
    // The wording for this kind that the expected refusal message is built with.
    const char* kind;
};

// Both kinds load under the fixed label "x", which lets a shared test look for leftovers without
// knowing which kind it was given.
const AudioKind SOUND{
    "Sound", [](const std::string& file) { return zn::ResourceManager::instance().loadSound(file, "x"); },
    zn::SOUND_FILE_LIMIT, "sound file"};
const AudioKind MUSIC{
    "Music", [](const std::string& file) { return zn::ResourceManager::instance().loadMusic(file, "x"); },
    zn::MUSIC_FILE_LIMIT, "music file"};

struct BadAudioPath {
    AudioKind audio;
    BadPath bad;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of its
// type. Failures then show a short name such as the kind followed by the bad path.
void PrintTo(const BadAudioPath& c, std::ostream* out) {
    *out << c.audio.name << nameOf(c.bad);
}

// The fixture derives from plain Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class AudioAtABadPath : public ResourceManagerTest, public ::testing::WithParamInterface<BadAudioPath> {};

// A FIFO would block the load for ever, a link to /dev/zero or a file over the bound would be read without
// end or beyond reason, and a folder made the audio library spin: each is refused unread, and named.
TEST_P(AudioAtABadPath, IsRefusedUnreadWithItsReason) {
    const BadAudioPath& c = GetParam();
    ASSERT_TRUE(putBadPath(dir.path() + "/bad.wav", c.bad, c.audio.limit));
    EXPECT_EQ(c.audio.load("bad.wav"), -1);
    // Both tables are searched although only one load was tried: a refused file must leave no
    // entry in either.
    EXPECT_EQ(resources.getSound("x"), nullptr);
    EXPECT_EQ(resources.getMusic("x"), nullptr);
    EXPECT_EQ(readLogFile(), "Unable to load file.\nCannot read bad.wav: " +
                                 refusalOf(c.bad, c.audio.limit, c.audio.kind) + ".\n");
}

// Pairs each audio kind with each bad path, all the sound cases first and then the music cases.
std::vector<BadAudioPath> everyBadAudioPath() {
    std::vector<BadAudioPath> cases;
    for (const AudioKind& audio : {SOUND, MUSIC}) {
        for (BadPath bad : everyBadPath()) {
            cases.push_back({audio, bad});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EachKind, AudioAtABadPath, ::testing::ValuesIn(everyBadAudioPath()),
                         [](const ::testing::TestParamInfo<BadAudioPath>& info) {
                             return std::string(info.param.audio.name) + nameOf(info.param.bad);
                         });

// One malformed WAV file and the reason expected for it. The bytes contain zeros, so they are kept
// as a std::string with its length, and the reason leaves out the full stop that the test adds.
struct CraftedHeader {
    const char* name;
    std::string bytes;
    std::string reason;
};

// Starts from the default header and changes it in one place, so a refusal can be traced to the
// field that was changed.
WavHeader headerWith(const std::function<void(WavHeader&)>& change) {
    WavHeader header;
    change(header);
    return header;
}

// A WAV file of these bytes: "RIFF", its size, "WAVE", then `chunks`.
std::string riffWave(const std::string& chunks) {
    // The explicit length keeps the zero bytes, at which a plain literal would end: 4 + 4 + 4 =
    // 12. The size field stays at 0x24, or 36, whatever chunks follow.
    return std::string("RIFF\x24\0\0\0WAVE", 12) + chunks;
}

std::string manyEmptyChunks(int count) {
    std::string chunks;
    for (int i = 0; i < count; ++i) {
        // Four bytes of name and a four-byte length of zero, so each chunk is 8 bytes and is
        // followed directly by the next.
        chunks += std::string("LIST\0\0\0\0", 8);
    }
    return chunks;
}

class CraftedWav : public ResourceManagerTest,
                   public ::testing::WithParamInterface<std::tuple<AudioKind, CraftedHeader>> {};

// A header claiming 4 GB of samples, or a sample rate of 4 billion, made the audio library allocate that
// much: it is refused before the library sees it, for a sound effect and a track alike.
TEST_P(CraftedWav, IsRefusedBeforeTheAudioLibraryReadsIt) {
    const AudioKind& audio = std::get<0>(GetParam());
    const CraftedHeader& c = std::get<1>(GetParam());
    dir.writeFile("crafted.wav", c.bytes);
    EXPECT_EQ(audio.load("crafted.wav"), -1);
    // The expected text does not depend on the audio kind: a sound and a track must be refused in
    // the same words.
    EXPECT_EQ(readLogFile(), "Unable to load file.\nCannot read crafted.wav: " + c.reason + ".\n");
}

// Combine runs each header against both kinds. Several cases sit just past a limit: 17 bytes
// claimed where 16 follow, 0 and 9 channels around the range 1 to 8, 65 chunks against 64. The
// short format chunk claims 0x10, or 16, bytes and has 2. Cutting the default file at 36 keeps the
// 12-byte RIFF start and the 24-byte format chunk, and so removes the data chunk.
INSTANTIATE_TEST_SUITE_P(
    Cases, CraftedWav,
    ::testing::Combine(
        ::testing::Values(SOUND, MUSIC),
        ::testing::Values(
            CraftedHeader{"DataChunkOf4GB",
                          wavBytes(headerWith([](WavHeader& h) { h.claimedDataSize = 0xFFFFFFFF; })),
                          "its WAV data chunk claims 4294967295 bytes, but 16 follow it"},
            CraftedHeader{"DataChunkOneByteTooLong",
                          wavBytes(headerWith([](WavHeader& h) { h.claimedDataSize = 17; })),
                          "its WAV data chunk claims 17 bytes, but 16 follow it"},
            CraftedHeader{"SampleRateOf4Billion",
                          wavBytes(headerWith([](WavHeader& h) { h.sampleRate = 0xFFFFFFFF; })),
                          "its WAV header gives a sample rate of 4294967295; 1 to 192000 can be played"},
            CraftedHeader{"SampleRateOfZero", wavBytes(headerWith([](WavHeader& h) { h.sampleRate = 0; })),
                          "its WAV header gives a sample rate of 0; 1 to 192000 can be played"},
            CraftedHeader{"NoChannels", wavBytes(headerWith([](WavHeader& h) { h.channels = 0; })),
                          "its WAV header gives 0 channels; 1 to 8 can be played"},
            CraftedHeader{"NineChannels", wavBytes(headerWith([](WavHeader& h) { h.channels = 9; })),
                          "its WAV header gives 9 channels; 1 to 8 can be played"},
            CraftedHeader{"TwelveBitSamples",
                          wavBytes(headerWith([](WavHeader& h) { h.bitsPerSample = 12; })),
                          "its WAV header gives 12 bits a sample; 8, 16, 24 or 32 can be played"},
            CraftedHeader{"FloatSamples", wavBytes(headerWith([](WavHeader& h) { h.format = 3; })),
                          "its WAV samples are not PCM (format 3)"},
            CraftedHeader{"NoChunks", riffWave(""), "it has no WAV fmt chunk"},
            CraftedHeader{"FormatChunkCutShort", riffWave(std::string("fmt \x10\0\0\0\x01\0", 10)),
                          "its WAV fmt chunk is cut short"},
            CraftedHeader{"DataBeforeFormat", riffWave(std::string("data\0\0\0\0", 8)),
                          "its WAV data chunk comes before its fmt chunk"},
            CraftedHeader{"FormatWithoutData", wavBytes(WavHeader()).substr(0, 36),
                          "it has no WAV data chunk"},
            CraftedHeader{"EndlessChunksBeforeData", riffWave(manyEmptyChunks(65)),
                          "more than 64 WAV chunks come before its data"})),
    [](const ::testing::TestParamInfo<std::tuple<AudioKind, CraftedHeader>>& info) {
        return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
    });

class AudioAtItsBound : public ResourceManagerTest, public ::testing::WithParamInterface<AudioKind> {};

// The largest file of each kind that is accepted: a WAV header whose silence fills the file to the byte.
TEST_P(AudioAtItsBound, Loads) {
    const AudioKind& audio = GetParam();
    WavHeader header;
    header.dataSize = 0;
    // The header takes 44 bytes, so the data chunk claims all the rest: 44 + (limit - 44) = limit.
    // One byte more would be refused as claiming more than follows it. The field has 32 bits, so
    // the bound must fit within that.
    header.claimedDataSize = static_cast<std::uint32_t>(audio.limit - 44);
    ASSERT_TRUE(writeSizedFile(dir.path() + "/large.wav", wavBytes(header), audio.limit));
    EXPECT_EQ(audio.load("large.wav"), 0);
    EXPECT_EQ(readLogFile(), "");
}

INSTANTIATE_TEST_SUITE_P(EachKind, AudioAtItsBound, ::testing::Values(SOUND, MUSIC),
                         [](const ::testing::TestParamInfo<AudioKind>& info) { return info.param.name; });

// Music is streamed, so the other formats the audio library reads are played once their first header is
// checked; a sound effect is decoded whole, and only a WAV header says how much it decodes to.
TEST_F(ResourceManagerTest, MusicPlaysOggAndFlacButASoundEffectMustBeAWav) {
    ASSERT_TRUE(writeTestWav(dir.path() + "/tone.ogg", 0.1f));
    ASSERT_TRUE(writeTestWav(dir.path() + "/tone.flac", 0.1f));
    EXPECT_EQ(resources.loadMusic("tone.ogg", "ogg"), 0);
    EXPECT_EQ(resources.loadMusic("tone.flac", "flac"), 0);
    // Checked before the refusal below, so that the later log text can only come from loadSound.
    EXPECT_EQ(readLogFile(), "");
    EXPECT_EQ(resources.loadSound("tone.ogg", "ogg"), -1);
    EXPECT_EQ(readLogFile(), "Unable to load file.\nCannot read tone.ogg: a sound effect must be a WAV file, "
                             "and this one is not.\n");
}

// Like CraftedHeader, but for the formats that only music accepts, so no audio kind goes with it.
struct CraftedMusic {
    const char* name;
    std::string bytes;
    std::string reason;
};

void PrintTo(const CraftedMusic& c, std::ostream* out) {
    *out << c.name;
}

// The first page of an Ogg stream holding one packet of these bytes.
std::string oggPage(const std::string& packet) {
    // The byte before the packet is its length, and a single such byte can describe at most 254
    // bytes; the Vorbis packets here have 11 + 1 + 4 + 16 = 32. The checksum lies within the 20
    // zeros and is not computed.
    return std::string("OggS\0\x02", 6) + std::string(20, '\0') + "\x01" + static_cast<char>(packet.size()) +
           packet;
}

std::string vorbisHeader(unsigned char channels, const std::string& rate) {
    // The rate is four bytes, lowest first: 44 ac 00 00 is 0xAC44, or 44100.
    return std::string("\x01vorbis\0\0\0\0", 11) + static_cast<char>(channels) + rate + std::string(16, '\0');
}

// "fLaC" and a STREAMINFO block whose rate, channels and bits a sample are the three bytes given.
std::string flacHeader(const std::string& rateChannelsBits) {
    // The block length 0x22 is 34. The rate is the first 20 bits of the argument, highest first:
    // 92, 7c and the upper half of 02 give 0x927C0, or 600000.
    return std::string("fLaC\0\0\0\x22", 8) + std::string(10, '\0') + rateChannelsBits +
           std::string(21, '\0');
}

class CraftedMusicHeader : public ResourceManagerTest, public ::testing::WithParamInterface<CraftedMusic> {};

// Every case is saved as crafted.ogg, the FLAC ones too, yet the reasons name the real format: it
// is recognised by content and not by file extension.
TEST_P(CraftedMusicHeader, IsRefusedBeforeTheAudioLibraryReadsIt) {
    dir.writeFile("crafted.ogg", GetParam().bytes);
    EXPECT_EQ(resources.loadMusic("crafted.ogg", "x"), -1);
    EXPECT_EQ(readLogFile(), "Unable to load file.\nCannot read crafted.ogg: " + GetParam().reason + ".\n");
}

// In the Ogg case with another codec, the literal is split after \x7f because F is a hexadecimal
// digit and would otherwise be read as part of the escape. The FLAC case without stream
// information starts with a block of type 4 where type 0 has to come first.
INSTANTIATE_TEST_SUITE_P(
    Cases, CraftedMusicHeader,
    ::testing::Values(
        CraftedMusic{"VorbisOf255Channels", oggPage(vorbisHeader(255, std::string("\x44\xac\0\0", 4))),
                     "its Vorbis header gives 255 channels; 1 to 8 can be played"},
        CraftedMusic{"VorbisAt4BillionSamplesASecond", oggPage(vorbisHeader(2, "\xff\xff\xff\xff")),
                     "its Vorbis header gives a sample rate of 4294967295; 1 to 192000 can be played"},
        CraftedMusic{"OpusOfNoChannels", oggPage(std::string("OpusHead\x01\0", 10) + std::string(16, '\0')),
                     "its Opus header gives 0 channels; 1 to 8 can be played"},
        CraftedMusic{"OggOfAnotherCodec",
                     oggPage("\x7f"
                             "FLAC" +
                             std::string(20, '\0')),
                     "its Ogg stream is neither Vorbis nor Opus"},
        CraftedMusic{"FlacOfRateZero", flacHeader(std::string("\0\0\x02\xf0", 4)),
                     "its FLAC header gives a sample rate of 0; 1 to 192000 can be played"},
        CraftedMusic{"FlacAt600000SamplesASecond", flacHeader(std::string("\x92\x7c\x02\xf0", 4)),
                     "its FLAC header gives a sample rate of 600000; 1 to 192000 can be played"},
        CraftedMusic{"FlacWithoutStreamInformation",
                     std::string("fLaC\x04\0\0\x22", 8) + std::string(40, '\0'),
                     "its FLAC stream information is missing"},
        CraftedMusic{"NeitherWavOggNorFlac", "ID3\x03 an MP3 file, perhaps",
                     "it is not a WAV, Ogg or FLAC file"}),
    [](const ::testing::TestParamInfo<CraftedMusic>& info) { return std::string(info.param.name); });

} // namespace

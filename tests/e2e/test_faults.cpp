// Every data file the program reads, taken away or damaged in turn, and the log made unwritable: the real
// program either runs without what it lost or ends with -1 and its message, and never crashes or hangs.
#include "BadDataFile.h"
#include "Eventually.h"
#include "LogFile.h"
#include "PlayedProgram.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <sys/stat.h>

#include <zn/DisplayManager.h>
#include <zn/ResourceManager.h>

namespace fs = std::filesystem;

namespace {

const fs::path STAGED = ZENTHO_RUN_DIR;

enum class Damage { MISSING, EMPTIED, TRUNCATED, RANDOM_BYTES };

struct Fault {
    std::string file;
    Damage damage;
};

std::string nameOf(const ::testing::TestParamInfo<Fault>& info) {
    const char* damages[] = {"Missing", "Emptied", "Truncated", "RandomBytes"};
    std::string name = info.param.file + "_" + damages[static_cast<int>(info.param.damage)];
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

void PrintTo(const Fault& fault, std::ostream* out) {
    *out << fault.file << " " << static_cast<int>(fault.damage);
}

// 2 KB of bytes drawn from a generator seeded with the file's name, the same on every run.
std::string randomBytes(const std::string& file) {
    std::mt19937 random(static_cast<std::mt19937::result_type>(std::hash<std::string>()(file)));
    std::string bytes(2048, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(random() & 0xff);
    }
    return bytes;
}

// Every file of the staged folder, named relative to the run directory, with each of the damages.
std::vector<Fault> faultsOf(const std::string& folder, const std::vector<Damage>& damages) {
    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(STAGED / folder)) {
        files.push_back(folder + "/" + entry.path().filename().string());
    }
    std::sort(files.begin(), files.end());
    std::vector<Fault> faults;
    for (const std::string& file : files) {
        for (Damage damage : damages) {
            faults.push_back({file, damage});
        }
    }
    return faults;
}

class DataFileFault : public PlayedProgram, public ::testing::WithParamInterface<Fault> {
protected:
    void damage(const Fault& fault) {
        const std::string contents = readFile((STAGED / fault.file).string());
        switch (fault.damage) {
        case Damage::MISSING:
            program.removeFile(fault.file);
            break;
        case Damage::EMPTIED:
            program.replaceFile(fault.file, "");
            break;
        case Damage::TRUNCATED:
            program.replaceFile(fault.file, contents.substr(0, contents.size() / 3));
            break;
        case Damage::RANDOM_BYTES:
            program.replaceFile(fault.file, randomBytes(fault.file));
            break;
        }
    }

    // Starts the program, chooses Sparkit and plays until the spawners have released their first enemies,
    // whatever the damaged file leaves undrawn; then closes the window and expects a clean end.
    void playAndClose() {
        int status = 0;
        playOnce(&status);
        // In the sanitized build the leak checker's own runtime sometimes crashes as the program ends, which
        // tells nothing of the program: such a run is played once more. If the checker crashes again, its
        // exit status is not the program's, and only that status goes unchecked, loudly.
        if (status != 0 && sanitizerRuntimeFailed()) {
            playOnce(&status);
        }
        if (status != 0 && sanitizerRuntimeFailed()) {
            std::printf("NOTE: the leak checker's runtime crashed at the program's end twice; exit status "
                        "%d not checked\n",
                        status);
            RecordProperty("sanitizer_runtime_failure", status);
            return;
        }
        EXPECT_EQ(status, 0) << program.errorOutput();
    }

private:
    bool sanitizerRuntimeFailed() const {
        return program.errorOutput().find("LeakSanitizer has encountered a fatal error") != std::string::npos;
    }

    void playOnce(int* status) {
        std::remove("zentho.log");
        startWithFocus();
        for (const char* key : {"c", "1", "p"}) {
            press(key);
        }
        ASSERT_TRUE(eventually([] { return readLogFile().find("Spawned Snareball") != std::string::npos; }))
            << "play did not start:\n"
            << readLogFile();
        closeTheWindow();
        *status = program.exitStatus();
    }
};

// The line the log holds after the file's loading line: the first thing the reader said of it.
std::string lineAfterLoading(const std::string& log, const std::string& file) {
    const std::string loading = "ResourceManager: loading sprite file: " + file + "\n";
    const std::size_t at = log.find(loading);
    if (at == std::string::npos) {
        return "";
    }
    const std::size_t start = at + loading.size();
    return log.substr(start, log.find('\n', start) - start);
}

using SpriteFault = DataFileFault;

TEST_P(SpriteFault, PlaysWithoutTheSpriteAndLogsWhy) {
    damage(GetParam());
    playAndClose();
    const std::string log = readLogFile();
    const std::string said = lineAfterLoading(log, GetParam().file);
    if (GetParam().damage == Damage::MISSING) {
        EXPECT_EQ(said, "ResourceManager: Failed to open file: " + GetParam().file);
    } else if (GetParam().damage == Damage::EMPTIED) {
        EXPECT_EQ(said, "Begin delimiter missing at line 1");
        EXPECT_NE(log.find("Failed to read HEADER section of file: " + GetParam().file + "\n"),
                  std::string::npos);
    } else {
        EXPECT_EQ(said.rfind("ResourceManager: loading sprite file:", 0), std::string::npos)
            << "the reader said nothing of " << GetParam().file;
        EXPECT_FALSE(said.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(EverySprite, SpriteFault,
                         ::testing::ValuesIn(faultsOf("sprites", {Damage::MISSING, Damage::EMPTIED,
                                                                  Damage::RANDOM_BYTES})),
                         nameOf);

using SoundFault = DataFileFault;

TEST_P(SoundFault, PlaysWithoutTheSound) {
    damage(GetParam());
    playAndClose();
    const std::string log = readLogFile();
    // A truncated file may still give a shorter sound; the other damages leave nothing to play.
    if (GetParam().damage != Damage::TRUNCATED) {
        EXPECT_NE(log.find("Unable to load file.\n"), std::string::npos) << log;
    }
}

INSTANTIATE_TEST_SUITE_P(EverySound, SoundFault,
                         ::testing::ValuesIn(faultsOf("sounds", {Damage::MISSING, Damage::TRUNCATED,
                                                                 Damage::RANDOM_BYTES})),
                         nameOf);

using FontFault = DataFileFault;

// The first line of the text that begins with `beginning`; empty when there is none.
std::string lineBeginningWith(const std::string& text, const std::string& beginning) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(beginning, 0) == 0) {
            return line;
        }
    }
    return "";
}

TEST_P(FontFault, EndsWithMinusOneSayingWhyInTheLogAndOnStandardError) {
    damage(GetParam());
    ASSERT_TRUE(program.start());
    EXPECT_EQ(program.exitStatus(), 255);
    // The failure stays in the log, before the line that the game could not start.
    const std::string log = readLogFile();
    const std::string failed = "Failed to load font zn-font.ttf";
    const std::string last = "Error loading Game Manager.\n";
    ASSERT_GE(log.size(), last.size()) << log;
    EXPECT_EQ(log.substr(log.size() - last.size()), last) << log;
    EXPECT_FALSE(lineBeginningWith(log, failed).empty()) << log;
    EXPECT_LT(log.find(failed), log.find(last)) << log;
    // Standard error tells the last of the failure's lines, which names the font and why it failed.
    const std::string said = lineBeginningWith(program.errorOutput(), "zentho: the game cannot start: ");
    EXPECT_NE(said.find("Cannot read zn-font.ttf: "), std::string::npos) << program.errorOutput();
    EXPECT_NE(said.find("zentho.log"), std::string::npos) << said;
}

INSTANTIATE_TEST_SUITE_P(TheFont, FontFault,
                         ::testing::Values(Fault{"zn-font.ttf", Damage::MISSING},
                                           Fault{"zn-font.ttf", Damage::RANDOM_BYTES}),
                         nameOf);

struct BadDataPath {
    std::string file;
    BadPath bad;
    long long limit;
    const char* kind;
};

void PrintTo(const BadDataPath& c, std::ostream* out) {
    *out << c.file << " " << nameOf(c.bad);
}

std::string nameOfCase(const ::testing::TestParamInfo<BadDataPath>& info) {
    std::string name = info.param.file + "_" + nameOf(info.param.bad);
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

class BadPathAtADataFile : public PlayedProgram, public ::testing::WithParamInterface<BadDataPath> {};

// A FIFO at the menu's music held the program before its window opened, and a folder there made the audio
// library spin: the title page shows all the same, silent, and the log says which file was refused and why.
TEST_P(BadPathAtADataFile, TheTitlePageShowsAndTheLogSaysWhy) {
    const BadDataPath& c = GetParam();
    ASSERT_TRUE(program.replaceWithBadPath(c.file, c.bad, c.limit));
    startAtTheTitlePage();
    closeTheWindow();
    EXPECT_EQ(program.exitStatus(), 0) << program.errorOutput();
    EXPECT_NE(readLogFile().find("Cannot read " + c.file + ": " + refusalOf(c.bad, c.limit, c.kind) + ".\n"),
              std::string::npos)
        << readLogFile();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadPathAtADataFile,
    ::testing::Values(
        BadDataPath{"sounds/menu.wav", BadPath::FIFO, zn::MUSIC_FILE_LIMIT, "music file"},
        BadDataPath{"sounds/menu.wav", BadPath::FOLDER, zn::MUSIC_FILE_LIMIT, "music file"},
        BadDataPath{"sounds/arcbolt.wav", BadPath::FIFO, zn::SOUND_FILE_LIMIT, "sound file"},
        BadDataPath{"sprites/rock-spr.txt", BadPath::FIFO, zn::SPRITE_FILE_LIMIT, "sprite file"},
        BadDataPath{"sprites/rock-spr.txt", BadPath::LINK_TO_DEV_ZERO, zn::SPRITE_FILE_LIMIT, "sprite file"}),
    nameOfCase);

// A FIFO at the font's path held the program for ever: now the engine's start fails at once, as for a font
// that is missing.
TEST_F(PlayedProgram, FifoInPlaceOfTheFontEndsWithMinusOne) {
    ASSERT_TRUE(program.replaceWithBadPath(zn::FONT_FILE_NAME, BadPath::FIFO, zn::FONT_FILE_LIMIT));
    ASSERT_TRUE(program.start());
    EXPECT_EQ(program.exitStatus(), 255);
    EXPECT_NE(readLogFile().find("Error loading Game Manager.\n"), std::string::npos) << readLogFile();
}

TEST_F(PlayedProgram, UnwritableLogEndsWithMinusOne) {
    // A folder where the log file should be: the log cannot be opened, not even for the failure message.
    fs::create_directory("zentho.log");
    ASSERT_TRUE(program.start());
    EXPECT_EQ(program.exitStatus(), 255);
    EXPECT_TRUE(fs::is_directory("zentho.log"));
}

enum class Planted { FIFO, LINK_TO_A_FILE_OUTSIDE, LINK_TO_DEV_NULL };

// Something planted at the name of one of the program's logs: the log of play, or that of checking a replay.
struct PlantedLog {
    const char* log;
    Planted planted;
};

void PrintTo(const PlantedLog& planted, std::ostream* out) {
    *out << planted.log << " " << static_cast<int>(planted.planted);
}

std::string plantedLogName(const ::testing::TestParamInfo<PlantedLog>& info) {
    const char* planted[] = {"Fifo", "LinkToAFileOutside", "LinkToDevNull"};
    std::string name = std::string(info.param.log) + "_" + planted[static_cast<int>(info.param.planted)];
    std::replace(name.begin(), name.end(), '.', '_');
    return name;
}

class PlantedLogFault : public PlayedProgram, public ::testing::WithParamInterface<PlantedLog> {};

// Nothing planted at a log's name is written through or waited on: the program cannot open its log, says
// so naming it, and ends as it does whenever its log cannot be opened.
TEST_P(PlantedLogFault, IsRefusedNamingItAndTheProgramEndsAtOnce) {
    const std::string log = GetParam().log;
    const std::string outside = "outside.txt";
    { std::ofstream(outside) << "someone else's\n"; }
    const char* kind = "a symbolic link";
    switch (GetParam().planted) {
    case Planted::FIFO:
        ASSERT_EQ(mkfifo(log.c_str(), 0644), 0);
        kind = "a FIFO";
        break;
    case Planted::LINK_TO_A_FILE_OUTSIDE:
        fs::create_symlink(fs::absolute(outside), log);
        break;
    case Planted::LINK_TO_DEV_NULL:
        fs::create_symlink("/dev/null", log);
        break;
    }
    const bool checking = log == "replay.log";
    const std::string replay = std::string(ZENTHO_SOURCE_DIR) + "/tests/replays/molden-1.replay";
    ASSERT_TRUE(
        program.start(checking ? std::vector<std::string>{"--verify", replay} : std::vector<std::string>{}));
    EXPECT_EQ(program.exitStatus(), checking ? 2 : 255);
    const std::string said = program.errorOutput();
    EXPECT_NE(said.find("Error opening file: " + log + " is " + kind + ", not a regular file\n"),
              std::string::npos)
        << said;
    EXPECT_NE(said.find("zentho: the game cannot start: its log, " + log + ", cannot be opened\n"),
              std::string::npos)
        << said;
    EXPECT_EQ(program.output(), "");
    EXPECT_EQ(readFile(outside), "someone else's\n");
    EXPECT_EQ(fs::symlink_status(log).type(),
              GetParam().planted == Planted::FIFO ? fs::file_type::fifo : fs::file_type::symlink);
}

INSTANTIATE_TEST_SUITE_P(BothLogs, PlantedLogFault,
                         ::testing::Values(PlantedLog{"zentho.log", Planted::FIFO},
                                           PlantedLog{"zentho.log", Planted::LINK_TO_A_FILE_OUTSIDE},
                                           PlantedLog{"zentho.log", Planted::LINK_TO_DEV_NULL},
                                           PlantedLog{"replay.log", Planted::FIFO},
                                           PlantedLog{"replay.log", Planted::LINK_TO_A_FILE_OUTSIDE},
                                           PlantedLog{"replay.log", Planted::LINK_TO_DEV_NULL}),
                         plantedLogName);

// How often the text stands in the whole.
int occurrences(const std::string& whole, const std::string& text) {
    int count = 0;
    for (std::size_t at = whole.find(text); at != std::string::npos; at = whole.find(text, at + 1)) {
        ++count;
    }
    return count;
}

// A machine without a sound device, such as a server or a virtual machine: the audio library opens none.
TEST_F(PlayedProgram, WithoutASoundDeviceThePlayIsSilentAndToldOnce) {
    setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
    startAtTheTitlePage();
    startPlaying("1");
    // The battle music streams, and the Pulse Ring would play its sound.
    useAttack("e", area::BOTTOM_RIGHT);
    closeTheWindow();
    EXPECT_EQ(program.exitStatus(), 0);

    const std::string message = "No sound device could be opened: playing without sound.\n";
    const std::string errors = program.errorOutput();
    EXPECT_EQ(occurrences(errors, message), 1) << errors.substr(0, 2000);
    EXPECT_EQ(occurrences(errors, "OpenAL"), 0) << errors.substr(0, 2000);
    EXPECT_LT(errors.size(), 1000u) << "standard error is kept usable";
    EXPECT_EQ(occurrences(readLogFile(), message), 1);
}

} // namespace

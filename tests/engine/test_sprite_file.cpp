/*
 * Tests how sprite files are read, through ResourceManager::loadSprite for a file on disk and
 * zn::readSprite for a stream. Helpers build a file's text by changing one part of EXAMPLE or by
 * filling in a one-frame file; the fixture writes it to a temporary directory, loads it under
 * LABEL, and the test compares the whole log and the resulting sprite with what it expects. Tables
 * of parameterised cases cover failures, plain loads, colours and UTF-8. The replaced global
 * operator new and delete feed three counters, which two of the tests use to bound the reader's
 * memory. Expected messages carry line numbers counted in the built text, so adding or moving a
 * line in EXAMPLE or a helper shifts them.
 */
#include "BadDataFile.h"
#include "LogFile.h"
#include "TempWorkDir.h"

#include <zn/ResourceManager.h>
#include <zn/Sprite.h>
#include <zn/SpriteFile.h>

#include <gtest/gtest.h>

#include <ostream>

#include <cstdlib>
#include <malloc.h>
#include <memory>
#include <new>
#include <sstream>
#include <string>
#include <vector>

// The largest single allocation the process made since it was last reset: the reader must never size an
// allocation by what a header claims before the body backs it. And the bytes allocated and not yet freed,
// with the most there were at once since the peak was last reset: the reader's memory is bounded by the
// file's size.
static std::size_t largestAllocation = 0;
// The counters are constant-initialised, which matters because the strings defined further down
// may already call operator new during the program's dynamic initialisation.
static std::size_t liveBytes = 0;
// Never falls by itself: a test that measures a peak first sets it back to liveBytes.
static std::size_t peakLiveBytes = 0;

// Replaces the allocation function for the whole program, library code included, and the default
// operator new[] ends up here too, so the buffers of vectors and strings are counted.
void* operator new(std::size_t size) {
    // Compares the size asked for, before malloc runs, so that a huge request is recorded even
    // when it fails.
    if (size > largestAllocation) {
        largestAllocation = size;
    }
    // A request for no bytes must still give a non-null pointer of its own, which malloc(0) does
    // not promise; hence the one byte.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        // Counts what malloc really set aside, which can exceed `size`. operator delete can ask
        // for the same figure from the pointer alone, so the two sides balance without a stored
        // size.
        liveBytes += malloc_usable_size(memory);
        if (liveBytes > peakLiveBytes) {
            peakLiveBytes = liveBytes;
        }
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    if (memory != nullptr) {
        // Has to come before the free, since the block may not be asked about afterwards. Null was
        // never counted and is skipped.
        liveBytes -= malloc_usable_size(memory);
    }
    std::free(memory);
}
// The compiler may pick this sized form where it knows the type. The size is ignored because the
// count was made in usable bytes, not requested ones.
void operator delete(void* memory, std::size_t) noexcept {
    operator delete(memory);
}

namespace {

using Lines = std::vector<std::string>;

// A bare name: writeFile puts it in the temporary directory and loadSprite opens it relative to
// the working directory, so both must be the same place.
const char* const FILE_NAME = "f.txt";
const char* const LABEL = "thing";
// The line loadSprite logs before it touches the file. It therefore opens the expected log of
// successes and failures alike.
const std::string LOADING = "ResourceManager: loading sprite file: f.txt\n";

// Two frames of three by two characters; line n of the file is EXAMPLE[n - 1].
const Lines EXAMPLE = {"<HEADER>",  "frames 2", "height 2", "width 3",  "color cyan", "slowdown 4",
                       "</HEADER>", "<BODY>",   "( )",      "-o-",      "end",        "(*)",
                       "=o=",       "end",      "</BODY>",  "<FOOTER>", "version 1",  "</FOOTER>"};

// Puts `ending` after the last line too, so the text ends as a complete file does. With an empty
// ending it simply runs the rows together, which is how a frame's expected text is made.
std::string join(const Lines& lines, const std::string& ending = "\n") {
    std::string text;
    for (const std::string& line : lines) {
        text += line + ending;
    }
    return text;
}

// Drops one character, so it is meant for text joined with "\n"; after "\r\n" the carriage return
// would stay behind.
std::string withoutFinalLineFeed(const std::string& text) {
    return text.substr(0, text.size() - 1);
}

// The example with line `number` (counted from 1) replaced.
Lines withLine(int number, const std::string& text) {
    Lines lines = EXAMPLE;
    lines[number - 1] = text;
    return lines;
}

Lines withoutLine(int number) {
    Lines lines = EXAMPLE;
    lines.erase(lines.begin() + (number - 1));
    return lines;
}

Lines withLineInserted(int before, const std::string& text) {
    Lines lines = EXAMPLE;
    lines.insert(lines.begin() + (before - 1), text);
    return lines;
}

// The example with its header's field lines replaced.
Lines withHeader(const Lines& fields) {
    Lines lines = {"<HEADER>"};
    lines.insert(lines.end(), fields.begin(), fields.end());
    lines.insert(lines.end(), EXAMPLE.begin() + 6, EXAMPLE.end());
    return lines;
}

// The example with its body's lines replaced.
Lines withBody(const Lines& body, const std::string& frames = "frames 2",
               const std::string& height = "height 2") {
    Lines lines = {"<HEADER>", frames, height, "width 3", "color cyan", "slowdown 4", "</HEADER>", "<BODY>"};
    lines.insert(lines.end(), body.begin(), body.end());
    lines.insert(lines.end(), {"</BODY>", "<FOOTER>", "version 1", "</FOOTER>"});
    return lines;
}

// Each test loads under the same label into the one ResourceManager, so nothing may remain from
// the test before, or a failure case could find an old sprite. The log is restarted too, because
// tests compare it whole. `dir` is built before SetUp and destroyed after TearDown, so the
// directory outlasts both.
class SpriteFileTest : public ::testing::Test {
protected:
    void SetUp() override { startFreshLog(); }
    void TearDown() override { zn::ResourceManager::instance().stop(); }

    // Gives loadSprite's own result: 0 for a sprite loaded, -1 for a refusal.
    int load(const std::string& contents) {
        dir.writeFile(FILE_NAME, contents);
        return zn::ResourceManager::instance().loadSprite(FILE_NAME, LABEL);
    }
    // Null when nothing is held under LABEL, which is what the failure cases check. The tests
    // never delete the pointer, unlike the one they get from readSprite.
    zn::Sprite* loaded() const { return zn::ResourceManager::instance().getSprite(LABEL); }

    TempWorkDir dir;
};

struct FailureCase {
    const char* name;
    std::string contents;
    std::string messages; // what the log holds after the "loading" line
};

// Shows the case by its name in test listings.
void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.name;
}

class SpriteFileFailure : public SpriteFileTest, public ::testing::WithParamInterface<FailureCase> {};

// Comparing the whole log, not searching it, also catches an extra message, a missing one or a
// changed order.
TEST_P(SpriteFileFailure, WritesItsMessagesAndLoadsNothing) {
    const FailureCase& c = GetParam();
    EXPECT_EQ(load(c.contents), -1);
    EXPECT_EQ(loaded(), nullptr);
    EXPECT_EQ(readLogFile(), LOADING + c.messages);
}

// A failure in the body takes one of two forms: this line when the section's delimiters are wrong,
// and FRAME_FAILED when the section was found but its frames do not fit the header.
const std::string BODY_FAILED = "Failed to read BODY section of file: f.txt\n";
const std::string FRAME_FAILED = "Failed to parse frame data for sprite thing\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteFileFailure,
    ::testing::Values(
        FailureCase{"EmptyFile", "",
                    "Begin delimiter missing at line 1\nFailed to read HEADER section of file: f.txt\n"},
        FailureCase{"HeaderWithTrailingBlank", join(withLine(1, "<HEADER> ")),
                    "Begin delimiter missing at line 1\nFailed to read HEADER section of file: f.txt\n"},
        FailureCase{"HeaderInLowerCase", join(withLine(1, "<header>")),
                    "Begin delimiter missing at line 1\nFailed to read HEADER section of file: f.txt\n"},
        FailureCase{"BlankLineBeforeBody", join(withLineInserted(8, "")),
                    "Begin delimiter missing at line 8\n" + BODY_FAILED},
        FailureCase{"BlankLineInsideHeader", join(withLineInserted(3, "")),
                    "End delimiter missing at line 3\nFailed to read HEADER section of file: f.txt\n"},
        FailureCase{"LineOfOnlyACarriageReturn", join(withLineInserted(10, "\r")),
                    "End delimiter missing at line 10\n" + BODY_FAILED},
        FailureCase{"LastLineWithoutLineFeed", withoutFinalLineFeed(join(EXAMPLE)),
                    "End delimiter missing at line 18\nFailed to read FOOTER section of file: f.txt\n"},
        FailureCase{"FileEndsInsideBody", join(Lines(EXAMPLE.begin(), EXAMPLE.begin() + 12)),
                    "End delimiter missing at line 13\n" + BODY_FAILED},
        FailureCase{"SectionWithNoLines", join(withBody({})), BODY_FAILED},
        FailureCase{"FramesOfMinusOne", join(withLine(2, "frames -1")),
                    "Could not find frames field in file: f.txt\n"},
        FailureCase{"OnlyFirstMissingFieldReported", join(withHeader({"frames 2", "height 2", "slowdown 4"})),
                    "Could not find width field in file: f.txt\n"},
        FailureCase{"NoColor", join(withHeader({"frames 2", "height 2", "width 3", "slowdown 4"})),
                    "Could not find color field in file: f.txt\n"},
        FailureCase{"ColorNameAlone", join(withLine(5, "color")),
                    "Could not find color field in file: f.txt\n"},
        FailureCase{"NoSlowdown", join(withHeader({"frames 2", "height 2", "width 3", "color cyan"})),
                    "Could not find slowdown field in file: f.txt\n"},
        FailureCase{"RowTooShort", join(withLine(12, "(*")),
                    "Incorrect frame width at line 12: 2 should be 3\n" + FRAME_FAILED},
        FailureCase{"RowTooLongInFirstFrame", join(withLine(10, "-o- ")),
                    "Incorrect frame width at line 10: 4 should be 3\n" + FRAME_FAILED},
        FailureCase{"MissingEndToken", join(withoutLine(11)),
                    "Could not find end frame token at line 11\n" + FRAME_FAILED},
        FailureCase{"HeightZero", join(withBody({"end", "end"}, "frames 2", "height 0")), FRAME_FAILED},
        FailureCase{"BodyShorterThanItsFrames", join(withLine(2, "frames 3")),
                    "Incorrect frame width at line 15: 0 should be 3\n" + FRAME_FAILED},
        FailureCase{"LastFrameWithoutEnd", join(withBody({"( )", "-o-", "end", "(*)", "=o="})),
                    "Could not find end frame token at line 14\n" + FRAME_FAILED},
        FailureCase{"FooterMissing", join(Lines(EXAMPLE.begin(), EXAMPLE.begin() + 15)),
                    "Begin delimiter missing at line 16\nFailed to read FOOTER section of file: f.txt\n"},
        FailureCase{"NoVersion", join(withLine(17, "revision 1")),
                    "Could not find version field in file: f.txt\n"},
        FailureCase{"FooterLineNumbersCountIgnoredBodyLines",
                    withoutFinalLineFeed(join(withBody({"( )", "-o-", "end", "(*)", "=o=", "end", "extra",
                                                        "lines"}))),
                    "End delimiter missing at line 20\nFailed to read FOOTER section of file: f.txt\n"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// Reading from a stream is the reader without opening the file: the messages about the file are left to
// whoever opened it, and the name given only appears in the section and field messages.
TEST_F(SpriteFileTest, StreamReadsAsTheFileDoesWithoutTheOpeningMessages) {
    // Carriage returns before the line feeds must not reach the frames: a row ending in "\r" would
    // count four characters, not three.
    std::istringstream example(join(EXAMPLE, "\r\n"));
    // The caller owns the sprite that readSprite returns, so it is held in a unique_ptr; the
    // ResourceManager takes no part.
    const std::unique_ptr<zn::Sprite> sprite(zn::readSprite(example, FILE_NAME, LABEL));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getLabel(), LABEL);
    EXPECT_EQ(sprite->getFrameCount(), 2);
    // Frames count from 0, so this is the second one, its two rows run together with no line feed
    // between them.
    EXPECT_EQ(sprite->getFrame(1).getText(), "(*)=o=");
    // Even the "loading" line is absent, since loadSprite writes that and not the reader.
    EXPECT_EQ(readLogFile(), "");

    std::istringstream noVersion(join(withLine(17, "revision 1")));
    // No file called named.txt is ever written: the name serves the message alone.
    EXPECT_EQ(zn::readSprite(noVersion, "named.txt", LABEL), nullptr);
    EXPECT_EQ(readLogFile(), "Could not find version field in file: named.txt\n");
}

// The reason for a file that cannot be read follows the ResourceManager's own two lines, the same
// three-line shape that the bad paths below produce.
TEST_F(SpriteFileTest, MissingFileIsReported) {
    EXPECT_EQ(zn::ResourceManager::instance().loadSprite("absent.txt", LABEL), -1);
    EXPECT_EQ(readLogFile(), "ResourceManager: loading sprite file: absent.txt\n"
                             "ResourceManager: Failed to open file: absent.txt\n"
                             "Cannot read absent.txt: No such file or directory.\n");
}

class SpriteAtABadPath : public SpriteFileTest, public ::testing::WithParamInterface<BadPath> {};

// A FIFO would block the load for ever, a link to /dev/zero would be read without end, and a file over the
// bound would be held whole: each is refused unread, with the reason after the usual line.
TEST_P(SpriteAtABadPath, IsRefusedUnreadWithItsReason) {
    // Stops the test if the path could not be set up, since the load would then fail for another
    // reason. The same limit goes to refusalOf below, so the text expected there and the file made
    // here agree.
    ASSERT_TRUE(putBadPath(dir.path() + "/" + FILE_NAME, GetParam(), zn::SPRITE_FILE_LIMIT));
    EXPECT_EQ(zn::ResourceManager::instance().loadSprite(FILE_NAME, LABEL), -1);
    EXPECT_EQ(loaded(), nullptr);
    EXPECT_EQ(readLogFile(), LOADING + "ResourceManager: Failed to open file: f.txt\n" +
                                 "Cannot read f.txt: " +
                                 refusalOf(GetParam(), zn::SPRITE_FILE_LIMIT, "sprite file") + ".\n");
}

INSTANTIATE_TEST_SUITE_P(Each, SpriteAtABadPath, ::testing::ValuesIn(everyBadPath()),
                         [](const ::testing::TestParamInfo<BadPath>& info) { return nameOf(info.param); });

// The example followed by lines that are never read, up to `size` bytes in all.
std::string exampleOfSize(long long size) {
    std::string text = join(EXAMPLE);
    const std::string filler(63, '.');
    // Adds whole lines of 64 bytes while they fit, and the last line takes up the rest. The
    // example is 135 bytes, so for a size of 1000 thirteen lines bring it to 967, and 32 dots and
    // a line feed fill the remaining 33.
    while (static_cast<long long>(text.size()) + 64 <= size) {
        text += filler + "\n";
    }
    return text + std::string(static_cast<std::size_t>(size - text.size() - 1), '.') + "\n";
}

// The bound is inclusive: a file of exactly SPRITE_FILE_LIMIT bytes is accepted.
TEST_F(SpriteFileTest, FileOfExactlyTheBoundLoads) {
    ASSERT_EQ(load(exampleOfSize(zn::SPRITE_FILE_LIMIT)), 0);
    EXPECT_EQ(readLogFile(), LOADING);
    EXPECT_EQ(loaded()->getFrameCount(), 2);
}

// A body of one-character frames, as many as fit in a file of the bound: the most frames, for its size, any
// accepted file holds. Reading it may take no more than a small multiple of the file's size.
TEST_F(SpriteFileTest, LargestFileOfTheMostFramesLoadsInMemoryBoundedByItsSize) {
    // Six bytes is the least a frame can take: one row of one character, then "end", each with its
    // line feed.
    const std::string frame = "x\nend\n";
    const std::string footer = "</BODY>\n<FOOTER>\nversion 1\n</FOOTER>\n";
    // The count is not known until the length of this text is, so a nine-digit number holds its
    // place for now.
    const std::string start =
        "<HEADER>\nframes 999999999\nheight 1\nwidth 1\ncolor red\nslowdown 1\n</HEADER>\n<BODY>\n";
    // The division rounds down, so the finished file is at the bound or less than one frame's six
    // bytes under it.
    const long long frames = (zn::SPRITE_FILE_LIMIT - static_cast<long long>(start.size() + footer.size())) /
                             static_cast<long long>(frame.size());
    std::string contents = start;
    for (long long i = 0; i < frames; ++i) {
        contents += frame;
    }
    contents += footer;
    const std::string counted = "frames " + std::to_string(frames);
    // Overwrites the 16 characters of the placeholder with the real count, padded with blanks to
    // the same length, so the size worked out above still holds. A count of 1000 would give
    // "frames 1000" and five blanks. The count may have nine digits at most, or the padding's
    // length would go below zero.
    contents.replace(contents.find("frames 999999999"), 16, counted + std::string(16 - counted.size(), ' '));
    ASSERT_LE(static_cast<long long>(contents.size()), zn::SPRITE_FILE_LIMIT);
    dir.writeFile(FILE_NAME, contents);
    contents.clear();
    // clear() alone keeps the buffer; this asks for it to be given back, so that the test's own
    // copy of the file is not part of the baseline taken next.
    contents.shrink_to_fit();

    const std::size_t before = liveBytes;
    // Building the text has already pushed the peak up. Without this reset that earlier peak would
    // be charged to the load.
    peakLiveBytes = liveBytes;
    ASSERT_EQ(zn::ResourceManager::instance().loadSprite(FILE_NAME, LABEL), 0);
    EXPECT_EQ(loaded()->getFrameCount(), frames);
    // Capacity equal to the count means the sprite ends up with no spare frame slots, although the
    // reader may not reserve them from the header's number beforehand.
    EXPECT_EQ(loaded()->getCapacity(), frames);
    // The peak started at `before` and can only rise, so this unsigned subtraction cannot wrap.
    EXPECT_LT(peakLiveBytes - before, 40u * static_cast<std::size_t>(zn::SPRITE_FILE_LIMIT));
}

// One text and what its sprite should be. The frame size is not listed, because SpriteFileLoad
// checks every case for three by two.
struct LoadCase {
    const char* name;
    std::string contents;
    int frameCount;
    zn::Color color;
};

// Shows the case by its name in test listings.
void PrintTo(const LoadCase& c, std::ostream* out) {
    *out << c.name;
}

class SpriteFileLoad : public SpriteFileTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(SpriteFileLoad, LoadsWithOnlyTheLoadingMessage) {
    const LoadCase& c = GetParam();
    // Must stop the test on failure, as there would be no sprite to look at.
    ASSERT_EQ(load(c.contents), 0);
    EXPECT_EQ(readLogFile(), LOADING);
    const zn::Sprite* sprite = loaded();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getLabel(), LABEL);
    EXPECT_EQ(sprite->getFrameCount(), c.frameCount);
    EXPECT_EQ(sprite->getColor(), c.color);
    EXPECT_EQ(sprite->getWidth(), 3);
    EXPECT_EQ(sprite->getHeight(), 2);
    // Shared by all cases, so a case may ask for two frames at most and has to keep the example's
    // rows.
    const char* const texts[] = {"( )-o-", "(*)=o="};
    for (int i = 0; i < c.frameCount; ++i) {
        EXPECT_EQ(sprite->getFrame(i).getText(), texts[i]);
        EXPECT_EQ(sprite->getFrame(i).getWidth(), 3);
        EXPECT_EQ(sprite->getFrame(i).getHeight(), 2);
    }
}

// The one character after a field's name is skipped, whatever it is, and the value starts right
// behind it. So "frames=2" gives 2, while "color  cyan" gives " cyan" with a leading blank, which
// matches no colour name. An unknown name is no error: the sprite loads with NO_COLOR. With
// "frames 1" the reader stops after the first frame and leaves the second alone, without a
// message.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteFileLoad,
    ::testing::Values(
        LoadCase{"Example", join(EXAMPLE), 2, zn::Color::CYAN},
        LoadCase{"CrLfLineEnds", join(EXAMPLE, "\r\n"), 2, zn::Color::CYAN},
        LoadCase{
            "HeaderInAnyOrderWithStrayLine",
            join(withHeader({"slowdown 4", "# a remark", "color cyan", "width 3", "height 2", "frames 2"})),
            2, zn::Color::CYAN},
        LoadCase{"SeparatorCanBeAnyCharacter", join(withLine(2, "frames=2")), 2, zn::Color::CYAN},
        LoadCase{"FirstOfTwoFieldLinesCounts", join(withLineInserted(3, "frames 1")), 2, zn::Color::CYAN},
        LoadCase{"MoreFramesThanCounted", join(withLine(2, "frames 1")), 1, zn::Color::CYAN},
        LoadCase{"ColorWithCapital", join(withLine(5, "color Cyan")), 2, zn::Color::NO_COLOR},
        LoadCase{"ColorAfterTwoBlanks", join(withLine(5, "color  cyan")), 2, zn::Color::NO_COLOR},
        LoadCase{"UnknownColor", join(withLine(5, "color purple")), 2, zn::Color::NO_COLOR},
        LoadCase{"LinesAfterFooterIgnored", join(EXAMPLE) + "anything\n\n", 2, zn::Color::CYAN}),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

TEST_F(SpriteFileTest, ExampleKeepsItsSlowdown) {
    ASSERT_EQ(load(join(EXAMPLE)), 0);
    EXPECT_EQ(loaded()->getSlowdown(), 4);
}

// A number field with no value reads as 0 and the load goes on, whereas "color" without a value
// counts as a missing field and fails.
TEST_F(SpriteFileTest, FieldNameAloneReadsAsZero) {
    ASSERT_EQ(load(join(withLine(6, "slowdown"))), 0);
    EXPECT_EQ(loaded()->getSlowdown(), 0);
}

// The load still returns 0 here, so a caller that looks only at the result cannot tell this sprite
// from a good one; the log is where it shows.
TEST_F(SpriteFileTest, NegativeFrameCountLoadsAnEmptySpriteAfterTheAllocationMessageAndOneNamingTheFile) {
    ASSERT_EQ(load(join(withLine(2, "frames -5"))), 0);
    EXPECT_EQ(readLogFile(), LOADING +
                                 "Sprite frame allocation failed.\n"
                                 "Sprite file f.txt gives a negative frame count, -5: the sprite holds no "
                                 "frames.\n");
    EXPECT_EQ(loaded()->getFrameCount(), 0);
}

// Reuses LoadCase, but the tests compare the count with a literal 0 and do not read the case's
// frameCount.
class SpriteFileOfNoFrames : public SpriteFileTest, public ::testing::WithParamInterface<LoadCase> {};

// A count of 0 loads, as the format says, but a sprite that draws nothing is worth a line in the log.
TEST_P(SpriteFileOfNoFrames, LoadsEmptyWithALineNamingTheFile) {
    ASSERT_EQ(load(GetParam().contents), 0);
    EXPECT_EQ(readLogFile(),
              LOADING + "Sprite file f.txt gives a frame count of 0: the sprite draws nothing.\n");
    EXPECT_EQ(loaded()->getFrameCount(), 0);
    // The other header fields still take effect when there are no frames.
    EXPECT_EQ(loaded()->getColor(), GetParam().color);
}

// In "frames2" the 2 stands where the separator belongs and is skipped, which leaves no value, so
// the count is 0 just as with "frames 0".
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteFileOfNoFrames,
    ::testing::Values(LoadCase{"ValueRightAfterNameIsTheSeparator", join(withLine(2, "frames2")), 0,
                               zn::Color::CYAN},
                      LoadCase{"ZeroFrames", join(withLine(2, "frames 0")), 0, zn::Color::CYAN}),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

// `frames` and `height` are whole header lines, not numbers, so that a count too large for an int
// can be written as it would stand in a file.
struct HugeCountCase {
    const char* name;
    std::string frames;
    std::string height;
    std::string message;
};

// Shows the case by its name in test listings.
void PrintTo(const HugeCountCase& c, std::ostream* out) {
    *out << c.name;
}

class SpriteFileHugeCount : public SpriteFileTest, public ::testing::WithParamInterface<HugeCountCase> {};

TEST_P(SpriteFileHugeCount, FailsOnTheBodyWithoutSizingAnAllocationByTheHeader) {
    const HugeCountCase& c = GetParam();
    const std::string contents = join(withBody({"( )", "-o-", "end"}, c.frames, c.height));
    dir.writeFile(FILE_NAME, contents);
    // Reset only after the text has been built and written, so that the figure covers the load
    // alone.
    largestAllocation = 0;
    EXPECT_EQ(zn::ResourceManager::instance().loadSprite(FILE_NAME, LABEL), -1);
    // Leaves room for ordinary buffers, yet is far below what 50000000 frames would need even at
    // one byte each.
    EXPECT_LT(largestAllocation, 64u * 1024u);
    EXPECT_EQ(readLogFile(), LOADING + c.message + FRAME_FAILED);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteFileHugeCount,
    ::testing::Values(HugeCountCase{"MillionsOfFrames", "frames 50000000", "height 2",
                                    "Incorrect frame width at line 12: 0 should be 3\n"},
                      HugeCountCase{"CountBeyondInt", "frames 99999999999999999999", "height 2",
                                    "Incorrect frame width at line 12: 0 should be 3\n"},
                      HugeCountCase{"HugeHeight", "frames 1", "height 2000000000",
                                    "Incorrect frame width at line 12: 0 should be 3\n"}),
    [](const ::testing::TestParamInfo<HugeCountCase>& info) { return std::string(info.param.name); });

// A file of one frame of `rows`, `width` cells wide, in the colour given, with `extraHeader` after the five
// fields: the header's lines are 2 to 6 and then the extra ones, and the first row follows "<BODY>".
std::string oneFrameFile(const Lines& rows, int width, const std::string& color,
                         const Lines& extraHeader = {}, const Lines& afterFrame = {}) {
    Lines lines = {"<HEADER>",
                   "frames 1",
                   "height " + std::to_string(rows.size()),
                   "width " + std::to_string(width),
                   "color " + color,
                   "slowdown 1"};
    lines.insert(lines.end(), extraHeader.begin(), extraHeader.end());
    lines.insert(lines.end(), {"</HEADER>", "<BODY>"});
    lines.insert(lines.end(), rows.begin(), rows.end());
    lines.push_back("end");
    // Lines placed here come after the counted frame but before "</BODY>", where the reader no
    // longer looks at them.
    lines.insert(lines.end(), afterFrame.begin(), afterFrame.end());
    lines.insert(lines.end(), {"</BODY>", "<FOOTER>", "version 1", "</FOOTER>"});
    return join(lines);
}

const std::string BAD_HEX_COLOR = "Invalid color at line 5 in file: f.txt: give # and six hex digits\n";
const std::string BAD_BACKGROUND = "Invalid background at line 7 in file: f.txt: give # and six hex digits\n";

// `byte` counts from 1 within the row and points at the start of the bad sequence, not at the byte
// where it breaks off. Two box characters of three bytes each, followed by a cut one, give byte 7.
std::string invalidUtf8(int line, int byte) {
    return "Invalid UTF-8 at line " + std::to_string(line) + ", byte " + std::to_string(byte) +
           ": the rows of a sprite with a #RRGGBB color or a background must be UTF-8\n";
}

INSTANTIATE_TEST_SUITE_P(
    RgbAndUtf8, SpriteFileFailure,
    ::testing::Values(
        FailureCase{"HexColorWithALetterBeyondF", oneFrameFile({"ab"}, 2, "#12345G"), BAD_HEX_COLOR},
        FailureCase{"HexColorOfFiveDigits", oneFrameFile({"ab"}, 2, "#12345"), BAD_HEX_COLOR},
        FailureCase{"HexColorOfSevenDigits", oneFrameFile({"ab"}, 2, "#1234567"), BAD_HEX_COLOR},
        FailureCase{"HashAlone", oneFrameFile({"ab"}, 2, "#"), BAD_HEX_COLOR},
        FailureCase{"BlankAfterHash", oneFrameFile({"ab"}, 2, "# 12345"), BAD_HEX_COLOR},
        FailureCase{"MissingFieldIsReportedBeforeABadColor",
                    join(withHeader({"frames 2", "height 2", "width 3", "color #xyz"})),
                    "Could not find slowdown field in file: f.txt\n"},
        FailureCase{"BackgroundThatDoesNotParse", oneFrameFile({"ab"}, 2, "red", {"background #00zz00"}),
                    BAD_BACKGROUND},
        FailureCase{"BackgroundByName", oneFrameFile({"ab"}, 2, "red", {"background blue"}), BAD_BACKGROUND},
        FailureCase{"BackgroundNameAlone", oneFrameFile({"ab"}, 2, "red", {"background"}), BAD_BACKGROUND},
        FailureCase{"RowCutShortInsideACharacter", oneFrameFile({"\u250C\u2500\xE2\x94"}, 3, "#FFFFFF"),
                    invalidUtf8(9, 7) + FRAME_FAILED},
        FailureCase{"StrayContinuationByteInSecondRow",
                    oneFrameFile({"ab", "a\x80"}, 2, "white", {"background #000000"}),
                    invalidUtf8(11, 2) + FRAME_FAILED},
        FailureCase{"EncodedSurrogate", oneFrameFile({"\xED\xA0\x80"}, 1, "#808080"),
                    invalidUtf8(9, 1) + FRAME_FAILED},
        FailureCase{"OverlongSlash", oneFrameFile({"\xC0\xAF"}, 1, "#808080"),
                    invalidUtf8(9, 1) + FRAME_FAILED},
        FailureCase{"BeyondUnicode", oneFrameFile({"\xF4\x90\x80\x80"}, 1, "#808080"),
                    invalidUtf8(9, 1) + FRAME_FAILED},
        FailureCase{"WidthCountsCodePoints", oneFrameFile({"\u250C\u2500\u2500\u2500\u2510"}, 4, "white"),
                    "Incorrect frame width at line 9: 5 should be 4\n" + FRAME_FAILED},
        FailureCase{"ShortRowCountsCodePoints",
                    oneFrameFile({"\u250C\u2500\u2500\u2510", "\u2514\u2500\u2518"}, 4, "#00FF00"),
                    "Incorrect frame width at line 10: 3 should be 4\n" + FRAME_FAILED},
        // A file in a named colour with a row that is not UTF-8 is single-byte text throughout, as it always
        // was: its UTF-8 row is then twelve bytes.
        FailureCase{"ByteThatIsNotUtf8MakesANamedColorFileCountBytes",
                    oneFrameFile({"\u250C\u2500\u2500\u2510", "\xB0\xB1\xB2\xDB"}, 4, "white"),
                    "Incorrect frame width at line 9: 12 should be 4\n" + FRAME_FAILED}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

struct RgbLoadCase {
    const char* name;
    std::string contents;
    Lines rows; // the frame's rows as the file holds them
    // One entry per cell, row after row with nothing between the rows. For single-byte text each
    // entry is simply the value of the byte.
    std::u32string codePoints;
    zn::Color color;
    // True just for a "#" colour, which leaves `color` at NO_COLOR. A named colour gives false,
    // though `foreground` still holds that name's RGB value, such as 0, 255, 255 for cyan.
    bool hasForeground;
    zn::DrawingColor foreground;
    zn::DrawingColor background;
    bool holdsCodePoints; // beyond ASCII, so drawn a code point a cell
};

// Shows the case by its name in test listings.
void PrintTo(const RgbLoadCase& c, std::ostream* out) {
    *out << c.name;
}

class SpriteFileRgbLoad : public SpriteFileTest, public ::testing::WithParamInterface<RgbLoadCase> {};

TEST_P(SpriteFileRgbLoad, LoadsItsCodePointsAndColours) {
    const RgbLoadCase& c = GetParam();
    ASSERT_EQ(load(c.contents), 0);
    EXPECT_EQ(readLogFile(), LOADING);
    const zn::Sprite* sprite = loaded();
    ASSERT_NE(sprite, nullptr);
    ASSERT_EQ(sprite->getFrameCount(), 1);
    const zn::Frame& frame = sprite->getFrame(0);
    // The text keeps the file's bytes, while the length checked next counts cells: the box of two
    // rows is 24 bytes of text but 8 cells.
    EXPECT_EQ(frame.getText(), join(c.rows, ""));
    // Has to hold before the loop below, which asks the frame for every index of codePoints.
    ASSERT_EQ(frame.getLength(), c.codePoints.size());
    EXPECT_EQ(static_cast<std::size_t>(frame.getWidth() * frame.getHeight()), c.codePoints.size());
    for (std::size_t i = 0; i < c.codePoints.size(); ++i) {
        EXPECT_EQ(frame.getCodePoint(i), c.codePoints[i]) << "cell " << i;
    }
    EXPECT_EQ(frame.hasCodePointsBeyondAscii(), c.holdsCodePoints);
    EXPECT_EQ(sprite->getColor(), c.color);
    EXPECT_EQ(sprite->hasForeground(), c.hasForeground);
    EXPECT_EQ(sprite->getForeground(), c.foreground);
    EXPECT_EQ(sprite->getBackground(), c.background);
    // Any one of the three is enough. Plain "@#" in a named colour over a background is ASCII
    // throughout and still drawn by code points.
    EXPECT_EQ(sprite->drawsCodePoints(),
              c.holdsCodePoints || c.hasForeground || c.background != zn::TRANSPARENT);
}

const zn::DrawingColor WHITE{255, 255, 255, 255};
// Each row is four characters of three bytes, so a reader that counted bytes would see a width of
// 12 and refuse it.
const Lines BOX = {"\u250C\u2500\u2500\u2510", "\u2514\u2500\u2500\u2518"};
const std::u32string BOX_CODE_POINTS = U"\u250C\u2500\u2500\u2510\u2514\u2500\u2500\u2518";
// Stray continuation bytes and an unfinished lead byte, so the row cannot be taken for UTF-8.
const Lines SHADES_IN_SINGLE_BYTES = {"\xB0\xB1\xB2\xDB"};

INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteFileRgbLoad,
    ::testing::Values(
        RgbLoadCase{"BoxDrawingRowsOfWidthFour", oneFrameFile(BOX, 4, "white"), BOX, BOX_CODE_POINTS,
                    zn::Color::WHITE, false, WHITE, zn::TRANSPARENT, true},
        RgbLoadCase{
            "BoxDrawingWithCrLfLineEnds",
            join({"<HEADER>", "frames 1", "height 2", "width 4", "color cyan", "slowdown 1", "</HEADER>",
                  "<BODY>", BOX[0], BOX[1], "end", "</BODY>", "<FOOTER>", "version 1", "</FOOTER>"},
                 "\r\n"),
            BOX,
            BOX_CODE_POINTS,
            zn::Color::CYAN,
            false,
            {0, 255, 255, 255},
            zn::TRANSPARENT,
            true},
        RgbLoadCase{"Latin1LettersInUtf8",
                    oneFrameFile({"caf\u00E9"}, 4, "green"),
                    {"caf\u00E9"},
                    U"caf\u00E9",
                    zn::Color::GREEN,
                    false,
                    {0, 255, 0, 255},
                    zn::TRANSPARENT,
                    true},
        RgbLoadCase{"HexColorInLowerCase",
                    oneFrameFile({"@#"}, 2, "#ff8000"),
                    {"@#"},
                    U"@#",
                    zn::Color::NO_COLOR,
                    true,
                    {255, 128, 0, 255},
                    zn::TRANSPARENT,
                    false},
        RgbLoadCase{"HexColorInMixedCase",
                    oneFrameFile({"@#"}, 2, "#0aBc9F"),
                    {"@#"},
                    U"@#",
                    zn::Color::NO_COLOR,
                    true,
                    {0x0A, 0xBC, 0x9F, 255},
                    zn::TRANSPARENT,
                    false},
        RgbLoadCase{"BackgroundUnderANamedColor",
                    oneFrameFile({"@#"}, 2, "red", {"background #000080"}),
                    {"@#"},
                    U"@#",
                    zn::Color::RED,
                    false,
                    {255, 0, 0, 255},
                    {0, 0, 128, 255},
                    false},
        RgbLoadCase{"BackgroundLineFirstAndShadesInUtf8",
                    join({"<HEADER>", "background #102030", "frames 1", "height 1", "width 4",
                          "color #C0C0C0", "slowdown 1", "</HEADER>", "<BODY>", "\u2591\u2592\u2593\u2588",
                          "end", "</BODY>", "<FOOTER>", "version 1", "</FOOTER>"}),
                    {"\u2591\u2592\u2593\u2588"},
                    U"\u2591\u2592\u2593\u2588",
                    zn::Color::NO_COLOR,
                    true,
                    {192, 192, 192, 255},
                    {16, 32, 48, 255},
                    true},
        RgbLoadCase{"BodyLineAfterTheFramesIsNotRead", oneFrameFile(BOX, 4, "white", {}, {"\xFF ignored"}),
                    BOX, BOX_CODE_POINTS, zn::Color::WHITE, false, WHITE, zn::TRANSPARENT, true},
        // Single-byte text (here code page 437's shades), which is not UTF-8, reads a byte a cell as it
        // always has, and is drawn a character a cell.
        RgbLoadCase{"SingleByteTextInANamedColor", oneFrameFile(SHADES_IN_SINGLE_BYTES, 4, "white"),
                    SHADES_IN_SINGLE_BYTES, U"\u00B0\u00B1\u00B2\u00DB", zn::Color::WHITE, false, WHITE,
                    zn::TRANSPARENT, false}),
    [](const ::testing::TestParamInfo<RgbLoadCase>& info) { return std::string(info.param.name); });

} // namespace

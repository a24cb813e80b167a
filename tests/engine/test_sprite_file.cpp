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
static std::size_t liveBytes = 0;
static std::size_t peakLiveBytes = 0;

void* operator new(std::size_t size) {
    if (size > largestAllocation) {
        largestAllocation = size;
    }
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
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
        liveBytes -= malloc_usable_size(memory);
    }
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    operator delete(memory);
}

namespace {

using Lines = std::vector<std::string>;

const char* const FILE_NAME = "f.txt";
const char* const LABEL = "thing";
const std::string LOADING = "ResourceManager: loading sprite file: f.txt\n";

// Two frames of three by two characters; line n of the file is EXAMPLE[n - 1].
const Lines EXAMPLE = {"<HEADER>",  "frames 2", "height 2", "width 3",  "color cyan", "slowdown 4",
                       "</HEADER>", "<BODY>",   "( )",      "-o-",      "end",        "(*)",
                       "=o=",       "end",      "</BODY>",  "<FOOTER>", "version 1",  "</FOOTER>"};

std::string join(const Lines& lines, const std::string& ending = "\n") {
    std::string text;
    for (const std::string& line : lines) {
        text += line + ending;
    }
    return text;
}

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

class SpriteFileTest : public ::testing::Test {
protected:
    void SetUp() override { startFreshLog(); }
    void TearDown() override { zn::ResourceManager::instance().stop(); }

    int load(const std::string& contents) {
        dir.writeFile(FILE_NAME, contents);
        return zn::ResourceManager::instance().loadSprite(FILE_NAME, LABEL);
    }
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

TEST_P(SpriteFileFailure, WritesItsMessagesAndLoadsNothing) {
    const FailureCase& c = GetParam();
    EXPECT_EQ(load(c.contents), -1);
    EXPECT_EQ(loaded(), nullptr);
    EXPECT_EQ(readLogFile(), LOADING + c.messages);
}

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
    std::istringstream example(join(EXAMPLE, "\r\n"));
    const std::unique_ptr<zn::Sprite> sprite(zn::readSprite(example, FILE_NAME, LABEL));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getLabel(), LABEL);
    EXPECT_EQ(sprite->getFrameCount(), 2);
    EXPECT_EQ(sprite->getFrame(1).getText(), "(*)=o=");
    EXPECT_EQ(readLogFile(), "");

    std::istringstream noVersion(join(withLine(17, "revision 1")));
    EXPECT_EQ(zn::readSprite(noVersion, "named.txt", LABEL), nullptr);
    EXPECT_EQ(readLogFile(), "Could not find version field in file: named.txt\n");
}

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
    while (static_cast<long long>(text.size()) + 64 <= size) {
        text += filler + "\n";
    }
    return text + std::string(static_cast<std::size_t>(size - text.size() - 1), '.') + "\n";
}

TEST_F(SpriteFileTest, FileOfExactlyTheBoundLoads) {
    ASSERT_EQ(load(exampleOfSize(zn::SPRITE_FILE_LIMIT)), 0);
    EXPECT_EQ(readLogFile(), LOADING);
    EXPECT_EQ(loaded()->getFrameCount(), 2);
}

// A body of one-character frames, as many as fit in a file of the bound: the most frames, for its size, any
// accepted file holds. Reading it may take no more than a small multiple of the file's size.
TEST_F(SpriteFileTest, LargestFileOfTheMostFramesLoadsInMemoryBoundedByItsSize) {
    const std::string frame = "x\nend\n";
    const std::string footer = "</BODY>\n<FOOTER>\nversion 1\n</FOOTER>\n";
    const std::string start =
        "<HEADER>\nframes 999999999\nheight 1\nwidth 1\ncolor red\nslowdown 1\n</HEADER>\n<BODY>\n";
    const long long frames = (zn::SPRITE_FILE_LIMIT - static_cast<long long>(start.size() + footer.size())) /
                             static_cast<long long>(frame.size());
    std::string contents = start;
    for (long long i = 0; i < frames; ++i) {
        contents += frame;
    }
    contents += footer;
    const std::string counted = "frames " + std::to_string(frames);
    contents.replace(contents.find("frames 999999999"), 16, counted + std::string(16 - counted.size(), ' '));
    ASSERT_LE(static_cast<long long>(contents.size()), zn::SPRITE_FILE_LIMIT);
    dir.writeFile(FILE_NAME, contents);
    contents.clear();
    contents.shrink_to_fit();

    const std::size_t before = liveBytes;
    peakLiveBytes = liveBytes;
    ASSERT_EQ(zn::ResourceManager::instance().loadSprite(FILE_NAME, LABEL), 0);
    EXPECT_EQ(loaded()->getFrameCount(), frames);
    EXPECT_EQ(loaded()->getCapacity(), frames);
    EXPECT_LT(peakLiveBytes - before, 40u * static_cast<std::size_t>(zn::SPRITE_FILE_LIMIT));
}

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
    ASSERT_EQ(load(c.contents), 0);
    EXPECT_EQ(readLogFile(), LOADING);
    const zn::Sprite* sprite = loaded();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getLabel(), LABEL);
    EXPECT_EQ(sprite->getFrameCount(), c.frameCount);
    EXPECT_EQ(sprite->getColor(), c.color);
    EXPECT_EQ(sprite->getWidth(), 3);
    EXPECT_EQ(sprite->getHeight(), 2);
    const char* const texts[] = {"( )-o-", "(*)=o="};
    for (int i = 0; i < c.frameCount; ++i) {
        EXPECT_EQ(sprite->getFrame(i).getText(), texts[i]);
        EXPECT_EQ(sprite->getFrame(i).getWidth(), 3);
        EXPECT_EQ(sprite->getFrame(i).getHeight(), 2);
    }
}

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

TEST_F(SpriteFileTest, FieldNameAloneReadsAsZero) {
    ASSERT_EQ(load(join(withLine(6, "slowdown"))), 0);
    EXPECT_EQ(loaded()->getSlowdown(), 0);
}

TEST_F(SpriteFileTest, NegativeFrameCountLoadsAnEmptySpriteAfterTheAllocationMessageAndOneNamingTheFile) {
    ASSERT_EQ(load(join(withLine(2, "frames -5"))), 0);
    EXPECT_EQ(readLogFile(), LOADING +
                                 "Sprite frame allocation failed.\n"
                                 "Sprite file f.txt gives a negative frame count, -5: the sprite holds no "
                                 "frames.\n");
    EXPECT_EQ(loaded()->getFrameCount(), 0);
}

class SpriteFileOfNoFrames : public SpriteFileTest, public ::testing::WithParamInterface<LoadCase> {};

// A count of 0 loads, as the format says, but a sprite that draws nothing is worth a line in the log.
TEST_P(SpriteFileOfNoFrames, LoadsEmptyWithALineNamingTheFile) {
    ASSERT_EQ(load(GetParam().contents), 0);
    EXPECT_EQ(readLogFile(),
              LOADING + "Sprite file f.txt gives a frame count of 0: the sprite draws nothing.\n");
    EXPECT_EQ(loaded()->getFrameCount(), 0);
    EXPECT_EQ(loaded()->getColor(), GetParam().color);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteFileOfNoFrames,
    ::testing::Values(LoadCase{"ValueRightAfterNameIsTheSeparator", join(withLine(2, "frames2")), 0,
                               zn::Color::CYAN},
                      LoadCase{"ZeroFrames", join(withLine(2, "frames 0")), 0, zn::Color::CYAN}),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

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
    largestAllocation = 0;
    EXPECT_EQ(zn::ResourceManager::instance().loadSprite(FILE_NAME, LABEL), -1);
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

} // namespace

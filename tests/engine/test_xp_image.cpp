/*
 * Checks how REXPaint images become sprites, and how bad ones are turned away. Images are built in
 * memory as layers, written out as contents and gzipped, then given to the reader; good ones are
 * compared cell by cell with values known by hand, and bad ones must give no sprite and one log
 * line naming the fault. To show that a false size in a file cannot cause a large allocation, the
 * program's global allocation functions are replaced with ones that note the biggest request in a
 * shared variable. That variable must be reset just before the read it is to measure, and the log
 * is started afresh for each test.
 */
#include "LogFile.h"
#include "TempWorkDir.h"
#include "XpWriter.h"

#include <zn/Cp437.h>
#include <zn/LogManager.h>
#include <zn/ResourceManager.h>
#include <zn/Sprite.h>
#include <zn/XpImage.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

// The largest single allocation since it was last reset: the reader must size nothing by what a file claims
// before checking the claim against its bounds.
static std::size_t largestAllocation = 0;

// This replaces the allocator for the whole program, so strings, vectors and the library's own
// objects are measured as well. The size is noted before the memory is asked for, so an enormous
// request counts even if it fails.
void* operator new(std::size_t size) {
    if (size > largestAllocation) {
        largestAllocation = size;
    }
    // A request for 0 bytes asks for 1, because malloc may answer 0 with null, which would be
    // taken here for a lack of memory.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

// The reader makes its sprite with the nothrow form, which must come from the same allocator.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (size > largestAllocation) {
        largestAllocation = size;
    }
    // Null goes back to the caller on failure, as the nothrow form promises, instead of an
    // exception.
    return std::malloc(size == 0 ? 1 : size);
}

// Memory from both forms of new above comes from malloc, so it has to go back through free;
// changing one side means changing the other.
void operator delete(void* memory) noexcept {
    std::free(memory);
}

// Compilers may call this sized form when they know the object's size; free does not need it.
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace {

using zn::DrawingColor;

const DrawingColor RED{200, 10, 20, 255};
const DrawingColor GREEN{10, 180, 30, 255};
const DrawingColor BLUE{5, 6, 190, 255};
const DrawingColor GREY{90, 90, 90, 255};
const DrawingColor YELLOW{250, 240, 0, 255};

// The fixture of two layers, 3 x 2 cells: the bottom one fully drawn but for its last cell, the top one
// transparent but for two cells. Its merged cells are known by hand.
std::vector<XpLayer> twoLayers() {
    // Cells are listed row by row, three to a row. The 'z' has a transparent background, so its
    // letter must not show.
    XpLayer bottom{3, 2, {}};
    bottom.rows = {{'#', RED, GREY},   {'.', GREEN, GREY}, {0, GREEN, GREY},
                   {0xB0, BLUE, GREY}, {'a', RED, BLUE},   {'z', RED, XP_TRANSPARENT}};
    // The transparent cells carry letters and a colour on purpose: x, y, q or w turning up in the
    // merged picture would mean that the glyph was taken without regard to its background.
    XpLayer top{3, 2, {}};
    top.rows = {{'@', YELLOW, BLUE},        {'x', RED, XP_TRANSPARENT}, {'y', RED, XP_TRANSPARENT},
                {'q', RED, XP_TRANSPARENT}, {0x03, YELLOW, RED},        {'w', RED, XP_TRANSPARENT}};
    return {bottom, top};
}

struct ExpectedCell {
    char32_t codePoint;
    DrawingColor foreground;
    DrawingColor background;
};

class XpImage : public ::testing::Test {
protected:
    void SetUp() override { startFreshLog(); }
    // This runs before the fixture's members are destroyed, so the log is stopped while the
    // temporary directory object still exists.
    void TearDown() override { zn::LogManager::instance().stop(); }

    // The sprite read from the bytes, owned by the test.
    std::unique_ptr<zn::Sprite> read(const std::string& bytes) {
        // The file name given here is what the log line reports, and the last argument becomes the
        // sprite's label. A refused image gives an empty pointer.
        return std::unique_ptr<zn::Sprite>(zn::readXpImage(bytes, "art.xp", "art"));
    }

    TempWorkDir m_dir;
};

TEST_F(XpImage, TwoLayersMergeTopOverBottomAndTransparentCellsShowTheLayerBelow) {
    const std::unique_ptr<zn::Sprite> sprite = read(xpImage(twoLayers()));
    ASSERT_NE(sprite, nullptr) << readLogFile();
    EXPECT_EQ(sprite->getLabel(), "art");
    ASSERT_EQ(sprite->getFrameCount(), 1);
    EXPECT_EQ(sprite->getWidth(), 3);
    EXPECT_EQ(sprite->getHeight(), 2);
    EXPECT_TRUE(sprite->drawsCodePoints());
    const zn::Frame& frame = sprite->getFrame(0);
    ASSERT_TRUE(frame.hasCellColors());
    ASSERT_EQ(frame.getLength(), 6u);
    const std::vector<ExpectedCell> expected = {
        {U'@', YELLOW, BLUE},                    // the top layer's own cell
        {U'.', GREEN, GREY},                     // transparent on top: the bottom layer's
        {U' ', GREEN, GREY},                     // glyph code 0 is a blank
        {U'\u2591', BLUE, GREY},                 // code page 437's 0xB0, light shade
        {U'\u2665', YELLOW, RED},                // the top layer's 0x03, a heart
        {U' ', DrawingColor{}, zn::TRANSPARENT}, // transparent in both: nothing drawn
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("cell " + std::to_string(i));
        EXPECT_EQ(frame.getCodePoint(i), expected[i].codePoint);
        EXPECT_EQ(frame.getBackground(i), expected[i].background);
        // Where both layers are transparent there is nothing to colour, so the foreground of such
        // a cell is left unchecked.
        if (expected[i].background.alpha != 0) {
            EXPECT_EQ(frame.getForeground(i), expected[i].foreground);
        }
    }
    EXPECT_TRUE(holdsNoFailure(readLogFile()));
}

TEST_F(XpImage, GzipHeadersWithEveryOptionalFieldAreSkipped) {
    const std::string contents = xpContents(twoLayers());
    // The first four headers set one optional field each and the last sets all of them, so that
    // the fields also have to be skipped one behind another. A field skipped by a wrong length
    // would make the reader start decompressing at the wrong byte.
    const std::vector<GzipExtras> headers = {
        {"AB\x01\x02", "", "", false},        {"", "art.xp", "", false},
        {"", "", "drawn by hand", false},     {"", "", "", true},
        {"xyz", "art.xp", "a comment", true},
    };
    for (const GzipExtras& extras : headers) {
        SCOPED_TRACE("name '" + extras.name + "' comment '" + extras.comment + "'");
        const std::unique_ptr<zn::Sprite> sprite = read(gzipped(contents, extras));
        ASSERT_NE(sprite, nullptr) << readLogFile();
        EXPECT_EQ(sprite->getFrame(0).getCodePoint(0), U'@');
    }
}

// A file refused, and the fault its log line must name.
struct Refusal {
    const char* what;
    std::string bytes;
    const char* fault;
};

// The bytes are taken by value, so the good image stays as it was for the next case. The offset
// must lie inside the string.
std::string withByte(std::string bytes, std::size_t offset, char value) {
    bytes[offset] = value;
    return bytes;
}

std::string layerOf(std::int32_t width, std::int32_t height) {
    // A side out of bounds has no cells written: only its size is read.
    const bool inBounds = width > 0 && height > 0 && width <= 1000 && height <= 1000;
    XpLayer layer{width, height,
                  std::vector<XpCell>(inBounds ? static_cast<std::size_t>(width) * height : 0)};
    return xpContents({layer});
}

std::vector<Refusal> refusals() {
    const std::string good = xpImage(twoLayers());
    const std::string contents = xpContents(twoLayers());
    // This layer is valid by itself, with its 8 cells for 4 x 2, so what is left to refuse is that
    // its size differs from the first layer's.
    XpLayer wide{4, 2, std::vector<XpCell>(8)};
    XpLayer code{1, 1, {{256, RED, BLUE}}};
    // A trailer that claims 7 MiB for a stream of a few bytes.
    std::string boasting = good;
    // A gzip file ends with its length in four bytes, lowest first, so the second from last counts
    // in units of 65536: 0x70 is 112, and 112 x 65536 = 7340032. That is below the limit of
    // 8388608, so the claim can be caught only by holding it against the stream.
    boasting[boasting.size() - 2] = '\x70';
    // Offsets follow the gzip layout: the method is byte 2, the flags are byte 3, the compressed
    // data starts at byte 10, and the last 8 bytes are checksum and length. A first data byte of
    // 0xff names a block type that deflate does not have. In the contents, version, layer count,
    // width and height take 4 bytes each, so a cut at 6 falls in the count, 16 keeps just the
    // first layer's size, and 30 ends inside its second cell of 10 bytes.
    return {
        {"empty", "", "it is not gzip-compressed (its first bytes are not 1F 8B)"},
        {"not gzip", "<HEADER>\nframes 1\n", "it is not gzip-compressed"},
        {"another method", withByte(good, 2, 7), "compression method 7, not deflate (8)"},
        {"reserved flags", withByte(good, 3, '\x20'), "its gzip header sets reserved flags"},
        {"header cut short", good.substr(0, 6), "its gzip header is cut short"},
        {"name never ends", gzipped(contents, {"", "art.xp", "", false}).substr(0, 14),
         "its gzip header is cut short"},
        {"truncated", good.substr(0, good.size() / 2), ""},
        {"no trailer", good.substr(0, 14), "cut short (no gzip trailer)"},
        {"damaged stream", withByte(good, 10, '\xff'), "damaged"},
        {"wrong checksum", withByte(good, good.size() - 8, static_cast<char>(good[good.size() - 8] ^ 1)),
         "does not match its gzip checksum"},
        {"length beyond the limit", withByte(good, good.size() - 1, '\x10'), "more than the 8388608 read"},
        {"length beyond the stream", boasting, "more than"},
        {"inflates to nothing", gzipped(""), "it inflates to nothing"},
        {"contents cut short", gzipped(contents.substr(0, 30)), "it is cut short in the cells of layer 1"},
        {"no layer count", gzipped(contents.substr(0, 6)), "cut short before its layer count"},
        {"zero layers", gzipped(xpContents({}, 0)), "it has 0 layers; an image has 1 to 16"},
        {"negative layers", gzipped(xpContents({}, -3)), "it has -3 layers"},
        {"too many layers", gzipped(xpContents(twoLayers(), 17)), "it has 17 layers, more than 16"},
        {"layer count beyond its layers", gzipped(xpContents(twoLayers(), 3)),
         "cut short in the size of layer 3"},
        {"huge width", gzipped(layerOf(100000, 1).substr(0, 16)), "layer 1 is 100000 x 1 cells"},
        {"huge height", gzipped(layerOf(1, 1001).substr(0, 16)), "a side has 1 to 1000"},
        {"zero width", gzipped(layerOf(0, 5)), "layer 1 is 0 x 5 cells"},
        {"negative height", gzipped(layerOf(2, -1).substr(0, 16)), "layer 1 is 2 x -1 cells"},
        {"layers differ in size", gzipped(xpContents({twoLayers()[0], wide})),
         "layer 2 is 4 x 2 cells, not the 3 x 2 of layer 1"},
        {"bytes after the last layer", gzipped(contents + "xyz"), "3 bytes follow its last layer"},
        {"glyph beyond code page 437", gzipped(xpContents({code})),
         "cell (0, 0) of layer 1 has glyph code 256, beyond code page 437's 255"},
    };
}

TEST_F(XpImage, DamagedTruncatedEnormousAndEmptyFilesAreRefusedWithTheirFault) {
    for (const Refusal& refusal : refusals()) {
        SCOPED_TRACE(refusal.what);
        // Each case needs its own log, because the checks below expect it to hold the line of this
        // one refusal.
        startFreshLog();
        // The reset comes after the whole table of images has been built, so their own allocations
        // are not held against the reader.
        largestAllocation = 0;
        EXPECT_EQ(read(refusal.bytes), nullptr);
        const std::string log = readLogFile();
        // Searching backwards from position 0 can match only at the very start, so the log has to
        // begin with this text.
        EXPECT_EQ(log.rfind("Failed to read REXPaint image art.xp: ", 0), 0u) << log;
        EXPECT_NE(log.find(refusal.fault), std::string::npos) << log;
        // The first newline being the last character means that exactly one line was logged.
        EXPECT_EQ(log.find('\n'), log.size() - 1) << log;
        // Nothing is sized by a claim: the largest allocation is of the order of the fixture's bytes.
        EXPECT_LT(largestAllocation, 64u * 1024u) << log;
    }
}

TEST_F(XpImage, TheResourceManagerLoadsXpFilesAsSpritesAndRefusesMissingOnes) {
    m_dir.writeFile("art.xp", xpImage(twoLayers()));
    zn::ResourceManager& resources = zn::ResourceManager::instance();
    ASSERT_EQ(resources.loadSprite("art.xp", "art"), 0) << readLogFile();
    const zn::Sprite* sprite = resources.getSprite("art");
    ASSERT_NE(sprite, nullptr);
    // Cell 3 is the first of the second row, where the top layer is transparent, so the bottom
    // layer's blue shows that the layers were merged on this path too.
    EXPECT_EQ(sprite->getFrame(0).getForeground(3), BLUE);
    EXPECT_EQ(resources.loadSprite("missing.xp", "missing"), -1);
    EXPECT_NE(readLogFile().find("Failed to read REXPaint image missing.xp: "), std::string::npos);
    EXPECT_EQ(resources.getSprite("missing"), nullptr);
    // The sprite pointer came from the manager and is not used after this call.
    resources.stop();
}

TEST_F(XpImage, EveryGlyphCodeReadsAsItsCodePage437Character) {
    // The 16 x 16 layer has one cell for each of the 256 codes, so a cell's index is also its
    // code.
    XpLayer row{16, 16, {}};
    for (std::uint32_t code = 0; code < 256; ++code) {
        row.rows.push_back(XpCell{code, RED, BLUE});
    }
    const std::unique_ptr<zn::Sprite> sprite = read(xpImage({row}));
    ASSERT_NE(sprite, nullptr) << readLogFile();
    // Code 0 is left out because it reads as a blank, which the test of the merged layers covers.
    // The last code, 255, is the highest accepted; 256 is among the refusals.
    for (int code = 1; code < 256; ++code) {
        EXPECT_EQ(sprite->getFrame(0).getCodePoint(static_cast<std::size_t>(code)), zn::cp437CodePoint(code));
    }
}

} // namespace

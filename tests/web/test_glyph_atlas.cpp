// The glyph atlas file that the build bakes for the web platform: what is written reads back the same, and
// a damaged file is refused whole, without a crash or a large allocation.
#include "platform/web/GlyphAtlas.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>

namespace {

// Builds a small valid atlas, has the encoder turn it into bytes, and checks what the decoder
// makes of them. One test decodes the bytes untouched and compares fields and lookups; the other
// runs once per Damage entry, spoiling a fresh encoding before it is decoded. The damage is aimed
// by byte offset, so the cases depend on both the file's layout and the exact numbers in this
// atlas.
zn::GlyphAtlas smallAtlas() {
    zn::GlyphAtlas atlas;
    atlas.characterSize = 24;
    atlas.width = 8;
    atlas.height = 4;
    atlas.coverage.assign(32, 0);
    // With rows 8 wide, index 9 is row 1, column 1 and index 31 is row 3, column 7: the opposite
    // corners of A's rectangle.
    atlas.coverage[9] = 255;
    atlas.coverage[31] = 17;
    zn::BakedGlyph a;
    a.codePoint = 'A';
    a.left = 0.0f;
    a.top = -18.0f;
    a.width = 15.0f;
    a.height = 18.5f;
    a.textureLeft = 1;
    a.textureTop = 1;
    // A touches both far edges, 1 + 7 = 8 and 1 + 3 = 4, so adding a single pixel to either size
    // pushes it outside.
    a.textureWidth = 7;
    a.textureHeight = 3;
    zn::BakedGlyph space;
    space.codePoint = ' ';
    atlas.glyphs = {a, space};
    return atlas;
}

// The offset of the first glyph's record in the file: the mark and four words.
const std::size_t FIRST_GLYPH = 8 + 4 * 4;

void putWord(std::string& bytes, std::size_t at, std::uint32_t word) {
    for (int i = 0; i < 4; ++i) {
        // Lowest byte first, whatever the machine's own order. The word replaces four existing
        // bytes, so at + 3 must lie inside the string.
        bytes[at + i] = static_cast<char>((word >> (8 * i)) & 0xFFu);
    }
}

void putFloat(std::string& bytes, std::size_t at, float value) {
    std::uint32_t word = 0;
    // Copying the bits, not converting the value, lets NaN and infinity reach the file.
    std::memcpy(&word, &value, sizeof word);
    putWord(bytes, at, word);
}

} // namespace

TEST(GlyphAtlas, ReadsBackWhatWasWritten) {
    const zn::GlyphAtlas written = smallAtlas();
    zn::GlyphAtlas read;
    ASSERT_TRUE(zn::decodeGlyphAtlas(zn::encodeGlyphAtlas(written), read));
    EXPECT_EQ(read.characterSize, 24u);
    EXPECT_EQ(read.width, 8);
    EXPECT_EQ(read.height, 4);
    EXPECT_EQ(read.coverage, written.coverage);
    ASSERT_EQ(read.glyphs.size(), 2u);
    const zn::BakedGlyph* a = read.find('A');
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->top, -18.0f);
    EXPECT_EQ(a->height, 18.5f);
    EXPECT_EQ(a->textureLeft, 1);
    EXPECT_EQ(a->textureWidth, 7);
    EXPECT_NE(read.find(' '), nullptr);
    EXPECT_EQ(read.find('B'), nullptr);
}

struct Damage {
    const char* what;
    std::function<void(std::string&)> apply;
};

// GoogleTest finds this through Damage's namespace, so the two must stay together; a failure then
// shows the case's name.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.what;
}

class DamagedAtlas : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedAtlas, IsRefusedAndLeavesTheAtlasEmpty) {
    std::string bytes = zn::encodeGlyphAtlas(smallAtlas());
    GetParam().apply(bytes);
    // Starts out filled, so the checks for emptiness prove that a failed decode clears old
    // contents.
    zn::GlyphAtlas atlas = smallAtlas();
    EXPECT_FALSE(zn::decodeGlyphAtlas(bytes, atlas));
    EXPECT_TRUE(atlas.glyphs.empty());
    EXPECT_TRUE(atlas.coverage.empty());
    EXPECT_EQ(atlas.width, 0);
}

// The width, height and glyph count are the words at 12, 16 and 20. GlyphBeyondTheRight makes A's
// width 8, and 1 + 8 passes the atlas's 8. The names become test names, so they must be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Every, DamagedAtlas,
    ::testing::Values(
        Damage{"Empty", [](std::string& b) { b.clear(); }},
        Damage{"WrongMark", [](std::string& b) { b[7] = '2'; }},
        Damage{"CutInTheHeader", [](std::string& b) { b.resize(14); }},
        Damage{"CutInAGlyph", [](std::string& b) { b.resize(FIRST_GLYPH + 20); }},
        Damage{"CutInThePicture", [](std::string& b) { b.pop_back(); }},
        Damage{"BytesLeftOver", [](std::string& b) { b += '\0'; }},
        Damage{"NoWidth", [](std::string& b) { putWord(b, 12, 0); }},
        Damage{"TooWide", [](std::string& b) { putWord(b, 12, zn::GlyphAtlas::MAX_SIDE + 1); }},
        Damage{"NegativeHeight", [](std::string& b) { putWord(b, 16, 0xFFFFFFFFu); }},
        Damage{"HugeGlyphCount", [](std::string& b) { putWord(b, 20, 0x7FFFFFFFu); }},
        Damage{"MoreGlyphsThanThere", [](std::string& b) { putWord(b, 20, 3); }},
        Damage{"GlyphBeyondTheRight", [](std::string& b) { putWord(b, FIRST_GLYPH + 28, 8); }},
        Damage{"GlyphBelowTheBottom", [](std::string& b) { putWord(b, FIRST_GLYPH + 32, 4); }},
        Damage{"GlyphAtANegativePlace", [](std::string& b) { putWord(b, FIRST_GLYPH + 20, 0xFFFFFFFFu); }},
        Damage{"BoxNotANumber",
               [](std::string& b) { putFloat(b, FIRST_GLYPH + 4, std::numeric_limits<float>::quiet_NaN()); }},
        Damage{
            "BoxInfinite",
            [](std::string& b) { putFloat(b, FIRST_GLYPH + 12, std::numeric_limits<float>::infinity()); }}),
    [](const ::testing::TestParamInfo<Damage>& info) { return info.param.what; });

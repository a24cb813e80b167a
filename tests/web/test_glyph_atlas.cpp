// The baked font file that the build makes for the web platform: what is written reads back the same, the
// atlas a size is drawn from is the nearest one, and a damaged file is refused whole, without a crash or a
// large allocation.
#include "platform/web/BakedFont.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>

namespace {

// Builds a small font in memory, encodes it, and checks what the decoder makes of the bytes, whole
// or damaged. smallFont puts together three atlases from smallAtlas, and every test starts from
// it. The damage cases overwrite encoded bytes at offsets worked out from that font's exact shape,
// three glyphs and a picture of 32 bytes in each atlas, so a change to either builder can move the
// offsets or the limits the cases step over. Two further tests leave the bytes alone and ask the
// font which atlas serves a size and whether it can draw cells.
zn::GlyphAtlas smallAtlas(zn::GlyphAtlas::Use use, unsigned int characterSize) {
    zn::GlyphAtlas atlas;
    atlas.use = use;
    atlas.characterSize = characterSize;
    atlas.width = 8;
    atlas.height = 4;
    atlas.coverage.assign(32, 0);
    // Texel 9 is row 1, column 1, the first of A's rectangle; 31 is the very last, so a picture
    // shifted or cut short would not compare equal.
    atlas.coverage[9] = 255;
    atlas.coverage[31] = 17;
    zn::BakedGlyph space;
    space.codePoint = ' ';
    zn::BakedGlyph a;
    a.codePoint = 'A';
    a.left = 0.0f;
    a.top = -18.0f;
    a.width = 15.0f;
    a.height = 18.5f;
    // The rectangle ends exactly on the atlas's edges, 1 + 7 = 8 across and 1 + 3 = 4 down, so one
    // more texel either way is already outside.
    a.textureLeft = 1;
    a.textureTop = 1;
    a.textureWidth = 7;
    a.textureHeight = 3;
    zn::BakedGlyph line = a;
    line.codePoint = 0x2500;
    // Ascending by code point, as the decoder demands: 0x20, 0x41, 0x2500.
    atlas.glyphs = {space, a, line};
    return atlas;
}

// The tests rely on this order: TEXT is atlas 0, so resize(1) leaves a font without cells, and the
// CELLS atlases follow at 1 and 2.
zn::BakedFont smallFont() {
    zn::BakedFont font;
    font.metrics = zn::FontMetrics{0.93f, 0.24f, 0.6f};
    font.atlases = {smallAtlas(zn::GlyphAtlas::Use::TEXT, 24), smallAtlas(zn::GlyphAtlas::Use::CELLS, 21),
                    smallAtlas(zn::GlyphAtlas::Use::CELLS, 42)};
    return font;
}

// Offsets in the file: the mark, three floats and the count; then an atlas's five words; its glyphs' records.
const std::size_t FIRST_ATLAS = 8 + 4 * 4;
// The words are use, character size, width, height and glyph count, at 0, 4, 8, 12 and 16 from the
// atlas's start.
const std::size_t ATLAS_HEADER = 5 * 4;
// The code point, then four floats for the box (left, top, width, height), then the texture's
// left, top, width and height at 20, 24, 28 and 32.
const std::size_t GLYPH_RECORD = 9 * 4;
const std::size_t FIRST_GLYPH = FIRST_ATLAS + ATLAS_HEADER;
const std::size_t SECOND_GLYPH = FIRST_GLYPH + GLYPH_RECORD;
// 24 + 20 + 3 * 36 + 32 = 184: the first atlas's picture of 8 x 4 bytes follows its records, and
// the next atlas begins right after it.
const std::size_t SECOND_ATLAS = FIRST_GLYPH + 3 * GLYPH_RECORD + 32;

// Writes the lowest byte first, whatever the machine's own order: 0x2500 becomes 00 25 00 00. The
// four bytes must already be there, as the string is not grown.
void putWord(std::string& bytes, std::size_t at, std::uint32_t word) {
    for (int i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<char>((word >> (8 * i)) & 0xFFu);
    }
}

// Copies the float's bits unchanged, so that NaN and infinity reach the file as they are.
void putFloat(std::string& bytes, std::size_t at, float value) {
    std::uint32_t word = 0;
    std::memcpy(&word, &value, sizeof word);
    putWord(bytes, at, word);
}

} // namespace

TEST(GlyphAtlas, ReadsBackWhatWasWritten) {
    const zn::BakedFont written = smallFont();
    zn::BakedFont read;
    ASSERT_TRUE(zn::decodeBakedFont(zn::encodeBakedFont(written), read));
    // Exact equality is meant here: the floats must come back bit for bit, not rounded.
    EXPECT_EQ(read.metrics.ascent, 0.93f);
    EXPECT_EQ(read.metrics.descent, 0.24f);
    EXPECT_EQ(read.metrics.advance, 0.6f);
    ASSERT_EQ(read.atlases.size(), 3u);
    EXPECT_EQ(read.atlases[0].use, zn::GlyphAtlas::Use::TEXT);
    EXPECT_EQ(read.atlases[2].use, zn::GlyphAtlas::Use::CELLS);
    EXPECT_EQ(read.atlases[2].characterSize, 42u);
    const zn::GlyphAtlas& atlas = read.atlases[1];
    EXPECT_EQ(atlas.characterSize, 21u);
    EXPECT_EQ(atlas.width, 8);
    EXPECT_EQ(atlas.height, 4);
    EXPECT_EQ(atlas.coverage, written.atlases[1].coverage);
    ASSERT_EQ(atlas.glyphs.size(), 3u);
    const zn::BakedGlyph* a = atlas.find('A');
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->top, -18.0f);
    EXPECT_EQ(a->height, 18.5f);
    EXPECT_EQ(a->textureLeft, 1);
    EXPECT_EQ(a->textureWidth, 7);
    EXPECT_NE(atlas.find(' '), nullptr);
    EXPECT_NE(atlas.find(0x2500), nullptr);
    // The misses fall between two glyphs, just past the last one and before the first.
    EXPECT_EQ(atlas.find('B'), nullptr);
    EXPECT_EQ(atlas.find(0x2501), nullptr);
    EXPECT_EQ(atlas.find(0), nullptr);
}

// A size is drawn from the smallest atlas at least that size, scaled down; beyond the largest, from it.
TEST(GlyphAtlas, ASizeIsDrawnFromTheNearestAtlasFromAbove) {
    const zn::BakedFont font = smallFont();
    struct Case {
        zn::GlyphAtlas::Use use;
        unsigned int wanted;
        unsigned int drawnFrom;
    };
    // Covers an exact size, one below the smallest, one between two (22 goes up to 42) and one
    // above the largest. TEXT at 12 gives 24 although a CELLS atlas of 21 is nearer, since the
    // uses are not mixed.
    const Case cases[] = {
        {zn::GlyphAtlas::Use::CELLS, 21, 21}, {zn::GlyphAtlas::Use::CELLS, 1, 21},
        {zn::GlyphAtlas::Use::CELLS, 22, 42}, {zn::GlyphAtlas::Use::CELLS, 42, 42},
        {zn::GlyphAtlas::Use::CELLS, 90, 42}, {zn::GlyphAtlas::Use::TEXT, 12, 24},
        {zn::GlyphAtlas::Use::TEXT, 48, 24},
    };
    for (const Case& each : cases) {
        const zn::GlyphAtlas* atlas = font.nearest(each.use, each.wanted);
        ASSERT_NE(atlas, nullptr) << each.wanted;
        EXPECT_EQ(atlas->use, each.use) << each.wanted;
        EXPECT_EQ(atlas->characterSize, each.drawnFrom) << each.wanted;
    }
    zn::BakedFont textOnly = font;
    // Only the TEXT atlas remains, and it must not be handed out for cells.
    textOnly.atlases.resize(1);
    EXPECT_EQ(textOnly.nearest(zn::GlyphAtlas::Use::CELLS, 21), nullptr);
}

// Cells need an atlas of their own, and in each the replacement glyph that stands for what it lacks.
TEST(GlyphAtlas, CellsAreDrawnOnlyWithCellsAtlasesThatHoldTheReplacementGlyph) {
    zn::BakedFont font = smallFont();
    EXPECT_FALSE(font.drawsCells());
    zn::BakedGlyph replacement = font.atlases[1].glyphs.back();
    replacement.codePoint = 0xFFFD;
    // 0xFFFD is above 0x2500, so appending it keeps the glyphs ascending. The atlas of 42 still
    // lacks it, which is enough for a refusal.
    font.atlases[1].glyphs.push_back(replacement);
    EXPECT_FALSE(font.drawsCells());
    font.atlases[2].glyphs.push_back(replacement);
    EXPECT_TRUE(font.drawsCells());
    // With no CELLS atlas left the answer must be no, even though no such atlas lacks the glyph.
    font.atlases.resize(1);
    EXPECT_FALSE(font.drawsCells());
}

struct Damage {
    const char* what;
    std::function<void(std::string&)> apply;
};

// GoogleTest finds this overload by the argument's type and prints the case's name instead of the
// object's raw bytes.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.what;
}

class DamagedAtlas : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedAtlas, IsRefusedAndLeavesTheFontEmpty) {
    std::string bytes = zn::encodeBakedFont(smallFont());
    GetParam().apply(bytes);
    // The font starts out full, so the checks below show that a refusal clears it rather than
    // leaving old or half-read contents.
    zn::BakedFont font = smallFont();
    EXPECT_FALSE(zn::decodeBakedFont(bytes, font));
    EXPECT_TRUE(font.atlases.empty());
    EXPECT_EQ(font.metrics.advance, 0.0f);
}

// Each case breaks one rule of an otherwise good file. Counts are wrong both ways: 4 atlases run
// past the end, 2 leave 160 bytes unread. A second code point of 0x3000 comes before 0x2500, and
// one of ' ' repeats the first, so glyphs must strictly ascend. A texture width of 8 from column 1
// ends at 9 in an atlas 8 wide. The names become parts of test names, so they must be unique and
// hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Every, DamagedAtlas,
    ::testing::Values(
        Damage{"Empty", [](std::string& b) { b.clear(); }},
        Damage{"WrongMark", [](std::string& b) { b[7] = '3'; }},
        Damage{"TheFormerMark", [](std::string& b) { b[7] = '1'; }},
        Damage{"CutInTheHeader", [](std::string& b) { b.resize(14); }},
        Damage{"CutInAnAtlasHeader", [](std::string& b) { b.resize(FIRST_ATLAS + 10); }},
        Damage{"CutInAGlyph", [](std::string& b) { b.resize(FIRST_GLYPH + 20); }},
        Damage{"CutInAPicture", [](std::string& b) { b.resize(SECOND_ATLAS - 1); }},
        Damage{"CutInTheLastPicture", [](std::string& b) { b.pop_back(); }},
        Damage{"BytesLeftOver", [](std::string& b) { b += '\0'; }},
        Damage{"AscentNotANumber",
               [](std::string& b) { putFloat(b, 8, std::numeric_limits<float>::quiet_NaN()); }},
        Damage{"AdvanceInfinite",
               [](std::string& b) { putFloat(b, 16, std::numeric_limits<float>::infinity()); }},
        Damage{"NegativeDescent", [](std::string& b) { putFloat(b, 12, -0.25f); }},
        Damage{"TooManyAtlases", [](std::string& b) { putWord(b, 20, zn::BakedFont::MAX_ATLASES + 1); }},
        Damage{"MoreAtlasesThanThere", [](std::string& b) { putWord(b, 20, 4); }},
        Damage{"FewerAtlasesThanThere", [](std::string& b) { putWord(b, 20, 2); }},
        Damage{"UnknownUse", [](std::string& b) { putWord(b, FIRST_ATLAS, 2); }},
        Damage{"NoCharacterSize", [](std::string& b) { putWord(b, FIRST_ATLAS + 4, 0); }},
        Damage{"NoWidth", [](std::string& b) { putWord(b, FIRST_ATLAS + 8, 0); }},
        Damage{"TooWide", [](std::string& b) { putWord(b, FIRST_ATLAS + 8, zn::GlyphAtlas::MAX_SIDE + 1); }},
        Damage{"NegativeHeight", [](std::string& b) { putWord(b, FIRST_ATLAS + 12, 0xFFFFFFFFu); }},
        Damage{"PictureLargerThanTheFile", [](std::string& b) { putWord(b, SECOND_ATLAS + 12, 4096); }},
        Damage{"HugeGlyphCount", [](std::string& b) { putWord(b, FIRST_ATLAS + 16, 0x7FFFFFFFu); }},
        Damage{"MoreGlyphsThanThere", [](std::string& b) { putWord(b, FIRST_ATLAS + 16, 4); }},
        Damage{"GlyphsOutOfOrder", [](std::string& b) { putWord(b, SECOND_GLYPH, 0x3000); }},
        Damage{"AGlyphTwice", [](std::string& b) { putWord(b, SECOND_GLYPH, ' '); }},
        Damage{"GlyphBeyondTheRight", [](std::string& b) { putWord(b, SECOND_GLYPH + 28, 8); }},
        Damage{"GlyphBelowTheBottom", [](std::string& b) { putWord(b, SECOND_GLYPH + 32, 4); }},
        Damage{"GlyphAtANegativePlace", [](std::string& b) { putWord(b, SECOND_GLYPH + 20, 0xFFFFFFFFu); }},
        Damage{
            "BoxNotANumber",
            [](std::string& b) { putFloat(b, SECOND_GLYPH + 4, std::numeric_limits<float>::quiet_NaN()); }},
        Damage{
            "BoxInfinite",
            [](std::string& b) { putFloat(b, SECOND_GLYPH + 12, std::numeric_limits<float>::infinity()); }}),
    [](const ::testing::TestParamInfo<Damage>& info) { return info.param.what; });

#include <platform/GlyphFit.h>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using zn::FontMetrics;
using zn::GlyphPlacement;
using zn::PixelRect;

// DejaVu Sans Mono's measures: 2048 units to the em, ascender 1901, descender 483, advance 1233.
const FontMetrics MONO{1901.0f / 2048.0f, 483.0f / 2048.0f, 1233.0f / 2048.0f};

const PixelRect DEFAULT_CELL{0.0f, 0.0f, 12.8f, 32.0f};

float rightOf(const PixelRect& rect) {
    return rect.left + rect.width;
}

float bottomOf(const PixelRect& rect) {
    return rect.top + rect.height;
}

bool isWhole(float value) {
    return std::floor(value) == value;
}

::testing::AssertionResult liesWithin(const PixelRect& inner, const PixelRect& outer) {
    if (inner.left >= outer.left && inner.top >= outer.top && rightOf(inner) <= rightOf(outer) &&
        bottomOf(inner) <= bottomOf(outer)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << inner.left << ", " << inner.top << ", " << inner.width << " x " << inner.height
           << ") reaches out of (" << outer.left << ", " << outer.top << ", " << outer.width << " x "
           << outer.height << ")";
}

void expectRect(const PixelRect& actual, const PixelRect& expected) {
    EXPECT_FLOAT_EQ(actual.left, expected.left);
    EXPECT_FLOAT_EQ(actual.top, expected.top);
    EXPECT_FLOAT_EQ(actual.width, expected.width);
    EXPECT_FLOAT_EQ(actual.height, expected.height);
}

struct SizeCase {
    const char* name;
    FontMetrics font;
    float width;
    float height;
    unsigned int size;
};

TEST(GlyphFit, CharacterSizeIsTheLargestWholeOneWhoseLineAndAdvanceFit) {
    const SizeCase cases[] = {
        // 12.8 / 0.602 = 21.3 across, 32 / 1.164 = 27.5 down.
        {"the default cell, held by its width", MONO, 12.8f, 32.0f, 21},
        // 10 / 0.602 = 16.6, 20 / 1.164 = 17.2.
        {"a 10 x 20 cell", MONO, 10.0f, 20.0f, 16},
        // 8 / 1.164 = 6.9.
        {"a square cell, held by its height", MONO, 8.0f, 8.0f, 6},
        // Exactly 16 em-lines of 1.25: a quotient a hair under 16 in floats still gives 16.
        {"an exact fit", FontMetrics{1.0f, 0.25f, 0.5f}, 100.0f, 20.0f, 16},
        {"a cell too small for any size", MONO, 0.3f, 0.3f, 1},
        {"a font with no measures", FontMetrics{}, 10.0f, 20.0f, 20},
        {"a cell filling a very large window", MONO, 8000.0f, 16000.0f, 256},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(zn::cellCharacterSize(c.font, c.width, c.height), c.size);
    }
}

TEST(GlyphFit, CellPixelsAreThoseWhoseCentresLieInTheCell) {
    // Cells 12.8 pixels wide take 13, 13, 12, 13 and 13 pixels: five of them tile 64.
    expectRect(zn::cellPixels(PixelRect{0.0f, 0.0f, 12.8f, 32.0f}), PixelRect{0, 0, 13, 32});
    expectRect(zn::cellPixels(PixelRect{12.8f, 32.0f, 12.8f, 32.0f}), PixelRect{13, 32, 13, 32});
    expectRect(zn::cellPixels(PixelRect{25.6f, 0.0f, 12.8f, 32.0f}), PixelRect{26, 0, 12, 32});
    expectRect(zn::cellPixels(PixelRect{51.2f, 0.0f, 12.8f, 32.0f}), PixelRect{51, 0, 13, 32});
    // A pixel whose centre lies on the cell's left edge is the cell's; one on its right edge is not.
    expectRect(zn::cellPixels(PixelRect{2.5f, 0.5f, 3.0f, 2.0f}), PixelRect{2, 0, 3, 2});
}

TEST(GlyphFit, OnlyBoxDrawingAndBlockElementsAreStretched) {
    EXPECT_FALSE(zn::isStretchedToCell(U'\u24FF'));
    EXPECT_TRUE(zn::isStretchedToCell(U'\u2500'));
    EXPECT_TRUE(zn::isStretchedToCell(U'\u2588'));
    EXPECT_TRUE(zn::isStretchedToCell(U'\u259F'));
    EXPECT_FALSE(zn::isStretchedToCell(U'\u25A0'));
    EXPECT_FALSE(zn::isStretchedToCell(U'M'));
}

TEST(GlyphFit, AGlyphThatFitsStandsOnTheCentredBaselineOnWholePixels) {
    // At 21 pixels the line is 24.4 tall: its top 3.8 below the cell's, the baseline 19.5 below that.
    const PixelRect ink{1.0f, -17.0f, 11.0f, 17.0f};
    const GlyphPlacement placed =
        zn::fitGlyphInCell(MONO, 21, U'E', ink, PixelRect{128.0f, 160.0f, 12.8f, 32.0f});
    // The advance, 12.6, centred in the cell's 12 pixels of room from pixel 128 puts the origin at 128.
    expectRect(placed.quad, PixelRect{129.0f, 166.0f, 11.0f, 17.0f});
    expectRect(placed.ink, PixelRect{0.0f, 0.0f, 11.0f, 17.0f});
}

TEST(GlyphFit, AGlyphLooksTheSameInEveryCellOfASize) {
    const PixelRect ink{0.0f, -16.0f, 12.0f, 17.0f};
    const GlyphPlacement wide = zn::fitGlyphInCell(MONO, 21, U'M', ink, PixelRect{12.8f, 0.0f, 12.8f, 32.0f});
    const GlyphPlacement narrow =
        zn::fitGlyphInCell(MONO, 21, U'M', ink, PixelRect{25.6f, 0.0f, 12.8f, 32.0f});
    // Cell 1 takes pixels 13 to 25, cell 2 pixels 26 to 37: the glyph is the same 12 pixels from each start.
    EXPECT_FLOAT_EQ(wide.quad.left - 13.0f, narrow.quad.left - 26.0f);
    EXPECT_FLOAT_EQ(wide.quad.width, narrow.quad.width);
    EXPECT_FLOAT_EQ(wide.quad.width, 12.0f);
}

struct OverhangCase {
    const char* name;
    PixelRect ink;
    PixelRect cell;
    bool scaled;
};

TEST(GlyphFit, InkThatReachesOutOfTheCellIsBroughtInsideIt) {
    const OverhangCase cases[] = {
        // 'M' emboldened: 12 wide from 1 past the origin, one pixel beyond the 12 of room.
        {"a wide letter moved back", {1.0f, -17.0f, 12.0f, 17.0f}, DEFAULT_CELL, false},
        {"a letter reaching left of its origin", {-2.0f, -17.0f, 10.0f, 17.0f}, DEFAULT_CELL, false},
        {"a tall glyph in a low cell",
         {4.0f, -13.0f, 3.0f, 17.0f},
         PixelRect{0.0f, 0.0f, 10.0f, 20.0f},
         false},
        // 'W' emboldened: 15 wide, more than the room.
        {"a glyph wider than the cell", {0.0f, -17.0f, 15.0f, 17.0f}, DEFAULT_CELL, true},
        {"a glyph taller than the cell", {3.0f, -30.0f, 6.0f, 40.0f}, DEFAULT_CELL, true},
    };
    for (const OverhangCase& c : cases) {
        SCOPED_TRACE(c.name);
        const GlyphPlacement placed = zn::fitGlyphInCell(MONO, 21, U'W', c.ink, c.cell);
        const PixelRect pixels = zn::cellPixels(c.cell);
        const PixelRect room{pixels.left, pixels.top, std::floor(c.cell.width), std::floor(c.cell.height)};
        EXPECT_TRUE(liesWithin(placed.quad, room));
        expectRect(placed.ink, PixelRect{0.0f, 0.0f, c.ink.width, c.ink.height});
        if (c.scaled) {
            // Its shape is kept: both sides shrink by the same factor.
            EXPECT_LT(placed.quad.width, c.ink.width);
            EXPECT_FLOAT_EQ(placed.quad.width / c.ink.width, placed.quad.height / c.ink.height);
        } else {
            // Only moved, by whole pixels: drawn texel for pixel.
            EXPECT_FLOAT_EQ(placed.quad.width, c.ink.width);
            EXPECT_FLOAT_EQ(placed.quad.height, c.ink.height);
            EXPECT_TRUE(isWhole(placed.quad.left) && isWhole(placed.quad.top));
        }
    }
}

struct StretchCase {
    const char* name;
    char32_t codePoint;
    PixelRect ink;
    PixelRect cell;
    PixelRect quad;
};

// Where the texture is sampled, in the ink's own pixels, at the centre of a pixel `offset` pixels into the
// quad along one side.
float sampledAt(float inkStart, float inkLength, float quadLength, float offset) {
    return inkStart + (offset + 0.5f) * inkLength / quadLength;
}

TEST(GlyphFit, BoxDrawingIsStretchedFromTheFontsCellOntoTheWholeCell) {
    // At 21 pixels the font's cell is 12.64 wide, from 19.49 above the baseline to 4.95 below it.
    const float advance = 21.0f * MONO.advance;
    const float ascent = 21.0f * MONO.ascent;
    const float descent = 21.0f * MONO.descent;
    const StretchCase cases[] = {
        // A line overhanging the font's cell by a pixel on both sides reaches both edges of a 13-pixel cell;
        // its stroke, 8 to 5 pixels above the baseline, is stretched over 15.0 to 19.0 and smoothed over
        // rows 14 to 19.
        {"a horizontal line",
         U'\u2500',
         {-1.0f, -8.0f, 15.0f, 3.0f},
         DEFAULT_CELL,
         {0.0f, 14.0f, 13.0f, 6.0f}},
        {"a horizontal line in a narrower cell",
         U'\u2500',
         {-1.0f, -8.0f, 15.0f, 3.0f},
         PixelRect{25.6f, 0.0f, 12.8f, 32.0f},
         {26.0f, 14.0f, 12.0f, 6.0f}},
        {"a full block", U'\u2588', {-1.0f, -21.0f, 15.0f, 26.0f}, DEFAULT_CELL, {0.0f, 0.0f, 13.0f, 32.0f}},
        // A vertical line 5 to 8 pixels right of the origin: 5.1 to 8.2 pixels into the cell, smoothed over
        // columns 5 to 8.
        {"a vertical line", U'\u2502', {5.0f, -21.0f, 3.0f, 26.0f}, DEFAULT_CELL, {5.0f, 0.0f, 4.0f, 32.0f}},
    };
    for (const StretchCase& c : cases) {
        SCOPED_TRACE(c.name);
        const GlyphPlacement placed = zn::fitGlyphInCell(MONO, 21, c.codePoint, c.ink, c.cell);
        expectRect(placed.quad, c.quad);
    }
    // The cell's outermost pixels show the ink half a texel inside the font's cell, not its pale overhang.
    const GlyphPlacement block = zn::fitGlyphInCell(MONO, 21, U'\u2588', cases[2].ink, DEFAULT_CELL);
    EXPECT_NEAR(sampledAt(block.ink.left, block.ink.width, 13.0f, 0.0f), 1.0f + 0.5f, 1e-4);
    EXPECT_NEAR(sampledAt(block.ink.left, block.ink.width, 13.0f, 12.0f), 1.0f + advance - 0.5f, 1e-4);
    EXPECT_NEAR(sampledAt(block.ink.top, block.ink.height, 32.0f, 0.0f), 21.0f - ascent + 0.5f, 1e-4);
    EXPECT_NEAR(sampledAt(block.ink.top, block.ink.height, 32.0f, 31.0f), 21.0f + descent - 0.5f, 1e-4);
    // Every glyph shares the mapping: the vertical line's texels land where the block's do.
    const GlyphPlacement line = zn::fitGlyphInCell(MONO, 21, U'\u2502', cases[3].ink, DEFAULT_CELL);
    EXPECT_NEAR(sampledAt(line.ink.left, line.ink.width, 4.0f, 0.0f) + 5.0f,
                sampledAt(block.ink.left, block.ink.width, 13.0f, 5.0f) - 1.0f, 1e-4);
}

TEST(GlyphFit, AStrokeThinnerThanAPixelWhenStretchedKeepsOne) {
    // A hairline 0.2 pixels high, 7.4 above the baseline, in a cell 16 pixels high: its smoothed edges come
    // to 7.6 and 8.4, which round to the same row.
    const GlyphPlacement placed = zn::fitGlyphInCell(
        MONO, 21, U'\u2500', PixelRect{-1.0f, -7.4f, 15.0f, 0.2f}, PixelRect{0.0f, 0.0f, 12.8f, 16.0f});
    expectRect(placed.quad, PixelRect{0.0f, 8.0f, 13.0f, 1.0f});
}

TEST(GlyphFit, NothingIsDrawnForEmptyInkOrAnEmptyCell) {
    const GlyphPlacement blank = zn::fitGlyphInCell(MONO, 21, U' ', PixelRect{0, 0, 0, 0}, DEFAULT_CELL);
    EXPECT_EQ(blank.quad.width, 0.0f);
    const float notANumber = std::nanf("");
    const GlyphPlacement lost = zn::fitGlyphInCell(MONO, 21, U'M', PixelRect{1, -17, 12, 17},
                                                   PixelRect{notANumber, 0.0f, 12.8f, 32.0f});
    EXPECT_EQ(lost.quad.width, 0.0f);
    const GlyphPlacement nowhere =
        zn::fitGlyphInCell(MONO, 1, U'M', PixelRect{1, -5, 4, 5}, PixelRect{3.6f, 2.0f, 0.3f, 10.0f});
    EXPECT_EQ(nowhere.quad.width, 0.0f);
    // Ink wholly beyond the font's cell, such as a quadrant's overhang alone, draws nothing when stretched.
    const GlyphPlacement beyond =
        zn::fitGlyphInCell(MONO, 21, U'\u2590', PixelRect{14.0f, -20.0f, 2.0f, 25.0f}, DEFAULT_CELL);
    EXPECT_EQ(beyond.quad.width, 0.0f);
}

} // namespace

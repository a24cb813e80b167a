/*
 * Draws text through the display manager and judges the result by counting pixels in the captured
 * picture. The helpers turn ranges of cells into pixel rectangles and count the pixels there that
 * differ from a colour or match it exactly. A typical test prints, takes the frame, then checks
 * both that ink is where it should be and that none is elsewhere. The checks run from wrapping,
 * alignment and backgrounds through odd characters, widths and positions to text shown by view
 * objects. View object tests also stop the world manager, so that nothing is left for the next
 * test.
 */
#include "DrawingFixture.h"

#include <zn/DisplayManager.h>
#include <zn/Utf8.h>
#include <zn/ViewObject.h>
#include <zn/WorldManager.h>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

using zn::DrawingColor;
using zn::TextAlignment;
using zn::Vector;

const DrawingColor WHITE{255, 255, 255, 255};
const DrawingColor NAVY{0, 0, 160, 255};
const DrawingColor ORANGE{255, 160, 0, 255};
const sf::Color BLACK_PIXEL(0, 0, 0);

// Drops the alpha and gives an opaque colour, so it suits only colours drawn at full opacity.
sf::Color pixelOf(DrawingColor color) {
    return sf::Color(color.red, color.green, color.blue);
}

// The window's pixels whose centres lie in the cells from column `left` up to (not including) `right` and
// from row `top` up to `bottom`, for a view whose corner is at (0, 0): 12.8 x 32 pixels a cell.
sf::IntRect cellPixels(int left, int top, int right, int bottom) {
    // Pixel x has its centre at x + 0.5, so the first pixel of a cell is the first whose centre is
    // not left of cell * 12.8. Cell 5 starts at 64 exactly, and cell 6 at 76.8, which gives
    // ceil(76.3) = 77.
    const auto edge = [](int cell) { return static_cast<int>(std::ceil(cell * 12.8 - 0.5)); };
    // The rectangle takes a width and a height, not a right and a bottom. Neighbouring cells share
    // an edge value, so no pixel is counted in two of them.
    return sf::IntRect(edge(left), top * 32, edge(right) - edge(left), (bottom - top) * 32);
}

// The pixels of one cell.
sf::IntRect cellPixels(int column, int row) {
    // The width is 12 or 13 pixels depending on the column, because 12.8 is not whole: cell 1
    // covers pixels 13 to 25, cell 2 covers 26 to 37.
    return cellPixels(column, row, column + 1, row + 1);
}

// How many pixels of the area pass the test.
int countPixels(const sf::Image& image, const sf::IntRect& area, const std::function<bool(sf::Color)>& test) {
    int count = 0;
    for (int y = area.top; y < area.top + area.height; ++y) {
        for (int x = area.left; x < area.left + area.width; ++x) {
            // SFML's getPixel does not check its coordinates, so callers must keep the area inside
            // the picture.
            count += test(image.getPixel(x, y)) ? 1 : 0;
        }
    }
    return count;
}

// Leaves the alpha out of the comparison.
bool sameColour(sf::Color a, sf::Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

// The pixels of the area in another colour than `background`: a glyph's ink.
int inkIn(const sf::Image& image, const sf::IntRect& area, sf::Color background = BLACK_PIXEL) {
    // Anything not exactly the background counts, so a glyph's blended edge pixels are ink as
    // well.
    return countPixels(image, area, [&](sf::Color c) { return !sameColour(c, background); });
}

// The pixels of the area in exactly the colour.
int pixelsIn(const sf::Image& image, const sf::IntRect& area, sf::Color colour) {
    // Blended edge pixels do not count here, so this can be much smaller than the ink of the same
    // glyph.
    return countPixels(image, area, [&](sf::Color c) { return sameColour(c, colour); });
}

// An area is painted without a gap when pixelsIn gives this number for it.
int areaOf(const sf::IntRect& area) {
    return area.width * area.height;
}

using PrintWindow = DrawingFixture;

// With a width of 4, "MMM WWW" would need 7 columns, so each word gets a row of its own. The space
// at the break is dropped, which leaves column 5 empty.
TEST_F(PrintWindow, WrappedTextTakesTheRowsItSays) {
    EXPECT_EQ(display.print(Vector(2, 3), "MMM WWW HHH", WHITE, zn::TRANSPARENT, 4), 3);
    const sf::Image image = frame();
    int inWords = 0;
    for (int row = 3; row < 6; ++row) {
        SCOPED_TRACE(row);
        for (int column = 2; column < 5; ++column) {
            EXPECT_GT(inkIn(image, cellPixels(column, row)), 20) << "column " << column;
        }
        EXPECT_EQ(inkIn(image, cellPixels(5, row)), 0) << "the dropped space";
        inWords += inkIn(image, cellPixels(2, row, 5, row + 1));
    }
    // The whole window has as much ink as the nine glyph cells, so nothing was drawn anywhere
    // else.
    EXPECT_EQ(inkIn(image, sf::IntRect(0, 0, 1024, 768)), inWords) << "ink outside the words' cells";
}

// In a width of 6 the two cells of "MM" leave 4 over: none, 2 or 4 of them go before the text for
// left, centre and right. A width of 5 leaves 3, and centring rounds the half down to 1.
struct AlignmentCase {
    const char* name;
    int width;
    TextAlignment alignment;
    // The column, counted from the print's, of the text's first cell.
    int firstColumn;
};

// Shows the case by its name in test listings.
void PrintTo(const AlignmentCase& c, std::ostream* out) {
    *out << c.name;
}

class PrintAlignment : public PrintWindow, public ::testing::WithParamInterface<AlignmentCase> {};

TEST_P(PrintAlignment, PutsTheLineWhereItsAlignmentSays) {
    const AlignmentCase& c = GetParam();
    const int start = 10;
    EXPECT_EQ(display.print(Vector(start, 4), "MM", WHITE, zn::TRANSPARENT, c.width, c.alignment), 1);
    const sf::Image image = frame();
    for (int column = start; column < start + c.width; ++column) {
        // Every column of the width is compared with this, so missing text and misplaced text both
        // fail.
        const bool inText = column == start + c.firstColumn || column == start + c.firstColumn + 1;
        EXPECT_EQ(inkIn(image, cellPixels(column, 4)) > 20, inText) << "column " << column;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Alignments, PrintAlignment,
    ::testing::Values(AlignmentCase{"Left", 6, TextAlignment::LEFT, 0},
                      AlignmentCase{"Centre", 6, TextAlignment::CENTER, 2},
                      AlignmentCase{"CentreOfAnOddLeftOver", 5, TextAlignment::CENTER, 1},
                      AlignmentCase{"Right", 6, TextAlignment::RIGHT, 4}),
    [](const ::testing::TestParamInfo<AlignmentCase>& info) { return std::string(info.param.name); });

TEST_F(PrintWindow, BackgroundPaintsTheWholeWidthOfEveryRow) {
    // Columns 5 to 9 and rows 2 and 3: the pixels from (64, 64) up to (128, 128).
    EXPECT_EQ(display.print(Vector(5, 2), "a\nbc", WHITE, NAVY, 5), 2);
    const sf::Image image = frame();
    const sf::Color navy = pixelOf(NAVY);
    // The "a" fills column 5 only, so columns 6 to 9 of its row must be plain background; "bc" in
    // the next row leaves 7 to 9.
    const sf::IntRect besideFirst = cellPixels(6, 2, 10, 3);
    const sf::IntRect besideSecond = cellPixels(7, 3, 10, 4);
    EXPECT_EQ(pixelsIn(image, besideFirst, navy), areaOf(besideFirst));
    EXPECT_EQ(pixelsIn(image, besideSecond, navy), areaOf(besideSecond));
    for (const sf::IntRect& glyphCell : {cellPixels(5, 2), cellPixels(5, 3), cellPixels(6, 3)}) {
        EXPECT_GT(inkIn(image, glyphCell, navy), 20);
        // The glyph is drawn over the background, so more than half of its cell must still be
        // navy.
        EXPECT_GT(pixelsIn(image, glyphCell, navy), areaOf(glyphCell) / 2);
    }
    // Nothing around the block.
    EXPECT_EQ(inkIn(image, sf::IntRect(63, 64, 1, 64)), 0);
    EXPECT_EQ(inkIn(image, sf::IntRect(128, 64, 1, 64)), 0);
    EXPECT_EQ(inkIn(image, sf::IntRect(64, 63, 64, 1)), 0);
    EXPECT_EQ(inkIn(image, sf::IntRect(64, 128, 64, 1)), 0);
}

TEST_F(PrintWindow, WithoutABackgroundLeavesWhatIsUnderTheBlanks) {
    for (int column = 0; column < 8; ++column) {
        // A space has no ink, so this paints just the background for the text to be printed on.
        display.drawCell(Vector(static_cast<float>(column), 1), U' ', WHITE, NAVY);
    }
    EXPECT_EQ(display.print(Vector(0, 1), "M  M", ORANGE, zn::TRANSPARENT, 8, TextAlignment::CENTER), 1);
    const sf::Image image = frame();
    // "M  M" takes 4 of the 8 columns and starts at column 2 when centred. Its letters are in
    // columns 2 and 5, and the blanks between them in 3 and 4.
    const sf::IntRect blanks = cellPixels(3, 1, 5, 2);
    EXPECT_EQ(pixelsIn(image, blanks, pixelOf(NAVY)), areaOf(blanks));
    EXPECT_GT(pixelsIn(image, cellPixels(2, 1), pixelOf(ORANGE)), 0);
    EXPECT_GT(pixelsIn(image, cellPixels(5, 1), pixelOf(ORANGE)), 0);
}

TEST_F(PrintWindow, NonAsciiTextDrawsEachCodePointInACell) {
    // A box-drawing line, a Latin-1 letter and a byte that is not UTF-8.
    EXPECT_EQ(display.print(Vector(10, 5), "\xE2\x94\x80\xC3\xA9\xFF", WHITE), 1);
    const sf::Image printed = frame();
    // Ends the first picture, so the cells drawn next are not laid over the printed text.
    display.present();
    display.drawCell(Vector(10, 5), U'\u2500', WHITE);
    display.drawCell(Vector(11, 5), U'\u00E9', WHITE);
    // The byte 0xFF can never occur in UTF-8, so it takes one cell and shows the replacement
    // character. The six bytes printed make three cells in all.
    display.drawCell(Vector(12, 5), zn::REPLACEMENT_CHARACTER, WHITE);
    const sf::Image drawn = frame();
    for (int column = 10; column < 13; ++column) {
        EXPECT_GT(inkIn(printed, cellPixels(column, 5)), 10) << "column " << column;
    }
    EXPECT_EQ(inkIn(printed, cellPixels(13, 5)), 0);
    // The sizes must agree first, because the comparison below reads the same number of bytes from
    // both pictures.
    ASSERT_EQ(printed.getSize(), drawn.getSize());
    // SFML keeps 4 bytes for each pixel.
    const std::size_t bytes = 4u * printed.getSize().x * printed.getSize().y;
    EXPECT_TRUE(std::equal(printed.getPixelsPtr(), printed.getPixelsPtr() + bytes, drawn.getPixelsPtr()))
        << "printed differently from the code points drawn one by one";
}

TEST_F(PrintWindow, AWidthFarBeyondTheViewPaintsOnlyTheView) {
    // Column 40 plus this width is beyond the range of an int, and painting that many cells one by
    // one would take far too long. Centring puts the "x" about a thousand million columns to the
    // right, so the visible part of the row is plain navy.
    EXPECT_EQ(display.print(Vector(40, 10), "x", WHITE, NAVY, INT_MAX, TextAlignment::CENTER), 1);
    const sf::Image image = frame();
    const sf::IntRect rest = cellPixels(40, 10, 80, 11);
    EXPECT_EQ(pixelsIn(image, rest, pixelOf(NAVY)), areaOf(rest));
    EXPECT_EQ(inkIn(image, cellPixels(0, 10, 40, 11)), 0);
    EXPECT_EQ(inkIn(image, cellPixels(0, 11, 80, 12)), 0);
}

TEST_F(PrintWindow, CellsPartlyInTheViewAreDrawn) {
    // With the corner at (80, 24), column 78 is two cells left of the view, and world rows 30 and
    // 31 are rows 6 and 7 of the window.
    zn::WorldManager::instance().setView(zn::Box(Vector(80, 24), 80, 24));
    // Two cells left of the view, then two in its first columns; the next line half a cell to the left.
    EXPECT_EQ(display.print(Vector(78, 30), "MMMM", WHITE), 1);
    EXPECT_EQ(display.print(Vector(79.5f, 31), "MM", WHITE), 1);
    const sf::Image image = frame();
    EXPECT_GT(inkIn(image, cellPixels(0, 6)), 20);
    EXPECT_GT(inkIn(image, cellPixels(1, 6)), 20);
    // The first M runs from half a cell left of the view to pixel 6.4. The second begins there, so
    // ink in these 6 columns of pixels can only come from the first.
    EXPECT_GT(inkIn(image, sf::IntRect(0, 7 * 32, 6, 32)), 0) << "the cell half in the view";
}

TEST_F(PrintWindow, APositionThatIsNoNumberDrawsNothing) {
    const float notANumber = std::nanf("");
    const float infinity = std::numeric_limits<float>::infinity();
    for (const Vector& position :
         {Vector(notANumber, 2), Vector(2, notANumber), Vector(-infinity, 2), Vector(2, infinity)}) {
        // The rows are still counted, 2 for the two lines, although nothing is drawn.
        EXPECT_EQ(display.print(position, "two\nlines", WHITE, NAVY, 8), 2);
    }
    EXPECT_EQ(inkIn(frame(), sf::IntRect(0, 0, 1024, 768)), 0);
}

struct ViewTextCase {
    const char* name;
    zn::ViewLocation location;
    // The row of the block's first line, in an 80 x 24 view at (0, 0), without a border.
    int top;
};

// Shows the case by its name in test listings.
void PrintTo(const ViewTextCase& c, std::ostream* out) {
    *out << c.name;
}

class ViewObjectText : public PrintWindow, public ::testing::WithParamInterface<ViewTextCase> {
protected:
    // The test makes its view object with new and does not delete it; the world manager is stopped
    // before the base fixture takes down the rest.
    void TearDown() override {
        zn::WorldManager::instance().stop();
        PrintWindow::TearDown();
    }
};

TEST_P(ViewObjectText, ShowsAWrappedBlockCentredOnItsPlace) {
    const ViewTextCase& c = GetParam();
    zn::ViewObject* shown = new zn::ViewObject;
    shown->setBorder(false);
    shown->setLocation(c.location);
    shown->setText("one two three");
    // "one two" needs 7 columns, so the text breaks into three lines, and "three" fills the width
    // exactly.
    shown->setTextWidth(5);
    shown->setTextAlignment(TextAlignment::CENTER);
    shown->setTextColors(ORANGE, NAVY);
    EXPECT_EQ(shown->draw(), 0);
    const sf::Image image = frame();
    // Columns 38 to 42, centred on column 40: "one" and "two" in 39 to 41, "three" across.
    const sf::Color navy = pixelOf(NAVY);
    for (int row = c.top; row < c.top + 3; ++row) {
        SCOPED_TRACE(row);
        EXPECT_GT(pixelsIn(image, cellPixels(38, row, 43, row + 1), pixelOf(ORANGE)), 0);
        for (int column = 38; column < 43; ++column) {
            // The short words leave one blank column on each side in the first two rows; the third
            // row has none.
            const bool blank = row < c.top + 2 && (column == 38 || column == 42);
            const sf::IntRect cell = cellPixels(column, row);
            // Comparing with blank checks both ways: blank cells must be navy throughout, and the
            // others must show some of the letter.
            EXPECT_EQ(pixelsIn(image, cell, navy) == areaOf(cell), blank) << "column " << column;
            EXPECT_GT(pixelsIn(image, cell, navy), 0) << "column " << column;
        }
        EXPECT_EQ(inkIn(image, cellPixels(37, row)), 0);
        EXPECT_EQ(inkIn(image, cellPixels(43, row)), 0);
    }
    // For the block at the top this area has no height, and the count is 0 without looking at a
    // pixel; the same goes for the area below the block at the bottom.
    EXPECT_EQ(inkIn(image, sf::IntRect(0, 0, 1024, c.top * 32)), 0) << "above the block";
    EXPECT_EQ(inkIn(image, sf::IntRect(0, (c.top + 3) * 32, 1024, 768 - (c.top + 3) * 32)), 0)
        << "below the block";
}

// Three lines in 24 rows: the top block takes rows 0 to 2, the middle one rows 11 to 13 around row
// 12, and the bottom one starts at 24 - 3 = 21.
INSTANTIATE_TEST_SUITE_P(
    Locations, ViewObjectText,
    ::testing::Values(ViewTextCase{"HangsFromTheTopRow", zn::ViewLocation::TOP_CENTER, 0},
                      ViewTextCase{"CentredOnTheMiddleRow", zn::ViewLocation::CENTER_CENTER, 11},
                      ViewTextCase{"RisesFromTheBottomRow", zn::ViewLocation::BOTTOM_CENTER, 21}),
    [](const ::testing::TestParamInfo<ViewTextCase>& info) { return std::string(info.param.name); });

TEST_F(PrintWindow, ViewObjectTextWithABorderIsFramed) {
    // A white ground for the frame's black line to show on.
    for (int row = 0; row < 6; ++row) {
        // Twenty spaces from column 30 cover pixels 384 to 640, wider than the text and the strips
        // examined below.
        display.print(Vector(30, static_cast<float>(row)), std::string(20, ' '), WHITE, WHITE);
    }
    zn::ViewObject* shown = new zn::ViewObject;
    // No width is set, so the block is as wide as its longest line, two cells. The border is left
    // on, which moves the text from row 0 to row 1.
    shown->setText("ab\ncd");
    shown->setTextColors(ORANGE, NAVY);
    EXPECT_EQ(shown->draw(), 0);
    const sf::Image image = frame();
    // Bordered at the top centre: rows 1 and 2, columns 39 and 40, the pixels from (499.2, 32) to
    // (524.8, 96). The frame's line lies in the three pixels outside each side.
    EXPECT_GT(pixelsIn(image, cellPixels(39, 1, 41, 3), pixelOf(NAVY)), 0);
    // One black pixel in a strip is enough, so the test fixes which side the line is on but not
    // how thick it is.
    EXPECT_GT(pixelsIn(image, sf::IntRect(496, 60, 3, 1), BLACK_PIXEL), 0) << "the frame's left side";
    EXPECT_GT(pixelsIn(image, sf::IntRect(525, 60, 3, 1), BLACK_PIXEL), 0) << "the frame's right side";
    EXPECT_GT(pixelsIn(image, sf::IntRect(510, 29, 1, 3), BLACK_PIXEL), 0) << "the frame's top";
    EXPECT_GT(pixelsIn(image, sf::IntRect(510, 96, 1, 3), BLACK_PIXEL), 0) << "the frame's bottom";
    // Pixels 480 to 493 must have no black, so the frame keeps close to the text.
    EXPECT_EQ(pixelsIn(image, sf::IntRect(480, 20, 14, 90), BLACK_PIXEL), 0) << "left of the frame";
    // This test runs on the plain fixture, so it stops the world manager itself, as ViewObjectText
    // does in its TearDown.
    zn::WorldManager::instance().stop();
}

} // namespace

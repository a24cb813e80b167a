/*
 * Checks the bytes that a grid of cells sends to a terminal, and what a terminal makes of them.
 * Tests set cells, take a frame as a string, and either compare it byte for byte or feed it to a
 * replica and look at the resulting cells. A frame is the difference from the one before, so the
 * order of calls matters: most tests first write a blank frame and drop it. The palette tests
 * cover how a colour becomes a code and its escape parameters, and how the environment picks the
 * depth.
 */
#include "TerminalReplica.h"
#include "platform/terminal/TerminalScreen.h"

#include <gtest/gtest.h>

#include <random>

using zn::DrawingColor;
using zn::TerminalPalette;
using zn::TerminalScreen;

namespace {

// White on black is what a blank cell has and what the first frame leaves set, so a cell in these
// two colours needs no colour bytes. The tests of cursor moves rely on this.
const DrawingColor WHITE{255, 255, 255, 255};
const DrawingColor BLACK{0, 0, 0, 255};
const DrawingColor RED{255, 0, 0, 255};
const DrawingColor GREEN{0, 255, 0, 255};
const DrawingColor DARK_BLUE{0, 0, 96, 255};

std::string frameOf(TerminalScreen& screen) {
    std::string out;
    // Writing a frame also makes it the one that the next is compared with, so a second call is a
    // new frame and not another look at the same one.
    screen.writeFrame(out);
    return out;
}

// A screen whose first frame, all blank, has been written.
TerminalScreen shownBlank(int columns, int rows,
                          TerminalPalette::Depth depth = TerminalPalette::Depth::TRUE_COLOR) {
    TerminalScreen screen(columns, rows, depth);
    // The bytes are dropped on purpose: they hold the clearing of the screen, which would
    // otherwise stand at the head of the frame a test compares.
    frameOf(screen);
    return screen;
}

} // namespace

TEST(TerminalScreen, AFrameThatChangesNothingWritesNothing) {
    TerminalScreen screen = shownBlank(80, 24);
    screen.setCell(3, 4, U'@', RED, BLACK);
    EXPECT_FALSE(frameOf(screen).empty());
    screen.setCell(3, 4, U'@', RED, BLACK);
    EXPECT_EQ(frameOf(screen), "");
    EXPECT_EQ(frameOf(screen).size(), 0u) << "a blank frame after a blank frame";
}

TEST(TerminalScreen, TheFirstFrameClearsToBlackAndWritesOnlyWhatIsNotBlank) {
    TerminalScreen screen(80, 24, TerminalPalette::Depth::TRUE_COLOR);
    screen.setCell(0, 0, U'A', RED, BLACK);
    // The colours are set before the clear so that the terminal erases to black. After the move
    // home the cursor is already at the cell, and the background is already black, so only the red
    // foreground is sent before the character.
    EXPECT_EQ(frameOf(screen), "\x1b[0m\x1b[38;2;255;255;255;48;2;0;0;0m\x1b[2J\x1b[H\x1b[38;2;255;0;0mA");
}

TEST(TerminalScreen, OneChangedCellIsAMoveAColourAndItsCharacter) {
    TerminalScreen screen = shownBlank(80, 24);
    screen.setCell(5, 2, U'x', GREEN, BLACK);
    // Cells count from 0 with the column first, the terminal counts from 1 with the row first:
    // cell (5, 2) is reached by "3;6". The background is still the black of the first frame, so it
    // is not sent again.
    EXPECT_EQ(frameOf(screen), "\x1b[3;6H\x1b[38;2;0;255;0mx");
}

// Two cells set in one frame. The second has to come later in reading order, since the test takes
// the bytes from the first character up to the second.
struct MoveCase {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits or underscores.
    const char* name;
    int firstColumn;
    int firstRow;
    int secondColumn;
    int secondRow;
    const char* between; // The bytes between the two characters.
};

class TerminalScreenMoves : public testing::TestWithParam<MoveCase> {};

TEST_P(TerminalScreenMoves, TheCursorTakesTheShortestMove) {
    const MoveCase& move = GetParam();
    TerminalScreen screen = shownBlank(80, 24);
    // Both cells have the colours already set, so only the cursor's move can stand between the
    // characters. Neither letter occurs in the escape sequences expected here, which makes the
    // plain search for them reliable.
    screen.setCell(move.firstColumn, move.firstRow, U'a', WHITE, BLACK);
    screen.setCell(move.secondColumn, move.secondRow, U'b', WHITE, BLACK);
    const std::string frame = frameOf(screen);
    const std::size_t first = frame.find('a');
    const std::size_t second = frame.find('b');
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(second, std::string::npos);
    EXPECT_EQ(frame.substr(first + 1, second - first - 1), move.between);
}

// Writing a character moves the cursor one column on: after column 10 it stands at 11, so column
// 12 is one step right, with the count left out, and column 18 is 18 - 11 = 7 steps. A move to the
// start of a row leaves out the column. After the last column, 79, an explicit move is expected
// even to the start of the next row, so nothing depends on the terminal wrapping the line.
INSTANTIATE_TEST_SUITE_P(Cases, TerminalScreenMoves,
                         testing::Values(MoveCase{"Neighbours", 10, 3, 11, 3, ""},
                                         MoveCase{"OneBetween", 10, 3, 12, 3, "\x1b[C"},
                                         MoveCase{"SevenBetween", 10, 3, 18, 3, "\x1b[7C"},
                                         MoveCase{"NextRowsStart", 10, 3, 0, 4, "\x1b[5H"},
                                         MoveCase{"NextRowElsewhere", 10, 3, 7, 4, "\x1b[5;8H"},
                                         MoveCase{"AfterTheLastColumn", 79, 3, 0, 4, "\x1b[5H"},
                                         MoveCase{"LastColumnThenFirstOfNext", 79, 3, 1, 4, "\x1b[5;2H"}),
                         [](const testing::TestParamInfo<MoveCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(TerminalScreen, AColourIsSentOnlyWhenItChanges) {
    TerminalScreen screen = shownBlank(80, 24);
    for (int column = 0; column < 4; ++column) {
        screen.setCell(column, 0, U'r', RED, DARK_BLUE);
    }
    screen.setCell(4, 0, U'g', GREEN, DARK_BLUE);
    // Four cells of the same colours share one sequence, and the fifth sends only its foreground
    // because the background stays. The colours carry over from the frame before, but the cursor's
    // place does not: the frame opens with a move home.
    EXPECT_EQ(frameOf(screen), "\x1b[H\x1b[38;2;255;0;0;48;2;0;0;96mrrrr\x1b[38;2;0;255;0mg");
}

// The expected strings are only the parameters, without the escape before them or the "m" after
// them, so that a foreground and a background can be joined in one sequence.
struct DepthCase {
    const char* name;
    TerminalPalette::Depth depth;
    DrawingColor color;
    const char* foreground;
    const char* background;
};

class TerminalPaletteDepths : public testing::TestWithParam<DepthCase> {};

TEST_P(TerminalPaletteDepths, ColoursAreWrittenInTheTerminalsDepth) {
    const DepthCase& depth = GetParam();
    const TerminalPalette palette(depth.depth);
    // One code serves both uses of a colour; the flag chooses the form. The bright red of the
    // sixteen colours, for example, gives 91 as foreground and 101 as background.
    EXPECT_EQ(palette.parametersOf(palette.codeOf(depth.color), false), depth.foreground);
    EXPECT_EQ(palette.parametersOf(palette.codeOf(depth.color), true), depth.background);
}

// In the 256-colour palette the cube's levels are 0, 95, 135, 175, 215 and 255. For {100, 140,
// 210} the nearest are 95, 135 and 215, steps 1, 2 and 4, so the index is 16 + 36 * 1 + 6 * 2 + 4
// = 68. Grey 128 is met exactly by the grey ramp: 232 + (128 - 8) / 10 = 244.
INSTANTIATE_TEST_SUITE_P(
    Cases, TerminalPaletteDepths,
    testing::Values(
        DepthCase{"TrueColor",
                  TerminalPalette::Depth::TRUE_COLOR,
                  {18, 52, 86, 255},
                  "38;2;18;52;86",
                  "48;2;18;52;86"},
        DepthCase{"CubeRed", TerminalPalette::Depth::PALETTE_256, {255, 0, 0, 255}, "38;5;196", "48;5;196"},
        DepthCase{
            "CubeNear", TerminalPalette::Depth::PALETTE_256, {100, 140, 210, 255}, "38;5;68", "48;5;68"},
        DepthCase{"Grey", TerminalPalette::Depth::PALETTE_256, {128, 128, 128, 255}, "38;5;244", "48;5;244"},
        DepthCase{"BrightRed", TerminalPalette::Depth::SIXTEEN, {255, 0, 0, 255}, "91", "101"},
        DepthCase{"DarkGreen", TerminalPalette::Depth::SIXTEEN, {0, 190, 0, 255}, "32", "42"},
        DepthCase{"White", TerminalPalette::Depth::SIXTEEN, {255, 255, 255, 255}, "97", "107"},
        DepthCase{"Black", TerminalPalette::Depth::SIXTEEN, {10, 10, 10, 255}, "30", "40"}),
    [](const testing::TestParamInfo<DepthCase>& info) { return std::string(info.param.name); });

// A null pointer stands for a variable that is not set, which the cases keep apart from one set to
// an empty string.
struct EnvironmentCase {
    const char* term;
    const char* colorTerm;
    TerminalPalette::Depth depth;
};

TEST(TerminalPalette, TheDepthComesFromTheEnvironment) {
    // "truecolor" or "24bit" in the second variable decides alone, even with no terminal name.
    // Other values, "TRUECOLOR" in capitals among them, leave it to the name, which must end in
    // "-256color": "-256colorx" gets sixteen colours, as do a plain "xterm" and no name at all.
    const EnvironmentCase cases[] = {
        {"xterm-kitty", "truecolor", TerminalPalette::Depth::TRUE_COLOR},
        {"xterm", "24bit", TerminalPalette::Depth::TRUE_COLOR},
        {nullptr, "truecolor", TerminalPalette::Depth::TRUE_COLOR},
        {"xterm-256color", nullptr, TerminalPalette::Depth::PALETTE_256},
        {"screen-256color", "", TerminalPalette::Depth::PALETTE_256},
        {"xterm-256color", "yes", TerminalPalette::Depth::PALETTE_256},
        {"xterm", nullptr, TerminalPalette::Depth::SIXTEEN},
        {"-256colorx", nullptr, TerminalPalette::Depth::SIXTEEN},
        {nullptr, nullptr, TerminalPalette::Depth::SIXTEEN},
        {"linux", "TRUECOLOR", TerminalPalette::Depth::SIXTEEN},
    };
    for (const EnvironmentCase& each : cases) {
        EXPECT_EQ(TerminalPalette::depthOf(each.term, each.colorTerm), each.depth)
            << (each.term ? each.term : "(unset)") << " " << (each.colorTerm ? each.colorTerm : "(unset)");
    }
}

TEST(TerminalScreen, TwoColoursThatLookTheSameAreOneColour) {
    // The depth matters here: in true colour the two reds would have different parameters.
    TerminalScreen screen = shownBlank(10, 2, TerminalPalette::Depth::SIXTEEN);
    screen.setCell(0, 0, U'a', RED, BLACK);
    frameOf(screen);
    // Both are the 16 colours' bright red: the cell looks the same, so nothing is written.
    screen.setCell(0, 0, U'a', DrawingColor{250, 10, 5, 255}, BLACK);
    EXPECT_EQ(frameOf(screen), "");
}

TEST(TerminalScreen, ASmallTerminalShowsOneLineUntilItIsLargeEnough) {
    TerminalScreen screen(80, 24, TerminalPalette::Depth::TRUE_COLOR);
    // The grid stays 80 x 24; this tells the screen how large the terminal around it is.
    screen.setTerminalSize(60, 20);
    screen.setCell(0, 0, U'Z', RED, BLACK);
    const std::string message = frameOf(screen);
    // The cell set above is not in the output: while the terminal is too small, the message takes
    // the place of the whole grid.
    EXPECT_EQ(message, "\x1b[0m\x1b[2J\x1b[HMake the terminal at least 80 x 24 to play: it is 60 x 20.");
    screen.setCell(0, 0, U'Z', RED, BLACK);
    EXPECT_EQ(frameOf(screen), "") << "the message stands until the size changes";
    screen.setTerminalSize(30, 20);
    // The message is 58 characters long, so it fits 60 columns but is cut after 30, which is the
    // blank that follows "80".
    EXPECT_EQ(frameOf(screen), "\x1b[0m\x1b[2J\x1b[HMake the terminal at least 80 ") << "cut to the width";
    screen.setTerminalSize(100, 30);
    screen.setCell(0, 0, U'Z', RED, BLACK);
    // From here the frame is checked by its effect: the replica starts empty, so the cell can only
    // appear if the frame sends it again.
    TerminalReplica replica(100, 30);
    ASSERT_TRUE(replica.apply(frameOf(screen))) << replica.failure();
    EXPECT_EQ(replica.at(0, 0).codePoint, U'Z');
    EXPECT_EQ(replica.at(0, 0).foreground, "2;255;0;0");
}

TEST(TerminalScreen, AResizeWritesTheWholeFrameAnew) {
    TerminalScreen screen = shownBlank(80, 24);
    screen.setCell(40, 12, U'#', GREEN, DARK_BLUE);
    frameOf(screen);
    screen.setTerminalSize(120, 40);
    // The cell is the same as the one already shown, so without the change of size this frame
    // would be empty. The new replica has seen none of the earlier frames and needs the whole
    // picture.
    screen.setCell(40, 12, U'#', GREEN, DARK_BLUE);
    TerminalReplica replica(120, 40);
    ASSERT_TRUE(replica.apply(frameOf(screen))) << replica.failure();
    EXPECT_EQ(replica.at(40, 12).codePoint, U'#');
    EXPECT_EQ(replica.at(40, 12).background, "2;0;0;96");
    EXPECT_EQ(replica.at(0, 0).background, "2;0;0;0") << "the screen cleared to the grid's black";
}

TEST(TerminalScreen, ControlCharactersStandAsBlanksAndCellsOffTheGridAreLeftOut) {
    TerminalScreen screen = shownBlank(10, 2);
    screen.setCell(0, 0, U'\x1b', RED, BLACK);
    // U+0085 is a control character above the ASCII range, so a test for codes below 32 alone
    // would let it through.
    screen.setCell(1, 0, U'\u0085', RED, BLACK);
    // The grid has columns 0 to 9 and rows 0 to 1. These four calls each lie one step beyond a
    // different edge.
    screen.setCell(-1, 0, U'a', RED, BLACK);
    screen.setCell(10, 0, U'a', RED, BLACK);
    screen.setCell(0, 2, U'a', RED, BLACK);
    screen.setCell(0, -1, U'a', RED, BLACK);
    const std::string frame = frameOf(screen);
    EXPECT_EQ(frame.find('\x1b' + std::string("a")), std::string::npos);
    EXPECT_EQ(frame.find('a'), std::string::npos) << "nothing off the grid";
    // The control character is already replaced in the grid, not just on the way out.
    EXPECT_EQ(screen.codePointAt(0, 0), U' ');
    TerminalReplica replica(10, 2);
    ASSERT_TRUE(replica.apply(frame)) << replica.failure();
}

TEST(TerminalScreen, CodePointsAreWrittenInUtf8) {
    TerminalScreen screen = shownBlank(10, 2);
    screen.setCell(0, 0, U'\u2588', RED, BLACK);
    screen.setCell(1, 0, U'\U0001F600', RED, BLACK);
    // U+2588 takes three bytes and U+1F600 four. No move stands between them, since the cursor is
    // counted in cells and not in bytes.
    EXPECT_EQ(frameOf(screen), "\x1b[H\x1b[38;2;255;0;0m\xe2\x96\x88\xf0\x9f\x98\x80");
}

TEST(TerminalScreen, AGlyphAloneKeepsItsCellsBackground) {
    TerminalScreen screen = shownBlank(10, 2);
    screen.setCell(2, 1, U' ', WHITE, DARK_BLUE);
    // Has to follow the setCell, which gives the cell the background that must survive. Only the
    // character and its foreground change.
    screen.setGlyph(2, 1, U'k', RED);
    // Column 12 is off a grid of 10 columns.
    screen.setGlyph(12, 1, U'k', RED);
    TerminalReplica replica(10, 2);
    ASSERT_TRUE(replica.apply(frameOf(screen))) << replica.failure();
    EXPECT_EQ(replica.at(2, 1).codePoint, U'k');
    EXPECT_EQ(replica.at(2, 1).background, "2;0;0;96");
}

// The colour as the replica keeps it, for a colour of the palette.
std::string replicaColor(const TerminalPalette& palette, DrawingColor color) {
    const std::uint32_t code = palette.codeOf(color);
    // The replica keeps a colour as the parameters after the 38 or 48, so red in true colour is
    // "2;255;0;0" whether it is foreground or background.
    switch (palette.depth()) {
    case TerminalPalette::Depth::TRUE_COLOR:
        return "2;" + std::to_string(color.red) + ";" + std::to_string(color.green) + ";" +
               std::to_string(color.blue);
    case TerminalPalette::Depth::PALETTE_256:
        return "5;" + std::to_string(code);
    case TerminalPalette::Depth::SIXTEEN:
        break;
    }
    // One of the sixteen colours is kept as its bare code, the same for both uses although the
    // bytes written differ.
    return std::to_string(code);
}

// Frames of random changes, each written as the difference from the one before: what the terminal shows
// after each is exactly that frame, in every depth.
TEST(TerminalScreen, EveryFrameWrittenAsADifferenceShowsWhole) {
    const TerminalPalette::Depth depths[] = {TerminalPalette::Depth::TRUE_COLOR,
                                             TerminalPalette::Depth::PALETTE_256,
                                             TerminalPalette::Depth::SIXTEEN};
    const DrawingColor colors[] = {WHITE, BLACK, RED, GREEN, DARK_BLUE};
    const char32_t glyphs[] = {U' ', U'a', U'#', U'\u00e9', U'\u2588'};
    const int columns = 20;
    const int rows = 6;
    for (const TerminalPalette::Depth depth : depths) {
        // The fixed seed makes a failure repeatable and gives each depth the same run of changes.
        std::mt19937 random(7);
        TerminalScreen screen(columns, rows, depth);
        // Lives through all the frames of a depth, as a terminal does, so a cell that one
        // difference fails to update stays wrong and is found.
        TerminalReplica replica(columns, rows);
        const TerminalPalette palette(depth);
        for (int frame = 0; frame < 60; ++frame) {
            const TerminalReplica::Cell blank{U' ', replicaColor(palette, WHITE),
                                              replicaColor(palette, BLACK)};
            // Starts blank for each frame, unlike the replica: a cell set last time and not now
            // must have been erased by the difference.
            std::vector<TerminalReplica::Cell> expected(columns * rows, blank);
            // Between 0 and 39 changes for 120 cells, so some frames may have none. When two hit
            // the same cell, the later one wins in the grid and in the expected cells alike.
            const int changes = static_cast<int>(random() % 40);
            for (int change = 0; change < changes; ++change) {
                // Each draw is its own statement, because the order in which arguments are
                // evaluated is not fixed and the sequence would then depend on the compiler.
                const int column = static_cast<int>(random() % columns);
                const int row = static_cast<int>(random() % rows);
                const DrawingColor foreground = colors[random() % 5];
                const DrawingColor background = colors[random() % 5];
                const char32_t glyph = glyphs[random() % 5];
                screen.setCell(column, row, glyph, foreground, background);
                expected[row * columns + column] = TerminalReplica::Cell{
                    glyph, replicaColor(palette, foreground), replicaColor(palette, background)};
            }
            ASSERT_TRUE(replica.apply(frameOf(screen))) << replica.failure();
            // Blanks the grid for the next frame, to match the expected cells, and has to come
            // after the frame is written. Without it the old cells would still be in the next
            // frame.
            screen.clear();
            for (int row = 0; row < rows; ++row) {
                for (int column = 0; column < columns; ++column) {
                    const TerminalReplica::Cell& shown = replica.at(column, row);
                    const TerminalReplica::Cell& wanted = expected[row * columns + column];
                    const std::string where = "frame " + std::to_string(frame) + " at " +
                                              std::to_string(column) + "," + std::to_string(row);
                    ASSERT_EQ(shown.codePoint, wanted.codePoint) << where;
                    ASSERT_EQ(shown.background, wanted.background) << where;
                    // The foreground of a blank cannot be seen, so it need not match; the
                    // background is compared in either case.
                    if (wanted.codePoint != U' ') {
                        ASSERT_EQ(shown.foreground, wanted.foreground) << where;
                    }
                }
            }
        }
    }
}

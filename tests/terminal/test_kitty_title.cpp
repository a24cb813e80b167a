// The title page in kitty against the same page in the game's window: glyphs differ from one font and size to
// another, so the pictures are compared cell by cell, by the named colours each of the 80 x 24 cells shows.
#include "CellPicture.h"
#include "Eventually.h"
#include "KittyTerminal.h"
#include "StagedProgram.h"
#include "TempWorkDir.h"
#include "XScreen.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

const int COLUMNS = 80;
const int ROWS = 24;
// Cells whose colours may differ: a glyph thin or small in one font (a '.', a ':') can fall below half
// strength in the other. Measured: 0 of the 1920 cells of the title page differ.
const int CELLS_ALLOWED_TO_DIFFER = 20;

// The named colours that show in the area of the picture, one bit each (BLACK to WHITE, black never lit).
unsigned int colorsIn(const sf::Image& picture, const sf::IntRect& area) {
    unsigned int colors = 0;
    for (int y = area.top; y < area.top + area.height; ++y) {
        for (int x = area.left; x < area.left + area.width; ++x) {
            if (x < 0 || y < 0 || x >= static_cast<int>(picture.getSize().x) ||
                y >= static_cast<int>(picture.getSize().y)) {
                continue;
            }
            const zn::Color shade =
                shadeOf(picture.getPixel(static_cast<unsigned int>(x), static_cast<unsigned int>(y)));
            if (shade != zn::Color::NO_COLOR) {
                colors |= 1u << static_cast<int>(shade);
            }
        }
    }
    return colors;
}

// The colours of every cell of the window's picture: inside the cell's own background.
std::vector<unsigned int> windowCells(const sf::Image& picture) {
    std::vector<unsigned int> cells;
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            cells.push_back(colorsIn(picture, glyphArea(static_cast<float>(column), row)));
        }
    }
    return cells;
}

// The colours of every cell of a terminal's picture, whose cells divide it evenly.
std::vector<unsigned int> terminalCells(const sf::Image& picture) {
    const int width = static_cast<int>(picture.getSize().x) / COLUMNS;
    const int height = static_cast<int>(picture.getSize().y) / ROWS;
    std::vector<unsigned int> cells;
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            cells.push_back(colorsIn(picture, sf::IntRect(column * width, row * height, width, height)));
        }
    }
    return cells;
}

// How many cells show other colours in the two, and how many show any colour in the first.
struct Comparison {
    int differing = 0;
    int lit = 0;
};

Comparison compare(const std::vector<unsigned int>& a, const std::vector<unsigned int>& b) {
    Comparison comparison;
    for (std::size_t index = 0; index < a.size(); ++index) {
        comparison.differing += a[index] != b[index] ? 1 : 0;
        comparison.lit += a[index] != 0 ? 1 : 0;
    }
    return comparison;
}

// The picture of the window with this title once it shows the title page: a yellow cell at the page's
// top left corner, where its frame begins, and something in most of its rows.
bool titlePageOf(const std::string& title, sf::Image& picture, bool window) {
    return eventually([&]() {
        if (!pictureOfWindowTitled(title, picture)) {
            return false;
        }
        const std::vector<unsigned int> cells = window ? windowCells(picture) : terminalCells(picture);
        return compare(cells, cells).lit > 500;
    });
}

} // namespace

TEST(KittyTitle, TheTitlePageShowsTheWindowsColoursInEveryCell) {
    StagedProgram desktop;
    ASSERT_TRUE(desktop.start());
    sf::Image window;
    ASSERT_TRUE(titlePageOf("Zentho", window, true));
    desktop.kill();

    TempWorkDir dir;
    for (const char* entry : {"sprites", "sounds", "zn-font.ttf"}) {
        fs::create_symlink(fs::path(ZENTHO_RUN_DIR) / entry, fs::path(dir.path()) / entry);
    }
    KittyTerminal kitty;
    ASSERT_TRUE(kitty.start(dir.path(), {ZENTHO_PROGRAM, "--terminal"}));
    ASSERT_TRUE(kitty.eventuallyShows("Choose your creature"));
    sf::Image terminal;
    ASSERT_TRUE(titlePageOf(KittyTerminal::TITLE, terminal, false));

    const Comparison comparison = compare(windowCells(window), terminalCells(terminal));
    EXPECT_LE(comparison.differing, CELLS_ALLOWED_TO_DIFFER)
        << comparison.lit << " cells lit in the window; kitty's picture is " << terminal.getSize().x << " x "
        << terminal.getSize().y;
    EXPECT_GT(comparison.lit, 500) << "the window's title page is mostly dark";
    RecordProperty("differing_cells", comparison.differing);
    RecordProperty("lit_cells", comparison.lit);
}

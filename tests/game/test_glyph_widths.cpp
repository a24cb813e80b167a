// Every character of the game's art fits its cell. A glyph is drawn at twice the cell's narrower side
// (24 pixels in a cell 12.8 wide), and each cell's background reaches a tenth of a cell into the cell to
// its left, so a glyph whose ink is wider than a cell always loses part of it under the next cell: '@'
// between two brackets reads as a C. Each character is measured here as the game draws it: the shipped
// font, bold, in a real window, at every place within a pixel where the grid puts a cell's left edge.
//
// The pages (title, instructions, creature select, guides, game over) are art and text: their letters and
// digits are their words and key names, and only their other characters count as art. Every character of
// every other sprite is art.
#include "DesktopWindow.h"
#include "DisplayFixture.h"
#include "WindowCapture.h"

#include <zn/DisplayManager.h>
#include <zn/Sprite.h>
#include <zn/SpriteFile.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace {

const std::set<std::string> PAGE_FILES = {"gamestart-spr.txt",          "instructions-spr.txt",
                                          "gameover-spr.txt",           "character_select_0-spr.txt",
                                          "character_select_1-spr.txt", "character_select_2-spr.txt",
                                          "character_select_3-spr.txt", "sparkit_guide-spr.txt",
                                          "dashel_guide-spr.txt",       "molden_guide-spr.txt"};

// The grid puts a cell's left edge at one of five places within a pixel (5 cells are 64 pixels), so the
// character is drawn in five columns, 16 apart, that take each of them in turn.
const int PLACES_WITHIN_A_PIXEL = 5;
const int COLUMNS_APART = 16;
const int ROW = 10;

// A pixel at least half as bright as the glyph's colour is ink; fainter ones only smooth its edges.
bool isInk(sf::Color pixel) {
    return std::max({pixel.r, pixel.g, pixel.b}) >= 128;
}

// The characters of the sprite that are art: every character but blanks, and on a page not its letters
// and digits either.
std::set<char> artCharacters(const zn::Sprite& sprite, bool isPage) {
    std::set<char> art;
    for (int i = 0; i < sprite.getFrameCount(); ++i) {
        for (char c : sprite.getFrame(i).getText()) {
            if (c != ' ' && !(isPage && std::isalnum(static_cast<unsigned char>(c)))) {
                art.insert(c);
            }
        }
    }
    return art;
}

class GlyphWidths : public DisplayFixture {
protected:
    // The widest the character's ink is, in pixels, over the places within a pixel that a cell can take.
    int inkWidth(char c) {
        zn::DisplayManager& display = zn::DisplayManager::instance();
        for (int place = 0; place < PLACES_WITHIN_A_PIXEL; ++place) {
            display.drawCell(zn::Vector(static_cast<float>(place * COLUMNS_APART), ROW), c, zn::Color::WHITE);
        }
        display.flush();
        const sf::Image picture = captureWindow(*desktopWindow());
        display.present();

        int widest = 0;
        for (int place = 0; place < PLACES_WITHIN_A_PIXEL; ++place) {
            widest = std::max(widest, inkWidthAround(picture, place * COLUMNS_APART));
        }
        return widest;
    }

    // The characters of the set whose ink is wider than a cell; each character is measured once.
    std::set<char> widerThanTheCell(const std::set<char>& characters) {
        const float cellWidth = zn::DisplayManager::instance().cellWidth();
        std::set<char> wide;
        for (char c : characters) {
            auto measured = m_widths.find(c);
            if (measured == m_widths.end()) {
                measured = m_widths.emplace(c, inkWidth(c)).first;
            }
            if (static_cast<float>(measured->second) > cellWidth) {
                wide.insert(c);
            }
        }
        return wide;
    }

    // The art characters of the sprite file wider than a cell, as text; "" when they all fit, and a
    // message when the file cannot be read.
    std::string wideArtIn(const std::filesystem::path& file) {
        const std::unique_ptr<zn::Sprite> sprite(zn::readSpriteFile(file.string(), "checked"));
        if (!sprite) {
            return "cannot be read";
        }
        const std::set<char> wide =
            widerThanTheCell(artCharacters(*sprite, PAGE_FILES.count(file.filename().string()) > 0));
        return std::string(wide.begin(), wide.end());
    }

private:
    // The width of the ink in the band of the cell at the column (from a cell before it to two after it) on
    // the measured row; 0 without ink.
    static int inkWidthAround(const sf::Image& picture, int column) {
        const zn::DisplayManager& display = zn::DisplayManager::instance();
        const float left = static_cast<float>(column) * display.cellWidth();
        const int first = std::max(0, static_cast<int>(left - display.cellWidth()));
        const int last = std::min(static_cast<int>(picture.getSize().x) - 1,
                                  static_cast<int>(left + 2.0f * display.cellWidth()));
        const int top = static_cast<int>(ROW * display.cellHeight());
        int leftmost = last + 1;
        int rightmost = first - 1;
        for (int x = first; x <= last; ++x) {
            for (int y = top; y < top + static_cast<int>(display.cellHeight()); ++y) {
                if (isInk(picture.getPixel(static_cast<unsigned int>(x), static_cast<unsigned int>(y)))) {
                    leftmost = std::min(leftmost, x);
                    rightmost = std::max(rightmost, x);
                }
            }
        }
        return rightmost < leftmost ? 0 : rightmost - leftmost + 1;
    }

    std::map<char, int> m_widths;
};

TEST_F(GlyphWidths, TellsTheWideCharactersFromThoseThatFit) {
    struct Case {
        char c;
        bool wide;
    };
    const Case cases[] = {{'@', true},  {'#', true},  {'_', true},  {'<', true},  {'>', true},
                          {'W', true},  {'|', false}, {'.', false}, {'(', false}, {'-', false},
                          {'o', false}, {'O', false}, {'8', false}, {'v', false}};
    for (const Case& c : cases) {
        EXPECT_EQ(widerThanTheCell({c.c}).size(), c.wide ? 1u : 0u) << "'" << c.c << "': " << inkWidth(c.c);
    }
    EXPECT_EQ(inkWidth(' '), 0);
}

TEST_F(GlyphWidths, FindsTheAtSignInASpriteThatUsesIt) {
    // The Snareball as it was first drawn, with '@' for its eye.
    dir.writeFile("eye.txt", "<HEADER>\nframes 2\nheight 3\nwidth 5\ncolor magenta\nslowdown 4\n</HEADER>\n"
                             "<BODY>\n  |  \n-(@)-\n  |  \nend\n \\ / \n (@) \n / \\ \nend\n</BODY>\n"
                             "<FOOTER>\nversion 1\n</FOOTER>\n");
    EXPECT_EQ(wideArtIn("eye.txt"), "@");
}

TEST_F(GlyphWidths, PagesCountOnlyTheirArtAndEveryOtherSpriteAllOfIt) {
    const std::string page = "<HEADER>\nframes 1\nheight 1\nwidth 7\ncolor white\nslowdown 1\n</HEADER>\n"
                             "<BODY>\nWAVE <>\nend\n</BODY>\n<FOOTER>\nversion 1\n</FOOTER>\n";
    dir.writeFile("gamestart-spr.txt", page);
    dir.writeFile("banner-spr.txt", page);
    EXPECT_EQ(wideArtIn("gamestart-spr.txt"), "<>");
    EXPECT_EQ(wideArtIn("banner-spr.txt"), "<>AVW");
}

TEST_F(GlyphWidths, NoSpriteOfTheGameDrawsACharacterWiderThanItsCell) {
    int files = 0;
    for (const std::filesystem::directory_entry& file :
         std::filesystem::directory_iterator(ZENTHO_SOURCE_DIR "/sprites")) {
        ++files;
        EXPECT_EQ(wideArtIn(file.path()), "") << file.path().filename();
    }
    EXPECT_EQ(files, 26);
}

} // namespace

// Dungeon, the example game of cells in examples/dungeon/, built by package_example_build against the engine
// as installed, and played as a player does: keys pressed and the pointer moved through XTest, the window
// read from the screen. Its level is dug by the example's own Level, so the test knows where the explorer
// starts and where it can walk.
#include "Eventually.h"
#include "LogFile.h"
#include "PlayedProgram.h"
#include "XInput.h"

#include "Adventure.h"
#include "Level.h"

#include <array>

namespace {

const int DUNGEON_CELL_WIDTH = 10;
const int DUNGEON_CELL_HEIGHT = 20;
const int WINDOW_WIDTH = Adventure::COLUMNS * DUNGEON_CELL_WIDTH;
const int WINDOW_HEIGHT = Adventure::ROWS * DUNGEON_CELL_HEIGHT;
// The example's colours: the explorer's glyph, the lit floor right under it, the status line's band and the
// text naming what the pointer is over.
const sf::Color EXPLORER(255, 240, 160);
const sf::Color FLOOR_UNDER_EXPLORER(60, 40, 20);
const sf::Color STATUS_BAND(40, 40, 70);
const sf::Color POINTER_TEXT(255, 220, 120);

sf::IntRect cellOfMap(const Place& place) {
    return sf::IntRect(place.x * DUNGEON_CELL_WIDTH, (place.y + Adventure::MAP_TOP) * DUNGEON_CELL_HEIGHT,
                       DUNGEON_CELL_WIDTH, DUNGEON_CELL_HEIGHT);
}

int pixelsIn(const sf::Image& picture, const sf::IntRect& area, sf::Color color, int left = 0) {
    int count = 0;
    for (int y = area.top; y < area.top + area.height; ++y) {
        for (int x = area.left; x < area.left + area.width; ++x) {
            const sf::Vector2u size = picture.getSize();
            if (left + x < static_cast<int>(size.x) && y < static_cast<int>(size.y) &&
                picture.getPixel(static_cast<unsigned int>(left + x), static_cast<unsigned int>(y)) ==
                    color) {
                ++count;
            }
        }
    }
    return count;
}

// The first way, of right, left, down and up, in which the explorer can walk from the place, and its key.
struct Way {
    Place to;
    const char* key;
};

Way firstWayFrom(const Level& level, const Place& from) {
    const std::array<Way, 4> ways = {
        Way{Place{from.x + 1, from.y}, "Right"}, Way{Place{from.x - 1, from.y}, "Left"},
        Way{Place{from.x, from.y + 1}, "Down"}, Way{Place{from.x, from.y - 1}, "Up"}};
    for (const Way& way : ways) {
        if (level.isFloor(way.to)) {
            return way;
        }
    }
    return Way{from, ""};
}

const sf::IntRect STATUS_RIGHT_HALF(WINDOW_WIDTH / 2, 0, WINDOW_WIDTH / 2, DUNGEON_CELL_HEIGHT);

} // namespace

class DungeonGame : public PlayedProgram {
protected:
    DungeonGame() : PlayedProgram(DUNGEON_RUN_DIR, "dungeon", "Dungeon") {}
};

TEST_F(DungeonGame, WalksItsGridNamesTheCellUnderThePointerKeepsItsShapeWhenResizedAndEndsOnEscape) {
    const Level level(Adventure::SEED);
    const Place start = level.start();
    const Way way = firstWayFrom(level, start);
    ASSERT_NE(way.to, start) << "the explorer is walled in";

    // The window is the grid of 100 x 40 cells of 10 x 20 pixels; the explorer stands in its start cell, on
    // the lit floor's RGB background, under the status line's band.
    startWithFocus();
    sf::Image shown;
    ASSERT_TRUE(eventually([&] { return pixelsIn(shown = picture(), cellOfMap(start), EXPLORER) > 0; }))
        << "no explorer in its start cell (" << start.x << ", " << start.y << ")";
    EXPECT_EQ(sf::Vector2u(WINDOW_WIDTH, WINDOW_HEIGHT), shown.getSize());
    const sf::IntRect startCell = cellOfMap(start);
    EXPECT_EQ(FLOOR_UNDER_EXPLORER, shown.getPixel(static_cast<unsigned int>(startCell.left),
                                                   static_cast<unsigned int>(startCell.top)));
    // The status line's band starts at its second cell.
    EXPECT_EQ(STATUS_BAND, shown.getPixel(DUNGEON_CELL_WIDTH + 1, 1));

    // One key press is one cell.
    press(way.key);
    EXPECT_TRUE(eventually([&] {
        const sf::Image now = picture();
        return pixelsIn(now, cellOfMap(way.to), EXPLORER) > 0 &&
               pixelsIn(now, cellOfMap(start), EXPLORER) == 0;
    })) << "the explorer did not walk "
        << way.key;

    // The pointer over the explorer names it at the right of the status line; over the log it names nothing.
    const sf::IntRect explorerCell = cellOfMap(way.to);
    ASSERT_TRUE(movePointerOverWindowTitled("Dungeon", explorerCell.left + DUNGEON_CELL_WIDTH / 2,
                                            explorerCell.top + DUNGEON_CELL_HEIGHT / 2));
    EXPECT_TRUE(eventually([&] { return pixelsIn(picture(), STATUS_RIGHT_HALF, POINTER_TEXT) > 0; }))
        << "the cell under the pointer is not named";
    ASSERT_TRUE(
        movePointerOverWindowTitled("Dungeon", WINDOW_WIDTH / 2, WINDOW_HEIGHT - DUNGEON_CELL_HEIGHT / 2));
    EXPECT_TRUE(eventually([&] { return pixelsIn(picture(), STATUS_RIGHT_HALF, POINTER_TEXT) == 0; }));

    // Made wider, the window shows the picture at its height, centred between black bars.
    const int wider = WINDOW_WIDTH + 400;
    ASSERT_TRUE(resizeWindowTitled("Dungeon", wider, WINDOW_HEIGHT));
    EXPECT_TRUE(eventually([&] {
        const sf::Image now = picture();
        return now.getSize().x == static_cast<unsigned int>(wider) &&
               pixelsIn(now, cellOfMap(way.to), EXPLORER, 200) > 0 &&
               now.getPixel(1, 1) == sf::Color::Black &&
               now.getPixel(200 + DUNGEON_CELL_WIDTH + 1, 1) == STATUS_BAND;
    })) << "the resized window does not show the picture between bars";

    press("Escape");
    ASSERT_EQ(program.exitStatus(), 0);
    EXPECT_NE(std::string::npos, readLogFile().find("You climb down into the dark."));
}

namespace {

// The emblem's colours (tools/DungeonArt.cpp): the name's background on the top layer, and the plaque's
// below it, which shows through the top layer's transparent cells.
const sf::Color EMBLEM_NAME_BACKGROUND(120, 45, 20);
const sf::Color EMBLEM_PLAQUE(42, 30, 18);
// Where the emblem stands: its 24 x 3 cells from column 76, a row and a half under the banner's 3 rows.
const sf::IntRect EMBLEM_AREA(76 * DUNGEON_CELL_WIDTH, 5 * DUNGEON_CELL_HEIGHT, 24 * DUNGEON_CELL_WIDTH,
                              4 * DUNGEON_CELL_HEIGHT);

// The pixels of the cell that are not the tile's coverage of the colour over the background.
int pixelsOffTheTile(const sf::Image& picture, const sf::IntRect& cell, const sf::Image& tiles,
                     const sf::Vector2i& tile, sf::Color color, sf::Color background) {
    if (picture.getSize().x < static_cast<unsigned int>(cell.left + cell.width)) {
        return cell.width * cell.height;
    }
    int off = 0;
    for (int y = 0; y < cell.height; ++y) {
        for (int x = 0; x < cell.width; ++x) {
            const double alpha = tiles.getPixel(tile.x + x, tile.y + y).a / 255.0;
            const sf::Color seen = picture.getPixel(cell.left + x, cell.top + y);
            const auto channelOff = [&](sf::Uint8 shown, sf::Uint8 above, sf::Uint8 below) {
                return std::abs(shown - (below + (above - below) * alpha)) > 2.0;
            };
            off += channelOff(seen.r, color.r, background.r) || channelOff(seen.g, color.g, background.g) ||
                           channelOff(seen.b, color.b, background.b)
                       ? 1
                       : 0;
        }
    }
    return off;
}

// Where the tile of the code point lies in the tileset's image, from its map: tiles of one cell each, sixteen
// to a row.
sf::Vector2i tileOf(const std::string& map, const std::string& codePoint) {
    const std::size_t line = map.find("\n" + codePoint + " ");
    const int tile = line == std::string::npos ? 0 : std::atoi(map.c_str() + line + codePoint.size() + 2);
    return sf::Vector2i(tile % 16 * DUNGEON_CELL_WIDTH, tile / 16 * DUNGEON_CELL_HEIGHT);
}

// The rows of the message log, and the colour of the row that says the log is scrolled back.
const sf::IntRect LOG_ROWS(0, Adventure::LOG_TOP* DUNGEON_CELL_HEIGHT, WINDOW_WIDTH,
                           (Adventure::ROWS - Adventure::LOG_TOP) * DUNGEON_CELL_HEIGHT);
const sf::Color SCROLLED_BACK(255, 220, 120);

} // namespace

TEST_F(DungeonGame, WithTheTilesetOptionDrawsFromItsTilesAndShowsItsRexPaintEmblem) {
    const Level level(Adventure::SEED);
    sf::Image tiles;
    ASSERT_TRUE(tiles.loadFromFile(std::string(DUNGEON_RUN_DIR) + "/dungeon-tiles.png"));
    const sf::Vector2i explorerTile =
        tileOf(readFile(std::string(DUNGEON_RUN_DIR) + "/dungeon-tiles.map"), "U+0040");
    // The run folder's tileset, beside the program's data that every test links in.
    for (const char* file : {"dungeon-tiles.png", "dungeon-tiles.map"}) {
        program.replaceFile(file, readFile(std::string(DUNGEON_RUN_DIR) + "/" + file));
    }
    startWithFocus({"--tileset"});
    sf::Image shown;
    // The explorer's cell is its '@' tile exactly, tinted in the explorer's colour over the lit floor.
    EXPECT_TRUE(eventually([&] {
        shown = picture();
        return pixelsOffTheTile(shown, cellOfMap(level.start()), tiles, explorerTile, EXPLORER,
                                FLOOR_UNDER_EXPLORER) == 0;
    })) << "the explorer is not drawn from its tile";
    // The emblem, for its first seconds: the name's cells on the top layer, the plaque around them.
    EXPECT_GT(pixelsIn(shown, EMBLEM_AREA, EMBLEM_NAME_BACKGROUND),
              4 * DUNGEON_CELL_WIDTH * DUNGEON_CELL_HEIGHT);
    EXPECT_GT(pixelsIn(shown, EMBLEM_AREA, EMBLEM_PLAQUE), 4 * DUNGEON_CELL_WIDTH * DUNGEON_CELL_HEIGHT);
    press("Escape");
    ASSERT_EQ(program.exitStatus(), 0);
    EXPECT_EQ(readLogFile().find("Failed"), std::string::npos) << readLogFile();
}

TEST_F(DungeonGame, WithoutItsTilesetFilesSaysWhyInTheLogAndOnStandardError) {
    startWithFocus({"--tileset"});
    press("Escape");
    ASSERT_EQ(program.exitStatus(), 0);
    EXPECT_NE(
        readLogFile().find("Failed to load tileset dungeon-tiles.png: its map dungeon-tiles.map cannot be "
                           "read: No such file or directory.\n"),
        std::string::npos)
        << readLogFile();
    EXPECT_NE(program.errorOutput().find("dungeon: the tileset could not be loaded; zentho.log says why"),
              std::string::npos);
}


TEST_F(DungeonGame, TakesANameTypedWithShiftAndAnAccentAndScrollsItsLogWithTheWheel) {
    startWithFocus();
    ASSERT_TRUE(eventually([&] { return pixelsIn(picture(), STATUS_RIGHT_HALF, STATUS_BAND) > 0; }));
    ASSERT_TRUE(bindKeysym("eacute"));
    // Z (with Shift), o, a slip rubbed out, é; then Enter takes the name.
    pressKey("Shift_L");
    press("z");
    releaseKey("Shift_L");
    for (const char* key : {"o", "x", "BackSpace", "eacute", "Return"}) {
        press(key);
    }
    ASSERT_TRUE(eventually([&] { return readLogFile().find("Good luck down there") != std::string::npos; }));
    EXPECT_NE(std::string::npos, readLogFile().find("Good luck down there, Zo\u00e9."));

    // Two messages: the wheel turned down a notch shows the older one under a row that says so.
    ASSERT_TRUE(
        movePointerOverWindowTitled("Dungeon", WINDOW_WIDTH / 2, WINDOW_HEIGHT - DUNGEON_CELL_HEIGHT / 2));
    EXPECT_EQ(0, pixelsIn(picture(), LOG_ROWS, SCROLLED_BACK));
    pressButton(5);
    releaseButton(5);
    EXPECT_TRUE(eventually([&] { return pixelsIn(picture(), LOG_ROWS, SCROLLED_BACK) > 0; }))
        << "the wheel did not scroll the log back";
    pressButton(4);
    releaseButton(4);
    EXPECT_TRUE(eventually([&] { return pixelsIn(picture(), LOG_ROWS, SCROLLED_BACK) == 0; }))
        << "the wheel did not scroll the log to the newest again";
    press("Escape");
    ASSERT_EQ(program.exitStatus(), 0);
}

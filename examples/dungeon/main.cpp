// Dungeon: an explorer, drawn as @, walks a dungeon of rooms and corridors cell by cell with the arrow keys
// (or W, A, S, D), by the light of a lamp that shows what is near and leaves the rest remembered in grey.
// Rats and goblins that see the light come and bite; walking into one hits it. The mouse names the cell under
// it. At the start the explorer's name is typed (any layout's characters, Backspace, Enter); the keypad walks
// too, diagonals among its keys, and the mouse wheel, Page Up, Page Down and Home scroll the message log.
// Escape leaves. A small game that shows the Zentho engine's cells: a grid of 100 x 40 cells of 10 x 20
// pixels in a window that can be resized, walls in box-drawing characters, colours of any RGB on any
// background, a status line and a message log printed with wrapping, a banner from a sprite file in UTF-8
// with colours of its own, and an emblem from a REXPaint image. With --tileset every cell is drawn from the
// tileset that the build writes (dungeon-tiles.png and its map) instead of the font.
#include "Adventure.h"
#include "Banner.h"

#include <zn/DisplayManager.h>
#include <zn/GameManager.h>
#include <zn/ResourceManager.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    // The grid and the window are chosen before the engine starts; the window can then be resized and
    // maximised, and the picture keeps its shape between bars.
    zn::DisplayManager& display = zn::DisplayManager::instance();
    display.setWindowTitle("Dungeon");
    display.setGrid(Adventure::COLUMNS, Adventure::ROWS);
    display.setCellSize(10, 20);
    display.setResizable(true);

    zn::GameManager& game = zn::GameManager::instance();
    if (game.start() != 0) {
        std::fprintf(stderr, "dungeon: the engine could not start; zentho.log says why\n");
        return 1;
    }
    // Once the engine runs, so that the log can say why a tileset cannot be loaded. Its tiles are the cells'
    // own size, 10 x 20, so they are drawn pixel for pixel.
    if (argc > 1 && std::strcmp(argv[1], "--tileset") == 0 &&
        display.setTileset("dungeon-tiles.png", "dungeon-tiles.map", zn::TileColors::TINTED) != 0) {
        std::fprintf(stderr, "dungeon: the tileset could not be loaded; zentho.log says why\n");
    }
    zn::ResourceManager& resources = zn::ResourceManager::instance();
    resources.loadSprite("sprites/banner-spr.txt", "banner");
    resources.loadSprite("sprites/emblem.xp", "emblem");
    new Adventure;
    new Banner("banner", 0);
    new Banner("emblem", 4);
    game.run();
    game.stop();
    return 0;
}

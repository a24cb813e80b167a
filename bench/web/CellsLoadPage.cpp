// Frames of cells in a web page, for bench/web/measure-cells.mjs to time, in one of three modes named by the
// page's address (?mode=...):
// - cells: 200 x 60 cells of 12.8 x 32 pixels (the default cells) in 2560 x 1920, every one with a glyph, a
// foreground and a background that all
//   change every frame;
// - floor: the least a frame of that picture can cost, one quad the size of the picture textured from the
//   glyphs (a full block in a single cell as large as the picture);
// - characters: 80 x 24 cells in 1024 x 768 through the character drawCell, a character and a named colour
// each,
//   changing every frame.
#include "CellsLoad.h"

#include <zn/DisplayManager.h>
#include <zn/GameManager.h>
#include <zn/LogManager.h>

#include <emscripten/emscripten.h>

#include <cstring>

int main() {
    const char* const address = emscripten_run_script_string("location.search");
    const CellsLoad::Mode mode = std::strstr(address, "mode=floor") != nullptr ? CellsLoad::Mode::FLOOR
                                 : std::strstr(address, "mode=characters") != nullptr
                                     ? CellsLoad::Mode::CHARACTERS
                                     : CellsLoad::Mode::CELLS;
    zn::DisplayManager& display = zn::DisplayManager::instance();
    if (mode == CellsLoad::Mode::CELLS) {
        display.setGrid(200, 60);
        display.setWindowSize(2560, 1920);
    } else if (mode == CellsLoad::Mode::FLOOR) {
        display.setGrid(1, 1);
        display.setWindowSize(2560, 1920);
    }
    zn::GameManager& game = zn::GameManager::instance();
    if (game.start() != 0) {
        emscripten_run_script("document.title = 'The engine did not start';");
        return 1;
    }
    new CellsLoad(mode);
    emscripten_run_script("document.title = 'Cells load';");
    game.run();
    return 0;
}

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
// With &window=WxH the cells and the floor are drawn in a picture of that size instead, and with &grid=CxR
// the cells are that grid.
#include "CellsLoad.h"

#include <zn/DisplayManager.h>
#include <zn/GameManager.h>
#include <zn/LogManager.h>

#include <emscripten/emscripten.h>

#include <cstdio>
#include <cstring>

namespace {

// The two numbers of "name=AxB" in the page's address; false, with both left as they are, when it has none.
bool sizeIn(const char* address, const char* name, int& first, int& second) {
    const char* const at = std::strstr(address, name);
    int a = 0;
    int b = 0;
    if (at == nullptr || std::sscanf(at + std::strlen(name), "%dx%d", &a, &b) != 2) {
        return false;
    }
    first = a;
    second = b;
    return true;
}

} // namespace

int main() {
    const char* const address = emscripten_run_script_string("location.search");
    const CellsLoad::Mode mode = std::strstr(address, "mode=floor") != nullptr ? CellsLoad::Mode::FLOOR
                                 : std::strstr(address, "mode=characters") != nullptr
                                     ? CellsLoad::Mode::CHARACTERS
                                     : CellsLoad::Mode::CELLS;
    zn::DisplayManager& display = zn::DisplayManager::instance();
    int width = 2560;
    int height = 1920;
    sizeIn(address, "window=", width, height);
    int columns = 200;
    int rows = 60;
    sizeIn(address, "grid=", columns, rows);
    if (mode == CellsLoad::Mode::CELLS) {
        display.setGrid(columns, rows);
        display.setWindowSize(width, height);
    } else if (mode == CellsLoad::Mode::FLOOR) {
        display.setGrid(1, 1);
        display.setWindowSize(width, height);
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

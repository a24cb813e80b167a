// A page that draws cells of the engine's new kinds for the page's tests (tests/web/cells.test.mjs) to read
// back: foregrounds and backgrounds in RGB, box drawing and Latin-1 glyphs, and a code point the font lacks,
// each where the test knows to look, and a marker on the cell under the pointer; in the default grid of 80 x
// 24 cells, or in the grid the page's address names. With ?picture=grid (or grid-as-quads) it draws a whole
// screen of cells instead (GridPicture.h).
#include "CellsPicture.h"
#include "GridPicture.h"

#include <zn/DisplayManager.h>
#include <zn/GameManager.h>

#include <emscripten/emscripten.h>

int main() {
    // The page's address may choose another grid, ?columns=C&rows=R, in the same window.
    const int columns =
        emscripten_run_script_int("Number(new URLSearchParams(location.search).get('columns')) || 80");
    const int rows =
        emscripten_run_script_int("Number(new URLSearchParams(location.search).get('rows')) || 24");
    zn::DisplayManager::instance().setGrid(columns, rows);
    zn::GameManager& game = zn::GameManager::instance();
    if (game.start() != 0) {
        emscripten_run_script("document.title = 'The engine did not start';");
        return 1;
    }
    const int picture = emscripten_run_script_int(
        "({grid: 1, 'grid-as-quads': 2})[new URLSearchParams(location.search).get('picture')] || 0");
    if (picture == 0) {
        new CellsPicture;
    } else {
        new GridPicture(picture == 2);
    }
    emscripten_run_script("document.title = 'Cells';");
    game.run();
    return 0;
}

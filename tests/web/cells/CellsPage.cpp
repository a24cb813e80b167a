// A page that draws cells of the engine's new kinds for the page's tests (tests/web/cells.test.mjs) to read
// back: foregrounds and backgrounds in RGB, box drawing and Latin-1 glyphs, and a code point the font lacks,
// each where the test knows to look, and a marker on the cell under the pointer.
#include "CellsPicture.h"

#include <zn/GameManager.h>

#include <emscripten/emscripten.h>

int main() {
    zn::GameManager& game = zn::GameManager::instance();
    if (game.start() != 0) {
        emscripten_run_script("document.title = 'The engine did not start';");
        return 1;
    }
    new CellsPicture;
    emscripten_run_script("document.title = 'Cells';");
    game.run();
    return 0;
}

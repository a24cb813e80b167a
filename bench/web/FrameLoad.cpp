// The game manager's whole frame at full load in a web page, the counterpart of bench_frame: the game's own
// objects, 5,000 in all, moving, colliding and drawn, each frame called by the browser. The page times the
// frames itself (bench/web/measure-page.mjs does).
#include "FullArena.h"

#include <zn/GameManager.h>

#include <emscripten/emscripten.h>

#include <unistd.h>

namespace {

const int OBJECTS = 5000;

} // namespace

int main() {
    if (chdir("/zentho") != 0 || prepareFullArena(OBJECTS) != 0) {
        emscripten_run_script("document.title = 'The game manager did not start';");
        return 1;
    }
    emscripten_run_script("document.title = 'Full load';");
    zn::GameManager::instance().run();
    return 0;
}

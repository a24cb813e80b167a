// A page for the page's keyboard tests (tests/web/keys.test.mjs): the engine hearing the whole keyboard,
// with a journal of every key, character and turn of the wheel it hears.
#include "KeysJournal.h"

#include <zn/GameManager.h>
#include <zn/InputManager.h>

#include <emscripten/emscripten.h>

int main() {
    zn::GameManager& game = zn::GameManager::instance();
    if (game.start() != 0) {
        emscripten_run_script("document.title = 'The engine did not start';");
        return 1;
    }
    zn::InputManager::instance().hearWholeKeyboard(true);
    new KeysJournal;
    emscripten_run_script("document.title = 'Keys';");
    game.run();
    return 0;
}

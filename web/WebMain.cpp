// The game's entry in a web page. The page's script has put the game's data in /zentho (the working
// directory) and the player's kept files in /zentho-state, which it keeps in the browser's storage: the best
// scores, the sound setting and the replays, in the same text formats as on the desktop. Play then runs as in
// the window, each frame called by the browser.
#include "kept/KeptState.h"
#include "kept/StateFile.h"
#include "pages/ArcadeKeys.h"
#include "pages/GameStart.h"
#include "program/EngineStart.h"
#include "replays/Replays.h"
#include "resources/Roster.h"

#include <zn/GameManager.h>

#include <emscripten/emscripten.h>

#include <string>
#include <unistd.h>

namespace {

const char* const DATA_FOLDER = "/zentho";
const char* const STATE_FOLDER = "/zentho-state";

// Copies the kept files into the browser's storage (the page's script, web/state.js, does it).
void saveKeptFiles() {
    emscripten_run_script("Module.zenthoSaveState();");
}

// Tells the page that the game runs, with the creatures of the roster, whose tables the page shows:
// Module.zenthoStarted([["sparkit", "Sparkit"], ...]). The labels and names are the game's own, plain words.
void tellPageStarted() {
    std::string roster;
    for (const RosterEntry& entry : ROSTER) {
        roster +=
            std::string(roster.empty() ? "" : ", ") + "[\"" + entry.label + "\", \"" + entry.name + "\"]";
    }
    emscripten_run_script(("Module.zenthoStarted([" + roster + "]);").c_str());
}

} // namespace

int main() {
    if (chdir(DATA_FOLDER) != 0 || startEngine(EngineStart::WINDOW) != 0) {
        emscripten_run_script("Module.zenthoFailed('The game could not start: see zentho.log.');");
        return -1;
    }
    StateFile::callAfterChanges(saveKeptFiles);
    KeptState::instance().keepIn(STATE_FOLDER);
    Replays::instance().recordInto(STATE_FOLDER);
    new GameStart;
    new ArcadeKeys;
    // The browser runs the frames from here on. Q on the title page does not quit in a page; should the loop
    // end all the same, the game manager stops itself and the page says so.
    tellPageStarted();
    zn::GameManager::instance().run();
    return 0;
}

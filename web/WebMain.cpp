// The game's entry in a web page. The page's script has put the game's data in /zentho (the working
// directory) and the player's kept files in /zentho-state, which it keeps in the browser's storage: the best
// scores, the sound setting and the replays, in the same text formats as on the desktop. Play then runs as in
// the window, each frame called by the browser. The page may instead ask, with the same options as the
// desktop's (--replay FILE, --verify FILE), to watch a replay or to check it (web/watch.js).
#include "kept/KeptState.h"
#include "kept/StateFile.h"
#include "pages/ArcadeKeys.h"
#include "pages/GameStart.h"
#include "program/CommandLine.h"
#include "program/EngineStart.h"
#include "program/ReplayPlayer.h"
#include "replays/Replays.h"
#include "resources/Roster.h"

#include <zn/DisplayManager.h>
#include <zn/GameManager.h>

#include <emscripten/emscripten.h>

#include <string>
#include <unistd.h>

namespace {

const char* const DATA_FOLDER = "/zentho";
const char* const STATE_FOLDER = "/zentho-state";
// The page's font: the glyphs baked from the desktop's, which the web platform reads in place of any TrueType
// file. Named so, they are what a watch looks for before it starts, as the desktop looks for its font.
const char* const FONT_GLYPHS_FILE = "zn-font.glyphs";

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

void tellPageFailed() {
    emscripten_run_script("Module.zenthoFailed('The game could not start: see zentho.log.');");
}

// Watches or checks the replay the command line names, as the desktop program does. Watching keeps the
// sound setting, which M changes, but records no replay and leaves the best scores alone. A watch that
// plays runs in the browser's frames and ends the loop, which the page hears of; the page learns the
// status of a check, and of a watch that could not begin, whose words the program has printed.
int playBack(const CommandLine& commandLine) {
    int status = 0;
    if (commandLine.has("--verify")) {
        status = ReplayPlayer::verify(commandLine.valueOf("--verify"));
    } else {
        zn::DisplayManager::instance().setFontFile(FONT_GLYPHS_FILE);
        KeptState::instance().keepIn(STATE_FOLDER);
        tellPageStarted();
        status = ReplayPlayer::watch(commandLine.valueOf("--replay"));
    }
    emscripten_run_script(("Module.zenthoPlaybackEnded(" + std::to_string(status) + ");").c_str());
    return status;
}

} // namespace

int main(int argc, char* argv[]) {
    const CommandLine commandLine(argc, argv);
    if (chdir(DATA_FOLDER) != 0) {
        tellPageFailed();
        return -1;
    }
    StateFile::callAfterChanges(saveKeptFiles);
    if (commandLine.has("--verify") || commandLine.has("--replay")) {
        return playBack(commandLine);
    }
    if (startEngine(EngineStart::WINDOW) != 0) {
        tellPageFailed();
        return -1;
    }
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

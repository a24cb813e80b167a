#include "ArcadeKeys.h"
#include "CommandLine.h"
#include "GameFolders.h"
#include "GameStart.h"
#include "KeptState.h"
#include "Resources.h"

#include <zn/DisplayManager.h>
#include <zn/GameManager.h>
#include <zn/LogManager.h>
#include <zn/WorldManager.h>

#include <iostream>

namespace {

// Decides where the game reads its data and writes its files, and points the log and the font there.
// -1 when the state folder cannot be made or written, after saying so on standard error.
int useGameFolders(const char* argv0) {
    GameFolders& folders = GameFolders::instance();
    folders.decide(GameFolders::programFileOf(argv0));
    if (folders.prepareStateFolder() != 0) {
        return -1;
    }
    zn::LogManager::instance().setFileName(folders.stateFolder() + zn::LOG_FILE_NAME);
    zn::DisplayManager::instance().setFontFile(folders.dataFolder() + zn::FONT_FILE_NAME);
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    const CommandLine commandLine(argc, argv);
    if (!commandLine.startsGame()) {
        return commandLine.answer(std::cout, std::cerr);
    }
    zn::GameManager& game = zn::GameManager::instance();
    zn::LogManager& log = zn::LogManager::instance();
    if (useGameFolders(argv[0]) != 0) {
        return -1;
    }
    if (game.start() != 0) {
        // Reopen the log on its own so that the reason is on disk whatever failed to start.
        log.start();
        log.write("Error loading Game Manager.\n");
        return -1;
    }
    log.write("Game Manager Started.\n");
    // The world is three screens wide and three high; the view keeps the window's size and scrolls over it.
    // The arena is laid out from this boundary, so it is set before anything is made.
    zn::WorldManager::instance().setBoundary(zn::Box(zn::Vector(0.0f, 0.0f), 240.0f, 72.0f));
    log.setAutoFlush(true);
    loadResources();
    // The best scores and the sound setting are kept in the state folder, beside the log.
    const std::string& state = GameFolders::instance().stateFolder();
    KeptState::instance().keepIn(state.empty() ? "." : state);
    new GameStart;
    new ArcadeKeys;
    game.run();
    game.stop();
    return 0;
}

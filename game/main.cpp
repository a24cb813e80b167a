#include "ArcadeKeys.h"
#include "GameStart.h"
#include "KeptState.h"
#include "Resources.h"

#include <zn/GameManager.h>
#include <zn/LogManager.h>
#include <zn/WorldManager.h>

int main() {
    zn::GameManager& game = zn::GameManager::instance();
    zn::LogManager& log = zn::LogManager::instance();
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
    // The best scores and the sound setting are kept in the working directory, beside the log.
    KeptState::instance().keepIn(".");
    new GameStart;
    new ArcadeKeys;
    game.run();
    game.stop();
    return 0;
}

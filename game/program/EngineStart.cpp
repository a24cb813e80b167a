#include "EngineStart.h"

#include "resources/Resources.h"

#include <zn/GameManager.h>
#include <zn/LogManager.h>
#include <zn/WorldManager.h>

int startEngine(EngineStart how) {
    zn::GameManager& game = zn::GameManager::instance();
    zn::LogManager& log = zn::LogManager::instance();
    const int started = how == EngineStart::WINDOW ? game.start() : game.startHeadless();
    if (started != 0) {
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
    if (how == EngineStart::WINDOW) {
        loadResources();
    } else {
        loadSprites();
    }
    return 0;
}

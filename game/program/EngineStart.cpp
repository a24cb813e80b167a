#include "EngineStart.h"

#include "resources/Resources.h"

#include <zn/GameManager.h>
#include <zn/LogManager.h>
#include <zn/WorldManager.h>

#include <cstdio>
#include <string>

namespace {

// What went wrong as the manager that failed logged it, without the line feed and full stop that end it.
std::string failureLogged() {
    std::string failure = zn::LogManager::instance().lastMessage();
    while (!failure.empty() && (failure.back() == '\n' || failure.back() == '.')) {
        failure.pop_back();
    }
    return failure.empty() ? "the engine failed to start" : failure;
}

// Says that the game cannot start, and why, in the log and on standard error. The log keeps what the failed
// start wrote in it: the failure is on disk before the message that the game could not start. A log that
// could not be opened has already said why on standard error.
void reportFailedStart() {
    zn::LogManager& log = zn::LogManager::instance();
    const std::string& logFile = log.getFileName();
    if (!log.isRunning()) {
        std::fprintf(stderr, "zentho: the game cannot start: its log, %s, cannot be opened\n",
                     logFile.c_str());
        return;
    }
    const std::string failure = failureLogged();
    log.write("Error loading Game Manager.\n");
    if (logFile.empty()) {
        std::fprintf(stderr, "zentho: the game cannot start: %s\n", failure.c_str());
    } else {
        std::fprintf(stderr, "zentho: the game cannot start: %s (its log is %s)\n", failure.c_str(),
                     logFile.c_str());
    }
}

} // namespace

int startEngine(EngineStart how) {
    zn::GameManager& game = zn::GameManager::instance();
    zn::LogManager& log = zn::LogManager::instance();
    const int started = how == EngineStart::WINDOW ? game.start() : game.startHeadless();
    if (started != 0) {
        reportFailedStart();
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

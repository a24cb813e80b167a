#include "EngineStart.h"
#include "GameStart.h"
#include "ReplayPlayer.h"
#include "Replays.h"

#include <zn/GameManager.h>

#include <cstring>

int main(int argc, char* argv[]) {
    if (argc == 3 && std::strcmp(argv[1], "--verify") == 0) {
        return ReplayPlayer::verify(argv[2]);
    }
    if (argc == 3 && std::strcmp(argv[1], "--replay") == 0) {
        return ReplayPlayer::watch(argv[2]);
    }
    if (startEngine(EngineStart::WINDOW) != 0) {
        return -1;
    }
    // Replays go to the working directory, where the log is.
    Replays::instance().recordInto(".");
    new GameStart;
    zn::GameManager& game = zn::GameManager::instance();
    game.run();
    game.stop();
    return 0;
}

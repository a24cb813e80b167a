#include "BasketReplay.h"

#include "BasketGame.h"

#include <zn/CheckpointTape.h>
#include <zn/GameManager.h>
#include <zn/InputTape.h>
#include <zn/ResourceManager.h>
#include <zn/TapeDeck.h>
#include <zn/WorldCheckpoints.h>

#include <cstdio>
#include <fstream>

void BasketReplay::record() {
    zn::TapeDeck::instance().record();
    zn::WorldCheckpoints::instance().record();
}

void BasketReplay::gameEnds() {
    // The step under way: its event carried the number before the count.
    zn::WorldCheckpoints::instance().mark(zn::GameManager::instance().stepCount() - 1);
    zn::GameManager::instance().requestStop();
}

int BasketReplay::save(const std::string& path) {
    std::ofstream file(path, std::ios::binary);
    file << zn::TapeDeck::instance().recordingFrom(zn::TapePlace()).toText()
         << zn::WorldCheckpoints::instance().recorded().toText();
    return file.flush() ? 0 : -1;
}

int BasketReplay::check(const std::string& path) {
    // The input comes first, then the checkpoints: the first checkpoint or mark line begins them.
    zn::InputTape tape;
    zn::CheckpointTape checkpoints;
    std::ifstream file(path, std::ios::binary);
    std::string line;
    std::string fault;
    for (int number = 1; std::getline(file, line); ++number) {
        const bool inCheckpoints =
            !checkpoints.empty() || line.rfind("checkpoint ", 0) == 0 || line.rfind("mark ", 0) == 0;
        if ((inCheckpoints ? checkpoints.readLine(line, &fault) : tape.readLine(line, &fault)) != 0) {
            std::fprintf(stderr, "%s:%d: %s\n", path.c_str(), number, fault.c_str());
            return 2;
        }
    }
    if (checkpoints.empty()) {
        std::fprintf(stderr, "%s: no checkpoints to check\n", path.c_str());
        return 2;
    }
    zn::GameManager& game = zn::GameManager::instance();
    if (!file.eof() || game.startHeadless() != 0) {
        std::fprintf(stderr, "%s: cannot be played back\n", path.c_str());
        return 2;
    }
    // Both before the round's objects are made: they are numbered from the first, and the seed comes from
    // the tape.
    zn::WorldCheckpoints& checker = zn::WorldCheckpoints::instance();
    checker.compare(checkpoints);
    zn::TapeDeck::instance().play(tape, checkpoints.checkpoints().back().step);
    startBasketGame();
    // Without its sprite the basket has no box, and the round would not come out as it went.
    if (zn::ResourceManager::instance().getSprite("basket") == nullptr) {
        std::fprintf(stderr, "%s: the basket's sprite cannot be read\n", path.c_str());
        game.stop();
        return 2;
    }
    game.run();
    const bool departed = checker.hasDeparted();
    if (departed) {
        std::printf("departs %s step %d: %s\n", checker.departureMarked() ? "at the end of" : "after",
                    checker.departureStep(), checker.departure().describe("the recording's").c_str());
    } else {
        std::printf("same\n");
    }
    game.stop();
    return departed ? 1 : 0;
}

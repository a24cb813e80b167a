#include "ReplayPlayer.h"

#include "EngineStart.h"
#include "ReplayMark.h"
#include "pages/ArcadeKeys.h"
#include "pages/GameStart.h"
#include "replays/ReplayFile.h"
#include "replays/Replays.h"
#include "resources/GameFolders.h"
#include "resources/Resources.h"

#include <zn/DisplayManager.h>
#include <zn/GameManager.h>
#include <zn/TapeDeck.h>

#include <cstdio>
#include <unistd.h>

namespace {

// How long the game-over page of a watched replay stands before the program ends: three seconds.
const int GAME_OVER_PAGE_STEPS = 90;

} // namespace

int ReplayPlayer::verify(const std::string& path) {
    ReplayFile replay;
    const int played = play(path, EngineStart::HEADLESS, 0, true, &replay);
    if (played != 0) {
        return played;
    }
    const Replays& replays = Replays::instance();
    std::printf("%s\n", outcome(replay).c_str());
    const bool same =
        replays.gameEnded() && replays.finalScore() == replay.score && replays.stepsPlayed() == replay.steps;
    return same ? SAME_OUTCOME : OTHER_OUTCOME;
}

int ReplayPlayer::watch(const std::string& path) {
    ReplayFile replay;
    return play(path, EngineStart::WINDOW, GAME_OVER_PAGE_STEPS, false, &replay);
}

int ReplayPlayer::play(const std::string& path, EngineStart how, int stepsAfterGame, bool stopAtGameOver,
                       ReplayFile* replay) {
    if (!read(path, replay)) {
        return UNREADABLE;
    }
    // Without the font there is no window to watch in; the engine's start would only log it.
    const std::string font = GameFolders::instance().dataFolder() + zn::FONT_FILE_NAME;
    if (how == EngineStart::WINDOW && access(font.c_str(), R_OK) != 0) {
        return missingData(font);
    }
    if (startEngine(how) != 0) {
        return UNREADABLE;
    }
    zn::GameManager& game = zn::GameManager::instance();
    // A game played without its sprites would come out differently for want of its objects' boxes.
    const std::string sprite = firstMissingSprite();
    if (!sprite.empty()) {
        game.stop();
        return missingData(sprite);
    }
    beginPlayback(*replay, replay->lastStep() + stepsAfterGame, stopAtGameOver);
    if (how == EngineStart::WINDOW) {
        new ArcadeKeys(ArcadeKeys::Keys::WATCHING);
        new ReplayMark(*replay);
    }
    game.run();
    game.stop();
    zn::TapeDeck::instance().stop();
    return 0;
}

int ReplayPlayer::missingData(const std::string& file) {
    std::fprintf(stderr, "%s: the game's data cannot be read\n", file.c_str());
    return UNREADABLE;
}

bool ReplayPlayer::read(const std::string& path, ReplayFile* replay) {
    ReplayFault fault;
    if (replay->load(path, &fault) == 0) {
        return true;
    }
    if (fault.line > 0) {
        std::fprintf(stderr, "%s:%d: %s\n", path.c_str(), fault.line, fault.reason.c_str());
    } else {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), fault.reason.c_str());
    }
    return false;
}

void ReplayPlayer::beginPlayback(const ReplayFile& replay, int lastStep, bool stopAtGameOver) {
    GameStart* title = new GameStart;
    title->chooseCharacter(replay.originCreature);
    zn::GameManager::instance().setStepCount(replay.originStep);
    zn::TapeDeck::instance().play(replay.tape, lastStep);
    Replays::instance().awaitGameOver(replay.startStep, stopAtGameOver);
}

std::string ReplayPlayer::outcome(const ReplayFile& replay) {
    const Replays& replays = Replays::instance();
    if (!replays.gameEnded()) {
        return "no game over within the file's " + std::to_string(replay.steps) +
               " steps, where it ends with score " + std::to_string(replay.score);
    }
    const bool scoreDiffers = replays.finalScore() != replay.score;
    const bool stepsDiffer = replays.stepsPlayed() != replay.steps;
    std::string line =
        "score " + std::to_string(replays.finalScore()) + " steps " + std::to_string(replays.stepsPlayed());
    if (scoreDiffers && stepsDiffer) {
        line += ": the score and the steps differ from the file's " + std::to_string(replay.score) + " and " +
                std::to_string(replay.steps);
    } else if (scoreDiffers) {
        line += ": the score differs from the file's " + std::to_string(replay.score);
    } else if (stepsDiffer) {
        line += ": the steps differ from the file's " + std::to_string(replay.steps);
    }
    return line;
}

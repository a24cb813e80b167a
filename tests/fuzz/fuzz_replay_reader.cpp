// libFuzzer target: reads every input as the text of a replay file and plays what it reads to its end, as
// --verify does, twice. A crash, a hang, a sanitizer report or an allocation over the fuzzer's limit is a
// fault in the reader or in playback; so is a replay that reads back differently from the text it writes,
// and one whose two playbacks differ, in their outcome or in where their worlds depart from the file's
// checkpoints: the second playback has another calendar second on the clock, which a playback never reads.
// The reader's limits bound the work of any file it takes, so the fuzzer's time limit per input holds for the
// slowest one (scripts/fuzz-replay-reader.sh).
#include "program/EngineStart.h"
#include "program/ReplayPlayer.h"
#include "replays/CalendarSecond.h"
#include "replays/GameRandom.h"
#include "replays/ReplayFile.h"
#include "replays/Replays.h"

#include <zn/GameManager.h>
#include <zn/LogManager.h>
#include <zn/TapeDeck.h>
#include <zn/WorldCheckpoints.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>

namespace {

void checkItReadsBack(const ReplayFile& replay) {
    const std::string written = replay.toText();
    ReplayFile again;
    ReplayFault fault;
    if (again.parse(written, &fault) != 0 || again.toText() != written) {
        std::fprintf(stderr, "the replay's own text reads back otherwise (line %d: %s)\n", fault.line,
                     fault.reason.c_str());
        std::abort();
    }
}

// How a playback came out: whether and how its game ended, where it stopped, and the next of the game's
// random numbers, which follows every seed the game read.
struct Outcome {
    bool ended = false;
    int score = 0;
    int steps = 0;
    int stoppedAt = 0;
    int nextRandom = 0;
    // Where the world first departed from the file's checkpoints, in words; "" where it did not.
    std::string departure;

    bool operator!=(const Outcome& other) const {
        return ended != other.ended || score != other.score || steps != other.steps ||
               stoppedAt != other.stoppedAt || nextRandom != other.nextRandom || departure != other.departure;
    }
};

// Plays the whole replay from its origin with the sprites of the working directory, as --verify would: to
// its game-over page, or to the game's last step when the game does not end. The clock reads `second`.
Outcome playItAll(const ReplayFile& replay, std::time_t second) {
    zn::LogManager::instance().setFileName("");
    if (startEngine(EngineStart::HEADLESS) != 0) {
        std::abort();
    }
    fixCalendarSecond(second);
    GameRandom::instance().seed(1);
    ReplayPlayer::beginPlayback(replay, 0);
    // Frame by frame rather than through the loop, whose stop flag stays set once the engine has stopped.
    zn::GameManager& game = zn::GameManager::instance();
    Replays& replays = Replays::instance();
    while (game.stepCount() <= replays.playback().endStep()) {
        game.runFrame();
    }
    replays.finishPlayback();
    Outcome outcome;
    outcome.ended = replays.gameEnded();
    outcome.score = replays.finalScore();
    outcome.steps = replays.stepsPlayed();
    outcome.stoppedAt = game.stepCount();
    outcome.nextRandom = GameRandom::instance().next();
    zn::WorldCheckpoints& checkpoints = zn::WorldCheckpoints::instance();
    if (checkpoints.hasDeparted()) {
        outcome.departure =
            std::to_string(checkpoints.departureStep()) + ": " + checkpoints.departure().describe();
    }
    game.stop();
    zn::TapeDeck::instance().stop();
    checkpoints.stop();
    clearFixedCalendarSecond();
    return outcome;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ReplayFile replay;
    ReplayFault fault;
    if (replay.parse(std::string_view(reinterpret_cast<const char*>(data), size), &fault) != 0) {
        return 0;
    }
    checkItReadsBack(replay);
    if (playItAll(replay, 1797393416) != playItAll(replay, 1797393417)) {
        std::fprintf(stderr, "two playbacks of the replay came out differently\n");
        std::abort();
    }
    return 0;
}

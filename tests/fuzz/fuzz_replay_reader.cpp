// libFuzzer target: reads every input as the text of a replay file and plays what it reads for a few hundred
// steps, as --verify does. A crash, a hang, a sanitizer report or an allocation over the fuzzer's limit is a
// fault in the reader or in playback, and so is a replay that reads back differently from the text it
// writes.
#include "program/EngineStart.h"
#include "program/ReplayPlayer.h"
#include "replays/ReplayFile.h"

#include <zn/GameManager.h>
#include <zn/LogManager.h>
#include <zn/TapeDeck.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// How many steps of each replay are played: past its start, into the game it holds.
const int PLAYED_STEPS = 300;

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

// Plays the replay from its origin with the sprites of the working directory, as --verify would.
void playTheStart(const ReplayFile& replay) {
    zn::LogManager::instance().setFileName("");
    if (startEngine(EngineStart::HEADLESS) != 0) {
        std::abort();
    }
    const int lastStep = std::min(replay.lastStep(), replay.originStep + PLAYED_STEPS);
    ReplayPlayer::beginPlayback(replay, lastStep, true);
    // Frame by frame rather than through the loop, whose stop flag stays set once the engine has stopped.
    zn::GameManager& game = zn::GameManager::instance();
    for (int step = replay.originStep; step <= lastStep; ++step) {
        game.runFrame();
    }
    game.stop();
    zn::TapeDeck::instance().stop();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ReplayFile replay;
    ReplayFault fault;
    if (replay.parse(std::string(reinterpret_cast<const char*>(data), size), &fault) != 0) {
        return 0;
    }
    checkItReadsBack(replay);
    playTheStart(replay);
    return 0;
}

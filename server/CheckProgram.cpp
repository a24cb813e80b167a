// zentho-scores-check: checks one replay for the score server, in a process of its own, since the engine's
// managers are the process's. It reads the replay's text on standard input, reads it with the game's replay
// reader and plays it back as `zentho --verify` does, and writes its verdict on standard output in one line
// of JSON (see CheckVerdict). It reads the game's data as the game does: the working directory when that
// holds it, otherwise the data installed with the program. Exit status 0 with a verdict; 2, with a line on
// standard error, when the game's data cannot be read or the engine cannot start.
#include "CheckVerdict.h"

#include "program/ReplayPlayer.h"
#include "replays/ReplayFile.h"
#include "resources/GameFolders.h"

#include <zn/LogManager.h>

#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

const int NO_VERDICT = 2;

// Standard input, up to one byte more than a replay may hold.
std::string readInput() {
    std::string text;
    char piece[64 * 1024];
    while (text.size() <= static_cast<std::size_t>(REPLAY_MOST_BYTES)) {
        const ssize_t got = read(STDIN_FILENO, piece, sizeof piece);
        if (got <= 0) {
            break;
        }
        text.append(piece, static_cast<std::size_t>(got));
    }
    return text;
}

// Reads the text as a replay; false, with the reader's fault in the verdict, when it is none.
bool readReplay(const std::string& text, ReplayFile* replay, CheckVerdict* verdict) {
    if (text.size() > static_cast<std::size_t>(REPLAY_MOST_BYTES)) {
        verdict->reason =
            "larger than " + std::to_string(REPLAY_MOST_BYTES) + " bytes: no replay is that long";
        return false;
    }
    ReplayFault fault;
    if (replay->parse(text, &fault) == 0) {
        return true;
    }
    verdict->reason =
        fault.line > 0 ? "line " + std::to_string(fault.line) + ": " + fault.reason : fault.reason;
    return false;
}

} // namespace

int main(int, char* argv[]) {
    GameFolders::instance().decide(GameFolders::programFileOf(argv[0]));
    // The check keeps no log: its outcome is its answer.
    zn::LogManager::instance().setFileName("");
    CheckVerdict verdict;
    ReplayFile replay;
    if (readReplay(readInput(), &replay, &verdict)) {
        const int checked = ReplayPlayer::check(replay, &verdict.reason);
        if (checked == ReplayPlayer::UNREADABLE) {
            return NO_VERDICT;
        }
        verdict.stage = checked == ReplayPlayer::SAME_OUTCOME ? CheckVerdict::Stage::VERIFIED
                                                              : CheckVerdict::Stage::CHECK;
        verdict.creature = replay.creature;
        verdict.date = replay.date;
        verdict.score = replay.score;
        verdict.steps = replay.steps;
    }
    const std::string line = verdict.toJson() + "\n";
    return std::fputs(line.c_str(), stdout) == EOF || std::fflush(stdout) != 0 ? NO_VERDICT : 0;
}

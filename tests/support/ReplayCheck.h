#pragma once

#include <chrono>
#include <string>
#include <vector>

// What `zentho --verify FILE` did: its exit status and the lines it printed.
struct ReplayCheck {
    int status = 0;
    std::string output;
    std::string errors;
};

// Runs the shipped program with --verify on the replay file, from a run directory of its own, and waits for
// it to end within the bound.
ReplayCheck checkReplay(const std::string& path, std::chrono::milliseconds bound = std::chrono::minutes(3));
// Runs `program` (a name in the staged run directory `stagedDir`, or a path) with the arguments, then the
// replay file's path, from a run directory of its own linked to that staged one's data, as checkReplay()
// runs the shipped program with --verify: another build of the game, an emulator that runs one, or another
// game's check.
ReplayCheck checkReplayWith(const std::string& stagedDir, const std::string& program,
                            std::vector<std::string> arguments, const std::string& path,
                            std::chrono::milliseconds bound = std::chrono::minutes(3));

// The replays that a program run from the directory wrote, in the replays folder of that run directory.
std::vector<std::string> replaysWrittenIn(const std::string& runDirectory);

// The replay's text with one event taken out: the P press that starts its game, which then never starts.
std::string withoutTheStartingPress(const std::string& replayText);

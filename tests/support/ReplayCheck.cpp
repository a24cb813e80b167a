/*
 * Runs a game's replay check as a separate process and gathers its status and output, and prepares
 * replay files for such checks. checkReplay() is checkReplayWith() set to the shipped program.
 */
#include "ReplayCheck.h"

#include "StagedProgram.h"

#include <filesystem>

ReplayCheck checkReplay(const std::string& path, std::chrono::milliseconds bound) {
    return checkReplayWith(ZENTHO_RUN_DIR, "zentho", {"--verify"}, path, bound);
}

ReplayCheck checkReplayWith(const std::string& stagedDir, const std::string& programName,
                            std::vector<std::string> arguments, const std::string& path,
                            std::chrono::milliseconds bound) {
    // The staged program's run directory becomes the working directory: the path is taken from here first.
    arguments.push_back(std::filesystem::absolute(path).string());
    StagedProgram program(stagedDir, programName);
    ReplayCheck check;
    // A program that could not be started reports the same status as one that did not end in time,
    // but with both outputs empty.
    if (!program.start(arguments)) {
        check.status = StagedProgram::DID_NOT_EXIT;
        return check;
    }
    check.status = program.exitStatus(bound);
    check.output = program.output();
    check.errors = program.errorOutput();
    return check;
}

std::vector<std::string> replaysWrittenIn(const std::string& runDirectory) {
    std::vector<std::string> paths;
    std::error_code error;
    // With the error code, a missing replays folder gives an empty list instead of an exception.
    // The order of the paths is unspecified.
    for (std::filesystem::directory_iterator entry(std::filesystem::path(runDirectory) / "replays", error),
         end;
         !error && entry != end; entry.increment(error)) {
        paths.push_back(entry->path().string());
    }
    return paths;
}

std::string withoutTheStartingPress(const std::string& replayText) {
    const std::string press = "\npress P\n";
    const std::size_t found = replayText.find(press);
    if (found == std::string::npos) {
        return replayText;
    }
    // The + 1 keeps the line break before the press: "a\npress P\nb" becomes "a\nb". Only the
    // first such line goes.
    return replayText.substr(0, found + 1) + replayText.substr(found + press.size());
}

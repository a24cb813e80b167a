#pragma once

#include "EngineStart.h"

#include <string>

class ReplayFile;

// Plays a recorded game back (see ReplayFile): in the window at the game's own speed for a person to watch,
// or without a window as fast as it goes to check that the game still comes out as it did.
class ReplayPlayer {
public:
    // Exit statuses of verify().
    static const int SAME_OUTCOME = 0;
    static const int OTHER_OUTCOME = 1;
    static const int UNREADABLE = 2;

    // Plays the replay in the file back without a window and prints one line on standard output: the final
    // score and the number of steps, and, when they differ from the file's trailer, which ones do; or how
    // the game played back left the course the file gives it (see PlaybackCourse), where playback ended.
    // SAME_OUTCOME or OTHER_OUTCOME; UNREADABLE, with a line on standard error, when the file cannot be read
    // as a replay (the line names the file and the line of the fault), when a file of the game's data cannot
    // be read (the line names it with its folder), when the engine cannot start, or when the line cannot be
    // written.
    static int verify(const std::string& path);
    // Plays the replay, read already, back without a window, as verify() does, and leaves the line that
    // verify() prints in `outcomeLine`: the same outcome also needs the creature of the game played to be
    // the one the header names. SAME_OUTCOME or OTHER_OUTCOME; UNREADABLE, with a line on standard error,
    // when a file of the game's data cannot be read or the engine cannot start. One check per process: it
    // starts and stops the engine's managers.
    static int check(const ReplayFile& replay, std::string* outcomeLine);
    // Plays the replay in the file back in the window at the game's speed, marked as a replay with how far
    // it has got (see ReplayMark), shows its game-over page for a few seconds and returns 0; playback that
    // leaves the file's course ends where it does. Escape or closing the window ends it sooner, and M, F11
    // and Alt+Enter work as on every page. UNREADABLE as verify() says, also when the font cannot be read.
    static int watch(const std::string& path);

    // Sets a started engine up to play the replay: puts the title page with the origin's creature chosen into
    // the world, numbers the next step as the origin's and starts the tape deck on the replay's input. The
    // game loop then plays it, and ends `stepsAfterOutcome` steps after the outcome is known (see
    // PlaybackCourse): its game-over page, or the step where it left its file's course; Replays tells how it
    // went.
    static void beginPlayback(const ReplayFile& replay, int stepsAfterOutcome);
    // Reads the replay, or writes the fault on standard error as verify() does; whether it was read.
    static bool read(const std::string& path, ReplayFile* replay);

private:
    // Starts the engine and plays the replay, read already, back up to `stepsAfterOutcome` steps after its
    // outcome is known, and writes that outcome to the log. 0, or UNREADABLE as verify() says.
    static int playRead(const ReplayFile& replay, EngineStart how, int stepsAfterOutcome);
    // Decides the outcome of playback that ran to where its course ends, and logs where it ended and how.
    static void endPlayback(const ReplayFile& replay);
    // Says on standard error that the file of the game's data cannot be read, naming it with its folder;
    // UNREADABLE.
    static int missingData(const std::string& file);
    // The line verify() prints: how the course went, and where the world first departed from the file's
    // checkpoints, if it did.
    static std::string outcome(const ReplayFile& replay);
    // How the course of the playback went, and the outcome's differences from the trailer.
    static std::string courseLine(const ReplayFile& replay);
    // The line for a game over of the file's game.
    static std::string gameOverLine(const ReplayFile& replay);
};

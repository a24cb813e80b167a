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
    // score and the number of steps, and, when they differ from the file's trailer, which ones do.
    // SAME_OUTCOME or OTHER_OUTCOME; UNREADABLE, with a line on standard error, when the file cannot be read
    // as a replay (the line names the file and the line of the fault), when a file of the game's data cannot
    // be read (the line names it), or when the engine cannot start.
    static int verify(const std::string& path);
    // Plays the replay in the file back in the window at the game's speed, marked as a replay with how far
    // it has got (see ReplayMark), shows its game-over page for a few seconds and returns 0; Escape or
    // closing the window ends it sooner, and M, F11 and Alt+Enter work as on every page. UNREADABLE as
    // verify() says, also when the font cannot be read.
    static int watch(const std::string& path);

    // Sets a started engine up to play the replay: puts the title page with the origin's creature chosen into
    // the world, numbers the next step as the origin's and starts the tape deck on the replay's input. The
    // game loop then plays it, and ends after the step `lastStep`, or at the game-over page when
    // `stopAtGameOver`; Replays tells how the game ended.
    static void beginPlayback(const ReplayFile& replay, int lastStep, bool stopAtGameOver);

private:
    // Reads the replay, starts the engine and plays the replay back up to `stepsAfterGame` steps after its
    // game's last one, or to the game-over page when `stopAtGameOver`. 0, or UNREADABLE as verify() says.
    static int play(const std::string& path, EngineStart how, int stepsAfterGame, bool stopAtGameOver,
                    ReplayFile* replay);
    // Says on standard error that the file of the game's data cannot be read; UNREADABLE.
    static int missingData(const std::string& file);
    // Reads the replay, or writes the fault on standard error; whether it was read.
    static bool read(const std::string& path, ReplayFile* replay);
    // The line verify() prints.
    static std::string outcome(const ReplayFile& replay);
};

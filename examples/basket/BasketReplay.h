#pragma once

#include <string>

/// Basket's replays, which prove themselves: a game played with `basket --record FILE` is written to FILE as
/// the input it got (zn::TapeDeck) and the checkpoints of its world (zn::WorldCheckpoints), every second and
/// at its end; `basket --check FILE` plays that input back without a window and says whether the world came
/// out the same at every checkpoint, or where it first departed.
class BasketReplay {
public:
    /// Starts recording the game's input and checkpoints, before its objects are made.
    static void record();
    /// Ends the game: takes a checkpoint of the world as it ends, in play as in playback, and ends the loop
    /// after this step.
    static void gameEnds();
    /// Writes the recording to the file; 0, or -1 when it cannot be written.
    static int save(const std::string& path);
    /// Plays the file back without a window, prints "same" or where the world departs, and returns 0 when
    /// the same, 1 when it departs, 2 when the file cannot be read or the engine cannot start.
    static int check(const std::string& path);
};

#pragma once

/// What a gamepad's controls stand for, which depends on where the player is: on the pages Start plays and
/// the face buttons choose, in play they attack and dodge, and while paused Start resumes and Back gives up.
/// Each layout is a set of the keys the game already has, so a game played with a pad is recorded, and
/// plays back, as the same keys typed.
class PadLayouts {
public:
    /// The pages' layout: Start is P, A is C (the creature select), X, Y and B are 1, 2 and 3 (the three
    /// creatures), Back is B (back), and the d-pad and the stick are the arrows.
    static void usePages();
    /// The layout of play: the d-pad and the stick are the arrows, A is Q (the first attack), B is E (the
    /// second), X and both shoulders are Shift (the dodge), Start is Esc (pause).
    static void usePlay();
    /// The layout of a paused game: Start is Esc (resume), Back is Q (give up); nothing else does anything.
    static void usePaused();
};

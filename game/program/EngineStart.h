#pragma once

// How the game's engine starts: with the window, sounds and music for play, or without a window and with the
// sprites alone for checking a recorded game as fast as it goes.
enum class EngineStart { WINDOW, HEADLESS };

// Starts the engine for the game: starts the game manager, writes "Game Manager Started." to the log, sets
// the world's boundary to 240 x 72 cells, flushes the log after every write and loads the game's resources.
// When the engine cannot start, writes "Error loading Game Manager." to the log after what failed there, says
// on standard error that the game cannot start, with that failure and the log's path, and returns -1; 0
// otherwise.
int startEngine(EngineStart how);

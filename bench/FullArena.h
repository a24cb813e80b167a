#pragma once

// The game at full load, for the frame benchmarks of the desktop and the web page: the game manager started
// on its platform, the game's resources loaded, and the walled arena filled with the creature, the walls and
// Snareballs up to `objects` objects in all, every one moving, colliding and taking step events, and kept
// evenly spread over the arena for as long as the benchmark runs. The log is stopped (it would fill with
// loading lines), and the calendar second fixed, so every run is the same. Needs the game's data in the
// working directory. 0 once ready; -1 when the game manager does not start.
int prepareFullArena(int objects);

#pragma once

namespace zn {
class Object;
}

// The keys the game-over page offers while a replay is watched. The player's keys it names, P and R, do
// nothing then: the keys pressed are the watcher's, and of those Esc ends the watching, which also ends by
// itself a few seconds after the page comes up. The line that stands in place of the player's keys:
extern const char* const WATCHERS_KEYS;

// While a tape plays back, gives the game-over page a copy of its sprite in which the line that names the
// player's keys names the watcher's instead; the page as played is left as it is.
void offerWatchersKeys(zn::Object* page);

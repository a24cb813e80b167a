#pragma once

namespace zn {
class ViewObject;
}

/// Sets a started engine up for a round of Basket: loads the sprite and the sound, seeds the random letters
/// with the time, read through the tape deck so that a playback seeds them alike, and makes the objects (the
/// basket, the director, the two counters). The "Caught" counter, whose value is the score.
zn::ViewObject* startBasketGame();

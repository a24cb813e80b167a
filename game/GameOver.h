#pragma once

#include <zn/ViewObject.h>

// The screen that ends a game. It shows the game-over picture in the middle of the view, plays the
// game-over sound, clears the displays but keeps the score, frozen, at the top centre, and waits for P.
// When it goes it sweeps the finished game's field from the world and brings back the title page.
class GameOver : public zn::ViewObject {
public:
    GameOver();
    // Removes the field, the creature, the enemies and the displays, and makes a new title page, unless the
    // program is ending.
    ~GameOver() override;

    // P pressed marks the screen for deletion; every keyboard event is taken (1), others are not (0).
    int handleEvent(const zn::Event* event) override;
    // Draws the game-over picture centred on the object's position.
    int draw() override;
};

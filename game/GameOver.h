#pragma once

#include <zn/ViewObject.h>

#include <string>

// The screen that ends a game. It shows the game-over picture in the middle of the view, plays the
// game-over sound, clears the displays but keeps the score, frozen, at the top centre, records it in the
// creature's best scores, and waits for P. When it goes it sweeps the finished game's field from the world
// and brings back the title page. R does the same and starts a new game with the same creature at once.
class GameOver : public zn::ViewObject {
public:
    GameOver();
    // Removes the field, the creature, the enemies and the displays, and makes a new title page, unless the
    // program is ending or R has started the next game.
    ~GameOver() override;

    // P marks the screen for deletion; R starts the next game at once (see playAgain). Every keyboard event
    // is taken (1), others are not (0).
    int handleEvent(const zn::Event* event) override;
    // Draws the game-over picture centred on the object's position.
    int draw() override;

private:
    // Queues the finished game's field, creature, enemies and displays for deletion.
    void sweepField();
    // Removes the finished game's attacks that would otherwise fly on into the next game.
    static void sweepFlyingAttacks();
    // Sweeps the field and the flying attacks, leaves, and starts a new game with the same creature from a
    // new title page: a game that R starts begins fresh, so that its replay holds it alone.
    void playAgain();

    // The name of the creature that played ("Sparkit", ...), or empty if none was in the world.
    std::string m_creature;
    // Whether R has started the next game.
    bool m_playingAgain = false;
};

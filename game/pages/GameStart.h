#pragma once

#include <zn/Key.h>
#include <zn/ViewObject.h>

#include <string>

namespace zn {
class EventKeyboard;
class Music;
} // namespace zn

class ChooseCreatureNotice;

// The game's menus: the title page, the instructions, the creature-select page and a guide page per
// creature, one page at a time in the middle of the screen, moved between with single key presses. It plays
// the menu music and remembers the chosen creature; P on the title page starts play with it (building the
// arena), or, with none chosen yet, puts up a notice that says how to choose one; Q there ends the program
// where it can end (not in a web page: see zn::GameManager::canQuit).
// H there opens the best-scores page, which draws itself over the screen (see BestScoresPage). Only one
// exists at a time.
class GameStart : public zn::ViewObject {
public:
    // The pages: a guide page for each creature of the roster, in its order.
    enum State : int {
        TITLE,
        INSTRUCTIONS,
        SELECT,
        GUIDE_SPARKIT,
        GUIDE_DASHEL,
        GUIDE_MOLDEN,
        BEST_SCORES,
    };

    // The title page, with the menu music looping and no creature chosen.
    GameStart();

    // Keyboard events go to the page logic (1); every other event is ignored (0).
    int handleEvent(const zn::Event* event) override;
    // Draws the current page's sprite centred on the object's position; nothing while the best-scores page
    // is up.
    int draw() override;

    // Builds the field for the chosen creature: the displays, the creature, the spawners, the obstacles and
    // the walls; the view follows the creature and the title object leaves the world.
    void startGame();
    // Chooses the creature (its label in the roster, resources/Roster.h) and starts play with it at once, as
    // choosing it on the select page and pressing P does, on a field from which the game before was swept
    // whole.
    void playWith(const std::string& character);

    // Chooses the creature (its label in the roster) and shows the title page, as the select page's
    // number keys do.
    void chooseCharacter(const std::string& character);

    State getState() const { return m_state; }
    // The chosen creature's label in the roster; empty until one is chosen.
    const std::string& getCharacter() const { return m_character; }

private:
    void handleKeyboard(const zn::EventKeyboard* keyboard);
    void handleTitleKey(zn::Key key);
    void handleSelectKey(zn::Key key);
    // Shows the page with the sprite of that label at once and moves to the state.
    void show(const std::string& spriteLabel, State state);
    void showSelectPage();
    void showBestScores();
    // Puts up the notice that a creature must be chosen first, unless it is up.
    void askForACreature();
    // Takes the notice away, if it is up.
    void takeNoticeAway();
    // Builds the field as startGame() says; whether an attack of an earlier game still flies into it, which
    // its replay must then begin with.
    void beginGame(bool earlierAttackFlies);

    zn::Music* m_music;
    State m_state = TITLE;
    std::string m_character;
    ChooseCreatureNotice* m_notice = nullptr;
};

#pragma once

#include <zn/Object.h>

namespace zn {
class EventKeyboard;
class Music;
} // namespace zn

class MuteMark;
class PauseNotice;

// The keys that work on every page besides the pages' own: Esc pauses play and resumes it (it does nothing
// on the menu pages and the game-over page), M mutes all sound and brings it back (the choice is kept for
// the next run, and a mark shows while muted), F11 and Alt+Enter switch between the window and full screen.
// Play also pauses when the window loses the keyboard focus, and stays paused until Esc. A pause stops the
// world (see zn::GameManager::setPaused) and the battle music, and puts a notice in the screen's first row;
// Q while paused gives the game up (see GivingUp). One lives for the whole run, listening while the game is
// paused; its type is "ArcadeKeys".
//
// While a replay is watched, the keys pressed are the watcher's, not the game's: M, F11 and Alt+Enter work
// as always, and Esc, which the engine takes to end the watching, never pauses.
class ArcadeKeys : public zn::Object {
public:
    // Whose keys these are: the player's, or those of someone watching a replay.
    enum class Keys { PLAYING, WATCHING };

    // Mutes the sound, or lets it be heard, as the kept setting says.
    explicit ArcadeKeys(Keys keys = Keys::PLAYING);

    // Keyboard events go to the keys above, focus events to the pause on a lost focus; 1 for those two,
    // 0 for any other event.
    int handleEvent(const zn::Event* event) override;

private:
    void handleKey(const zn::EventKeyboard* keyboard);
    void togglePause();
    void pause();
    void resume();
    // Resumes play, the battle music left stopped, for the game to end at the next step.
    void giveUp();
    void setMuted(bool muted);
    static void toggleFullScreen();
    // Whether a creature is in play (the world holds one and the game-over page is not up) and its game is
    // not being given up.
    static bool playIsOn();
    // Whether the frame being run is paused and no key of it has asked to resume.
    static bool pausedNow();

    MuteMark* m_muteMark;
    PauseNotice* m_notice = nullptr;
    // The battle music, when the pause stopped it.
    zn::Music* m_pausedMusic = nullptr;
};

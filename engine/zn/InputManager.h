#pragma once

#include "EventKeyboard.h"
#include "EventMouse.h"
#include "EventText.h"
#include "EventWheel.h"
#include "Key.h"
#include "Manager.h"
#include "PadKeys.h"

#include <bitset>

namespace zn {

struct WindowEvent;

/// Turns keyboard and mouse activity in the display's window into keyboard and mouse events for the objects
/// registered for "zn::keyboard" and "zn::mouse". Once per frame it drains the window's queue (presses,
/// releases, pointer moves, clicks), then sends a held event for every known key and mouse button that is
/// down. The window gaining or losing the keyboard focus is told to the objects registered for "zn::focus",
/// once per lasting change. Keys and buttons count as held only while the window has the keyboard focus:
/// what is typed into another program never drives the game. A key that is down when the focus leaves is
/// sent as released, and counts again only once it is pressed anew.
///
/// The 68 keys SPACE to BACKSPACE are always heard; the rest of the keyboard (KEYPAD_0 on) once a game asks
/// for the whole keyboard. The characters the player types go to the objects registered for "zn::text",
/// and the mouse wheel to those registered for "zn::wheel"; neither is sent, or recorded on a tape, while
/// no object is registered for it.
class InputManager : public Manager {
public:
    /// The most characters of typed text sent in one frame; the player's typing never comes near it.
    static const int FRAME_MOST_TEXT = 32;

    /// The input manager, made on first use.
    static InputManager& instance();

    /// True for "zn::keyboard", "zn::watcher-keyboard", "zn::mouse", "zn::focus", "zn::text" and
    /// "zn::wheel" only.
    bool acceptsEventType(const std::string& type) const override;
    /// Turns key repeat off for the display's window and notes whether it has the focus; -1 while the
    /// display manager is not started.
    int start() override;
    /// Turns key repeat back on, if the display manager is started.
    void stop() override;

    /// Sends this frame's events: the window's, oldest first (typed text beyond FRAME_MOST_TEXT characters
    /// left out), then held keys, then held buttons. A request to
    /// close the window ends the game loop. Nothing without a window. While the tape deck plays back, sends
    /// the tape's events instead (see TapeDeck).
    void pollInput();
    /// Whether the window has the keyboard focus, as the events polled so far tell.
    bool windowHasFocus() const { return m_focused; }

    /// From now on the whole keyboard is heard (`on`), or only the 68 keys SPACE to BACKSPACE: the keypad's
    /// digits and operators, its Enter (on the page; SFML reports it as ENTER), the punctuation keys, Home,
    /// End, Page Up, Page Down, Insert, Delete, both Alt and system keys, Menu and F13 to F15 are then
    /// pressed, held and released as the others are, and on the page the browser no longer acts on them. Off
    /// at first, so that a game made for the 68 keys hears nothing else.
    void hearWholeKeyboard(bool on);
    /// Whether the whole keyboard is heard.
    bool hearsWholeKeyboard() const { return m_wholeKeyboard; }

    /// From now on a gamepad's controls stand for `keys`, on platforms that read pads: a control pressed,
    /// held or let go is sent as its key pressed, held or released, as if typed, and recorded so on the tape.
    /// A control down as the keys change stands for nothing until it is let go. No control stands for any
    /// key until this is called.
    void usePadKeys(const PadKeys& keys);

    /// Builds a keyboard event and sends it to the objects registered for "zn::keyboard"; the tape deck notes
    /// it first.
    void sendKeyboard(Key key, KeyboardAction action, bool withAlt = false);
    /// Builds a mouse event, the position in cells, and sends it to the objects registered for "zn::mouse";
    /// the tape deck notes it first.
    void sendMouse(MouseAction action, MouseButton button, const Vector& position);
    /// Builds a text event of the character and sends it to the objects registered for "zn::text"; the tape
    /// deck notes it first. Nothing while no object is registered for it.
    void sendText(char32_t codePoint);
    /// Builds a wheel event, the scroll and position in cells, and sends it to the objects registered for
    /// "zn::wheel"; the tape deck notes it first. Nothing while no object is registered for it.
    void sendWheel(float rows, float columns, const Vector& position);

private:
    InputManager();
    void handleWindowEvent(const WindowEvent& event);
    /// During playback the window's events are not the game's: Escape and the close request end the game
    /// loop, and other key presses go to the objects registered for "zn::watcher-keyboard".
    void handleWindowDuringPlayback();
    void noteFocusChange();
    void releaseHeldKeys();
    void sendHeldKeys();
    void sendHeldButtons();
    /// Whether a key the window reported is heard: one of the 68, or any while the whole keyboard is.
    bool hears(Key key) const;
    /// The number of keys polled: the 68, or the whole keyboard's.
    int polledKeyCount() const;
    void handleTypedText(char32_t codePoint);
    void handleWheel(const WindowEvent& event);

    /// Whether the window had the keyboard focus when last told.
    bool m_focused = false;
    /// Keys that were down when the focus left, by key value: not held again until pressed again.
    std::bitset<KEY_COUNT> m_heldWhenFocusLeft;
    /// Whether the whole keyboard is heard.
    bool m_wholeKeyboard = false;
    /// The characters typed in the frame being polled.
    int m_textThisFrame = 0;
};

} // namespace zn

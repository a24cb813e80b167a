#pragma once

#include "EventKeyboard.h"
#include "EventMouse.h"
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
class InputManager : public Manager {
public:
    /// The input manager, made on first use.
    static InputManager& instance();

    /// True for "zn::keyboard", "zn::watcher-keyboard", "zn::mouse" and "zn::focus" only.
    bool acceptsEventType(const std::string& type) const override;
    /// Turns key repeat off for the display's window and notes whether it has the focus; -1 while the
    /// display manager is not started.
    int start() override;
    /// Turns key repeat back on, if the display manager is started.
    void stop() override;

    /// Sends this frame's events: the window's, oldest first, then held keys, then held buttons. A request to
    /// close the window ends the game loop. Nothing without a window. While the tape deck plays back, sends
    /// the tape's events instead (see TapeDeck).
    void pollInput();
    /// Whether the window has the keyboard focus, as the events polled so far tell.
    bool windowHasFocus() const { return m_focused; }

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

    /// Whether the window had the keyboard focus when last told.
    bool m_focused = false;
    /// Keys that were down when the focus left, by key value: not held again until pressed again.
    std::bitset<POLLED_KEY_COUNT> m_heldWhenFocusLeft;
};

} // namespace zn

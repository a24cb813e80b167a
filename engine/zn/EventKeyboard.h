#pragma once

#include "Event.h"
#include "Key.h"

namespace zn {

/// The type name of keyboard events.
const char* const KEYBOARD_EVENT = "zn::keyboard";
/// The type name of the keyboard events of someone watching a tape play back (see TapeDeck): the keys
/// pressed at the window then are not the game's, and reach only the objects registered for this type,
/// never those registered for "zn::keyboard".
const char* const WATCHER_KEYBOARD_EVENT = "zn::watcher-keyboard";

/// What happened to a key.
enum class KeyboardAction : int {
    UNDEFINED = -1, ///< Not set yet.
    PRESSED,        ///< The window reported the key going down.
    RELEASED,       ///< The window reported the key going up.
    HELD,           ///< The key is down at this frame's poll (sent every frame while it stays down).
};

/// A key went down, came up, or is being held. Built with key and action undefined; the input manager
/// sets both before sending it, and whether an Alt key was down with it.
class EventKeyboard : public Event {
public:
    /// A keyboard event with key and action UNDEFINED.
    EventKeyboard() { setType(KEYBOARD_EVENT); }

    /// The key.
    Key getKey() const { return m_key; }
    /// Sets the key.
    void setKey(Key key) { m_key = key; }
    /// What happened to the key.
    KeyboardAction getAction() const { return m_action; }
    /// Sets what happened to the key.
    void setAction(KeyboardAction action) { m_action = action; }
    /// Whether an Alt key was down when the key went down or came up (Alt+Enter and the like); always false
    /// for HELD events.
    bool withAlt() const { return m_withAlt; }
    /// Sets whether an Alt key was down with the key.
    void setWithAlt(bool withAlt) { m_withAlt = withAlt; }

private:
    Key m_key = Key::UNDEFINED;
    KeyboardAction m_action = KeyboardAction::UNDEFINED;
    bool m_withAlt = false;
};

} // namespace zn

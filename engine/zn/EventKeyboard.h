#pragma once

#include "Event.h"
#include "Key.h"

namespace zn {

const char* const KEYBOARD_EVENT = "zn::keyboard";

/// What happened to a key.
enum class KeyboardAction : int {
    UNDEFINED = -1,
    PRESSED,  // the window reported the key going down
    RELEASED, // the window reported the key going up
    HELD,     // the key is down at this frame's poll (sent every frame while it stays down)
};

/// A key went down, came up, or is being held. Built with key and action undefined; the input manager
/// sets both before sending it, and whether an Alt key was down with it.
class EventKeyboard : public Event {
public:
    EventKeyboard() { setType(KEYBOARD_EVENT); }

    Key getKey() const { return m_key; }
    void setKey(Key key) { m_key = key; }
    KeyboardAction getAction() const { return m_action; }
    void setAction(KeyboardAction action) { m_action = action; }
    /// Whether an Alt key was down when the key went down or came up (Alt+Enter and the like); always false
    /// for HELD events.
    bool withAlt() const { return m_withAlt; }
    void setWithAlt(bool withAlt) { m_withAlt = withAlt; }

private:
    Key m_key = Key::UNDEFINED;
    KeyboardAction m_action = KeyboardAction::UNDEFINED;
    bool m_withAlt = false;
};

} // namespace zn

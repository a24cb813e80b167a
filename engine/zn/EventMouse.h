#pragma once

#include "Event.h"
#include "Vector.h"

namespace zn {

const char* const MOUSE_EVENT = "zn::mouse";

/// What the mouse did.
enum class MouseAction : int {
    UNDEFINED = -1,
    CLICKED, // the window reported a button going down
    HELD,    // a button is down at this frame's poll
    MOVED,   // the window reported the pointer moving
};

/// Which mouse button; UNDEFINED in every MOVED event.
enum class MouseButton : int {
    UNDEFINED = -1,
    LEFT,
    RIGHT,
    MIDDLE,
};

/// A pointer move, a click or a held button, with the pointer's position in character cells.
class EventMouse : public Event {
public:
    EventMouse() { setType(MOUSE_EVENT); }

    MouseAction getAction() const { return m_action; }
    void setAction(MouseAction action) { m_action = action; }
    MouseButton getButton() const { return m_button; }
    void setButton(MouseButton button) { m_button = button; }
    Vector getPosition() const { return m_position; }
    void setPosition(const Vector& position) { m_position = position; }

private:
    MouseAction m_action = MouseAction::UNDEFINED;
    MouseButton m_button = MouseButton::UNDEFINED;
    Vector m_position;
};

} // namespace zn

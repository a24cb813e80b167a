#pragma once

#include "Event.h"
#include "Vector.h"

namespace zn {

/// The type name of mouse events.
const char* const MOUSE_EVENT = "zn::mouse";

/// What the mouse did.
enum class MouseAction : int {
    UNDEFINED = -1, ///< Not set yet.
    CLICKED,        ///< The window reported a button going down.
    HELD,           ///< A button is down at this frame's poll.
    MOVED,          ///< The window reported the pointer moving.
};

/// Which mouse button; UNDEFINED in every MOVED event.
enum class MouseButton : int {
    UNDEFINED = -1, ///< No button, or one the engine does not name.
    LEFT,           ///< The left button.
    RIGHT,          ///< The right button.
    MIDDLE,         ///< The middle button (the wheel pressed).
};

/// A pointer move, a click or a held button, with the pointer's position in character cells.
class EventMouse : public Event {
public:
    /// A mouse event with action and button UNDEFINED, at (0, 0).
    EventMouse() { setType(MOUSE_EVENT); }

    /// What the mouse did.
    MouseAction getAction() const { return m_action; }
    /// Sets what the mouse did.
    void setAction(MouseAction action) { m_action = action; }
    /// The button concerned.
    MouseButton getButton() const { return m_button; }
    /// Sets the button concerned.
    void setButton(MouseButton button) { m_button = button; }
    /// The pointer's position in the window, in cells from its top-left corner, fractions kept.
    Vector getPosition() const { return m_position; }
    /// Sets the pointer's position, in cells.
    void setPosition(const Vector& position) { m_position = position; }

private:
    MouseAction m_action = MouseAction::UNDEFINED;
    MouseButton m_button = MouseButton::UNDEFINED;
    Vector m_position;
};

} // namespace zn

#pragma once

#include "EventMouse.h"
#include "Key.h"

namespace zn {

/// Something that happened to the window, as a platform reports it: a key went down or came up, the pointer
/// moved, a mouse button went down, the keyboard focus changed, or the player asked to close the window.
struct WindowEvent {
    /// What happened.
    enum class Type {
        KEY_PRESSED,
        KEY_RELEASED,
        POINTER_MOVED,
        BUTTON_PRESSED,
        FOCUS_CHANGED,
        CLOSE_REQUESTED
    };

    /// What happened.
    Type type = Type::CLOSE_REQUESTED;
    /// The key of a press or a release; UNDEFINED for a key the engine does not name.
    Key key = Key::UNDEFINED;
    /// Whether an Alt key was down with the key.
    bool withAlt = false;
    /// The button of a press; UNDEFINED for a button the engine does not name.
    MouseButton button = MouseButton::UNDEFINED;
    /// The pointer's place, for a move or a button press: in window pixels from the window's top-left corner,
    /// or the cell, as the platform's pointerUnits() says.
    int x = 0; ///< Across: pixels or columns.
    int y = 0; ///< Down: pixels or rows.
};

} // namespace zn

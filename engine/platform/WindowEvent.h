#pragma once

#include "zn/EventMouse.h"
#include "zn/Key.h"

namespace zn {

/// Something that happened to the window, as a platform reports it: a key went down or came up, the pointer
/// moved, a mouse button went down, the keyboard focus changed, the player asked to close the window, typed a
/// character or turned the mouse wheel.
struct WindowEvent {
    /// What happened.
    enum class Type {
        KEY_PRESSED,
        KEY_RELEASED,
        POINTER_MOVED,
        BUTTON_PRESSED,
        FOCUS_CHANGED,
        CLOSE_REQUESTED,
        TEXT_TYPED,
        WHEEL_TURNED
    };

    /// What happened.
    Type type = Type::CLOSE_REQUESTED;
    /// The key of a press or a release; UNDEFINED for a key the engine does not name.
    Key key = Key::UNDEFINED;
    /// Whether an Alt key was down with the key.
    bool withAlt = false;
    /// The button of a press; UNDEFINED for a button the engine does not name.
    MouseButton button = MouseButton::UNDEFINED;
    /// The pointer's place in the window, in pixels from its top-left corner, for a move or a button press.
    int x = 0;
    int y = 0;
    /// The character typed, a Unicode code point, for typed text (control characters included: the input
    /// manager leaves them out).
    char32_t codePoint = 0;
    /// The scroll of a wheel turned, in cells: rows positive further down, columns positive to the right
    /// (see EventWheel); the pointer's place is in x and y.
    float wheelRows = 0.0f;
    float wheelColumns = 0.0f;
};

} // namespace zn

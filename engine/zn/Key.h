#pragma once

#include <string>

namespace zn {

/// The keys the engine reports. Every other key of the keyboard produces no keyboard event.
enum class Key : int {
    UNDEFINED = -1,
    SPACE,
    ENTER,
    ESCAPE,
    TAB,
    LEFT_ARROW,
    RIGHT_ARROW,
    UP_ARROW,
    DOWN_ARROW,
    PAUSE,
    MINUS, ///< The numeric keypad's minus.
    PLUS,  ///< The numeric keypad's plus.
    TILDE,
    PERIOD,
    COMMA,
    SLASH,
    LEFT_CONTROL,
    RIGHT_CONTROL,
    LEFT_SHIFT,
    RIGHT_SHIFT,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    NUM_1,
    NUM_2,
    NUM_3,
    NUM_4,
    NUM_5,
    NUM_6,
    NUM_7,
    NUM_8,
    NUM_9, ///< NUM_1 to NUM_9 and NUM_0 are the number row above the letters.
    NUM_0,
    BACKSPACE,
};

/// The number of keys, every one of them polled every frame: their values run from 0 to POLLED_KEY_COUNT - 1.
const int POLLED_KEY_COUNT = 68;

/// The key polled at position `index` (0 to POLLED_KEY_COUNT - 1) of the polling order: A to Z, NUM_0 to
/// NUM_9, BACKSPACE, ESCAPE, LEFT_CONTROL, LEFT_SHIFT, RIGHT_CONTROL, RIGHT_SHIFT, COMMA, PERIOD, SLASH,
/// TILDE, SPACE, ENTER, TAB, PLUS, MINUS, LEFT_ARROW, RIGHT_ARROW, UP_ARROW, DOWN_ARROW, F1 to F12, PAUSE.
Key polledKey(int index);

/// The key's name as written in text files: its enumerator's name ("A", "LEFT_ARROW", "NUM_1");
/// "UNDEFINED" for any value that is not a key.
const char* keyName(Key key);
/// The key of that name; UNDEFINED for a name that is no key's.
Key keyNamed(const std::string& name);

} // namespace zn

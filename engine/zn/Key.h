#pragma once

#include <string>

namespace zn {

/// The keys the engine reports. The first 68, SPACE to BACKSPACE, are always reported; the rest of the
/// keyboard, KEYPAD_0 on, only once a game asks for the whole keyboard (InputManager::hearWholeKeyboard()).
/// Every other key produces no keyboard event.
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
    KEYPAD_0, ///< KEYPAD_0 to KEYPAD_9 are the numeric keypad's digits.
    KEYPAD_1,
    KEYPAD_2,
    KEYPAD_3,
    KEYPAD_4,
    KEYPAD_5,
    KEYPAD_6,
    KEYPAD_7,
    KEYPAD_8,
    KEYPAD_9,
    KEYPAD_MULTIPLY,
    KEYPAD_DIVIDE,
    KEYPAD_PERIOD, ///< The keypad's decimal point; reported by the page only (SFML 2.5 does not name it).
    KEYPAD_ENTER,  ///< Reported by the page only: SFML 2.5 reports the keypad's Enter as ENTER.
    SEMICOLON,
    QUOTE,
    LEFT_BRACKET,
    RIGHT_BRACKET,
    BACKSLASH,
    EQUAL,
    HYPHEN, ///< The minus key beside the number row; MINUS is the keypad's.
    HOME,
    END,
    PAGE_UP,
    PAGE_DOWN,
    INSERT,
    DELETE,
    LEFT_ALT,
    RIGHT_ALT,
    LEFT_SYSTEM,  ///< The left Windows, Command or Super key.
    RIGHT_SYSTEM, ///< The right Windows, Command or Super key.
    MENU,
    F13,
    F14,
    F15,
    INTL_BACKSLASH, ///< The key beside the left Shift of an ISO keyboard; reported by the page only.
};

/// The number of keys always reported, every one of them polled every frame: their values run from 0 to
/// POLLED_KEY_COUNT - 1.
const int POLLED_KEY_COUNT = 68;
/// The number of keys of the whole keyboard, the 68 among them: their values run from 0 to KEY_COUNT - 1.
/// The keys from POLLED_KEY_COUNT on are polled too while the whole keyboard is heard.
const int KEY_COUNT = 104;

/// The key polled at position `index` (0 to KEY_COUNT - 1) of the polling order: A to Z, NUM_0 to NUM_9,
/// BACKSPACE, ESCAPE, LEFT_CONTROL, LEFT_SHIFT, RIGHT_CONTROL, RIGHT_SHIFT, COMMA, PERIOD, SLASH, TILDE,
/// SPACE, ENTER, TAB, PLUS, MINUS, LEFT_ARROW, RIGHT_ARROW, UP_ARROW, DOWN_ARROW, F1 to F12, PAUSE; then the
/// rest of the keyboard in the order of their values, KEYPAD_0 to INTL_BACKSLASH.
Key polledKey(int index);

/// The key's name as written in text files: its enumerator's name ("A", "LEFT_ARROW", "NUM_1", "KEYPAD_7");
/// "UNDEFINED" for any value that is not a key.
const char* keyName(Key key);
/// The key of that name; UNDEFINED for a name that is no key's.
Key keyNamed(const std::string& name);
/// The key's name as a game shows it to the player, in key hints or on a page of keys: "A", "1", "F5",
/// "Space", "Left Arrow", "Keypad 7", "Keypad +", "Page Up", "Left Alt", and the character a punctuation key
/// bears on a US keyboard ("[", ";", "`"); "Unknown" for any value that is not a key.
const char* keyLabel(Key key);

} // namespace zn

/*
 * Turns the browser's key codes and mouse button numbers into the engine's keys and buttons,
 * keeping no state between calls. A key code is looked up in a table of names first, then offered
 * to small readers that recognise the patterned codes and count from the first key of a run.
 * UNDEFINED means "not mine" at every step, so the search moves on and the caller sees it only
 * when all have declined. The whole keyboard's lookup tries its own names and the keypad's digits
 * before falling back on the ordinary one.
 */
#include "platform/web/WebKeys.h"

namespace zn {

namespace {

struct NamedKey {
    const char* code;
    Key key;
};

// The keys that are not letters, digits or function keys, by their codes; both Enter keys are Enter, as
// they are on the desktop.
const NamedKey NAMED_KEYS[] = {
    {"Space", Key::SPACE},
    {"Enter", Key::ENTER},
    {"NumpadEnter", Key::ENTER},
    {"Escape", Key::ESCAPE},
    {"Tab", Key::TAB},
    {"ArrowLeft", Key::LEFT_ARROW},
    {"ArrowRight", Key::RIGHT_ARROW},
    {"ArrowUp", Key::UP_ARROW},
    {"ArrowDown", Key::DOWN_ARROW},
    {"Pause", Key::PAUSE},
    {"NumpadSubtract", Key::MINUS},
    {"NumpadAdd", Key::PLUS},
    {"Backquote", Key::TILDE},
    {"Period", Key::PERIOD},
    {"Comma", Key::COMMA},
    {"Slash", Key::SLASH},
    {"ControlLeft", Key::LEFT_CONTROL},
    {"ControlRight", Key::RIGHT_CONTROL},
    {"ShiftLeft", Key::LEFT_SHIFT},
    {"ShiftRight", Key::RIGHT_SHIFT},
    {"Backspace", Key::BACKSPACE},
};

// The rest of the keyboard, reported only while the whole keyboard is heard; the keypad's Enter is then a
// key of its own.
const NamedKey WHOLE_KEYBOARD_KEYS[] = {
    {"NumpadEnter", Key::KEYPAD_ENTER},
    {"NumpadMultiply", Key::KEYPAD_MULTIPLY},
    {"NumpadDivide", Key::KEYPAD_DIVIDE},
    {"NumpadDecimal", Key::KEYPAD_PERIOD},
    {"Semicolon", Key::SEMICOLON},
    {"Quote", Key::QUOTE},
    {"BracketLeft", Key::LEFT_BRACKET},
    {"BracketRight", Key::RIGHT_BRACKET},
    {"Backslash", Key::BACKSLASH},
    {"Equal", Key::EQUAL},
    {"Minus", Key::HYPHEN},
    {"Home", Key::HOME},
    {"End", Key::END},
    {"PageUp", Key::PAGE_UP},
    {"PageDown", Key::PAGE_DOWN},
    {"Insert", Key::INSERT},
    {"Delete", Key::DELETE},
    {"AltLeft", Key::LEFT_ALT},
    {"AltRight", Key::RIGHT_ALT},
    {"MetaLeft", Key::LEFT_SYSTEM},
    {"MetaRight", Key::RIGHT_SYSTEM},
    {"ContextMenu", Key::MENU},
    {"F13", Key::F13},
    {"F14", Key::F14},
    {"F15", Key::F15},
    {"IntlBackslash", Key::INTL_BACKSLASH},
};

// The first match wins, and the comparison is exact, capitals included. The table's length is
// deduced, so a row can be added without changing a count.
template <std::size_t N> Key keyInTable(const NamedKey (&table)[N], const std::string& code) {
    for (const NamedKey& named : table) {
        if (code == named.code) {
            return named.key;
        }
    }
    return Key::UNDEFINED;
}

// Holds only while Key numbers each run without gaps, in the order of its characters; the result
// is not checked, so callers test the range first.
Key offsetKey(Key first, int offset) {
    return static_cast<Key>(static_cast<int>(first) + offset);
}

// "KeyA" to "KeyZ".
Key letterKey(const std::string& code) {
    // The exact length comes first, so that code[3] exists and is the last character. "KeyC" is 2
    // past Key::A.
    if (code.size() == 4 && code.compare(0, 3, "Key") == 0 && code[3] >= 'A' && code[3] <= 'Z') {
        return offsetKey(Key::A, code[3] - 'A');
    }
    return Key::UNDEFINED;
}

// "Digit0" to "Digit9": the engine numbers the row from NUM_1 to NUM_9, then NUM_0.
Key digitKey(const std::string& code) {
    if (code.size() == 6 && code.compare(0, 5, "Digit") == 0 && code[5] >= '0' && code[5] <= '9') {
        // Zero is taken apart because '0' - '1' would give -1, the key before NUM_1; "Digit3" is 2
        // past it.
        return code[5] == '0' ? Key::NUM_0 : offsetKey(Key::NUM_1, code[5] - '1');
    }
    return Key::UNDEFINED;
}

// "F1" to "F12".
Key functionKey(const std::string& code) {
    // At most two digits follow the F, so the number stays below 100.
    if (code.size() < 2 || code.size() > 3 || code[0] != 'F') {
        return Key::UNDEFINED;
    }
    int number = 0;
    for (std::size_t i = 1; i < code.size(); ++i) {
        if (code[i] < '0' || code[i] > '9') {
            return Key::UNDEFINED;
        }
        number = number * 10 + (code[i] - '0');
    }
    // A leading zero is declined, or "F05" would pass for F5. "F12" is 11 past Key::F1.
    if (number < 1 || number > 12 || code[1] == '0') {
        return Key::UNDEFINED;
    }
    return offsetKey(Key::F1, number - 1);
}

// "Numpad0" to "Numpad9".
Key keypadDigitKey(const std::string& code) {
    if (code.size() == 7 && code.compare(0, 6, "Numpad") == 0 && code[6] >= '0' && code[6] <= '9') {
        return offsetKey(Key::KEYPAD_0, code[6] - '0');
    }
    return Key::UNDEFINED;
}

} // namespace

Key wholeKeyFromDomCode(const std::string& code) {
    // Asked before keyFromDomCode(), which also knows "NumpadEnter" and would answer ENTER.
    const Key extra = keyInTable(WHOLE_KEYBOARD_KEYS, code);
    if (extra != Key::UNDEFINED) {
        return extra;
    }
    const Key keypadDigit = keypadDigitKey(code);
    return keypadDigit != Key::UNDEFINED ? keypadDigit : keyFromDomCode(code);
}

Key keyFromDomCode(const std::string& code) {
    const Key named = keyInTable(NAMED_KEYS, code);
    if (named != Key::UNDEFINED) {
        return named;
    }
    // The readers' order is free, since no code fits two of their patterns.
    for (Key (*reader)(const std::string&) : {letterKey, digitKey, functionKey}) {
        const Key key = reader(code);
        if (key != Key::UNDEFINED) {
            return key;
        }
    }
    return Key::UNDEFINED;
}

MouseButton buttonFromDom(int button) {
    switch (button) {
    case 0:
        return MouseButton::LEFT;
    case 1:
        return MouseButton::MIDDLE;
    case 2:
        return MouseButton::RIGHT;
    default:
        return MouseButton::UNDEFINED;
    }
}

} // namespace zn

/*
 * Translates keys in two ways: from a polling index to a key, and between a key and its texts.
 * Polling order differs from value order, so polledKey walks the index through consecutive runs,
 * subtracting the length of each run it passes. The texts come from one table indexed by key
 * value, which keyName and keyLabel read directly and keyNamed searches. Both halves rest on the
 * order of the key values, so reordering those means revisiting the table and the runs here.
 */
#include "zn/Key.h"

namespace zn {

namespace {

// The keys polled after the letters and the number row, in polling order, before the function keys.
const Key NAMED_POLLED_KEYS[] = {Key::BACKSPACE,     Key::ESCAPE,      Key::LEFT_CONTROL, Key::LEFT_SHIFT,
                                 Key::RIGHT_CONTROL, Key::RIGHT_SHIFT, Key::COMMA,        Key::PERIOD,
                                 Key::SLASH,         Key::TILDE,       Key::SPACE,        Key::ENTER,
                                 Key::TAB,           Key::PLUS,        Key::MINUS,        Key::LEFT_ARROW,
                                 Key::RIGHT_ARROW,   Key::UP_ARROW,    Key::DOWN_ARROW};

// Lengths of the runs that polledKey steps through: 26 + 10 + 19 + 12 = 67, which leaves index 67
// for PAUSE.
const int LETTER_COUNT = 26;
const int DIGIT_COUNT = 10;
const int NAMED_COUNT = sizeof(NAMED_POLLED_KEYS) / sizeof(NAMED_POLLED_KEYS[0]);
const int FUNCTION_KEY_COUNT = 12;

// Every key's name in text files and the name a player is shown, in the order of their values.
struct KeyNames {
    const char* name;
    // Shown text only; keyNamed does not search it, so "Left Arrow" finds no key while
    // "LEFT_ARROW" does.
    const char* label;
};
const KeyNames KEY_NAMES[] = {
    {"SPACE", "Space"},
    {"ENTER", "Enter"},
    {"ESCAPE", "Escape"},
    {"TAB", "Tab"},
    {"LEFT_ARROW", "Left Arrow"},
    {"RIGHT_ARROW", "Right Arrow"},
    {"UP_ARROW", "Up Arrow"},
    {"DOWN_ARROW", "Down Arrow"},
    {"PAUSE", "Pause"},
    {"MINUS", "Keypad -"},
    {"PLUS", "Keypad +"},
    {"TILDE", "`"},
    {"PERIOD", "."},
    {"COMMA", ","},
    {"SLASH", "/"},
    {"LEFT_CONTROL", "Left Control"},
    {"RIGHT_CONTROL", "Right Control"},
    {"LEFT_SHIFT", "Left Shift"},
    {"RIGHT_SHIFT", "Right Shift"},
    {"F1", "F1"},
    {"F2", "F2"},
    {"F3", "F3"},
    {"F4", "F4"},
    {"F5", "F5"},
    {"F6", "F6"},
    {"F7", "F7"},
    {"F8", "F8"},
    {"F9", "F9"},
    {"F10", "F10"},
    {"F11", "F11"},
    {"F12", "F12"},
    {"A", "A"},
    {"B", "B"},
    {"C", "C"},
    {"D", "D"},
    {"E", "E"},
    {"F", "F"},
    {"G", "G"},
    {"H", "H"},
    {"I", "I"},
    {"J", "J"},
    {"K", "K"},
    {"L", "L"},
    {"M", "M"},
    {"N", "N"},
    {"O", "O"},
    {"P", "P"},
    {"Q", "Q"},
    {"R", "R"},
    {"S", "S"},
    {"T", "T"},
    {"U", "U"},
    {"V", "V"},
    {"W", "W"},
    {"X", "X"},
    {"Y", "Y"},
    {"Z", "Z"},
    {"NUM_1", "1"},
    {"NUM_2", "2"},
    {"NUM_3", "3"},
    {"NUM_4", "4"},
    {"NUM_5", "5"},
    {"NUM_6", "6"},
    {"NUM_7", "7"},
    {"NUM_8", "8"},
    {"NUM_9", "9"},
    {"NUM_0", "0"},
    {"BACKSPACE", "Backspace"},
    {"KEYPAD_0", "Keypad 0"},
    {"KEYPAD_1", "Keypad 1"},
    {"KEYPAD_2", "Keypad 2"},
    {"KEYPAD_3", "Keypad 3"},
    {"KEYPAD_4", "Keypad 4"},
    {"KEYPAD_5", "Keypad 5"},
    {"KEYPAD_6", "Keypad 6"},
    {"KEYPAD_7", "Keypad 7"},
    {"KEYPAD_8", "Keypad 8"},
    {"KEYPAD_9", "Keypad 9"},
    {"KEYPAD_MULTIPLY", "Keypad *"},
    {"KEYPAD_DIVIDE", "Keypad /"},
    {"KEYPAD_PERIOD", "Keypad ."},
    {"KEYPAD_ENTER", "Keypad Enter"},
    {"SEMICOLON", ";"},
    {"QUOTE", "'"},
    {"LEFT_BRACKET", "["},
    {"RIGHT_BRACKET", "]"},
    {"BACKSLASH", "\\"},
    {"EQUAL", "="},
    {"HYPHEN", "-"},
    {"HOME", "Home"},
    {"END", "End"},
    {"PAGE_UP", "Page Up"},
    {"PAGE_DOWN", "Page Down"},
    {"INSERT", "Insert"},
    {"DELETE", "Delete"},
    {"LEFT_ALT", "Left Alt"},
    {"RIGHT_ALT", "Right Alt"},
    {"LEFT_SYSTEM", "Left System"},
    {"RIGHT_SYSTEM", "Right System"},
    {"MENU", "Menu"},
    {"F13", "F13"},
    {"F14", "F14"},
    {"F15", "F15"},
    {"INTL_BACKSLASH", "Intl \\"},
};
const int NAMED_KEY_COUNT = sizeof(KEY_NAMES) / sizeof(KEY_NAMES[0]);
// This catches a missing or extra row, but not two swapped rows, which would compile and give both
// keys the wrong texts.
static_assert(NAMED_KEY_COUNT == KEY_COUNT, "every key has its names");

// Works only inside a run of consecutive key values, and checks no bounds itself; callers keep the
// offset within the run.
Key offsetKey(Key first, int offset) {
    return static_cast<Key>(static_cast<int>(first) + offset);
}

bool isKeyValue(int value) {
    return value >= 0 && value < KEY_COUNT;
}

} // namespace

// The index must not be negative, since the first test would take it for a letter. Index 30, for
// example, is past the 26 letters, leaves 4 in the number row and gives NUM_4.
Key polledKey(int index) {
    if (index < LETTER_COUNT) {
        return offsetKey(Key::A, index);
    }
    index -= LETTER_COUNT;
    // The number row is polled from 0 to 9, but its keys run from NUM_1 to NUM_9, then NUM_0.
    if (index == 0) {
        return Key::NUM_0;
    }
    if (index < DIGIT_COUNT) {
        // The minus one makes up for NUM_0, already handled above: 1 gives NUM_1 and 9 gives
        // NUM_9.
        return offsetKey(Key::NUM_1, index - 1);
    }
    index -= DIGIT_COUNT;
    if (index < NAMED_COUNT) {
        return NAMED_POLLED_KEYS[index];
    }
    index -= NAMED_COUNT;
    if (index < FUNCTION_KEY_COUNT) {
        return offsetKey(Key::F1, index);
    }
    index -= FUNCTION_KEY_COUNT;
    // PAUSE takes one place of its own, so the keys after it are offset by index - 1: polling
    // index 68 leaves 1 here and gives KEYPAD_0.
    if (index == 0) {
        return Key::PAUSE;
    }
    // The rest of the keyboard is polled in the order of its values, after the 68.
    return index < KEY_COUNT - POLLED_KEY_COUNT + 1 ? offsetKey(Key::KEYPAD_0, index - 1) : Key::UNDEFINED;
}

const char* keyName(Key key) {
    const int value = static_cast<int>(key);
    // The range check keeps UNDEFINED and stray values from indexing outside the table.
    return isKeyValue(value) ? KEY_NAMES[value].name : "UNDEFINED";
}

const char* keyLabel(Key key) {
    const int value = static_cast<int>(key);
    return isKeyValue(value) ? KEY_NAMES[value].label : "Unknown";
}

// The match is exact and case-sensitive. "UNDEFINED" has no row, so it falls through to
// Key::UNDEFINED, and the fallback text of keyName reads back as expected.
Key keyNamed(const std::string& name) {
    for (int value = 0; value < KEY_COUNT; ++value) {
        if (name == KEY_NAMES[value].name) {
            return static_cast<Key>(value);
        }
    }
    return Key::UNDEFINED;
}

} // namespace zn

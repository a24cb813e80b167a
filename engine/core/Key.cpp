#include "zn/Key.h"

namespace zn {

namespace {

// The keys polled after the letters and the number row, in polling order, before the function keys.
const Key NAMED_POLLED_KEYS[] = {Key::BACKSPACE,     Key::ESCAPE,      Key::LEFT_CONTROL, Key::LEFT_SHIFT,
                                 Key::RIGHT_CONTROL, Key::RIGHT_SHIFT, Key::COMMA,        Key::PERIOD,
                                 Key::SLASH,         Key::TILDE,       Key::SPACE,        Key::ENTER,
                                 Key::TAB,           Key::PLUS,        Key::MINUS,        Key::LEFT_ARROW,
                                 Key::RIGHT_ARROW,   Key::UP_ARROW,    Key::DOWN_ARROW};

const int LETTER_COUNT = 26;
const int DIGIT_COUNT = 10;
const int NAMED_COUNT = sizeof(NAMED_POLLED_KEYS) / sizeof(NAMED_POLLED_KEYS[0]);
const int FUNCTION_KEY_COUNT = 12;

// The names of the keys SPACE to BACKSPACE, in the order of their values.
const char* const KEY_NAMES[] = {"SPACE",
                                 "ENTER",
                                 "ESCAPE",
                                 "TAB",
                                 "LEFT_ARROW",
                                 "RIGHT_ARROW",
                                 "UP_ARROW",
                                 "DOWN_ARROW",
                                 "PAUSE",
                                 "MINUS",
                                 "PLUS",
                                 "TILDE",
                                 "PERIOD",
                                 "COMMA",
                                 "SLASH",
                                 "LEFT_CONTROL",
                                 "RIGHT_CONTROL",
                                 "LEFT_SHIFT",
                                 "RIGHT_SHIFT",
                                 "F1",
                                 "F2",
                                 "F3",
                                 "F4",
                                 "F5",
                                 "F6",
                                 "F7",
                                 "F8",
                                 "F9",
                                 "F10",
                                 "F11",
                                 "F12",
                                 "A",
                                 "B",
                                 "C",
                                 "D",
                                 "E",
                                 "F",
                                 "G",
                                 "H",
                                 "I",
                                 "J",
                                 "K",
                                 "L",
                                 "M",
                                 "N",
                                 "O",
                                 "P",
                                 "Q",
                                 "R",
                                 "S",
                                 "T",
                                 "U",
                                 "V",
                                 "W",
                                 "X",
                                 "Y",
                                 "Z",
                                 "NUM_1",
                                 "NUM_2",
                                 "NUM_3",
                                 "NUM_4",
                                 "NUM_5",
                                 "NUM_6",
                                 "NUM_7",
                                 "NUM_8",
                                 "NUM_9",
                                 "NUM_0",
                                 "BACKSPACE"};
const int KEY_COUNT = sizeof(KEY_NAMES) / sizeof(KEY_NAMES[0]);

Key offsetKey(Key first, int offset) {
    return static_cast<Key>(static_cast<int>(first) + offset);
}

} // namespace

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
    return Key::PAUSE;
}

const char* keyName(Key key) {
    const int value = static_cast<int>(key);
    return value >= 0 && value < KEY_COUNT ? KEY_NAMES[value] : "UNDEFINED";
}

Key keyNamed(const std::string& name) {
    for (int value = 0; value < KEY_COUNT; ++value) {
        if (name == KEY_NAMES[value]) {
            return static_cast<Key>(value);
        }
    }
    return Key::UNDEFINED;
}

} // namespace zn

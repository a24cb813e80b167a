/*
 * Translates between SFML's key codes, the engine's Key values and the names used in text, and
 * gives the SFML keys to poll by a running index. Runs of keys that are consecutive on both sides
 * are converted by adding an offset; the rest go through a table or a switch. The numeric order of
 * Key is shared by the name table and the offsets, so a change to that enum must be followed here.
 */
#include "zn/Key.h"

namespace zn {

namespace {

using Sf = sf::Keyboard;

// The keys whose SFML codes do not run in step with the engine's, in polling order after the letters
// and digits.
const Sf::Key NAMED_POLLED_KEYS[] = {Sf::Backspace, Sf::Escape, Sf::LControl, Sf::LShift, Sf::RControl,
                                     Sf::RShift,    Sf::Comma,  Sf::Period,   Sf::Slash,  Sf::Tilde,
                                     Sf::Space,     Sf::Enter,  Sf::Tab,      Sf::Add,    Sf::Subtract,
                                     Sf::Left,      Sf::Right,  Sf::Up,       Sf::Down};

// These sizes divide polledKey's index: 0 to 25 are letters, 26 to 35 digits, 36 to 54 the 19
// named keys, 55 to 66 function keys, and 67 is Pause.
const int LETTER_COUNT = 26;
const int DIGIT_COUNT = 10;
// Taken from the table, so adding a key there moves the function keys and Pause up by one index.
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
// Bounds both name lookups. It comes from the table, so a Key value beyond the last name is
// reported as UNDEFINED instead of being read past the end.
const int KEY_COUNT = sizeof(KEY_NAMES) / sizeof(KEY_NAMES[0]);

// Correct only inside a run of consecutive Key values, such as A to Z; the caller must keep the
// offset within the run.
Key offsetKey(Key first, int offset) {
    return static_cast<Key>(static_cast<int>(first) + offset);
}

} // namespace

Key keyFromSfml(sf::Keyboard::Key key) {
    if (key >= Sf::A && key <= Sf::Z) {
        // Sf::C is 2 after Sf::A, which gives the value 2 after Key::A, Key::C.
        return offsetKey(Key::A, key - Sf::A);
    }
    // Zero is handled alone because the orders differ: SFML puts it before 1, while the engine's
    // names put it after 9. One offset for all ten digits would shift them.
    if (key == Sf::Num0) {
        return Key::NUM_0;
    }
    if (key >= Sf::Num1 && key <= Sf::Num9) {
        return offsetKey(Key::NUM_1, key - Sf::Num1);
    }
    if (key >= Sf::F1 && key <= Sf::F12) {
        return offsetKey(Key::F1, key - Sf::F1);
    }
    switch (key) {
    case Sf::Space:
        return Key::SPACE;
    case Sf::Enter:
        return Key::ENTER;
    case Sf::Escape:
        return Key::ESCAPE;
    case Sf::Tab:
        return Key::TAB;
    case Sf::Backspace:
        return Key::BACKSPACE;
    case Sf::Left:
        return Key::LEFT_ARROW;
    case Sf::Right:
        return Key::RIGHT_ARROW;
    case Sf::Up:
        return Key::UP_ARROW;
    case Sf::Down:
        return Key::DOWN_ARROW;
    case Sf::Pause:
        return Key::PAUSE;
    // Subtract and Add are SFML's codes for the keypad's minus and plus.
    case Sf::Subtract:
        return Key::MINUS;
    case Sf::Add:
        return Key::PLUS;
    case Sf::Tilde:
        return Key::TILDE;
    case Sf::Period:
        return Key::PERIOD;
    case Sf::Comma:
        return Key::COMMA;
    case Sf::Slash:
        return Key::SLASH;
    case Sf::LControl:
        return Key::LEFT_CONTROL;
    case Sf::RControl:
        return Key::RIGHT_CONTROL;
    case Sf::LShift:
        return Key::LEFT_SHIFT;
    case Sf::RShift:
        return Key::RIGHT_SHIFT;
    // Covers the keys the engine has no value for, and SFML's own code for an unknown key.
    default:
        return Key::UNDEFINED;
    }
}

// Takes an index of 0 or more; a negative one would pass the first test and give a code before A.
// Each group that does not hold the index takes its size off it. Index 40 becomes 14 after the
// letters and 4 after the digits, which is Sf::RControl in the table.
sf::Keyboard::Key polledKey(int index) {
    if (index < LETTER_COUNT) {
        return static_cast<Sf::Key>(Sf::A + index);
    }
    index -= LETTER_COUNT;
    if (index < DIGIT_COUNT) {
        return static_cast<Sf::Key>(Sf::Num0 + index);
    }
    index -= DIGIT_COUNT;
    if (index < NAMED_COUNT) {
        return NAMED_POLLED_KEYS[index];
    }
    index -= NAMED_COUNT;
    if (index < FUNCTION_KEY_COUNT) {
        return static_cast<Sf::Key>(Sf::F1 + index);
    }
    // Reached from index 67 on, so a loop that runs further would get Pause again and again.
    return Sf::Pause;
}

// The text is a constant that lives as long as the program, so callers may keep the pointer.
const char* keyName(Key key) {
    const int value = static_cast<int>(key);
    return value >= 0 && value < KEY_COUNT ? KEY_NAMES[value] : "UNDEFINED";
}

// The reverse of keyName, matching the exact upper-case spelling. "UNDEFINED" is not in the table,
// so it ends in the same result as an unknown name, and the tape readers refuse both.
Key keyNamed(const std::string& name) {
    for (int value = 0; value < KEY_COUNT; ++value) {
        if (name == KEY_NAMES[value]) {
            return static_cast<Key>(value);
        }
    }
    return Key::UNDEFINED;
}

} // namespace zn

/*
 * Translates keys and mouse buttons between SFML's codes and the engine's, in both directions.
 * Keys that count up together on both sides are found by arithmetic on runs, the others by
 * searching tables of pairs. Each direction has a basic translation and a whole-keyboard one,
 * which asks the basic one first and then tries its own run and table. Both directions read the
 * same data, so a pair added to a table works both ways.
 */
#include "platform/desktop/SfmlKeys.h"

namespace zn {

namespace {

using Sf = sf::Keyboard;

// The keys whose SFML codes do not run in step with the engine's.
struct NamedKey {
    Sf::Key sfml;
    Key key;
};
// Subtract and Add are SFML's keypad keys; the main row's Hyphen and Equal are in
// WHOLE_KEYBOARD_KEYS.
const NamedKey NAMED_KEYS[] = {
    {Sf::Space, Key::SPACE},       {Sf::Enter, Key::ENTER},           {Sf::Escape, Key::ESCAPE},
    {Sf::Tab, Key::TAB},           {Sf::Backspace, Key::BACKSPACE},   {Sf::Left, Key::LEFT_ARROW},
    {Sf::Right, Key::RIGHT_ARROW}, {Sf::Up, Key::UP_ARROW},           {Sf::Down, Key::DOWN_ARROW},
    {Sf::Pause, Key::PAUSE},       {Sf::Subtract, Key::MINUS},        {Sf::Add, Key::PLUS},
    {Sf::Tilde, Key::TILDE},       {Sf::Period, Key::PERIOD},         {Sf::Comma, Key::COMMA},
    {Sf::Slash, Key::SLASH},       {Sf::LControl, Key::LEFT_CONTROL}, {Sf::RControl, Key::RIGHT_CONTROL},
    {Sf::LShift, Key::LEFT_SHIFT}, {Sf::RShift, Key::RIGHT_SHIFT}};

// A run of keys whose SFML codes and engine values both count up together.
struct KeyRun {
    Sf::Key firstSfml;
    Key firstKey;
    int length;
};
// A run is only right while neither enum has a gap or a change of order inside it. The digits
// start at 1, as 0 is translated apart from them.
const KeyRun KEY_RUNS[] = {{Sf::A, Key::A, 26}, {Sf::Num1, Key::NUM_1, 9}, {Sf::F1, Key::F1, 12}};

// The rest of the keyboard, reported only while the whole keyboard is heard. SFML 2.5 has no code for the
// keypad's Enter and decimal point or the ISO keyboard's extra key.
const NamedKey WHOLE_KEYBOARD_KEYS[] = {
    {Sf::Multiply, Key::KEYPAD_MULTIPLY},
    {Sf::Divide, Key::KEYPAD_DIVIDE},
    {Sf::Semicolon, Key::SEMICOLON},
    {Sf::Quote, Key::QUOTE},
    {Sf::LBracket, Key::LEFT_BRACKET},
    {Sf::RBracket, Key::RIGHT_BRACKET},
    {Sf::Backslash, Key::BACKSLASH},
    {Sf::Equal, Key::EQUAL},
    {Sf::Hyphen, Key::HYPHEN},
    {Sf::Home, Key::HOME},
    {Sf::End, Key::END},
    {Sf::PageUp, Key::PAGE_UP},
    {Sf::PageDown, Key::PAGE_DOWN},
    {Sf::Insert, Key::INSERT},
    {Sf::Delete, Key::DELETE},
    {Sf::LAlt, Key::LEFT_ALT},
    {Sf::RAlt, Key::RIGHT_ALT},
    {Sf::LSystem, Key::LEFT_SYSTEM},
    {Sf::RSystem, Key::RIGHT_SYSTEM},
    {Sf::Menu, Key::MENU},
};
// F13 to F15 continue the function keys, but the basic translation leaves them undefined.
const KeyRun WHOLE_KEYBOARD_RUNS[] = {{Sf::Numpad0, Key::KEYPAD_0, 10}, {Sf::F13, Key::F13, 3}};

// Negative when `key` comes before `first`, which callers must rule out before using it as an
// index.
int offset(Key key, Key first) {
    return static_cast<int>(key) - static_cast<int>(first);
}

template <std::size_t N> Key keyInRuns(const KeyRun (&runs)[N], Sf::Key key) {
    for (const KeyRun& run : runs) {
        // The end is exclusive: with 12 keys from F1, F12 is 11 past the start and still inside.
        // SFML's Unknown is -1, below the start of each run, so it falls through to undefined.
        if (key >= run.firstSfml && key < run.firstSfml + run.length) {
            return static_cast<Key>(static_cast<int>(run.firstKey) + (key - run.firstSfml));
        }
    }
    return Key::UNDEFINED;
}

template <std::size_t N> Sf::Key sfmlKeyInRuns(const KeyRun (&runs)[N], Key key) {
    for (const KeyRun& run : runs) {
        const int index = offset(key, run.firstKey);
        if (index >= 0 && index < run.length) {
            // For F5 the index is 4, which gives SFML's F1 plus 4.
            return static_cast<Sf::Key>(run.firstSfml + index);
        }
    }
    return Sf::Unknown;
}

template <std::size_t N> Key keyInTable(const NamedKey (&table)[N], Sf::Key key) {
    for (const NamedKey& named : table) {
        if (named.sfml == key) {
            return named.key;
        }
    }
    return Key::UNDEFINED;
}

template <std::size_t N> Sf::Key sfmlKeyInTable(const NamedKey (&table)[N], Key key) {
    for (const NamedKey& named : table) {
        if (named.key == key) {
            return named.sfml;
        }
    }
    return Sf::Unknown;
}

} // namespace

Key keyFromSfml(sf::Keyboard::Key key) {
    // The digit 0 is in no run or table, so it must be caught here; sfmlKeyOf() does the same for
    // the way back.
    if (key == Sf::Num0) {
        return Key::NUM_0;
    }
    const Key inRun = keyInRuns(KEY_RUNS, key);
    // Undefined from the runs means not found there, not a final answer, so the table is asked
    // next.
    return inRun != Key::UNDEFINED ? inRun : keyInTable(NAMED_KEYS, key);
}

Key wholeKeyFromSfml(sf::Keyboard::Key key) {
    // Asking the basic translation first means that hearing the whole keyboard adds keys without
    // changing what the basic ones stand for.
    const Key basic = keyFromSfml(key);
    if (basic != Key::UNDEFINED) {
        return basic;
    }
    const Key inRun = keyInRuns(WHOLE_KEYBOARD_RUNS, key);
    return inRun != Key::UNDEFINED ? inRun : keyInTable(WHOLE_KEYBOARD_KEYS, key);
}

// Undoes keyFromSfml(); a key known only to the whole keyboard gives Unknown here.
Sf::Key sfmlKeyOf(Key key) {
    if (key == Key::NUM_0) {
        return Sf::Num0;
    }
    const Sf::Key inRun = sfmlKeyInRuns(KEY_RUNS, key);
    return inRun != Sf::Unknown ? inRun : sfmlKeyInTable(NAMED_KEYS, key);
}

// Undoes wholeKeyFromSfml() in the same order, basic keys first.
Sf::Key wholeSfmlKeyOf(Key key) {
    const Sf::Key basic = sfmlKeyOf(key);
    if (basic != Sf::Unknown) {
        return basic;
    }
    const Sf::Key inRun = sfmlKeyInRuns(WHOLE_KEYBOARD_RUNS, key);
    return inRun != Sf::Unknown ? inRun : sfmlKeyInTable(WHOLE_KEYBOARD_KEYS, key);
}

MouseButton buttonFromSfml(sf::Mouse::Button button) {
    switch (button) {
    case sf::Mouse::Left:
        return MouseButton::LEFT;
    case sf::Mouse::Right:
        return MouseButton::RIGHT;
    case sf::Mouse::Middle:
        return MouseButton::MIDDLE;
    // SFML's extra side buttons end up here.
    default:
        return MouseButton::UNDEFINED;
    }
}

sf::Mouse::Button sfmlButtonOf(MouseButton button) {
    switch (button) {
    case MouseButton::LEFT:
        return sf::Mouse::Left;
    case MouseButton::RIGHT:
        return sf::Mouse::Right;
    case MouseButton::MIDDLE:
        return sf::Mouse::Middle;
    default:
        // SFML's count of buttons is no button itself, so here it stands for none.
        return sf::Mouse::ButtonCount;
    }
}

} // namespace zn

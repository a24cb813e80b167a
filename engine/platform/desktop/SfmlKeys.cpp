/*
 * Translates keys and mouse buttons between SFML's codes and the engine's, in both directions.
 * Both key functions search the same two tables, KEY_RUNS and then NAMED_KEYS, so a key added to
 * either table works both ways at once. A code found in neither becomes UNDEFINED or Unknown.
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
// Each length counts the first key too: A to Z, 1 to 9 and F1 to F12. Both enums must keep these
// keys consecutive and in the same order.
const KeyRun KEY_RUNS[] = {{Sf::A, Key::A, 26}, {Sf::Num1, Key::NUM_1, 9}, {Sf::F1, Key::F1, 12}};

int offset(Key key, Key first) {
    return static_cast<int>(key) - static_cast<int>(first);
}

} // namespace

Key keyFromSfml(sf::Keyboard::Key key) {
    // Zero is matched by itself, so the digit run does not depend on where either enum puts it.
    if (key == Sf::Num0) {
        return Key::NUM_0;
    }
    for (const KeyRun& run : KEY_RUNS) {
        if (key >= run.firstSfml && key < run.firstSfml + run.length) {
            // The distance from the run's start carries over: Sf::C lies 2 past Sf::A, so it
            // becomes the key 2 past Key::A.
            return static_cast<Key>(static_cast<int>(run.firstKey) + (key - run.firstSfml));
        }
    }
    for (const NamedKey& named : NAMED_KEYS) {
        if (named.sfml == key) {
            return named.key;
        }
    }
    return Key::UNDEFINED;
}

Sf::Key sfmlKeyOf(Key key) {
    if (key == Key::NUM_0) {
        return Sf::Num0;
    }
    for (const KeyRun& run : KEY_RUNS) {
        const int index = offset(key, run.firstKey);
        // A key declared before the run gives a negative index, so both ends need checking.
        if (index >= 0 && index < run.length) {
            return static_cast<Sf::Key>(run.firstSfml + index);
        }
    }
    for (const NamedKey& named : NAMED_KEYS) {
        if (named.key == key) {
            return named.sfml;
        }
    }
    return Sf::Unknown;
}

MouseButton buttonFromSfml(sf::Mouse::Button button) {
    switch (button) {
    case sf::Mouse::Left:
        return MouseButton::LEFT;
    case sf::Mouse::Right:
        return MouseButton::RIGHT;
    case sf::Mouse::Middle:
        return MouseButton::MIDDLE;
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
        // ButtonCount is SFML's number of buttons, not a button, so callers must not take it for
        // one.
        return sf::Mouse::ButtonCount;
    }
}

} // namespace zn

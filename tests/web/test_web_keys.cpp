// The browser's names of physical keys and mouse buttons, as the web platform maps them to the engine's.
#include "platform/web/WebKeys.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Feeds the browser's code strings and button numbers to the mapping functions and compares the
// engine keys and buttons that come back. Two tables of KeyCase drive two lookups: keyFromDomCode
// for the ordinary set of keys, and wholeKeyFromDomCode for the wider one used while the whole
// keyboard is heard. Some codes stand in both tables with different answers, so a row belongs to
// its own lookup. A further test goes through all letters and digits by way of keyName, which the
// tables only sample.
struct KeyCase {
    const char* code;
    zn::Key key;
};

// NumpadEnter gives the plain ENTER here but KEYPAD_ENTER in the wider table. The refused names
// probe the edges of each pattern: nothing after the prefix, one character too many, a small
// letter, a leading zero (F01), and numbers just outside F1 to F12.
const KeyCase KEY_CASES[] = {
    {"KeyA", zn::Key::A},
    {"KeyM", zn::Key::M},
    {"KeyZ", zn::Key::Z},
    {"Digit1", zn::Key::NUM_1},
    {"Digit9", zn::Key::NUM_9},
    {"Digit0", zn::Key::NUM_0},
    {"F1", zn::Key::F1},
    {"F9", zn::Key::F9},
    {"F11", zn::Key::F11},
    {"F12", zn::Key::F12},
    {"ArrowLeft", zn::Key::LEFT_ARROW},
    {"ArrowRight", zn::Key::RIGHT_ARROW},
    {"ArrowUp", zn::Key::UP_ARROW},
    {"ArrowDown", zn::Key::DOWN_ARROW},
    {"Escape", zn::Key::ESCAPE},
    {"Enter", zn::Key::ENTER},
    {"NumpadEnter", zn::Key::ENTER},
    {"Space", zn::Key::SPACE},
    {"ShiftLeft", zn::Key::LEFT_SHIFT},
    {"ShiftRight", zn::Key::RIGHT_SHIFT},
    {"ControlLeft", zn::Key::LEFT_CONTROL},
    {"NumpadSubtract", zn::Key::MINUS},
    {"NumpadAdd", zn::Key::PLUS},
    {"Backquote", zn::Key::TILDE},
    {"Backspace", zn::Key::BACKSPACE},
    {"Pause", zn::Key::PAUSE},
    // Keys the engine has no name for, and names that only look like keys it has.
    {"", zn::Key::UNDEFINED},
    {"KeyAA", zn::Key::UNDEFINED},
    {"Keya", zn::Key::UNDEFINED},
    {"Key", zn::Key::UNDEFINED},
    {"Digit", zn::Key::UNDEFINED},
    {"Digit10", zn::Key::UNDEFINED},
    {"F0", zn::Key::UNDEFINED},
    {"F01", zn::Key::UNDEFINED},
    {"F13", zn::Key::UNDEFINED},
    {"F1x", zn::Key::UNDEFINED},
    {"AltLeft", zn::Key::UNDEFINED},
    {"MetaLeft", zn::Key::UNDEFINED},
    {"Numpad1", zn::Key::UNDEFINED},
};

} // namespace

TEST(WebKeys, EachCodeNamesItsKey) {
    for (const KeyCase& c : KEY_CASES) {
        // The quotes keep the empty code visible in a failure message.
        EXPECT_EQ(zn::keyFromDomCode(c.code), c.key) << '"' << c.code << '"';
    }
}

// The rest of the keyboard's codes, with the engine key each stands for while the whole keyboard is heard.
const KeyCase WHOLE_KEYBOARD_CASES[] = {
    {"Numpad0", zn::Key::KEYPAD_0},
    {"Numpad7", zn::Key::KEYPAD_7},
    {"Numpad9", zn::Key::KEYPAD_9},
    {"NumpadMultiply", zn::Key::KEYPAD_MULTIPLY},
    {"NumpadDivide", zn::Key::KEYPAD_DIVIDE},
    {"NumpadDecimal", zn::Key::KEYPAD_PERIOD},
    {"NumpadEnter", zn::Key::KEYPAD_ENTER},
    {"Semicolon", zn::Key::SEMICOLON},
    {"Quote", zn::Key::QUOTE},
    {"BracketLeft", zn::Key::LEFT_BRACKET},
    {"BracketRight", zn::Key::RIGHT_BRACKET},
    {"Backslash", zn::Key::BACKSLASH},
    {"IntlBackslash", zn::Key::INTL_BACKSLASH},
    {"Equal", zn::Key::EQUAL},
    {"Minus", zn::Key::HYPHEN},
    {"Home", zn::Key::HOME},
    {"End", zn::Key::END},
    {"PageUp", zn::Key::PAGE_UP},
    {"PageDown", zn::Key::PAGE_DOWN},
    {"Insert", zn::Key::INSERT},
    {"Delete", zn::Key::DELETE},
    {"AltLeft", zn::Key::LEFT_ALT},
    {"AltRight", zn::Key::RIGHT_ALT},
    {"MetaLeft", zn::Key::LEFT_SYSTEM},
    {"MetaRight", zn::Key::RIGHT_SYSTEM},
    {"ContextMenu", zn::Key::MENU},
    {"F13", zn::Key::F13},
    {"F15", zn::Key::F15},
    // The 68 keys read as they always do, and what is still no key.
    {"KeyA", zn::Key::A},
    {"Digit0", zn::Key::NUM_0},
    {"NumpadAdd", zn::Key::PLUS},
    {"F12", zn::Key::F12},
    {"F16", zn::Key::UNDEFINED},
    {"Numpad", zn::Key::UNDEFINED},
    {"Numpad10", zn::Key::UNDEFINED},
    {"CapsLock", zn::Key::UNDEFINED},
    {"", zn::Key::UNDEFINED},
};

TEST(WebKeys, TheWholeKeyboardNamesEveryOtherKeyToo) {
    for (const KeyCase& c : WHOLE_KEYBOARD_CASES) {
        EXPECT_EQ(zn::wholeKeyFromDomCode(c.code), c.key) << '"' << c.code << '"';
        // Keys numbered from POLLED_KEY_COUNT up belong to the wider lookup alone, so the ordinary
        // one must answer something else: AltLeft is LEFT_ALT here and UNDEFINED there. UNDEFINED
        // itself has to stay below the count, or the row with the empty code would fail.
        if (static_cast<int>(c.key) >= zn::POLLED_KEY_COUNT) {
            EXPECT_NE(zn::keyFromDomCode(c.code), c.key) << "only while the whole keyboard is heard";
        }
    }
}

TEST(WebKeys, EveryLetterAndDigitHasItsKey) {
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        // Going back through keyName checks each key without listing it: KeyQ must give a key
        // named "Q". The std::string is needed, since adding a char to a literal would move a
        // pointer instead of joining text.
        EXPECT_EQ(zn::keyName(zn::keyFromDomCode(std::string("Key") + letter)), std::string(1, letter));
    }
    for (char digit = '0'; digit <= '9'; ++digit) {
        // Digit keys carry a prefix in their names, so Digit5 must come back as "NUM_5".
        EXPECT_EQ(zn::keyName(zn::keyFromDomCode(std::string("Digit") + digit)), std::string("NUM_") + digit);
    }
}

// The DOM counts the middle button as 1 and the right one as 2. Numbers on either side of 0 to 2
// must give UNDEFINED rather than a neighbouring button.
TEST(WebKeys, ButtonsAreNamedByTheirNumbers) {
    EXPECT_EQ(zn::buttonFromDom(0), zn::MouseButton::LEFT);
    EXPECT_EQ(zn::buttonFromDom(1), zn::MouseButton::MIDDLE);
    EXPECT_EQ(zn::buttonFromDom(2), zn::MouseButton::RIGHT);
    EXPECT_EQ(zn::buttonFromDom(3), zn::MouseButton::UNDEFINED);
    EXPECT_EQ(zn::buttonFromDom(-1), zn::MouseButton::UNDEFINED);
}

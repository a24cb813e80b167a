// The browser's names of physical keys and mouse buttons, as the web platform maps them to the engine's.
#include "platform/web/WebKeys.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks the translation of browser key codes and button numbers into engine values. A table pairs
// chosen codes with the expected key, including near misses that must give UNDEFINED; two loops
// then cover the whole alphabet and all ten digits through keyName, and the last test covers the
// buttons.
struct KeyCase {
    const char* code;
    zn::Key key;
};

// Several codes may share a key, as Enter and NumpadEnter do. The near misses are one step from
// valid codes: F13 follows F12, and Digit10 begins like Digit1.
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

TEST(WebKeys, EveryLetterAndDigitHasItsKey) {
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        // Comparing names lets the loop derive the expected value from the letter itself: "KeyQ"
        // must come back as "Q".
        EXPECT_EQ(zn::keyName(zn::keyFromDomCode(std::string("Key") + letter)), std::string(1, letter));
    }
    for (char digit = '0'; digit <= '9'; ++digit) {
        // Digits carry a prefix in the engine's names, so "Digit7" must come back as "NUM_7".
        EXPECT_EQ(zn::keyName(zn::keyFromDomCode(std::string("Digit") + digit)), std::string("NUM_") + digit);
    }
}

TEST(WebKeys, ButtonsAreNamedByTheirNumbers) {
    EXPECT_EQ(zn::buttonFromDom(0), zn::MouseButton::LEFT);
    EXPECT_EQ(zn::buttonFromDom(1), zn::MouseButton::MIDDLE);
    EXPECT_EQ(zn::buttonFromDom(2), zn::MouseButton::RIGHT);
    // 3 and -1 lie just outside the mapped range of 0 to 2, one on each side.
    EXPECT_EQ(zn::buttonFromDom(3), zn::MouseButton::UNDEFINED);
    EXPECT_EQ(zn::buttonFromDom(-1), zn::MouseButton::UNDEFINED);
}

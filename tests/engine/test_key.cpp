/*
 * Checks the translation between SFML key codes and engine keys, the fixed numbers of the engine
 * keys, the order in which they are polled, and their names. There are two levels: keyFromSfml()
 * and sfmlKeyOf() know the first 68 keys, while wholeKeyFromSfml() and wholeSfmlKeyOf() know those
 * and the rest of the keyboard. The two tables of pairs feed the tests of both levels, so a key
 * that moves from one level to the other must move between the tables too.
 */
#include <platform/desktop/SfmlKeys.h>
#include <zn/Key.h>

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using Sf = sf::Keyboard;
using zn::Key;

// One pair, read in both directions: the SFML code must give the engine key, and the engine key
// must give the code back.
struct Mapping {
    Sf::Key sfml;
    Key key;
};

// Every SFML key that has an engine key, with the engine key it maps to.
const std::vector<Mapping> MAPPED = {
    {Sf::A, Key::A},
    {Sf::B, Key::B},
    {Sf::M, Key::M},
    {Sf::Q, Key::Q},
    {Sf::Z, Key::Z},
    {Sf::Num0, Key::NUM_0},
    {Sf::Num1, Key::NUM_1},
    {Sf::Num5, Key::NUM_5},
    {Sf::Num9, Key::NUM_9},
    {Sf::F1, Key::F1},
    {Sf::F7, Key::F7},
    {Sf::F12, Key::F12},
    {Sf::Space, Key::SPACE},
    {Sf::Enter, Key::ENTER},
    {Sf::Escape, Key::ESCAPE},
    {Sf::Tab, Key::TAB},
    {Sf::Backspace, Key::BACKSPACE},
    {Sf::Left, Key::LEFT_ARROW},
    {Sf::Right, Key::RIGHT_ARROW},
    {Sf::Up, Key::UP_ARROW},
    {Sf::Down, Key::DOWN_ARROW},
    {Sf::Pause, Key::PAUSE},
    {Sf::Subtract, Key::MINUS},
    {Sf::Add, Key::PLUS},
    {Sf::Tilde, Key::TILDE},
    {Sf::Period, Key::PERIOD},
    {Sf::Comma, Key::COMMA},
    {Sf::Slash, Key::SLASH},
    {Sf::LControl, Key::LEFT_CONTROL},
    {Sf::RControl, Key::RIGHT_CONTROL},
    {Sf::LShift, Key::LEFT_SHIFT},
    {Sf::RShift, Key::RIGHT_SHIFT},
};

TEST(KeyMapping, MapsEveryReportedKeyBothWays) {
    for (const Mapping& m : MAPPED) {
        EXPECT_EQ(zn::keyFromSfml(m.sfml), m.key) << "SFML key " << m.sfml;
        EXPECT_EQ(zn::sfmlKeyOf(m.key), m.sfml) << "engine key " << zn::keyName(m.key);
    }
}

// 68 is the first value past the keys of this level. It belongs to KEYPAD_0, yet sfmlKeyOf() still
// gives Unknown for it, because only the whole-keyboard functions go that far.
TEST(KeyMapping, ValuesThatAreNoKeyHaveNoSfmlKey) {
    for (int value : {-1, 68, 1000, -50}) {
        EXPECT_EQ(zn::sfmlKeyOf(static_cast<Key>(value)), Sf::Unknown) << "value " << value;
    }
}

// Pins the ends of each run, so a key inserted in the middle is noticed: F1 to F12 fill 19 to 30,
// A to Z fill 31 to 56, and the digits fill 57 to 66. NUM_0 comes after NUM_9 here, unlike in
// SFML, where Num0 precedes Num1.
TEST(KeyMapping, EngineKeysHaveTheirFixedValues) {
    EXPECT_EQ(static_cast<int>(Key::SPACE), 0);
    EXPECT_EQ(static_cast<int>(Key::PLUS), 10);
    EXPECT_EQ(static_cast<int>(Key::RIGHT_SHIFT), 18);
    EXPECT_EQ(static_cast<int>(Key::F1), 19);
    EXPECT_EQ(static_cast<int>(Key::F12), 30);
    EXPECT_EQ(static_cast<int>(Key::A), 31);
    EXPECT_EQ(static_cast<int>(Key::Z), 56);
    EXPECT_EQ(static_cast<int>(Key::NUM_1), 57);
    EXPECT_EQ(static_cast<int>(Key::NUM_9), 65);
    EXPECT_EQ(static_cast<int>(Key::NUM_0), 66);
    EXPECT_EQ(static_cast<int>(Key::BACKSPACE), 67);
}

TEST(KeyMapping, OtherKeysAreUndefined) {
    // Apart from Unknown, these codes do have engine keys in the whole-keyboard table; the
    // narrower lookup must still not report them.
    const Sf::Key unmapped[] = {
        Sf::Unknown,   Sf::LAlt,    Sf::RAlt,    Sf::LSystem,   Sf::Menu,   Sf::LBracket, Sf::Quote,
        Sf::Backslash, Sf::Equal,   Sf::Hyphen,  Sf::Semicolon, Sf::PageUp, Sf::Home,     Sf::Insert,
        Sf::Delete,    Sf::Numpad0, Sf::Numpad9, Sf::Multiply,  Sf::Divide, Sf::F13,      Sf::F15};
    for (Sf::Key key : unmapped) {
        EXPECT_EQ(zn::keyFromSfml(key), Key::UNDEFINED) << "SFML key " << key;
    }
}

// Polling order differs from the order of the key values: position 0 is A, whose value is 31, and
// SPACE, whose value is 0, comes later. The expected list is built from SFML codes, so the test
// goes through sfmlKeyOf() as well.
TEST(KeyMapping, PollingCoversEveryMappedKeyOnceInItsOrder) {
    std::vector<Sf::Key> expected;
    // Counting through the range works because SFML numbers its letters consecutively; the digits
    // and function keys below rely on the same.
    for (int k = Sf::A; k <= Sf::Z; ++k) {
        expected.push_back(static_cast<Sf::Key>(k));
    }
    for (int k = Sf::Num0; k <= Sf::Num9; ++k) {
        expected.push_back(static_cast<Sf::Key>(k));
    }
    for (Sf::Key k : {Sf::Backspace, Sf::Escape, Sf::LControl, Sf::LShift, Sf::RControl, Sf::RShift,
                      Sf::Comma, Sf::Period, Sf::Slash, Sf::Tilde, Sf::Space, Sf::Enter, Sf::Tab, Sf::Add,
                      Sf::Subtract, Sf::Left, Sf::Right, Sf::Up, Sf::Down}) {
        expected.push_back(k);
    }
    for (int k = Sf::F1; k <= Sf::F12; ++k) {
        expected.push_back(static_cast<Sf::Key>(k));
    }
    expected.push_back(Sf::Pause);
    // The sum is 26 letters, 10 digits, 19 single keys, 12 function keys and Pause, which makes
    // 68. This has to be an ASSERT, since the loop below indexes the list up to POLLED_KEY_COUNT.
    ASSERT_EQ(static_cast<int>(expected.size()), zn::POLLED_KEY_COUNT);

    // A set drops duplicates, so 68 entries after 68 insertions mean that no key came up twice.
    std::set<Key> polledKeys;
    for (int i = 0; i < zn::POLLED_KEY_COUNT; ++i) {
        EXPECT_EQ(zn::sfmlKeyOf(zn::polledKey(i)), expected[i]) << "position " << i;
        polledKeys.insert(zn::polledKey(i));
    }
    // Every engine key is polled exactly once.
    EXPECT_EQ(polledKeys.size(), 68u);
    EXPECT_EQ(polledKeys.count(Key::UNDEFINED), 0u);
}

} // namespace

namespace {

// The rest of the keyboard's SFML keys, with the engine key each stands for while the whole keyboard is
// heard.
const std::vector<Mapping> WHOLE_KEYBOARD = {
    {Sf::Numpad0, Key::KEYPAD_0},
    {Sf::Numpad1, Key::KEYPAD_1},
    {Sf::Numpad7, Key::KEYPAD_7},
    {Sf::Numpad9, Key::KEYPAD_9},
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
    {Sf::F13, Key::F13},
    {Sf::F15, Key::F15},
};

} // namespace

// The wide functions must extend the narrow ones without changing them: the added keys map only
// through the wide pair, and the pairs of the first table give the same answers through it.
TEST(KeyMapping, TheWholeKeyboardMapsBothWaysAndKeepsTheFirst68Keys) {
    for (const Mapping& m : WHOLE_KEYBOARD) {
        EXPECT_EQ(zn::wholeKeyFromSfml(m.sfml), m.key) << "SFML key " << m.sfml;
        EXPECT_EQ(zn::wholeSfmlKeyOf(m.key), m.sfml) << "engine key " << zn::keyName(m.key);
        EXPECT_EQ(zn::keyFromSfml(m.sfml), Key::UNDEFINED) << "only while the whole keyboard is heard";
    }
    for (const Mapping& m : MAPPED) {
        EXPECT_EQ(zn::wholeKeyFromSfml(m.sfml), m.key) << "SFML key " << m.sfml;
        EXPECT_EQ(zn::wholeSfmlKeyOf(m.key), m.sfml) << "engine key " << zn::keyName(m.key);
    }
    EXPECT_EQ(zn::wholeKeyFromSfml(Sf::Unknown), Key::UNDEFINED);
    // These keys have engine values but no SFML code of their own, so the way back ends in Unknown
    // rather than in the code of some similar key.
    for (Key noSfmlCode : {Key::KEYPAD_ENTER, Key::KEYPAD_PERIOD, Key::INTL_BACKSLASH, Key::UNDEFINED}) {
        EXPECT_EQ(zn::wholeSfmlKeyOf(noSfmlCode), Sf::Unknown) << zn::keyName(noSfmlCode);
    }
    // KEY_COUNT is one past the last key, the nearest value that must be rejected.
    EXPECT_EQ(zn::wholeSfmlKeyOf(static_cast<Key>(zn::KEY_COUNT)), Sf::Unknown);
}

// The added keys start right where the first 68 end, so the older values stay as they are:
// KEYPAD_0 is 68 and KEYPAD_9 is 68 + 9 = 77. INTL_BACKSLASH has to remain last, as KEY_COUNT is
// checked against it.
TEST(KeyMapping, TheWholeKeyboardKeepsItsValuesAfterTheFirst68Keys) {
    EXPECT_EQ(static_cast<int>(Key::KEYPAD_0), zn::POLLED_KEY_COUNT);
    EXPECT_EQ(static_cast<int>(Key::KEYPAD_9), 77);
    EXPECT_EQ(static_cast<int>(Key::KEYPAD_ENTER), 81);
    EXPECT_EQ(static_cast<int>(Key::HOME), 89);
    EXPECT_EQ(static_cast<int>(Key::LEFT_ALT), 95);
    EXPECT_EQ(static_cast<int>(Key::INTL_BACKSLASH), zn::KEY_COUNT - 1);
}

TEST(KeyMapping, TheWholeKeyboardIsPolledAfterTheFirst68KeysEachOnce) {
    std::set<Key> polled;
    for (int i = 0; i < zn::KEY_COUNT; ++i) {
        const Key key = zn::polledKey(i);
        // Below this position the order is the special one checked above; from here on position
        // and value agree, so position 68 gives the key with value 68.
        if (i >= zn::POLLED_KEY_COUNT) {
            EXPECT_EQ(static_cast<int>(key), i) << "in the order of their values";
        }
        polled.insert(key);
    }
    EXPECT_EQ(polled.size(), static_cast<std::size_t>(zn::KEY_COUNT));
    EXPECT_EQ(polled.count(Key::UNDEFINED), 0u);
    // An index just past the end gives UNDEFINED, not a repeat of some key.
    EXPECT_EQ(zn::polledKey(zn::KEY_COUNT), Key::UNDEFINED);
}

// The name is the spelling that keyNamed() reads back, while the label is the text shown to
// people. They can differ a lot, as with NUM_1 and "1".
struct KeyNames {
    Key key;
    const char* name;
    const char* label;
};

// The table samples the spellings, and the loop after it covers each value below KEY_COUNT. The
// last two rows show that UNDEFINED and a value out of range share one name and one label.
TEST(KeyNames, EveryKeyHasANameForFilesAndOneToShow) {
    const KeyNames cases[] = {
        {Key::A, "A", "A"},
        {Key::NUM_1, "NUM_1", "1"},
        {Key::NUM_0, "NUM_0", "0"},
        {Key::F5, "F5", "F5"},
        {Key::SPACE, "SPACE", "Space"},
        {Key::LEFT_ARROW, "LEFT_ARROW", "Left Arrow"},
        {Key::MINUS, "MINUS", "Keypad -"},
        {Key::PLUS, "PLUS", "Keypad +"},
        {Key::TILDE, "TILDE", "`"},
        {Key::RIGHT_SHIFT, "RIGHT_SHIFT", "Right Shift"},
        {Key::BACKSPACE, "BACKSPACE", "Backspace"},
        {Key::KEYPAD_7, "KEYPAD_7", "Keypad 7"},
        {Key::KEYPAD_MULTIPLY, "KEYPAD_MULTIPLY", "Keypad *"},
        {Key::KEYPAD_PERIOD, "KEYPAD_PERIOD", "Keypad ."},
        {Key::KEYPAD_ENTER, "KEYPAD_ENTER", "Keypad Enter"},
        {Key::SEMICOLON, "SEMICOLON", ";"},
        {Key::QUOTE, "QUOTE", "'"},
        {Key::BACKSLASH, "BACKSLASH", "\\"},
        {Key::HYPHEN, "HYPHEN", "-"},
        {Key::PAGE_UP, "PAGE_UP", "Page Up"},
        {Key::PAGE_DOWN, "PAGE_DOWN", "Page Down"},
        {Key::DELETE, "DELETE", "Delete"},
        {Key::RIGHT_ALT, "RIGHT_ALT", "Right Alt"},
        {Key::LEFT_SYSTEM, "LEFT_SYSTEM", "Left System"},
        {Key::F15, "F15", "F15"},
        {Key::INTL_BACKSLASH, "INTL_BACKSLASH", "Intl \\"},
        {Key::UNDEFINED, "UNDEFINED", "Unknown"},
        {static_cast<Key>(zn::KEY_COUNT), "UNDEFINED", "Unknown"},
    };
    for (const KeyNames& c : cases) {
        // Compares the characters; comparing the pointers would depend on where the strings are
        // stored.
        EXPECT_STREQ(zn::keyName(c.key), c.name);
        EXPECT_STREQ(zn::keyLabel(c.key), c.label);
    }
    std::set<std::string> labels;
    for (int value = 0; value < zn::KEY_COUNT; ++value) {
        const Key key = static_cast<Key>(value);
        // The name must lead back to the very same key, so two keys sharing a name would fail here
        // for at least one of them.
        EXPECT_EQ(zn::keyNamed(zn::keyName(key)), key) << "a file's name reads back as its key";
        labels.insert(zn::keyLabel(key));
    }
    // Labels need this separate check because nothing reads them back. It is why the keypad's
    // minus is shown as "Keypad -" while HYPHEN is "-".
    EXPECT_EQ(labels.size(), static_cast<std::size_t>(zn::KEY_COUNT)) << "no two keys are shown alike";
}

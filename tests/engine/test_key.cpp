/*
 * Checks the translation between SFML key codes and engine keys in both directions, the fixed
 * numbers of the engine keys, and the order in which keys are polled. The mapping tests look at
 * single pairs and at keys without a partner. The polling test builds the complete expected order
 * and walks polledKey through it, which ties the order, the mapping and the number of keys
 * together.
 */
#include <platform/desktop/SfmlKeys.h>
#include <zn/Key.h>

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using Sf = sf::Keyboard;
using zn::Key;

// One pair, read in both directions, so no key may stand in two pairs with different partners.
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

// The digits show why the mapping is more than one fixed offset: SFML counts Num0 before Num1,
// while the engine places NUM_0 at 66, behind NUM_9 at 65.
TEST(KeyMapping, MapsEveryReportedKeyBothWays) {
    for (const Mapping& m : MAPPED) {
        EXPECT_EQ(zn::keyFromSfml(m.sfml), m.key) << "SFML key " << m.sfml;
        EXPECT_EQ(zn::sfmlKeyOf(m.key), m.sfml) << "engine key " << zn::keyName(m.key);
    }
}

TEST(KeyMapping, ValuesThatAreNoKeyHaveNoSfmlKey) {
    // The engine keys end with BACKSPACE at 67, so 68 is the first value past them. The others lie
    // far beyond or below zero, where a table lookup without a range check would go astray.
    for (int value : {-1, 68, 1000, -50}) {
        EXPECT_EQ(zn::sfmlKeyOf(static_cast<Key>(value)), Sf::Unknown) << "value " << value;
    }
}

// Checks the ends of each run: twelve function keys from 19 to 30, 26 letters from 31 to 56, and
// the digits 1 to 9 from 57 to 65. Inserting a key in the middle shifts the later values and fails
// here.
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
    // Hyphen and Equal are unmapped although MINUS and PLUS exist, because those two come from the
    // keypad's Subtract and Add. The keypad digits likewise do not count as number keys.
    const Sf::Key unmapped[] = {
        Sf::Unknown,   Sf::LAlt,    Sf::RAlt,    Sf::LSystem,   Sf::Menu,   Sf::LBracket, Sf::Quote,
        Sf::Backslash, Sf::Equal,   Sf::Hyphen,  Sf::Semicolon, Sf::PageUp, Sf::Home,     Sf::Insert,
        Sf::Delete,    Sf::Numpad0, Sf::Numpad9, Sf::Multiply,  Sf::Divide, Sf::F13,      Sf::F15};
    for (Sf::Key key : unmapped) {
        EXPECT_EQ(zn::keyFromSfml(key), Key::UNDEFINED) << "SFML key " << key;
    }
}

TEST(KeyMapping, PollingCoversEveryMappedKeyOnceInItsOrder) {
    std::vector<Sf::Key> expected;
    // Counts with an int because an enum cannot be incremented; this relies on SFML numbering its
    // letters without gaps, as the loops below do for digits and function keys.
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
    // 26 letters, 10 digits, 19 single keys, 12 function keys and Pause make 68. This has to be an
    // ASSERT, since the loop below indexes expected up to POLLED_KEY_COUNT and would run past its
    // end if the sizes differed.
    ASSERT_EQ(static_cast<int>(expected.size()), zn::POLLED_KEY_COUNT);

    // A set drops duplicates, so 68 entries after 68 polls mean that no key came twice.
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

/*
 * Checks how a gamepad is turned into keys, with states made in memory instead of a real pad. The
 * table tests the stateless part, from a pad's state to the controls that are down and on to the
 * set of keys they hold. The later tests cover the keyboard built on it, which remembers what was
 * held at the last update and reports only the differences as press and release events. Those
 * events are queued, so the helper drains them after every update to keep one step's changes apart
 * from the next.
 */
#include <platform/PadKeyboard.h>
#include <platform/PadMapping.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using zn::Key;
using zn::PadControl;

// A layout like a game's: every control its own key, so that each row of the table tells which fired.
zn::PadKeys everyControlAKey() {
    // X and both shoulders stand for LEFT_SHIFT, and Y gets no key; the dodge rows and the row for
    // a control without a key rest on that.
    zn::PadKeys keys;
    return keys.set(PadControl::A, Key::Q)
        .set(PadControl::B, Key::E)
        .set(PadControl::X, Key::LEFT_SHIFT)
        .set(PadControl::LEFT_SHOULDER, Key::LEFT_SHIFT)
        .set(PadControl::RIGHT_SHOULDER, Key::LEFT_SHIFT)
        .set(PadControl::START, Key::ESCAPE)
        .set(PadControl::BACK, Key::B)
        .set(PadControl::UP, Key::UP_ARROW)
        .set(PadControl::DOWN, Key::DOWN_ARROW)
        .set(PadControl::LEFT, Key::LEFT_ARROW)
        .set(PadControl::RIGHT, Key::RIGHT_ARROW);
}

struct PadCase {
    const char* name;
    std::vector<PadControl> down;
    // Negative is left.
    float stickX;
    // Negative is up: the row with -0.8 holds UP_ARROW.
    float stickY;
    // May be listed in any order, since the test sorts a copy before comparing.
    std::vector<Key> held;
};

// Prints the name alone, so a failing row can be found in the table.
void PrintTo(const PadCase& row, std::ostream* out) {
    *out << row.name;
}

// Walks the key values from 0 upwards, so the result is in ascending order and holds no key twice.
std::vector<Key> keysIn(const std::bitset<zn::POLLED_KEY_COUNT>& held) {
    std::vector<Key> keys;
    for (int value = 0; value < zn::POLLED_KEY_COUNT; ++value) {
        if (held.test(static_cast<std::size_t>(value))) {
            keys.push_back(static_cast<Key>(value));
        }
    }
    return keys;
}

class PadMappingTable : public ::testing::TestWithParam<PadCase> {};

TEST_P(PadMappingTable, HoldsTheKeysOfItsControlsAndOfTheStickBeyondItsDeadZone) {
    const PadCase& row = GetParam();
    zn::PadState state;
    for (PadControl control : row.down) {
        state.press(control);
    }
    // The table fixes the dead zone from both sides: 0.5 on both axes holds nothing, 0.7 on both
    // holds two arrows. The axes are judged apart, so 0.9 across and 0.1 down hold RIGHT_ARROW
    // only.
    state.stickX = row.stickX;
    state.stickY = row.stickY;
    // Works in two steps: controlsDown adds the stick's directions to the pressed controls, then
    // keysOf looks up their keys. The result is a set, so the stick and the pad pointing down
    // together give DOWN_ARROW once.
    const std::vector<Key> held =
        keysIn(zn::PadMapping::keysOf(zn::PadMapping::controlsDown(state), everyControlAKey()));
    std::vector<Key> expected = row.held;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(held, expected);
}

// Key values ascend: SPACE, ENTER, ESCAPE, ..., arrows, ..., LEFT_SHIFT, ..., B, E, Q.
INSTANTIATE_TEST_SUITE_P(
    Pad, PadMappingTable,
    ::testing::Values(
        PadCase{"Nothing", {}, 0.0f, 0.0f, {}},
        PadCase{"FaceButtons", {PadControl::A, PadControl::B}, 0.0f, 0.0f, {Key::Q, Key::E}},
        PadCase{"DodgeByX", {PadControl::X}, 0.0f, 0.0f, {Key::LEFT_SHIFT}},
        PadCase{"DodgeByEitherShoulder",
                {PadControl::LEFT_SHOULDER, PadControl::RIGHT_SHOULDER},
                0.0f,
                0.0f,
                {Key::LEFT_SHIFT}},
        PadCase{"StartAndBack", {PadControl::START, PadControl::BACK}, 0.0f, 0.0f, {Key::ESCAPE, Key::B}},
        PadCase{"ControlWithoutAKey", {PadControl::Y}, 0.0f, 0.0f, {}},
        PadCase{
            "DPadDiagonal", {PadControl::UP, PadControl::LEFT}, 0.0f, 0.0f, {Key::UP_ARROW, Key::LEFT_ARROW}},
        PadCase{"StickInsideTheDeadZone", {}, 0.45f, -0.45f, {}},
        PadCase{"StickJustOnTheDeadZone", {}, 0.5f, 0.5f, {}},
        PadCase{"StickRight", {}, 0.9f, 0.1f, {Key::RIGHT_ARROW}},
        PadCase{"StickLeft", {}, -1.0f, 0.0f, {Key::LEFT_ARROW}},
        PadCase{"StickUp", {}, 0.0f, -0.8f, {Key::UP_ARROW}},
        PadCase{"StickDownRight", {}, 0.71f, 0.71f, {Key::DOWN_ARROW, Key::RIGHT_ARROW}},
        PadCase{"StickAndDPadTheSameWay", {PadControl::DOWN}, 0.0f, 1.0f, {Key::DOWN_ARROW}},
        PadCase{
            "MoveWhileAttacking", {PadControl::A}, -0.7f, -0.7f, {Key::Q, Key::UP_ARROW, Key::LEFT_ARROW}}),
    [](const ::testing::TestParamInfo<PadCase>& info) { return std::string(info.param.name); });

TEST(PadKeys, NoControlStandsForAKeyUntilSet) {
    const zn::PadKeys keys;
    for (int index = 0; index < zn::PAD_CONTROL_COUNT; ++index) {
        EXPECT_EQ(keys.keyFor(static_cast<PadControl>(index)), Key::UNDEFINED);
    }
    // One past the last control: the lookup must answer UNDEFINED for it too, rather than read
    // beyond its table.
    EXPECT_EQ(keys.keyFor(static_cast<PadControl>(zn::PAD_CONTROL_COUNT)), Key::UNDEFINED);
}

// A key event cut down to the two fields that matter here, comparable so that whole vectors can be
// checked at once.
struct Change {
    zn::WindowEvent::Type type;
    Key key;
    bool operator==(const Change& other) const { return type == other.type && key == other.key; }
};

// GoogleTest uses this for failure messages; the key appears as its number.
std::ostream& operator<<(std::ostream& out, const Change& change) {
    return out << (change.type == zn::WindowEvent::Type::KEY_PRESSED ? "press " : "release ")
               << static_cast<int>(change.key);
}

// Updates first, then takes events until none is left, so a later call returns only changes that
// came after this one. They are kept in the order they were reported.
std::vector<Change> changesOf(zn::PadKeyboard& pad, const zn::PadState& state) {
    pad.update(state);
    std::vector<Change> changes;
    zn::WindowEvent event;
    while (pad.nextEvent(event)) {
        changes.push_back({event.type, event.key});
    }
    return changes;
}

// Starts from an empty state, so passing it to the pad also lets go of whatever was down before.
zn::PadState holding(PadControl control) {
    zn::PadState state;
    state.press(control);
    return state;
}

const auto PRESSED = zn::WindowEvent::Type::KEY_PRESSED;
const auto RELEASED = zn::WindowEvent::Type::KEY_RELEASED;

TEST(PadKeyboard, PressesOnceWhileHeldAndReleasesWhenLetGoOrUnplugged) {
    zn::PadKeyboard pad;
    pad.useKeys(everyControlAKey());
    EXPECT_EQ(changesOf(pad, holding(PadControl::A)), (std::vector<Change>{{PRESSED, Key::Q}}));
    EXPECT_TRUE(pad.holds(Key::Q));
    // The same state again gives no event, while holds stays true: events mark changes, holds
    // tells the present state.
    EXPECT_EQ(changesOf(pad, holding(PadControl::A)), std::vector<Change>{});
    EXPECT_TRUE(pad.holds(Key::Q));
    // A pad unplugged shows nothing down.
    EXPECT_EQ(changesOf(pad, zn::PadState()), (std::vector<Change>{{RELEASED, Key::Q}}));
    EXPECT_FALSE(pad.holds(Key::Q));
}

TEST(PadKeyboard, TwoControlsOfOneKeyReleaseItOnlyWhenBothAreUp) {
    zn::PadKeyboard pad;
    pad.useKeys(everyControlAKey());
    zn::PadState both = holding(PadControl::X);
    both.press(PadControl::LEFT_SHOULDER);
    EXPECT_EQ(changesOf(pad, both), (std::vector<Change>{{PRESSED, Key::LEFT_SHIFT}}));
    // X is up but the shoulder still stands for the same key, so the set of held keys has not
    // changed and nothing is reported.
    EXPECT_EQ(changesOf(pad, holding(PadControl::LEFT_SHOULDER)), std::vector<Change>{});
    EXPECT_EQ(changesOf(pad, zn::PadState()), (std::vector<Change>{{RELEASED, Key::LEFT_SHIFT}}));
}

TEST(PadKeyboard, AControlDownAsTheKeysChangeCountsOnlyOncePressedAnew) {
    zn::PadKeyboard pad;
    pad.useKeys(everyControlAKey());
    // Called for its effect: ESCAPE is now held and its press is already drained, so it cannot be
    // mistaken for an event of the new keys.
    changesOf(pad, holding(PadControl::START));
    zn::PadKeys pages;
    pages.set(PadControl::START, Key::P);
    pad.useKeys(pages);
    zn::WindowEvent event;
    // The release is waiting as soon as the keys change, with no update in between.
    ASSERT_TRUE(pad.nextEvent(event));
    EXPECT_EQ((Change{event.type, event.key}), (Change{RELEASED, Key::ESCAPE}));
    EXPECT_EQ(changesOf(pad, holding(PadControl::START)), std::vector<Change>{});
    EXPECT_FALSE(pad.holds(Key::P));
    // P was never pressed, so letting go of START must not report a release of it.
    EXPECT_EQ(changesOf(pad, zn::PadState()), std::vector<Change>{});
    EXPECT_EQ(changesOf(pad, holding(PadControl::START)), (std::vector<Change>{{PRESSED, Key::P}}));
}

} // namespace

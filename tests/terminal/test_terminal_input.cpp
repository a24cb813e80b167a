/*
 * Feeds raw terminal bytes to a TerminalInput and checks the events and key states that come out.
 * Time is an argument of feed and advance, so the tests choose each moment exactly and none of
 * them sleeps. Two tables of byte strings cover plain terminals and terminals with the keyboard
 * protocol; the single tests after them cover timing, split sequences, focus and the pointer.
 * Events are compared as short text lines, order included.
 */
#include "platform/terminal/TerminalInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using zn::Key;
using zn::MouseButton;
using zn::TerminalInput;
using zn::WindowEvent;
using Type = zn::WindowEvent::Type;

namespace {

// An event as a short line, so that a whole frame's events compare as one list: "+A" pressed, "-A"
// released, "+A alt", "move 3,4", "click LEFT 3,4", "focus", "close", "text", "wheel".
std::string describe(const WindowEvent& event) {
    switch (event.type) {
    case Type::KEY_PRESSED:
    case Type::KEY_RELEASED:
        return std::string(event.type == Type::KEY_PRESSED ? "+" : "-") + zn::keyName(event.key) +
               (event.withAlt ? " alt" : "");
    case Type::POINTER_MOVED:
        return "move " + std::to_string(event.x) + "," + std::to_string(event.y);
    case Type::BUTTON_PRESSED: {
        // A button without a name here shows as "?", so it fails the comparison visibly instead of
        // passing for another.
        const char* button = event.button == MouseButton::LEFT     ? "LEFT"
                             : event.button == MouseButton::RIGHT  ? "RIGHT"
                             : event.button == MouseButton::MIDDLE ? "MIDDLE"
                                                                   : "?";
        return std::string("click ") + button + " " + std::to_string(event.x) + "," + std::to_string(event.y);
    }
    case Type::FOCUS_CHANGED:
        return "focus";
    case Type::CLOSE_REQUESTED:
        return "close";
    case Type::TEXT_TYPED:
        return "text";
    case Type::WHEEL_TURNED:
        return "wheel";
    }
    return "?";
}

// Empties the queue, so a later call returns only the events that came since. The tests use this
// to check one stage at a time.
std::vector<std::string> eventsOf(TerminalInput& input) {
    std::vector<std::string> events;
    WindowEvent event;
    while (input.pollEvent(event)) {
        events.push_back(describe(event));
    }
    return events;
}

// `now` is in milliseconds on a clock that the test alone moves.
void feed(TerminalInput& input, const std::string& bytes, long long now) {
    input.feed(bytes.data(), bytes.size(), now);
}

// Input from a terminal that answered the keyboard protocol's query.
TerminalInput withProtocol() {
    TerminalInput input;
    // The first sequence is the protocol's answer, the second the device's attributes. The queue
    // is emptied afterwards so that a test starts with no events of the setup.
    feed(input, "\x1b[?0u\x1b[?62;22c", 0);
    eventsOf(input);
    return input;
}

// The name also becomes the test's name in gtest, so it must be unique within its suite and made
// of letters, digits and underscores.
struct BytesCase {
    const char* name;
    const char* bytes;
    std::vector<std::string> events;
};

// gtest finds this overload through the type's namespace and prints the case's name in messages
// instead of the members' raw bytes.
void PrintTo(const BytesCase& each, std::ostream* out) {
    *out << each.name;
}

// Two empty fixtures keep the tables apart, because a terminal that reports releases needs other
// expectations than one that does not.
class LegacyBytes : public testing::TestWithParam<BytesCase> {};
class ProtocolBytes : public testing::TestWithParam<BytesCase> {};

} // namespace

// No time passes after the bytes are fed, so the lists hold presses without releases: on a plain
// terminal a key goes up only through advance.
TEST_P(LegacyBytes, ReadAsTheirKeys) {
    TerminalInput input;
    feed(input, GetParam().bytes, 0);
    EXPECT_EQ(eventsOf(input), GetParam().events);
}

// In arrow sequences the second number is one more than the modifier bits: "1;2C" has 2 - 1 = 1,
// Shift, and Shift's press is expected before the arrow's. The mouse reports count cells from 1
// and the events from 0, so "35;10;5M" is a move to 9,4. A small m at the end is a button's
// release, which adds no line in MouseClicks. Control bytes are letters counted from 1: 0x01 is
// Ctrl with A, and 0x03, Ctrl+C, asks to close instead of pressing keys.
INSTANTIATE_TEST_SUITE_P(
    Cases, LegacyBytes,
    testing::Values(BytesCase{"Letter", "c", {"+C"}}, BytesCase{"Digit", "1", {"+NUM_1"}},
                    BytesCase{"Zero", "0", {"+NUM_0"}}, BytesCase{"Space", " ", {"+SPACE"}},
                    BytesCase{"EnterAsReturn", "\r", {"+ENTER"}}, BytesCase{"Tab", "\t", {"+TAB"}},
                    BytesCase{"Backspace", "\x7f", {"+BACKSPACE"}},
                    BytesCase{"UpperCaseHoldsShift", "Q", {"+LEFT_SHIFT", "+Q"}},
                    BytesCase{"Punctuation", ",./`", {"+COMMA", "+PERIOD", "+SLASH", "+TILDE"}},
                    BytesCase{"ArrowKeys",
                              "\x1b[A\x1b[B\x1b[C\x1b[D",
                              {"+UP_ARROW", "+DOWN_ARROW", "+RIGHT_ARROW", "+LEFT_ARROW"}},
                    BytesCase{"ApplicationArrows", "\x1bOD", {"+LEFT_ARROW"}},
                    BytesCase{"ShiftArrowHoldsShift", "\x1b[1;2C", {"+LEFT_SHIFT", "+RIGHT_ARROW"}},
                    BytesCase{"FunctionKeys", "\x1bOP\x1b[15~\x1b[24~", {"+F1", "+F5", "+F12"}},
                    BytesCase{"AltWithALetter", "\x1bw", {"+W alt"}},
                    BytesCase{"ControlWithALetter", "\x01", {"+LEFT_CONTROL", "+A"}},
                    BytesCase{"CtrlCAsksToClose", "\x03", {"close"}},
                    BytesCase{"UnnamedKeysAreLeftOut", "=[]\x1b[2~", {}},
                    BytesCase{"Utf8TextIsLeftOut", "\xc3\xa9", {}},
                    BytesCase{"FocusReports", "\x1b[O\x1b[I", {"focus", "focus"}},
                    BytesCase{"MouseMove", "\x1b[<35;10;5M", {"move 9,4"}},
                    BytesCase{"MouseClicks",
                              "\x1b[<0;1;1M\x1b[<0;1;1m\x1b[<2;80;24M\x1b[<1;3;4M",
                              {"click LEFT 0,0", "click RIGHT 79,23", "click MIDDLE 2,3"}},
                    BytesCase{"WheelIsLeftOut", "\x1b[<64;3;3M", {}},
                    BytesCase{"TheDevicesAttributesAreNoKey", "\x1b[?62;22c", {}}),
    [](const testing::TestParamInfo<BytesCase>& info) { return std::string(info.param.name); });

TEST_P(ProtocolBytes, ReadAsTheirKeysPressesAndReleases) {
    TerminalInput input = withProtocol();
    feed(input, GetParam().bytes, 10);
    EXPECT_EQ(eventsOf(input), GetParam().events);
}

// A sequence reads key;modifiers:event, with event 1 for a press, 2 for a repeat and 3 for a
// release; a missing event is a press. "97;1:3u" is therefore the release of A, and "119;3u" is W
// with modifier bits 3 - 1 = 2, Alt. In FunctionKeys the release of F5 comes before its press and
// yields nothing, the same rule that ReleaseOfAKeyNotDown checks. After Ctrl+C only the close
// request is expected, not a release of C.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProtocolBytes,
    testing::Values(
        BytesCase{"PressAndRelease", "\x1b[97u\x1b[97;1:3u", {"+A", "-A"}},
        BytesCase{"ExplicitPress", "\x1b[97;1:1u", {"+A"}},
        BytesCase{"RepeatsAreNoPresses", "\x1b[97u\x1b[97;1:2u\x1b[97;1:2u", {"+A"}},
        BytesCase{"LeftShiftAlone", "\x1b[57441u\x1b[57441;2:3u", {"+LEFT_SHIFT", "-LEFT_SHIFT"}},
        BytesCase{"RightShiftAndControls",
                  "\x1b[57447u\x1b[57442u\x1b[57448u",
                  {"+RIGHT_SHIFT", "+LEFT_CONTROL", "+RIGHT_CONTROL"}},
        BytesCase{"ShiftedLetterIsItsKey", "\x1b[57441u\x1b[113;2u", {"+LEFT_SHIFT", "+Q"}},
        BytesCase{"AltWithALetter", "\x1b[119;3u", {"+W alt"}},
        BytesCase{"Escape", "\x1b[27u\x1b[27;1:3u", {"+ESCAPE", "-ESCAPE"}},
        BytesCase{"EnterTabBackspace", "\x1b[13u\x1b[9u\x1b[127u", {"+ENTER", "+TAB", "+BACKSPACE"}},
        BytesCase{
            "ArrowsWithEvents", "\x1b[1;1:1D\x1b[1;1:3D\x1b[A", {"+LEFT_ARROW", "-LEFT_ARROW", "+UP_ARROW"}},
        BytesCase{"FunctionKeys", "\x1b[P\x1b[13~\x1b[15;1:3~\x1b[15~", {"+F1", "+F3", "+F5"}},
        BytesCase{"KeypadPlusMinus", "\x1b[57413u\x1b[57414u", {"+MINUS", "+PLUS"}},
        BytesCase{"ReleaseOfAKeyNotDown", "\x1b[98;1:3u", {}},
        BytesCase{"CtrlCAsksToClose", "\x1b[99;5u\x1b[99;5:3u", {"close"}},
        BytesCase{"UnnamedKeysAreLeftOut", "\x1b[57399u\x1b[61u", {}}),
    [](const testing::TestParamInfo<BytesCase>& info) { return std::string(info.param.name); });

// takeProtocolAnswer is true once, after the first answer, and a later answer with other flags
// does not renew it. A caller that acts on true therefore acts once.
TEST(TerminalInput, TheProtocolsAnswerIsToldOnce) {
    TerminalInput input;
    EXPECT_FALSE(input.hasKeyboardProtocol());
    feed(input, "\x1b[?62;22c", 0);
    EXPECT_FALSE(input.takeProtocolAnswer()) << "the device's attributes alone: no protocol";
    feed(input, "\x1b[?0u", 0);
    EXPECT_TRUE(input.hasKeyboardProtocol());
    EXPECT_TRUE(input.takeProtocolAnswer());
    EXPECT_FALSE(input.takeProtocolAnswer());
    feed(input, "\x1b[?11u", 0);
    EXPECT_FALSE(input.takeProtocolAnswer()) << "a second answer pushes nothing more";
}

TEST(TerminalInput, AKeyWithoutReleasesIsHeldWhileItsRepeatComes) {
    TerminalInput input;
    feed(input, "d", 1000);
    EXPECT_EQ(eventsOf(input), (std::vector<std::string>{"+D"}));
    EXPECT_TRUE(input.isKeyDown(Key::D));
    // Auto-repeat every 40 ms: the key stays down, with no more presses.
    for (long long now = 1040; now <= 1400; now += 40) {
        // Time moves on before the repeat arrives, so a hold wait shorter than the 40 ms gap would
        // let the key go here and the next byte would show up as a second press.
        input.advance(now);
        feed(input, "d", now);
    }
    EXPECT_EQ(eventsOf(input), std::vector<std::string>{});
    // The wait counts from the last repeat, at 1400, not from the press at 1000. One millisecond
    // before its end the key is still down, and exactly at its end it goes up.
    input.advance(1400 + TerminalInput::HOLD_WAIT_MS - 1);
    EXPECT_TRUE(input.isKeyDown(Key::D));
    input.advance(1400 + TerminalInput::HOLD_WAIT_MS);
    EXPECT_FALSE(input.isKeyDown(Key::D));
    EXPECT_EQ(eventsOf(input), (std::vector<std::string>{"-D"}));
}

TEST(TerminalInput, AByteLaterThanARepeatIsTheKeyPressedAgain) {
    TerminalInput input;
    feed(input, "\x1b", 0);
    // A lone Esc becomes a key only after this wait, so each Esc needs an advance before its press
    // can appear.
    input.advance(TerminalInput::ESCAPE_WAIT_MS);
    // One millisecond past the repeat interval, counted from the first byte, makes this a new
    // press, and the first one is released just before it.
    feed(input, "\x1b", TerminalInput::REPEAT_INTERVAL_MS + 1);
    input.advance(TerminalInput::REPEAT_INTERVAL_MS + 1 + TerminalInput::ESCAPE_WAIT_MS);
    EXPECT_EQ(eventsOf(input), (std::vector<std::string>{"+ESCAPE", "-ESCAPE", "+ESCAPE"}))
        << "a quick second Esc pauses and resumes";
    // This lets the second Esc go up, so the W check below starts with an empty queue and no key
    // held.
    input.advance(1000);
    EXPECT_EQ(eventsOf(input), (std::vector<std::string>{"-ESCAPE"}));
    feed(input, "ww", 1000);
    // A byte exactly one interval after the last still counts as a repeat, so the three bytes make
    // one press.
    feed(input, "w", 1000 + TerminalInput::REPEAT_INTERVAL_MS);
    EXPECT_EQ(eventsOf(input), (std::vector<std::string>{"+W"})) << "repeats within the interval";
}

// A capital letter implies Shift, for which a plain terminal sends no byte of its own. Both keys
// share the letter's hold wait and go up in the order they went down.
TEST(TerminalInput, ShiftHeldWithALetterComesUpWithIt) {
    TerminalInput input;
    feed(input, "A", 0);
    EXPECT_TRUE(input.isKeyDown(Key::LEFT_SHIFT));
    input.advance(TerminalInput::HOLD_WAIT_MS);
    EXPECT_FALSE(input.isKeyDown(Key::LEFT_SHIFT));
    EXPECT_FALSE(input.isKeyDown(Key::A));
    EXPECT_EQ(eventsOf(input), (std::vector<std::string>{"+LEFT_SHIFT", "+A", "-LEFT_SHIFT", "-A"}));
}

// Both ways of repeating are covered: the same byte again on a plain terminal, and event 2 with
// the protocol.
TEST(TerminalInput, WithKeyRepeatOnEveryRepeatIsAPress) {
    TerminalInput input;
    input.setKeyRepeat(true);
    feed(input, "xx", 0);
    EXPECT_EQ(eventsOf(input), (std::vector<std::string>{"+X", "+X"}));
    TerminalInput protocol = withProtocol();
    protocol.setKeyRepeat(true);
    feed(protocol, "\x1b[120u\x1b[120;1:2u", 0);
    EXPECT_EQ(eventsOf(protocol), (std::vector<std::string>{"+X", "+X"}));
}

// With the protocol the hold wait does not apply: ten times that wait leaves the arrow down, and
// only its release, event 3, lets it go.
TEST(TerminalInput, WithTheProtocolAKeyStaysDownUntilItsRelease) {
    TerminalInput input = withProtocol();
    feed(input, "\x1b[1;1:1C", 0);
    input.advance(10 * TerminalInput::HOLD_WAIT_MS);
    EXPECT_TRUE(input.isKeyDown(Key::RIGHT_ARROW));
    feed(input, "\x1b[1;1:3C", 20 * TerminalInput::HOLD_WAIT_MS);
    EXPECT_FALSE(input.isKeyDown(Key::RIGHT_ARROW));
    EXPECT_EQ(eventsOf(input), (std::vector<std::string>{"+RIGHT_ARROW", "-RIGHT_ARROW"}));
}

// The Esc byte also begins every sequence, so it is held back until the wait, counted from its
// arrival at 100, has passed in full.
TEST(TerminalInput, ALoneEscIsTheKeyOnceNothingFollowsInTime) {
    TerminalInput input;
    feed(input, "\x1b", 100);
    input.advance(100 + TerminalInput::ESCAPE_WAIT_MS - 1);
    EXPECT_EQ(eventsOf(input), std::vector<std::string>{}) << "it may still begin a sequence";
    input.advance(100 + TerminalInput::ESCAPE_WAIT_MS);
    EXPECT_EQ(eventsOf(input), (std::vector<std::string>{"+ESCAPE"}));
}

// The pieces join to "\x1b[1;2D", Shift with the left arrow. The advance in the middle comes
// before the Esc wait is over and must not turn the beginning into an Escape key.
TEST(TerminalInput, ASequenceSplitAcrossReadsIsOneKey) {
    TerminalInput input;
    feed(input, "\x1b", 0);
    feed(input, "[", 5);
    input.advance(10);
    feed(input, "1;2", 10);
    feed(input, "D", 20);
    EXPECT_EQ(eventsOf(input), (std::vector<std::string>{"+LEFT_SHIFT", "+LEFT_ARROW"}));
}

TEST(TerminalInput, AnUnfinishedOrOverlongSequenceIsDropped) {
    TerminalInput input;
    feed(input, "\x1b[12;", 0);
    // The wait discards the unfinished sequence, so the "a" that follows is a letter and not the
    // sequence's last byte.
    input.advance(TerminalInput::ESCAPE_WAIT_MS);
    feed(input, "a", TerminalInput::ESCAPE_WAIT_MS);
    EXPECT_EQ(eventsOf(input), (std::vector<std::string>{"+A"}));
    feed(input, "\x1b[" + std::string(1000, '1'), 100);
    feed(input, "b", 100);
    input.advance(100 + TerminalInput::ESCAPE_WAIT_MS);
    feed(input, "c", 200);
    const std::vector<std::string> events = eventsOf(input);
    // Just the last event is checked, as earlier input, such as the release of A or the "b" after
    // the digits, may leave events before it.
    EXPECT_EQ(events.back(), "+C") << "reading goes on after a sequence too long to be one";
}

// Another window gets the releases once the focus is gone, so with the protocol a held key would
// stay down for good unless the loss of focus itself let it go.
TEST(TerminalInput, LosingTheFocusLetsEveryKeyAndButtonGo) {
    TerminalInput input = withProtocol();
    feed(input, "\x1b[97u\x1b[<0;5;5M", 0);
    EXPECT_TRUE(input.isKeyDown(Key::A));
    EXPECT_TRUE(input.isButtonDown(MouseButton::LEFT));
    feed(input, "\x1b[O", 1);
    EXPECT_FALSE(input.hasFocus());
    EXPECT_FALSE(input.isKeyDown(Key::A));
    EXPECT_FALSE(input.isButtonDown(MouseButton::LEFT));
    feed(input, "\x1b[I", 2);
    EXPECT_TRUE(input.hasFocus());
}

// The report's column 7 and row 9 become 6 and 8, counted from 0. The release is reported one
// column further on, and the pointer follows it, so a release carries a position as a press does.
TEST(TerminalInput, ButtonsAreDownBetweenPressAndReleaseAndThePointerIsKept) {
    TerminalInput input;
    feed(input, "\x1b[<2;7;9M", 0);
    EXPECT_TRUE(input.isButtonDown(MouseButton::RIGHT));
    EXPECT_FALSE(input.isButtonDown(MouseButton::LEFT));
    EXPECT_EQ(input.pointerColumn(), 6);
    EXPECT_EQ(input.pointerRow(), 8);
    feed(input, "\x1b[<2;8;9m", 0);
    EXPECT_FALSE(input.isButtonDown(MouseButton::RIGHT));
    EXPECT_EQ(input.pointerColumn(), 7);
}

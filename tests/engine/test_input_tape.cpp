/*
 * Checks the text form of an input tape in both directions: lines go in one at a time through
 * readLine, and toText must give back the same records in their fixed order. Other tests build
 * frames through frameOf and addValueName, or cut a tape with from, and compare the resulting
 * text. Refused input goes through expectRefused, which feeds a fresh tape until a line fails and
 * then looks for the expected words in the fault. The order of lines matters throughout, since a
 * record belongs to the frame last begun and steps must rise.
 */
#include <zn/InputTape.h>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using zn::InputTape;
using zn::Key;
using zn::TapeFrame;

namespace {

// The tape read from the lines of a text form; a test failure for the first line that is refused.
InputTape tapeOf(const std::string& text) {
    // The checks are EXPECT and not ASSERT because an ASSERT can only stand in a function
    // returning void. A refused line is therefore reported with its number, and the reading goes
    // on to the next.
    InputTape tape;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::string fault;
        EXPECT_EQ(tape.readLine(line, &fault), 0) << "line " << number << ": " << line << ": " << fault;
    }
    return tape;
}

// Every kind of record, as the tape writes it.
const std::string EVERY_RECORD = "frame 0\n"
                                 "value second 0 1700000000\n"
                                 "press P\n"
                                 "held P\n"
                                 "frame 12\n"
                                 "value second 3 1700000001\n"
                                 "value zone 0 -5\n"
                                 "release P\n"
                                 "move 5.46875 3.125\n"
                                 "click middle 0 0\n"
                                 "click other 79.921875 23.96875\n"
                                 "press LEFT_SHIFT\n"
                                 "held\n"
                                 "buttons left 5.46875 3.125 right 1.52587891e-05 -2\n"
                                 "frame 2000000000\n"
                                 "press NUM_0\n"
                                 "held W LEFT_ARROW F12\n"
                                 "buttons\n";

} // namespace

TEST(InputTape, WritesWhatItReadsWithEveryRecordInPlace) {
    const InputTape tape = tapeOf(EVERY_RECORD);
    // The text compares equal only because it already has the order the tape writes: within a
    // frame the values first, then the events as they came, then the held keys and the held
    // buttons.
    EXPECT_EQ(tape.toText(), EVERY_RECORD);
    ASSERT_EQ(tape.frames().size(), 3u);
    const TapeFrame& middle = tape.frames()[1];
    EXPECT_EQ(middle.step, 12);
    // The release, the move, two clicks and the press. Values and the two held lists are kept
    // outside the events, so they do not shift these indices.
    ASSERT_EQ(middle.events.size(), 5u);
    EXPECT_EQ(middle.events[1].kind, zn::TapeEvent::Kind::MOVE);
    EXPECT_EQ(middle.events[1].position, zn::Vector(5.46875f, 3.125f));
    EXPECT_EQ(middle.events[2].button, zn::MouseButton::MIDDLE);
    // The button written as "other" in the text is UNDEFINED in the event.
    EXPECT_EQ(middle.events[3].button, zn::MouseButton::UNDEFINED);
    // A bare "held" says that no key is down any more. The flag tells it apart from a frame
    // without such a record, where the keys held earlier stay in force.
    EXPECT_TRUE(middle.heldKeysChanged);
    EXPECT_TRUE(middle.heldKeys.empty());
    ASSERT_EQ(middle.heldButtons.size(), 2u);
    // Nine significant digits are enough to bring any float back exactly, so a position this small
    // survives the text unchanged.
    EXPECT_EQ(middle.heldButtons[1].position, zn::Vector(1.52587891e-05f, -2.0f));
    EXPECT_EQ(tape.frames()[2].heldKeys, (std::vector<Key>{Key::W, Key::LEFT_ARROW, Key::F12}));
}

TEST(InputTape, WritesAFramesValuesInOrderOfNameAndRead) {
    InputTape tape;
    TapeFrame* frame = tape.frameOf(4);
    ASSERT_NE(frame, nullptr);
    // The names are added in the opposite order to the one expected in the text, so sorting by the
    // number addValueName returns would put zone first and fail.
    const int zone = tape.addValueName("zone");
    const int second = tape.addValueName("second");
    // Each value is its name's number, the read within the frame, and what was read: {second, 2,
    // 9} becomes "value second 2 9".
    frame->values = {{zone, 0, 1}, {second, 2, 9}, {second, 0, 8}};
    EXPECT_EQ(tape.toText(), "frame 4\nvalue second 0 8\nvalue second 2 9\nvalue zone 0 1\n");
    EXPECT_EQ(tapeOf(tape.toText()).toText(), tape.toText());
}

TEST(InputTape, KeepsFramesInRisingStepOrder) {
    InputTape tape;
    ASSERT_NE(tape.frameOf(5), nullptr);
    EXPECT_EQ(tape.frameOf(5), &tape.frames().back()) << "the same step gives the same frame";
    EXPECT_EQ(tape.frameOf(3), nullptr) << "a step before the last frame";
    EXPECT_EQ(tape.frameOf(-1), nullptr);
    EXPECT_EQ(tape.frameOf(zn::TAPE_LAST_STEP + 1), nullptr);
    // The three refused calls added no frame: a null result leaves the tape as it was.
    EXPECT_EQ(tape.frames().size(), 1u);
}

// One case of refused input. The lines before the last only bring the tape into the state the last
// one needs, and fault is any part of the message, so that a case may give just its beginning.
struct FaultCase {
    std::string lines;
    std::string fault;
};

// Reads each case's lines until one is refused: the last line must be, with the case's fault.
void expectRefused(const std::vector<FaultCase>& cases) {
    for (const FaultCase& c : cases) {
        // Each case gets a tape of its own, so no frame or value name is left over from the case
        // before.
        InputTape tape;
        std::istringstream lines(c.lines);
        std::string line;
        std::string fault;
        int result = 0;
        while (result == 0 && std::getline(lines, line)) {
            result = tape.readLine(line, &fault);
        }
        // getline finds no line at all in an empty string, so the loop above never runs for this
        // case, and the empty line is handed over directly.
        if (c.lines.empty()) {
            result = tape.readLine("", &fault);
        }
        EXPECT_EQ(result, -1) << c.lines;
        EXPECT_NE(fault.find(c.fault), std::string::npos) << c.lines << " gave: " << fault;
    }
}

TEST(InputTape, RefusesLinesThatAreNoRecordsOrBreakTheOrder) {
    // One value name more than a tape holds: the loop runs from 0 up to and including the
    // capacity, giving v0 to v16 in frames 2 to 18. Each name has a frame of its own because
    // within one frame v10 would sort before v9 and be refused for its order instead. It also
    // shows that names are counted over the whole tape.
    std::string seventeenNames;
    for (int frame = 0; frame <= zn::OUTSIDE_VALUE_CAPACITY; ++frame) {
        seventeenNames +=
            "frame " + std::to_string(2 + frame) + "\nvalue v" + std::to_string(frame) + " 0 1\n";
    }
    // Several cases sit just past a limit: step 2000000001, a name of 33 letters, and
    // 9223372036854775808, one more than a signed 64-bit number holds. The last case shows that
    // bytes which cannot be printed appear as question marks in the message and that a long word
    // is cut short.
    const std::vector<FaultCase> cases = {
        {"", "an empty line"},
        {"press P", "a record before the first frame"},
        {"frame", "a frame needs one step number"},
        {"frame -1", "a frame needs one step number"},
        {"frame 2000000001", "a frame needs one step number"},
        {"frame 7 8", "a frame needs one step number"},
        {"frame 7\nframe 7", "frame 7 does not come after frame 7"},
        {"frame 7\nframe 3", "frame 3 does not come after frame 7"},
        {"frame 1\npress", "a press needs one key name"},
        {"frame 1\nrelease ALT", "a release needs one key name, not \"ALT\""},
        {"frame 1\npress P Q", "a press needs one key name"},
        {"frame 1\nmove 1", "a move needs a position"},
        {"frame 1\nmove 1 nan", "a move needs a position"},
        {"frame 1\nmove 1 2000000", "a move needs a position"},
        {"frame 1\nclick 1 2", "a click needs a button"},
        {"frame 1\nclick thumb 1 2", "a click needs a button"},
        {"frame 1\nheld A B A", "held keys are key names, each once"},
        {"frame 1\nheld UNDEFINED", "held keys are key names"},
        {"frame 1\nheld A\nheld B", "a second list of held keys in frame 1"},
        {"frame 1\nbuttons left 1", "held buttons are up to three"},
        {"frame 1\nbuttons other 1 2", "held buttons are up to three"},
        {"frame 1\nbuttons left 1 2 left 1 2 left 1 2 left 1 2", "held buttons are up to three"},
        {"frame 1\nbuttons\nbuttons", "a second list of held buttons in frame 1"},
        {"frame 1\nvalue Second 0 1", "a value needs a name"},
        {"frame 1\nvalue second -1 1", "a value needs a name"},
        {"frame 1\nvalue second 0 9223372036854775808", "a value needs a name"},
        {"frame 1\nvalue " + std::string(33, 'a') + " 0 1", "a value needs a name"},
        {"frame 1\nvalue second 2 1\nvalue second 1 1", "not in order of name and read"},
        {"frame 1\nvalue zone 0 1\nvalue second 0 1", "not in order of name and read"},
        {"frame 1\njump", "unknown record \"jump\""},
        {"frame 1\n" + seventeenNames, "the value \"v16\" is one more than the 16 names a tape holds"},
        {"frame 1\n\x01\xff" + std::string(40, 'x'), "unknown record \"??xxxxxxxxxxxxxxxxxxxxxx...\""},
    };
    expectRefused(cases);
}

TEST(InputTape, APartFromAPlaceCarriesWhatWasInForceThere) {
    const InputTape tape = tapeOf("frame 2\n"
                                  "value second 0 100\n"
                                  "value zone 0 7\n"
                                  "held D\n"
                                  "buttons left 1 2\n"
                                  "frame 5\n"
                                  "value second 4 101\n"
                                  "frame 9\n"
                                  "value second 2 102\n"
                                  "press C\n"
                                  "press NUM_1\n"
                                  "press P\n"
                                  "frame 11\n"
                                  "release P\n"
                                  "held\n");
    // The part starts at the third event of frame 9, so the presses of C and NUM_1 are left out
    // and P stays. The latest earlier value of second, 101 from frame 5, is carried in as read 0,
    // ahead of the frame's own read 2. Zone, the held D and the left button come from frame 2, and
    // frame 11 follows unchanged.
    zn::TapePlace place;
    place.step = 9;
    place.event = 2;
    EXPECT_EQ(tape.from(place).toText(), "frame 9\n"
                                         "value second 0 101\n"
                                         "value second 2 102\n"
                                         "value zone 0 7\n"
                                         "press P\n"
                                         "held D\n"
                                         "buttons left 1 2\n"
                                         "frame 11\n"
                                         "release P\n"
                                         "held\n");
}

TEST(InputTape, APartFromAFrameWithoutInputStartsWithWhatWasInForce) {
    const InputTape tape = tapeOf("frame 2\nvalue second 0 100\nheld D\nframe 8\nheld\n");
    zn::TapePlace place;
    // No frame has step 4, so one is made for it from what frame 2 left in force.
    place.step = 4;
    EXPECT_EQ(tape.from(place).toText(), "frame 4\nvalue second 0 100\nheld D\nframe 8\nheld\n");
    // Frame 8 has its own held record, which wins over the D carried from frame 2 and is written
    // though it names no key.
    place.step = 8;
    EXPECT_EQ(tape.from(place).toText(), "frame 8\nvalue second 0 100\nheld\n");
    // Past the last frame the value is still carried.
    place.step = 9;
    EXPECT_EQ(tape.from(place).toText(), "frame 9\nvalue second 0 100\n") << "nothing held needs no record";
    EXPECT_EQ(InputTape().from(place).toText(), "") << "an empty tape has nothing to carry";
}

TEST(InputTape, WritesWhatItReadsOfTextTheWholeKeyboardAndTheWheel) {
    const std::string records = "frame 3\n"
                                "press KEYPAD_7\n"
                                "text U+0041\n"
                                "text U+00E9\n"
                                "text U+1F600\n"
                                "text U+10FFFF\n"
                                "wheel 1 0 5.46875 3.125\n"
                                "wheel -0.25 1000 0 0\n"
                                "release INTL_BACKSLASH\n"
                                "held PAGE_UP LEFT_ALT F15\n";
    const InputTape tape = tapeOf(records);
    EXPECT_EQ(tape.toText(), records);
    const std::vector<zn::TapeEvent>& events = tape.frames().front().events;
    // One press, four texts, two wheels and one release; the held record is not an event.
    ASSERT_EQ(events.size(), 8u);
    EXPECT_EQ(events[0].key, Key::KEYPAD_7);
    EXPECT_EQ(events[1].kind, zn::TapeEvent::Kind::TEXT);
    EXPECT_EQ(events[2].codePoint, U'\u00e9');
    EXPECT_EQ(events[3].codePoint, U'\U0001F600');
    EXPECT_EQ(events[6].kind, zn::TapeEvent::Kind::WHEEL);
    EXPECT_EQ(events[6].wheelRows, -0.25f);
    EXPECT_EQ(events[6].wheelColumns, 1000.0f);
    EXPECT_EQ(events[6], zn::TapeEvent::wheel(-0.25f, 1000.0f, zn::Vector(0.0f, 0.0f)));
    // Rows come first and columns second, in the text as in wheel(), and swapping them must make a
    // different event.
    EXPECT_FALSE(events[6] == zn::TapeEvent::wheel(1000.0f, -0.25f, zn::Vector(0.0f, 0.0f)));
    EXPECT_EQ(sizeof(zn::TapeEvent), 20u) << "an event of any kind takes as little as a press";
    EXPECT_EQ(events[5].position, zn::Vector(5.46875f, 3.125f));
    EXPECT_EQ(tape.frames().front().heldKeys, (std::vector<Key>{Key::PAGE_UP, Key::LEFT_ALT, Key::F15}));
}

TEST(InputTape, RefusesTextAndWheelsBeyondTheirBounds) {
    // One character more than a frame may hold. Reading stops at the first refusal, and the fault
    // must speak of the limit of 32, so the records before it have to be accepted.
    std::string tooMuchText = "frame 1\n";
    for (int i = 0; i <= zn::TAPE_FRAME_MOST_TEXT; ++i) {
        tooMuchText += "text U+0061\n";
    }
    // The digits must be upper case and four to six in number, which rules out U+041, U+0000041
    // and U+00e9. Beyond that the code point itself is judged: U+0085 is a control character,
    // U+D800 a surrogate, U+110000 lies past the end of Unicode, and U+F700 is in the private use
    // area. A wheel turn of 1000 is accepted in the test above, while 1000.5 and -1001 are
    // refused.
    const std::vector<FaultCase> cases = {
        {"frame 1\ntext", "a text needs one character typed"},
        {"frame 1\ntext U+0041 U+0042", "a text needs one character typed"},
        {"frame 1\ntext 41", "a text needs one character typed, as U+ and 4 to 6 hex digits"},
        {"frame 1\ntext U+041", "a text needs one character typed"},
        {"frame 1\ntext U+0000041", "a text needs one character typed"},
        {"frame 1\ntext U+00e9", "a text needs one character typed"},
        {"frame 1\ntext U+00G9", "a text needs one character typed"},
        {"frame 1\ntext U+000D", "no control character; not \"U+000D\""},
        {"frame 1\ntext U+007F", "no control character"},
        {"frame 1\ntext U+0085", "no control character"},
        {"frame 1\ntext U+D800", "no control character"},
        {"frame 1\ntext U+110000", "no control character"},
        {"frame 1\ntext U+F700", "no control character"},
        {tooMuchText, "frame 1 holds more than 32 characters typed"},
        {"frame 1\nwheel 1 0 2",
         "a wheel needs rows and columns (each at most 1000 either way) and a position"},
        {"frame 1\nwheel 1 0 2 3 4", "a wheel needs rows and columns"},
        {"frame 1\nwheel 1000.5 0 2 3", "a wheel needs rows and columns"},
        {"frame 1\nwheel 0 -1001 2 3", "a wheel needs rows and columns"},
        {"frame 1\nwheel nan 0 2 3", "a wheel needs rows and columns"},
        {"frame 1\nwheel 1 0 2000000 3", "a wheel needs rows and columns"},
        {"frame 1\npress KEYPAD", "a press needs one key name, not \"KEYPAD\""},
    };
    expectRefused(cases);
}

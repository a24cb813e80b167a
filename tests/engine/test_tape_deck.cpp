/*
 * Input and outside readings are fed to the tape deck frame by frame, and the tests check what it
 * keeps, how the tape reads as text and what comes back on playback. Recorded input goes from the
 * input manager's send calls into the deck, leaves as a tape through recordingFrom, and returns
 * through play and pollInput to listening objects that write down what they get. The managers and
 * the deck are single instances shared by the tests, so the step count has to be set before
 * anything is sent or read, and the deck is stopped after a test.
 */
#include "LogFile.h"
#include "TempWorkDir.h"

#include <zn/EventKeyboard.h>
#include <zn/EventMouse.h>
#include <zn/EventText.h>
#include <zn/EventWheel.h>
#include <zn/GameManager.h>
#include <zn/InputManager.h>
#include <zn/LogManager.h>
#include <zn/Object.h>
#include <zn/TapeDeck.h>
#include <zn/WorldManager.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using zn::Key;
using zn::KeyboardAction;
using zn::MouseAction;
using zn::MouseButton;
using zn::TapeDeck;
using zn::Vector;

// The deck without a window: frames are made by setting the step count as the loop does before its input
// step, sending events through the input manager as its poll does, and ending the frame's input.
namespace {

// Writes every keyboard and mouse event it gets, as text, into the journal of the current frame.
class Listener : public zn::Object {
public:
    Listener() {
        subscribe(zn::KEYBOARD_EVENT);
        subscribe(zn::MOUSE_EVENT);
    }

    // The cast in the else branch rests on the constructor subscribing to just these two kinds of
    // event; a third subscription would need a branch of its own.
    int handleEvent(const zn::Event* event) override {
        // The step count is one past the step's number, so input sent at step 3 is filed under 3.
        // The entry is created by the first event, so a frame without events has no key in the
        // map.
        std::string& frame = journal[zn::GameManager::instance().stepCount() - 1];
        if (event->getType() == zn::KEYBOARD_EVENT) {
            const auto* keyboard = static_cast<const zn::EventKeyboard*>(event);
            frame += "key " + std::string(zn::keyName(keyboard->getKey())) + " " +
                     std::to_string(static_cast<int>(keyboard->getAction())) + "; ";
        } else {
            const auto* mouse = static_cast<const zn::EventMouse*>(event);
            frame += "mouse " + std::to_string(static_cast<int>(mouse->getAction())) + " " +
                     std::to_string(static_cast<int>(mouse->getButton())) + " " +
                     std::to_string(mouse->getPosition().getX()) + "," +
                     std::to_string(mouse->getPosition().getY()) + "; ";
        }
        return 1;
    }

    // Text of the events by step number; comparing two of these maps compares steps, order of
    // events and their contents at once.
    std::map<int, std::string> journal;
};

// One frame's input as the input manager sends it.
using FrameInput = std::function<void(zn::InputManager&)>;

class Deck : public ::testing::Test {
protected:
    // The deck outlives the test, so a recording or playback left running would carry over into
    // the next one.
    void TearDown() override {
        deck.stop();
        zn::WorldManager::instance().stop();
    }

    // Enters the frame of the step as the loop does: its step count is one past the step's number.
    static void enterFrame(int step) { zn::GameManager::instance().setStepCount(step + 1); }

    // Records the frames' input, frame by frame from the step `first` on.
    void record(int first, const std::vector<FrameInput>& frames) {
        // The deck is still recording when this returns; a test may ask for the tape at once or
        // stop the deck first.
        deck.record();
        for (std::size_t i = 0; i < frames.size(); ++i) {
            enterFrame(first + static_cast<int>(i));
            frames[i](zn::InputManager::instance());
            // The sends bypass pollInput, so the frame's input has to be closed by hand before the
            // next step count is set.
            deck.endFrameInput();
        }
    }

    // Plays the tape back from the step `first` through `last`, polling input as the loop does.
    void playBack(const zn::InputTape& tape, int first, int last) {
        // Nothing is sent by hand during playback: the events come out of pollInput, which needs
        // the step count of the frame set beforehand.
        deck.play(tape, zn::TAPE_LAST_STEP);
        for (int step = first; step <= last; ++step) {
            enterFrame(step);
            zn::InputManager::instance().pollInput();
        }
    }

    TapeDeck& deck = TapeDeck::instance();
};

// Seven frames, which a recording from step 3 places at steps 3 to 9. Step 4 merely repeats a held
// key, step 7 is empty but follows held input, and step 8 is empty after an empty frame.
const std::vector<FrameInput> PLAYED = {
    [](zn::InputManager& input) {
        input.sendKeyboard(Key::A, KeyboardAction::PRESSED);
        // The position has a fraction that a float holds exactly, and six decimals print it whole
        // as 5.468750, so a coordinate rounded on the tape would show in the journal.
        input.sendMouse(MouseAction::MOVED, MouseButton::UNDEFINED, Vector(5.46875f, 3.125f));
        input.sendKeyboard(Key::A, KeyboardAction::HELD);
    },
    [](zn::InputManager& input) { input.sendKeyboard(Key::A, KeyboardAction::HELD); },
    [](zn::InputManager& input) {
        input.sendKeyboard(Key::A, KeyboardAction::HELD);
        input.sendKeyboard(Key::LEFT_ARROW, KeyboardAction::HELD);
        input.sendMouse(MouseAction::HELD, MouseButton::LEFT, Vector(1.0f, 2.0f));
    },
    [](zn::InputManager& input) {
        input.sendKeyboard(Key::A, KeyboardAction::RELEASED);
        input.sendKeyboard(Key::LEFT_ARROW, KeyboardAction::HELD);
        input.sendMouse(MouseAction::HELD, MouseButton::LEFT, Vector(1.0f, 2.0f));
    },
    [](zn::InputManager&) {},
    [](zn::InputManager&) {},
    [](zn::InputManager& input) {
        input.sendMouse(MouseAction::CLICKED, MouseButton::RIGHT, Vector(0.0f, 0.0f));
        input.sendKeyboard(Key::P, KeyboardAction::PRESSED);
        input.sendKeyboard(Key::P, KeyboardAction::HELD);
    },
};

} // namespace

TEST_F(Deck, PlaysBackEveryFrameAsItWasRecorded) {
    Listener* live = new Listener;
    record(3, PLAYED);
    deck.stop();
    const zn::InputTape tape = deck.recordingFrom(zn::TapePlace{3, 0});
    // Made after the recording, so its journal starts empty and holds nothing but played events.
    Listener* played = new Listener;
    // The live listener must stop listening before playback, or the played events would be added
    // to the journal it is compared by.
    live->unsubscribe(zn::KEYBOARD_EVENT);
    live->unsubscribe(zn::MOUSE_EVENT);
    playBack(tape, 3, 9);
    EXPECT_EQ(played->journal, live->journal);
    EXPECT_EQ(played->journal.count(7), 0u) << "a frame without input gets no events";
}

TEST_F(Deck, KeepsOnlyTheFramesThatBroughtSomethingNew) {
    record(3, PLAYED);
    std::vector<int> steps;
    // A place before the first recorded step takes in the whole recording.
    const zn::InputTape tape = deck.recordingFrom(zn::TapePlace{0, 0});
    for (const zn::TapeFrame& frame : tape.frames()) {
        steps.push_back(frame.step);
    }
    // The frame of step 4 holds what step 3 held; step 7 lets everything go; step 8 has nothing.
    EXPECT_EQ(steps, (std::vector<int>{3, 5, 6, 7, 9}));
}

TEST_F(Deck, AKeyHeldForLongCostsTwoFrames) {
    // Steps 0 to 99 hold D; the release is pushed behind them and so falls on step 100.
    std::vector<FrameInput> frames(
        100, [](zn::InputManager& input) { input.sendKeyboard(Key::D, KeyboardAction::HELD); });
    frames.front() = [](zn::InputManager& input) {
        input.sendKeyboard(Key::D, KeyboardAction::PRESSED);
        input.sendKeyboard(Key::D, KeyboardAction::HELD);
    };
    frames.push_back([](zn::InputManager& input) { input.sendKeyboard(Key::D, KeyboardAction::RELEASED); });
    record(0, frames);
    // The 99 frames after the first bring no change and leave no text. The bare "held" at frame
    // 100 says that no key is held any more.
    EXPECT_EQ(deck.recordingFrom(zn::TapePlace{0, 0}).toText(),
              "frame 0\npress D\nheld D\nframe 100\nrelease D\nheld\n");
}

namespace {

// The outside value that readLiveValue returns. It is shared by several tests, so a test sets it
// before its first live read.
std::int64_t liveValue = 0;

std::int64_t readLiveValue() {
    return liveValue;
}

} // namespace

TEST_F(Deck, PlaysBackTheReadingsOfOutsideValuesAtTheReadsThatGotThem) {
    // Frame 1 reads 10, 10, then 11 after the value changed; frame 2 reads 11; frame 3 reads 12.
    const std::vector<std::vector<std::int64_t>> readings = {{10, 10, 11}, {11}, {12}};
    deck.record();
    std::vector<std::int64_t> recorded;
    for (std::size_t frame = 0; frame < readings.size(); ++frame) {
        enterFrame(1 + static_cast<int>(frame));
        for (std::int64_t reading : readings[frame]) {
            liveValue = reading;
            recorded.push_back(deck.outsideValue("second", readLiveValue));
        }
    }
    const zn::InputTape tape = deck.recordingFrom(zn::TapePlace{0, 0});
    // A reading is written when it differs from the one before, with its index among the frame's
    // reads. In frame 1 the third read, index 2, is the first to give 11; frame 2 reads 11 again
    // and adds nothing; frame 3 gives 12 at index 0.
    EXPECT_EQ(tape.toText(), "frame 1\nvalue second 0 10\nvalue second 2 11\nframe 3\nvalue second 0 12\n");

    deck.play(tape, 10);
    // No recorded reading is 999, so a live read during playback would stand out.
    liveValue = 999;
    std::vector<std::int64_t> played;
    for (std::size_t frame = 0; frame < readings.size(); ++frame) {
        enterFrame(1 + static_cast<int>(frame));
        // Readings are placed by their index within the frame, so playback has to make as many
        // reads in each frame as the recording did.
        for (std::size_t read = 0; read < readings[frame].size(); ++read) {
            played.push_back(deck.outsideValue("second", readLiveValue));
        }
    }
    EXPECT_EQ(played, recorded);
    // Step 7 lies past the tape's last frame, 3, but before the last step of playback, 10.
    enterFrame(7);
    EXPECT_EQ(deck.outsideValue("second", readLiveValue), 12) << "after the last reading, the last one holds";
    EXPECT_EQ(deck.outsideValue("other", readLiveValue), 0) << "a value the tape never read";
}

TEST_F(Deck, AReadingInTheFrameWhereTheTapeWasCutReplacesTheOneCarriedThere) {
    deck.record();
    enterFrame(1);
    liveValue = 100;
    deck.outsideValue("second", readLiveValue);
    enterFrame(5);
    // The 100 read at step 1 lies before the cut, yet it is the value in force at step 5 until
    // something is read there.
    deck.forgetBefore(zn::TapePlace{5, 0});
    liveValue = 101;
    deck.outsideValue("second", readLiveValue);
    // Had the carried 100 stayed beside the new reading, frame 5 would have two lines for read 0.
    EXPECT_EQ(deck.recordingFrom(zn::TapePlace{0, 0}).toText(), "frame 5\nvalue second 0 101\n");
}

TEST_F(Deck, ReadsValuesLiveAndKeepsNothingWhenNeitherRecordingNorPlaying) {
    liveValue = 5;
    EXPECT_EQ(deck.outsideValue("second", readLiveValue), 5);
    // Recording starts after the read, so the empty text shows that the earlier reading was not
    // taken over into it.
    deck.record();
    EXPECT_EQ(deck.recordingFrom(zn::TapePlace{0, 0}).toText(), "");
}

TEST_F(Deck, RecordsNoValueBeyondTheTapesNamesAndSaysSoOnce) {
    const TempWorkDir dir;
    startFreshLog();
    deck.record();
    liveValue = 3;
    for (int step = 0; step < 2; ++step) {
        enterFrame(step);
        // The bound is inclusive and goes one past the capacity: with 16 places the names run from
        // v0 to v17, two too many. The names without a place must still read the live 3.
        for (int i = 0; i <= zn::OUTSIDE_VALUE_CAPACITY + 1; ++i) {
            EXPECT_EQ(deck.outsideValue("v" + std::to_string(i), readLiveValue), 3);
        }
    }
    const zn::InputTape tape = deck.recordingFrom(zn::TapePlace{0, 0});
    EXPECT_EQ(tape.valueNames().size(), static_cast<std::size_t>(zn::OUTSIDE_VALUE_CAPACITY));
    const std::string text = tape.toText();
    EXPECT_NE(text.find("value v15 0 3"), std::string::npos);
    EXPECT_EQ(text.find("value v16"), std::string::npos);
    // The whole log is compared. Two names too many in two frames make four reads without a place,
    // and they must leave this one message, naming the first of them.
    EXPECT_EQ(readLogFile(),
              "The tape holds 16 outside values at most: \"v16\" is not recorded, and a replay of "
              "this recording will not play back as it went.\n");
    // This runs before the temporary directory is destroyed at the end of the scope.
    zn::LogManager::instance().stop();
}

namespace {

// The tape of the text form; a test failure for a line that is refused.
zn::InputTape tapeOf(const std::string& text) {
    zn::InputTape tape;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::string fault;
        // An expectation rather than an assertion, so the remaining lines are still read after a
        // refused one and their faults are reported too.
        EXPECT_EQ(tape.readLine(line, &fault), 0) << line << ": " << fault;
    }
    return tape;
}

// A playback reads nothing from outside: its answers would differ from run to run.
std::int64_t failsWhenRead() {
    // The failure is recorded but does not end the test, so a value still has to be returned; 99
    // appears in none of the expected texts.
    ADD_FAILURE() << "a value was read live while playing back";
    return 99;
}

struct PlayedReads {
    std::string text;
    const char* name;
    // The value's reads in the frames of steps 0 on, as "r r ...;r ...;".
    const char* reads;
    // What each of them reads, as "0 0 ;5 ;".
    const char* played;
};

// What the value reads at the reads of each frame, in the same form.
std::string playedReads(TapeDeck& deck, const char* name, const char* reads) {
    // Frames are split at the semicolons and reads at the spaces, so "r r;r;" means two reads at
    // step 0 and one at step 1. The last semicolon ends a frame and does not start another.
    std::string played;
    std::istringstream frames(reads);
    std::string frame;
    for (int step = 0; std::getline(frames, frame, ';'); ++step) {
        zn::GameManager::instance().setStepCount(step + 1);
        std::istringstream count(frame);
        std::string read;
        while (count >> read) {
            played += std::to_string(deck.outsideValue(name, failsWhenRead)) + " ";
        }
        played += ";";
    }
    return played;
}

} // namespace

TEST_F(Deck, PlaysEachReadingBackFromTheFrameAndReadItWasRecordedAtAndNothingLive) {
    // Readings for the names aa to ap, which fill all 16 places, so that the last case asks for a
    // name the tape has no room for.
    std::string sixteenOthers;
    for (int i = 0; i < zn::OUTSIDE_VALUE_CAPACITY; ++i) {
        sixteenOthers += std::string("value a") + static_cast<char>('a' + i) + " 0 7\n";
    }
    // In the second case the tape gives 5 at read 2 of frame 1 and 6 at read 1 of frame 3. The
    // reads before those get 0: two in frame 0 and the first two in frame 1. The next two get 5,
    // as does frame 2; frame 3 reads 5 and then 6.
    const std::vector<PlayedReads> cases = {
        // Before a value's first reading it reads 0, whatever comes later.
        {"frame 2\nvalue give_up 0 1\n", "give_up", "r;r;r;r;", "0 ;0 ;1 ;1 ;"},
        {"frame 1\nvalue second 2 5\nframe 3\nvalue second 1 6\n", "second", "r r;r r r r;r;r r;",
         "0 0 ;0 0 5 5 ;5 ;5 6 ;"},
        {"frame 0\nvalue second 0 5\nvalue zone 0 9\n", "other", "r;r r;", "0 ;0 0 ;"},
        {"frame 0\n" + sixteenOthers, "second", "r;r;", "0 ;0 ;"},
    };
    for (const PlayedReads& c : cases) {
        const zn::InputTape tape = tapeOf(c.text);
        deck.play(tape, zn::TAPE_LAST_STEP);
        EXPECT_EQ(playedReads(deck, c.name, c.reads), c.played) << c.text;
        deck.stop();
    }
}

TEST_F(Deck, EndsTheLoopAfterTheLastStepOfPlayback) {
    zn::GameManager& game = zn::GameManager::instance();
    // A stop requested earlier in the same process would still be seen here and would fail the
    // first expectation below.
    if (game.stopRequested()) {
        GTEST_SKIP() << "a loop already ended in this process; run each test in a process of its own";
    }
    const zn::InputTape empty;
    // Step 4 is the last to be played: polling at step 3 must leave the loop running, and polling
    // at step 4 must ask it to stop.
    deck.play(empty, 4);
    enterFrame(3);
    zn::InputManager::instance().pollInput();
    EXPECT_FALSE(game.stopRequested());
    enterFrame(4);
    zn::InputManager::instance().pollInput();
    EXPECT_TRUE(game.stopRequested());
}

TEST_F(Deck, PlacesTheEventBeingSentOnTheTape) {
    zn::TapePlace place{-1, -1};
    deck.record();
    enterFrame(6);
    EXPECT_EQ(deck.currentPlace().step, 6);
    EXPECT_EQ(deck.currentPlace().event, 0) << "the start of a frame without events";
    zn::InputManager& input = zn::InputManager::instance();
    input.sendKeyboard(Key::C, KeyboardAction::PRESSED);
    input.sendKeyboard(Key::P, KeyboardAction::PRESSED);
    // Events are counted from 0 within the frame, so after the second send the place is event 1,
    // that of P itself and not the one after it.
    place = deck.currentPlace();
    EXPECT_EQ(place.step, 6);
    EXPECT_EQ(place.event, 1);
    // The place itself is included: C, event 0, is dropped and P is kept. The frame is still open,
    // so its events can be taken out before endFrameInput.
    EXPECT_EQ(deck.recordingFrom(place).toText(), "frame 6\npress P\n");
    // Cutting the recording must leave what recordingFrom gave for the same place, even when asked
    // from the very start.
    deck.forgetBefore(place);
    EXPECT_EQ(deck.recordingFrom(zn::TapePlace{0, 0}).toText(), "frame 6\npress P\n");
}

// What a paused frame's input reaches never touches the game's world, so the tape keeps none of it.
TEST_F(Deck, KeepsNothingOfAPausedFrame) {
    zn::GameManager& game = zn::GameManager::instance();
    zn::InputManager& input = zn::InputManager::instance();
    deck.record();
    // The pause is set before runFrame, so that the frame it starts is a paused one; the input
    // sent afterwards belongs to that frame.
    game.setPaused(true);
    game.runFrame();
    input.sendKeyboard(Key::M, KeyboardAction::PRESSED);
    input.sendKeyboard(Key::A, KeyboardAction::HELD);
    deck.endFrameInput();
    game.setPaused(false);
    game.runFrame();
    input.sendKeyboard(Key::P, KeyboardAction::PRESSED);
    deck.endFrameInput();

    const zn::InputTape tape = deck.recordingFrom(zn::TapePlace{0, 0});
    ASSERT_EQ(tape.frames().size(), 1u);
    const zn::TapeFrame& frame = tape.frames().front();
    EXPECT_EQ(frame.step, game.stepCount() - 1);
    ASSERT_EQ(frame.events.size(), 1u);
    EXPECT_EQ(frame.events.front().key, Key::P);
    // Held keys are compared with the last frame kept. Had A been kept from the paused frame, its
    // absence here would count as a change.
    EXPECT_FALSE(frame.heldKeysChanged) << "the key held while paused was kept";
}

TEST_F(Deck, PlaysBackWithoutPausing) {
    zn::GameManager& game = zn::GameManager::instance();
    const zn::InputTape empty;
    deck.play(empty, zn::TAPE_LAST_STEP);
    const int steps = game.stepCount();
    game.setPaused(true);
    game.runFrame();
    game.setPaused(false);
    EXPECT_FALSE(game.isFramePaused());
    // One more step shows that the frame ran as an ordinary one although a pause had been asked
    // for.
    EXPECT_EQ(game.stepCount(), steps + 1);
}

namespace {

// A small game of typed text, the whole keyboard and the wheel: a name typed and rubbed out with Backspace
// or Delete, a log scrolled by the wheel and by Page Up and Page Down. It writes its state after each event.
class NameEntry : public zn::Object {
public:
    NameEntry() {
        subscribe(zn::KEYBOARD_EVENT);
        subscribe(zn::TEXT_EVENT);
        subscribe(zn::WHEEL_EVENT);
    }

    int handleEvent(const zn::Event* event) override {
        if (event->getType() == zn::TEXT_EVENT) {
            name += static_cast<const zn::EventText*>(event)->getText();
        } else if (event->getType() == zn::WHEEL_EVENT) {
            const auto* wheel = static_cast<const zn::EventWheel*>(event);
            scrolled += wheel->getRows();
            column = wheel->getPosition().getX();
        } else {
            pressKey(static_cast<const zn::EventKeyboard*>(event));
        }
        // The state is written after events that change nothing too, such as a held key, so a
        // missing, extra or reordered event can show in the comparison.
        states += name + " " + std::to_string(scrolled) + " " + std::to_string(column) + "; ";
        return 1;
    }

    std::string name;
    float scrolled = 0.0f;
    float column = 0.0f;
    std::string states;

private:
    void pressKey(const zn::EventKeyboard* keyboard) {
        // Held and released keys are ignored, so one press rubs out one character however long the
        // key stays down.
        if (keyboard->getAction() != KeyboardAction::PRESSED) {
            return;
        }
        // The check for an empty name also guards the subtraction below, which would wrap around
        // to a huge index.
        if ((keyboard->getKey() == Key::BACKSPACE || keyboard->getKey() == Key::DELETE) && !name.empty()) {
            // The last character, however many bytes it takes.
            std::size_t start = name.size() - 1;
            // Bytes of the form 10xxxxxx continue a UTF-8 character. For the four-byte U+1F600
            // this steps back three times to its first byte, and the erase takes all four.
            while (start > 0 && (static_cast<unsigned char>(name[start]) & 0xC0) == 0x80) {
                --start;
            }
            name.erase(start);
        } else if (keyboard->getKey() == Key::PAGE_DOWN || keyboard->getKey() == Key::PAGE_UP) {
            scrolled += keyboard->getKey() == Key::PAGE_DOWN ? 10.0f : -10.0f;
        }
    }
};

// Recorded from step 10, these are steps 10 to 13. The name grows to Z, é, U+6F22 and the emoji;
// Backspace takes the emoji, x is typed, Delete takes the x, and the semicolon ends it.
const std::vector<FrameInput> TYPED = {
    [](zn::InputManager& input) {
        input.sendKeyboard(Key::LEFT_SHIFT, KeyboardAction::PRESSED);
        input.sendKeyboard(Key::Z, KeyboardAction::PRESSED);
        input.sendText(U'Z');
        input.sendKeyboard(Key::LEFT_SHIFT, KeyboardAction::HELD);
    },
    [](zn::InputManager& input) {
        input.sendText(U'\u00e9');
        input.sendText(U'\u6f22');
        input.sendText(U'\U0001F600');
        input.sendKeyboard(Key::BACKSPACE, KeyboardAction::PRESSED);
        input.sendText(U'x');
    },
    [](zn::InputManager& input) {
        input.sendWheel(1.0f, 0.0f, Vector(5.46875f, 3.125f));
        input.sendWheel(-0.25f, 2.0f, Vector(70.0f, 20.0f));
        input.sendKeyboard(Key::PAGE_DOWN, KeyboardAction::PRESSED);
        input.sendKeyboard(Key::KEYPAD_7, KeyboardAction::PRESSED);
        input.sendKeyboard(Key::KEYPAD_7, KeyboardAction::HELD);
        input.sendKeyboard(Key::RIGHT_ALT, KeyboardAction::HELD);
    },
    [](zn::InputManager& input) {
        input.sendKeyboard(Key::DELETE, KeyboardAction::PRESSED);
        input.sendText(U';');
    },
};

} // namespace

TEST_F(Deck, AGameOfTypedTextTheWholeKeyboardAndTheWheelPlaysBackFromItsTextAsItWent) {
    NameEntry* live = new NameEntry;
    record(10, TYPED);
    deck.stop();
    // Playback below is fed from this text alone, so whatever the text form loses would show as a
    // difference.
    const std::string text = deck.recordingFrom(zn::TapePlace{10, 0}).toText();
    EXPECT_NE(text.find("text U+1F600\n"), std::string::npos) << text;
    EXPECT_NE(text.find("wheel -0.25 2 70 20\n"), std::string::npos) << text;
    EXPECT_NE(text.find("held KEYPAD_7 RIGHT_ALT\n"), std::string::npos) << text;

    zn::InputTape read;
    std::istringstream lines(text);
    std::string line;
    std::string fault;
    while (std::getline(lines, line)) {
        ASSERT_EQ(read.readLine(line, &fault), 0) << line << ": " << fault;
    }
    // As with the other listener, the live object must not hear the playback, or its states would
    // grow along with the played ones.
    live->unsubscribe(zn::KEYBOARD_EVENT);
    live->unsubscribe(zn::TEXT_EVENT);
    live->unsubscribe(zn::WHEEL_EVENT);
    NameEntry* played = new NameEntry;
    // Step 14 is one past the last recorded frame, and must add nothing.
    playBack(read, 10, 14);
    EXPECT_EQ(played->states, live->states);
    EXPECT_EQ(played->name, "Z\u00e9\u6f22;") << "the emoji and the x rubbed out";
    // The wheel gives 1 and -0.25 rows and Page Down adds 10, which makes 10.75.
    EXPECT_FLOAT_EQ(played->scrolled, 10.75f);
    EXPECT_FLOAT_EQ(played->column, 70.0f);
}

TEST_F(Deck, TypedTextAndTheWheelAreNeitherSentNorKeptWhileNoOneListens) {
    // This listener subscribes to keyboard and mouse events, so text and wheel events have no one
    // to go to.
    Listener* keysOnly = new Listener;
    record(0, {[](zn::InputManager& input) {
               input.sendText(U'a');
               input.sendWheel(1.0f, 0.0f, Vector(1.0f, 1.0f));
               input.sendKeyboard(Key::A, KeyboardAction::PRESSED);
           }});
    EXPECT_EQ(deck.recordingFrom(zn::TapePlace{0, 0}).toText(), "frame 0\npress A\n");
    // The 0 is the number of the PRESSED action; the text and the wheel turn sent before it have
    // left no trace.
    EXPECT_EQ(keysOnly->journal.at(0), "key A 0; ");
}

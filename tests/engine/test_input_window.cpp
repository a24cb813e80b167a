/*
 * Drives a real window on an X server with simulated keys, buttons and pointer moves, and checks
 * which events the input manager sends for them. X delivers asynchronously, so a test acts, polls
 * frames until a Recorder subscribed to the events has heard something, and then compares what it
 * wrote down. The recorder is shared state that keeps growing: a test must clear it, or call
 * settle, before waiting for anything new. Further fixtures add a second window, full screen, a
 * resized window and the whole keyboard, and the last test records live input and plays it back
 * from its text.
 */
#include "DesktopWindow.h"
#include "DisplayFixture.h"
#include "Eventually.h"
#include "XInput.h"
#include "XScreen.h"

#include <zn/DisplayManager.h>
#include <zn/EventFocus.h>
#include <zn/EventKeyboard.h>
#include <zn/EventMouse.h>
#include <zn/EventText.h>
#include <zn/EventWheel.h>
#include <zn/GameManager.h>
#include <zn/InputManager.h>
#include <zn/Object.h>
#include <zn/TapeDeck.h>
#include <zn/WorldManager.h>

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <thread>
#include <vector>

namespace {

using zn::Key;
using zn::KeyboardAction;
using zn::MouseAction;
using zn::MouseButton;

// Comparable as a whole, so that tests can check a full list of key events in one go, including
// their order and that nothing else came. The wheel and mouse records have no such operator and
// are compared field by field.
struct KeyRecord {
    Key key;
    KeyboardAction action;
    bool operator==(const KeyRecord& other) const { return key == other.key && action == other.action; }
};

// Rows are positive when scrolling down and columns positive to the right, as the wheel test
// expects.
struct WheelRecord {
    float rows;
    float columns;
    zn::Vector position;
};

struct MouseRecord {
    MouseAction action;
    MouseButton button;
    zn::Vector position;
};

// Writes down every keyboard and mouse event it is given.
class Recorder : public zn::Object {
public:
    // The type is checked before each cast, since the cast itself checks nothing. Events of a type
    // the recorder does not keep return 0, those it writes down 1.
    int handleEvent(const zn::Event* event) override {
        if (event->getType() == zn::KEYBOARD_EVENT) {
            const auto* key = static_cast<const zn::EventKeyboard*>(event);
            keys.push_back({key->getKey(), key->getAction()});
            // Added together with the key, so the same index in both lists means the same event,
            // as long as both lists are cleared together.
            withAlt.push_back(key->withAlt());
            return 1;
        }
        if (event->getType() == zn::MOUSE_EVENT) {
            const auto* mouse = static_cast<const zn::EventMouse*>(event);
            mice.push_back({mouse->getAction(), mouse->getButton(), mouse->getPosition()});
            return 1;
        }
        if (event->getType() == zn::FOCUS_EVENT) {
            focus.push_back(static_cast<const zn::EventFocus*>(event)->gained());
            return 1;
        }
        if (event->getType() == zn::TEXT_EVENT) {
            text += static_cast<const zn::EventText*>(event)->getText();
            return 1;
        }
        if (event->getType() == zn::WHEEL_EVENT) {
            const auto* wheel = static_cast<const zn::EventWheel*>(event);
            wheels.push_back({wheel->getRows(), wheel->getColumns(), wheel->getPosition()});
            return 1;
        }
        return 0;
    }
    std::vector<KeyRecord> keys;
    // Whether each keyboard event, in the order of keys, came with Alt.
    std::vector<bool> withAlt;
    std::vector<MouseRecord> mice;
    // Whether each focus event told of a gain.
    std::vector<bool> focus;
    // The text typed, in UTF-8.
    std::string text;
    std::vector<WheelRecord> wheels;
};

// Declared in the same namespace as KeyRecord, where googletest finds it by the argument's type,
// so a failed comparison prints keys and actions instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const KeyRecord& r) {
    return out << "{key " << static_cast<int>(r.key) << ", action " << static_cast<int>(r.action) << "}";
}

// Opens the display, starts input and subscribes a recorder to keyboard and mouse events. Text,
// wheel and focus events need a further subscribe in the test that wants them.
class InputWindow : public DisplayFixture {
protected:
    void SetUp() override {
        DisplayFixture::SetUp();
        ASSERT_EQ(zn::InputManager::instance().start(), 0);
        // The X server sends simulated keys to the window that has the focus, so without this they
        // could go elsewhere.
        window().requestFocus();
        // A known place, away from the points the tests move to, so that each of their moves is a
        // real one.
        movePointer(window(), 500, 300);
        recorder = new Recorder;
        recorder->subscribe(zn::KEYBOARD_EVENT);
        recorder->subscribe(zn::MOUSE_EVENT);
        // Drops the events that opening the window and placing the pointer caused, so each test
        // starts with an empty record.
        settle();
    }
    void TearDown() override {
        // Input stops first and the display last, the reverse of SetUp.
        zn::InputManager::instance().stop();
        zn::WorldManager::instance().stop();
        DisplayFixture::TearDown();
    }

    // Looked up at each call and not kept, because a test may change windows on its way, as going
    // full screen does.
    sf::RenderWindow& window() { return *desktopWindow(); }

    // Polls frames until the window's queue is empty, so that what X sent before this call is gone.
    void settle() {
        // Nothing announces that no more events will come, so this waits a fixed time: 20 polls
        // with 5 ms between them, at least 100 ms.
        for (int i = 0; i < 20; ++i) {
            zn::InputManager::instance().pollInput();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // The lists withAlt and focus are left alone. A test that reads withAlt after settling has
        // to clear it itself, and the full-screen tests rely on focus keeping what came before.
        recorder->keys.clear();
        recorder->mice.clear();
        recorder->text.clear();
        recorder->wheels.clear();
    }

    // Polls one frame after another until the recorder has heard anything (X delivers to the window's own
    // connection asynchronously), at most a few seconds; returns what the last frame brought.
    void pollUntilHeard() {
        // Clears nothing first: if the recorder still holds an older event, this returns without
        // polling at all. The 400 attempts of 5 ms give X at least two seconds, and running out of
        // them is no failure here, so the caller's checks have to notice it.
        for (int attempt = 0; attempt < 400 && !heardAnything(); ++attempt) {
            zn::InputManager::instance().pollInput();
            if (!heardAnything()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        }
    }

    bool heardAnything() const {
        // Focus events are not counted; a test waiting for one uses pollUntil with its own
        // condition.
        return !recorder->keys.empty() || !recorder->mice.empty() || !recorder->text.empty() ||
               !recorder->wheels.empty();
    }

    std::vector<KeyRecord> nextFrameKeys() {
        // Cleared before exactly one poll, so the result is that single frame's events, and an
        // empty list means that the frame sent no key event.
        recorder->keys.clear();
        zn::InputManager::instance().pollInput();
        return recorder->keys;
    }

    // Holds the key down for a second, longer than the X server's auto-repeat delay, and lets it go; how many
    // presses came after the first (repeats would arrive as further presses).
    int furtherPressesWhileHolding(const std::string& keysym) {
        pressKey(keysym);
        // Hears the first press here, and the first call of nextFrameKeys clears it, so the loop
        // counts only presses that follow.
        pollUntilHeard();
        int presses = 0;
        // 40 frames at 25 ms make one second. Each frame also brings a HELD event, which adds
        // nothing to the count.
        for (int frame = 0; frame < 40; ++frame) {
            for (const KeyRecord& r : nextFrameKeys()) {
                presses += r.action == KeyboardAction::PRESSED ? 1 : 0;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        releaseKey(keysym);
        return presses;
    }

    Recorder* recorder = nullptr;
};

TEST_F(InputWindow, KeyIsPressedAndHeldInItsFirstFrameHeldWhileDownAndReleased) {
    pressKey("a");
    pollUntilHeard();
    // The frame that sees the press sends PRESSED and then HELD for the same key; the frames after
    // it send HELD alone.
    EXPECT_EQ(recorder->keys,
              (std::vector<KeyRecord>{{Key::A, KeyboardAction::PRESSED}, {Key::A, KeyboardAction::HELD}}));
    EXPECT_EQ(nextFrameKeys(), (std::vector<KeyRecord>{{Key::A, KeyboardAction::HELD}}));
    EXPECT_EQ(nextFrameKeys(), (std::vector<KeyRecord>{{Key::A, KeyboardAction::HELD}}));

    releaseKey("a");
    // Without this the HELD event of the last frame would satisfy pollUntilHeard before the
    // release had been polled.
    recorder->keys.clear();
    pollUntilHeard();
    EXPECT_EQ(recorder->keys, (std::vector<KeyRecord>{{Key::A, KeyboardAction::RELEASED}}));
    EXPECT_TRUE(nextFrameKeys().empty());
}

TEST_F(InputWindow, HeldKeysComeInPollingOrder) {
    pressKey("Left");
    pressKey("a");
    pollUntilHeard();
    // The first frame heard may have brought only one of the two keys, so the check uses one more
    // frame, with both down. Left was pressed first and yet A comes first: the order is not that
    // of the presses.
    const std::vector<KeyRecord> held = nextFrameKeys();
    releaseKey("a");
    releaseKey("Left");
    EXPECT_EQ(held, (std::vector<KeyRecord>{{Key::A, KeyboardAction::HELD},
                                            {Key::LEFT_ARROW, KeyboardAction::HELD}}));
}

TEST_F(InputWindow, KeysWithoutAnEngineKeySendNothing) {
    pressKey("Alt_L");
    pressKey("bracketleft");
    // A key the engine knows, pressed last, shows when the window's events have all arrived.
    pressKey("b");
    // X keeps the order in which the keys were pressed, so once B has been heard, Alt and the
    // bracket have already passed through the window and sent nothing.
    pollUntilHeard();
    releaseKey("b");
    releaseKey("bracketleft");
    releaseKey("Alt_L");
    EXPECT_EQ(recorder->keys,
              (std::vector<KeyRecord>{{Key::B, KeyboardAction::PRESSED}, {Key::B, KeyboardAction::HELD}}));
}

TEST_F(InputWindow, NumberRowAndFunctionKeysMap) {
    pressKey("1");
    pollUntilHeard();
    releaseKey("1");
    EXPECT_EQ(recorder->keys.front(), (KeyRecord{Key::NUM_1, KeyboardAction::PRESSED}));
    // Clears the events of the 1 key, its release included, so that front() below is the press of
    // F3.
    settle();
    pressKey("F3");
    pollUntilHeard();
    releaseKey("F3");
    EXPECT_EQ(recorder->keys.front(), (KeyRecord{Key::F3, KeyboardAction::PRESSED}));
}

TEST_F(InputWindow, PointerMovesAreReportedInFractionalCells) {
    movePointer(window(), 70, 100);
    pollUntilHeard();
    ASSERT_FALSE(recorder->mice.empty());
    const MouseRecord& moved = recorder->mice.back();
    EXPECT_EQ(moved.action, MouseAction::MOVED);
    EXPECT_EQ(moved.button, MouseButton::UNDEFINED);
    // In the 1024 x 768 window a cell is 12.8 x 32 pixels, so 70 / 12.8 = 5.46875 and 100 / 32 =
    // 3.125. The fraction is kept, not rounded to the cell.
    EXPECT_FLOAT_EQ(moved.position.getX(), 5.46875f);
    EXPECT_FLOAT_EQ(moved.position.getY(), 3.125f);
}

TEST_F(InputWindow, ClickSendsClickedThenHeldWhileTheButtonIsDown) {
    movePointer(window(), 64, 96);
    // Drops the MOVED event of the line above; otherwise there would be three mouse events and not
    // two. Pixel (64, 96) is exactly the corner of cell (5, 3).
    settle();
    pressButton(2);
    pollUntilHeard();
    // Let go before the checks, because a failing ASSERT leaves the test at once and would keep
    // the button down for those that follow.
    releaseButton(2);
    ASSERT_EQ(recorder->mice.size(), 2u);
    EXPECT_EQ(recorder->mice[0].action, MouseAction::CLICKED);
    EXPECT_EQ(recorder->mice[0].button, MouseButton::MIDDLE);
    EXPECT_EQ(recorder->mice[0].position, zn::Vector(5, 3));
    EXPECT_EQ(recorder->mice[1].action, MouseAction::HELD);
    EXPECT_EQ(recorder->mice[1].button, MouseButton::MIDDLE);
    EXPECT_EQ(recorder->mice[1].position, zn::Vector(5, 3));
}

TEST_F(InputWindow, KeyboardOnlySubscriberGetsNoMouseEvents) {
    Recorder* keysOnly = new Recorder;
    keysOnly->subscribe(zn::KEYBOARD_EVENT);
    movePointer(window(), 10, 10);
    pollUntilHeard();
    // The first recorder got the move, which proves that an event was sent and makes the empty
    // list of the second one meaningful.
    EXPECT_FALSE(recorder->mice.empty());
    EXPECT_TRUE(keysOnly->mice.empty());
}

TEST_F(InputWindow, HoldingAKeyGivesOnePressAcrossManyFrames) {
    EXPECT_EQ(furtherPressesWhileHolding("d"), 0);
}

// Focus moves between the game's window and another program's, as clicking on them does.
class InputWindowBesideAnother : public InputWindow {
protected:
    void SetUp() override {
        InputWindow::SetUp();
        openAnotherWindow("Another program");
    }

    // Gives the focus to the other window and polls until the game's window knows it lost it.
    void focusTheOtherWindow() {
        // Tried repeatedly because the other window may not be ready to take the focus straight
        // after it was opened.
        ASSERT_TRUE(eventually([] { return focusWindowTitled("Another program"); }));
        ASSERT_TRUE(eventually([&] {
            zn::InputManager::instance().pollInput();
            return !zn::InputManager::instance().windowHasFocus();
        }));
    }

    // Gives the focus back to the game's window and polls until its focus event has come.
    void focusTheGame() {
        focusWindow(window());
        ASSERT_TRUE(eventually([&] {
            zn::InputManager::instance().pollInput();
            return zn::InputManager::instance().windowHasFocus();
        }));
        // What came with the change of focus is cleared, so a test sees only what follows its
        // return to the game.
        settle();
    }
};

TEST_F(InputWindowBesideAnother, KeysHeldInAnotherWindowSendNothing) {
    focusTheOtherWindow();
    settle();
    pressKey("Left");
    pressKey("a");
    // The keys are physically down during this poll, but their presses went to the other window.
    const std::vector<KeyRecord> heard = nextFrameKeys();
    releaseKey("a");
    releaseKey("Left");
    EXPECT_TRUE(heard.empty());
}

TEST_F(InputWindowBesideAnother, KeyDownWhenTheFocusLeavesIsReleasedUntilPressedAgain) {
    pressKey("a");
    pollUntilHeard();
    // Removes the press and hold, so that the RELEASED below can only come from the polls made
    // while the focus moves away. The key itself is still down at that point.
    recorder->keys.clear();
    focusTheOtherWindow();
    EXPECT_EQ(recorder->keys, (std::vector<KeyRecord>{{Key::A, KeyboardAction::RELEASED}}));
    EXPECT_TRUE(nextFrameKeys().empty()) << "still down, but another program's";

    focusTheGame();
    EXPECT_TRUE(nextFrameKeys().empty()) << "coming back does not press it again";

    // The key has to go up for real before it can be pressed anew. The settle drops whatever that
    // sends, so the final comparison sees the second press alone.
    releaseKey("a");
    settle();
    pressKey("a");
    pollUntilHeard();
    releaseKey("a");
    EXPECT_EQ(recorder->keys,
              (std::vector<KeyRecord>{{Key::A, KeyboardAction::PRESSED}, {Key::A, KeyboardAction::HELD}}));
}

TEST_F(InputWindow, ClosingTheWindowEndsTheGameLoop) {
    // The request is kept by the one game manager all tests share, so a request left from earlier
    // would make the last check pass without the window being closed.
    ASSERT_FALSE(zn::GameManager::instance().stopRequested());
    closeWindowLikeAWindowManager(window());
    for (int attempt = 0; attempt < 400 && !zn::GameManager::instance().stopRequested(); ++attempt) {
        zn::InputManager::instance().pollInput();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(zn::GameManager::instance().stopRequested());
}

TEST_F(InputWindow, KeysPressedWithAltSaySo) {
    pressKey("Alt_L");
    pressKey("Return");
    pollUntilHeard();
    releaseKey("Return");
    releaseKey("Alt_L");
    EXPECT_EQ(recorder->keys, (std::vector<KeyRecord>{{Key::ENTER, KeyboardAction::PRESSED},
                                                      {Key::ENTER, KeyboardAction::HELD}}));
    EXPECT_EQ(recorder->withAlt, (std::vector<bool>{true, false})) << "held events never say so";
    settle();
    // Settling left the two entries of the first Return in this list; without clearing them,
    // front() would still be the one with Alt.
    recorder->withAlt.clear();
    pressKey("Return");
    pollUntilHeard();
    releaseKey("Return");
    EXPECT_EQ(recorder->keys.front(), (KeyRecord{Key::ENTER, KeyboardAction::PRESSED}));
    EXPECT_FALSE(recorder->withAlt.front());
}

// Polls frames until the condition holds, a few seconds at most.
template <typename Condition> void pollUntil(Condition condition) {
    // Unlike pollUntilHeard this can wait for anything, such as a focus event or a length of text.
    // When the time runs out it returns in silence, and the check that follows reports the
    // failure.
    for (int attempt = 0; attempt < 400 && !condition(); ++attempt) {
        zn::InputManager::instance().pollInput();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

TEST_F(InputWindow, FocusLostAndRegainedIsToldOnceEach) {
    // Subscribed only now that the fixture has the focus, so the gain from SetUp is not in the
    // list.
    recorder->subscribe(zn::FOCUS_EVENT);
    ASSERT_TRUE(window().hasFocus());
    takeFocusAway();
    pollUntil([&] { return !recorder->focus.empty(); });
    EXPECT_EQ(recorder->focus, std::vector<bool>{false});

    ASSERT_TRUE(focusWindowTitled(zn::WINDOW_TITLE));
    // Waits for a second entry because the loss is still in the list.
    pollUntil([&] { return recorder->focus.size() > 1; });
    EXPECT_EQ(recorder->focus, (std::vector<bool>{false, true}));
    EXPECT_TRUE(recorder->keys.empty()) << "focus events are not keyboard events";
}

// Full screen on the 1280 x 1024 screen scales the 1024 x 768 picture by 1.25 and moves it 32 pixels down.
class FullScreenInput : public InputWindow {
protected:
    void SetUp() override {
        InputWindow::SetUp();
        // Subscribed before the switch, so that a focus event caused by changing windows would be
        // recorded. The settle below does not clear that list, which lets a test check that it
        // stayed empty.
        recorder->subscribe(zn::FOCUS_EVENT);
        ASSERT_EQ(zn::DisplayManager::instance().setFullScreen(true), 0);
        settle();
    }
};

TEST_F(FullScreenInput, PointerMovesAreReportedInTheCellsOfThePicture) {
    movePointer(window(), 80, 152);
    pollUntilHeard();
    ASSERT_FALSE(recorder->mice.empty());
    // Undoing the scale and the shift: 80 / 1.25 = 64 and 64 / 12.8 = 5 across, (152 - 32) / 1.25
    // = 96 and 96 / 32 = 3 down.
    EXPECT_FLOAT_EQ(recorder->mice.back().position.getX(), 5.0f);
    EXPECT_FLOAT_EQ(recorder->mice.back().position.getY(), 3.0f);
}

TEST_F(FullScreenInput, TheNewWindowHasTheFocusWithoutAFocusEvent) {
    EXPECT_TRUE(window().hasFocus());
    EXPECT_TRUE(recorder->focus.empty());
}

TEST_F(FullScreenInput, HoldingAKeyStillGivesOnePress) {
    EXPECT_EQ(furtherPressesWhileHolding("d"), 0);
}

// A window resized from outside to 1280 x 1000, as a window manager may do to any window: the 1024 x 768
// picture is scaled by 1.25 and stands 20 pixels down or, by whole numbers, keeps its size and stands at
// (128, 116).
class ResizedInput : public InputWindow {
protected:
    void SetUp() override {
        InputWindow::SetUp();
        resizeFromOutside(window(), 1280, 1000);
        // The new size comes from the X server some time after the request, so frames are polled
        // until the window reports it.
        ASSERT_TRUE(eventually([&] {
            zn::InputManager::instance().pollInput();
            return window().getSize() == sf::Vector2u(1280, 1000);
        }));
        settle();
    }
    void TearDown() override {
        InputWindow::TearDown();
        // The display manager outlives the fixture, so the setting is put back for the tests that
        // follow, also when a test failed halfway.
        zn::DisplayManager::instance().setWholeNumberScaling(false);
    }
};

struct PointerCase {
    const char* name;
    bool wholeNumbers;
    // A pixel of the window over the top-left corner of the cell (5, 3).
    int x;
    int y;
};

TEST_F(ResizedInput, APointerMovedOverACellGivesThatCell) {
    // Both pixels lead to (64, 96) in the picture. As large as fits: 80 / 1.25 = 64 and (140 - 20)
    // / 1.25 = 96. By whole numbers: 192 - 128 = 64 and 212 - 116 = 96.
    const PointerCase cases[] = {
        {"as large as fits", false, 80, 140},
        {"by whole numbers", true, 192, 212},
    };
    for (const PointerCase& c : cases) {
        SCOPED_TRACE(c.name);
        zn::DisplayManager::instance().setWholeNumberScaling(c.wholeNumbers);
        settle();
        movePointer(window(), c.x, c.y);
        pollUntilHeard();
        ASSERT_FALSE(recorder->mice.empty());
        EXPECT_EQ(recorder->mice.back().action, MouseAction::MOVED);
        EXPECT_FLOAT_EQ(recorder->mice.back().position.getX(), 5.0f);
        EXPECT_FLOAT_EQ(recorder->mice.back().position.getY(), 3.0f);
    }
}

// The rest of the keyboard, beyond the 68 keys, as X names them, with the engine's key and the name a game
// shows for it.
struct WholeKeyboardCase {
    const char* keysym;
    Key key;
    const char* label;
};

const WholeKeyboardCase WHOLE_KEYBOARD_CASES[] = {
    {"KP_7", Key::KEYPAD_7, "Keypad 7"},
    {"KP_0", Key::KEYPAD_0, "Keypad 0"},
    {"KP_Multiply", Key::KEYPAD_MULTIPLY, "Keypad *"},
    {"KP_Divide", Key::KEYPAD_DIVIDE, "Keypad /"},
    {"semicolon", Key::SEMICOLON, ";"},
    {"apostrophe", Key::QUOTE, "'"},
    {"bracketleft", Key::LEFT_BRACKET, "["},
    {"bracketright", Key::RIGHT_BRACKET, "]"},
    {"backslash", Key::BACKSLASH, "\\"},
    {"equal", Key::EQUAL, "="},
    {"minus", Key::HYPHEN, "-"},
    {"Home", Key::HOME, "Home"},
    {"End", Key::END, "End"},
    {"Prior", Key::PAGE_UP, "Page Up"},
    {"Next", Key::PAGE_DOWN, "Page Down"},
    {"Insert", Key::INSERT, "Insert"},
    {"Delete", Key::DELETE, "Delete"},
    {"Alt_L", Key::LEFT_ALT, "Left Alt"},
    {"Super_L", Key::LEFT_SYSTEM, "Left System"},
    {"Menu", Key::MENU, "Menu"},
};

class WholeKeyboardWindow : public InputWindow {
protected:
    void SetUp() override {
        InputWindow::SetUp();
        // Without this, keys such as Alt and the brackets send nothing, as a test above shows. It
        // is turned off again in TearDown because the input manager is shared by all tests.
        zn::InputManager::instance().hearWholeKeyboard(true);
    }
    void TearDown() override {
        zn::InputManager::instance().hearWholeKeyboard(false);
        InputWindow::TearDown();
    }
};

TEST_F(WholeKeyboardWindow, EveryKeyIsPressedHeldAndReleasedWithItsName) {
    for (const WholeKeyboardCase& c : WHOLE_KEYBOARD_CASES) {
        pressKey(c.keysym);
        pollUntilHeard();
        // One frame after the press, so the list should hold a single HELD event and no longer the
        // PRESSED one.
        const std::vector<KeyRecord> held = nextFrameKeys();
        releaseKey(c.keysym);
        ASSERT_FALSE(recorder->keys.empty() && held.empty()) << c.keysym << " sent nothing";
        const std::vector<KeyRecord> expectedHeld = {{c.key, KeyboardAction::HELD}};
        EXPECT_EQ(held, expectedHeld) << c.keysym;
        // Frames polled before the release arrives may add further HELD events, so only the last
        // entry is looked at.
        pollUntil([&] {
            return !recorder->keys.empty() && recorder->keys.back().action == KeyboardAction::RELEASED;
        });
        EXPECT_EQ(recorder->keys.back(), (KeyRecord{c.key, KeyboardAction::RELEASED})) << c.keysym;
        EXPECT_STREQ(zn::keyLabel(c.key), c.label);
        // Empties the record for the next key; the pollUntilHeard of the next round would
        // otherwise return at once on this key's events.
        settle();
    }
}

TEST_F(WholeKeyboardWindow, TypedTextHasShiftAndTheLayoutsCharactersAndNoControls) {
    recorder->subscribe(zn::TEXT_EVENT);
    ASSERT_TRUE(bindKeysym("eacute"));
    // Each pair is a key held down meanwhile, or an empty string for none, and the key to type.
    const char* const typed[][2] = {{"Shift_L", "n"}, {"", "o"},        {"", "eacute"},
                                    {"", "l"},        {"", "Return"},   {"", "BackSpace"},
                                    {"", "Tab"},      {"Shift_R", "1"}, {"", "space"}};
    for (const auto& key : typed) {
        if (*key[0] != '\0') {
            pressKey(key[0]);
        }
        pressKey(key[1]);
        releaseKey(key[1]);
        if (*key[0] != '\0') {
            releaseKey(key[0]);
        }
    }
    const std::string expected = "No\u00e9l! ";
    // The size is in bytes, where the accented letter counts as two, so the whole text is 7 long.
    // Space is typed last: when it has arrived, anything that Enter, Backspace or Tab had typed
    // would be in the text too.
    pollUntil([&] { return recorder->text.size() >= expected.size(); });
    EXPECT_EQ(recorder->text, expected)
        << "Shift, a character of the layout's, and no Enter, Backspace or Tab";
}

TEST_F(InputWindow, TypedTextGoesOnlyToItsListeners) {
    pressKey("a");
    releaseKey("a");
    pollUntilHeard();
    settle();
    EXPECT_TRUE(recorder->text.empty()) << "not registered for text";
    recorder->subscribe(zn::TEXT_EVENT);
    pressKey("a");
    releaseKey("a");
    // Waits for the text itself, since the key events alone would already satisfy pollUntilHeard.
    pollUntil([&] { return !recorder->text.empty(); });
    EXPECT_EQ(recorder->text, "a");
}

TEST_F(InputWindow, TheWheelScrollsRowsAndColumnsAtThePointersCell) {
    recorder->subscribe(zn::WHEEL_EVENT);
    movePointer(window(), 70, 100);
    settle();
    // Down two notches, up one, then tilted right and left.
    for (int button : {5, 5, 4, 7, 6}) {
        // X reports wheel notches as buttons: 4 is up, 5 down, 6 left and 7 right. A press and its
        // release make one notch.
        pressButton(button);
        releaseButton(button);
    }
    pollUntil([&] { return recorder->wheels.size() >= 5; });
    ASSERT_EQ(recorder->wheels.size(), 5u);
    const float rows[] = {1, 1, -1, 0, 0};
    const float columns[] = {0, 0, 0, 1, -1};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(recorder->wheels[i].rows, rows[i]) << "turn " << i;
        EXPECT_EQ(recorder->wheels[i].columns, columns[i]) << "turn " << i;
        EXPECT_FLOAT_EQ(recorder->wheels[i].position.getX(), 5.46875f);
        EXPECT_FLOAT_EQ(recorder->wheels[i].position.getY(), 3.125f);
    }
}

// Polls frame after frame, each with its own step as the loop numbers them, until the condition holds, a few
// seconds at most; the next frame's step.
template <typename Condition> int pollFramesUntil(int step, Condition condition) {
    for (int attempt = 0; attempt < 400 && !condition(); ++attempt) {
        // The step is raised before each poll, so starting from 0 the first frame polled is step
        // 1. The value returned is the last step polled, or the one passed in if the condition
        // held from the start.
        zn::GameManager::instance().setStepCount(++step);
        zn::InputManager::instance().pollInput();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return step;
}

TEST_F(WholeKeyboardWindow, WhatTheKeyboardTypedAndTheWheelSentPlaysBackTheSameFromTheTapesText) {
    recorder->subscribe(zn::TEXT_EVENT);
    recorder->subscribe(zn::WHEEL_EVENT);
    ASSERT_TRUE(bindKeysym("eacute"));
    zn::TapeDeck& deck = zn::TapeDeck::instance();
    // Recording starts before the first key, so that everything the recorder hears is on the tape
    // as well.
    deck.record();
    pressKey("KP_7");
    releaseKey("KP_7");
    pressKey("Shift_L");
    pressKey("a");
    releaseKey("a");
    releaseKey("Shift_L");
    pressKey("eacute");
    releaseKey("eacute");
    pressButton(5);
    releaseButton(5);
    pressKey("Prior");
    // Three bytes of text are the A and the two of the accented letter. Page Up stays down during
    // these frames, which is what puts "held PAGE_UP" on the tape.
    int last = pollFramesUntil(0, [&] { return !recorder->wheels.empty() && recorder->text.size() >= 3; });
    releaseKey("Prior");
    // Carries on from the step reached above, as the steps on a tape have to rise.
    last = pollFramesUntil(last, [&] {
        return !recorder->keys.empty() &&
               recorder->keys.back() == KeyRecord{Key::PAGE_UP, KeyboardAction::RELEASED};
    });
    deck.stop();
    const std::string text = deck.recordingFrom(zn::TapePlace{0, 0}).toText();
    EXPECT_NE(text.find("press KEYPAD_7\n"), std::string::npos) << text;
    EXPECT_NE(text.find("text U+00E9\n"), std::string::npos) << text;
    EXPECT_NE(text.find("held PAGE_UP\n"), std::string::npos) << text;

    // The tape to play is read back from the text and not taken from the deck, so anything the
    // text form lost would show up as a difference below.
    zn::InputTape tape;
    std::istringstream lines(text);
    std::string line;
    std::string fault;
    while (std::getline(lines, line)) {
        ASSERT_EQ(tape.readLine(line, &fault), 0) << line << ": " << fault;
    }
    // Copied before the lists are cleared, because the playback writes into the same recorder.
    const std::vector<KeyRecord> liveKeys = recorder->keys;
    const std::string liveText = recorder->text;
    const std::vector<WheelRecord> liveWheels = recorder->wheels;
    recorder->keys.clear();
    recorder->text.clear();
    recorder->wheels.clear();
    deck.play(tape, last);
    // Runs the same steps as the live frames, 1 to last, so each record comes up in the frame it
    // was taken in. No waiting is needed, since the events come from the tape and not from X.
    for (int step = 1; step <= last; ++step) {
        zn::GameManager::instance().setStepCount(step);
        zn::InputManager::instance().pollInput();
    }
    deck.stop();
    // Equal lists mean the same events in the same order, the HELD event of each frame included.
    EXPECT_EQ(recorder->keys, liveKeys);
    EXPECT_EQ(recorder->text, liveText);
    EXPECT_EQ(liveText, "A\u00e9") << "the keypad's 7 and Page Up type nothing";
    ASSERT_EQ(recorder->wheels.size(), liveWheels.size());
    EXPECT_EQ(recorder->wheels.front().rows, liveWheels.front().rows);
    EXPECT_EQ(recorder->wheels.front().position, liveWheels.front().position);
}

} // namespace

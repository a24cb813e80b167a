#include "DesktopWindow.h"
#include "DisplayFixture.h"

#include <platform/PadReader.h>
#include <platform/desktop/DesktopPlatform.h>
#include <zn/EventKeyboard.h>
#include <zn/InputManager.h>
#include <zn/Object.h>
#include <zn/WorldManager.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// The desktop platform's gamepads, given by the test rather than by Linux's joystick devices (these machines
// have none, and no /dev/uinput to make one): what SFML reads from a real pad is not exercised here.

namespace {

using zn::Key;
using zn::KeyboardAction;
using zn::PadControl;

struct KeyRecord {
    Key key;
    KeyboardAction action;
    bool operator==(const KeyRecord& other) const { return key == other.key && action == other.action; }
};

std::ostream& operator<<(std::ostream& out, const KeyRecord& r) {
    return out << "{key " << static_cast<int>(r.key) << ", action " << static_cast<int>(r.action) << "}";
}

class KeyRecorder : public zn::Object {
public:
    int handleEvent(const zn::Event* event) override {
        if (event->getType() != zn::KEYBOARD_EVENT) {
            return 0;
        }
        const auto* key = static_cast<const zn::EventKeyboard*>(event);
        keys.push_back({key->getKey(), key->getAction()});
        return 1;
    }
    std::vector<KeyRecord> keys;
};

// Pads whose state the test sets; a state with nothing down is also what a pad pulled out shows.
struct GivenPads : zn::PadReader {
    explicit GivenPads(zn::PadState& shown) : state(shown) {}
    zn::PadState read() override { return state; }
    zn::PadState& state;
};

class PadWindow : public DisplayFixture {
protected:
    void SetUp() override {
        DisplayFixture::SetUp();
        ASSERT_EQ(zn::InputManager::instance().start(), 0);
        desktopWindow()->requestFocus();
        auto& desktop = static_cast<zn::DesktopPlatform&>(zn::platformInUse());
        desktop.readPadsWith(std::make_unique<GivenPads>(pads));
        zn::PadKeys keys;
        keys.set(PadControl::A, Key::Q).set(PadControl::LEFT, Key::LEFT_ARROW).set(PadControl::START, Key::P);
        zn::InputManager::instance().usePadKeys(keys);
        recorder = new KeyRecorder;
        recorder->subscribe(zn::KEYBOARD_EVENT);
    }
    void TearDown() override {
        zn::InputManager::instance().stop();
        zn::WorldManager::instance().stop();
        DisplayFixture::TearDown();
    }

    // The pad keys of one frame. The window's own focus and key events, whenever X delivers them, carry
    // none of the keys the pad stands for.
    std::vector<KeyRecord> frame() {
        recorder->keys.clear();
        zn::InputManager::instance().pollInput();
        std::vector<KeyRecord> padKeys;
        for (const KeyRecord& r : recorder->keys) {
            if (r.key == Key::Q || r.key == Key::LEFT_ARROW || r.key == Key::P) {
                padKeys.push_back(r);
            }
        }
        return padKeys;
    }

    zn::PadState pads;
    KeyRecorder* recorder = nullptr;
};

TEST_F(PadWindow, AButtonIsPressedAndHeldLikeItsKeyAndReleasedWhenLetGo) {
    EXPECT_EQ(frame(), std::vector<KeyRecord>{});
    pads.press(PadControl::A);
    EXPECT_EQ(frame(),
              (std::vector<KeyRecord>{{Key::Q, KeyboardAction::PRESSED}, {Key::Q, KeyboardAction::HELD}}));
    EXPECT_EQ(frame(), (std::vector<KeyRecord>{{Key::Q, KeyboardAction::HELD}}));
    pads = zn::PadState();
    EXPECT_EQ(frame(), (std::vector<KeyRecord>{{Key::Q, KeyboardAction::RELEASED}}));
    EXPECT_EQ(frame(), std::vector<KeyRecord>{});
}

TEST_F(PadWindow, TheStickLeanedMovesAsItsArrowUntilThePadIsPulledOut) {
    pads.stickX = -0.9f;
    EXPECT_EQ(frame(), (std::vector<KeyRecord>{{Key::LEFT_ARROW, KeyboardAction::PRESSED},
                                               {Key::LEFT_ARROW, KeyboardAction::HELD}}));
    // Pulled out, a pad shows nothing down: its keys come up, and nothing is held after.
    pads = zn::PadState();
    EXPECT_EQ(frame(), (std::vector<KeyRecord>{{Key::LEFT_ARROW, KeyboardAction::RELEASED}}));
    EXPECT_EQ(frame(), std::vector<KeyRecord>{});
}

TEST_F(PadWindow, AButtonHeldAsTheGameChangesItsKeysWaitsToBePressedAnew) {
    pads.press(PadControl::START);
    frame();
    zn::PadKeys play;
    play.set(PadControl::START, Key::Q);
    zn::InputManager::instance().usePadKeys(play);
    EXPECT_EQ(frame(), (std::vector<KeyRecord>{{Key::P, KeyboardAction::RELEASED}}));
    EXPECT_EQ(frame(), std::vector<KeyRecord>{});
    pads = zn::PadState();
    frame();
    pads.press(PadControl::START);
    EXPECT_EQ(frame(),
              (std::vector<KeyRecord>{{Key::Q, KeyboardAction::PRESSED}, {Key::Q, KeyboardAction::HELD}}));
}

} // namespace

/*
 * Starts the engine without a display server and checks what a caller still gets back from it:
 * drawing succeeds, window pixels turn into cells, no key arrives, sounds load but do not play,
 * and print counts its rows. The fixture starts the engine before each test and stops it
 * afterwards. It begins a fresh log once the engine is up, so a test can compare the whole log
 * with what its own calls should have written.
 */
#include "LogFile.h"
#include "ScopedEnvironment.h"
#include "TempWorkDir.h"
#include "WavWriter.h"

#include <zn/DisplayManager.h>
#include <zn/EventKeyboard.h>
#include <zn/GameManager.h>
#include <zn/InputManager.h>
#include <zn/Object.h>
#include <zn/ResourceManager.h>
#include <zn/WorldManager.h>

#include <gtest/gtest.h>

namespace {

// An object that counts the keyboard events it gets.
class KeyCounter : public zn::Object {
public:
    KeyCounter() { subscribe(zn::KEYBOARD_EVENT); }
    int handleEvent(const zn::Event* event) override {
        if (event->getType() == zn::KEYBOARD_EVENT) {
            ++keys;
        }
        return 1;
    }
    int keys = 0;
};

// The engine started on the headless platform in an empty working directory, with no display server to
// reach, as `zentho --verify` runs.
class Headless : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before startHeadless, so that a start which did look for an X server would be sent
        // to display 4242 and not to the desktop running the tests.
        environment.set("DISPLAY", ":4242");
        ASSERT_EQ(zn::GameManager::instance().startHeadless(), 0);
        startFreshLog();
    }
    void TearDown() override { zn::GameManager::instance().stop(); }

    // Both helpers are built before SetUp and destroyed after TearDown, so the engine starts and
    // stops while the directory and the environment are in place.
    TempWorkDir dir;
    ScopedEnvironment environment;
    zn::DisplayManager& display = zn::DisplayManager::instance();
};

TEST_F(Headless, TheDisplayHasAWindowThatTakesEveryDrawingAndShowsNothing) {
    EXPECT_TRUE(display.hasWindow());
    EXPECT_EQ(display.drawCell(zn::Vector(3, 4), 'x', zn::Color::RED), 0);
    // Not even a code point without a glyph is looked at, or logged, where nothing is shown.
    EXPECT_EQ(display.drawCell(zn::Vector(3, 5), U'\U0001F642', zn::DrawingColor{128, 64, 0},
                               zn::DrawingColor{0, 0, 90}),
              0);
    EXPECT_EQ(display.drawBox(zn::Box(zn::Vector(0, 0), 3, 1)), 0);
    display.flush();
    display.present();
    EXPECT_EQ(display.setFullScreen(true), 0);
    EXPECT_TRUE(display.isFullScreen());
    EXPECT_EQ(readLogFile(), "");
}

TEST_F(Headless, ThePictureFillsTheWindowAtEverySize) {
    for (bool fullScreen : {false, true}) {
        ASSERT_EQ(display.setFullScreen(fullScreen), 0);
        const zn::Vector cells = display.cellsAtWindowPixel(70, 100);
        // A cell is 12.8 x 32 pixels: 70 / 12.8 = 5.46875 and 100 / 32 = 3.125, the same in both
        // modes.
        EXPECT_FLOAT_EQ(cells.getX(), 5.46875f);
        EXPECT_FLOAT_EQ(cells.getY(), 3.125f);
    }
}

TEST_F(Headless, NoInputArrivesFromOutside) {
    KeyCounter* counter = new KeyCounter;
    EXPECT_TRUE(zn::InputManager::instance().windowHasFocus());
    for (int frame = 0; frame < 3; ++frame) {
        zn::GameManager::instance().runFrame();
    }
    EXPECT_EQ(counter->keys, 0);
    EXPECT_FALSE(zn::GameManager::instance().stopRequested());
}

TEST_F(Headless, SoundsLoadFromFilesThatPassTheEnginesChecksAndStaySilent) {
    // A WAV header the engine accepts, over samples the headless platform never decodes.
    dir.writeFile("tone.wav", wavBytes(WavHeader()));
    zn::ResourceManager& resources = zn::ResourceManager::instance();
    ASSERT_EQ(resources.loadSound("tone.wav", "tone"), 0);
    ASSERT_EQ(resources.loadMusic("tone.wav", "track"), 0);
    resources.getSound("tone")->play(false);
    resources.getMusic("track")->play(true);
    EXPECT_FALSE(resources.getSound("tone")->isPlaying());
    EXPECT_FALSE(resources.getMusic("track")->isPlaying());
    EXPECT_TRUE(resources.getMusic("track")->isLooping());

    // A failed load returns -1, leaves nothing under its label and writes two log lines.
    EXPECT_EQ(resources.loadSound("missing.wav", "gone"), -1);
    EXPECT_EQ(resources.loadMusic("missing.wav", "gone"), -1);
    EXPECT_EQ(resources.getSound("gone"), nullptr);
    EXPECT_EQ(readLogFile(), "Unable to load file.\nCannot read missing.wav: No such file or directory.\n"
                             "Unable to load file.\nCannot read missing.wav: No such file or directory.\n");
}

TEST_F(Headless, PrintTakesTheRowsItWouldShow) {
    const zn::DrawingColor white{255, 255, 255, 255};
    const zn::DrawingColor blue{0, 0, 200, 255};
    EXPECT_EQ(display.print(zn::Vector(3, 4), "", white), 0);
    EXPECT_EQ(display.print(zn::Vector(3, 4), "one line", white), 1);
    // "\r\n" is one line break, and the break at the end opens no third row.
    EXPECT_EQ(display.print(zn::Vector(3, 4), "two\r\nlines\n", white, blue), 2);
    // At 10 characters a row, "the quick" and "brown fox" take 9 each, hence two rows.
    EXPECT_EQ(
        display.print(zn::Vector(3, 4), "the quick brown fox", white, blue, 10, zn::TextAlignment::CENTER),
        2);
    // A word longer than the row is split: abc, def, ghi, j.
    EXPECT_EQ(
        display.print(zn::Vector(3, 4), "abcdefghij", white, zn::TRANSPARENT, 3, zn::TextAlignment::RIGHT),
        4);
    EXPECT_EQ(readLogFile(), "");
}

} // namespace

// The terminal platform in a real terminal with the keyboard protocol: keys pressed and released on the X
// server's keyboard reach the platform as presses and releases, Shift alone included.
#include "Eventually.h"
#include "KittyTerminal.h"
#include "TempWorkDir.h"
#include "XInput.h"

#include <gtest/gtest.h>

namespace {

class KittyProbe : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_kitty.start(m_dir.path(), {ZENTHO_TERMINAL_PROBE}));
        ASSERT_TRUE(m_kitty.eventuallyShows("probe ready")) << m_kitty.text();
        ASSERT_TRUE(eventually([]() { return focusWindowTitled(KittyTerminal::TITLE); }));
    }

    TempWorkDir m_dir;
    KittyTerminal m_kitty;
};

} // namespace

TEST_F(KittyProbe, KeysComeWithTheirReleases) {
    const struct {
        const char* keysym;
        const char* name;
    } keys[] = {{"a", "A"},           {"Shift_L", "LEFT_SHIFT"},      {"Left", "LEFT_ARROW"},
                {"Escape", "ESCAPE"}, {"Control_R", "RIGHT_CONTROL"}, {"F5", "F5"},
                {"1", "NUM_1"}};
    for (const auto& key : keys) {
        pressKey(key.keysym);
        EXPECT_TRUE(m_kitty.eventuallyShows(std::string("pressed ") + key.name + " ")) << m_kitty.text();
        releaseKey(key.keysym);
        EXPECT_TRUE(m_kitty.eventuallyShows(std::string("released ") + key.name + " ")) << m_kitty.text();
    }
}

TEST_F(KittyProbe, CtrlCEndsItAsClosingAWindowDoes) {
    pressKey("Control_L");
    pressKey("c");
    releaseKey("c");
    releaseKey("Control_L");
    EXPECT_TRUE(m_kitty.ended());
}

/*
 * Runs the probe in a pseudo-terminal and checks the keys it reports and the line it shows when
 * the terminal is too small. A test starts the probe, types bytes or resizes, then polls the
 * screen, which is rebuilt from the program's output. A reply the terminal should give has to be
 * registered before the start, since the probe may ask at once.
 */
#include "Eventually.h"
#include "PtyProgram.h"
#include "TempWorkDir.h"
#include "TerminalReplica.h"

#include <gtest/gtest.h>

namespace {

// The probe on the terminal platform in a pseudo-terminal, and what the terminal shows of it.
class TerminalPlatformInPty : public testing::Test {
protected:
    void start(const std::vector<std::string>& environment, int columns = 80, int rows = 24) {
        // A failed ASSERT here leaves only this helper; the test's own body goes on.
        ASSERT_TRUE(m_program.start(ZENTHO_TERMINAL_PROBE, {}, environment, m_dir.path(), columns, rows));
        ASSERT_TRUE(m_program.waitFor("\x1b[?1049h"));
    }
    // Whether the terminal comes to show `text` at the start of the row.
    bool shows(int row, const std::string& text, int columns = 80, int rows = 24) {
        const std::size_t entered = m_program.output().find("\x1b[?1049h");
        std::string last;
        const bool shown = eventually(
            [&]() {
                // Each try replays the output from the alternate screen onwards into a fresh
                // replica, so the given size must be the terminal's current one.
                TerminalReplica replica(columns, rows);
                if (!replica.apply(m_program.output().substr(entered))) {
                    last = "not read: " + replica.failure();
                    return false;
                }
                last = replica.rowText(row);
                return last.compare(0, text.size(), text) == 0;
            },
            std::chrono::seconds(20));
        if (!shown) {
            ADD_FAILURE() << "row " << row << " shows \"" << last << "\", not \"" << text << "\"";
        }
        return shown;
    }

    // Declared before the program, so it is destroyed after it.
    TempWorkDir m_dir;
    PtyProgram m_program;
};

} // namespace

TEST_F(TerminalPlatformInPty, WithTheProtocolKeysComeWithTheirReleases) {
    m_program.answer("\x1b[?u", "\x1b[?0u\x1b[?62;22c");
    start({"TERM=xterm-kitty", "COLORTERM=truecolor"});
    ASSERT_TRUE(m_program.waitFor("\x1b[>11u")) << "the flags pushed once the terminal answered";
    ASSERT_TRUE(shows(0, "probe ready"));
    m_program.type("\x1b[97u");
    EXPECT_TRUE(shows(1, "pressed A "));
    m_program.type("\x1b[57441u");
    EXPECT_TRUE(shows(1, "pressed LEFT_SHIFT "));
    // Modifier 2 is 1 plus Shift, and event type 3 is a release.
    m_program.type("\x1b[57441;2:3u");
    EXPECT_TRUE(shows(1, "released LEFT_SHIFT "));
    m_program.type("\x1b[99;5u");
    EXPECT_EQ(m_program.exitStatus(), 0) << "Ctrl+C ends it";
}

TEST_F(TerminalPlatformInPty, WithoutTheProtocolAKeyComesUpWhenItsRepeatStops) {
    start({"TERM=xterm", "COLORTERM="});
    ASSERT_TRUE(shows(0, "probe ready"));
    EXPECT_EQ(m_program.output().find("\x1b[>11u"), std::string::npos) << "no answer, no flags";
    m_program.type("d");
    EXPECT_TRUE(shows(1, "pressed D "));
    // No release is typed: the single "d" has to bring both lines.
    EXPECT_TRUE(shows(1, "released D "));
    m_program.type("\x1b[1;2A");
    EXPECT_TRUE(shows(1, "pressed UP_ARROW ")) << "Shift with an arrow: the arrow last";
}

TEST_F(TerminalPlatformInPty, ASmallTerminalShowsALineUntilItIsLargeEnough) {
    start({"TERM=xterm-256color"}, 60, 20);
    EXPECT_TRUE(shows(0, "Make the terminal at least 80 x 24 to play: it is 60 x 20.", 60, 20));
    m_program.resize(100, 30);
    EXPECT_TRUE(shows(0, "probe ready", 100, 30));
    // One row too few is enough to bring the line back.
    m_program.resize(80, 23);
    EXPECT_TRUE(shows(0, "Make the terminal at least 80 x 24 to play: it is 80 x 23.", 80, 23));
}

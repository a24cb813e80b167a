#include "PtyProgram.h"
#include "TempWorkDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// How a program on the terminal ends, and the status it ends with.
struct WayOut {
    const char* name;
    // Typed into the terminal, or "" for none.
    const char* typed;
    // Sent to the program, or 0 for none.
    int signalNumber;
    // The exit status, or minus the signal that ends it.
    int status;
};

void PrintTo(const WayOut& way, std::ostream* out) {
    *out << way.name;
}

const WayOut WAYS_OUT[] = {
    {"NormalEnd", "q", 0, 0},         {"CtrlC", "\x03", 0, 0},
    {"Interrupt", "", SIGINT, 0},     {"Terminate", "", SIGTERM, -SIGTERM},
    {"HangUp", "", SIGHUP, -SIGHUP},  {"Crash", "", SIGSEGV, -SIGSEGV},
    {"Abort", "", SIGABRT, -SIGABRT},
};

// Every mode the platform turns on, as the bytes that turn it off again.
const char* const RESTORES[] = {
    "\x1b[?1049l", // the main screen
    "\x1b[?25h",   // the cursor shown
    "\x1b[<u",     // the keyboard protocol's flags popped
    "\x1b[?1003l", // no reports of the pointer
    "\x1b[?1000l", // no reports of the buttons
    "\x1b[?1006l", // no SGR reports
    "\x1b[?1004l", // no focus reports
    "\x1b[?7h",    // lines wrap again
};

class TerminalRestore : public testing::TestWithParam<WayOut> {
protected:
    // Runs the probe until it shows it is ready, ends it the way of the case, and checks the terminal.
    void endAndCheck(PtyProgram& program, const std::string& ready) {
        const WayOut& way = GetParam();
        ASSERT_TRUE(program.waitFor(ready)) << program.output();
        ASSERT_TRUE(program.waitFor("\x1b[?1049h"));
        EXPECT_FALSE(program.settingsRestored()) << "raw mode while it runs";
        const std::size_t entered = program.output().rfind("\x1b[?1049h");
        if (*way.typed != '\0') {
            program.type(way.typed);
        }
        if (way.signalNumber != 0) {
            program.signal(way.signalNumber);
        }
        EXPECT_EQ(program.exitStatus(), way.status);
        EXPECT_TRUE(program.settingsRestored());
        const std::string after = program.output().substr(entered);
        for (const char* restore : RESTORES) {
            EXPECT_NE(after.find(restore), std::string::npos) << testing::PrintToString(std::string(restore));
        }
    }

    TempWorkDir m_dir;
};

} // namespace

TEST_P(TerminalRestore, TheProbeGivesTheTerminalBack) {
    PtyProgram program;
    ASSERT_TRUE(program.start(ZENTHO_TERMINAL_PROBE, {}, {"TERM=xterm-256color"}, m_dir.path()));
    endAndCheck(program, "probe ready");
}

TEST_P(TerminalRestore, TheGameGivesTheTerminalBack) {
    for (const char* entry : {"sprites", "sounds", "zn-font.ttf"}) {
        fs::create_symlink(fs::path(ZENTHO_RUN_DIR) / entry, fs::path(m_dir.path()) / entry);
    }
    PtyProgram program;
    ASSERT_TRUE(program.start(ZENTHO_PROGRAM, {"--terminal"}, {"TERM=xterm-256color"}, m_dir.path()));
    endAndCheck(program, "Choose your creature");
}

INSTANTIATE_TEST_SUITE_P(Ways, TerminalRestore, testing::ValuesIn(WAYS_OUT),
                         [](const testing::TestParamInfo<WayOut>& info) {
                             return std::string(info.param.name);
                         });

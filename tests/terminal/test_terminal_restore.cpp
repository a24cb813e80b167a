#include "PtyProgram.h"
#include "TempWorkDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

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

namespace {

// Links the staged game's data into the directory, for the game to run there.
void linkGameData(const std::string& directory) {
    for (const char* entry : {"sprites", "sounds", "zn-font.ttf"}) {
        fs::create_symlink(fs::path(ZENTHO_RUN_DIR) / entry, fs::path(directory) / entry);
    }
}

} // namespace

TEST_P(TerminalRestore, TheGameGivesTheTerminalBack) {
    linkGameData(m_dir.path());
    PtyProgram program;
    ASSERT_TRUE(program.start(ZENTHO_PROGRAM, {"--terminal"}, {"TERM=xterm-256color"}, m_dir.path()));
    endAndCheck(program, "Choose your creature");
}

INSTANTIATE_TEST_SUITE_P(Ways, TerminalRestore, testing::ValuesIn(WAYS_OUT),
                         [](const testing::TestParamInfo<WayOut>& info) {
                             return std::string(info.param.name);
                         });

// Started where there is no terminal at all (a session of its own, its streams on /dev/null), the game says
// why it cannot play in one and ends as when it has no window.
TEST(TerminalAbsent, TheGameSaysThereIsNoTerminalAndEnds) {
    TempWorkDir dir;
    linkGameData(dir.path());
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        setsid();
        const int nothing = open("/dev/null", O_RDWR);
        dup2(nothing, 0);
        dup2(nothing, 1);
        dup2(nothing, 2);
        execl(ZENTHO_PROGRAM, ZENTHO_PROGRAM, "--terminal", static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 255);
    std::ifstream log(fs::path(dir.path()) / "zentho.log");
    std::stringstream text;
    text << log.rdbuf();
    EXPECT_NE(text.str().find("No terminal to play in: the program has no controlling terminal.\n"
                              "Failed to create RenderWindow.\n"),
              std::string::npos)
        << text.str();
}

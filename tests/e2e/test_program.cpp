// The real program, started from a run directory of its own in a real X server.
#include "LogFile.h"
#include "TempWorkDir.h"
#include "XInput.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const fs::path RUN_DIR = ZENTHO_RUN_DIR;

// A run directory in a fresh temporary directory, linked to the staged data, in which the program is started.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* entry : {"sprites", "sounds", "zn-font.ttf"}) {
            fs::create_symlink(RUN_DIR / entry, entry);
        }
    }
    void TearDown() override {
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }

    void startProgram() {
        m_pid = fork();
        if (m_pid == 0) {
            const std::string program = (RUN_DIR / "zentho").string();
            execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        ASSERT_GT(m_pid, 0);
    }

    // Waits, a few seconds at most, until the condition holds.
    static bool eventually(const std::function<bool()>& condition) {
        for (int attempt = 0; attempt < 1000; ++attempt) {
            if (condition()) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return condition();
    }

    // The program's exit status, once it has ended by itself; -1000 if it has not within a few seconds.
    int exitStatus() {
        int status = 0;
        const bool ended = eventually([&] { return waitpid(m_pid, &status, WNOHANG) == m_pid; });
        if (!ended) {
            return -1000;
        }
        m_pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1000;
    }

    // Ends the program at once, whatever it is doing.
    void killProgram() {
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

    // Whether the program is still running.
    bool running() const { return waitpid(m_pid, nullptr, WNOHANG) == 0; }

    // Waits for every resource to be loaded, then closes the window as its close button would.
    void closeOnceLoaded(const std::string& lastLogLine) {
        ASSERT_TRUE(eventually([&] { return readLogFile().find(lastLogLine) != std::string::npos; }));
        ASSERT_TRUE(eventually([] { return closeWindowTitled("Zentho"); }));
    }

    TempWorkDir dir;

private:
    pid_t m_pid = -1;
};

// An X server that resets whenever its last client disconnects, as a bare server or a plain xvfb-run does.
class ResettingXServer {
public:
    ResettingXServer() {
        int numberPipe[2];
        if (pipe(numberPipe) != 0) {
            return;
        }
        m_pid = fork();
        if (m_pid == 0) {
            close(numberPipe[0]);
            const std::string fd = std::to_string(numberPipe[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten",
                   "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(numberPipe[1]);
        // The server writes its display number and a line feed once it accepts connections, perhaps in parts.
        std::string number;
        char next = 0;
        while (read(numberPipe[0], &next, 1) == 1 && next != '\n') {
            number += next;
        }
        close(numberPipe[0]);
        if (next == '\n' && !number.empty()) {
            m_name = ":" + number;
        }
    }
    ~ResettingXServer() {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }

    // The display name, such as ":3"; empty if the server did not start.
    const std::string& name() const { return m_name; }

private:
    pid_t m_pid = -1;
    std::string m_name;
};

std::string loadingLine(const std::string& file) {
    return "ResourceManager: loading sprite file: sprites/" + file + "\n";
}

TEST_F(ProgramTest, StartsLoadsEverythingAndEndsWhenTheWindowIsClosed) {
    startProgram();
    closeOnceLoaded(loadingLine("molden_guide-spr.txt"));
    EXPECT_EQ(exitStatus(), 0);

    const std::string log = readLogFile();
    EXPECT_EQ(log.rfind("Game Manager Started.\n" + loadingLine("sparkit-spr.txt"), 0), 0u) << log;
    int sprites = 0;
    for (std::size_t at = log.find("loading sprite file"); at != std::string::npos;
         at = log.find("loading sprite file", at + 1)) {
        ++sprites;
    }
    EXPECT_EQ(sprites, 26);
    EXPECT_EQ(log.find("Failed"), std::string::npos) << log;
    EXPECT_EQ(log.find("Unable"), std::string::npos) << log;
}

TEST_F(ProgramTest, MissingFontEndsWithMinusOneAndOneLogLine) {
    fs::remove("zn-font.ttf");
    startProgram();
    EXPECT_EQ(exitStatus(), 255);
    EXPECT_EQ(readLogFile(), "Error loading Game Manager.\n");
}

TEST_F(ProgramTest, NoDisplayServerEndsWithMinusOne) {
    setenv("DISPLAY", ":4242", 1);
    startProgram();
    EXPECT_EQ(exitStatus(), 255);
    EXPECT_EQ(readLogFile(), "Error loading Game Manager.\n");
}

TEST_F(ProgramTest, MissingSpriteFileIsLoggedAndTheProgramRunsOn) {
    fs::remove("sprites");
    fs::create_directory("sprites");
    for (const fs::directory_entry& file : fs::directory_iterator(RUN_DIR / "sprites")) {
        if (file.path().filename() != "rock-spr.txt") {
            fs::create_symlink(file.path(), fs::path("sprites") / file.path().filename());
        }
    }
    startProgram();
    closeOnceLoaded(loadingLine("molden_guide-spr.txt"));
    EXPECT_EQ(exitStatus(), 0);
    EXPECT_NE(readLogFile().find(loadingLine("rock-spr.txt") +
                                 "ResourceManager: Failed to open file: sprites/rock-spr.txt\n"),
              std::string::npos);
}

} // namespace

namespace {

// The program's start-up must not let the server reset between checking for it and making the window.
TEST_F(ProgramTest, StartsEveryTimeOnAServerThatResetsWhenItsLastClientLeaves) {
    const ResettingXServer server;
    ASSERT_FALSE(server.name().empty());
    setenv("DISPLAY", server.name().c_str(), 1);
    for (int start = 0; start < 25; ++start) {
        std::remove("zentho.log");
        startProgram();
        eventually(
            [&] { return readLogFile().find("Game Manager Started.") != std::string::npos || !running(); });
        ASSERT_NE(readLogFile().find("Game Manager Started.\n"), std::string::npos) << "start " << start;
        killProgram();
    }
}

} // namespace

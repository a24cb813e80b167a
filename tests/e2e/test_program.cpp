// The real program, started from a run directory of its own in a real X server.
#include "LogFile.h"
#include "TempWorkDir.h"
#include "XInput.h"

#include <gtest/gtest.h>

#include <chrono>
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

    // Waits for every resource to be loaded, then closes the window as its close button would.
    void closeOnceLoaded(const std::string& lastLogLine) {
        ASSERT_TRUE(eventually([&] { return readLogFile().find(lastLogLine) != std::string::npos; }));
        ASSERT_TRUE(eventually([] { return closeWindowTitled("Zentho"); }));
    }

    TempWorkDir dir;

private:
    pid_t m_pid = -1;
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

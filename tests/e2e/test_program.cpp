// The shipped program as a process: what it loads and logs, how it ends, and how it copes with damaged
// data files, a missing font or no display; and the run command's check for a display.
#include "Eventually.h"
#include "LogFile.h"
#include "PlayedProgram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path STAGED = ZENTHO_RUN_DIR;

using ProgramTest = PlayedProgram;

std::string loadingLine(const std::string& file) {
    return "ResourceManager: loading sprite file: " + file + "\n";
}

TEST_F(ProgramTest, LoadsEverySpriteAndEndsWithQOnTheTitlePage) {
    startAtTheTitlePage();
    press("q");
    EXPECT_EQ(program.exitStatus(), 0);

    const std::string log = readLogFile();
    EXPECT_EQ(log.rfind("Game Manager Started.\n", 0), 0u) << log;
    int sprites = 0;
    for (const fs::directory_entry& file : fs::directory_iterator(STAGED / "sprites")) {
        ++sprites;
        EXPECT_NE(log.find(loadingLine("sprites/" + file.path().filename().string())), std::string::npos)
            << file.path();
    }
    EXPECT_EQ(sprites, 26);
    EXPECT_TRUE(holdsNoFailure(log));
}

// A start that fails keeps its failure in the log, before the line that the game could not start, and says
// both on standard error with the log's name.
struct FailedStart {
    const char* what;
    void (*cause)(StagedProgram* program);
    // The lines the log holds before the game's own, each without its full stop and line feed; the last of
    // them is the one standard error tells.
    std::vector<const char*> failure;
};

void PrintTo(const FailedStart& start, std::ostream* out) {
    *out << start.what;
}

class FailingStart : public PlayedProgram, public ::testing::WithParamInterface<FailedStart> {};

TEST_P(FailingStart, EndsWithMinusOneAndTheFailureInTheLogAndOnStandardError) {
    GetParam().cause(&program);
    ASSERT_TRUE(program.start());
    EXPECT_EQ(program.exitStatus(), 255);
    std::string logged;
    for (const char* line : GetParam().failure) {
        logged += std::string(line) + ".\n";
    }
    EXPECT_EQ(readLogFile(), logged + "Error loading Game Manager.\n");
    const std::string line = "zentho: the game cannot start: " + std::string(GetParam().failure.back()) +
                             " (its log is zentho.log)\n";
    EXPECT_NE(program.errorOutput().find(line), std::string::npos) << program.errorOutput();
}

INSTANTIATE_TEST_SUITE_P(
    Every, FailingStart,
    ::testing::Values(FailedStart{"MissingFont",
                                  [](StagedProgram* program) { program->removeFile("zn-font.ttf"); },
                                  {"Failed to load font zn-font.ttf",
                                   "Cannot read zn-font.ttf: No such file or directory"}},
                      FailedStart{"NoDisplayServer",
                                  [](StagedProgram*) { setenv("DISPLAY", ":4242", 1); },
                                  {"Failed to create RenderWindow"}}),
    [](const ::testing::TestParamInfo<FailedStart>& info) { return std::string(info.param.what); });

// A data file taken away or damaged, and a short game that uses it.
struct DamagedFile {
    const char* name;
    const char* file;
    // Replaces the file's contents; the file is taken away when null.
    std::string (*damage)(const std::string& contents);
    // The beginnings of the lines that the log then holds, in order.
    std::vector<const char*> logged;
    const char* creature;
    // The attack key that uses the file, and the side of its cooldown display.
    const char* attack;
    bool secondAttack;
};

void PrintTo(const DamagedFile& damaged, std::ostream* out) {
    *out << damaged.name;
}

std::string firstHalf(const std::string& contents) {
    return contents.substr(0, contents.size() / 2);
}

std::string noise(const std::string&) {
    return "RIFF, and nothing more of a sound file";
}

class PlayingWithADamagedFile : public PlayedProgram, public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(PlayingWithADamagedFile, StartsPlaysAndLogsTheFailure) {
    const DamagedFile& damaged = GetParam();
    if (damaged.damage == nullptr) {
        program.removeFile(damaged.file);
    } else {
        program.replaceFile(damaged.file, damaged.damage(readFile((STAGED / damaged.file).string())));
    }
    startAtTheTitlePage();
    startPlaying(damaged.creature);
    useAttack(damaged.attack, damaged.secondAttack ? area::BOTTOM_RIGHT : area::BOTTOM_LEFT);
    EXPECT_TRUE(program.running());
    closeTheWindow();
    EXPECT_EQ(program.exitStatus(), 0) << program.errorOutput();
    // The failure is logged, and nothing else fails: without the lines that tell of it, the log is clean.
    std::string log = readLogFile();
    std::size_t at = 0;
    for (const char* line : damaged.logged) {
        at = log.find(line, at);
        ASSERT_NE(at, std::string::npos) << "no line " << line << " in the log:\n" << readLogFile();
        log.erase(at, log.find('\n', at) - at + 1);
    }
    EXPECT_TRUE(holdsNoFailure(log));
}

INSTANTIATE_TEST_SUITE_P(
    OneFile, PlayingWithADamagedFile,
    ::testing::Values(
        DamagedFile{"MissingSprite",
                    "sprites/rock-spr.txt",
                    nullptr,
                    {"ResourceManager: loading sprite file: sprites/rock-spr.txt",
                     "ResourceManager: Failed to open file: sprites/rock-spr.txt",
                     "Cannot read sprites/rock-spr.txt: No such file or directory."},
                    "3",
                    "e",
                    true},
        DamagedFile{"TruncatedSprite",
                    "sprites/pulsering-spr.txt",
                    firstHalf,
                    {"ResourceManager: loading sprite file: sprites/pulsering-spr.txt",
                     "End delimiter missing at line",
                     "Failed to read BODY section of file: sprites/pulsering-spr.txt"},
                    "1",
                    "e",
                    true},
        DamagedFile{"MissingSound",
                    "sounds/flurrystar.wav",
                    nullptr,
                    {"Unable to load file.", "Cannot read sounds/flurrystar.wav: No such file or directory."},
                    "2",
                    "e",
                    true},
        DamagedFile{
            "DamagedSound",
            "sounds/burrow.wav",
            noise,
            {"Unable to load file.",
             "Cannot read sounds/burrow.wav: a sound effect must be a WAV file, and this one is not."},
            "3",
            "q",
            false},
        DamagedFile{
            "DamagedMusic",
            "sounds/battle.wav",
            noise,
            {"Unable to load file.", "Cannot read sounds/battle.wav: it is not a WAV, Ogg or FLAC file."},
            "1",
            "q",
            false}),
    [](const ::testing::TestParamInfo<DamagedFile>& info) { return info.param.name; });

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

// The program's start-up must not let the server reset between checking for it and making the window.
TEST_F(ProgramTest, StartsEveryTimeOnAServerThatResetsWhenItsLastClientLeaves) {
    const ResettingXServer server;
    ASSERT_FALSE(server.name().empty());
    setenv("DISPLAY", server.name().c_str(), 1);
    for (int start = 0; start < 25; ++start) {
        std::remove("zentho.log");
        ASSERT_TRUE(program.start());
        eventually([&] {
            return readLogFile().find("Game Manager Started.") != std::string::npos || !program.running();
        });
        ASSERT_NE(readLogFile().find("Game Manager Started.\n"), std::string::npos)
            << "start " << start << ": " << readLogFile() << program.errorOutput();
        program.kill();
    }
}

// The run command asks scripts/check-display.sh, with the display probe, whether the game can open its
// window before it starts the game.
struct DisplayCheck {
    const char* name;
    // The environment's change, as env(1) takes it.
    const char* environment;
    int status;
    bool saysWhy;
};

void PrintTo(const DisplayCheck& check, std::ostream* out) {
    *out << check.name;
}

class RunCommandDisplayCheck : public ::testing::TestWithParam<DisplayCheck> {};

TEST_P(RunCommandDisplayCheck, SaysInOneLineWhenThereIsNoDisplay) {
    const std::string command = std::string("env ") + GetParam().environment +
                                " " ZENTHO_SOURCE_DIR "/scripts/check-display.sh " ZENTHO_DISPLAY_PROBE
                                " 2>&1";
    FILE* check = popen(command.c_str(), "r");
    ASSERT_NE(check, nullptr);
    std::string said;
    char buffer[256];
    while (std::fgets(buffer, sizeof(buffer), check) != nullptr) {
        said += buffer;
    }
    const int status = pclose(check);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), GetParam().status);
    if (GetParam().saysWhy) {
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find("display"), std::string::npos) << said;
    } else {
        EXPECT_EQ(said, "");
    }
}

INSTANTIATE_TEST_SUITE_P(Display, RunCommandDisplayCheck,
                         ::testing::Values(DisplayCheck{"Unset", "-u DISPLAY", 1, true},
                                           DisplayCheck{"Unreachable", "DISPLAY=:4242", 1, true},
                                           DisplayCheck{"Reachable", "", 0, false}),
                         [](const ::testing::TestParamInfo<DisplayCheck>& info) { return info.param.name; });

} // namespace

// Where the game reads its data and writes its state: decided from the working directory, the program's
// own place and the environment; and the state folder made ready before anything is written.
#include "ScopedEnvironment.h"
#include "TempWorkDir.h"
#include "kept/BestScoresFile.h"
#include "kept/SoundSetting.h"
#include "replays/Replays.h"
#include "resources/GameFolders.h"

#include <zn/LogManager.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace fs = std::filesystem;

namespace {

// A fresh working directory with, beside it, an installation: <dir>/prefix/bin/zentho (the file itself is
// not needed) and <dir>/prefix/share/zentho/; and a home folder, <dir>/home, in the environment.
class GameFoldersTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(root() / "prefix/share/zentho");
        fs::create_directories(root() / "work");
        fs::current_path(root() / "work");
        environment.set("HOME", (root() / "home").string());
        environment.set("XDG_STATE_HOME", std::nullopt);
    }

    fs::path root() const { return fs::path(dir.path()); }
    std::string program() const { return (root() / "prefix/bin/zentho").string(); }
    std::string installedData() const { return (root() / "prefix/share/zentho").string() + "/"; }
    std::string homeState() const { return (root() / "home/.local/state/zentho").string() + "/"; }

    // Puts the game's data in the working directory: empty stand-ins do, only their names count.
    void putDataInWorkingDirectory() const {
        fs::create_directory("sprites");
        fs::create_directory("sounds");
        dir.writeFile("work/zn-font.ttf", "");
    }

    TempWorkDir dir;
    ScopedEnvironment environment;
    GameFolders folders;
};

TEST_F(GameFoldersTest, StartsInTheWorkingDirectory) {
    EXPECT_EQ(folders.dataFolder(), "");
    EXPECT_EQ(folders.stateFolder(), "");
}

TEST_F(GameFoldersTest, WorkingDirectoryWithTheDataIsUsedForBoth) {
    putDataInWorkingDirectory();
    environment.set("XDG_STATE_HOME", (root() / "state").string());
    folders.decide(program());
    EXPECT_EQ(folders.dataFolder(), "");
    EXPECT_EQ(folders.stateFolder(), "");
}

TEST_F(GameFoldersTest, WorkingDirectoryWithoutAllTheDataGivesWayToTheInstallation) {
    putDataInWorkingDirectory();
    for (const char* part : {"sprites", "sounds", "zn-font.ttf"}) {
        SCOPED_TRACE(part);
        fs::rename(part, "set-aside");
        folders.decide(program());
        EXPECT_EQ(folders.dataFolder(), installedData());
        EXPECT_EQ(folders.stateFolder(), homeState());
        fs::rename("set-aside", part);
    }
}

TEST_F(GameFoldersTest, ProgramThatIsNotInstalledKeepsToTheWorkingDirectory) {
    putDataInWorkingDirectory();
    fs::remove("zn-font.ttf");
    for (const std::string& elsewhere : {(root() / "build/run/zentho").string(), std::string()}) {
        SCOPED_TRACE(elsewhere);
        folders.decide(elsewhere);
        EXPECT_EQ(folders.dataFolder(), "");
        EXPECT_EQ(folders.stateFolder(), "");
    }
}

// What XDG_STATE_HOME says, and the state folder that follows.
struct StateHomeCase {
    const char* name;
    std::optional<std::string> xdgStateHome;
    // Relative to the fixture's root; "" for the home folder's default.
    const char* expected;
};

void PrintTo(const StateHomeCase& stateHome, std::ostream* out) {
    *out << stateHome.name;
}

class StateHome : public GameFoldersTest, public ::testing::WithParamInterface<StateHomeCase> {};

TEST_P(StateHome, DecidesTheStateFolder) {
    std::optional<std::string> value = GetParam().xdgStateHome;
    if (value && value->rfind("@", 0) == 0) {
        value = (root() / value->substr(1)).string();
    }
    environment.set("XDG_STATE_HOME", value);
    folders.decide(program());
    EXPECT_EQ(folders.dataFolder(), installedData());
    const std::string expected = GetParam().expected;
    EXPECT_EQ(folders.stateFolder(), expected.empty() ? homeState() : (root() / expected).string() + "/");
}

// "@" stands for the fixture's root, so that a case can name an absolute folder of its own.
INSTANTIATE_TEST_SUITE_P(
    XdgStateHome, StateHome,
    ::testing::Values(StateHomeCase{"Set", std::string("@state"), "state/zentho"},
                      StateHomeCase{"SetWithASlashAtTheEnd", std::string("@state/"), "state/zentho"},
                      StateHomeCase{"Unset", std::nullopt, ""}, StateHomeCase{"Empty", std::string(""), ""},
                      StateHomeCase{"Relative", std::string("state"), ""}),
    [](const ::testing::TestParamInfo<StateHomeCase>& info) { return info.param.name; });

TEST_F(GameFoldersTest, PrepareMakesTheStateFolderWithItsParents) {
    environment.set("XDG_STATE_HOME", (root() / "a/b").string());
    folders.decide(program());
    EXPECT_EQ(folders.prepareStateFolder(), 0);
    EXPECT_TRUE(fs::is_directory(root() / "a/b/zentho"));
    EXPECT_EQ(folders.prepareStateFolder(), 0) << "an existing folder is fine";
}

TEST_F(GameFoldersTest, StateFolderThatCannotBeMadeFailsWithOneLineOnStandardError) {
    // A file where the state folder should be.
    dir.writeFile("state/zentho", "");
    environment.set("XDG_STATE_HOME", (root() / "state").string());
    folders.decide(program());
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(folders.prepareStateFolder(), -1);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(
        said.rfind("zentho: cannot write in the state folder " + (root() / "state/zentho").string() + "/: ",
                   0),
        0u)
        << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

TEST_F(GameFoldersTest, WorkingDirectoryIsLeftAsItIs) {
    putDataInWorkingDirectory();
    folders.decide(program());
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(folders.prepareStateFolder(), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(fs::exists(root() / "home"));
}

TEST(ProgramFile, IsWhatTheProcessLinkNamesElseArgumentZeroWhenItIsAPath) {
    TempWorkDir dir;
    EXPECT_EQ(GameFolders::programFileOf("zentho"), fs::read_symlink("/proc/self/exe").string());
    const char* const noLink = "/no/such/link";
    EXPECT_EQ(GameFolders::programFileOf("bin/zentho", noLink), dir.path() + "/bin/zentho");
    EXPECT_EQ(GameFolders::programFileOf("/opt/game/bin/zentho", noLink), "/opt/game/bin/zentho");
    EXPECT_EQ(GameFolders::programFileOf("zentho", noLink), "");
    EXPECT_EQ(GameFolders::programFileOf(nullptr, noLink), "");
}

// Whether git, asked in the source tree, leaves the file of that name, relative to the tree's root, out.
bool gitIgnores(const std::string& name) {
    return std::system(("git -C '" ZENTHO_SOURCE_DIR "' check-ignore -q '" + name + "'").c_str()) == 0;
}

// A program run from the repository's root, where its data is not, keeps its state in the working
// directory: git leaves every file it writes there out, and only there.
TEST(StateFilesInTheSourceTree, AreLeftOutByGitAtTheRootOnly) {
    if (std::system("git -C '" ZENTHO_SOURCE_DIR "' rev-parse --is-inside-work-tree >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "the source tree is not a git work tree";
    }
    const std::string bestScores = BestScoresFile::FILE_NAME;
    const std::string sound = SoundSetting::FILE_NAME;
    for (const std::string& name :
         {std::string(zn::LOG_FILE_NAME), bestScores, bestScores + ".lock", bestScores + ".damaged-1",
          bestScores + ".new-4242", sound, sound + ".damaged-2", sound + ".new-4242",
          std::string(REPLAY_FOLDER) + "/20250601-123456-sparkit.replay"}) {
        EXPECT_TRUE(gitIgnores(name)) << name;
    }
    for (const char* name :
         {"tests/replays/sparkit-4.replay", "sprites/zentho.log", "docs/best-scores.txt"}) {
        EXPECT_FALSE(gitIgnores(name)) << name;
    }
}

} // namespace

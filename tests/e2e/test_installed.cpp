// The game as a player installs it: its Debian package unpacked into a temporary root (by
// check-package.sh, which names the root in ZENTHO_INSTALLED_ROOT), and <root>/usr/games/zentho started
// from an empty working directory, with its state under a temporary XDG_STATE_HOME.
#include "Eventually.h"
#include "LogFile.h"
#include "PlayedProgram.h"
#include "ScopedEnvironment.h"

#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The unpacked package.
fs::path installedRoot() {
    const char* root = std::getenv("ZENTHO_INSTALLED_ROOT");
    return root != nullptr ? fs::path(root) : fs::path("/ZENTHO_INSTALLED_ROOT-not-set");
}

const char* const DATA = "usr/share/zentho";
// Debian keeps games' programs in /usr/games.
const char* const PROGRAM = "usr/games/zentho";

// A folder of its own under the system's temporary folder, removed with this object; unlike TempWorkDir it
// leaves the working directory alone.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "zentho-installed-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            m_path = pattern;
        }
    }
    ~TempFolder() {
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

// The program of an installation, started from an empty working directory with XDG_STATE_HOME pointing at
// a fresh folder that does not exist yet.
class Installed : public PlayedProgram {
protected:
    explicit Installed(const fs::path& root = installedRoot())
        : PlayedProgram((root / PROGRAM).string()), m_root(root) {}

    void SetUp() override {
        ASSERT_TRUE(fs::is_regular_file(m_root / PROGRAM))
            << "no installed program: run this test through check-package.sh";
        environment.set("XDG_STATE_HOME", stateHome());
    }

    std::string stateHome() const { return (stateFolder.path() / "state").string(); }
    std::string logFile() const { return stateHome() + "/zentho/zentho.log"; }
    const fs::path& root() const { return m_root; }

    TempFolder stateFolder;
    ScopedEnvironment environment;

private:
    fs::path m_root;
};

using InstalledProgram = Installed;

TEST_F(InstalledProgram, StartsFromAnEmptyFolderAndWritesItsLogInTheStateFolder) {
    startAtTheTitlePage();
    press("q");
    EXPECT_EQ(program.exitStatus(), 0);

    const std::string log = readFile(logFile());
    EXPECT_EQ(log.rfind("Game Manager Started.\n", 0), 0u) << log;
    int sprites = 0;
    for (const fs::directory_entry& file : fs::directory_iterator(root() / DATA / "sprites")) {
        ++sprites;
        EXPECT_NE(log.find("ResourceManager: loading sprite file: " + file.path().string() + "\n"),
                  std::string::npos)
            << file.path();
    }
    EXPECT_EQ(sprites, 26);
    EXPECT_TRUE(holdsNoFailure(log));
    // Nothing of the game's in the working directory: only the test's records of the program's output.
    for (const fs::directory_entry& entry : fs::directory_iterator(program.directory())) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == "program-stdout.txt" || name == "program-stderr.txt") << name;
    }
}

TEST_F(InstalledProgram, WithoutXdgStateHomeWritesUnderTheHomeFolder) {
    environment.set("XDG_STATE_HOME", std::nullopt);
    environment.set("HOME", stateFolder.path().string());
    // Without a display the game ends at once, having written why in its log.
    environment.set("DISPLAY", ":4242");
    ASSERT_TRUE(program.start());
    EXPECT_EQ(program.exitStatus(), 255);
    const std::string log = (stateFolder.path() / ".local/state/zentho/zentho.log").string();
    EXPECT_EQ(readFile(log), "Failed to create RenderWindow.\nError loading Game Manager.\n");
    EXPECT_NE(program.errorOutput().find(
                  "zentho: the game cannot start: Failed to create RenderWindow (its log is " + log + ")\n"),
              std::string::npos)
        << program.errorOutput();
}

TEST_F(InstalledProgram, StateFolderThatCannotBeMadeEndsWithMinusOneAndOneLine) {
    // A file where the state folder should be.
    fs::create_directories(stateHome());
    std::FILE* blocker = std::fopen((stateHome() + "/zentho").c_str(), "w");
    ASSERT_NE(blocker, nullptr);
    std::fclose(blocker);
    ASSERT_TRUE(program.start());
    EXPECT_EQ(program.exitStatus(), 255);
    const std::string said = program.errorOutput();
    EXPECT_EQ(said.rfind("zentho: cannot write in the state folder " + stateHome() + "/zentho/: ", 0), 0u)
        << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

// Checking a replay needs no state folder: it then keeps no log, and says only what it found.
TEST_F(InstalledProgram, ChecksAReplayWhereTheStateFolderCannotBeMade) {
    fs::create_directories(stateHome());
    std::FILE* blocker = std::fopen((stateHome() + "/zentho").c_str(), "w");
    ASSERT_NE(blocker, nullptr);
    std::fclose(blocker);
    ASSERT_TRUE(
        program.start({"--verify", std::string(ZENTHO_SOURCE_DIR) + "/tests/replays/sparkit-1.replay"}));
    EXPECT_EQ(program.exitStatus(std::chrono::minutes(3)), 0) << program.errorOutput();
    EXPECT_EQ(program.output().rfind("score ", 0), 0u) << program.output();
    EXPECT_EQ(program.errorOutput(), "");
}

// A copy of the installation, so that one of its data files can be taken away.
class InstalledCopy : public Installed {
protected:
    InstalledCopy() : Installed(copyOfInstallation()) {}
    ~InstalledCopy() override {
        std::error_code ignored;
        fs::remove_all(root(), ignored);
    }

    void removeInstalledFile(const std::string& name) const { fs::remove(root() / DATA / name); }

private:
    static fs::path copyOfInstallation() {
        std::string pattern = (fs::temp_directory_path() / "zentho-copy-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            return "";
        }
        fs::copy(installedRoot() / "usr", fs::path(pattern) / "usr", fs::copy_options::recursive);
        return pattern;
    }
};

TEST_F(InstalledCopy, MissingFontEndsWithMinusOneAndItsMessage) {
    removeInstalledFile("zn-font.ttf");
    ASSERT_TRUE(program.start());
    EXPECT_EQ(program.exitStatus(), 255);
    const std::string font = (root() / DATA / "zn-font.ttf").string();
    const std::string why = "Cannot read " + font + ": No such file or directory";
    EXPECT_EQ(readFile(logFile()),
              "Failed to load font " + font + ".\n" + why + ".\nError loading Game Manager.\n");
    EXPECT_NE(program.errorOutput().find("zentho: the game cannot start: " + why + " (its log is " +
                                         logFile() + ")\n"),
              std::string::npos)
        << program.errorOutput();
}

TEST_F(InstalledCopy, MissingSpriteIsLoggedAndTheGamePlaysOn) {
    removeInstalledFile("sprites/rock-spr.txt");
    startAtTheTitlePage();
    press("q");
    EXPECT_EQ(program.exitStatus(), 0);
    const std::string rock = (root() / DATA / "sprites/rock-spr.txt").string();
    EXPECT_NE(readFile(logFile()).find("ResourceManager: loading sprite file: " + rock +
                                       "\nResourceManager: Failed to open file: " + rock + "\n"),
              std::string::npos)
        << readFile(logFile());
}

// What the program says, on standard output and standard error, and its exit status.
struct Said {
    int status = -1;
    std::string out;
    std::string errors;
};

// What the shell command writes on standard output, with its exit status.
Said outputOf(const std::string& command) {
    Said said;
    FILE* program = popen(command.c_str(), "r");
    if (program == nullptr) {
        return said;
    }
    char buffer[256];
    while (std::fgets(buffer, sizeof(buffer), program) != nullptr) {
        said.out += buffer;
    }
    const int status = pclose(program);
    said.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return said;
}

// The installed program run with the arguments.
Said run(const std::string& arguments) {
    const TempFolder folder;
    const fs::path errors = folder.path() / "errors.txt";
    Said said = outputOf((installedRoot() / PROGRAM).string() + " " + arguments + " 2>" + errors.string());
    said.errors = readFile(errors.string());
    return said;
}

TEST(InstalledCommandLine, AnswersHelpAndVersionAndRefusesWhatItDoesNotKnow) {
    const Said version = run("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "zentho " ZENTHO_VERSION "\n");
    EXPECT_EQ(version.errors, "");

    const Said help = run("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Usage: zentho [OPTION]...\n", 0), 0u) << help.out;
    EXPECT_NE(help.out.find("--version"), std::string::npos) << help.out;
    EXPECT_EQ(help.errors, "");

    const Said unknown = run("--fullscreen");
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.out, "");
    EXPECT_EQ(unknown.errors, "zentho: unknown option '--fullscreen'; try 'zentho --help'\n");
}

// Every file of the package, named relative to its root.
std::set<std::string> filesUnder(const fs::path& root) {
    std::set<std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_directory()) {
            files.insert(entry.path().lexically_relative(root).string());
        }
    }
    return files;
}

// The names of the files in a folder, each with the prefix.
std::set<std::string> namesIn(const fs::path& folder, const std::string& prefix) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        names.insert(prefix + entry.path().filename().string());
    }
    return names;
}

// The engine's files beside a game made with a shared engine, whose package depends on the engine's runtime
// package (check-package.sh then unpacks that one into the same root and sets
// ZENTHO_INSTALLED_SHARED_ENGINE): the library and its link by its soname, and the runtime package's
// copyright and changelog.
std::set<std::string> engineFiles() {
    if (std::getenv("ZENTHO_INSTALLED_SHARED_ENGINE") == nullptr) {
        return {};
    }
    const std::string version = ZENTHO_VERSION;
    const std::string soversion = version.substr(0, version.rfind('.'));
    const std::string library = "usr/lib/" ZENTHO_LIBRARY_ARCHITECTURE "/libzentho.so.";
    const std::string docs = "usr/share/doc/libzentho" + soversion + "/";
    return {library + version, library + soversion, docs + "copyright", docs + "changelog.gz"};
}

TEST(InstalledFiles, AreTheGameAndNothingElse) {
    std::set<std::string> expected = {
        PROGRAM,
        "usr/share/zentho/zn-font.ttf",
        "usr/share/zentho/zn-font-LICENSE",
        "usr/share/applications/zentho.desktop",
        "usr/share/icons/hicolor/64x64/apps/zentho.png",
        "usr/share/icons/hicolor/256x256/apps/zentho.png",
        "usr/share/man/man6/zentho.6.gz",
        "usr/share/doc/zentho/copyright",
        "usr/share/doc/zentho/changelog.gz",
    };
    const std::set<std::string> sprites = namesIn(ZENTHO_SOURCE_DIR "/sprites", "usr/share/zentho/sprites/");
    const std::set<std::string> sounds = namesIn(ZENTHO_RUN_DIR "/sounds", "usr/share/zentho/sounds/");
    EXPECT_EQ(sprites.size(), 26u);
    EXPECT_EQ(sounds.size(), 10u);
    const std::set<std::string> engine = engineFiles();
    expected.insert(sprites.begin(), sprites.end());
    expected.insert(sounds.begin(), sounds.end());
    expected.insert(engine.begin(), engine.end());
    EXPECT_EQ(filesUnder(installedRoot()), expected);
}

TEST(InstalledFiles, SpritesAndFontAreTheGamesOwnByteForByte) {
    for (const fs::directory_entry& sprite : fs::directory_iterator(ZENTHO_SOURCE_DIR "/sprites")) {
        const fs::path installed = installedRoot() / DATA / "sprites" / sprite.path().filename();
        EXPECT_EQ(readFile(installed.string()), readFile(sprite.path().string())) << installed;
    }
    EXPECT_EQ(readFile((installedRoot() / DATA / "zn-font.ttf").string()),
              readFile(ZENTHO_RUN_DIR "/zn-font.ttf"));
}

TEST(InstalledFiles, IconsArePicturesOfTheirSize) {
    for (unsigned int size : {64u, 256u}) {
        const std::string side = std::to_string(size);
        sf::Image icon;
        ASSERT_TRUE(icon.loadFromFile(
            (installedRoot() / ("usr/share/icons/hicolor/" + side + "x" + side + "/apps/zentho.png"))
                .string()));
        EXPECT_EQ(icon.getSize(), sf::Vector2u(size, size));
    }
}

TEST(InstalledFiles, DesktopEntryStartsTheGameFromTheMenu) {
    const std::string entry = readFile((installedRoot() / "usr/share/applications/zentho.desktop").string());
    for (const char* line : {"[Desktop Entry]\n", "\nType=Application\n", "\nName=Zentho\n", "\nComment=",
                             "\nExec=zentho\n", "\nIcon=zentho\n", "\nCategories=Game;ArcadeGame;\n"}) {
        EXPECT_NE(entry.find(line), std::string::npos) << line << " is not in\n" << entry;
    }
}

// The installed manual page's source, unpacked; "" if it cannot be read.
std::string manualPage() {
    const Said unzipped =
        outputOf("gzip -dc " + (installedRoot() / "usr/share/man/man6/zentho.6.gz").string());
    return unzipped.status == 0 ? unzipped.out : "";
}

// The part of the manual page under the heading line (".SH NAME" or ".SS Name"), up to the next heading of
// either kind; "" if there is no such heading.
std::string partUnder(const std::string& page, const std::string& heading) {
    const std::size_t start = page.find("\n" + heading + "\n");
    if (start == std::string::npos) {
        return "";
    }
    const std::size_t body = start + heading.size() + 2;
    const std::size_t end = std::min(page.find("\n.SH ", body), page.find("\n.SS ", body));
    return page.substr(body, end == std::string::npos ? std::string::npos : end - body);
}

TEST(InstalledFiles, ManualPageTellsTheKeysTheCreaturesAndTheFiles) {
    const std::string text = manualPage();
    for (const char* told : {".TH ZENTHO 6", ".SH KEYS", ".SH CREATURES", ".SH FILES", "zentho.log",
                             "XDG_STATE_HOME", "/usr/games/zentho", "Zentho " ZENTHO_VERSION}) {
        EXPECT_NE(text.find(told), std::string::npos) << told;
    }
    for (const char* creature : {"Sparkit|17|1|", "Dashel|12|1|", "Molden|10|1.5|"}) {
        EXPECT_NE(partUnder(text, ".SH CREATURES").find(creature), std::string::npos) << creature;
    }
}

TEST(InstalledFiles, ManualPageSynopsisShowsEveryOption) {
    const std::string text = manualPage();
    for (const char* option : {"help", "version", "replay", "verify"}) {
        const std::string written = std::string("\\-\\-") + option;
        EXPECT_NE(partUnder(text, ".SH OPTIONS").find(written), std::string::npos) << option;
        EXPECT_NE(partUnder(text, ".SH SYNOPSIS").find(written), std::string::npos) << option;
    }
}

TEST(InstalledFiles, ManualPageFilesEachKeyUnderThePagesWhereItWorks) {
    struct Case {
        const char* page;
        const char* key;
        bool filed;
    };
    const Case cases[] = {
        {".SS Title page", ".B C\n", true},
        {".SS Title page", ".B P\n", true},
        {".SS Creature select", ".BR 1 \", \" 2 \", \" 3\n", true},
        {".SS Creature select", ".BR F1 \", \" F2 \", \" F3\n", true},
        {".SS Creature select", ".B B\n", true},
        {".SS Guides", ".B B\n", true},
        {".SS Guides", "F1", false},
        {".SS Guides", ".BR 1 ", false},
        {".SS Instructions and best scores", ".B B\n", true},
        {".SS Instructions and best scores", "F1", false},
        {".SS Instructions and best scores", ".BR 1 ", false},
    };
    const std::string text = manualPage();
    for (const Case& c : cases) {
        const std::string part = partUnder(text, c.page);
        EXPECT_FALSE(part.empty()) << c.page;
        EXPECT_EQ(part.find(c.key) != std::string::npos, c.filed) << c.page << ": " << c.key;
    }
}

} // namespace

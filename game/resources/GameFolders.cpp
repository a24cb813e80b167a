#include "GameFolders.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Whether the folder holds every piece of the game's data.
bool holdsGameData(const fs::path& folder) {
    std::error_code ignored;
    return fs::is_directory(folder / "sprites", ignored) && fs::is_directory(folder / "sounds", ignored) &&
           fs::exists(folder / "zn-font.ttf", ignored);
}

// The environment variable's value when it is an absolute path; "" otherwise.
std::string absolutePathIn(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && value[0] == '/' ? value : "";
}

// The folder under which programs keep their state: $XDG_STATE_HOME, or .local/state in the home folder.
// "" when there is no home folder either.
std::string stateHome() {
    const std::string xdgStateHome = absolutePathIn("XDG_STATE_HOME");
    if (!xdgStateHome.empty()) {
        return xdgStateHome;
    }
    std::string home = absolutePathIn("HOME");
    if (home.empty()) {
        const passwd* user = getpwuid(getuid());
        home = user != nullptr && user->pw_dir != nullptr && user->pw_dir[0] == '/' ? user->pw_dir : "";
    }
    return home.empty() ? "" : home + "/.local/state";
}

// The path as a prefix of file names: ending in '/'.
std::string asPrefix(const fs::path& folder) {
    std::string prefix = folder.lexically_normal().string();
    if (prefix.empty() || prefix.back() != '/') {
        prefix += '/';
    }
    return prefix;
}

} // namespace

GameFolders& GameFolders::instance() {
    static GameFolders folders;
    return folders;
}

void GameFolders::decide(const std::string& programFile) {
    m_dataFolder.clear();
    m_stateFolder.clear();
    if (holdsGameData(".") || programFile.empty()) {
        return;
    }
    // Where the installation puts the data, relative to the folder of the program (whose path has no links).
    const fs::path installed =
        (fs::path(programFile).parent_path() / ZENTHO_DATA_FROM_PROGRAM).lexically_normal();
    std::error_code ignored;
    if (!fs::is_directory(installed, ignored)) {
        return;
    }
    m_dataFolder = asPrefix(installed);
    const std::string home = stateHome();
    if (!home.empty()) {
        m_stateFolder = asPrefix(fs::path(home) / "zentho");
    }
}

std::string GameFolders::programFileOf(const char* argv0, const char* self) {
    std::error_code failed;
    const fs::path linked = fs::read_symlink(self, failed);
    if (!failed && linked.is_absolute()) {
        return linked.string();
    }
    if (argv0 == nullptr || std::strchr(argv0, '/') == nullptr) {
        return "";
    }
    const fs::path named = fs::weakly_canonical(fs::absolute(argv0, failed), failed);
    return failed ? "" : named.string();
}

int GameFolders::prepareStateFolder() const {
    if (m_stateFolder.empty()) {
        return 0;
    }
    std::error_code failed;
    fs::create_directories(m_stateFolder, failed);
    if (!failed && !fs::is_directory(m_stateFolder, failed)) {
        failed = std::make_error_code(std::errc::not_a_directory);
    }
    if (!failed && access(m_stateFolder.c_str(), W_OK | X_OK) != 0) {
        failed = std::error_code(errno, std::generic_category());
    }
    if (failed) {
        std::fprintf(stderr, "zentho: cannot write in the state folder %s: %s\n", m_stateFolder.c_str(),
                     failed.message().c_str());
        return -1;
    }
    return 0;
}

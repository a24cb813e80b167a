#include "LogFile.h"

#include <zn/LogManager.h>

#include <fstream>
#include <sstream>

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

std::string readLogFile() {
    return readFile(zn::LOG_FILE_NAME);
}

namespace {

// What the program writes to its log when all goes well: its start, the loading of each sprite file and,
// during play, each release of a Snareball, which ends no line.
const char* const STARTED = "Game Manager Started.";
const char* const LOADING = "ResourceManager: loading sprite file: ";
const std::string SPAWNED = "Spawned Snareball";

} // namespace

::testing::AssertionResult holdsNoFailure(const std::string& log) {
    std::string lines = log;
    for (std::size_t at = lines.find(SPAWNED); at != std::string::npos; at = lines.find(SPAWNED, at)) {
        lines.erase(at, SPAWNED.size());
    }
    std::istringstream in(lines);
    for (std::string line; std::getline(in, line);) {
        if (line != STARTED && line.rfind(LOADING, 0) != 0) {
            return ::testing::AssertionFailure() << "the log says \"" << line << "\":\n" << log;
        }
    }
    return ::testing::AssertionSuccess();
}

void startFreshLog() {
    zn::LogManager& log = zn::LogManager::instance();
    log.start();
    log.setAutoFlush(true);
}

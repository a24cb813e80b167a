#include "LogFile.h"

#include "LogManager.h"

#include <fstream>
#include <sstream>

std::string readLogFile() {
    std::ifstream file(zn::LOG_FILE_NAME, std::ios::binary);
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

void startFreshLog() {
    zn::LogManager& log = zn::LogManager::instance();
    log.start();
    log.setAutoFlush(true);
}

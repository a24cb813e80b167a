/*
 * Writes printf-style messages to a log file that is open between start() and stop(). The file
 * pointer doubles as the open flag: write() returns -1 while it is null.
 */
#include "zn/LogManager.h"

#include <cstdarg>

namespace zn {

LogManager& LogManager::instance() {
    static LogManager manager;
    return manager;
}

LogManager::LogManager() {
    setType("LogManager");
}

LogManager::~LogManager() {
    closeFile();
}

int LogManager::start() {
    // Starting again closes the earlier file first, so its handle is not leaked; mode "w" then
    // empties the log.
    closeFile();
    m_file = std::fopen(m_fileName.c_str(), "w");
    if (m_file == nullptr) {
        std::perror("Error opening file");
        return -1;
    }
    return Manager::start();
}

void LogManager::stop() {
    if (m_file == nullptr) {
        return;
    }
    closeFile();
    Manager::stop();
    m_autoFlush = false;
}

void LogManager::closeFile() {
    if (m_file != nullptr) {
        std::fclose(m_file);
        m_file = nullptr;
    }
}

int LogManager::write(const char* format, ...) {
    if (m_file == nullptr) {
        return -1;
    }
    std::va_list arguments;
    va_start(arguments, format);
    const int written = std::vfprintf(m_file, format, arguments);
    va_end(arguments);
    if (written < 0) {
        return -1;
    }
    // With automatic flushing, a failed flush counts as a failed write.
    if (m_autoFlush && std::fflush(m_file) != 0) {
        return -1;
    }
    return written;
}

} // namespace zn

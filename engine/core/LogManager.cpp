#include "zn/LogManager.h"

#include <cstdarg>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zn {

namespace {

const char* const OPENING_FAILED = "Error opening file";

// What a thing that is not a regular file is, as a message names it.
const char* kindOf(mode_t mode) {
    if (S_ISLNK(mode)) {
        return "a symbolic link";
    }
    if (S_ISFIFO(mode)) {
        return "a FIFO";
    }
    if (S_ISDIR(mode)) {
        return "a folder";
    }
    return "a device or socket";
}

void sayNotARegularFile(const std::string& path, mode_t mode) {
    std::fprintf(stderr, "%s: %s is %s, not a regular file\n", OPENING_FAILED, path.c_str(), kindOf(mode));
}

// Opens `path` for writing as a regular file, made if missing and emptied: never through a link, and
// without waiting for a reader of a FIFO, which is refused like anything but a regular file. Null, with the
// reason on standard error, when it cannot.
std::FILE* openRegularFileAfresh(const std::string& path) {
    // Looked at before the open, for the file systems whose open waits for a FIFO's reader whatever it is
    // asked (Node.js's, under which the web build checks replays); the open and the fstat after it refuse
    // what is put there in between.
    struct stat status;
    if (lstat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        sayNotARegularFile(path, status.st_mode);
        return nullptr;
    }
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        std::perror(OPENING_FAILED);
        return nullptr;
    }
    if (fstat(descriptor, &status) != 0) {
        std::perror(OPENING_FAILED);
        close(descriptor);
        return nullptr;
    }
    if (!S_ISREG(status.st_mode)) {
        sayNotARegularFile(path, status.st_mode);
        close(descriptor);
        return nullptr;
    }
    // Only now that it is known to be a file of its own is it emptied, and then written as any stream.
    std::FILE* file = nullptr;
    if (ftruncate(descriptor, 0) != 0 || (file = fdopen(descriptor, "w")) == nullptr) {
        std::perror(OPENING_FAILED);
        close(descriptor);
        return nullptr;
    }
    return file;
}

// The message that the printf-style format and arguments make; false when they make none.
bool formatMessage(std::string* message, const char* format, std::va_list arguments)
    __attribute__((format(printf, 2, 0)));

bool formatMessage(std::string* message, const char* format, std::va_list arguments) {
    std::va_list again;
    va_copy(again, arguments);
    char shortMessage[256];
    const int length = std::vsnprintf(shortMessage, sizeof shortMessage, format, arguments);
    if (length >= 0 && static_cast<std::size_t>(length) < sizeof shortMessage) {
        message->assign(shortMessage, static_cast<std::size_t>(length));
    } else if (length >= 0) {
        message->assign(static_cast<std::size_t>(length) + 1, '\0');
        std::vsnprintf(&(*message)[0], message->size(), format, again);
        message->pop_back();
    }
    va_end(again);
    return length >= 0;
}

} // namespace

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
    closeFile();
    m_lastMessage.clear();
    if (m_fileName.empty()) {
        m_keepsNoFile = true;
        return Manager::start();
    }
    m_file = openRegularFileAfresh(m_fileName);
    if (m_file == nullptr) {
        return -1;
    }
    return Manager::start();
}

void LogManager::stop() {
    if (m_file == nullptr && !m_keepsNoFile) {
        return;
    }
    closeFile();
    Manager::stop();
    m_autoFlush = false;
}

void LogManager::closeFile() {
    m_keepsNoFile = false;
    if (m_file != nullptr) {
        std::fclose(m_file);
        m_file = nullptr;
    }
}

int LogManager::write(const char* format, ...) {
    if (m_file == nullptr && !m_keepsNoFile) {
        return -1;
    }
    std::va_list arguments;
    va_start(arguments, format);
    const bool formatted = formatMessage(&m_lastMessage, format, arguments);
    va_end(arguments);
    if (!formatted || (m_file != nullptr && !writeToFile(m_lastMessage))) {
        return -1;
    }
    return static_cast<int>(m_lastMessage.size());
}

bool LogManager::writeToFile(const std::string& message) {
    if (std::fwrite(message.data(), 1, message.size(), m_file) != message.size()) {
        return false;
    }
    return !m_autoFlush || std::fflush(m_file) == 0;
}

} // namespace zn

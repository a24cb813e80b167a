#include "StateFile.h"

#include <zn/LogManager.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Set-aside names tried before giving up: more damaged files than this in one folder means something else
// is wrong.
const int MAX_SET_ASIDE = 1000;

bool exists(const std::string& path) {
    struct stat status;
    return lstat(path.c_str(), &status) == 0;
}

// Reads at most `limit` + 1 bytes, so that a file over the limit shows without reading it all.
bool readUpTo(int descriptor, std::size_t limit, std::string* contents) {
    char buffer[4096];
    contents->clear();
    while (contents->size() <= limit) {
        const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return false;
        }
        if (got == 0) {
            return true;
        }
        contents->append(buffer, static_cast<std::size_t>(got));
    }
    return true;
}

// What comes between a file's name and the number of the process in the name of its temporary file.
const char* const TEMPORARY_MARK = ".new-";

void (*changeListener)() = nullptr;

void tellChangeListener() {
    if (changeListener != nullptr) {
        changeListener();
    }
}

} // namespace

StateFile::StateFile(const std::string& folder, const std::string& name)
    : m_path(folder.empty() ? std::string() : folder + "/" + name) {}

bool StateFile::read(std::string* contents) {
    if (m_path.empty()) {
        return false;
    }
    struct stat status;
    if (stat(m_path.c_str(), &status) != 0 && (errno == ENOENT || errno == ENOTDIR)) {
        return false;
    }
    const int descriptor = open(m_path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) {
        setAside(std::strerror(errno));
        return false;
    }
    std::string reason;
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        reason = "not a file";
    } else if (!readUpTo(descriptor, MAX_SIZE, contents)) {
        reason = std::strerror(errno);
    } else if (contents->size() > MAX_SIZE) {
        reason = "larger than " + std::to_string(MAX_SIZE) + " bytes";
    }
    close(descriptor);
    if (!reason.empty()) {
        contents->clear();
        setAside(reason);
        return false;
    }
    return true;
}

void StateFile::setAside(const std::string& reason) {
    zn::LogManager& log = zn::LogManager::instance();
    for (int n = 1; n <= MAX_SET_ASIDE; ++n) {
        const std::string aside = m_path + ".damaged-" + std::to_string(n);
        if (exists(aside)) {
            continue;
        }
        if (std::rename(m_path.c_str(), aside.c_str()) != 0) {
            break;
        }
        log.write("%s is damaged (%s); it is kept as %s and a new one starts.\n", m_path.c_str(),
                  reason.c_str(), aside.c_str());
        tellChangeListener();
        return;
    }
    log.write("%s is damaged (%s) and cannot be set aside; a new one starts.\n", m_path.c_str(),
              reason.c_str());
}

bool StateFile::replace(const std::string& contents) {
    if (m_path.empty()) {
        return true;
    }
    std::string failure;
    if (!replaceWhole(m_path, contents, &failure)) {
        reportUnsaved(failure);
        return false;
    }
    return true;
}

void StateFile::removeLeftTemporaries(const std::string& path) {
    const std::filesystem::path file(path);
    const std::string prefix = file.filename().string() + TEMPORARY_MARK;
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0) {
            continue;
        }
        const std::string digits = name.substr(prefix.size());
        if (digits.empty() || digits.size() > 9 ||
            digits.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        // A copy of the game that is still running may be writing its own; this process has none in flight.
        const pid_t owner = static_cast<pid_t>(std::stol(digits));
        if (owner == getpid() || (kill(owner, 0) != 0 && errno == ESRCH)) {
            // Removing the name never touches what a link there points to.
            unlink(entry->path().c_str());
        }
    }
}

bool StateFile::replaceWhole(const std::string& path, const std::string& contents, std::string* failure) {
    removeLeftTemporaries(path);
    // A name of this process's own, so that two copies of the game never write into one temporary file. It
    // must be new: a file or link found at that name is refused, never written through.
    const std::string temporary = path + TEMPORARY_MARK + std::to_string(getpid());
    const int descriptor =
        open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        *failure = std::strerror(errno);
        return false;
    }
    failure->clear();
    if (!writeAll(descriptor, contents)) {
        *failure = std::strerror(errno);
    }
    if (close(descriptor) != 0 && failure->empty()) {
        *failure = std::strerror(errno);
    }
    if (failure->empty() && std::rename(temporary.c_str(), path.c_str()) != 0) {
        *failure = std::strerror(errno);
    }
    if (!failure->empty()) {
        unlink(temporary.c_str());
        return false;
    }
    // The rename itself is on disk once the folder is flushed too; a folder that cannot be is no failure.
    const std::string folder = std::filesystem::path(path).parent_path().string();
    const int folderDescriptor =
        open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderDescriptor >= 0) {
        fsync(folderDescriptor);
        close(folderDescriptor);
    }
    tellChangeListener();
    return true;
}

void StateFile::callAfterChanges(void (*listener)()) {
    changeListener = listener;
}

bool StateFile::writeAll(int descriptor, const std::string& contents) {
    std::size_t done = 0;
    while (done < contents.size()) {
        const ssize_t wrote = write(descriptor, contents.data() + done, contents.size() - done);
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        if (wrote < 0) {
            return false;
        }
        done += static_cast<std::size_t>(wrote);
    }
    return fsync(descriptor) == 0;
}

void StateFile::reportUnsaved(const std::string& reason) {
    if (m_reportedUnsaved) {
        return;
    }
    m_reportedUnsaved = true;
    zn::LogManager::instance().write("%s cannot be saved (%s); play goes on without it.\n", m_path.c_str(),
                                     reason.c_str());
}

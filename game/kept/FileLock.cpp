/*
 * Opens or creates the lock file, checks its kind, then polls flock until it succeeds or the
 * attempts run out. Failures end in m_failure rather than an exception, so the caller has to ask
 * isHeld().
 */
#include "FileLock.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

const int BETWEEN_ATTEMPTS_MS = 10;
// 3000 / 10 gives 300 tries, each failed one followed by a sleep.
const int ATTEMPTS = FileLock::MAX_WAIT_MS / BETWEEN_ATTEMPTS_MS;

} // namespace

// O_CLOEXEC matters because a program started from this one would otherwise inherit the descriptor
// and keep the lock after it is closed here.
FileLock::FileLock(const std::string& path)
    : m_descriptor(open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644)) {
    if (m_descriptor < 0) {
        m_failure = errno == ELOOP ? path + " is a symbolic link" : path + ": " + std::strerror(errno);
        return;
    }
    // A link is refused by the open itself; anything else that is not a plain file, here.
    struct stat status;
    if (fstat(m_descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        m_failure = path + " is not a regular file";
        close(m_descriptor);
        // The destructor still runs after this return; -1 stops a second close.
        m_descriptor = -1;
        return;
    }
    m_held = take(path);
}

bool FileLock::take(const std::string& path) {
    for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
        if (flock(m_descriptor, LOCK_EX | LOCK_NB) == 0) {
            return true;
        }
        // Only a lock held elsewhere or an interrupting signal is worth another try.
        if (errno != EWOULDBLOCK && errno != EINTR) {
            m_failure = path + ": " + std::strerror(errno);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(BETWEEN_ATTEMPTS_MS));
    }
    m_failure = path + " has been held by another copy of the game for over " +
                std::to_string(MAX_WAIT_MS / 1000) + " seconds";
    return false;
}

FileLock::~FileLock() {
    if (m_descriptor >= 0) {
        // Closing lets the lock go.
        close(m_descriptor);
    }
}

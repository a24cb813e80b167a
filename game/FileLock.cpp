#include "FileLock.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

const int ATTEMPTS = 100;
const std::chrono::milliseconds BETWEEN_ATTEMPTS(10);

} // namespace

FileLock::FileLock(const std::string& path)
    : m_descriptor(open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644)) {
    // A link or anything but a plain file at the lock's name is refused, and the caller carries on unlocked.
    struct stat status;
    if (m_descriptor >= 0 && (fstat(m_descriptor, &status) != 0 || !S_ISREG(status.st_mode))) {
        close(m_descriptor);
        m_descriptor = -1;
    }
    for (int attempt = 0; m_descriptor >= 0 && attempt < ATTEMPTS; ++attempt) {
        if (flock(m_descriptor, LOCK_EX | LOCK_NB) == 0) {
            m_held = true;
            return;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            return;
        }
        std::this_thread::sleep_for(BETWEEN_ATTEMPTS);
    }
}

FileLock::~FileLock() {
    if (m_descriptor >= 0) {
        // Closing lets the lock go.
        close(m_descriptor);
    }
}

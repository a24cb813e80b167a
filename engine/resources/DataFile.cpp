#include "zn/DataFile.h"

#include "zn/LogManager.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zn {

namespace {

// What a file that is not a regular one is, in the words of a reason.
const char* typeOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "a folder";
    }
    if (S_ISFIFO(mode)) {
        return "a FIFO";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    return "not a file";
}

// The reason a file of this status cannot be read as data of at most `limit` bytes, or "" if it can.
std::string refusalOf(const struct stat& status, long long limit, const char* kind) {
    if (!S_ISREG(status.st_mode)) {
        return std::string("not a regular file (") + typeOf(status.st_mode) + ")";
    }
    if (static_cast<long long>(status.st_size) > limit) {
        return std::to_string(static_cast<long long>(status.st_size)) + " bytes, more than the " +
               std::to_string(limit) + " a " + kind + " may have";
    }
    return std::string();
}

} // namespace

DataFile::~DataFile() {
    if (m_descriptor >= 0) {
        ::close(m_descriptor);
    }
}

int DataFile::fail(const std::string& reason) {
    m_failure = reason;
    return -1;
}

int DataFile::open(const std::string& path, long long limit, const char* kind) {
    struct stat status;
    if (::stat(path.c_str(), &status) != 0) {
        return fail(std::strerror(errno));
    }
    std::string refusal = refusalOf(status, limit, kind);
    if (!refusal.empty()) {
        return fail(refusal);
    }
    // Opening a FIFO for reading waits for a writer unless it is opened without blocking; on a regular file
    // the flag changes nothing.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        return fail(std::strerror(errno));
    }
    if (::fstat(descriptor, &status) != 0) {
        const int error = errno;
        ::close(descriptor);
        return fail(std::strerror(error));
    }
    refusal = refusalOf(status, limit, kind);
    if (!refusal.empty()) {
        ::close(descriptor);
        return fail(refusal);
    }
    m_descriptor = descriptor;
    m_size = static_cast<long long>(status.st_size);
    m_failure.clear();
    return 0;
}

long long DataFile::readAt(long long offset, void* buffer, long long count) {
    if (m_descriptor < 0 || offset < 0 || count < 0) {
        return -1;
    }
    if (offset >= m_size) {
        return 0;
    }
    long long wanted = count < m_size - offset ? count : m_size - offset;
    char* into = static_cast<char*>(buffer);
    long long done = 0;
    while (done < wanted) {
        const ssize_t got = ::pread(m_descriptor, into + done, static_cast<std::size_t>(wanted - done),
                                    static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            fail(std::strerror(errno));
            return -1;
        }
        if (got == 0) {
            break;
        }
        done += got;
    }
    return done;
}

int DataFile::readAll(std::string& bytes) {
    // The size is bounded by the limit the file was opened with, so this allocation is too.
    bytes.resize(static_cast<std::size_t>(m_size));
    const long long got = readAt(0, &bytes[0], m_size);
    if (got < 0) {
        return -1;
    }
    if (got != m_size) {
        bytes.resize(static_cast<std::size_t>(got));
        return fail("it shrank while it was read");
    }
    return 0;
}

void writeDataFileFailure(const std::string& file, const std::string& reason) {
    LogManager::instance().write("Cannot read %s: %s.\n", file.c_str(), reason.c_str());
}

} // namespace zn

#include "ReplayChecker.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const char* const CHECKER_NAME = "zentho-scores-check";
// The processor time a check may take, in seconds: the slowest file the reader takes plays in under two
// seconds of an optimized build, and in well under a minute of a sanitized one.
const rlim_t CHECK_MOST_SECONDS = 120;
// The longest verdict read from a checker.
const std::size_t VERDICT_MOST_BYTES = 64 * 1024;

// Puts the pipe's end on the standard stream's number in the child, open across exec.
void putOn(int end, int stream) {
    if (end == stream) {
        fcntl(end, F_SETFD, 0);
    } else {
        dup2(end, stream);
    }
}

// Writes all the bytes to the descriptor; false when the reader has gone.
bool writeAll(int descriptor, const std::string& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t put = write(descriptor, bytes.data() + written, bytes.size() - written);
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put <= 0) {
            return false;
        }
        written += static_cast<std::size_t>(put);
    }
    return true;
}

std::string readAll(int descriptor) {
    std::string text;
    char piece[4096];
    while (text.size() <= VERDICT_MOST_BYTES) {
        const ssize_t got = read(descriptor, piece, sizeof piece);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        text.append(piece, static_cast<std::size_t>(got));
    }
    return text;
}

// Waits for the child's end; its exit status, or -1 when a signal ended it.
int waitFor(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            return -1;
        }
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

std::string ReplayChecker::besideThisProgram() {
    std::error_code failed;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", failed);
    return failed ? CHECKER_NAME : (self.parent_path() / CHECKER_NAME).string();
}

int ReplayChecker::start(int input, int output) const {
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child != 0) {
        return child;
    }
    // In the child of a process with threads: only calls that are safe after fork until exec.
    putOn(input, STDIN_FILENO);
    putOn(output, STDOUT_FILENO);
    close_range(3, ~0U, 0);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    signal(SIGPIPE, SIG_DFL);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) {
        _exit(127);
    }
    const rlimit cpu = {CHECK_MOST_SECONDS, CHECK_MOST_SECONDS};
    setrlimit(RLIMIT_CPU, &cpu);
    execl(m_program.c_str(), m_program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
}

int ReplayChecker::check(const std::string& replay, CheckVerdict* verdict) const {
    int toChild[2];
    int fromChild[2];
    if (pipe2(toChild, O_CLOEXEC) != 0) {
        std::fprintf(stderr, "zentho-scores: no pipe for a check: %s\n", std::strerror(errno));
        return -1;
    }
    if (pipe2(fromChild, O_CLOEXEC) != 0) {
        std::fprintf(stderr, "zentho-scores: no pipe for a check: %s\n", std::strerror(errno));
        close(toChild[0]);
        close(toChild[1]);
        return -1;
    }
    const int child = start(toChild[0], fromChild[1]);
    close(toChild[0]);
    close(fromChild[1]);
    if (child < 0) {
        std::fprintf(stderr, "zentho-scores: no process for a check: %s\n", std::strerror(errno));
        close(toChild[1]);
        close(fromChild[0]);
        return -1;
    }
    // The checker reads all of its input before it writes, so the replay goes first, then the verdict
    // comes. A checker that ends early leaves the rest unwritten.
    writeAll(toChild[1], replay);
    close(toChild[1]);
    const std::string answer = readAll(fromChild[0]);
    close(fromChild[0]);
    const int status = waitFor(child);
    if (status != 0 || verdict->fromJson(answer) != 0) {
        std::fprintf(stderr, "zentho-scores: the check by %s ended without a verdict (status %d)\n",
                     m_program.c_str(), status);
        return -1;
    }
    return 0;
}

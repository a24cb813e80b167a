/*
 * Runs a program in a pseudo-terminal and plays the terminal's side through the master end.
 * Nothing is read in the background: output is collected, and queries are answered, only while
 * waitFor(), output() or exitStatus() runs. The output accumulates in one string, so positions in
 * it stay valid for later searches. Answers should be registered before the wait during which the
 * program asks.
 */
#include "PtyProgram.h"

#include "Eventually.h"

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

PtyProgram::PtyProgram() = default;

PtyProgram::~PtyProgram() {
    // Once waitpid() has reaped the child, its number may belong to another process, so only a
    // child not yet reaped is killed. The wait afterwards leaves no zombie.
    if (m_pid > 0 && !m_ended) {
        ::kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }
    if (m_master >= 0) {
        close(m_master);
    }
    if (m_slave >= 0) {
        close(m_slave);
    }
}

bool PtyProgram::start(const std::string& program, const std::vector<std::string>& arguments,
                       const std::vector<std::string>& environment, const std::string& directory, int columns,
                       int rows) {
    struct winsize size {};
    size.ws_col = static_cast<unsigned short>(columns);
    size.ws_row = static_cast<unsigned short>(rows);
    if (openpty(&m_master, &m_slave, nullptr, nullptr, &size) != 0) {
        return false;
    }
    // Without O_NONBLOCK, readOutput() would block as soon as the program had nothing more to say.
    fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
    // Saved before the fork, while the program cannot have changed anything yet. This process
    // keeps the slave end open so that settingsRestored() can still query it after the program has
    // gone.
    tcgetattr(m_slave, &m_before);
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    m_pid = fork();
    if (m_pid < 0) {
        return false;
    }
    if (m_pid == 0) {
        // No core file from a program that a test crashes on purpose.
        const struct rlimit noCore { 0, 0 };
        setrlimit(RLIMIT_CORE, &noCore);
        // The child: a session of its own, with the terminal as its controlling terminal and standard
        // streams.
        setsid();
        // Only a session leader can take a controlling terminal, so this has to follow setsid().
        ioctl(m_slave, TIOCSCTTY, 0);
        dup2(m_slave, 0);
        dup2(m_slave, 1);
        dup2(m_slave, 2);
        close(m_master);
        if (chdir(directory.c_str()) != 0) {
            // _exit() skips the exit handlers and stream buffers copied from the test process.
            // start() has already returned true in the parent, so this failure, like one of
            // execv(), shows as exit status 127.
            _exit(127);
        }
        for (const std::string& variable : environment) {
            // putenv() keeps the pointer instead of copying, which holds here because the strings
            // live until execv() replaces the process.
            putenv(const_cast<char*>(variable.c_str()));
        }
        std::vector<char*> argv;
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    return true;
}

void PtyProgram::answer(const std::string& query, const std::string& reply) {
    m_answers.push_back(Answer{query, reply, 0});
}

void PtyProgram::type(const std::string& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        // A write may take only part of the bytes; the next one goes on from the first byte not
        // taken.
        const ssize_t count = write(m_master, bytes.data() + written, bytes.size() - written);
        if (count <= 0) {
            return;
        }
        written += static_cast<std::size_t>(count);
    }
}

void PtyProgram::resize(int columns, int rows) {
    struct winsize size {};
    size.ws_col = static_cast<unsigned short>(columns);
    size.ws_row = static_cast<unsigned short>(rows);
    ioctl(m_master, TIOCSWINSZ, &size);
}

void PtyProgram::signal(int signalNumber) {
    if (m_pid > 0 && !m_ended) {
        ::kill(m_pid, signalNumber);
    }
}

void PtyProgram::readOutput() {
    char bytes[65536];
    for (;;) {
        const ssize_t count = read(m_master, bytes, sizeof bytes);
        if (count <= 0) {
            break;
        }
        m_output.append(bytes, static_cast<std::size_t>(count));
    }
    for (Answer& each : m_answers) {
        // Searching the accumulated output finds a query even when it arrived split over two
        // reads. A 4-byte query found at 10 moves answeredUpTo to 14, so it is not answered twice.
        const std::size_t found = m_output.find(each.query, each.answeredUpTo);
        if (found != std::string::npos) {
            each.answeredUpTo = found + each.query.size();
            type(each.reply);
        }
    }
}

bool PtyProgram::waitFor(const std::string& text, std::size_t from, std::chrono::milliseconds bound) {
    return eventually(
        [&]() {
            readOutput();
            return m_output.find(text, from) != std::string::npos;
        },
        bound);
}

const std::string& PtyProgram::output() {
    readOutput();
    return m_output;
}

int PtyProgram::exitStatus(std::chrono::milliseconds bound) {
    const bool ended = eventually(
        [&]() {
            // Reading while waiting keeps the program from blocking on a full terminal buffer
            // before it can end.
            readOutput();
            if (!m_ended && m_pid > 0 && waitpid(m_pid, &m_status, WNOHANG) == m_pid) {
                m_ended = true;
            }
            return m_ended;
        },
        bound);
    // Collects what was written between the last poll's read and the program's end.
    readOutput();
    if (!ended) {
        return DID_NOT_END;
    }
    // An exit with 3 gives 3, an end by SIGSEGV (11) gives -11.
    return WIFSIGNALED(m_status) ? -WTERMSIG(m_status) : WEXITSTATUS(m_status);
}

bool PtyProgram::settingsRestored() const {
    struct termios now {};
    if (tcgetattr(m_slave, &now) != 0) {
        return false;
    }
    return now.c_iflag == m_before.c_iflag && now.c_oflag == m_before.c_oflag &&
           now.c_cflag == m_before.c_cflag && now.c_lflag == m_before.c_lflag &&
           std::memcmp(now.c_cc, m_before.c_cc, sizeof now.c_cc) == 0;
}

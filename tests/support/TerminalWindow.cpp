/*
 * Runs a terminal as a child process and finds the program inside it through /proc, so that
 * holding and releasing act on the program and not on the terminal. A derived class starts the
 * terminal with launch() and gives the name to look for with nameProgram(). The waiting checks
 * poll text(), and ended() collects the child, which the destructor relies on to know whether
 * anything is left to end.
 */
#include "TerminalWindow.h"

#include "Eventually.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

TerminalWindow::~TerminalWindow() {
    if (m_pid > 0 && !m_ended) {
        kill(m_pid, SIGTERM);
        // SIGTERM gives the terminal five seconds to close by itself; after that SIGKILL ends it,
        // and the blocking wait collects it.
        if (!ended(std::chrono::seconds(5))) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }
}

bool TerminalWindow::launch(const std::string& directory, std::vector<std::string> words,
                            const std::vector<std::string>& set, const std::vector<std::string>& unset) {
    m_pid = fork();
    if (m_pid < 0) {
        return false;
    }
    if (m_pid == 0) {
        if (chdir(directory.c_str()) != 0) {
            _exit(127);
        }
        // These changes happen in the child, so the test's own environment keeps its values.
        // Unsetting comes first, so a variable named in both lists ends up set.
        for (const std::string& name : unset) {
            unsetenv(name.c_str());
        }
        for (const std::string& variable : set) {
            // putenv keeps the pointer instead of copying the string; `set` outlives it, as execvp
            // follows within this function.
            putenv(const_cast<char*>(variable.c_str()));
        }
        std::vector<char*> argv;
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        // A command that cannot be run ends the child with 127, while launch() has already
        // returned true.
        _exit(127);
    }
    return true;
}

bool TerminalWindow::eventuallyShows(const std::string& wanted, std::chrono::milliseconds bound) const {
    return eventually([&]() { return text().find(wanted) != std::string::npos; }, bound);
}

bool TerminalWindow::eventuallyHides(const std::string& gone, std::chrono::milliseconds bound) const {
    return eventually(
        [&]() {
            const std::string shown = text();
            // Empty text means the terminal could not be read, which must not pass for the text
            // having gone.
            return !shown.empty() && shown.find(gone) == std::string::npos;
        },
        bound);
}

bool TerminalWindow::ended(std::chrono::milliseconds bound) {
    return eventually(
        [&]() {
            // A child can be collected only once, so m_ended remembers it for later calls.
            if (!m_ended && m_pid > 0 && waitpid(m_pid, nullptr, WNOHANG) == m_pid) {
                m_ended = true;
            }
            return m_ended;
        },
        bound);
}

namespace {

// The parent and the state of a process, from /proc/PID/stat; false when it is gone.
bool processStatus(const std::string& pid, pid_t& parent, char& state) {
    std::ifstream file("/proc/" + pid + "/stat");
    std::string line;
    if (!std::getline(file, line)) {
        return false;
    }
    // The command's name, in parentheses, may hold blanks: the fields that follow come after the last ')'.
    const std::size_t end = line.rfind(')');
    if (end == std::string::npos) {
        return false;
    }
    std::istringstream fields(line.substr(end + 1));
    // For "42 (a b) S 7 ..." this reads the state 'S' and the parent 7.
    fields >> state >> parent;
    return static_cast<bool>(fields);
}

// Whether the process descends from `ancestor`.
bool descendsFrom(pid_t process, pid_t ancestor) {
    // Climbs from parent to parent, at most 16 steps, and gives up at process 1.
    for (int depth = 0; depth < 16 && process > 1; ++depth) {
        pid_t parent = 0;
        char state = 0;
        if (!processStatus(std::to_string(process), parent, state)) {
            return false;
        }
        if (parent == ancestor) {
            return true;
        }
        process = parent;
    }
    return false;
}

} // namespace

void TerminalWindow::nameProgram(const std::string& command) {
    // Linux cuts a process's name to 15 characters, so a longer name would never match:
    // "/usr/bin/averylongprogramname" becomes "averylongprogra".
    m_programName = std::filesystem::path(command).filename().string().substr(0, 15);
}

pid_t TerminalWindow::programPid() const {
    std::error_code error;
    for (std::filesystem::directory_iterator entry("/proc", error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        // Only the entries named by digits alone are processes.
        if (name.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        std::ifstream comm(entry->path() / "comm");
        std::string running;
        std::getline(comm, running);
        const pid_t pid = static_cast<pid_t>(std::stol(name));
        // The name alone could match the same program run elsewhere, so it must also descend from
        // this terminal.
        if (running == m_programName && descendsFrom(pid, m_pid)) {
            return pid;
        }
    }
    return -1;
}

bool TerminalWindow::holdProgram() {
    const pid_t program = programPid();
    if (program <= 0 || kill(program, SIGSTOP) != 0) {
        return false;
    }
    // The signal takes effect a moment later.
    return eventually([&]() {
        pid_t parent = 0;
        char state = 0;
        // 'T' is the state of a process stopped by a signal.
        return processStatus(std::to_string(program), parent, state) && state == 'T';
    });
}

void TerminalWindow::releaseProgram() {
    const pid_t program = programPid();
    if (program > 0) {
        kill(program, SIGCONT);
    }
}

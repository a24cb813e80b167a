#include "TerminalWindow.h"

#include "Eventually.h"

#include <csignal>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

TerminalWindow::~TerminalWindow() {
    if (m_pid > 0 && !m_ended) {
        kill(m_pid, SIGTERM);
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
        for (const std::string& name : unset) {
            unsetenv(name.c_str());
        }
        for (const std::string& variable : set) {
            putenv(const_cast<char*>(variable.c_str()));
        }
        std::vector<char*> argv;
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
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
            return !shown.empty() && shown.find(gone) == std::string::npos;
        },
        bound);
}

bool TerminalWindow::ended(std::chrono::milliseconds bound) {
    return eventually(
        [&]() {
            if (!m_ended && m_pid > 0 && waitpid(m_pid, nullptr, WNOHANG) == m_pid) {
                m_ended = true;
            }
            return m_ended;
        },
        bound);
}

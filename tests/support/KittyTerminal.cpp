#include "KittyTerminal.h"

#include "Eventually.h"

#include <csignal>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

const char* const KittyTerminal::TITLE = "kitty-under-test";

KittyTerminal::KittyTerminal() = default;

KittyTerminal::~KittyTerminal() {
    if (m_pid > 0 && !m_ended) {
        kill(m_pid, SIGTERM);
        if (!ended(std::chrono::seconds(5))) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }
}

bool KittyTerminal::start(const std::string& directory, const std::vector<std::string>& command) {
    m_socket = directory + "/kitty.sock";
    std::vector<std::string> words{"kitty",
                                   "--config",
                                   "NONE",
                                   "--title",
                                   TITLE,
                                   "--listen-on",
                                   "unix:" + m_socket,
                                   "-o",
                                   "allow_remote_control=yes",
                                   "-o",
                                   "remember_window_size=no",
                                   "-o",
                                   "initial_window_width=80c",
                                   "-o",
                                   "initial_window_height=24c",
                                   "-o",
                                   "window_padding_width=0",
                                   "-o",
                                   "placement_strategy=top-left",
                                   "-o",
                                   "enable_audio_bell=no"};
    words.insert(words.end(), command.begin(), command.end());
    m_pid = fork();
    if (m_pid < 0) {
        return false;
    }
    if (m_pid == 0) {
        if (chdir(directory.c_str()) != 0) {
            _exit(127);
        }
        // Mesa's software renderer: no GPU is needed.
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        std::vector<char*> argv;
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        execvp("kitty", argv.data());
        _exit(127);
    }
    return true;
}

std::string KittyTerminal::remote(const std::string& arguments) const {
    const std::string command = "kitty @ --to unix:" + m_socket + " " + arguments + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return "";
    }
    std::string text;
    char buffer[4096];
    std::size_t count = 0;
    while ((count = fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        text.append(buffer, count);
    }
    pclose(pipe);
    return text;
}

std::string KittyTerminal::text() const {
    return remote("get-text");
}

std::string KittyTerminal::textWithColors() const {
    return remote("get-text --ansi");
}

bool KittyTerminal::eventuallyShows(const std::string& wanted, std::chrono::milliseconds bound) const {
    return eventually([&]() { return text().find(wanted) != std::string::npos; }, bound);
}

bool KittyTerminal::eventuallyHides(const std::string& gone, std::chrono::milliseconds bound) const {
    return eventually(
        [&]() {
            const std::string shown = text();
            return !shown.empty() && shown.find(gone) == std::string::npos;
        },
        bound);
}

bool KittyTerminal::ended(std::chrono::milliseconds bound) {
    return eventually(
        [&]() {
            if (!m_ended && m_pid > 0 && waitpid(m_pid, nullptr, WNOHANG) == m_pid) {
                m_ended = true;
            }
            return m_ended;
        },
        bound);
}

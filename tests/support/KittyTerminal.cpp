/*
 * Runs a command in a kitty window of 80 x 24 cells and reads its screen back through kitty's
 * remote control. The socket chosen at the start is the one later requests go to, so start has to
 * come first.
 */
#include "KittyTerminal.h"

#include <cstdio>

const char* const KittyTerminal::TITLE = "kitty-under-test";

bool KittyTerminal::start(const std::string& directory, const std::vector<std::string>& command) {
    m_socket = directory + "/kitty.sock";
    std::vector<std::string> words{"kitty",       "--config",        "NONE", "--title", TITLE,
                                   "--listen-on", "unix:" + m_socket};
    for (const char* option :
         {"allow_remote_control=yes", "remember_window_size=no", "initial_window_width=80c",
          "initial_window_height=24c", "window_padding_width=0", "placement_strategy=top-left",
          "enable_audio_bell=no"}) {
        words.insert(words.end(), {"-o", option});
    }
    // The command goes last, because kitty takes the words after its own options as the program to
    // run.
    words.insert(words.end(), command.begin(), command.end());
    nameProgram(command.empty() ? "" : command[0]);
    return launch(directory, words, {"LIBGL_ALWAYS_SOFTWARE=1"}, {});
}

// Errors and the exit status are dropped, so a failed request can look like an empty screen.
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

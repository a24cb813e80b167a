#pragma once

#include <chrono>
#include <string>
#include <sys/types.h>
#include <vector>

// Debian's kitty, a terminal with the progressive keyboard protocol, running a program in the X server named
// by DISPLAY, in a window of its own with a fixed title and a grid of 80 x 24 cells. What it shows is read
// back through its remote control (its own text and colours of every cell), and its window is found by
// its title for keys (XTest) and screenshots. kitty is ended when this object goes.
class KittyTerminal {
public:
    // The title of kitty's window, whatever the program in it asks for.
    static const char* const TITLE;

    KittyTerminal();
    ~KittyTerminal();
    KittyTerminal(const KittyTerminal&) = delete;
    KittyTerminal& operator=(const KittyTerminal&) = delete;

    // Starts kitty in `directory` running `command`, with its remote control's socket there; false if kitty
    // could not be started.
    bool start(const std::string& directory, const std::vector<std::string>& command);
    // The text kitty shows, a line per row; "" while it cannot be read.
    std::string text() const;
    // The same with the colours of the cells as SGR sequences.
    std::string textWithColors() const;
    // Whether, within the bound, the text shown holds `wanted`.
    bool eventuallyShows(const std::string& wanted,
                         std::chrono::milliseconds bound = std::chrono::seconds(30)) const;
    // Whether, within the bound, the text shown no longer holds `gone`.
    bool eventuallyHides(const std::string& gone,
                         std::chrono::milliseconds bound = std::chrono::seconds(30)) const;
    // Whether kitty has ended (it ends when the program in it does), waiting for that within the bound.
    bool ended(std::chrono::milliseconds bound = std::chrono::seconds(20));

private:
    std::string remote(const std::string& arguments) const;

    pid_t m_pid = -1;
    bool m_ended = false;
    std::string m_socket;
};

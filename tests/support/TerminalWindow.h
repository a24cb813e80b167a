#pragma once

#include <chrono>
#include <string>
#include <sys/types.h>
#include <vector>

// A terminal emulator running a program in the X server named by DISPLAY, in a window of 80 x 24 cells with
// a title of its own, as a player's terminal does: what it shows is read back as text, its window is found by
// its title for keys (XTest) and screenshots. The terminal is ended when this object goes.
class TerminalWindow {
public:
    virtual ~TerminalWindow();
    TerminalWindow(const TerminalWindow&) = delete;
    TerminalWindow& operator=(const TerminalWindow&) = delete;

    // Starts the terminal in `directory` running `command`; false if it could not be started.
    virtual bool start(const std::string& directory, const std::vector<std::string>& command) = 0;
    // The text the terminal shows, a line per row; "" while it cannot be read.
    virtual std::string text() const = 0;
    // The title of the terminal's window, whatever the program in it asks for.
    virtual const char* title() const = 0;

    // Whether, within the bound, the text shown holds `wanted`.
    bool eventuallyShows(const std::string& wanted,
                         std::chrono::milliseconds bound = std::chrono::seconds(30)) const;
    // Whether, within the bound, the text shown no longer holds `gone`.
    bool eventuallyHides(const std::string& gone,
                         std::chrono::milliseconds bound = std::chrono::seconds(30)) const;
    // Whether the terminal has ended (it ends when the program in it does), waiting for that within the
    // bound.
    bool ended(std::chrono::milliseconds bound = std::chrono::seconds(20));
    // Stops the program in the terminal where it is, as a busy machine does that gives it no time, and
    // returns once it stands still (false if there is no program); and lets it go on. The terminal itself
    // goes on meanwhile: it takes keys for the program and shows what it last wrote.
    bool holdProgram();
    void releaseProgram();

protected:
    TerminalWindow() = default;
    // Runs the words as a program in `directory`, with the environment's `set` ("NAME=VALUE") and without its
    // `unset`; false if it could not be started.
    bool launch(const std::string& directory, std::vector<std::string> words,
                const std::vector<std::string>& set, const std::vector<std::string>& unset);
    // Names the program that the terminal runs, by its command's first word.
    void nameProgram(const std::string& command);

private:
    // The program the terminal runs: the process among the terminal's descendants that runs the file
    // named as the command's first word; -1 while there is none.
    pid_t programPid() const;

    pid_t m_pid = -1;
    // The file name of the program the terminal runs, as the process's name (at most 15 characters).
    std::string m_programName;
    bool m_ended = false;
};

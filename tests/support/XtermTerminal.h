#pragma once

#include "TerminalWindow.h"

// Debian's xterm, a terminal without the progressive keyboard protocol, with a title the program cannot
// change. What it shows is read from its log of everything the program wrote, played through a
// TerminalReplica from the program's last entry to the alternate screen.
class XtermTerminal : public TerminalWindow {
public:
    // The title of xterm's window.
    static const char* const TITLE;

    XtermTerminal() = default;

    // Starts xterm with its log in `directory`, TERM "xterm" and no COLORTERM.
    bool start(const std::string& directory, const std::vector<std::string>& command) override;
    std::string text() const override;
    const char* title() const override { return TITLE; }

private:
    std::string m_log;
};

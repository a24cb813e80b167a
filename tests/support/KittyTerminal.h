#pragma once

#include "TerminalWindow.h"

// Debian's kitty, a terminal with the progressive keyboard protocol, with its cells' text read back through
// its remote control.
class KittyTerminal : public TerminalWindow {
public:
    // The title of kitty's window.
    static const char* const TITLE;

    KittyTerminal() = default;

    // Starts kitty with the remote control's socket in `directory`, and Mesa's software renderer.
    bool start(const std::string& directory, const std::vector<std::string>& command) override;
    std::string text() const override;
    const char* title() const override { return TITLE; }

private:
    std::string remote(const std::string& arguments) const;

    std::string m_socket;
};

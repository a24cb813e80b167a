#pragma once

#include <string>

// Tells when a program draws into its window, as the X server reports it (the DAMAGE extension): every
// frame the program presents is drawing into the window, even one that shows the same picture. Tests wait
// for a number of the program's frames this way where wall-clock time would mean fewer frames on a slow
// machine.
class PresentedFrames {
public:
    // Watches the top-level window with this title, once it is on screen.
    explicit PresentedFrames(std::string title);
    ~PresentedFrames();
    PresentedFrames(const PresentedFrames&) = delete;
    PresentedFrames& operator=(const PresentedFrames&) = delete;

    // Whether the program drew into the window since the last call; false on the call that begins watching
    // and while the window is not on screen.
    bool drawnSinceAsked();

private:
    std::string m_title;
    // The X server's damage object on the window, 0 until watching begins.
    unsigned long m_damage = 0;
    int m_eventBase = 0;
};

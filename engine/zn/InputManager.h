#pragma once

#include "EventKeyboard.h"
#include "EventMouse.h"
#include "Manager.h"

#include <SFML/Window/Event.hpp>

namespace zn {

/// Turns keyboard and mouse activity in the display's window into keyboard and mouse events for the objects
/// registered for "zn::keyboard" and "zn::mouse". Once per frame it drains the window's queue (presses,
/// releases, pointer moves, clicks), then sends a held event for every known key and mouse button that is
/// down.
class InputManager : public Manager {
public:
    /// The input manager, made on first use.
    static InputManager& instance();

    /// True for "zn::keyboard" and "zn::mouse" only.
    bool acceptsEventType(const std::string& type) const override;
    /// Turns key repeat off for the display's window; -1 while the display manager is not started.
    int start() override;
    /// Turns key repeat back on, if the display manager is started.
    void stop() override;

    /// Sends this frame's events: the window's, oldest first, then held keys, then held buttons. A request to
    /// close the window ends the game loop. Nothing without a window. While the tape deck plays back, sends
    /// the tape's events instead (see TapeDeck).
    void pollInput();

    /// Builds a keyboard or mouse event and sends it to the objects registered for its type; the tape deck
    /// notes it first.
    void sendKeyboard(Key key, KeyboardAction action);
    void sendMouse(MouseAction action, MouseButton button, const Vector& position);

private:
    InputManager();
    void handleWindowEvent(const sf::Event& event);
    /// During playback the window's events are not the game's: only Escape and the close request, which end
    /// the game loop, are acted on.
    void handleWindowDuringPlayback();
    void sendKeyboard(sf::Keyboard::Key key, KeyboardAction action);
    void sendHeldKeys();
    void sendHeldButtons();
};

} // namespace zn

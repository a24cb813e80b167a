#pragma once

#include "zn/EventMouse.h"
#include "zn/Key.h"

#include <SFML/Window/Keyboard.hpp>
#include <SFML/Window/Mouse.hpp>

namespace zn {

/// The engine key of an SFML key code; UNDEFINED for keys the engine does not report.
Key keyFromSfml(sf::Keyboard::Key key);
/// The SFML key code of an engine key; sf::Keyboard::Unknown for UNDEFINED or any value that is no key.
sf::Keyboard::Key sfmlKeyOf(Key key);
/// The engine's name of an SFML mouse button; UNDEFINED for buttons beyond the middle one.
MouseButton buttonFromSfml(sf::Mouse::Button button);
/// The SFML mouse button of an engine button; sf::Mouse::ButtonCount for UNDEFINED.
sf::Mouse::Button sfmlButtonOf(MouseButton button);

} // namespace zn

#pragma once

#include "zn/EventMouse.h"
#include "zn/Key.h"

#include <SFML/Window/Keyboard.hpp>
#include <SFML/Window/Mouse.hpp>

namespace zn {

/// The engine key of an SFML key code among the 68 always reported; UNDEFINED for any other.
Key keyFromSfml(sf::Keyboard::Key key);
/// The engine key of an SFML key code, the whole keyboard's; UNDEFINED for keys the engine has no name for
/// (F13 to F15 have one, the keys SFML calls Unknown do not).
Key wholeKeyFromSfml(sf::Keyboard::Key key);
/// The SFML key code of an engine key among the 68 always reported; sf::Keyboard::Unknown for any other
/// value.
sf::Keyboard::Key sfmlKeyOf(Key key);
/// The SFML key code of an engine key, the whole keyboard's; sf::Keyboard::Unknown for UNDEFINED, for a key
/// SFML has no code of (KEYPAD_ENTER, KEYPAD_PERIOD, INTL_BACKSLASH) and for any value that is no key.
sf::Keyboard::Key wholeSfmlKeyOf(Key key);
/// The engine's name of an SFML mouse button; UNDEFINED for buttons beyond the middle one.
MouseButton buttonFromSfml(sf::Mouse::Button button);
/// The SFML mouse button of an engine button; sf::Mouse::ButtonCount for UNDEFINED.
sf::Mouse::Button sfmlButtonOf(MouseButton button);

} // namespace zn

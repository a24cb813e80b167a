#pragma once

#include <zn/Color.h>

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RenderWindow.hpp>

// What the desktop platform draws with, for tests that read its window's pixels back or draw the same way
// themselves. The engine's public headers keep these out of sight; the tests look behind them.

// The desktop platform's window, or null while it has made none.
sf::RenderWindow* desktopWindow();
// The desktop platform's font, once the display manager has loaded it.
const sf::Font& desktopFont();
// Whether the desktop platform's window shows a frame drawn as a grid of cells, with one quad.
bool desktopShowsCellGrid();
// The drawing colour of a named colour, as SFML's colour.
sf::Color sfmlColorOf(zn::Color color);

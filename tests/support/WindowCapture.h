#pragma once

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderWindow.hpp>

// The pixels currently in the window's back buffer: what the next display() would show.
sf::Image captureWindow(const sf::RenderWindow& window);

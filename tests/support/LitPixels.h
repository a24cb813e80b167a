#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>

// Where a picture read back from a window has anything drawn: on the black that every frame starts from,
// a pixel is lit when it is not black.

// Whether the colour is black, whatever its alpha.
bool isBlack(sf::Color color);
// The pixels of a rectangle of the image that are not black.
int litPixels(const sf::Image& image, const sf::IntRect& area);
// The pixels of the whole image that are not black.
int litPixels(const sf::Image& image);
// The smallest rectangle holding every lit pixel of the image.
sf::IntRect litBounds(const sf::Image& image);

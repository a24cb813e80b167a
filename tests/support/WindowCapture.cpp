/*
 * Copies the window's pixels into a texture of equal size, then reads that back as an image.
 */
#include "WindowCapture.h"

#include <SFML/Graphics/Texture.hpp>

sf::Image captureWindow(const sf::RenderWindow& window) {
    sf::Texture texture;
    texture.create(window.getSize().x, window.getSize().y);
    texture.update(window);
    return texture.copyToImage();
}

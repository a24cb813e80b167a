/*
 * Counts the pixels of an image that are not black and finds the rectangle enclosing them, reading
 * pixel by pixel. Both rest on isBlack(), so they agree on what is lit.
 */
#include "LitPixels.h"

#include <algorithm>

bool isBlack(sf::Color color) {
    return color.r == 0 && color.g == 0 && color.b == 0;
}

int litPixels(const sf::Image& image, const sf::IntRect& area) {
    int lit = 0;
    for (int y = area.top; y < area.top + area.height; ++y) {
        for (int x = area.left; x < area.left + area.width; ++x) {
            lit +=
                isBlack(image.getPixel(static_cast<unsigned int>(x), static_cast<unsigned int>(y))) ? 0 : 1;
        }
    }
    return lit;
}

int litPixels(const sf::Image& image) {
    return litPixels(
        image, sf::IntRect(0, 0, static_cast<int>(image.getSize().x), static_cast<int>(image.getSize().y)));
}

sf::IntRect litBounds(const sf::Image& image) {
    const int width = static_cast<int>(image.getSize().x);
    const int height = static_cast<int>(image.getSize().y);
    // Each bound starts beyond the opposite edge, so the first lit pixel replaces all four. With
    // none lit, a 640 x 480 image gives (640, 480, -640, -480), in which litPixels() counts 0.
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!isBlack(image.getPixel(static_cast<unsigned int>(x), static_cast<unsigned int>(y)))) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
        }
    }
    // right and bottom are inclusive: columns 3 to 5 make a width of 3.
    return sf::IntRect(left, top, right - left + 1, bottom - top + 1);
}

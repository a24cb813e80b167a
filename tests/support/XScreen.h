#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderWindow.hpp>

#include <string>

// What the X server itself shows in a window, read and changed from outside the program: unlike reading
// the window's graphics buffer, this sees exactly what is on the screen.

// The colour on screen at a pixel of the window.
sf::Color screenPixel(const sf::RenderWindow& window, int x, int y);
// Paints a rectangle of the window in a colour straight on the screen, behind the program's back, the way
// stale or foreign pixels would appear; the window is not told.
void paintOnScreen(const sf::RenderWindow& window, int left, int top, int width, int height, sf::Color color);
// Shows another window over the window's top-left corner and takes it away again, which leaves that part
// of the window exposed.
void coverAndUncover(const sf::RenderWindow& window);
// Resizes the window from outside the program, as a window manager may do to any window whether it has a
// resize handle or not; the program hears of it through its own connection, as it would then.
void resizeFromOutside(const sf::RenderWindow& window, int width, int height);
// Moves the top-level window with this title to (x, y) on the screen and resizes it, from outside the
// program, as a window manager may do to any window; false while there is no such window on screen.
bool placeWindowTitled(const std::string& title, int x, int y, int width, int height);
// Whether the window tells window managers that its size is fixed (its smallest and largest size are its
// own), so that they give it no resize handle and no maximise button.
bool asksForAFixedSize(const sf::RenderWindow& window);
// The same for the top-level window with this title, into `fixed`; false while there is no such window on
// screen.
bool windowTitledAsksForAFixedSize(const std::string& title, bool& fixed);
// The title the X server holds for the window (its WM_NAME); empty when it has none.
std::string titleOnScreen(const sf::RenderWindow& window);
// The picture the X server shows of the top-level window with this title, at the window's size; false, and
// the picture left as it was, while there is no such window on screen.
bool pictureOfWindowTitled(const std::string& title, sf::Image& picture);

#pragma once

#include <SFML/Graphics/RenderWindow.hpp>

#include <string>

// Real input for window tests: key and pointer events injected into the X server through the XTest
// extension, exactly as if a person had used the keyboard and mouse.

// Presses or releases the key with this X keysym name ("a", "Left", "Alt_L", "F1", ...).
void pressKey(const std::string& keysym);
void releaseKey(const std::string& keysym);
// Gives the keysym ("eacute", "F13") a keycode of its own that the keyboard left unused, when no key bears it
// yet, as a layout with that key would; pressKey and releaseKey then type it. False when no keycode is free.
bool bindKeysym(const std::string& keysym);
// Moves the pointer to a pixel of the window.
void movePointer(const sf::RenderWindow& window, int x, int y);
// Moves the pointer to a pixel of the screen, over whatever window is there.
void movePointerOnScreen(int x, int y);
// Presses or releases a mouse button (1 left, 2 middle, 3 right; 4 and 5 turn the wheel a notch up and down,
// 6 and 7 tilt it left and right).
void pressButton(int button);
void releaseButton(int button);
// Asks the window to close the way a window manager does when its close button is clicked.
void closeWindowLikeAWindowManager(const sf::RenderWindow& window);
// Asks the top-level window with this title to close, as above; false if there is no such window.
bool closeWindowTitled(const std::string& title);
// Gives the keyboard focus to the top-level window with this title, as a window manager does when the
// window is clicked; false while there is no such window on screen.
bool focusWindowTitled(const std::string& title);
// Moves the pointer over the pixel (x, y) of the top-level window with this title; false while there is none.
bool movePointerOverWindowTitled(const std::string& title, int x, int y);
// Resizes the top-level window with this title as a window manager does when its edge is dragged; false while
// there is none.
bool resizeWindowTitled(const std::string& title, int width, int height);
// Takes the keyboard focus from every window, as switching to another program does.
void takeFocusAway();
// Gives the keyboard focus to the window, as a window manager does when the window is clicked.
void focusWindow(const sf::RenderWindow& window);
// Opens a small window of the test's own with this title, as another program on the desktop; it stays
// until the test process ends. Give it the focus with focusWindowTitled once it is on screen.
void openAnotherWindow(const std::string& title);

/*
 * Turns window events and the polled state of keys and mouse buttons into keyboard and mouse
 * events for subscribed objects. Once per frame pollInput() either lets the tape deck play its
 * recorded frame or drains the window's queue, then polls what is held down and closes the frame
 * on the deck. Live input passes through sendKeyboard() or sendMouse(), which note it on the deck
 * before dispatching it. The display manager must be running before start().
 */
#include "zn/InputManager.h"

#include "zn/DisplayManager.h"
#include "zn/EventKeyboard.h"
#include "zn/EventMouse.h"
#include "zn/GameManager.h"
#include "zn/TapeDeck.h"

#include <SFML/Window/Mouse.hpp>

namespace zn {

namespace {

// Held buttons are reported in this order within a frame.
const sf::Mouse::Button POLLED_BUTTONS[] = {sf::Mouse::Left, sf::Mouse::Right, sf::Mouse::Middle};

MouseButton buttonFromSfml(sf::Mouse::Button button) {
    switch (button) {
    case sf::Mouse::Left:
        return MouseButton::LEFT;
    case sf::Mouse::Right:
        return MouseButton::RIGHT;
    case sf::Mouse::Middle:
        return MouseButton::MIDDLE;
    // Other buttons, such as side buttons, still produce a click event, but with an undefined
    // button.
    default:
        return MouseButton::UNDEFINED;
    }
}

// The result counts cells from the picture's corner; the view's position in the world is not
// added.
Vector cellsAtPixel(int x, int y) {
    return DisplayManager::instance().pixelsToCells(Vector(static_cast<float>(x), static_cast<float>(y)));
}

} // namespace

InputManager& InputManager::instance() {
    static InputManager manager;
    return manager;
}

InputManager::InputManager() {
    setType("InputManager");
}

bool InputManager::acceptsEventType(const std::string& type) const {
    return type == KEYBOARD_EVENT || type == MOUSE_EVENT;
}

int InputManager::start() {
    DisplayManager& display = DisplayManager::instance();
    if (!display.isRunning()) {
        return -1;
    }
    // With repeat off, holding a key gives one PRESSED event; the continuing HELD events come from
    // sendHeldKeys() instead.
    display.getWindow()->setKeyRepeatEnabled(false);
    return Manager::start();
}

void InputManager::stop() {
    DisplayManager& display = DisplayManager::instance();
    if (!display.isRunning()) {
        return;
    }
    display.getWindow()->setKeyRepeatEnabled(true);
    Manager::stop();
}

void InputManager::pollInput() {
    TapeDeck& deck = TapeDeck::instance();
    // During playback live input must not reach the game, or it would mix with the recorded input,
    // so this branch returns before any polling.
    if (deck.isPlaying()) {
        handleWindowDuringPlayback();
        deck.playFrame();
        return;
    }
    sf::RenderWindow* window = DisplayManager::instance().getWindow();
    if (window == nullptr) {
        return;
    }
    sf::Event event;
    while (window->pollEvent(event)) {
        handleWindowEvent(event);
    }
    // Polling follows the queue, so a key that went down this frame and is still down sends
    // PRESSED first and then HELD in the same frame.
    sendHeldKeys();
    sendHeldButtons();
    // This comes last so that everything noted above belongs to the frame being closed.
    deck.endFrameInput();
}

void InputManager::handleWindowDuringPlayback() {
    sf::RenderWindow* window = DisplayManager::instance().getWindow();
    sf::Event event;
    // The queue is emptied even though most events are dropped; only closing the window or
    // pressing Escape has an effect, and either asks the game to stop.
    while (window != nullptr && window->pollEvent(event)) {
        if (event.type == sf::Event::Closed ||
            (event.type == sf::Event::KeyPressed && event.key.code == sf::Keyboard::Escape)) {
            GameManager::instance().requestStop();
        }
    }
}

void InputManager::handleWindowEvent(const sf::Event& event) {
    switch (event.type) {
    case sf::Event::KeyPressed:
        sendKeyboard(event.key.code, KeyboardAction::PRESSED);
        break;
    case sf::Event::KeyReleased:
        sendKeyboard(event.key.code, KeyboardAction::RELEASED);
        break;
    case sf::Event::MouseMoved:
        sendMouse(MouseAction::MOVED, MouseButton::UNDEFINED,
                  cellsAtPixel(event.mouseMove.x, event.mouseMove.y));
        break;
    case sf::Event::MouseButtonPressed:
        sendMouse(MouseAction::CLICKED, buttonFromSfml(event.mouseButton.button),
                  cellsAtPixel(event.mouseButton.x, event.mouseButton.y));
        break;
    case sf::Event::Closed:
        // The window's close button ends the game the way quitting from the title page does.
        GameManager::instance().requestStop();
        break;
    default:
        break;
    }
}

void InputManager::sendKeyboard(sf::Keyboard::Key sfmlKey, KeyboardAction action) {
    const Key key = keyFromSfml(sfmlKey);
    // Keys without a counterpart in the engine are dropped here, so they are neither noted on the
    // tape nor dispatched.
    if (key != Key::UNDEFINED) {
        sendKeyboard(key, action);
    }
}

void InputManager::sendKeyboard(Key key, KeyboardAction action) {
    EventKeyboard event;
    event.setKey(key);
    event.setAction(action);
    TapeDeck::instance().noteKeyboard(event);
    // The event lives on this stack frame and handlers run before dispatch() returns, so a handler
    // must not keep the pointer.
    dispatch(&event);
}

void InputManager::sendMouse(MouseAction action, MouseButton button, const Vector& position) {
    EventMouse event;
    event.setAction(action);
    event.setButton(button);
    event.setPosition(position);
    TapeDeck::instance().noteMouse(event);
    dispatch(&event);
}

void InputManager::sendHeldKeys() {
    for (int i = 0; i < POLLED_KEY_COUNT; ++i) {
        const sf::Keyboard::Key key = polledKey(i);
        if (sf::Keyboard::isKeyPressed(key)) {
            sendKeyboard(key, KeyboardAction::HELD);
        }
    }
}

void InputManager::sendHeldButtons() {
    const sf::RenderWindow* window = DisplayManager::instance().getWindow();
    for (sf::Mouse::Button button : POLLED_BUTTONS) {
        if (sf::Mouse::isButtonPressed(button)) {
            // The position is taken relative to the window, not the desktop. The pointer is not
            // checked here because pollInput() returns early when there is no window.
            const sf::Vector2i pixel = sf::Mouse::getPosition(*window);
            sendMouse(MouseAction::HELD, buttonFromSfml(button), cellsAtPixel(pixel.x, pixel.y));
        }
    }
}

} // namespace zn

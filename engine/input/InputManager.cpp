#include "zn/InputManager.h"

#include "zn/DisplayManager.h"
#include "zn/EventFocus.h"
#include "zn/EventKeyboard.h"
#include "zn/EventMouse.h"
#include "zn/GameManager.h"
#include "zn/TapeDeck.h"

#include <SFML/Window/Mouse.hpp>

namespace zn {

namespace {

const sf::Mouse::Button POLLED_BUTTONS[] = {sf::Mouse::Left, sf::Mouse::Right, sf::Mouse::Middle};

MouseButton buttonFromSfml(sf::Mouse::Button button) {
    switch (button) {
    case sf::Mouse::Left:
        return MouseButton::LEFT;
    case sf::Mouse::Right:
        return MouseButton::RIGHT;
    case sf::Mouse::Middle:
        return MouseButton::MIDDLE;
    default:
        return MouseButton::UNDEFINED;
    }
}

Vector cellsAtPixel(int x, int y) {
    return DisplayManager::instance().cellsAtWindowPixel(x, y);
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
    return type == KEYBOARD_EVENT || type == MOUSE_EVENT || type == FOCUS_EVENT;
}

int InputManager::start() {
    DisplayManager& display = DisplayManager::instance();
    if (!display.isRunning()) {
        return -1;
    }
    display.setKeyRepeatEnabled(false);
    m_focused = display.getWindow()->hasFocus();
    m_heldWhenFocusLeft.reset();
    return Manager::start();
}

void InputManager::stop() {
    DisplayManager& display = DisplayManager::instance();
    if (!display.isRunning()) {
        return;
    }
    display.setKeyRepeatEnabled(true);
    Manager::stop();
}

void InputManager::pollInput() {
    TapeDeck& deck = TapeDeck::instance();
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
    sendHeldKeys();
    sendHeldButtons();
    deck.endFrameInput();
}

void InputManager::handleWindowDuringPlayback() {
    sf::RenderWindow* window = DisplayManager::instance().getWindow();
    sf::Event event;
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
        // A press that reaches the window is typed into it, even where the X server gives the keyboard to
        // whatever window is under the pointer and no focus event came.
        m_focused = true;
        if (event.key.code >= 0 && event.key.code < sf::Keyboard::KeyCount) {
            m_heldWhenFocusLeft.reset(event.key.code);
        }
        sendKeyboard(event.key.code, KeyboardAction::PRESSED, event.key.alt);
        break;
    case sf::Event::KeyReleased:
        sendKeyboard(event.key.code, KeyboardAction::RELEASED, event.key.alt);
        break;
    case sf::Event::MouseMoved:
        sendMouse(MouseAction::MOVED, MouseButton::UNDEFINED,
                  cellsAtPixel(event.mouseMove.x, event.mouseMove.y));
        break;
    case sf::Event::MouseButtonPressed:
        sendMouse(MouseAction::CLICKED, buttonFromSfml(event.mouseButton.button),
                  cellsAtPixel(event.mouseButton.x, event.mouseButton.y));
        break;
    case sf::Event::GainedFocus:
    case sf::Event::LostFocus:
        noteFocusChange();
        break;
    case sf::Event::Closed:
        // The window's close button ends the game the way quitting from the title page does.
        GameManager::instance().requestStop();
        break;
    default:
        break;
    }
}

void InputManager::sendKeyboard(sf::Keyboard::Key sfmlKey, KeyboardAction action, bool withAlt) {
    const Key key = keyFromSfml(sfmlKey);
    if (key != Key::UNDEFINED) {
        sendKeyboard(key, action, withAlt);
    }
}

void InputManager::sendKeyboard(Key key, KeyboardAction action, bool withAlt) {
    EventKeyboard event;
    event.setKey(key);
    event.setAction(action);
    event.setWithAlt(withAlt);
    TapeDeck::instance().noteKeyboard(event);
    dispatch(&event);
}

void InputManager::noteFocusChange() {
    // The window reports a loss and a gain around changes that leave it focused (a new window, a keyboard
    // grab), so the display server is asked where the focus is now; only a change from what was last told
    // is sent.
    const bool focused = DisplayManager::instance().getWindow()->hasFocus();
    if (focused != m_focused) {
        m_focused = focused;
        if (!focused) {
            releaseHeldKeys();
        }
        const EventFocus event(focused);
        dispatch(&event);
    }
}

void InputManager::sendMouse(MouseAction action, MouseButton button, const Vector& position) {
    EventMouse event;
    event.setAction(action);
    event.setButton(button);
    event.setPosition(position);
    TapeDeck::instance().noteMouse(event);
    dispatch(&event);
}

void InputManager::releaseHeldKeys() {
    // The window hears no release of a key let go in another program, so each key down now is released here.
    for (int i = 0; i < POLLED_KEY_COUNT; ++i) {
        const sf::Keyboard::Key key = polledKey(i);
        if (sf::Keyboard::isKeyPressed(key)) {
            m_heldWhenFocusLeft.set(key);
            sendKeyboard(key, KeyboardAction::RELEASED, false);
        }
    }
}

void InputManager::sendHeldKeys() {
    // The keyboard's state is global to the X server: without the focus it is another program's typing.
    if (!m_focused) {
        return;
    }
    for (int i = 0; i < POLLED_KEY_COUNT; ++i) {
        const sf::Keyboard::Key key = polledKey(i);
        if (!sf::Keyboard::isKeyPressed(key)) {
            m_heldWhenFocusLeft.reset(key);
        } else if (!m_heldWhenFocusLeft.test(key)) {
            sendKeyboard(key, KeyboardAction::HELD, false);
        }
    }
}

void InputManager::sendHeldButtons() {
    if (!m_focused) {
        return;
    }
    const sf::RenderWindow* window = DisplayManager::instance().getWindow();
    for (sf::Mouse::Button button : POLLED_BUTTONS) {
        if (sf::Mouse::isButtonPressed(button)) {
            const sf::Vector2i pixel = sf::Mouse::getPosition(*window);
            sendMouse(MouseAction::HELD, buttonFromSfml(button), cellsAtPixel(pixel.x, pixel.y));
        }
    }
}

} // namespace zn

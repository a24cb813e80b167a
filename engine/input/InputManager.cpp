#include "zn/InputManager.h"

#include "input/LoopRequests.h"
#include "platform/Platform.h"
#include "zn/DisplayManager.h"
#include "zn/EventFocus.h"
#include "zn/EventKeyboard.h"
#include "zn/EventMouse.h"
#include "zn/TapeDeck.h"

#include <algorithm>
#include <cmath>

namespace zn {

namespace {

const MouseButton POLLED_BUTTONS[] = {MouseButton::LEFT, MouseButton::RIGHT, MouseButton::MIDDLE};

Vector cellsAtPixel(int x, int y) {
    return DisplayManager::instance().cellsAtWindowPixel(x, y);
}

// A scroll within the bounds a tape keeps; nothing for what is not a number.
float boundedScroll(float cells) {
    return std::isfinite(cells) ? std::clamp(cells, -WHEEL_MOST_CELLS, WHEEL_MOST_CELLS) : 0.0f;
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
    return type == KEYBOARD_EVENT || type == WATCHER_KEYBOARD_EVENT || type == MOUSE_EVENT ||
           type == FOCUS_EVENT || type == TEXT_EVENT || type == WHEEL_EVENT;
}

int InputManager::start() {
    DisplayManager& display = DisplayManager::instance();
    if (!display.isRunning()) {
        return -1;
    }
    display.setKeyRepeatEnabled(false);
    platformInUse().setWholeKeyboard(m_wholeKeyboard);
    m_focused = platformInUse().hasFocus();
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

void InputManager::hearWholeKeyboard(bool on) {
    m_wholeKeyboard = on;
    platformInUse().setWholeKeyboard(on);
}

bool InputManager::hears(Key key) const {
    const int value = static_cast<int>(key);
    return value >= 0 && value < polledKeyCount();
}

int InputManager::polledKeyCount() const {
    return m_wholeKeyboard ? KEY_COUNT : POLLED_KEY_COUNT;
}

void InputManager::pollInput() {
    m_textThisFrame = 0;
    platformInUse().setWheelTaken(hasInterestIn(WHEEL_EVENT));
    TapeDeck& deck = TapeDeck::instance();
    if (deck.isPlaying()) {
        handleWindowDuringPlayback();
        deck.playFrame();
        return;
    }
    if (!DisplayManager::instance().hasWindow()) {
        return;
    }
    WindowEvent event;
    while (platformInUse().pollEvent(event)) {
        handleWindowEvent(event);
    }
    sendHeldKeys();
    sendHeldButtons();
    deck.endFrameInput();
}

void InputManager::handleWindowDuringPlayback() {
    WindowEvent event;
    while (platformInUse().pollEvent(event)) {
        if (event.type == WindowEvent::Type::CLOSE_REQUESTED ||
            (event.type == WindowEvent::Type::KEY_PRESSED && event.key == Key::ESCAPE)) {
            requestLoopStop();
        } else if (event.type == WindowEvent::Type::KEY_PRESSED && hears(event.key)) {
            EventKeyboard watcherKey;
            watcherKey.setType(WATCHER_KEYBOARD_EVENT);
            watcherKey.setKey(event.key);
            watcherKey.setAction(KeyboardAction::PRESSED);
            watcherKey.setWithAlt(event.withAlt);
            dispatch(&watcherKey);
        }
    }
}

void InputManager::handleWindowEvent(const WindowEvent& event) {
    switch (event.type) {
    case WindowEvent::Type::KEY_PRESSED:
        // A press that reaches the window is typed into it, even where the X server gives the keyboard to
        // whatever window is under the pointer and no focus event came.
        m_focused = true;
        if (hears(event.key)) {
            m_heldWhenFocusLeft.reset(static_cast<std::size_t>(event.key));
            sendKeyboard(event.key, KeyboardAction::PRESSED, event.withAlt);
        }
        break;
    case WindowEvent::Type::KEY_RELEASED:
        if (hears(event.key)) {
            sendKeyboard(event.key, KeyboardAction::RELEASED, event.withAlt);
        }
        break;
    case WindowEvent::Type::TEXT_TYPED:
        handleTypedText(event.codePoint);
        break;
    case WindowEvent::Type::WHEEL_TURNED:
        handleWheel(event);
        break;
    case WindowEvent::Type::POINTER_MOVED:
        sendMouse(MouseAction::MOVED, MouseButton::UNDEFINED, cellsAtPixel(event.x, event.y));
        break;
    case WindowEvent::Type::BUTTON_PRESSED:
        sendMouse(MouseAction::CLICKED, event.button, cellsAtPixel(event.x, event.y));
        break;
    case WindowEvent::Type::FOCUS_CHANGED:
        noteFocusChange();
        break;
    case WindowEvent::Type::CLOSE_REQUESTED:
        // The window's close button ends the game the way quitting from the title page does.
        requestLoopStop();
        break;
    }
}

void InputManager::usePadKeys(const PadKeys& keys) {
    platformInUse().setPadKeys(keys);
}

void InputManager::sendKeyboard(Key key, KeyboardAction action, bool withAlt) {
    EventKeyboard event;
    event.setKey(key);
    event.setAction(action);
    event.setWithAlt(withAlt);
    TapeDeck::instance().noteKeyboard(event);
    dispatch(&event);
}

void InputManager::handleTypedText(char32_t codePoint) {
    // Enter, Backspace and the like come as text too from some platforms: they are keys only.
    if (isTypedCharacter(codePoint) && m_textThisFrame < FRAME_MOST_TEXT) {
        ++m_textThisFrame;
        sendText(codePoint);
    }
}

void InputManager::handleWheel(const WindowEvent& event) {
    const float rows = boundedScroll(event.wheelRows);
    const float columns = boundedScroll(event.wheelColumns);
    if (rows != 0.0f || columns != 0.0f) {
        sendWheel(rows, columns, cellsAtPixel(event.x, event.y));
    }
}

void InputManager::sendText(char32_t codePoint) {
    if (!hasInterestIn(TEXT_EVENT)) {
        return;
    }
    const EventText event(codePoint);
    TapeDeck::instance().noteText(event);
    dispatch(&event);
}

void InputManager::sendWheel(float rows, float columns, const Vector& position) {
    if (!hasInterestIn(WHEEL_EVENT)) {
        return;
    }
    const EventWheel event(rows, columns, position);
    TapeDeck::instance().noteWheel(event);
    dispatch(&event);
}

void InputManager::noteFocusChange() {
    // The window reports a loss and a gain around changes that leave it focused (a new window, a keyboard
    // grab), so the platform is asked where the focus is now; only a change from what was last told is sent.
    const bool focused = platformInUse().hasFocus();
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
    const Platform& platform = platformInUse();
    for (int i = 0; i < polledKeyCount(); ++i) {
        const Key key = polledKey(i);
        if (platform.isKeyDown(key)) {
            m_heldWhenFocusLeft.set(static_cast<std::size_t>(key));
            sendKeyboard(key, KeyboardAction::RELEASED, false);
        }
    }
}

void InputManager::sendHeldKeys() {
    // The keyboard's state is global to the X server: without the focus it is another program's typing.
    if (!m_focused) {
        return;
    }
    const Platform& platform = platformInUse();
    for (int i = 0; i < polledKeyCount(); ++i) {
        const Key key = polledKey(i);
        if (!platform.isKeyDown(key)) {
            m_heldWhenFocusLeft.reset(static_cast<std::size_t>(key));
        } else if (!m_heldWhenFocusLeft.test(static_cast<std::size_t>(key))) {
            sendKeyboard(key, KeyboardAction::HELD, false);
        }
    }
}

void InputManager::sendHeldButtons() {
    if (!m_focused) {
        return;
    }
    const Platform& platform = platformInUse();
    for (MouseButton button : POLLED_BUTTONS) {
        if (platform.isButtonDown(button)) {
            int x = 0;
            int y = 0;
            platform.pointerPosition(x, y);
            sendMouse(MouseAction::HELD, button, cellsAtPixel(x, y));
        }
    }
}

} // namespace zn

/*
 * Turns successive pad states into a queue of key presses and releases. Each state becomes
 * controls, then the set of keys they hold, and holdOnly() queues the differences from the set
 * held before.
 */
#include "platform/PadKeyboard.h"

#include "platform/PadMapping.h"

namespace zn {

void PadKeyboard::useKeys(const PadKeys& keys) {
    if (keys == m_keys) {
        return;
    }
    m_keys = keys;
    // Controls already waiting stay marked, so two changes of keys during one long press still
    // keep it silent.
    m_waitingForRelease |= m_controlsDown;
    // Releases what the old keys held, so no key stays stuck down.
    holdOnly(std::bitset<POLLED_KEY_COUNT>());
}

void PadKeyboard::update(const PadState& state) {
    m_controlsDown = PadMapping::controlsDown(state);
    // Must come before the keys are worked out: a control let go leaves the mask here, so its next
    // press counts.
    m_waitingForRelease &= m_controlsDown;
    holdOnly(PadMapping::keysOf(m_controlsDown & ~m_waitingForRelease, m_keys));
}

void PadKeyboard::holdOnly(const std::bitset<POLLED_KEY_COUNT>& held) {
    const std::bitset<POLLED_KEY_COUNT> changed = held ^ m_held;
    for (int value = 0; value < POLLED_KEY_COUNT; ++value) {
        if (changed.test(static_cast<std::size_t>(value))) {
            WindowEvent event;
            event.type = held.test(static_cast<std::size_t>(value)) ? WindowEvent::Type::KEY_PRESSED
                                                                    : WindowEvent::Type::KEY_RELEASED;
            event.key = static_cast<Key>(value);
            m_events.push_back(event);
        }
    }
    m_held = held;
}

bool PadKeyboard::nextEvent(WindowEvent& event) {
    if (m_events.empty()) {
        return false;
    }
    event = m_events.front();
    m_events.pop_front();
    return true;
}

bool PadKeyboard::pollEvent(PadReader& pads, WindowEvent& event) {
    if (nextEvent(event)) {
        return true;
    }
    // Read only once the queue is empty.
    update(pads.read());
    return nextEvent(event);
}

bool PadKeyboard::holds(Key key) const {
    const int value = static_cast<int>(key);
    return value >= 0 && value < POLLED_KEY_COUNT && m_held.test(static_cast<std::size_t>(value));
}

} // namespace zn

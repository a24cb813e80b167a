#pragma once

#include "platform/PadReader.h"
#include "platform/PadState.h"
#include "zn/Key.h"
#include "zn/PadKeys.h"
#include "zn/WindowEvent.h"

#include <bitset>
#include <deque>

namespace zn {

/// A platform's gamepads as the keyboard they stand for: given what the pads show once per poll, it tells the
/// keys pressed and released since, as window events, and which keys the pads hold down, so that a pad
/// reaches the game exactly as the same keys typed would. A pad unplugged shows nothing down, so its keys
/// are released.
class PadKeyboard {
public:
    /// From now on the controls stand for `keys`. A control that is down as the keys change stands for
    /// nothing until it is let go, so that a button pressed for one key never goes on as another one.
    void useKeys(const PadKeys& keys);
    /// Takes what the pads show now: each key that went down or came up since the last state is queued as a
    /// press or a release.
    void update(const PadState& state);
    /// Takes the oldest press or release queued into `event`; false when none is waiting.
    bool nextEvent(WindowEvent& event);
    /// Takes the oldest press or release queued into `event`, reading the pads from `pads` (update()) when
    /// none is queued; false when they changed nothing.
    bool pollEvent(PadReader& pads, WindowEvent& event);
    /// Whether the pads hold `key` down now.
    bool holds(Key key) const;

private:
    PadKeys m_keys;
    std::bitset<PAD_CONTROL_COUNT> m_controlsDown;
    /// Controls that were down as the keys changed, not counted until let go.
    std::bitset<PAD_CONTROL_COUNT> m_waitingForRelease;
    std::bitset<POLLED_KEY_COUNT> m_held;
    std::deque<WindowEvent> m_events;

    /// Queues a press or a release of every key in `held` that differs from what was held, and keeps it.
    void holdOnly(const std::bitset<POLLED_KEY_COUNT>& held);
};

} // namespace zn

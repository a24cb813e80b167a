#pragma once

#include "Key.h"

#include <array>

namespace zn {

/// The controls of a gamepad laid out as the browsers' standard mapping names them: the four face buttons
/// (A at the bottom, B on the right, X on the left, Y at the top), the two shoulder buttons, Back and Start,
/// and the four directions, which the d-pad and the left stick share.
enum class PadControl : int { A, B, X, Y, LEFT_SHOULDER, RIGHT_SHOULDER, BACK, START, UP, DOWN, LEFT, RIGHT };

/// The number of pad controls: their values run from 0 to PAD_CONTROL_COUNT - 1.
constexpr int PAD_CONTROL_COUNT = 12;

/// Which key each control of a gamepad stands for. A pad reaches the game only as the key presses, releases
/// and held keys it stands for, as if they were typed, so that what it does is recorded and played back as
/// the keyboard is. A control given Key::UNDEFINED does nothing; none does until the game says.
class PadKeys {
public:
    /// Lets `control` stand for `key` (Key::UNDEFINED for none); returns itself, so that a layout is written
    /// as one chain of calls.
    PadKeys& set(PadControl control, Key key);
    /// The key that `control` stands for; Key::UNDEFINED for none or for a value that is no control.
    Key keyFor(PadControl control) const;

    /// Whether both give every control the same key.
    bool operator==(const PadKeys& other) const { return m_keys == other.m_keys; }
    /// Whether they differ for some control.
    bool operator!=(const PadKeys& other) const { return m_keys != other.m_keys; }

private:
    std::array<Key, PAD_CONTROL_COUNT> m_keys = filledWithUndefined();

    static constexpr std::array<Key, PAD_CONTROL_COUNT> filledWithUndefined() {
        std::array<Key, PAD_CONTROL_COUNT> keys{};
        for (Key& key : keys) {
            key = Key::UNDEFINED;
        }
        return keys;
    }
};

} // namespace zn

/*
 * Maps pad controls to keys in an array indexed by the control's value. Reads and writes share one
 * range check.
 */
#include "zn/PadKeys.h"

namespace zn {

namespace {

bool isControl(PadControl control) {
    const int index = static_cast<int>(control);
    return index >= 0 && index < PAD_CONTROL_COUNT;
}

} // namespace

// A control out of range changes nothing; returning the object lets calls be chained.
PadKeys& PadKeys::set(PadControl control, Key key) {
    if (isControl(control)) {
        m_keys[static_cast<std::size_t>(control)] = key;
    }
    return *this;
}

Key PadKeys::keyFor(PadControl control) const {
    return isControl(control) ? m_keys[static_cast<std::size_t>(control)] : Key::UNDEFINED;
}

} // namespace zn

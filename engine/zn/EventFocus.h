#pragma once

#include "Event.h"

namespace zn {

/// The type of focus events.
const char* const FOCUS_EVENT = "zn::focus";

/// The window gained or lost the keyboard focus: the player switched to it or away from it. Sent by the input
/// manager to the objects registered for "zn::focus".
class EventFocus : public Event {
public:
    /// A focus event that tells whether the window gained the focus (true) or lost it (false).
    explicit EventFocus(bool gained) : m_gained(gained) { setType(FOCUS_EVENT); }

    /// True when the window gained the focus, false when it lost it.
    bool gained() const { return m_gained; }

private:
    bool m_gained;
};

} // namespace zn

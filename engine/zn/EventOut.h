#pragma once

#include "Event.h"

namespace zn {

/// The type name of out events.
const char* const OUT_EVENT = "zn::out";

/// Given to an object whose move has just taken it wholly outside the world's boundary.
class EventOut : public Event {
public:
    /// An out event.
    EventOut() { setType(OUT_EVENT); }
};

} // namespace zn

#pragma once

#include "Event.h"

namespace zn {

const char* const OUT_EVENT = "zn::out";

/// Given to an object whose move has just taken it wholly outside the world's boundary.
class EventOut : public Event {
public:
    EventOut() { setType(OUT_EVENT); }
};

} // namespace zn

#pragma once

#include "Event.h"

namespace zn {

const char* const STEP_EVENT = "zn::step";

/// Sent by the game loop at the start of every iteration, carrying the number of iterations begun before.
class EventStep : public Event {
public:
    explicit EventStep(int stepCount) : m_stepCount(stepCount) { setType(STEP_EVENT); }

    int stepCount() const { return m_stepCount; }
    void setStepCount(int stepCount) { m_stepCount = stepCount; }

private:
    int m_stepCount;
};

} // namespace zn

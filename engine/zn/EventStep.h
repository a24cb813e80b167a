#pragma once

#include "Event.h"

namespace zn {

/// The type name of step events.
const char* const STEP_EVENT = "zn::step";

/// Sent by the game loop at the start of every iteration, carrying the number of iterations begun before.
class EventStep : public Event {
public:
    /// The step event of the iteration that `stepCount` iterations came before.
    explicit EventStep(int stepCount) : m_stepCount(stepCount) { setType(STEP_EVENT); }

    /// The number of iterations begun before this one: 0 in the first.
    int stepCount() const { return m_stepCount; }
    /// Sets the step count.
    void setStepCount(int stepCount) { m_stepCount = stepCount; }

private:
    int m_stepCount;
};

} // namespace zn

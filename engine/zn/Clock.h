#pragma once

#include <cstdint>

namespace zn {

/// A microsecond clock built on the system's date and time in UTC. Its reading counts the microseconds since
/// midnight at the start of the current month, plus one day, so it jumps back when a month turns; an interval
/// that spans the turn reads as -1.
class Clock {
public:
    /// A clock whose mark is now.
    Clock();

    /// The current reading, in microseconds.
    static std::int64_t currentTime();
    /// The reading for a UTC day of the month (1 to 31) and time of day.
    static std::int64_t readingAt(int day, int hour, int minute, int second, int millisecond);

    /// Sets the mark to the current reading.
    void restart();
    /// Microseconds from the mark to now, or -1 if the reading went backwards. The mark is kept.
    std::int64_t elapsed() const;

private:
    std::int64_t m_mark;
};

} // namespace zn

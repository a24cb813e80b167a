/*
 * Measures elapsed time in microseconds, to the millisecond, from UTC calendar readings. The
 * constructor and restart() set the mark that elapsed() subtracts from the current reading.
 */
#include "zn/Clock.h"

#include <chrono>
#include <ctime>

namespace zn {

namespace {

const std::int64_t MICROSECONDS_PER_HOUR = 3600000000LL;
const std::int64_t MICROSECONDS_PER_DAY = 86400000000LL;

} // namespace

Clock::Clock() : m_mark(currentTime()) {}

std::int64_t Clock::readingAt(int day, int hour, int minute, int second, int millisecond) {
    // Widened to 64 bits before multiplying. Day 1, 01:01:01.001 gives 61001 ms within the hour
    // and 90061001000 microseconds in all.
    const std::int64_t withinHour = (static_cast<std::int64_t>(minute) * 60 + second) * 1000 + millisecond;
    return withinHour * 1000 + day * MICROSECONDS_PER_DAY + hour * MICROSECONDS_PER_HOUR;
}

std::int64_t Clock::currentTime() {
    using namespace std::chrono;
    const auto sinceEpoch = duration_cast<milliseconds>(system_clock::now().time_since_epoch());
    const std::time_t seconds = static_cast<std::time_t>(sinceEpoch.count() / 1000);
    const int millisecond = static_cast<int>(sinceEpoch.count() % 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    return readingAt(utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, millisecond);
}

void Clock::restart() {
    m_mark = currentTime();
}

std::int64_t Clock::elapsed() const {
    const std::int64_t difference = currentTime() - m_mark;
    // Readings start over with each month and follow system clock changes, so a negative
    // difference is reported as -1.
    return difference < 0 ? -1 : difference;
}

} // namespace zn

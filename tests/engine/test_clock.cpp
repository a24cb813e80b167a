/*
 * Checks how a clock turns a day of the month and a time into microseconds, and that elapsed time
 * is not negative after a restart.
 */
#include <zn/Clock.h>

#include <gtest/gtest.h>

using zn::Clock;

namespace {

TEST(ClockReading, CountsMicrosecondsFromTheMonthsStartPlusOneDay) {
    EXPECT_EQ(Clock::readingAt(1, 0, 0, 0, 0), 86400000000LL);
    // 2 days, 3 h, 4 min, 5 s and 6 ms.
    EXPECT_EQ(Clock::readingAt(2, 3, 4, 5, 6), 183845006000LL);
    // The largest reading of a month needs more than 32 bits.
    EXPECT_EQ(Clock::readingAt(31, 23, 59, 59, 999), 2764799999000LL);
}

TEST(ClockReading, IntervalOverMidnightIsExact) {
    const std::int64_t before = Clock::readingAt(3, 23, 59, 59, 990);
    const std::int64_t after = Clock::readingAt(4, 0, 0, 0, 10);
    // 10 ms before midnight plus 10 ms after it make 20 ms, or 20000 microseconds.
    EXPECT_EQ(after - before, 20000);
}

TEST(ClockReading, JumpsBackAtTheTurnOfAMonth) {
    const std::int64_t lastOfMonth = Clock::readingAt(31, 23, 59, 59, 990);
    const std::int64_t firstOfNext = Clock::readingAt(1, 0, 0, 0, 10);
    // The month is not part of the reading, so day 1 falls below day 31.
    EXPECT_LT(firstOfNext, lastOfMonth);
}

TEST(Clock, ElapsedRightAfterRestartIsNotNegative) {
    Clock clock;
    clock.restart();
    EXPECT_GE(clock.elapsed(), 0);
}

} // namespace

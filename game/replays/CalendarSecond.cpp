/*
 * Reads the calendar second through the tape deck under one name and seeds the game's generator
 * from it, with an optional fixed second standing in for the clock.
 */
#include "CalendarSecond.h"

#include "GameRandom.h"

#include <zn/TapeDeck.h>

#include <cstdint>
#include <optional>

const char* const CALENDAR_SECOND_VALUE = "second";

namespace {

std::optional<std::time_t> fixedSecond;

std::int64_t clockOrFixedSecond() {
    // Tests whether a second is set, not its value, so a fixed 0 counts.
    return fixedSecond ? *fixedSecond : std::time(nullptr);
}

} // namespace

std::time_t calendarSecond() {
    return static_cast<std::time_t>(
        zn::TapeDeck::instance().outsideValue(CALENDAR_SECOND_VALUE, clockOrFixedSecond));
}

void fixCalendarSecond(std::time_t second) {
    fixedSecond = second;
}

void clearFixedCalendarSecond() {
    fixedSecond.reset();
}

void seedFromCalendarSecond() {
    GameRandom::instance().seed(static_cast<unsigned int>(calendarSecond()));
}

/*
 * Supplies the current calendar second, or a fixed one until it is cleared, and seeds the C
 * library's rand() with whichever applies.
 */
#include "CalendarSecond.h"

#include <cstdlib>
#include <optional>

namespace {

std::optional<std::time_t> fixedSecond;

} // namespace

std::time_t calendarSecond() {
    return fixedSecond ? *fixedSecond : std::time(nullptr);
}

void fixCalendarSecond(std::time_t second) {
    fixedSecond = second;
}

void clearFixedCalendarSecond() {
    fixedSecond.reset();
}

void seedFromCalendarSecond() {
    std::srand(static_cast<unsigned int>(calendarSecond()));
}

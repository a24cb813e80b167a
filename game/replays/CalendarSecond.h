#pragma once

#include <cstdint>
#include <ctime>

// The game's random choices (obstacle places, enemy offsets and headings) come from its own generator
// (GameRandom), seeded with the calendar time in whole seconds, so that choices made within one second
// repeat. The second is read here alone, so that tests can fix it and get the same choices every run. It
// comes from outside the game loop, so it is read through the engine's tape deck: a recorded game keeps each
// second it read, and a game played back reads them again instead of the clock.

// The name the second goes by on a recorded game's tape.
extern const char* const CALENDAR_SECOND_VALUE;
// The seconds a recorded game can have read: from the start of 1970 to the end of 9999 in UTC, the dates a
// best score holds.
const std::int64_t EARLIEST_CALENDAR_SECOND = 0;
const std::int64_t LATEST_CALENDAR_SECOND = 253402300799;

// The current calendar time in whole seconds, or the fixed second while one is set; while a recorded game
// plays back, the second it read at this point.
std::time_t calendarSecond();

// Makes calendarSecond() answer `second` until clearFixedCalendarSecond() is called.
void fixCalendarSecond(std::time_t second);

// Makes calendarSecond() read the real clock again.
void clearFixedCalendarSecond();

// Seeds the game's generator (GameRandom) with calendarSecond().
void seedFromCalendarSecond();

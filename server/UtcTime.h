#pragma once

#include <cstdint>
#include <string>

// The times the server shows and takes, in UTC.
class UtcTime {
public:
    // The number of seconds in a day.
    static constexpr std::int64_t DAY_SECONDS = 24 * 60 * 60;

    // The second since 1970 as "2027-01-02T05:06:07Z".
    static std::string dateTime(std::int64_t second);
    // The day of the second since 1970 as "2027-01-02".
    static std::string day(std::int64_t second);
    // The first second of the day written "YYYY-MM-DD", a day of the years 1970 to 9999. 0, or -1 when the
    // text is not such a day.
    static int dayStart(const std::string& day, std::int64_t* second);
    // Whether the text is a date and time as dateTime() writes them, of a real day from 1970 on.
    static bool isDateTime(const std::string& text);
    // The current second since 1970.
    static std::int64_t now();
};

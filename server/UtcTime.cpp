/*
 * Converts between seconds since 1970 and UTC text. Writing goes through partsOf() and dayOf();
 * reading checks the shape of the text first, then has dayStart() turn the day into a second and
 * write it back, so that only real days pass. isDateTime() builds on dayStart() for its first ten
 * characters.
 */
#include "UtcTime.h"

#include <cstdio>
#include <ctime>

namespace {

// The second broken down in UTC; false for a second beyond the year 9999.
bool partsOf(std::int64_t second, std::tm* parts) {
    const std::time_t time = static_cast<std::time_t>(second);
    // tm_year counts from 1900, so 8099 is the last one taken. gmtime_r gives null when the year
    // does not fit an int.
    return gmtime_r(&time, parts) != nullptr && parts->tm_year + 1900 <= 9999;
}

std::string dayOf(const std::tm& parts) {
    char day[48];
    std::snprintf(day, sizeof day, "%04d-%02d-%02d", parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday);
    return day;
}

bool isDigits(const std::string& text, std::size_t from, std::size_t count) {
    for (std::size_t i = from; i < from + count; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
    }
    return true;
}

} // namespace

std::string UtcTime::dateTime(std::int64_t second) {
    std::tm parts{};
    if (!partsOf(second, &parts)) {
        return "";
    }
    char time[48];
    std::snprintf(time, sizeof time, "T%02d:%02d:%02dZ", parts.tm_hour, parts.tm_min, parts.tm_sec);
    return dayOf(parts) + time;
}

std::string UtcTime::day(std::int64_t second) {
    std::tm parts{};
    return partsOf(second, &parts) ? dayOf(parts) : "";
}

int UtcTime::dayStart(const std::string& day, std::int64_t* second) {
    // The length is tested first, which keeps every index below inside the text.
    if (day.size() != 10 || day[4] != '-' || day[7] != '-' || !isDigits(day, 0, 4) || !isDigits(day, 5, 2) ||
        !isDigits(day, 8, 2)) {
        return -1;
    }
    std::tm parts{};
    parts.tm_year = std::stoi(day.substr(0, 4)) - 1900;
    parts.tm_mon = std::stoi(day.substr(5, 2)) - 1;
    parts.tm_mday = std::stoi(day.substr(8, 2));
    if (parts.tm_year < 70) {
        return -1;
    }
    // "2027-02-30" becomes 2 March, is written back as "2027-03-02" and so is refused; a month 13
    // fails the same way.
    const std::time_t start = timegm(&parts);
    // timegm carries a day past its month's end into the next month: such a day is none.
    if (start == static_cast<std::time_t>(-1) || UtcTime::day(start) != day) {
        return -1;
    }
    *second = start;
    return 0;
}

bool UtcTime::isDateTime(const std::string& text) {
    std::int64_t start = 0;
    if (text.size() != 20 || dayStart(text.substr(0, 10), &start) != 0 || text[10] != 'T' ||
        text[13] != ':' || text[16] != ':' || text[19] != 'Z' || !isDigits(text, 11, 2) ||
        !isDigits(text, 14, 2) || !isDigits(text, 17, 2)) {
        return false;
    }
    // A second of 60 is refused: time since 1970 counts no leap seconds, so dateTime() writes
    // none.
    return std::stoi(text.substr(11, 2)) < 24 && std::stoi(text.substr(14, 2)) < 60 &&
           std::stoi(text.substr(17, 2)) < 60;
}

std::int64_t UtcTime::now() {
    return static_cast<std::int64_t>(std::time(nullptr));
}

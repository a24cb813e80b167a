#pragma once

#include <ctime>
#include <map>
#include <string>
#include <vector>

// One entry of a best-scores table: a final score and the day it was made ("YYYY-MM-DD").
struct BestScore {
    int score;
    std::string date;

    bool operator==(const BestScore& other) const { return score == other.score && date == other.date; }
};

// The five best final scores of each creature, best first. A score enters a table that is not full yet, or
// one whose last score it beats; a score equal to one in the table comes after it, so the earlier game keeps
// its place.
//
// As text, as the best-scores file holds it: the line "zentho best scores 1", then one line per entry,
// "<creature> <score> <date>" (for example "Sparkit 1234 2025-01-31"), each creature's best first, then the
// line "end". Every line ends with a line feed.
class BestScores {
public:
    static const int TABLE_SIZE = 5;
    // The creatures that have tables, by name, in the roster's order (resources/Roster.h).
    static const std::vector<std::string> CREATURES;

    // The highest score a table keeps.
    static const int MAX_SCORE = 999999999;

    // Enters the score in the creature's table; the place it takes, 1 to TABLE_SIZE, or 0 when it does not
    // enter (or the creature has no table, or the score is below 0 or above MAX_SCORE).
    int enter(const std::string& creature, int score, const std::string& date);
    // The creature's table, best first; empty for a creature without one.
    const std::vector<BestScore>& table(const std::string& creature) const;

    // The tables as text.
    std::string toText() const;
    // Reads tables written by toText in place of these; false, with what is wrong in `problem` and the
    // tables left as they were, when the text is not such tables.
    bool fromText(const std::string& text, std::string* problem);

    // Whether every creature's table is the same.
    bool operator==(const BestScores& other) const;

private:
    std::map<std::string, std::vector<BestScore>> m_tables;
};

// The calendar day of a calendar time, in local time, as "YYYY-MM-DD". Times before 1970 give "1970-01-01"
// and times after 9999 give "9999-12-31", so that whatever second a replay recorded, the date reads back.
std::string dateOf(std::time_t second);

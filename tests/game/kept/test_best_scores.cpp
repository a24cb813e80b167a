// The best-scores tables: which scores enter and where, their text, and reading it back.
#include "kept/BestScores.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>
#include <vector>

namespace {

// A Sparkit table of these scores, dated by their places ("2024-01-01" for the first, ...).
BestScores sparkitTable(const std::vector<int>& scores) {
    BestScores tables;
    for (std::size_t i = 0; i < scores.size(); ++i) {
        // The date carries the place, so it can tell entries of equal score apart. The place is a
        // single digit behind the "0", which gives a real date for up to nine scores: the third
        // score of {50, 40, 30} is dated "2024-01-03".
        tables.enter("Sparkit", scores[i], "2024-01-0" + std::to_string(i + 1));
    }
    return tables;
}

// Takes the scores in the table's own order, so that comparing the result checks the ranking as
// well as the contents.
std::vector<int> scoresOf(const std::vector<BestScore>& table) {
    std::vector<int> scores;
    for (const BestScore& entry : table) {
        scores.push_back(entry.score);
    }
    return scores;
}

// One game's score entering a Sparkit table: `before` is listed best first, `place` counts from 1
// and is 0 for a score that does not enter, and `after` is the table that must result.
struct EnterCase {
    const char* what;
    std::vector<int> before;
    int score;
    int place;
    std::vector<int> after;
};

TEST(BestScores, AScoreEntersWhereItBelongsOrNotAtAll) {
    // A table holds five scores and a tie ranks behind the earlier game. So 40 entering {50, 40,
    // 30, 20, 10} takes place 3 and pushes out the 10, while another 10 would rank sixth and gets
    // 0.
    const EnterCase cases[] = {
        {"first of an empty table", {}, 10, 1, {10}},
        {"nought in an empty table", {}, 0, 1, {0}},
        {"in the middle", {50, 40, 30}, 35, 3, {50, 40, 35, 30}},
        {"last of a table not full", {50, 40, 30}, 5, 4, {50, 40, 30, 5}},
        {"best of a full table", {50, 40, 30, 20, 10}, 60, 1, {60, 50, 40, 30, 20}},
        {"just above the last of a full table", {50, 40, 30, 20, 10}, 11, 5, {50, 40, 30, 20, 11}},
        {"below a full table", {50, 40, 30, 20, 10}, 5, 0, {50, 40, 30, 20, 10}},
        {"tying the last of a full table", {50, 40, 30, 20, 10}, 10, 0, {50, 40, 30, 20, 10}},
        {"tying in the middle: after the earlier game", {50, 40, 30, 20, 10}, 40, 3, {50, 40, 40, 30, 20}},
        {"tying the best", {50}, 50, 2, {50, 50}},
    };
    for (const EnterCase& c : cases) {
        SCOPED_TRACE(c.what);
        BestScores tables = sparkitTable(c.before);
        EXPECT_EQ(tables.enter("Sparkit", c.score, "2025-06-30"), c.place);
        EXPECT_EQ(scoresOf(tables.table("Sparkit")), c.after);
        // The scores alone cannot show which of two equal ones is new. The 2025 date can, since
        // the entries made beforehand are all dated 2024: a second 50 must be found at index 1,
        // behind the first.
        if (c.place > 0) {
            EXPECT_EQ(tables.table("Sparkit")[static_cast<std::size_t>(c.place - 1)].date, "2025-06-30");
        }
    }
}

TEST(BestScores, EachCreatureHasATableOfItsOwnAndNothingElseEnters) {
    BestScores tables = sparkitTable({50, 40, 30, 20, 10});
    // A score of 1 would not enter the full Sparkit table, so first place here shows that Dashel's
    // is ranked apart.
    EXPECT_EQ(tables.enter("Dashel", 1, "2025-06-30"), 1);
    EXPECT_EQ(tables.enter("Molden", 7, "2025-06-30"), 1);
    EXPECT_EQ(scoresOf(tables.table("Sparkit")), (std::vector<int>{50, 40, 30, 20, 10}));
    EXPECT_EQ(scoresOf(tables.table("Dashel")), std::vector<int>{1});
    EXPECT_EQ(tables.enter("Nobody", 99, "2025-06-30"), 0);
    EXPECT_EQ(tables.enter("sparkit", 99, "2025-06-30"), 0) << "names are matched exactly";
    EXPECT_EQ(tables.enter("Molden", -1, "2025-06-30"), 0);
    EXPECT_EQ(tables.enter("Molden", BestScores::MAX_SCORE + 1, "2025-06-30"), 0);
    // Asking for the table of an unknown creature gives an empty one, and the refused entry has
    // not created any.
    EXPECT_TRUE(tables.table("Nobody").empty());
    EXPECT_EQ(scoresOf(tables.table("Molden")), std::vector<int>{7});
}

TEST(BestScores, TextHoldsEveryEntryBestFirstBetweenItsFirstAndLastLines) {
    BestScores tables;
    // Entered out of order on purpose: the text must put Sparkit before Molden, and 1234 before
    // 12, whatever order the games came in. Dashel has no entry and so gets no line.
    tables.enter("Molden", 7, "2025-01-03");
    tables.enter("Sparkit", 12, "2025-01-01");
    tables.enter("Sparkit", 1234, "2025-01-02");
    EXPECT_EQ(tables.toText(), "zentho best scores 1\n"
                               "Sparkit 1234 2025-01-02\n"
                               "Sparkit 12 2025-01-01\n"
                               "Molden 7 2025-01-03\n"
                               "end\n");
    // Empty tables still write their first and last lines, which keeps them distinct from an empty
    // file; that one is refused.
    EXPECT_EQ(BestScores().toText(), "zentho best scores 1\nend\n");

    BestScores read;
    std::string problem;
    ASSERT_TRUE(read.fromText(tables.toText(), &problem)) << problem;
    EXPECT_TRUE(read == tables);
    EXPECT_EQ(read.toText(), tables.toText());
}

TEST(BestScores, EqualScoresKeepTheirOrderThroughTheText) {
    BestScores tables;
    tables.enter("Dashel", 9, "2025-01-01");
    tables.enter("Dashel", 9, "2025-01-02");
    BestScores read;
    std::string problem;
    ASSERT_TRUE(read.fromText(tables.toText(), &problem)) << problem;
    // The scores are equal, so only the date shows whether reading has swapped the two games.
    EXPECT_EQ(read.table("Dashel")[0].date, "2025-01-01");
}

struct DamagedCase {
    const char* what;
    std::string text;
};

// Each text is wrong in one respect where it can be, with a valid first line and end line around
// the damage, so that a refusal comes from the fault the case names.
TEST(BestScores, TextThatIsNotTablesIsRefusedAndLeavesTheTablesAsTheyWere) {
    const std::string first = "zentho best scores 1\n";
    // Six well-formed lines, already best first: only their number, one more than a table holds,
    // is wrong.
    const std::string six = "Dashel 6 2025-01-01\nDashel 5 2025-01-01\nDashel 4 2025-01-01\n"
                            "Dashel 3 2025-01-01\nDashel 2 2025-01-01\nDashel 1 2025-01-01\n";
    // The random bytes are given with their length, 12, because they contain a zero byte at which
    // a plain C string would end. The text cut short after a line has nothing but whole lines, so
    // only the absent "end" gives it away.
    const DamagedCase cases[] = {
        {"empty", ""},
        {"random bytes", std::string("\x8f\x01zentho\xff\n\0\x13", 12)},
        {"cut short in a line", first + "Sparkit 12 2025-01"},
        {"cut short after a line", first + "Sparkit 12 2025-01-01\n"},
        {"another first line", "zentho best scores 2\nend\n"},
        {"the end line alone", "end\n"},
        {"lines after the end", first + "end\nSparkit 1 2025-01-01\n"},
        {"a fourth field", first + "Sparkit 12 2025-01-01 x\nend\n"},
        {"two blanks", first + "Sparkit  12 2025-01-01\nend\n"},
        {"no such creature", first + "Zentho 12 2025-01-01\nend\n"},
        {"a signed score", first + "Sparkit -12 2025-01-01\nend\n"},
        {"a score of ten digits", first + "Sparkit 1234567890 2025-01-01\nend\n"},
        {"no score", first + "Sparkit x 2025-01-01\nend\n"},
        {"a thirteenth month", first + "Sparkit 12 2025-13-01\nend\n"},
        {"a day nought", first + "Sparkit 12 2025-01-00\nend\n"},
        {"a date cut short", first + "Sparkit 12 2025-1-01\nend\n"},
        {"carriage returns", "zentho best scores 1\r\nend\r\n"},
        {"six scores for one creature", first + six + "end\n"},
    };
    for (const DamagedCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The tables start with entries, so a reader that cleared or partly filled them before
        // finding the fault would be caught.
        BestScores tables = sparkitTable({3, 2, 1});
        std::string problem;
        EXPECT_FALSE(tables.fromText(c.text, &problem));
        EXPECT_FALSE(problem.empty());
        EXPECT_EQ(scoresOf(tables.table("Sparkit")), (std::vector<int>{3, 2, 1}));
    }
}

TEST(BestScores, TheDateIsTheLocalCalendarDay) {
    // The zone is set here so that the result does not depend on the machine's own; tzset makes
    // the C library take up the new value.
    setenv("TZ", "UTC", 1);
    tzset();
    EXPECT_EQ(dateOf(1700000000), "2023-11-14");
    // In a TZ value the offset is what is added to local time to reach UTC, so -14 means ahead.
    // The second is 22:13:20 on the 14th in UTC, hence 12:13:20 on the 15th here.
    setenv("TZ", "XST-14", 1);
    tzset();
    EXPECT_EQ(dateOf(1700000000), "2023-11-15") << "14 hours ahead of UTC";
}

struct DateCase {
    std::int64_t second;
    // Null where the day depends on the zone; then only the range and the reading back are
    // checked.
    const char* date;
};

// A replay may have recorded any second at all; the date of each, in the zones furthest ahead of and behind
// UTC, is one that the tables' text takes back.
TEST(BestScores, EveryDateOfAnySecondReadsBack) {
    const std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
    const std::int64_t highest = std::numeric_limits<std::int64_t>::max();
    const char* const zones[] = {"UTC", "XST-14", "YST12"};
    // Dates are held between 1970-01-01 and 9999-12-31 in local time too. Second 0 is still 1969
    // in the zone 12 hours behind, and 253402300799, the last second of 9999 in UTC, is already
    // the year 10000 in the one 14 hours ahead. The values near 67768036191676800 lie about where
    // the year outgrows the int that struct tm keeps it in.
    const DateCase cases[] = {
        {lowest, "1970-01-01"},
        {lowest + 1, "1970-01-01"},
        {-67768040609740801, "1970-01-01"},
        {-1, "1970-01-01"},
        {0, "1970-01-01"},
        {1700000000, nullptr},
        {253402300799, "9999-12-31"},
        {253402300800, "9999-12-31"},
        {67768036191676800, "9999-12-31"},
        {highest, "9999-12-31"},
    };
    for (const char* zone : zones) {
        setenv("TZ", zone, 1);
        tzset();
        for (const DateCase& c : cases) {
            SCOPED_TRACE(std::string(zone) + " " + std::to_string(c.second));
            const std::string date = dateOf(static_cast<std::time_t>(c.second));
            if (c.date != nullptr) {
                EXPECT_EQ(date, c.date);
            }
            // Dates of this fixed width, year first, sort as text in calendar order, so comparing
            // strings is enough.
            EXPECT_GE(date, "1970-01-01");
            EXPECT_LE(date, "9999-12-31");
            BestScores tables;
            tables.enter("Sparkit", 10, date);
            BestScores read;
            std::string problem;
            ASSERT_TRUE(read.fromText(tables.toText(), &problem)) << date << ": " << problem;
            EXPECT_TRUE(read == tables);
        }
    }
}

} // namespace

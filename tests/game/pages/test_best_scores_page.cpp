// The best-scores page as it is drawn: three tables side by side, clear of the borders and of each other,
// each under its creature's heading, whatever the length of the scores.
#include "kept/BestScores.h"
#include "pages/BestScoresPage.h"
#include "resources/Roster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const int FIRST_ENTRY_ROW = 9;
const int HEADING_ROW = 7;

// A run of columns of the page, from `first` up to (not including) `end`.
struct Span {
    int first;
    int end;
};

// The runs of columns within the span for which `marked` holds.
template <typename Marked> std::vector<Span> runsWhere(const Span& span, Marked marked) {
    std::vector<Span> runs;
    for (int column = span.first; column < span.end; ++column) {
        if (!marked(column)) {
            continue;
        }
        if (runs.empty() || runs.back().end != column) {
            runs.push_back({column, column + 1});
        } else {
            runs.back().end = column + 1;
        }
    }
    return runs;
}

// The columns between the borders in which some row of the entries shows a character.
std::vector<bool> litColumns(const std::vector<std::string>& rows) {
    std::vector<bool> lit(80, false);
    for (int row = FIRST_ENTRY_ROW; row < FIRST_ENTRY_ROW + BestScores::TABLE_SIZE; ++row) {
        for (int column = 1; column < 79; ++column) {
            lit[column] = lit[column] || rows[row][column] != ' ';
        }
    }
    return lit;
}

// Where the words of the row stand within the span.
std::vector<Span> wordSpans(const std::string& row, const Span& span) {
    return runsWhere(span, [&](int column) { return row[static_cast<std::size_t>(column)] != ' '; });
}

// The words of the row within the span.
std::vector<std::string> wordsIn(const std::string& row, const Span& span) {
    std::vector<std::string> words;
    for (const Span& word : wordSpans(row, span)) {
        words.push_back(row.substr(static_cast<std::size_t>(word.first),
                                   static_cast<std::size_t>(word.end - word.first)));
    }
    return words;
}

std::string upperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

struct PageCase {
    const char* name;
    // The scores of each creature's table, the days all "2027-01-02".
    std::vector<std::vector<int>> scores;
};

void PrintTo(const PageCase& c, std::ostream* out) {
    *out << c.name;
}

const PageCase PAGE_CASES[] = {
    {"no scores yet", {{}, {}, {}}},
    {"short scores", {{35, 7}, {1234, 80, 9}, {5}}},
    {"full tables of two digits", {{99, 98, 97, 96, 95}, {89, 88, 87, 86, 85}, {79, 78, 77, 76, 75}}},
    {"seven digits", {{9999999, 12}, {1234567}, {7654321, 1, 2, 3, 4}}},
    {"eight digits beside short ones", {{99999999}, {3}, {}}},
    {"the longest scores kept", {{999999999, 5}, {999999999}, {999999999, 999999998, 999999997}}},
    {"one full table of the longest", {{}, {999999999, 999999999, 999999999, 999999999, 999999999}, {}}},
};

class BestScoresLayout : public ::testing::TestWithParam<PageCase> {
protected:
    void SetUp() override {
        for (int table = 0; table < ROSTER_SIZE; ++table) {
            for (int score : GetParam().scores[static_cast<std::size_t>(table)]) {
                scores.enter(ROSTER[table].name, score, "2027-01-02");
            }
        }
        rows = BestScoresPage::layOut(scores);
    }

    // The tables as a reader sees them: the page's entries parted at the two widest runs of columns that
    // no entry shows a character in, which must be wider than every other such run.
    void findTables() {
        const std::vector<bool> lit = litColumns(rows);
        const std::vector<Span> shown = runsWhere(Span{0, 80}, [&](int column) { return lit[column]; });
        ASSERT_FALSE(shown.empty());
        const int first = shown.front().first;
        const int end = shown.back().end;
        std::vector<Span> gaps = runsWhere(Span{first, end}, [&](int column) { return !lit[column]; });
        ASSERT_GE(gaps.size(), 2u);
        std::stable_sort(gaps.begin(), gaps.end(),
                         [](const Span& a, const Span& b) { return a.end - a.first > b.end - b.first; });
        const int between = gaps[1].end - gaps[1].first;
        for (std::size_t i = 2; i < gaps.size(); ++i) {
            ASSERT_LT(gaps[i].end - gaps[i].first, between)
                << "a gap within a table, at column " << gaps[i].first
                << ", is as wide as one between tables";
        }
        const bool inOrder = gaps[0].first < gaps[1].first;
        const Span left = inOrder ? gaps[0] : gaps[1];
        const Span right = inOrder ? gaps[1] : gaps[0];
        tables = {Span{first, left.first}, Span{left.end, right.first}, Span{right.end, end}};
    }

    BestScores scores;
    std::vector<std::string> rows;
    std::vector<Span> tables;
};

TEST_P(BestScoresLayout, TablesStandClearOfTheBordersAndOfEachOther) {
    ASSERT_EQ(rows.size(), 24u);
    for (const std::string& row : rows) {
        ASSERT_EQ(row.size(), 80u);
        EXPECT_TRUE(row.front() == row.back() && (row.front() == '|' || row.front() == '+')) << row;
    }
    ASSERT_NO_FATAL_FAILURE(findTables());
    EXPECT_GE(tables[0].first, 3) << "the places touch the left border";
    EXPECT_LE(tables[2].end, 77) << "the days touch the right border";
    for (int table = 0; table < ROSTER_SIZE; ++table) {
        const std::vector<BestScore>& kept = scores.table(ROSTER[table].name);
        for (int place = 0; place < BestScores::TABLE_SIZE; ++place) {
            std::vector<std::string> expected = {std::to_string(place + 1) + "."};
            if (place < static_cast<int>(kept.size())) {
                expected.push_back(std::to_string(kept[static_cast<std::size_t>(place)].score));
                expected.push_back("2027-01-02");
            } else {
                expected.push_back("-");
            }
            EXPECT_EQ(wordsIn(rows[FIRST_ENTRY_ROW + place], tables[table]), expected)
                << ROSTER[table].name << "'s table, place " << place + 1;
        }
        // The heading stands over the middle of its table.
        const std::vector<Span> heading = wordSpans(rows[HEADING_ROW], Span{1, 79});
        ASSERT_EQ(heading.size(), static_cast<std::size_t>(ROSTER_SIZE));
        EXPECT_EQ(wordsIn(rows[HEADING_ROW], heading[static_cast<std::size_t>(table)]),
                  std::vector<std::string>{upperCase(ROSTER[table].name)});
        const Span& over = heading[static_cast<std::size_t>(table)];
        EXPECT_LE(std::abs((over.first + over.end) - (tables[table].first + tables[table].end)), 2)
            << ROSTER[table].name << "'s heading is not over the middle of its table";
    }
}

// In each table the places stand in one column, the scores end in one column and the days begin in one.
TEST_P(BestScoresLayout, PlacesScoresAndDaysAreAligned) {
    ASSERT_NO_FATAL_FAILURE(findTables());
    for (int table = 0; table < ROSTER_SIZE; ++table) {
        const std::vector<Span> top = wordSpans(rows[FIRST_ENTRY_ROW], tables[table]);
        ASSERT_GE(top.size(), 2u);
        int dayStart = -1;
        for (int place = 0; place < BestScores::TABLE_SIZE; ++place) {
            const std::vector<Span> words = wordSpans(rows[FIRST_ENTRY_ROW + place], tables[table]);
            ASSERT_GE(words.size(), 2u);
            EXPECT_EQ(words[0].first, top[0].first) << ROSTER[table].name << ", place " << place + 1;
            EXPECT_EQ(words[1].end, top[1].end) << ROSTER[table].name << ", place " << place + 1;
            if (words.size() == 3) {
                EXPECT_TRUE(dayStart == -1 || words[2].first == dayStart)
                    << ROSTER[table].name << ", place " << place + 1;
                dayStart = words[2].first;
            }
        }
    }
}

TEST_P(BestScoresLayout, EachHeadingHasItsCreaturesColour) {
    for (int table = 0; table < ROSTER_SIZE; ++table) {
        const std::string heading = upperCase(ROSTER[table].name);
        const std::size_t at = rows[HEADING_ROW].find(heading);
        ASSERT_NE(at, std::string::npos) << heading;
        for (std::size_t column = at; column < at + heading.size(); ++column) {
            EXPECT_EQ(BestScoresPage::colourAt(static_cast<int>(column), HEADING_ROW), ROSTER[table].colour)
                << heading << " at column " << column;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scores, BestScoresLayout, ::testing::ValuesIn(PAGE_CASES));

} // namespace

#include "BestScores.h"

#include "resources/Roster.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

const std::vector<std::string> BestScores::CREATURES = rosterNames();

namespace {

const char* const FIRST_LINE = "zentho best scores 1";
const char* const LAST_LINE = "end";

// The days a date may name: those of four-digit years from the calendar time's beginning on.
const int FIRST_YEAR = 1970;
const int LAST_YEAR = 9999;
const char* const FIRST_DATE = "1970-01-01";
const char* const LAST_DATE = "9999-12-31";
// The first and last seconds of those days in UTC, as 64-bit numbers: the last lies beyond a 32-bit time_t,
// as the web build's is.
const std::int64_t FIRST_SECOND = 0;
const std::int64_t LAST_SECOND = 253402300799;

bool isCreature(const std::string& name) {
    return std::find(BestScores::CREATURES.begin(), BestScores::CREATURES.end(), name) !=
           BestScores::CREATURES.end();
}

// Empty text needs its own test, because all_of is true for an empty range. The cast keeps isdigit
// defined for characters with negative values.
bool allDigits(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                        [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// A score as the text writes it: one to nine digits.
bool readScore(const std::string& text, int* score) {
    // Nine digits give at most 999999999, which is also MAX_SCORE, so enter does not refuse a
    // score read here for its size. Leading zeros are accepted: "007" reads as 7.
    if (!allDigits(text) || text.size() > 9) {
        return false;
    }
    *score = std::stoi(text);
    return true;
}

// "YYYY-MM-DD" with a month from 01 to 12 and a day from 01 to 31.
bool isDate(const std::string& text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return false;
    }
    const std::string year = text.substr(0, 4);
    const std::string month = text.substr(5, 2);
    const std::string day = text.substr(8, 2);
    if (!allDigits(year) || !allDigits(month) || !allDigits(day)) {
        return false;
    }
    return std::stoi(month) >= 1 && std::stoi(month) <= 12 && std::stoi(day) >= 1 && std::stoi(day) <= 31;
}

// The text's lines without their line feeds; false when the last one has none, as in a file cut short.
bool splitLines(const std::string& text, std::vector<std::string>* lines) {
    // The final line feed guarantees that each find below succeeds; without it, npos + 1 would
    // wrap to 0 and the loop would start over. Refusing empty text also means callers get at least
    // one line.
    if (text.empty() || text.back() != '\n') {
        return false;
    }
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        lines->push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return true;
}

// The blank-separated fields of a line; any other number of blanks than one between fields makes an empty
// field.
std::vector<std::string> fieldsOf(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    // "a  b" with two blanks gives "a", "" and "b", so a stray blank changes the field count or
    // leaves a field that fails its check.
    for (std::size_t blank = line.find(' '); blank != std::string::npos; blank = line.find(' ', start)) {
        fields.push_back(line.substr(start, blank - start));
        start = blank + 1;
    }
    fields.push_back(line.substr(start));
    return fields;
}

} // namespace

int BestScores::enter(const std::string& creature, int score, const std::string& date) {
    if (!isCreature(creature) || score < 0 || score > MAX_SCORE) {
        return 0;
    }
    // The brackets create a missing table, so this comes after the checks: a refused name adds
    // nothing to the map.
    std::vector<BestScore>& entries = m_tables[creature];
    std::size_t place = 0;
    // Equal scores are passed over. With 90, 70, 70, 50 in the table, a new 70 stops at index 3
    // and takes place 4.
    while (place < entries.size() && entries[place].score >= score) {
        ++place;
    }
    if (place >= static_cast<std::size_t>(TABLE_SIZE)) {
        return 0;
    }
    entries.insert(entries.begin() + static_cast<long>(place), BestScore{score, date});
    // One insertion can exceed the limit by one entry at most, so dropping the last is enough.
    if (entries.size() > static_cast<std::size_t>(TABLE_SIZE)) {
        entries.pop_back();
    }
    return static_cast<int>(place) + 1;
}

const std::vector<BestScore>& BestScores::table(const std::string& creature) const {
    // Being static, the empty table outlives the call, so a reference to it stays valid.
    static const std::vector<BestScore> none;
    const auto found = m_tables.find(creature);
    return found == m_tables.end() ? none : found->second;
}

// Comparing through table() makes a creature with no table equal to one whose table is empty.
bool BestScores::operator==(const BestScores& other) const {
    for (const std::string& creature : CREATURES) {
        if (table(creature) != other.table(creature)) {
            return false;
        }
    }
    return true;
}

std::string BestScores::toText() const {
    std::string text = std::string(FIRST_LINE) + "\n";
    for (const std::string& creature : CREATURES) {
        for (const BestScore& entry : table(creature)) {
            text += creature + " " + std::to_string(entry.score) + " " + entry.date + "\n";
        }
    }
    return text + LAST_LINE + "\n";
}

bool BestScores::fromText(const std::string& text, std::string* problem) {
    std::vector<std::string> lines;
    if (!splitLines(text, &lines)) {
        *problem = "its last line is cut short";
        return false;
    }
    if (lines.front() != FIRST_LINE) {
        *problem = "it does not start with \"" + std::string(FIRST_LINE) + "\"";
        return false;
    }
    if (lines.size() < 2 || lines.back() != LAST_LINE) {
        *problem = "it does not end with \"" + std::string(LAST_LINE) + "\"";
        return false;
    }
    BestScores read;
    std::map<std::string, int> counts;
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        const std::string where = "line " + std::to_string(i + 1);
        const std::vector<std::string> fields = fieldsOf(lines[i]);
        int score = 0;
        if (fields.size() != 3 || !isCreature(fields[0]) || !readScore(fields[1], &score) ||
            !isDate(fields[2])) {
            *problem = where + " is not a creature, a score and a date";
            return false;
        }
        // Counted here because enter would drop a sixth score without an error.
        if (++counts[fields[0]] > TABLE_SIZE) {
            *problem = where + " is one score too many for " + fields[0];
            return false;
        }
        // Entries are ranked again as they go in, so the text need not be sorted; equal scores
        // keep their order in the text.
        read.enter(fields[0], score, fields[2]);
    }
    *this = read;
    return true;
}

std::string dateOf(std::time_t second) {
    // Clamped in UTC first, so that the local calendar never overflows, then in local time, which lies up
    // to a day either side: every date written is one that the file's reader takes back.
    const std::time_t clamped =
        static_cast<std::time_t>(std::clamp<std::int64_t>(second, FIRST_SECOND, LAST_SECOND));
    std::tm local{};
    if (localtime_r(&clamped, &local) == nullptr || local.tm_year < FIRST_YEAR - 1900) {
        return FIRST_DATE;
    }
    if (local.tm_year > LAST_YEAR - 1900) {
        return LAST_DATE;
    }
    char text[sizeof "YYYY-MM-DD"];
    if (std::strftime(text, sizeof text, "%Y-%m-%d", &local) == 0) {
        return FIRST_DATE;
    }
    return text;
}

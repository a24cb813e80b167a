/*
 * Turns operations on verified games into single SQL statements and turns the rows they give back
 * into entries. Since each statement commits on its own, no operation relies on a transaction: the
 * unique id makes enter() sound when servers race, and find() then supplies the entry that won.
 * Rows of entries are read through entriesOf(), which relies on the column order in ENTRY_COLUMNS.
 * The order by score and then seq is written twice, in placeOf() and list(), and the two must
 * agree.
 */
#include "ScoreTables.h"

#include "UtcTime.h"

#include <cstdio>
#include <cstdlib>

namespace {

// entriesOf() reads these by position, 0 to 7, so a change here must be made there too. The column
// began holds an entry's date, and seq its order.
const char* const ENTRY_COLUMNS = "id, name, creature, score, steps, began, submitted, seq";

bool readInteger(const std::string& text, std::int64_t* value) {
    char* end = nullptr;
    *value = std::strtoll(text.c_str(), &end, 10);
    // The whole text must be the number: "12x" stops at the x and is refused. Empty text needs its
    // own test, since there the end is reached at once.
    return !text.empty() && *end == '\0';
}

} // namespace

int ScoreTables::enter(const ScoreEntry& entry, const std::string& replay, ScoreEntry* stored,
                       bool* entered) {
    const std::int64_t submitted = UtcTime::now();
    SqlRows rows;
    // A new id gives one row with its seq; a conflict inserts nothing and gives no row. The row
    // count thus tells the cases apart, with no gap between a test and the insert.
    const int ran = m_database.run(
        "INSERT INTO submissions (id, name, creature, score, steps, began, submitted, replay)"
        " VALUES ($1, $2, $3, $4, $5, $6, $7, $8) ON CONFLICT (id) DO NOTHING RETURNING seq",
        {SqlValue::ofText(entry.id), SqlValue::ofText(entry.name), SqlValue::ofText(entry.creature),
         SqlValue::ofInteger(entry.score), SqlValue::ofInteger(entry.steps), SqlValue::ofText(entry.date),
         SqlValue::ofInteger(submitted), SqlValue::ofBytes(replay)},
        &rows);
    if (ran != 0) {
        return -1;
    }
    *entered = rows.size() == 1;
    if (*entered) {
        *stored = entry;
        // The same time that was bound to the insert, so the entry returned matches the row
        // without reading it back.
        stored->submitted = submitted;
        return readInteger(rows[0][0], &stored->order) ? 0 : -1;
    }
    // Entered before, by this server or another: the entry as it was first entered.
    bool found = false;
    if (find(entry.id, stored, &found) != 0 || !found) {
        return -1;
    }
    return 0;
}

int ScoreTables::find(const std::string& id, ScoreEntry* entry, bool* found) {
    SqlRows rows;
    if (m_database.run(std::string("SELECT ") + ENTRY_COLUMNS + " FROM submissions WHERE id = $1",
                       {SqlValue::ofText(id)}, &rows) != 0) {
        return -1;
    }
    std::vector<ScoreEntry> entries;
    if (entriesOf(rows, &entries) != 0) {
        return -1;
    }
    *found = !entries.empty();
    if (*found) {
        *entry = entries[0];
    }
    return 0;
}

int ScoreTables::replayOf(const std::string& id, std::string* replay, bool* found) {
    SqlRows rows;
    if (m_database.run("SELECT replay FROM submissions WHERE id = $1", {SqlValue::ofText(id)}, &rows) != 0) {
        return -1;
    }
    *found = rows.size() == 1;
    if (*found) {
        *replay = rows[0][0];
    }
    return 0;
}

int ScoreTables::placeOf(const ScoreEntry& entry, int* place) {
    SqlRows rows;
    // Counts the entries ranked ahead, so the place is one more. With scores 50, 40 and 40, the
    // later 40 has two ahead and is third. The entry never counts itself, as its seq is not below
    // its own.
    if (m_database.run("SELECT COUNT(*) FROM submissions WHERE creature = $1"
                       " AND (score > $2 OR (score = $2 AND seq < $3))",
                       {SqlValue::ofText(entry.creature), SqlValue::ofInteger(entry.score),
                        SqlValue::ofInteger(entry.order)},
                       &rows) != 0) {
        return -1;
    }
    std::int64_t better = 0;
    if (rows.size() != 1 || !readInteger(rows[0][0], &better)) {
        return -1;
    }
    *place = static_cast<int>(better) + 1;
    return 0;
}

int ScoreTables::list(const TableQuery& query, std::vector<ScoreEntry>* entries) {
    SqlRows rows;
    // An entry submitted exactly at the upper bound is left out, so adjoining days never share
    // one.
    if (m_database.run(std::string("SELECT ") + ENTRY_COLUMNS +
                           " FROM submissions WHERE creature = $1 AND submitted >= $2 AND submitted < $3"
                           " ORDER BY score DESC, seq ASC LIMIT $4",
                       {SqlValue::ofText(query.creature), SqlValue::ofInteger(query.from),
                        SqlValue::ofInteger(query.until), SqlValue::ofInteger(query.limit)},
                       &rows) != 0) {
        return -1;
    }
    return entriesOf(rows, entries);
}

int ScoreTables::entriesOf(const SqlRows& rows, std::vector<ScoreEntry>* entries) {
    for (const std::vector<std::string>& row : rows) {
        ScoreEntry entry;
        std::int64_t score = 0;
        std::int64_t steps = 0;
        // The size is tested first, which keeps the indexing after it within the row.
        if (row.size() != 8 || !readInteger(row[3], &score) || !readInteger(row[4], &steps) ||
            !readInteger(row[6], &entry.submitted) || !readInteger(row[7], &entry.order)) {
            std::fprintf(stderr, "zentho-scores: the database holds a row that is no entry\n");
            // Entries from earlier rows stay in the list, so a caller must not use it after -1.
            return -1;
        }
        entry.id = row[0];
        entry.name = row[1];
        entry.creature = row[2];
        entry.score = static_cast<int>(score);
        entry.steps = static_cast<int>(steps);
        entry.date = row[5];
        entries->push_back(entry);
    }
    return 0;
}

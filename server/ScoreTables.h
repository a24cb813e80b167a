#pragma once

#include "ScoreDatabase.h"
#include "ScoreEntry.h"

#include <cstdint>
#include <string>
#include <vector>

// Which entries of one creature's table to list: those submitted from `from` up to, not including, `until`
// (seconds since 1970), the best `limit` of them.
struct TableQuery {
    std::string creature;
    std::int64_t from = 0;
    std::int64_t until = INT64_MAX;
    int limit = 10;
};

// The tables of verified games, kept in a database. The database holds everything: a replay entered twice,
// through any server on the same database, is one entry, since its id is the table's unique key. Entries are
// ranked by score, and equal scores by the order of their submission.
class ScoreTables {
public:
    explicit ScoreTables(ScoreDatabase& database) : m_database(database) {}

    // Enters the game with its replay's bytes, submitted now, unless an entry of the same id is there.
    // 0 with the entry as it stands in the table in `stored` and whether it was entered now in `entered`;
    // -1 when the database fails.
    int enter(const ScoreEntry& entry, const std::string& replay, ScoreEntry* stored, bool* entered);
    // The entry of that id. 0 with whether it is there; -1 when the database fails.
    int find(const std::string& id, ScoreEntry* entry, bool* found);
    // The replay's bytes of the entry of that id. 0 with whether it is there; -1 when the database fails.
    int replayOf(const std::string& id, std::string* replay, bool* found);
    // The entry's place, from 1, in its creature's table of all time. 0, or -1 when the database fails.
    int placeOf(const ScoreEntry& entry, int* place);
    // The best entries that the query asks for, best first. 0, or -1 when the database fails.
    int list(const TableQuery& query, std::vector<ScoreEntry>* entries);

private:
    // The entries of the rows, whose columns are those that ENTRY_COLUMNS lists; -1 for a row that is not.
    static int entriesOf(const SqlRows& rows, std::vector<ScoreEntry>* entries);

    ScoreDatabase& m_database;
};

/*
 * Runs SQL statements on one SQLite connection and gives their rows back as strings. open() makes
 * the connection, sets the wait for a locked file and then runs SET_UP; only an object whose
 * set-up succeeded reaches the caller. run() takes the mutex, prepares a statement, binds its
 * values, steps through the rows and finalizes it, so nothing prepared outlives the call. Failures
 * are told on standard error and come back as -1 or a null pointer.
 */
#include "SqliteDatabase.h"

#include <sqlite3.h>

#include <cstdio>

namespace {

// How long a statement waits for another process that holds the file's lock, in milliseconds.
const int BUSY_WAIT_MS = 10000;

// Run at every open. IF NOT EXISTS leaves a table that is there alone, so a column changed here
// does not reach a file already made.
const char* const SET_UP =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=FULL;"
    "CREATE TABLE IF NOT EXISTS submissions ("
    " seq INTEGER PRIMARY KEY AUTOINCREMENT,"
    " id TEXT NOT NULL UNIQUE,"
    " name TEXT NOT NULL,"
    " creature TEXT NOT NULL,"
    " score INTEGER NOT NULL,"
    " steps INTEGER NOT NULL,"
    " began TEXT NOT NULL,"
    " submitted INTEGER NOT NULL,"
    " replay BLOB NOT NULL);"
    "CREATE INDEX IF NOT EXISTS submissions_by_score ON submissions (creature, score DESC, seq);"
    "CREATE INDEX IF NOT EXISTS submissions_by_day ON submissions (creature, submitted);";

// Binds the value to the parameter $n of the statement.
int bind(sqlite3_stmt* statement, int n, const SqlValue& value) {
    // Looked up by name, since SQLite numbers such parameters by first appearance: in a statement
    // with $2 before $1, $2 has index 1.
    const int index = sqlite3_bind_parameter_index(statement, ("$" + std::to_string(n)).c_str());
    // A value that the statement has no parameter for fails the run instead of being dropped.
    if (index == 0) {
        return SQLITE_RANGE;
    }
    switch (value.kind) {
    case SqlValue::Kind::INTEGER:
        return sqlite3_bind_int64(statement, index, value.integer);
    case SqlValue::Kind::BYTES:
        return sqlite3_bind_blob64(statement, index, value.text.data(), value.text.size(), SQLITE_TRANSIENT);
    case SqlValue::Kind::TEXT:
        break;
    }
    return sqlite3_bind_text64(statement, index, value.text.data(), value.text.size(), SQLITE_TRANSIENT,
                               SQLITE_UTF8);
}

std::vector<std::string> rowOf(sqlite3_stmt* statement) {
    std::vector<std::string> row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        // Bytes first, then their count: sqlite3_column_bytes tells the length of what was just converted.
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        const int length = sqlite3_column_bytes(statement, column);
        if (sqlite3_column_type(statement, column) == SQLITE_INTEGER) {
            row.push_back(std::to_string(sqlite3_column_int64(statement, column)));
        } else {
            row.emplace_back(bytes == nullptr ? "" : std::string(bytes, static_cast<std::size_t>(length)));
        }
    }
    return row;
}

} // namespace

std::unique_ptr<SqliteDatabase> SqliteDatabase::open(const std::string& path) {
    sqlite3* connection = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    if (sqlite3_open_v2(path.c_str(), &connection, flags, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "zentho-scores: the database %s cannot be opened: %s\n", path.c_str(),
                     connection == nullptr ? "out of memory" : sqlite3_errmsg(connection));
        // A failed open can still hand back a connection, which has to be closed; closing null
        // does nothing.
        sqlite3_close(connection);
        return nullptr;
    }
    sqlite3_busy_timeout(connection, BUSY_WAIT_MS);
    // From here on the object owns the connection, so a failed set-up closes it through the
    // destructor.
    std::unique_ptr<SqliteDatabase> database(new SqliteDatabase(connection));
    if (database->runPlain(SET_UP) != 0) {
        std::fprintf(stderr, "zentho-scores: the database %s cannot hold the tables\n", path.c_str());
        return nullptr;
    }
    return database;
}

SqliteDatabase::~SqliteDatabase() {
    sqlite3_close(m_connection);
}

int SqliteDatabase::runPlain(const char* statements) {
    char* reason = nullptr;
    if (sqlite3_exec(m_connection, statements, nullptr, nullptr, &reason) != SQLITE_OK) {
        std::fprintf(stderr, "zentho-scores: the database's set-up failed: %s\n",
                     reason == nullptr ? "unknown" : reason);
        sqlite3_free(reason);
        return -1;
    }
    return 0;
}

int SqliteDatabase::failed(const std::string& what) {
    std::fprintf(stderr, "zentho-scores: %s failed: %s\n", what.c_str(), sqlite3_errmsg(m_connection));
    return -1;
}

int SqliteDatabase::run(const std::string& statement, const std::vector<SqlValue>& values, SqlRows* rows) {
    // Held to the end, because SQLite's error message belongs to the connection: another thread's
    // statement in between could replace it.
    const std::lock_guard<std::mutex> lock(m_mutex);
    sqlite3_stmt* prepared = nullptr;
    // On failure `prepared` stays null, so there is nothing to finalize.
    if (sqlite3_prepare_v2(m_connection, statement.c_str(), -1, &prepared, nullptr) != SQLITE_OK) {
        return failed("a statement");
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (bind(prepared, static_cast<int>(i) + 1, values[i]) != SQLITE_OK) {
            const int result = failed("binding a value");
            sqlite3_finalize(prepared);
            return result;
        }
    }
    int stepped = SQLITE_ROW;
    while ((stepped = sqlite3_step(prepared)) == SQLITE_ROW) {
        if (rows != nullptr) {
            rows->push_back(rowOf(prepared));
        }
    }
    // The reason is read before finalizing, while it still belongs to this step. Rows read before
    // a failure stay in `rows`.
    const int result = stepped == SQLITE_DONE ? 0 : failed("a statement");
    sqlite3_finalize(prepared);
    return result;
}

#pragma once

#include "ScoreDatabase.h"

#include <memory>
#include <mutex>
#include <string>

struct sqlite3;

// The tables in one SQLite file, the server's default. The file is written ahead in WAL mode and every
// commit is synced to the disk before it returns (synchronous=FULL), so an answered submission survives the
// server's end, however sudden. One connection serves every thread, one statement at a time.
class SqliteDatabase : public ScoreDatabase {
public:
    // Opens the file, making it and its table when it is new. Null, after one line on standard error naming
    // the file and why, when it cannot be opened or is no database of the server's.
    static std::unique_ptr<SqliteDatabase> open(const std::string& path);
    ~SqliteDatabase() override;

    int run(const std::string& statement, const std::vector<SqlValue>& values, SqlRows* rows) override;

private:
    explicit SqliteDatabase(sqlite3* connection) : m_connection(connection) {}
    // Runs statements that take no values, as the set-up does. 0, or -1 after saying why.
    int runPlain(const char* statements);
    // Says on standard error what failed, with SQLite's reason.
    int failed(const std::string& what);

    sqlite3* m_connection;
    std::mutex m_mutex;
};

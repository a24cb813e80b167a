#pragma once

#include "ScoreDatabase.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct pg_conn;

// The tables in PostgreSQL (libpq), for servers that share them: everything that matters is in the
// database, so any number of servers may serve the same tables. Each statement commits on its own before it
// returns. A thread takes a connection from the server's own pool for each statement, and a new one is made
// when none is free; one that broke is dropped and the statement is tried once more on a fresh one.
class PostgresDatabase : public ScoreDatabase {
public:
    // Connects as the connection string says and makes the table when the database has none yet. Null,
    // after one line on standard error saying why, when it cannot connect or make the table.
    static std::unique_ptr<PostgresDatabase> open(const std::string& connectionString);
    ~PostgresDatabase() override;

    int run(const std::string& statement, const std::vector<SqlValue>& values, SqlRows* rows) override;

private:
    explicit PostgresDatabase(std::string connectionString)
        : m_connectionString(std::move(connectionString)) {}
    // A connection from the pool, or a new one; null, after saying why, when none can be made.
    pg_conn* take();
    // Gives the connection back to the pool, or closes it when it broke.
    void giveBack(pg_conn* connection);
    // Runs the statement on the connection: 0, -1 when the statement failed, or 1 when the connection broke
    // before it was done.
    static int runOn(pg_conn* connection, const std::string& statement, const std::vector<SqlValue>& values,
                     SqlRows* rows);

    const std::string m_connectionString;
    std::mutex m_mutex;
    std::vector<pg_conn*> m_free;
};

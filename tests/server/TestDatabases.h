#pragma once

#include <ostream>
#include <string>
#include <vector>

// Where a server under test keeps its tables.
enum class Backend { SQLITE, POSTGRES };

// The name of the backend, for the names of tests: "SQLite", "PostgreSQL".
std::string backendName(Backend backend);
// How GoogleTest shows the backend: by its name.
void PrintTo(Backend backend, std::ostream* out);

// A database of its own for one test, on either backend: a new SQLite file in a temporary folder, or a new
// database in the tests' PostgreSQL. That PostgreSQL is the one the test command started (its record named
// by ZENTHO_TEST_POSTGRES), or else one that this process starts on first use and stops when it ends.
class TestDatabase {
public:
    explicit TestDatabase(Backend backend);
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    // Whether the database is there to use; when not, why is in failure().
    bool ready() const { return m_failure.empty(); }
    const std::string& failure() const { return m_failure; }
    // The server's arguments that name it: --database FILE or --postgres CONNINFO.
    std::vector<std::string> serverArguments() const;
    // The connection string of the PostgreSQL database; "" for SQLite.
    const std::string& connectionString() const { return m_connection; }
    // The SQLite file; "" for PostgreSQL.
    const std::string& file() const { return m_file; }

private:
    Backend m_backend;
    std::string m_folder;
    std::string m_file;
    std::string m_connection;
    std::string m_failure;
};

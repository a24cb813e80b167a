/*
 * Gives each test a database of its own and the server arguments that name it. For SQLite that is
 * just a file path in a new folder; for PostgreSQL the constructor creates a database on a cluster
 * shared by the whole process. Failures are kept as text, and an empty text means success, which
 * is what ready() goes by.
 */
#include "TestDatabases.h"

#include <libpq-fe.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const std::string CLUSTER_SCRIPT = std::string(ZENTHO_SOURCE_DIR) + "/tests/server/postgres-for-tests.sh";

// An unreadable or empty file gives "".
std::string firstLineOf(const std::string& path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return line;
}

// The PostgreSQL of the tests: the test command's, or one of this process's own, stopped at its end.
class TestCluster {
public:
    // Built at the first call, so a run with only SQLite databases starts no cluster; destroyed
    // when the process exits normally.
    static TestCluster& instance() {
        static TestCluster cluster;
        return cluster;
    }
    ~TestCluster() {
        // m_ownRecord is empty when the cluster is the test command's, which is then left running.
        // It is set before the start is tried, so a failed start is followed by a stop as well.
        if (!m_ownRecord.empty() &&
            std::system(("'" + CLUSTER_SCRIPT + "' stop '" + m_ownRecord + "'").c_str()) != 0) {
            std::fprintf(stderr, "the tests' PostgreSQL recorded in %s did not stop\n", m_ownRecord.c_str());
        }
    }
    // The connection string of its database "postgres"; "" when there is no cluster.
    const std::string& connectionString() const { return m_connection; }

private:
    TestCluster() {
        const char* shared = std::getenv("ZENTHO_TEST_POSTGRES");
        std::string record = shared == nullptr ? "" : shared;
        if (record.empty()) {
            m_ownRecord = fs::temp_directory_path() / ("zentho-postgres-" + std::to_string(getpid()));
            if (std::system(("'" + CLUSTER_SCRIPT + "' start '" + m_ownRecord + "'").c_str()) != 0) {
                return;
            }
            record = m_ownRecord;
        }
        // Two steps: the record's first line names a folder, and the first line of that folder's
        // conninfo file is the connection string.
        m_connection = firstLineOf(firstLineOf(record) + "/conninfo");
    }

    std::string m_ownRecord;
    std::string m_connection;
};

// Runs the statement on the cluster's database "postgres"; "" or why it failed.
std::string runOnCluster(const std::string& statement) {
    // PQfinish is due even when the connection failed, and the error message belongs to the
    // connection, so it is copied before that.
    PGconn* connection = PQconnectdb(TestCluster::instance().connectionString().c_str());
    std::string failure;
    if (PQstatus(connection) != CONNECTION_OK) {
        failure = PQerrorMessage(connection);
    } else {
        PGresult* result = PQexec(connection, statement.c_str());
        // A statement that returns rows, such as a SELECT, has another status and would count as
        // failed.
        if (PQresultStatus(result) != PGRES_COMMAND_OK) {
            failure = PQerrorMessage(connection);
        }
        PQclear(result);
    }
    PQfinish(connection);
    return failure;
}

std::atomic<int> databasesMade{0};

} // namespace

std::string backendName(Backend backend) {
    return backend == Backend::SQLITE ? "SQLite" : "PostgreSQL";
}

void PrintTo(Backend backend, std::ostream* out) {
    *out << backendName(backend);
}

TestDatabase::TestDatabase(Backend backend) : m_backend(backend) {
    if (backend == Backend::SQLITE) {
        char folder[] = "/tmp/zentho-scores-test.XXXXXX";
        if (mkdtemp(folder) == nullptr) {
            m_failure = "no temporary folder";
            return;
        }
        m_folder = folder;
        m_file = m_folder + "/tables.sqlite";
        return;
    }
    const std::string& cluster = TestCluster::instance().connectionString();
    if (cluster.empty()) {
        m_failure = "the tests' PostgreSQL did not start";
        return;
    }
    // The process id keeps apart test processes that share a cluster, and the counter the
    // databases of one process: scores_4211_1, then scores_4211_2.
    const std::string name = "scores_" + std::to_string(getpid()) + "_" + std::to_string(++databasesMade);
    m_failure = runOnCluster("CREATE DATABASE " + name);
    // Only the database name changes: "host=/tmp/pg dbname=postgres" becomes "host=/tmp/pg
    // dbname=scores_4211_1".
    const std::string suffix = "dbname=postgres";
    m_connection = cluster.substr(0, cluster.rfind(suffix)) + "dbname=" + name;
}

TestDatabase::~TestDatabase() {
    if (!m_folder.empty()) {
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }
}

std::vector<std::string> TestDatabase::serverArguments() const {
    if (m_backend == Backend::SQLITE) {
        return {"--database", m_file};
    }
    return {"--postgres", m_connection};
}

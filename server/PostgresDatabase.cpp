#include "PostgresDatabase.h"

#include <libpq-fe.h>

#include <cstdio>

namespace {

// The type of a bytea column, as PostgreSQL numbers its types.
const Oid BYTEA_TYPE = 17;

// Made under a lock of the database's own, so that servers that start together on a new database do not
// make the table twice.
const char* const SET_UP =
    "BEGIN;"
    "SELECT pg_advisory_xact_lock(7254919);"
    "CREATE TABLE IF NOT EXISTS submissions ("
    " seq BIGSERIAL PRIMARY KEY,"
    " id TEXT NOT NULL UNIQUE,"
    " name TEXT NOT NULL,"
    " creature TEXT NOT NULL,"
    " score INTEGER NOT NULL,"
    " steps INTEGER NOT NULL,"
    " began TEXT NOT NULL,"
    " submitted BIGINT NOT NULL,"
    " replay BYTEA NOT NULL);"
    "CREATE INDEX IF NOT EXISTS submissions_by_score ON submissions (creature, score DESC, "
    "seq);"
    "CREATE INDEX IF NOT EXISTS submissions_by_day ON submissions (creature, submitted);"
    "COMMIT;";

// The server says what failed itself; PostgreSQL's notices, such as a table that is there already, are not
// for its users.
void ignoreNotice(void*, const char*) {}

// The value of a cell: bytes as they are, whatever else as its text.
std::string cellOf(const PGresult* result, int row, int column) {
    const char* text = PQgetvalue(result, row, column);
    if (PQftype(result, column) != BYTEA_TYPE) {
        return std::string(text, static_cast<std::size_t>(PQgetlength(result, row, column)));
    }
    std::size_t length = 0;
    unsigned char* bytes = PQunescapeBytea(reinterpret_cast<const unsigned char*>(text), &length);
    const std::string cell = bytes == nullptr ? "" : std::string(reinterpret_cast<char*>(bytes), length);
    PQfreemem(bytes);
    return cell;
}

} // namespace

std::unique_ptr<PostgresDatabase> PostgresDatabase::open(const std::string& connectionString) {
    std::unique_ptr<PostgresDatabase> database(new PostgresDatabase(connectionString));
    pg_conn* connection = database->take();
    if (connection == nullptr) {
        return nullptr;
    }
    PGresult* result = PQexec(connection, SET_UP);
    const bool made = PQresultStatus(result) == PGRES_COMMAND_OK;
    if (!made) {
        std::fprintf(stderr, "zentho-scores: the PostgreSQL database cannot hold the tables: %s",
                     PQerrorMessage(connection));
    }
    PQclear(result);
    database->giveBack(connection);
    return made ? std::move(database) : nullptr;
}

PostgresDatabase::~PostgresDatabase() {
    for (pg_conn* connection : m_free) {
        PQfinish(connection);
    }
}

pg_conn* PostgresDatabase::take() {
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_free.empty()) {
            pg_conn* connection = m_free.back();
            m_free.pop_back();
            return connection;
        }
    }
    pg_conn* connection = PQconnectdb(m_connectionString.c_str());
    if (PQstatus(connection) != CONNECTION_OK) {
        std::fprintf(stderr, "zentho-scores: cannot connect to PostgreSQL: %s", PQerrorMessage(connection));
        PQfinish(connection);
        return nullptr;
    }
    PQsetNoticeProcessor(connection, ignoreNotice, nullptr);
    return connection;
}

void PostgresDatabase::giveBack(pg_conn* connection) {
    if (PQstatus(connection) != CONNECTION_OK) {
        PQfinish(connection);
        return;
    }
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_free.push_back(connection);
}

int PostgresDatabase::run(const std::string& statement, const std::vector<SqlValue>& values, SqlRows* rows) {
    // A connection that broke while it waited in the pool (the database restarted) costs one more try.
    for (int attempt = 0; attempt < 2; ++attempt) {
        pg_conn* connection = take();
        if (connection == nullptr) {
            return -1;
        }
        const int ran = runOn(connection, statement, values, rows);
        giveBack(connection);
        if (ran <= 0) {
            return ran;
        }
    }
    return -1;
}

int PostgresDatabase::runOn(pg_conn* connection, const std::string& statement,
                            const std::vector<SqlValue>& values, SqlRows* rows) {
    std::vector<std::string> texts;
    texts.reserve(values.size());
    std::vector<const char*> pointers;
    std::vector<int> lengths;
    std::vector<int> formats;
    for (const SqlValue& value : values) {
        texts.push_back(value.kind == SqlValue::Kind::INTEGER ? std::to_string(value.integer) : value.text);
        pointers.push_back(texts.back().data());
        lengths.push_back(static_cast<int>(texts.back().size()));
        // Bytes go as they are; text and numbers as text, which PostgreSQL reads by the column's type.
        formats.push_back(value.kind == SqlValue::Kind::BYTES ? 1 : 0);
    }
    PGresult* result = PQexecParams(connection, statement.c_str(), static_cast<int>(values.size()), nullptr,
                                    pointers.data(), lengths.data(), formats.data(), 0);
    const ExecStatusType status = PQresultStatus(result);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        const bool broke = PQstatus(connection) != CONNECTION_OK;
        if (!broke) {
            std::fprintf(stderr, "zentho-scores: a statement failed: %s", PQerrorMessage(connection));
        }
        PQclear(result);
        return broke ? 1 : -1;
    }
    for (int row = 0; rows != nullptr && row < PQntuples(result); ++row) {
        std::vector<std::string> cells;
        for (int column = 0; column < PQnfields(result); ++column) {
            cells.push_back(cellOf(result, row, column));
        }
        rows->push_back(cells);
    }
    PQclear(result);
    return 0;
}

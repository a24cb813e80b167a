#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A value given to a statement: text, a whole number or bytes.
struct SqlValue {
    enum class Kind { TEXT, INTEGER, BYTES };
    Kind kind = Kind::TEXT;
    std::string text;
    std::int64_t integer = 0;

    static SqlValue ofText(const std::string& text) { return {Kind::TEXT, text, 0}; }
    static SqlValue ofInteger(std::int64_t integer) { return {Kind::INTEGER, "", integer}; }
    static SqlValue ofBytes(const std::string& bytes) { return {Kind::BYTES, bytes, 0}; }
};

// The rows a statement gave, each column as its text: whole numbers in decimal, bytes as they are.
using SqlRows = std::vector<std::vector<std::string>>;

// Where the tables are kept: a database that runs one statement at a time, each committed on its own, with
// its values bound to the parameters $1, $2, ... (never written into its text). SQLite and PostgreSQL
// implement it; ScoreTables holds what is asked of them. Every operation may be called from several threads
// at once.
class ScoreDatabase {
public:
    virtual ~ScoreDatabase() = default;

    // Runs the statement with its values and, when `rows` is given, keeps the rows it gave there. The
    // statement is committed before this returns. 0, or -1 after one line on standard error that says why.
    virtual int run(const std::string& statement, const std::vector<SqlValue>& values, SqlRows* rows) = 0;
};

#pragma once

#include <cstdint>
#include <string>

// One verified game in the tables, without its replay's bytes.
struct ScoreEntry {
    // The SHA-256 of the replay's bytes, in 64 lower-case hexadecimal digits: the same replay is the same
    // entry.
    std::string id;
    // The player's name, as it was checked (see PlayerName).
    std::string name;
    // The creature played, by its label in the roster: "sparkit".
    std::string creature;
    int score = 0;
    int steps = 0;
    // When the game began, as its replay's header gives it: "2027-01-02T05:06:07Z".
    std::string date;
    // When the entry was committed, in seconds since 1970 (UTC).
    std::int64_t submitted = 0;
    // The order in which entries were committed, given by the database: of two equal scores the earlier
    // submission comes first.
    std::int64_t order = 0;
};

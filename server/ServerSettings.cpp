/*
 * Turns the command line into the fields of ServerSettings. read() walks the arguments in pairs,
 * an option and then its value, and hands each pair to readValue(), which picks the field by the
 * option's name and has numbers checked against a range. The first mistake ends the walk and
 * leaves the fields of earlier pairs changed, so the settings are fit for use only after read()
 * returned 0. An option that is not given keeps the struct's default.
 */
#include "ServerSettings.h"

#include <cstdlib>
#include <limits>

namespace {

// The defaults in brackets are written out by hand: a default changed in ServerSettings.h has to
// be changed here too.
const char* const USAGE =
    "Usage: zentho-scores [OPTION]...\n"
    "Serves the world's tables of Zentho's best scores over HTTP: a game enters only when its replay,\n"
    "played back here, comes out as it says.\n"
    "\n"
    "Options:\n"
    "  --address ADDRESS        the address to listen on (127.0.0.1)\n"
    "  --port PORT              the port to listen on, 0 for any free one (8080)\n"
    "  --database FILE          the SQLite file of the tables (zentho-scores.sqlite)\n"
    "  --postgres CONNINFO      keep the tables in PostgreSQL instead, as the connection string says\n"
    "  --body-limit BYTES       the largest request body taken (2097152)\n"
    "  --rate PER_MINUTE        submissions an address may make a minute, 0 for any number (30)\n"
    "  --checks AT_ONCE         replays checked at once; more submissions are told to come back (4)\n"
    "  --read-timeout SECONDS   how long a slow client may take over each part of a request (10)\n"
    "  --trusted-proxy ADDRESS  the reverse proxy in front: the rate counts the client that the last\n"
    "                           address of its X-Forwarded-For names, not the proxy (none)\n"
    "  --checker PROGRAM        the program that checks a replay (zentho-scores-check beside this one)\n"
    "  --help                   this text\n"
    "\n"
    "It prints \"Listening on http://ADDRESS:PORT/\" once it listens, and ends on SIGTERM or SIGINT.\n"
    "Exit status: 0 after SIGTERM or SIGINT, 1 when it cannot listen or open its tables, 2 for a mistake\n"
    "on the command line.\n";

// The whole number in the text, from `lowest` to `highest`; false when it is not one.
bool readNumber(const std::string& text, long lowest, long highest, long* number) {
    // Digits alone pass, as strtol would also take leading spaces and a sign. Eighteen digits, at
    // most 999999999999999999, fit a 64-bit long, so strtol cannot overflow there.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 18) {
        return false;
    }
    *number = std::strtol(text.c_str(), nullptr, 10);
    return *number >= lowest && *number <= highest;
}

bool readInt(const std::string& text, long lowest, long highest, int* number) {
    // Read into a long first, so a number out of range leaves the int setting as it was. No
    // caller's upper bound is above the largest int, which keeps the cast exact.
    long read = 0;
    if (!readNumber(text, lowest, highest, &read)) {
        return false;
    }
    *number = static_cast<int>(read);
    return true;
}

} // namespace

bool ServerSettings::readValue(const std::string& option, const std::string& value) {
    const long most = std::numeric_limits<int>::max();
    if (option == "--address") {
        address = value;
        return !value.empty();
    }
    if (option == "--port") {
        return readInt(value, 0, 65535, &port);
    }
    if (option == "--database") {
        database = value;
        return !value.empty();
    }
    if (option == "--postgres") {
        postgres = value;
        return !value.empty();
    }
    if (option == "--body-limit") {
        return readNumber(value, 1, std::numeric_limits<long>::max(), &bodyLimit);
    }
    if (option == "--rate") {
        return readInt(value, 0, most, &ratePerMinute);
    }
    if (option == "--checks") {
        return readInt(value, 1, 1024, &checksAtOnce);
    }
    if (option == "--read-timeout") {
        return readInt(value, 1, 3600, &readTimeoutSeconds);
    }
    if (option == "--trusted-proxy") {
        trustedProxy = value;
        return !value.empty();
    }
    if (option == "--checker") {
        checker = value;
        return !value.empty();
    }
    return false;
}

int ServerSettings::read(int argc, const char* const argv[], std::ostream& out, std::ostream& errors) {
    // Whether --database was given, which the field of that name cannot tell because it has a
    // default.
    bool database = false;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--help") {
            out << USAGE;
            out.flush();
            return 1;
        }
        if (i + 1 >= argc) {
            errors << "zentho-scores: " << option << " is no option, or it needs a value (see --help)\n";
            return MISTAKE;
        }
        // The value is taken whatever it looks like: in "--address --help", --help becomes the
        // address.
        const std::string value = argv[++i];
        if (!readValue(option, value)) {
            errors << "zentho-scores: " << option << " " << value << " is not taken (see --help)\n";
            return MISTAKE;
        }
        database = database || option == "--database";
    }
    // Checked after the loop, so the order of the two options does not matter. readValue() refuses
    // an empty value, so postgres is filled here only if --postgres was given.
    if (database && !postgres.empty()) {
        errors << "zentho-scores: --database and --postgres are two places for the tables: give one\n";
        return MISTAKE;
    }
    return 0;
}

#pragma once

#include <ostream>
#include <string>

// What the server is told on its command line:
//
//     zentho-scores [--address 127.0.0.1] [--port 8080] [--database zentho-scores.sqlite | --postgres
//     CONNINFO]
//                   [--body-limit BYTES] [--rate PER_MINUTE] [--checks AT_ONCE] [--read-timeout SECONDS]
//                   [--trusted-proxy ADDRESS] [--checker PROGRAM]
struct ServerSettings {
    std::string address = "127.0.0.1";
    // 0 for any free port.
    int port = 8080;
    // The SQLite file, unless a PostgreSQL connection string is given.
    std::string database = "zentho-scores.sqlite";
    std::string postgres;
    // The largest body of a request taken, in bytes.
    long bodyLimit = 2L * 1024 * 1024;
    // Submissions an address may make a minute; 0 for no limit.
    int ratePerMinute = 30;
    // Checks that may run at once.
    int checksAtOnce = 4;
    // How long a client may take to send each part of a request, and to take each part of the answer.
    int readTimeoutSeconds = 10;
    // The reverse proxy whose X-Forwarded-For header names the client that the rate limit counts; "" for
    // none.
    std::string trustedProxy;
    // The checker program; "" for zentho-scores-check beside the server.
    std::string checker;

    // The exit status of a command line that starts no server: --help, or a mistake.
    static constexpr int MISTAKE = 2;

    // Reads the arguments after the program's name. 0 when they start the server; 1 after writing the usage
    // to `out` for --help; MISTAKE after one line on `errors` naming the argument that is wrong.
    int read(int argc, const char* const argv[], std::ostream& out, std::ostream& errors);

private:
    // Reads the option's value into the setting it names; false when it is not one.
    bool readValue(const std::string& option, const std::string& value);
};

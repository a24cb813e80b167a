#pragma once

#include <string>

// What a score server's answer to a submitted replay means to the player: the line the program prints and
// its exit status. The answer is read as untrusted text: anything that is not one of the server's answers,
// or lacks what it holds, is told as such, and what is shown of it has no control characters left to steer
// a terminal.
class ScoreServerAnswer {
public:
    // Exit statuses: the game is in the server's tables (entered now or before); the server refused it; it
    // could not be sent or the server's answer is not one.
    static constexpr int ENTERED = 0;
    static constexpr int REFUSED = 1;
    static constexpr int NOT_SENT = 2;

    // One of the statuses above.
    int status = NOT_SENT;
    // The line to print, with its line feed: on standard output for ENTERED and REFUSED, where it is the
    // server's answer; on standard error, after the program's name, for NOT_SENT.
    std::string line;

    // Reads the server's answer: its HTTP status, its body and its Retry-After header ("" when there is
    // none).
    static ScoreServerAnswer of(int httpStatus, const std::string& body, const std::string& retryAfter);
};

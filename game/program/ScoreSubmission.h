#pragma once

#include <string>

class ScoreServerAnswer;

// Sends a kept replay to a score server (zentho --submit FILE --name NAME --server URL) and tells the
// server's answer (see ScoreServerAnswer). The replay is read with the game's own reader first: a file that
// it refuses is not sent. The server is spoken to in plain HTTP (ScoreServerAddress says why), and every
// wait on it is bounded: connecting, sending and the answer, which comes once the server has played the
// game through.
class ScoreSubmission {
public:
    // Sends the replay in the file under the player's name to the server at the URL, prints the answer and
    // returns the program's exit status: ScoreServerAnswer::ENTERED or REFUSED, with the answer on standard
    // output; NOT_SENT, with one line on standard error, when the address is none, the file cannot be read
    // as a replay, the server cannot be reached or busy, or it answers as no score server does.
    static int submit(const std::string& path, const std::string& name, const std::string& url);

private:
    // The file's bytes, as the game wrote them; false, after saying so, when they cannot be read.
    static bool readBytes(const std::string& path, std::string* bytes);
    // Prints the server's answer to the replay sent to the URL; the program's exit status for it.
    static int tell(const ScoreServerAnswer& answer, const std::string& url);
    // Writes a line for NOT_SENT on standard error, after the program's name; NOT_SENT.
    static int notSent(const std::string& line);
};

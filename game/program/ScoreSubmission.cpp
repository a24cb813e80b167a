#include "ScoreSubmission.h"

#include "ReplayPlayer.h"
#include "ScoreServerAddress.h"
#include "ScoreServerAnswer.h"
#include "replays/ReplayFile.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

const char* const SUBMISSIONS = "/api/submissions";
// Connecting and sending take a moment; the answer waits for the server to play the whole game, which for
// the longest a replay holds, an hour, takes a few seconds on a server that is not loaded.
const int CONNECT_SECONDS = 10;
const int SEND_SECONDS = 30;
const int ANSWER_SECONDS = 120;
// The most bytes of an answer read: the server's answers are a few hundred.
const std::size_t ANSWER_MOST_BYTES = 64 * 1024;

// Why the request got no answer, as a player reads it.
std::string failureText(httplib::Error error) {
    switch (error) {
    case httplib::Error::Connection:
        return "no connection can be made";
    case httplib::Error::ConnectionTimeout:
        return "no connection within " + std::to_string(CONNECT_SECONDS) + " seconds";
    case httplib::Error::Read:
        return "its answer cannot be read (none came in time, or the connection closed)";
    case httplib::Error::Write:
        return "the replay cannot be sent to it";
    case httplib::Error::Canceled:
        return "its answer is longer than any a score server gives";
    default:
        return "the request fails (" + httplib::to_string(error) + ")";
    }
}

// The POST of the replay's bytes under the name, whose answer goes to `answer`, up to ANSWER_MOST_BYTES.
httplib::Request submissionOf(const ScoreServerAddress& address, const std::string& name,
                              const std::string& bytes, std::string* answer) {
    // The reader takes only ASCII text, so the replacement of bad UTF-8 never comes into play; it keeps the
    // dump from throwing all the same. The name is the player's, and the server judges it.
    const nlohmann::json body = {{"name", name}, {"replay", bytes}};
    httplib::Request request;
    request.method = "POST";
    request.path = address.pathOf(SUBMISSIONS);
    request.body = body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    request.set_header("Content-Type", "application/json");
    request.set_header("Accept", "application/json");
    request.content_receiver = [answer](const char* data, std::size_t length, std::uint64_t, std::uint64_t) {
        if (answer->size() + length > ANSWER_MOST_BYTES) {
            return false;
        }
        answer->append(data, length);
        return true;
    };
    return request;
}

} // namespace

int ScoreSubmission::submit(const std::string& path, const std::string& name, const std::string& url) {
    ScoreServerAddress address;
    std::string reason;
    if (address.parse(url, &reason) != 0) {
        return notSent(url + ": " + reason);
    }
    ReplayFile replay;
    std::string bytes;
    if (!ReplayPlayer::read(path, &replay) || !readBytes(path, &bytes)) {
        return ScoreServerAnswer::NOT_SENT;
    }
    std::string answer;
    httplib::Client client(address.host, address.port);
    client.set_connection_timeout(CONNECT_SECONDS);
    client.set_write_timeout(SEND_SECONDS);
    client.set_read_timeout(ANSWER_SECONDS);
    const httplib::Result result = client.send(submissionOf(address, name, bytes, &answer));
    if (!result) {
        return notSent("the score server at " + url + " cannot be reached: " + failureText(result.error()));
    }
    return tell(ScoreServerAnswer::of(result->status, answer, result->get_header_value("Retry-After")), url);
}

int ScoreSubmission::tell(const ScoreServerAnswer& answer, const std::string& url) {
    if (answer.status == ScoreServerAnswer::NOT_SENT) {
        return notSent(url + ": " + answer.line.substr(0, answer.line.size() - 1));
    }
    if (std::fputs(answer.line.c_str(), stdout) == EOF || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "zentho: the server's answer cannot be written to standard output\n");
        return ScoreServerAnswer::NOT_SENT;
    }
    return answer.status;
}

bool ScoreSubmission::readBytes(const std::string& path, std::string* bytes) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    if (!(text << file.rdbuf())) {
        std::fprintf(stderr, "zentho: %s: cannot be read\n", path.c_str());
        return false;
    }
    *bytes = text.str();
    return true;
}

int ScoreSubmission::notSent(const std::string& line) {
    std::fprintf(stderr, "zentho: %s\n", line.c_str());
    return ScoreServerAnswer::NOT_SENT;
}

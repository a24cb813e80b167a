#include "ScoreServerAnswer.h"

#include "resources/Roster.h"

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

const int ENTERED_NOW = 201;
const int ENTERED_BEFORE = 200;
const int BAD_REQUEST = 400;
const int TOO_LARGE = 413;
const int REFUSED_REPLAY = 422;
const int TOO_MANY = 429;
const int BUSY = 503;

// The most characters of the server's text shown: a reason is a line, not a page.
const std::size_t SHOWN_MOST = 300;

ScoreServerAnswer answer(int status, const std::string& line) {
    ScoreServerAnswer result;
    result.status = status;
    result.line = line + "\n";
    return result;
}

ScoreServerAnswer notTheApi(int httpStatus) {
    return answer(ScoreServerAnswer::NOT_SENT, "the server's answer (status " + std::to_string(httpStatus) +
                                                   ") is none that a score server gives");
}

// The server's text as it may be shown: control bytes (a terminal's escapes among them) become '?', and it
// is cut to SHOWN_MOST bytes.
std::string shown(const std::string& text) {
    std::string clean = text.substr(0, SHOWN_MOST);
    for (char& c : clean) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte < ' ' || byte == 0x7f) {
            c = '?';
        }
    }
    return clean;
}

bool hasString(const json& object, const char* key) {
    return object.is_object() && object.contains(key) && object[key].is_string();
}

bool hasCount(const json& object, const char* key) {
    return object.is_object() && object.contains(key) && object[key].is_number_integer() &&
           object[key].get<long long>() >= 0;
}

// The creature's name as the game shows it, or the server's label as it came when the roster has none.
std::string creatureName(const std::string& label) {
    const int index = rosterIndexOfLabel(label);
    return index >= 0 ? ROSTER[index].name : shown(label);
}

// "place 3 in Sparkit's table of all time, score 42 in 1234 steps, as Ada", or "" when the answer lacks one
// of them.
std::string entryText(const json& answer) {
    if (!hasCount(answer, "place") || !answer.contains("entry")) {
        return "";
    }
    const json& entry = answer["entry"];
    if (!hasString(entry, "name") || !hasString(entry, "creature") || !hasCount(entry, "score") ||
        !hasCount(entry, "steps")) {
        return "";
    }
    return "place " + std::to_string(answer["place"].get<long long>()) + " in " +
           creatureName(entry["creature"].get<std::string>()) + "'s table of all time, score " +
           std::to_string(entry["score"].get<long long>()) + " in " +
           std::to_string(entry["steps"].get<long long>()) + " steps, as " +
           shown(entry["name"].get<std::string>());
}

ScoreServerAnswer entered(int httpStatus, const json& body, const char* how) {
    const std::string text = entryText(body);
    if (text.empty()) {
        return notTheApi(httpStatus);
    }
    return answer(ScoreServerAnswer::ENTERED, std::string(how) + ": " + text);
}

ScoreServerAnswer refused(int httpStatus, const json& body) {
    if (!hasString(body, "reason")) {
        return notTheApi(httpStatus);
    }
    std::string by;
    if (hasString(body, "stage")) {
        by = body["stage"] == "reader" ? " by the server's reader" : " by the server's check";
    }
    return answer(ScoreServerAnswer::REFUSED,
                  "refused" + by + ": " + shown(body["reason"].get<std::string>()));
}

// "try again in 30 seconds", or "try again later" when the server said no number.
std::string retryText(const std::string& retryAfter) {
    const bool digits = !retryAfter.empty() && retryAfter.size() <= 6 &&
                        retryAfter.find_first_not_of("0123456789") == std::string::npos;
    return digits ? "try again in " + retryAfter + " seconds" : "try again later";
}

} // namespace

ScoreServerAnswer ScoreServerAnswer::of(int httpStatus, const std::string& body,
                                        const std::string& retryAfter) {
    if (httpStatus == TOO_LARGE) {
        return answer(REFUSED, "refused: the replay is larger than the server takes");
    }
    if (httpStatus == TOO_MANY) {
        return answer(NOT_SENT,
                      "the server takes no more games from this address for now: " + retryText(retryAfter));
    }
    if (httpStatus == BUSY) {
        return answer(NOT_SENT, "the server is busy checking other games: " + retryText(retryAfter));
    }
    // Parsed without exceptions: a body that is no JSON comes back discarded.
    const json parsed = json::parse(body, nullptr, false);
    if (parsed.is_discarded() || !hasString(parsed, "result")) {
        return notTheApi(httpStatus);
    }
    const std::string result = parsed["result"].get<std::string>();
    if (httpStatus == ENTERED_NOW && result == "entered") {
        return entered(httpStatus, parsed, "entered");
    }
    if (httpStatus == ENTERED_BEFORE && result == "duplicate") {
        return entered(httpStatus, parsed, "entered before");
    }
    if ((httpStatus == REFUSED_REPLAY && result == "refused") ||
        (httpStatus == BAD_REQUEST && result == "bad_request")) {
        return refused(httpStatus, parsed);
    }
    return notTheApi(httpStatus);
}

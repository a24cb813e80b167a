/*
 * Answers the API's requests from the tables, the replay checker and two limits, without touching
 * HTTP. A submission passes its steps from cheap to costly: the address's rate, the JSON and its
 * fields, a lookup by the replay's hash, and only then a slot and a checker process. What verifies
 * is entered, and both a new and a known replay end in placed(), which adds the rank. Reading a
 * table or a replay uses the database alone. The rate limiter and the slots are shared by all
 * threads that call in.
 */
#include "ScoreService.h"

#include "ApiJson.h"
#include "PlayerName.h"
#include "Sha256.h"
#include "UtcTime.h"

#include "replays/ReplayFile.h"
#include "resources/Roster.h"

#include <chrono>

namespace {

const int MOST_ENTRIES_LISTED = 100;
const int ENTRIES_LISTED = 10;
// What a busy server asks a client to wait before it tries again, in seconds.
const int BUSY_RETRY_SECONDS = 2;

// A steady clock never goes back when the system's time is set, so the time between two calls,
// from which a bucket refills, is never negative.
double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

HttpAnswer badRequest(const std::string& reason) {
    return refusal(400, "bad_request", reason);
}

HttpAnswer databaseFailure() {
    return refusal(500, "error", "the tables cannot be read or written now");
}

HttpAnswer toRetryAfter(HttpAnswer answer, int seconds) {
    answer.headers.emplace_back("Retry-After", std::to_string(seconds));
    return answer;
}

// The string field of the JSON object, or why there is none.
std::string stringField(const ApiJson& body, const char* name, std::string* value) {
    // The check must come before the reads below: indexing a constant JSON object with a key it
    // lacks is undefined.
    if (!body.contains(name)) {
        return std::string("the field \"") + name + "\" is missing";
    }
    if (!body[name].is_string()) {
        return std::string("the field \"") + name + "\" is not a string";
    }
    *value = body[name].get<std::string>();
    return "";
}

// The parameter's value, or `otherwise` when it is not given; false when it is given more than once.
bool parameter(const std::multimap<std::string, std::string>& parameters, const std::string& name,
               const std::string& otherwise, std::string* value) {
    // With several values the one stored is merely one of them; table() refuses the request before
    // using it.
    const auto count = parameters.count(name);
    *value = count == 0 ? otherwise : parameters.find(name)->second;
    return count <= 1;
}

// At most three digits keeps std::stoi from overflowing or throwing. "007" gives 7, while "0" and
// "101" pass the digit test and fail the range.
bool readLimit(const std::string& text, int* limit) {
    if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    *limit = std::stoi(text);
    return *limit >= 1 && *limit <= MOST_ENTRIES_LISTED;
}

bool isId(const std::string& text) {
    return text.size() == 64 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

} // namespace

ScoreService::ScoreService(ScoreTables& tables, const ReplayChecker& checker, const SubmissionLimits& limits)
    : m_tables(tables), m_checker(checker), m_rate(limits.ratePerMinute), m_slots(limits.checksAtOnce) {}

HttpAnswer ScoreService::submit(const std::string& address, const std::string& body) {
    // The token is taken before the body is looked at, so malformed and repeated submissions count
    // too. At 30 a minute an address may send 30 at once and then gains one every 2 seconds.
    const int wait = m_rate.take(address, steadySeconds());
    if (wait > 0) {
        return toRetryAfter(refusal(429, "rate_limited",
                                    "this address has sent more submissions than a "
                                    "minute allows: try again later"),
                            wait);
    }
    // With exceptions turned off, text that is not JSON gives a discarded value, which is no
    // object and so is refused below.
    const ApiJson submission = ApiJson::parse(body, nullptr, false);
    if (!submission.is_object()) {
        return badRequest("the body is not a JSON object");
    }
    std::string name;
    std::string replay;
    std::string fault = stringField(submission, "name", &name);
    // Each check runs only while no fault is found, so the reason sent names the first one.
    if (fault.empty()) {
        fault = stringField(submission, "replay", &replay);
    }
    if (fault.empty()) {
        fault = PlayerName::fault(name);
    }
    if (!fault.empty()) {
        return badRequest(fault);
    }
    // The hash covers the decoded string, so the same replay escaped differently in JSON still has
    // the same id.
    const std::string id = sha256Hex(replay);
    // Looking the id up first spares a replay already entered the checker process and the slot.
    ScoreEntry known;
    bool found = false;
    if (id.empty() || m_tables.find(id, &known, &found) != 0) {
        return databaseFailure();
    }
    // A replay entered before verified then; it is counted once, under its first name.
    return found ? placed(known, false) : checkAndEnter(name, replay, id);
}

HttpAnswer ScoreService::checkAndEnter(const std::string& name, const std::string& replay,
                                       const std::string& id) {
    if (!m_slots.take()) {
        return toRetryAfter(refusal(503, "busy",
                                    "as many replays as the server checks at once are being "
                                    "checked: try again in a moment"),
                            BUSY_RETRY_SECONDS);
    }
    CheckVerdict verdict;
    const int checked = m_checker.check(replay, &verdict);
    // Given back before any return below, or a failed check would hold its slot for good. The slot
    // bounds checker processes, not the database work that follows.
    m_slots.giveBack();
    if (checked != 0) {
        return refusal(500, "error", "the replay could not be checked");
    }
    // The reader takes any word for the date, which playback never reads; the tables show it, so it must be
    // one.
    if (verdict.stage == CheckVerdict::Stage::VERIFIED && !UtcTime::isDateTime(verdict.date)) {
        // Changing the stage sends this case through the same 422 answer as the checker's own
        // refusals.
        verdict.stage = CheckVerdict::Stage::CHECK;
        verdict.reason = "the header's date is not a date and time in UTC as the game writes it, "
                         "2027-01-02T05:06:07Z";
    }
    if (verdict.stage != CheckVerdict::Stage::VERIFIED) {
        const char* stage = verdict.stage == CheckVerdict::Stage::READER ? "reader" : "check";
        return jsonAnswer(422, ApiJson{{"result", "refused"}, {"stage", stage}, {"reason", verdict.reason}});
    }
    // Score, steps, creature and date come from the verdict; the client supplies only the name and
    // the replay. The submission time and order are filled in by enter().
    ScoreEntry entry;
    entry.id = id;
    entry.name = name;
    entry.creature = verdict.creature;
    entry.score = verdict.score;
    entry.steps = verdict.steps;
    entry.date = verdict.date;
    ScoreEntry stored;
    bool entered = false;
    // Two requests with the same new replay can both miss the lookup and both be checked. The
    // insert settles it: one is entered, and the other gets the stored entry and is answered as a
    // duplicate.
    if (m_tables.enter(entry, replay, &stored, &entered) != 0) {
        return databaseFailure();
    }
    return placed(stored, entered);
}

// The entry must come from the tables, because its order decides its place among equal scores.
HttpAnswer ScoreService::placed(const ScoreEntry& entry, bool entered) {
    int place = 0;
    if (m_tables.placeOf(entry, &place) != 0) {
        return databaseFailure();
    }
    return jsonAnswer(entered ? 201 : 200, ApiJson{{"result", entered ? "entered" : "duplicate"},
                                                   {"place", place},
                                                   {"entry", entryJson(entry)}});
}

HttpAnswer ScoreService::table(const std::multimap<std::string, std::string>& parameters) {
    // The query's default bounds cover all time; only period=day narrows them.
    TableQuery query;
    std::string period;
    std::string day;
    std::string limit;
    if (!parameter(parameters, "creature", "", &query.creature) ||
        !parameter(parameters, "period", "all", &period) || !parameter(parameters, "day", "", &day) ||
        !parameter(parameters, "limit", std::to_string(ENTRIES_LISTED), &limit)) {
        return badRequest("a parameter is given more than once");
    }
    if (!ReplayFile::isCreature(query.creature)) {
        return badRequest("the creature is not one of " + rosterLabels(", "));
    }
    if (period != "all" && period != "day") {
        return badRequest("the period is neither all nor day");
    }
    if (!readLimit(limit, &query.limit)) {
        return badRequest("the limit is not a whole number from 1 to " + std::to_string(MOST_ENTRIES_LISTED));
    }
    ApiJson answer{{"creature", query.creature}, {"period", period}};
    if (period == "day") {
        if (day.empty()) {
            day = UtcTime::day(UtcTime::now());
        }
        if (UtcTime::dayStart(day, &query.from) != 0) {
            return badRequest("the day is not a date YYYY-MM-DD");
        }
        // The range is half open: for 2027-01-02 it takes in that day's midnight and leaves out
        // the next one. It is compared with the time of submission, not with the date the game
        // began.
        query.until = query.from + UtcTime::DAY_SECONDS;
        answer["day"] = day;
    } else if (!day.empty()) {
        return badRequest("a day is given only with period=day");
    }
    std::vector<ScoreEntry> entries;
    if (m_tables.list(query, &entries) != 0) {
        return databaseFailure();
    }
    // Set even when nothing is listed, so that a client gets an empty array rather than no field.
    answer["entries"] = ApiJson::array();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The number is the place within this list, from 1; in a day's table it can differ from
        // the all-time place that a submission is told.
        answer["entries"].push_back(entryJson(entries[i], static_cast<int>(i) + 1));
    }
    return jsonAnswer(200, answer);
}

HttpAnswer ScoreService::replay(const std::string& id) {
    const HttpAnswer unknown = refusal(404, "not_found", "no replay entered has that id");
    // A malformed id gets the same answer as an unknown one, without a query.
    if (!isId(id)) {
        return unknown;
    }
    ScoreEntry entry;
    bool found = false;
    std::string bytes;
    // The entry is read for the file name's creature and score, and the bytes are fetched only if
    // it is there. The second query sets found again, so the test below covers both.
    if (m_tables.find(id, &entry, &found) != 0 || (found && m_tables.replayOf(id, &bytes, &found) != 0)) {
        return databaseFailure();
    }
    if (!found) {
        return unknown;
    }
    HttpAnswer answer;
    answer.body = bytes;
    answer.contentType = "application/octet-stream";
    answer.headers.emplace_back("Content-Disposition", "attachment; filename=\"" + entry.creature + "-" +
                                                           std::to_string(entry.score) + ".replay\"");
    return answer;
}

HttpAnswer ScoreService::health() {
    return jsonAnswer(200, ApiJson{{"ok", true}});
}

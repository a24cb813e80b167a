#include "ApiJson.h"

#include "UtcTime.h"

HttpAnswer jsonAnswer(int status, const ApiJson& body) {
    HttpAnswer answer;
    answer.status = status;
    // Every text the API shows came in as JSON or from the game's reader; a byte that is no UTF-8 all the
    // same is shown replaced rather than failing the answer.
    answer.body = body.dump(-1, ' ', false, ApiJson::error_handler_t::replace);
    return answer;
}

HttpAnswer refusal(int status, const std::string& result, const std::string& reason) {
    return jsonAnswer(status, ApiJson{{"result", result}, {"reason", reason}});
}

ApiJson entryJson(const ScoreEntry& entry, int place) {
    ApiJson json = ApiJson::object();
    if (place > 0) {
        json["place"] = place;
    }
    json["id"] = entry.id;
    json["name"] = entry.name;
    json["creature"] = entry.creature;
    json["score"] = entry.score;
    json["steps"] = entry.steps;
    json["date"] = entry.date;
    json["submitted"] = UtcTime::dateTime(entry.submitted);
    json["replay"] = "/api/replays/" + entry.id;
    return json;
}

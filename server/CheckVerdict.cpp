/*
 * Turns a verdict into one line of JSON and back. The stage decides which keys the line carries:
 * READER has only the stage and the reason, the others add what the replay says of itself. Both
 * directions use STAGE_NAMES, so they agree on the spelling.
 */
#include "CheckVerdict.h"

#include <nlohmann/json.hpp>

namespace {

// Indexed by the value of Stage, so the order must follow the enum's.
const char* const STAGE_NAMES[] = {"reader", "check", "verified"};

} // namespace

std::string CheckVerdict::toJson() const {
    nlohmann::json verdict = {{"stage", STAGE_NAMES[static_cast<int>(stage)]}, {"reason", reason}};
    if (stage != Stage::READER) {
        verdict["creature"] = creature;
        verdict["date"] = date;
        verdict["score"] = score;
        verdict["steps"] = steps;
    }
    return verdict.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

int CheckVerdict::fromJson(const std::string& text) {
    // With exceptions turned off, malformed text gives a discarded value, which is no object and
    // so ends in -1 below.
    const nlohmann::json verdict = nlohmann::json::parse(text, nullptr, false);
    if (!verdict.is_object() || !verdict.contains("stage") || !verdict["stage"].is_string() ||
        !verdict.contains("reason") || !verdict["reason"].is_string()) {
        return -1;
    }
    const std::string name = verdict["stage"].get<std::string>();
    int found = -1;
    for (int i = 0; i < 3; ++i) {
        if (name == STAGE_NAMES[i]) {
            found = i;
        }
    }
    if (found < 0) {
        return -1;
    }
    // Set before the remaining keys are checked, so a -1 from further down leaves stage and reason
    // already changed.
    stage = static_cast<Stage>(found);
    reason = verdict["reason"].get<std::string>();
    if (stage == Stage::READER) {
        return 0;
    }
    const char* const texts[] = {"creature", "date"};
    const char* const numbers[] = {"score", "steps"};
    for (const char* key : texts) {
        if (!verdict.contains(key) || !verdict[key].is_string()) {
            return -1;
        }
    }
    for (const char* key : numbers) {
        if (!verdict.contains(key) || !verdict[key].is_number_integer()) {
            return -1;
        }
    }
    creature = verdict["creature"].get<std::string>();
    date = verdict["date"].get<std::string>();
    score = verdict["score"].get<int>();
    steps = verdict["steps"].get<int>();
    return 0;
}

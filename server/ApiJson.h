#pragma once

#include "HttpAnswer.h"
#include "ScoreEntry.h"

#include <nlohmann/json.hpp>

#include <string>

// The JSON of the API: its objects keep their keys in the order they are written.
using ApiJson = nlohmann::ordered_json;

// The answer with the status and the JSON as its body.
HttpAnswer jsonAnswer(int status, const ApiJson& body);
// An answer that refuses: {"result": RESULT, "reason": REASON} with the status.
HttpAnswer refusal(int status, const std::string& result, const std::string& reason);
// The entry as the API shows it: id, name, creature, score, steps, date, submitted and the path of its
// replay; after `place` when that is given (from 1).
ApiJson entryJson(const ScoreEntry& entry, int place = 0);

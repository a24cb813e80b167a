#pragma once

#include "CheckSlots.h"
#include "HttpAnswer.h"
#include "RateLimiter.h"
#include "ReplayChecker.h"
#include "ScoreTables.h"

#include <map>
#include <string>

// The limits a service holds its submissions to.
struct SubmissionLimits {
    // Submissions an address may make a minute; 0 for no limit.
    int ratePerMinute = 30;
    // Checks that may run at once.
    int checksAtOnce = 4;
};

// The score server's API, apart from HTTP itself: each operation takes what a request brought and gives
// the answer to send. Submissions are checked by the replay checker and entered into the tables; the tables
// and the replays entered are read back from them. Every operation may be called from several threads at
// once.
class ScoreService {
public:
    ScoreService(ScoreTables& tables, const ReplayChecker& checker, const SubmissionLimits& limits);

    // POST /api/submissions from the address with the body.
    HttpAnswer submit(const std::string& address, const std::string& body);
    // GET /api/tables with the query's parameters.
    HttpAnswer table(const std::multimap<std::string, std::string>& parameters);
    // GET /api/replays/ID.
    HttpAnswer replay(const std::string& id);
    // GET /api/health.
    static HttpAnswer health();

private:
    // Checks the replay and enters it under the name when it verifies.
    HttpAnswer checkAndEnter(const std::string& name, const std::string& replay, const std::string& id);
    // The answer to a replay entered now or before, with its place in its creature's table of all time.
    HttpAnswer placed(const ScoreEntry& entry, bool entered);

    ScoreTables& m_tables;
    const ReplayChecker& m_checker;
    RateLimiter m_rate;
    CheckSlots m_slots;
};

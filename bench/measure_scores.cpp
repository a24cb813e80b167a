// The score server's figures, measured on this machine:
//
// - checks per second, each in its own process as the server runs it (ReplayChecker and
//   zentho-scores-check), one after the other on one core: for the recorded games of tests/replays/, and
//   for a game of five minutes (9,000 steps) that Sparkit plays circling the arena until it gives up;
// - the latency of a submission, its median and 99th percentile, with 20 clients sending at once from a
//   bounded loop (each sends its share of the submissions, every one a replay not sent before), to the real
//   server on 127.0.0.1, on SQLite and on PostgreSQL (one of the tests' own, started for it).
//
// A plain program: it prints the figures. Run it from a Release build with the tests on, since it uses
// their server and their PostgreSQL:
//
//     build-bench/bench/measure_scores
#include "ReplayChecker.h"
#include "ServerUnderTest.h"
#include "SubmittedReplays.h"
#include "TestDatabases.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

const int CLIENTS = 20;
const int SUBMISSIONS_PER_CLIENT = 25;
const int CORPUS_ROUNDS = 5;
const int FIVE_MINUTE_CHECKS = 10;
const int FIVE_MINUTES = 9000;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Sparkit circling the arena, a quarter turn every half second, with both attacks and the dodge, until it
// gives the game up in its 9,000th step; the trailer's score as given.
std::string fiveMinuteGame(int score) {
    const int origin = 10;
    const char* const turns[4][2] = {{"D", "Q"}, {"S", "E"}, {"A", nullptr}, {"W", "LEFT_SHIFT"}};
    std::string text =
        "zentho-replay 1\nprogram bench\ncreature sparkit\ndate 2026-12-15T00:00:00Z\norigin " +
        std::to_string(origin) + " sparkit\nstart " + std::to_string(origin) + "\nframe " +
        std::to_string(origin) + "\nvalue second 0 1797364205\npress P\nrelease P\n";
    for (int step = origin + 1, turn = 0; step < origin + FIVE_MINUTES; step += 15, turn = (turn + 1) % 4) {
        text += "frame " + std::to_string(step) + "\n";
        if (turns[turn][1] != nullptr) {
            text += std::string("press ") + turns[turn][1] + "\nrelease " + turns[turn][1] + "\n";
        }
        text += std::string("held ") + turns[turn][0] + "\n";
    }
    text += "frame " + std::to_string(origin + FIVE_MINUTES - 1) + "\nvalue give_up 0 1\n";
    return text + "score " + std::to_string(score) + "\nsteps " + std::to_string(FIVE_MINUTES) + "\n";
}

// The five-minute game with the score it comes out with in its trailer, so that it verifies.
std::string verifiedFiveMinuteGame(const ReplayChecker& checker) {
    CheckVerdict verdict;
    checker.check(fiveMinuteGame(0), &verdict);
    std::smatch found;
    if (!std::regex_search(verdict.reason, found, std::regex("^score (\\d+) steps 9000"))) {
        return "";
    }
    return fiveMinuteGame(std::stoi(found[1]));
}

// Checks each replay `rounds` times; checks per second, or 0 when one of them did not verify.
double checksPerSecond(const ReplayChecker& checker, const std::vector<std::string>& replays, int rounds) {
    const Clock::time_point start = Clock::now();
    for (int round = 0; round < rounds; ++round) {
        for (const std::string& replay : replays) {
            CheckVerdict verdict;
            if (checker.check(replay, &verdict) != 0 || verdict.stage != CheckVerdict::Stage::VERIFIED) {
                std::fprintf(stderr, "measure_scores: a replay did not verify: %s\n", verdict.reason.c_str());
                return 0.0;
            }
        }
    }
    return static_cast<double>(rounds * replays.size()) / secondsSince(start);
}

void measureChecks() {
    const ReplayChecker checker(std::string(ZENTHO_RUN_DIR) + "/zentho-scores-check");
    std::vector<std::string> corpus;
    int steps = 0;
    for (const CorpusGame& game : corpusGames()) {
        corpus.push_back(game.text);
        steps += game.steps;
    }
    std::printf("checks per second, the %zu recorded games (%d steps on average): %.1f\n", corpus.size(),
                steps / static_cast<int>(corpus.size()), checksPerSecond(checker, corpus, CORPUS_ROUNDS));
    const std::string fiveMinutes = verifiedFiveMinuteGame(checker);
    std::printf("checks per second, a game of five minutes (%d steps): %.2f\n", FIVE_MINUTES,
                fiveMinutes.empty() ? 0.0 : checksPerSecond(checker, {fiveMinutes}, FIVE_MINUTE_CHECKS));
}

// Sends every client's share of new replays to the server at once and prints the latencies of the answers.
void measureSubmissions(Backend backend) {
    TestDatabase database(backend);
    ServerUnderTest server;
    std::vector<std::string> arguments = database.serverArguments();
    arguments.insert(arguments.end(), {"--rate", "0", "--checks", std::to_string(CLIENTS)});
    if (!database.ready() || !server.start(arguments)) {
        std::printf("%s: the server did not start: %s%s\n", backendName(backend).c_str(),
                    database.failure().c_str(), server.errors().c_str());
        return;
    }
    const std::vector<CorpusGame> games = corpusGames();
    std::mutex mutex;
    std::vector<double> latencies;
    std::atomic<int> copies{0};
    std::atomic<int> entered{0};
    std::vector<std::thread> clients;
    const Clock::time_point start = Clock::now();
    for (int client = 0; client < CLIENTS; ++client) {
        clients.emplace_back([&] {
            const auto connection = server.client();
            for (int i = 0; i < SUBMISSIONS_PER_CLIENT; ++i) {
                const int copy = copies++;
                const std::string body = ServerUnderTest::submissionBody(
                    "Load", anotherCopy(games[copy % games.size()].text, copy));
                const Clock::time_point sent = Clock::now();
                const httplib::Result answer = connection->Post("/api/submissions", body, "application/json");
                const double latency = secondsSince(sent);
                entered += answer && answer->status == 201 ? 1 : 0;
                const std::lock_guard<std::mutex> lock(mutex);
                latencies.push_back(latency);
            }
        });
    }
    for (std::thread& client : clients) {
        client.join();
    }
    const double elapsed = secondsSince(start);
    std::sort(latencies.begin(), latencies.end());
    const auto at = [&](double share) {
        return latencies[static_cast<std::size_t>(share * (latencies.size() - 1))];
    };
    std::printf(
        "%s: %zu submissions from %d clients at once, %d entered: median %.1f ms, 99th percentile %.1f ms, "
        "%.1f submissions per second\n",
        backendName(backend).c_str(), latencies.size(), CLIENTS, entered.load(), at(0.5) * 1000.0,
        at(0.99) * 1000.0, static_cast<double>(latencies.size()) / elapsed);
    server.stop();
}

} // namespace

int main() {
    measureChecks();
    measureSubmissions(Backend::SQLITE);
    measureSubmissions(Backend::POSTGRES);
    return 0;
}

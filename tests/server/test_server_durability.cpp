// What the score server's tables keep through its end and through other servers: nothing it answered is lost
// when it is killed under load, and servers that share one PostgreSQL serve one table.
#include "Eventually.h"
#include "ServerUnderTest.h"
#include "SubmittedReplays.h"
#include "TestDatabases.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

using nlohmann::json;

namespace {

const int CLIENTS = 20;

class KilledServer : public ::testing::TestWithParam<Backend> {};

std::string backendTestName(const ::testing::TestParamInfo<Backend>& info) {
    return backendName(info.param);
}

// The replays that a crowd of clients had entered, each with its id, by the time the server was killed.
struct Answered {
    std::mutex mutex;
    std::vector<std::pair<std::string, std::string>> replays;

    std::size_t count() {
        const std::lock_guard<std::mutex> lock(mutex);
        return replays.size();
    }
};

} // namespace

TEST_P(KilledServer, LosesNoSubmissionItAnswered) {
    TestDatabase database(GetParam());
    ASSERT_TRUE(database.ready()) << database.failure();
    std::vector<std::string> arguments = database.serverArguments();
    arguments.insert(arguments.end(), {"--rate", "0", "--checks", "8"});
    ServerUnderTest server;
    ASSERT_TRUE(server.start(arguments)) << server.errors();
    const std::vector<CorpusGame> games = corpusGames();
    Answered answered;
    std::atomic<int> copies{0};
    std::atomic<bool> killed{false};
    std::vector<std::thread> clients;
    for (int client = 0; client < CLIENTS; ++client) {
        clients.emplace_back([&] {
            // Bounded: each client sends at most this many, whether or not the server is killed by then.
            for (int attempt = 0; attempt < 40 && !killed; ++attempt) {
                const int copy = copies++;
                const std::string text = anotherCopy(games[copy % games.size()].text, copy);
                const httplib::Result answer = server.submit("Load", text);
                if (answer && answer->status == 201) {
                    const std::lock_guard<std::mutex> lock(answered.mutex);
                    answered.replays.emplace_back(json::parse(answer->body)["entry"]["id"], text);
                }
            }
        });
    }
    const bool loaded = eventually([&] { return answered.count() >= 30; }, std::chrono::minutes(5));
    server.kill();
    killed = true;
    for (std::thread& client : clients) {
        client.join();
    }
    ASSERT_TRUE(loaded) << answered.count() << " entered before the clients gave up";
    // Every entry answered before the kill is there, with its bytes, for the next server on the tables.
    ServerUnderTest next;
    ASSERT_TRUE(next.start(database.serverArguments())) << next.errors();
    for (const auto& [id, text] : answered.replays) {
        const httplib::Result replay = next.get("/api/replays/" + id);
        ASSERT_TRUE(replay);
        EXPECT_EQ(replay->status, 200) << id;
        EXPECT_EQ(replay->body, text) << id;
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, KilledServer, ::testing::Values(Backend::SQLITE, Backend::POSTGRES),
                         backendTestName);

TEST(ServersOnOnePostgres, ServeOneTableAndCountAReplaySentToBothOnce) {
    TestDatabase database(Backend::POSTGRES);
    ASSERT_TRUE(database.ready()) << database.failure();
    std::vector<std::string> arguments = database.serverArguments();
    arguments.insert(arguments.end(), {"--rate", "0"});
    ServerUnderTest first;
    ServerUnderTest second;
    ASSERT_TRUE(first.start(arguments)) << first.errors();
    ASSERT_TRUE(second.start(arguments)) << second.errors();
    const std::vector<CorpusGame> games = corpusGames();

    const httplib::Result entered = first.submit("Ada", games[0].text);
    ASSERT_TRUE(entered);
    ASSERT_EQ(entered->status, 201);
    const httplib::Result again = second.submit("Grace", games[0].text);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->status, 200);
    EXPECT_EQ(json::parse(again->body)["entry"], json::parse(entered->body)["entry"]);

    // The same replay sent to both at once: one of them enters it, the other finds it entered.
    for (int copy = 0; copy < 4; ++copy) {
        const std::string text = anotherCopy(games[0].text, copy);
        int statuses[2] = {0, 0};
        std::thread toFirst([&] {
            const httplib::Result answer = first.submit("First", text);
            statuses[0] = answer ? answer->status : -1;
        });
        const httplib::Result answer = second.submit("Second", text);
        statuses[1] = answer ? answer->status : -1;
        toFirst.join();
        EXPECT_EQ(std::min(statuses[0], statuses[1]), 200) << copy;
        EXPECT_EQ(std::max(statuses[0], statuses[1]), 201) << copy;
    }
    const std::string table = "/api/tables?creature=" + games[0].creature + "&limit=100";
    const httplib::Result fromFirst = first.get(table);
    const httplib::Result fromSecond = second.get(table);
    ASSERT_TRUE(fromFirst && fromSecond);
    EXPECT_EQ(json::parse(fromFirst->body)["entries"].size(), 5u);
    EXPECT_EQ(fromFirst->body, fromSecond->body);
}

// The bounds the score server holds its clients to: the body's size, each address's rate, the checks at once
// and the time a slow client may take. Each is counted in answers and processes, never timed.
#include "Eventually.h"
#include "ServerUnderTest.h"
#include "SubmittedReplays.h"
#include "TestDatabases.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

class ServerBounds : public ::testing::Test {
protected:
    ServerBounds() : m_database(Backend::SQLITE) {}

    void start(const std::vector<std::string>& limits) {
        std::vector<std::string> arguments = m_database.serverArguments();
        arguments.insert(arguments.end(), limits.begin(), limits.end());
        ASSERT_TRUE(m_server.start(arguments)) << m_server.errors();
    }

    std::size_t entries(const std::string& creature) const {
        const httplib::Result table = m_server.get("/api/tables?creature=" + creature);
        return table ? json::parse(table->body)["entries"].size() : 0;
    }

    TestDatabase m_database;
    ServerUnderTest m_server;
};

const std::string& sparkitGame() {
    static const std::string text = [] {
        for (const CorpusGame& game : corpusGames()) {
            if (game.file == "sparkit-1.replay") {
                return game.text;
            }
        }
        return std::string();
    }();
    return text;
}

// A checker that says when it starts, by a file of its own in the folder, and waits for the folder's file
// "go" before it checks as the real one does.
std::string heldChecker(const std::string& folder) {
    const std::string path = folder + "/held-checker.sh";
    FILE* script = std::fopen(path.c_str(), "w");
    std::fprintf(script,
                 "#!/bin/sh\n"
                 "touch '%s/started.'$$\n"
                 "while [ ! -e '%s/go' ]; do sleep 0.01; done\n"
                 "exec '%s/zentho-scores-check'\n",
                 folder.c_str(), folder.c_str(), ZENTHO_RUN_DIR);
    std::fclose(script);
    chmod(path.c_str(), 0755);
    return path;
}

int checkersStarted(const std::string& folder) {
    int started = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        started += entry.path().filename().string().rfind("started.", 0) == 0 ? 1 : 0;
    }
    return started;
}

} // namespace

TEST_F(ServerBounds, ABodyOverTheLimitIsRefusedUnread) {
    const std::string body = ServerUnderTest::submissionBody("Ada", sparkitGame());
    start({"--body-limit", std::to_string(body.size() - 1)});
    const httplib::Result over = m_server.submit("Ada", sparkitGame());
    ASSERT_TRUE(over);
    EXPECT_EQ(over->status, 413);
    EXPECT_EQ(json::parse(over->body)["result"], "too_large");
    EXPECT_EQ(over->get_header_value("Access-Control-Allow-Origin"), "*");
    EXPECT_EQ(entries("sparkit"), 0u);
    // One byte less is taken.
    const httplib::Result under = m_server.submit("Ad", sparkitGame());
    ASSERT_TRUE(under);
    EXPECT_EQ(under->status, 201) << under->body;
}

TEST_F(ServerBounds, AFloodFromOneAddressIsLimitedToItsRate) {
    start({"--rate", "3"});
    int limited = 0;
    int answered = 0;
    for (int i = 0; i < 10; ++i) {
        const httplib::Result answer = m_server.submit("<flood>", "zentho-replay 1\n");
        ASSERT_TRUE(answer);
        if (answer->status == 429) {
            ++limited;
            EXPECT_EQ(json::parse(answer->body)["result"], "rate_limited");
            // Three a minute: the next token comes within twenty seconds.
            const int retry = std::stoi(answer->get_header_value("Retry-After"));
            EXPECT_GE(retry, 1);
            EXPECT_LE(retry, 20);
        } else {
            ++answered;
            EXPECT_EQ(answer->status, 400);
        }
    }
    EXPECT_EQ(answered, 3);
    EXPECT_EQ(limited, 7);
    // The tables stay open to reading.
    const httplib::Result table = m_server.get("/api/tables?creature=sparkit");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->status, 200);
}

// Behind a reverse proxy every request comes from the proxy: the rate counts the client it names instead, and
// only for the proxy it was told to trust.
TEST_F(ServerBounds, TheRateCountsTheClientThatTheTrustedProxyNames) {
    const auto flood = [this](const char* client) {
        const httplib::Headers forwarded = {{"X-Forwarded-For", client}};
        const httplib::Result answer =
            m_server.client()->Post("/api/submissions", forwarded, "{}", "application/json");
        return answer ? answer->status : -1;
    };
    start({"--rate", "1", "--trusted-proxy", "127.0.0.1"});
    EXPECT_EQ(flood("198.51.100.1"), 400);
    EXPECT_EQ(flood("198.51.100.2"), 400);
    EXPECT_EQ(flood("10.0.0.1, 198.51.100.1"), 429);
    m_server.stop();
    start({"--rate", "1"});
    EXPECT_EQ(flood("198.51.100.1"), 400);
    EXPECT_EQ(flood("198.51.100.2"), 429);
}

TEST_F(ServerBounds, ASubmissionFindingEveryCheckRunningIsTurnedAwayBusy) {
    char made[] = "/tmp/zentho-held-checks.XXXXXX";
    ASSERT_NE(mkdtemp(made), nullptr);
    const std::string folder = made;
    start({"--checks", "2", "--rate", "0", "--checker", heldChecker(folder)});
    std::vector<int> statuses(2, 0);
    std::vector<std::thread> held;
    for (int i = 0; i < 2; ++i) {
        held.emplace_back([this, &statuses, i] {
            const httplib::Result answer = m_server.submit("Ada", anotherCopy(sparkitGame(), i));
            statuses[i] = answer ? answer->status : -1;
        });
    }
    // Every assertion up to the release lets the held checks go on, so that they end and their threads join.
    const bool bothStarted =
        eventually([&] { return checkersStarted(folder) == 2; }, std::chrono::minutes(1));
    EXPECT_TRUE(bothStarted);
    for (int i = 0; bothStarted && i < 3; ++i) {
        const httplib::Result busy = m_server.submit("Grace", anotherCopy(sparkitGame(), 10 + i));
        EXPECT_TRUE(busy);
        if (busy) {
            EXPECT_EQ(busy->status, 503);
            EXPECT_EQ(json::parse(busy->body)["result"], "busy");
            EXPECT_EQ(busy->get_header_value("Retry-After"), "2");
        }
    }
    EXPECT_EQ(checkersStarted(folder), 2);
    std::ofstream(folder + "/go").close();
    for (std::thread& thread : held) {
        thread.join();
    }
    EXPECT_EQ(statuses, std::vector<int>({201, 201}));
    // The slots are free again.
    const httplib::Result after = m_server.submit("Grace", anotherCopy(sparkitGame(), 20));
    ASSERT_TRUE(after);
    EXPECT_EQ(after->status, 201);
    EXPECT_EQ(checkersStarted(folder), 3);
    fs::remove_all(folder);
}

TEST_F(ServerBounds, ACheckThatEndsWithoutAVerdictEntersNothing) {
    start({"--checker", "/bin/false"});
    const httplib::Result answer = m_server.submit("Ada", sparkitGame());
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 500);
    EXPECT_EQ(json::parse(answer->body)["result"], "error");
    EXPECT_EQ(entries("sparkit"), 0u);
}

// A client that sends half a request and then nothing is cut off once the read timeout has passed, without
// an answer it could take for one.
TEST_F(ServerBounds, AClientThatStopsSendingIsCutOff) {
    start({"--read-timeout", "1"});
    const int client = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(client, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(m_server.port()));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // Bounds the wait below, so that a server that never cuts it off fails the test instead of hanging it.
    const timeval bound = {120, 0};
    setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof bound);
    const std::string half =
        "POST /api/submissions HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 5000\r\n\r\n{";
    ASSERT_EQ(send(client, half.data(), half.size(), 0), static_cast<ssize_t>(half.size()));
    std::string received;
    char piece[512];
    ssize_t got = 0;
    while ((got = recv(client, piece, sizeof piece, 0)) > 0) {
        received.append(piece, static_cast<std::size_t>(got));
    }
    EXPECT_EQ(got, 0) << "the connection was not closed";
    EXPECT_EQ(received.find(" 201 "), std::string::npos) << received;
    close(client);
    EXPECT_EQ(entries("sparkit"), 0u);
}

// A server that cannot keep its tables serves nothing: it says why, naming where, and ends with 1.
TEST(ServerWithoutItsTables, SaysWhyAndEnds) {
    const struct {
        std::vector<std::string> arguments;
        const char* said;
    } cases[] = {
        {{"--database", "/nonexistent/folder/tables.sqlite"},
         "zentho-scores: the database /nonexistent/folder/tables.sqlite cannot be opened: "},
        {{"--postgres", "host=127.0.0.1 port=1 dbname=none connect_timeout=5"},
         "zentho-scores: cannot connect to PostgreSQL: "},
    };
    for (const auto& c : cases) {
        ServerUnderTest server;
        EXPECT_FALSE(server.start(c.arguments)) << c.arguments[1];
        EXPECT_EQ(server.stop(), 1) << c.arguments[1];
        EXPECT_EQ(server.errors().rfind(c.said, 0), 0u) << server.errors();
        EXPECT_EQ(server.output(), "") << c.arguments[1];
    }
}

// zentho --submit against a real score server, started by the test on a database of its own: a kept game
// enters, the same one sent again counts as entered before, a forgery and a bad name are refused with the
// server's reason, and a file that is no replay, a missing file or a server that is not there end with 2.
#include "ServerUnderTest.h"
#include "StagedProgram.h"
#include "TempWorkDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const std::string CORPUS = ZENTHO_SOURCE_DIR "/tests/replays/";

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The number that follows the line's word in the replay's text ("score" gives the trailer's score).
int trailerNumber(const std::string& replay, const std::string& word) {
    std::smatch found;
    EXPECT_TRUE(std::regex_search(replay, found, std::regex("\n" + word + " (\\d+)\n")));
    return found.empty() ? -1 : std::stoi(found[1]);
}

// A port on 127.0.0.1 that nothing listens on: taken by the system, then let go.
int freePort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return ntohs(address.sin_port);
}

// What one run of zentho --submit did.
struct Sent {
    int status;
    std::string output;
    std::string errors;
};

class Submit : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_server.start({"--database", m_data.path() + "/scores.sqlite"})) << m_server.errors();
        m_address = "http://127.0.0.1:" + std::to_string(m_server.port());
    }

    // The entries of the server's all-time table of the creature, as its JSON text.
    std::string allTimeTable(const std::string& creature) {
        const httplib::Result table = m_server.get("/api/tables?creature=" + creature + "&period=all");
        return table ? table->body : "";
    }

    Sent send(const std::string& file, const std::string& name, const std::string& server) {
        StagedProgram zentho;
        if (!zentho.start({"--submit", file, "--name", name, "--server", server})) {
            return {StagedProgram::DID_NOT_EXIT, "", ""};
        }
        const int status = zentho.exitStatus(std::chrono::minutes(2));
        return {status, zentho.output(), zentho.errorOutput()};
    }

    // A copy of the corpus replay, in the test's folder, with the first `from` in its text replaced by `to`.
    std::string changedCopy(const std::string& name, const std::string& from, const std::string& to) {
        std::string text = readFile(CORPUS + name);
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        const std::string path = m_data.path() + "/changed-" + name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    TempWorkDir m_data;
    ServerUnderTest m_server;
    std::string m_address;
};

TEST_F(Submit, AKeptGameEntersAndTheSameGameSentAgainCountsAsEnteredBefore) {
    const std::string replay = readFile(CORPUS + "sparkit-1.replay");
    const std::string told = "place 1 in Sparkit's table of all time, score " +
                             std::to_string(trailerNumber(replay, "score")) + " in " +
                             std::to_string(trailerNumber(replay, "steps")) + " steps, as Ada L";
    const Sent first = send(CORPUS + "sparkit-1.replay", "Ada L", m_address + "/");
    EXPECT_EQ(first.status, 0) << first.errors;
    EXPECT_EQ(first.output, "entered: " + told + "\n");
    EXPECT_EQ(first.errors, "");
    // Sent again under another name, it keeps its place and its first name.
    const Sent again = send(CORPUS + "sparkit-1.replay", "Bo", m_address);
    EXPECT_EQ(again.status, 0) << again.errors;
    EXPECT_EQ(again.output, "entered before: " + told + "\n");
}

TEST_F(Submit, AForgedScoreIsRefusedWithTheServersReason) {
    const std::string replay = readFile(CORPUS + "dashel-1.replay");
    const int score = trailerNumber(replay, "score");
    const std::string forged = changedCopy("dashel-1.replay", "\nscore " + std::to_string(score) + "\n",
                                           "\nscore " + std::to_string(score + 10) + "\n");
    const Sent sent = send(forged, "Mallory", m_address);
    EXPECT_EQ(sent.status, 1) << sent.errors;
    EXPECT_TRUE(std::regex_match(sent.output, std::regex("refused by the server's check: .*score.*\n")))
        << sent.output;
    EXPECT_EQ(sent.errors, "");
}

TEST_F(Submit, ANameWithMarkupIsRefusedWithTheServersReason) {
    const Sent sent = send(CORPUS + "molden-1.replay", "<b>Ada</b>", m_address);
    EXPECT_EQ(sent.status, 1) << sent.errors;
    EXPECT_TRUE(std::regex_match(sent.output, std::regex("refused: .+\n"))) << sent.output;
}

// A replay cut before its trailer is refused by the game's own reader, here, and never reaches the server.
TEST_F(Submit, AFileTheReaderRefusesIsNotSent) {
    const std::string path = m_data.path() + "/notes.replay";
    std::ofstream(path) << "my best game\n";
    const Sent sent = send(path, "Ada", m_address);
    EXPECT_EQ(sent.status, 2);
    EXPECT_EQ(sent.output, "");
    EXPECT_EQ(sent.errors, path + ":1: not a replay: the first line is not \"zentho-replay VERSION\"\n");
    const std::string replay = readFile(CORPUS + "molden-2.replay");
    const std::string cut = m_data.path() + "/cut.replay";
    std::ofstream(cut, std::ios::binary) << replay.substr(0, replay.rfind("\nscore ") + 1);
    const Sent cutSent = send(cut, "Ada", m_address);
    EXPECT_EQ(cutSent.status, 2);
    EXPECT_NE(cutSent.errors.find(cut + ":"), std::string::npos) << cutSent.errors;
    const std::string table = allTimeTable("molden");
    EXPECT_NE(table.find("\"entries\""), std::string::npos) << table;
    EXPECT_EQ(table.find("\"name\""), std::string::npos) << table;
}

TEST_F(Submit, AMissingFileIsNotSent) {
    const std::string path = m_data.path() + "/none.replay";
    const Sent sent = send(path, "Ada", m_address);
    EXPECT_EQ(sent.status, 2);
    EXPECT_EQ(sent.output, "");
    EXPECT_EQ(sent.errors.rfind(path + ": cannot be read", 0), 0u) << sent.errors;
}

TEST(SubmitWithoutServer, AServerThatIsNotThereEndsWithTwo) {
    const std::string address = "http://127.0.0.1:" + std::to_string(freePort()) + "/";
    StagedProgram zentho;
    ASSERT_TRUE(
        zentho.start({"--submit", CORPUS + "sparkit-2.replay", "--name", "Ada", "--server", address}));
    EXPECT_EQ(zentho.exitStatus(std::chrono::minutes(1)), 2);
    EXPECT_EQ(zentho.output(), "");
    EXPECT_EQ(zentho.errorOutput(),
              "zentho: the score server at " + address + " cannot be reached: no connection can be made\n");
}

TEST(SubmitWithoutServer, AnHttpsAddressIsRefusedBeforeAnythingIsSent) {
    StagedProgram zentho;
    ASSERT_TRUE(zentho.start({"--submit", CORPUS + "sparkit-2.replay", "--name", "Ada", "--server",
                              "https://scores.example.org/"}));
    EXPECT_EQ(zentho.exitStatus(), 2);
    EXPECT_EQ(zentho.errorOutput(),
              "zentho: https://scores.example.org/: https:// is not spoken here: give the "
              "server's plain http:// address\n");
}

} // namespace

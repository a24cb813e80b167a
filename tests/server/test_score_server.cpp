// The score server's API, run on the real server against each of its two backends: the same tests on SQLite
// and on PostgreSQL.
#include "ServerUnderTest.h"
#include "SubmittedReplays.h"
#include "TestDatabases.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <regex>
#include <string>
#include <vector>

using nlohmann::json;

namespace {

// Drives a running score server over HTTP and checks the JSON and headers it answers. For each
// test and each backend GoogleTest builds a new fixture, whose SetUp makes sure that the database
// is ready and then starts the server on it. Tests send corpus replays, whole or altered, through
// m_server, pass the result to answerOf for the status and the parsed body, and read the tables
// back with table(). The expected places and entry counts hold only if the database starts empty
// and no other client submits to it meanwhile.
class ScoreServerApi : public ::testing::TestWithParam<Backend> {
protected:
    ScoreServerApi() : m_database(GetParam()) {}

    // A fatal failure here, also one inside startServer, makes GoogleTest skip the test's body, so
    // no test runs without a database or a server.
    void SetUp() override {
        ASSERT_TRUE(m_database.ready()) << m_database.failure();
        startServer();
    }

    // Called again by the test that restarts the server. There a failed ASSERT leaves only this
    // function, and the test itself goes on.
    void startServer() {
        std::vector<std::string> arguments = m_database.serverArguments();
        // Rate 0 keeps the server from answering 429 to the many submissions that a test sends
        // from one address.
        arguments.insert(arguments.end(), {"--rate", "0"});
        ASSERT_TRUE(m_server.start(arguments)) << m_server.errors();
    }

    // The answer's body as JSON, expecting the status.
    static json answerOf(const httplib::Result& answer, int status) {
        // EXPECT and an explicit return, because the ASSERT macros return void and cannot stand in
        // a function that returns a value.
        EXPECT_TRUE(answer) << "no answer";
        if (!answer) {
            return json();
        }
        EXPECT_EQ(answer->status, status) << answer->body;
        // With exceptions turned off, a body that is not JSON gives a discarded value instead of
        // throwing a parse error.
        return json::parse(answer->body, nullptr, false);
    }

    // For valid queries only, as it expects a 200. Queries meant to be refused go through
    // m_server.get and answerOf with their own status.
    json table(const std::string& query) const { return answerOf(m_server.get("/api/tables?" + query), 200); }

    // Declared before the server because members are destroyed in reverse order: the server object
    // goes first, then the database it was started on.
    TestDatabase m_database;
    ServerUnderTest m_server;
};

// Gives each instance its suffix in the test's name. GoogleTest needs the suffixes to be unique
// and made of letters, digits and underscores.
std::string backendTestName(const ::testing::TestParamInfo<Backend>& info) {
    return backendName(info.param);
}

// Looks the file up in a list that is loaded once and kept for the whole run, so the reference
// returned stays valid in the tests that hold it.
const CorpusGame& corpusGame(const std::string& file) {
    static const std::vector<CorpusGame> games = corpusGames();
    for (const CorpusGame& game : games) {
        if (game.file == file) {
            return game;
        }
    }
    // Static as well, so that the reference returned after a failed lookup does not dangle. The
    // test then goes on with an empty game and is already marked as failed.
    static const CorpusGame none;
    ADD_FAILURE() << file << " is not in the corpus";
    return none;
}

} // namespace

TEST_P(ScoreServerApi, EveryRecordedGameEntersItsCreaturesTableAtItsPlace) {
    // Each creature's table at each submission: a place behind every game of that creature entered before
    // with as high a score or higher.
    std::map<std::string, std::vector<int>> scoresEntered;
    std::vector<CorpusGame> games = corpusGames();
    // Without a lower bound, an empty corpus would run neither loop and the test would pass having
    // checked nothing.
    ASSERT_GE(games.size(), 9u);
    for (const CorpusGame& game : games) {
        std::vector<int>& scores = scoresEntered[game.creature];
        int place = 1;
        for (int score : scores) {
            // Equal scores count as ahead. With 37 and 20 entered, a new 37 gets place 2: the
            // earlier 37 is ahead of it, the 20 is not.
            place += score >= game.score ? 1 : 0;
        }
        // Added only after the count, or the game would be counted as ahead of itself.
        scores.push_back(game.score);
        const json answer = answerOf(m_server.submit("Ada", game.text), 201);
        EXPECT_EQ(answer["result"], "entered") << game.file;
        EXPECT_EQ(answer["place"], place) << game.file;
        EXPECT_EQ(answer["entry"]["creature"], game.creature) << game.file;
        EXPECT_EQ(answer["entry"]["score"], game.score) << game.file;
        EXPECT_EQ(answer["entry"]["steps"], game.steps) << game.file;
    }
    for (auto& [creature, scores] : scoresEntered) {
        // No limit is given, so the table lists ten entries at most. The size check below
        // therefore holds only while no creature has more than ten games in the corpus.
        const json listed = table("creature=" + creature + "&period=all");
        // Turns the order of submission into the order of the table, highest score first.
        std::stable_sort(scores.begin(), scores.end(), std::greater<int>());
        ASSERT_EQ(listed["entries"].size(), scores.size()) << creature;
        for (std::size_t i = 0; i < scores.size(); ++i) {
            EXPECT_EQ(listed["entries"][i]["place"], i + 1) << creature;
            EXPECT_EQ(listed["entries"][i]["score"], scores[i]) << creature;
        }
    }
}

TEST_P(ScoreServerApi, AnEntryTellsTheGameAsItsReplaySaysAndWhenItWasSubmitted) {
    const CorpusGame& game = corpusGame("sparkit-1.replay");
    const json entry = answerOf(m_server.submit("Ada Lovelace", game.text), 201)["entry"];
    EXPECT_TRUE(std::regex_match(entry["id"].get<std::string>(), std::regex("[0-9a-f]{64}")));
    EXPECT_EQ(entry["name"], "Ada Lovelace");
    EXPECT_EQ(entry["date"], "2026-12-15T22:55:16Z");
    // The time comes from the server, so only its form can be checked, while the date above is a
    // fixed value from the replay.
    EXPECT_TRUE(std::regex_match(entry["submitted"].get<std::string>(),
                                 std::regex("\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ")));
    EXPECT_EQ(entry["replay"], "/api/replays/" + entry["id"].get<std::string>());
}

TEST_P(ScoreServerApi, ForgedAndAlteredReplaysAreRefusedAndEnterNoTable) {
    const std::string text = corpusGame("sparkit-1.replay").text;
    const struct {
        const char* what;
        std::string replay;
        // Which step refuses the replay: "reader" when its text cannot be read as a replay,
        // "check" when it reads well but the game played from it does not bear out what the file
        // says.
        const char* stage;
        // Left empty for the file cut in half, because the line where the reader stops depends on
        // the replay's length. Only the form "line N: ..." is checked then.
        std::string reason;
    } forgeries[] = {
        {"a score raised in the trailer", withLineReplaced(text, "score ", "score 38\n"), "check",
         "score 37 steps 604: the score differs from the file's 38"},
        {"a frame removed", withTextReplaced(text, "frame 101\npress D\nheld D\n", ""), "check",
         "no game over within the file's 604 steps, where it ends with score 37"},
        {"a key added",
         withTextReplaced(text, "frame 121\nrelease D\nheld\n", "frame 121\nrelease D\npress S\nheld S\n"),
         "check", "no game over within the file's 604 steps, where it ends with score 37"},
        {"a header that names another creature", withLineReplaced(text, "creature ", "creature dashel\n"),
         "check", "score 37 steps 604: the game is sparkit's, not the file's dashel"},
        {"a date that is no date", withLineReplaced(text, "date ", "date <b>2026-12-15</b>\n"), "check",
         "the header's date is not a date and time in UTC as the game writes it, 2027-01-02T05:06:07Z"},
        {"a newer format", withLineReplaced(text, "zentho-replay ", "zentho-replay 3\n"), "reader",
         "line 1: format version 3 is newer than this program reads (2)"},
        {"a file cut short", text.substr(0, text.size() / 2), "reader", ""},
        {"no replay at all", "<html>score 999</html>", "reader",
         "line 1: not a replay: the first line is not \"zentho-replay VERSION\""},
    };
    for (const auto& forgery : forgeries) {
        // Guards the test itself: if a replacement no longer changed anything, the replay sent
        // would be the genuine one and the case would prove nothing.
        ASSERT_NE(forgery.replay, text) << forgery.what;
        const json answer = answerOf(m_server.submit("Mallory", forgery.replay), 422);
        EXPECT_EQ(answer["result"], "refused") << forgery.what;
        EXPECT_EQ(answer["stage"], forgery.stage) << forgery.what;
        if (!forgery.reason.empty()) {
            EXPECT_EQ(answer["reason"], forgery.reason) << forgery.what;
        } else {
            EXPECT_TRUE(std::regex_match(answer["reason"].get<std::string>(), std::regex("line \\d+: .+")))
                << forgery.what << ": " << answer["reason"];
        }
    }
    // Both tables are read because one forgery claims to be dashel's: it must enter neither the
    // table of the real game nor that of the creature it names.
    for (const char* creature : {"sparkit", "dashel"}) {
        EXPECT_TRUE(table(std::string("creature=") + creature)["entries"].empty()) << creature;
    }
}

// A replay built to be slow ends where it leaves what a recording can hold: its header puts its start an hour
// after a game that ends in its first seconds, and the check counts no more than an attack's flight past that
// game's end, not the hour.
TEST_P(ScoreServerApi, AReplayBuiltToBeSlowIsRefusedWithinTheReadersBound) {
    const std::string lateStart =
        "zentho-replay 1\nprogram slow\ncreature sparkit\ndate 2026-12-16T00:00:00Z\n"
        "origin 0 sparkit\nstart 107999\nframe 0\nvalue second 0 1797393416\npress P\n"
        "score 0\nsteps 1\n";
    const json answer = answerOf(m_server.submit("Mallory", lateStart), 422);
    EXPECT_EQ(answer["stage"], "check");
    std::smatch found;
    // Kept in a variable because the match refers into the string it was made from, which must
    // live until found[1] is read.
    const std::string reason = answer["reason"].get<std::string>();
    // ASSERT, since the step number below can be read only after a match.
    ASSERT_TRUE(
        std::regex_match(reason, found,
                         std::regex("game over in step (\\d+) and no game after it, before step 107999, "
                                    "where the file's game starts")))
        << reason;
    // Measures the work in steps, not in time, so a slow machine cannot fail it. A check that had
    // run on to the claimed start would have counted to 107999.
    EXPECT_LT(std::stoi(found[1]), 3000);
}

TEST_P(ScoreServerApi, TheSameReplaySentTwiceCountsOnceUnderItsFirstName) {
    const CorpusGame& game = corpusGame("dashel-2.replay");
    const json first = answerOf(m_server.submit("Ada", game.text), 201);
    // Status 200 rather than 201: the replay is recognised, but nothing new is entered.
    const json again = answerOf(m_server.submit("Grace", game.text), 200);
    EXPECT_EQ(again["result"], "duplicate");
    EXPECT_EQ(again["place"], 1);
    // Compares the whole entry, so the second submission changes neither the name nor the time of
    // the first.
    EXPECT_EQ(again["entry"], first["entry"]);
    EXPECT_EQ(again["entry"]["name"], "Ada");
    const json listed = table("creature=dashel");
    ASSERT_EQ(listed["entries"].size(), 1u);
    EXPECT_EQ(listed["entries"][0]["name"], "Ada");
    // Other bytes of the same game are another replay.
    EXPECT_EQ(answerOf(m_server.submit("Grace", anotherCopy(game.text, 1)), 201)["place"], 2);
}

TEST_P(ScoreServerApi, ANameOfOtherCharactersOrMoreThanSixteenIsRefused) {
    const std::string text = corpusGame("molden-1.replay").text;
    const struct {
        // JSON rather than a string, so that the number 42 can be sent as a name too.
        json name;
        const char* reason;
    } names[] = {
        {"<b>Ada</b>", "the name holds a character other than letters, digits, spaces and -_."},
        {"Ada\"><script>", "the name holds a character other than letters, digits, spaces and -_."},
        {"Zoë", "the name holds a character other than letters, digits, spaces and -_."},
        {"Ada\n", "the name holds a character other than letters, digits, spaces and -_."},
        {"Seventeen chars.x", "the name is longer than 16 characters"},
        {"", "the name is empty"},
        {"   ", "the name is empty"},
        {42, "the field \"name\" is not a string"},
    };
    for (const auto& name : names) {
        const std::string body = json{{"name", name.name}, {"replay", text}}.dump();
        const json answer =
            answerOf(m_server.client()->Post("/api/submissions", body, "application/json"), 400);
        EXPECT_EQ(answer["result"], "bad_request") << name.name;
        EXPECT_EQ(answer["reason"], name.reason) << name.name;
    }
    // No refused name left an entry. The 201 that follows for the same replay confirms it, as a
    // replay already entered would be answered with 200.
    EXPECT_TRUE(table("creature=molden")["entries"].empty());
    // Exactly 16 characters, the longest name allowed, with an underscore, a hyphen, a dot and a
    // digit among them. "Seventeen chars.x" above is one character too long.
    const json entered = answerOf(m_server.submit("Sixteen_chars-.1", text), 201);
    EXPECT_EQ(entered["entry"]["name"], "Sixteen_chars-.1");
}

TEST_P(ScoreServerApi, ASubmissionThatIsNoneIsABadRequest) {
    const struct {
        std::string body;
        const char* reason;
    } bodies[] = {
        {"name=Ada", "the body is not a JSON object"},
        {"[\"Ada\"]", "the body is not a JSON object"},
        {"{\"name\": \"Ada\"", "the body is not a JSON object"},
        {"{\"name\": \"Ada\"}", "the field \"replay\" is missing"},
        {"{\"replay\": \"zentho-replay 1\"}", "the field \"name\" is missing"},
        {"{\"name\": \"Ada\", \"replay\": [1]}", "the field \"replay\" is not a string"},
    };
    for (const auto& body : bodies) {
        // Posted by hand, since these bodies are broken in ways that a name and a replay passed to
        // submit could not express.
        const json answer =
            answerOf(m_server.client()->Post("/api/submissions", body.body, "application/json"), 400);
        EXPECT_EQ(answer["reason"], body.reason) << body.body;
    }
}

TEST_P(ScoreServerApi, ATableAskedWithAParameterThatIsNoneIsABadRequest) {
    const struct {
        // The cases sit close to the rules: 2027-02-30 has the right form but is no day,
        // 1969-12-31 is the last day before the Unix epoch, and the limits 0 and 101 lie just
        // outside 1 to 100.
        const char* query;
        const char* reason;
    } queries[] = {
        {"period=all", "the creature is not one of sparkit, dashel, molden"},
        {"creature=Sparkit", "the creature is not one of sparkit, dashel, molden"},
        {"creature=sparkit&period=week", "the period is neither all nor day"},
        {"creature=sparkit&period=day&day=2027-02-30", "the day is not a date YYYY-MM-DD"},
        {"creature=sparkit&period=day&day=2027-1-02", "the day is not a date YYYY-MM-DD"},
        {"creature=sparkit&period=day&day=1969-12-31", "the day is not a date YYYY-MM-DD"},
        {"creature=sparkit&period=all&day=2027-01-02", "a day is given only with period=day"},
        {"creature=sparkit&limit=0", "the limit is not a whole number from 1 to 100"},
        {"creature=sparkit&limit=101", "the limit is not a whole number from 1 to 100"},
        {"creature=sparkit&limit=-1", "the limit is not a whole number from 1 to 100"},
        {"creature=sparkit&limit=ten", "the limit is not a whole number from 1 to 100"},
        {"creature=sparkit&creature=dashel", "a parameter is given more than once"},
    };
    for (const auto& query : queries) {
        const json answer = answerOf(m_server.get(std::string("/api/tables?") + query.query), 400);
        EXPECT_EQ(answer["result"], "bad_request") << query.query;
        EXPECT_EQ(answer["reason"], query.reason) << query.query;
    }
}

TEST_P(ScoreServerApi, TheDaysTableHoldsTheGamesSubmittedThatDayInUtc) {
    const json entry = answerOf(m_server.submit("Ada", corpusGame("sparkit-2.replay").text), 201)["entry"];
    // The first ten characters of the time are its YYYY-MM-DD. Taking the day from the answer, not
    // from the test's clock, keeps the test right when midnight UTC passes between the two
    // requests.
    const std::string day = entry["submitted"].get<std::string>().substr(0, 10);
    const json thatDay = table("creature=sparkit&period=day&day=" + day);
    EXPECT_EQ(thatDay["period"], "day");
    EXPECT_EQ(thatDay["day"], day);
    ASSERT_EQ(thatDay["entries"].size(), 1u);
    EXPECT_EQ(thatDay["entries"][0]["id"], entry["id"]);
    // Not the day the game began, which its replay says: a replay cannot choose its day.
    EXPECT_TRUE(table("creature=sparkit&period=day&day=2026-12-15")["entries"].empty());
    // A day without games is a valid question: the answer is 200 with an empty list.
    EXPECT_TRUE(table("creature=sparkit&period=day&day=2000-01-01")["entries"].empty());
    const json allTime = table("creature=sparkit&period=all");
    EXPECT_EQ(allTime["period"], "all");
    EXPECT_FALSE(allTime.contains("day"));
    EXPECT_EQ(allTime["entries"].size(), 1u);
}

TEST_P(ScoreServerApi, ATableListsItsBestEntriesUpToItsLimitAndTiesGoToTheEarlierSubmission) {
    const CorpusGame& game = corpusGame("sparkit-3.replay");
    std::vector<std::string> ids;
    for (int copy = 0; copy < 12; ++copy) {
        // Sent one after another, so ids holds the order of submission. The times are shown in
        // whole seconds, and copies that share one must still keep that order.
        ids.push_back(answerOf(m_server.submit("P" + std::to_string(copy), anotherCopy(game.text, copy)),
                               201)["entry"]["id"]);
    }
    const json standard = table("creature=sparkit");
    // Twelve games are entered, but a query without a limit lists ten.
    ASSERT_EQ(standard["entries"].size(), 10u);
    const json two = table("creature=sparkit&period=all&limit=2");
    ASSERT_EQ(two["entries"].size(), 2u);
    EXPECT_EQ(two["entries"][0]["id"], ids[0]);
    EXPECT_EQ(two["entries"][1]["id"], ids[1]);
    EXPECT_EQ(two["entries"][1]["place"], 2);
    // An equal score enters behind every earlier one.
    EXPECT_EQ(answerOf(m_server.submit("Late", anotherCopy(game.text, 99)), 201)["place"], 13);
}

TEST_P(ScoreServerApi, EachEntryLinksToItsReplayAsItWasSent) {
    const CorpusGame& game = corpusGame("molden-2.replay");
    const json entry = answerOf(m_server.submit("Ada", game.text), 201)["entry"];
    // Follows the entry's own link as it stands, so the link is tested along with the route behind
    // it.
    const httplib::Result replay = m_server.get(entry["replay"].get<std::string>());
    ASSERT_TRUE(replay);
    EXPECT_EQ(replay->status, 200);
    EXPECT_EQ(replay->body, game.text);
    // Together with the attachment header, this makes a browser save the replay instead of showing
    // it as a page.
    EXPECT_EQ(replay->get_header_value("Content-Type"), "application/octet-stream");
    EXPECT_EQ(replay->get_header_value("Content-Disposition"),
              "attachment; filename=\"molden-" + std::to_string(game.score) + ".replay\"");
}

TEST_P(ScoreServerApi, AReplayNotEnteredIsNotFound) {
    // Has the form of an id, 64 lowercase hex digits, but was never entered. The other paths do
    // not have that form and get the same 404.
    const std::string unknown(64, 'a');
    // Each element is written as a std::string because a braced list in a range-based for needs
    // elements of a single type.
    for (const std::string& path : {"/api/replays/" + unknown, "/api/replays/" + std::string(64, 'A'),
                                    std::string("/api/replays/x"), std::string("/api/replays/")}) {
        const json answer = answerOf(m_server.get(path), 404);
        EXPECT_EQ(answer["result"], "not_found") << path;
    }
}

TEST_P(ScoreServerApi, EveryAnswerLetsAnyPageReadItAndAPreflightIsAnswered) {
    // Gathers good answers and refusals alike: a page on another origin can read the reason for a
    // refusal only if that answer carries the header too.
    std::vector<httplib::Result> answers;
    answers.push_back(m_server.get("/api/health"));
    answers.push_back(m_server.get("/api/tables?creature=dashel"));
    answers.push_back(m_server.get("/api/tables"));
    answers.push_back(m_server.get("/api/replays/none"));
    answers.push_back(m_server.get("/api/nothing"));
    answers.push_back(m_server.submit("<>", ""));
    for (const httplib::Result& answer : answers) {
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->get_header_value("Access-Control-Allow-Origin"), "*") << answer->status;
        EXPECT_EQ(answer->get_header_value("Content-Type"), "application/json") << answer->status;
    }
    EXPECT_EQ(answerOf(answers[0], 200), json({{"ok", true}}));
    // What a browser sends before a cross-origin POST with a JSON body, as that content type is
    // not among those allowed without a preflight.
    const httplib::Headers asked = {{"Origin", "https://example.org"},
                                    {"Access-Control-Request-Method", "POST"},
                                    {"Access-Control-Request-Headers", "content-type"}};
    const httplib::Result preflight = m_server.client()->Options("/api/submissions", asked);
    ASSERT_TRUE(preflight);
    EXPECT_EQ(preflight->status, 204);
    EXPECT_EQ(preflight->get_header_value("Access-Control-Allow-Origin"), "*");
    // Searched rather than compared, so the list may name other methods besides POST.
    EXPECT_NE(preflight->get_header_value("Access-Control-Allow-Methods").find("POST"), std::string::npos);
    EXPECT_EQ(preflight->get_header_value("Access-Control-Allow-Headers"), "Content-Type");
}

TEST_P(ScoreServerApi, TheTablesOutliveTheServerThatEndsOnSigterm) {
    const json entry = answerOf(m_server.submit("Ada", corpusGame("dashel-3.replay").text), 201)["entry"];
    // Exit status 0 shows that the server ended in an orderly way and was not cut down by the
    // signal.
    EXPECT_EQ(m_server.stop(), 0) << m_server.errors();
    // Starts on the same m_database, so the entry found below can only come from what the first
    // run stored.
    startServer();
    const json listed = table("creature=dashel");
    ASSERT_EQ(listed["entries"].size(), 1u);
    EXPECT_EQ(listed["entries"][0]["id"], entry["id"]);
}

// Runs every test above once for each backend. A new backend is added to this list and needs a
// name of its own from backendName.
INSTANTIATE_TEST_SUITE_P(Backends, ScoreServerApi, ::testing::Values(Backend::SQLITE, Backend::POSTGRES),
                         backendTestName);

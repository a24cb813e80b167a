// What the program makes of a score server's answer to a sent replay: the line it prints and its exit status,
// for each of the server's answers and for answers that are none.
#include "program/ScoreServerAnswer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The entry that several answers below carry; their expected lines take Ada, Sparkit, 42 and 1234
// from it. It is a std::string so that the literals around it can be joined with +.
const std::string ENTRY = R"({"id": "ab", "name": "Ada", "creature": "sparkit", "score": 42, "steps": 1234,
    "date": "2027-01-02T05:06:07Z", "submitted": "2027-01-02T06:00:00Z", "replay": "/api/replays/ab"})";

// One answer of the server and what is made of it. retryAfter is the text that tells when to try
// again, empty where the server sent none; line is the expected text without its line feed.
struct Case {
    const char* name;
    int httpStatus;
    std::string body;
    const char* retryAfter;
    int status;
    const char* line;
};

// Shows a failing case by its name, which is shorter than its whole JSON body.
void PrintTo(const Case& answer, std::ostream* out) {
    *out << answer.name;
}

class ScoreServerAnswerOf : public ::testing::TestWithParam<Case> {};

TEST_P(ScoreServerAnswerOf, TellsTheLineAndTheStatus) {
    const Case& given = GetParam();
    const ScoreServerAnswer answer = ScoreServerAnswer::of(given.httpStatus, given.body, given.retryAfter);
    EXPECT_EQ(answer.status, given.status);
    // The line ends in one line feed of its own, which the cases leave out.
    EXPECT_EQ(answer.line, std::string(given.line) + "\n");
}

// The line for a body that does not fit status 201. It names the status, so cases with another
// status write out their own.
const char* const NOT_API_201 = "the server's answer (status 201) is none that a score server gives";

// The status and the body's result must agree: "entered" belongs to 201 and "duplicate" to 200, so
// "entered" under 200 counts as no answer of a score server. ENTERED covers a duplicate too, since
// the game is in the table. REFUSED needs a reason in the body, except for 413, which is told by
// its status alone. NOT_SENT stands for the rest: a server that is busy or limits its senders, and
// answers that make no sense. A wait is shown only when it is a number of seconds; a date becomes
// "later". An entry may lack its id and dates, as the one for glim does.
INSTANTIATE_TEST_SUITE_P(
    Answers, ScoreServerAnswerOf,
    ::testing::Values(
        Case{"Entered", 201, R"({"result": "entered", "place": 3, "entry": )" + ENTRY + "}", "",
             ScoreServerAnswer::ENTERED,
             "entered: place 3 in Sparkit's table of all time, score 42 in 1234 steps, "
             "as Ada"},
        Case{"Duplicate", 200, R"({"result": "duplicate", "place": 1, "entry": )" + ENTRY + "}", "",
             ScoreServerAnswer::ENTERED,
             "entered before: place 1 in Sparkit's table of all time, score 42 in "
             "1234 steps, as Ada"},
        Case{"RefusedByTheReader", 422,
             R"({"result": "refused", "stage": "reader", "reason": "line 7: not a frame"})", "",
             ScoreServerAnswer::REFUSED, "refused by the server's reader: line 7: not a frame"},
        Case{"RefusedByTheCheck", 422,
             R"({"result": "refused", "stage": "check", "reason": "score 41 steps 900: the score differs"})",
             "", ScoreServerAnswer::REFUSED,
             "refused by the server's check: score 41 steps 900: the score differs"},
        Case{"BadName", 400, R"({"result": "bad_request", "reason": "a name holds at most 16 characters"})",
             "", ScoreServerAnswer::REFUSED, "refused: a name holds at most 16 characters"},
        Case{"TooLarge", 413, "Payload Too Large", "", ScoreServerAnswer::REFUSED,
             "refused: the replay is larger than the server takes"},
        Case{"RateLimited", 429, R"({"result": "rate_limited"})", "30", ScoreServerAnswer::NOT_SENT,
             "the server takes no more games from this address for now: try again in 30 seconds"},
        Case{"Busy", 503, R"({"result": "busy"})", "2", ScoreServerAnswer::NOT_SENT,
             "the server is busy checking other games: try again in 2 seconds"},
        Case{"BusyWithADate", 503, "", "Wed, 21 Oct 2026 07:28:00 GMT", ScoreServerAnswer::NOT_SENT,
             "the server is busy checking other games: try again later"},
        // A terminal's escapes in the server's text are not passed on to the terminal.
        Case{"EscapesInTheReason", 422,
             R"({"result": "refused", "stage": "check", "reason": "a\u001b[2Jb\nc"})", "",
             ScoreServerAnswer::REFUSED, "refused by the server's check: a?[2Jb?c"},
        Case{"UnknownCreatureShownAsItsLabel", 201,
             R"({"result": "entered", "place": 2, "entry": {"name": "Bo", "creature": "glim", "score": 1,
                 "steps": 30}})",
             "", ScoreServerAnswer::ENTERED,
             "entered: place 2 in glim's table of all time, score 1 in 30 steps, "
             "as Bo"},
        Case{"NotJson", 201, "<html>hello</html>", "", ScoreServerAnswer::NOT_SENT, NOT_API_201},
        Case{"Empty", 201, "", "", ScoreServerAnswer::NOT_SENT, NOT_API_201},
        Case{"NoPlace", 201, R"({"result": "entered", "entry": )" + ENTRY + "}", "",
             ScoreServerAnswer::NOT_SENT, NOT_API_201},
        Case{"PlaceAsText", 201, R"({"result": "entered", "place": "3", "entry": )" + ENTRY + "}", "",
             ScoreServerAnswer::NOT_SENT, NOT_API_201},
        Case{"NegativeScore", 201,
             R"({"result": "entered", "place": 1, "entry": {"name": "Bo", "creature": "molden", "score": -1,
                 "steps": 30}})",
             "", ScoreServerAnswer::NOT_SENT, NOT_API_201},
        Case{"EntryNotAnObject", 201, R"({"result": "entered", "place": 1, "entry": [1, 2]})", "",
             ScoreServerAnswer::NOT_SENT, NOT_API_201},
        Case{"ResultOfAnotherStatus", 200, R"({"result": "entered", "place": 3, "entry": )" + ENTRY + "}", "",
             ScoreServerAnswer::NOT_SENT,
             "the server's answer (status 200) is none that a score server gives"},
        Case{"RefusalWithoutReason", 422, R"({"result": "refused", "stage": "check"})", "",
             ScoreServerAnswer::NOT_SENT,
             "the server's answer (status 422) is none that a score server gives"},
        Case{"ArrayBody", 201, "[]", "", ScoreServerAnswer::NOT_SENT, NOT_API_201},
        Case{"NotFound", 404, "Not Found", "", ScoreServerAnswer::NOT_SENT,
             "the server's answer (status 404) is none that a score server gives"},
        Case{"ServerError", 500, R"({"result": "error"})", "", ScoreServerAnswer::NOT_SENT,
             "the server's answer (status 500) is none that a score server gives"}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

// A server's reason can be of any length, but the program prints it as one line. Of 5000
// characters the first 300 are kept; "refused: " in front is not counted among them.
TEST(ScoreServerAnswer, ALongReasonIsCutToALine) {
    const std::string reason(5000, 'x');
    // The raw string ends just after the quote that opens the reason, and the last literal closes
    // that quote and the object, so the body stays valid JSON around the long text.
    const ScoreServerAnswer answer =
        ScoreServerAnswer::of(400, R"({"result": "bad_request", "reason": ")" + reason + "\"}", "");
    EXPECT_EQ(answer.status, ScoreServerAnswer::REFUSED);
    EXPECT_EQ(answer.line, "refused: " + std::string(300, 'x') + "\n");
}

} // namespace

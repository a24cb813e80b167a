// The score server's pieces that need no server: names, ids, days, the rate and the checks at once, the
// command line and the checker's verdict.
#include "CheckSlots.h"
#include "CheckVerdict.h"
#include "ClientAddress.h"
#include "PlayerName.h"
#include "RateLimiter.h"
#include "ServerSettings.h"
#include "Sha256.h"
#include "UtcTime.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

// Calls each piece directly with fixed inputs, many of them rows of a table whose input is
// streamed into the failure message to tell the failing row. A refusal comes back in each piece's
// own way: a non-empty text, seconds to wait, false, -1 or MISTAKE. The limiter's time is passed
// in as an argument, so nothing sleeps, and no test leaves an object to another.
TEST(PlayerName, TakesUpToSixteenLettersDigitsSpacesAndDashUnderscoreDot) {
    const struct {
        std::string name;
        bool taken;
    } names[] = {
        {"Ada", true},
        {"a", true},
        {"Ada Lovelace-1_.", true},
        {"0123456789abcdef", true},
        {" Ada ", true},
        {"0123456789abcdefg", false},
        {"", false},
        {"    ", false},
        {"<script>", false},
        {"Ada&amp;", false},
        {"Ada\"", false},
        {"Ada'", false},
        {"Ad\ta", false},
        {std::string("Ad\0a", 4), false},
        {"Zo\xc3\xab", false},
        {"Ada/..", false},
    };
    // An empty fault means the name may be used. Blanks around a name pass, but blanks alone do
    // not. The name with a zero byte is built with its length of 4, as otherwise it would end at
    // the zero and be the acceptable "Ad".
    for (const auto& name : names) {
        EXPECT_EQ(PlayerName::fault(name.name).empty(), name.taken) << name.name;
    }
}

TEST(Sha256, GivesTheStandardDigests) {
    EXPECT_EQ(sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // The length 3 keeps the zero byte and the b in the string. If hashing stopped at the zero
    // byte, the next line's two digests would be equal.
    EXPECT_EQ(sha256Hex(std::string("a\0b", 3)).size(), 64u);
    EXPECT_NE(sha256Hex(std::string("a\0b", 3)), sha256Hex("a"));
}

TEST(UtcTime, ReadsOnlyRealDaysAndWritesDatesInUtc) {
    const struct {
        const char* day;
        bool real;
        std::int64_t start;
    } days[] = {
        {"1970-01-01", true, 0},
        {"2027-01-02", true, 1798848000},
        {"2028-02-29", true, 1835395200},
        {"2027-02-29", false, 0},
        {"2027-13-01", false, 0},
        {"2027-00-10", false, 0},
        {"2027-1-2", false, 0},
        {"2027-01-02T00:00:00Z", false, 0},
        {"1969-12-31", false, 0},
        {"+027-01-02", false, 0},
        {"", false, 0},
    };
    for (const auto& day : days) {
        // Starts at -1 because the first row expects 0: a call that reported success without
        // writing the result would otherwise pass.
        std::int64_t start = -1;
        EXPECT_EQ(UtcTime::dayStart(day.day, &start) == 0, day.real) << day.day;
        if (day.real) {
            EXPECT_EQ(start, day.start) << day.day;
        }
    }
    // The day starts at 1798848000, and 5 hours, 6 minutes and 7 seconds add 18000 + 360 + 7 =
    // 18367.
    EXPECT_EQ(UtcTime::dateTime(1798866367), "2027-01-02T05:06:07Z");
    for (const char* taken : {"2027-01-02T05:06:07Z", "1970-01-01T00:00:00Z", "2028-02-29T23:59:59Z"}) {
        EXPECT_TRUE(UtcTime::isDateTime(taken)) << taken;
    }
    for (const char* refused :
         {"2027-01-02T24:00:00Z", "2027-01-02T05:60:07Z", "2027-01-02T05:06:60Z", "2027-02-30T05:06:07Z",
          "2027-01-02 05:06:07Z", "2027-01-02T05:06:07", "2027-01-02T05:06:07+00:00", "<b>2027-01-02</b>", "",
          "1969-12-31T23:59:59Z"}) {
        EXPECT_FALSE(UtcTime::isDateTime(refused)) << refused;
    }
    EXPECT_EQ(UtcTime::day(1798866367), "2027-01-02");
}

// Counted in whole tokens at given times on the limiter's clock: no time passes but what the test says.
TEST(RateLimiter, LetsEachAddressAsManyAMinuteAsItsRateAndTellsTheWait) {
    RateLimiter limiter(6);
    int taken = 0;
    for (int i = 0; i < 20; ++i) {
        taken += limiter.take("10.0.0.1", 100.0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(taken, 6);
    // One token comes back every ten seconds.
    EXPECT_EQ(limiter.take("10.0.0.1", 100.0), 10);
    // After 4.5 seconds 0.45 of a token is back; the missing 0.55 takes 5.5 seconds, rounded up to
    // 6. Refused calls cost nothing, or the token would not be whole at 110.
    EXPECT_EQ(limiter.take("10.0.0.1", 104.5), 6);
    EXPECT_EQ(limiter.take("10.0.0.1", 110.0), 0);
    EXPECT_EQ(limiter.take("10.0.0.1", 110.0), 10);
    // Another address has its own bucket.
    EXPECT_EQ(limiter.take("10.0.0.2", 110.0), 0);
    // A bucket fills to its rate, no more, however long it waits.
    taken = 0;
    for (int i = 0; i < 20; ++i) {
        taken += limiter.take("10.0.0.1", 10000.0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(taken, 6);
}

TEST(RateLimiter, OfNoRateLimitsNothing) {
    RateLimiter limiter(0);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(limiter.take("10.0.0.1", 0.0), 0);
    }
}

TEST(RateLimiter, KeepsABoundedNumberOfAddresses) {
    RateLimiter limiter(1);
    // All calls come at time 0, so no bucket has had time to refill; newcomers past the bound must
    // still be let in while the count stays within it.
    for (std::size_t i = 0; i < RateLimiter::MOST_ADDRESSES + 10; ++i) {
        ASSERT_EQ(limiter.take("address " + std::to_string(i), 0.0), 0);
    }
    EXPECT_LE(limiter.addressesKept(), RateLimiter::MOST_ADDRESSES);
    // Buckets that have filled again are the ones forgotten first: an address that has used its rate up keeps
    // its empty bucket.
    RateLimiter later(1);
    // Fills the limiter to one below its bound with buckets emptied at time 0. At one token a
    // minute they are full again by 60, before the calls that follow.
    for (std::size_t i = 0; i + 1 < RateLimiter::MOST_ADDRESSES; ++i) {
        later.take("address " + std::to_string(i), 0.0);
    }
    ASSERT_EQ(later.take("drained", 100.0), 0);
    // "drained" took the last free place. This address needs room, so the refilled buckets go and
    // just these two remain.
    ASSERT_EQ(later.take("one more", 101.0), 0);
    EXPECT_EQ(later.addressesKept(), 2u);
    // One second has given back 1/60 of a token, so 59 seconds are left. A forgotten bucket would
    // have started full and returned 0.
    EXPECT_EQ(later.take("drained", 101.0), 59);
}

TEST(ClientAddress, IsTheTrustedProxysLastForwardedAddressOrElseThePeer) {
    const struct {
        const char* peer;
        const char* forwardedFor;
        const char* trustedProxy;
        const char* client;
    } requests[] = {
        {"203.0.113.7", "", "", "203.0.113.7"},
        {"203.0.113.7", "198.51.100.1", "", "203.0.113.7"},
        {"203.0.113.7", "198.51.100.1", "127.0.0.1", "203.0.113.7"},
        {"127.0.0.1", "198.51.100.1", "127.0.0.1", "198.51.100.1"},
        {"127.0.0.1", "10.9.9.9, 198.51.100.1", "127.0.0.1", "198.51.100.1"},
        {"127.0.0.1", "10.9.9.9,198.51.100.1 ", "127.0.0.1", "198.51.100.1"},
        {"127.0.0.1", "", "127.0.0.1", "127.0.0.1"},
        {"127.0.0.1", "10.9.9.9, ", "127.0.0.1", "127.0.0.1"},
    };
    for (const auto& request : requests) {
        EXPECT_EQ(clientAddressOf(request.peer, request.forwardedFor, request.trustedProxy), request.client)
            << request.peer << " " << request.forwardedFor;
    }
}

TEST(CheckSlots, GivesNoMoreSlotsThanItHasUntilOneIsGivenBack) {
    CheckSlots slots(3);
    EXPECT_TRUE(slots.take());
    EXPECT_TRUE(slots.take());
    EXPECT_TRUE(slots.take());
    EXPECT_FALSE(slots.take());
    // A refused take must not be counted: if these two were, the one slot given back below would
    // not let the next take succeed.
    EXPECT_FALSE(slots.take());
    slots.giveBack();
    EXPECT_TRUE(slots.take());
    EXPECT_FALSE(slots.take());
}

// The result is 0 to go on, 1 when help was shown and MISTAKE for a refused line. Zero is fine for
// the port and the rate but not for checks, body limit or read timeout, and a database file and a
// Postgres connection exclude each other.
TEST(ServerSettings, ReadsEachOptionAndRefusesWhatIsNone) {
    const struct {
        std::vector<const char*> arguments;
        int result;
    } lines[] = {
        {{}, 0},
        {{"--address", "0.0.0.0", "--port", "0", "--database", "x.sqlite"}, 0},
        {{"--postgres", "host=db", "--body-limit", "1000", "--rate", "0", "--checks", "2"}, 0},
        {{"--read-timeout", "3", "--checker", "/bin/true", "--trusted-proxy", "127.0.0.1"}, 0},
        {{"--help"}, 1},
        {{"--port"}, ServerSettings::MISTAKE},
        {{"--port", "65536"}, ServerSettings::MISTAKE},
        {{"--port", "-1"}, ServerSettings::MISTAKE},
        {{"--port", "80a"}, ServerSettings::MISTAKE},
        {{"--checks", "0"}, ServerSettings::MISTAKE},
        {{"--body-limit", "0"}, ServerSettings::MISTAKE},
        {{"--read-timeout", "0"}, ServerSettings::MISTAKE},
        {{"--database", ""}, ServerSettings::MISTAKE},
        {{"--database", "x.sqlite", "--postgres", "host=db"}, ServerSettings::MISTAKE},
        {{"--verbose", "1"}, ServerSettings::MISTAKE},
        {{"serve"}, ServerSettings::MISTAKE},
    };
    for (const auto& line : lines) {
        std::vector<const char*> argv = {"zentho-scores"};
        argv.insert(argv.end(), line.arguments.begin(), line.arguments.end());
        std::ostringstream out;
        std::ostringstream errors;
        ServerSettings settings;
        const int result = settings.read(static_cast<int>(argv.size()), argv.data(), out, errors);
        std::string shown;
        for (const char* argument : line.arguments) {
            shown += std::string(argument) + " ";
        }
        EXPECT_EQ(result, line.result) << shown;
        // Errors are written exactly when the line is refused, and in these rows only help writes
        // to out.
        EXPECT_EQ(errors.str().empty(), line.result != ServerSettings::MISTAKE) << shown;
        EXPECT_EQ(out.str().empty(), line.result != 1) << shown;
    }
}

TEST(ServerSettings, KeepsTheValuesGiven) {
    const char* argv[] = {
        "zentho-scores", "--address", "::1", "--port",   "9000", "--postgres",     "dbname=x", "--body-limit",
        "5000",          "--rate",    "7",   "--checks", "3",    "--read-timeout", "4"};
    std::ostringstream out;
    ServerSettings settings;
    // 15 counts the program's name and seven options with their values; it has to change with the
    // array.
    ASSERT_EQ(settings.read(15, argv, out, out), 0);
    EXPECT_EQ(settings.address, "::1");
    EXPECT_EQ(settings.port, 9000);
    EXPECT_EQ(settings.postgres, "dbname=x");
    EXPECT_EQ(settings.bodyLimit, 5000);
    EXPECT_EQ(settings.ratePerMinute, 7);
    EXPECT_EQ(settings.checksAtOnce, 3);
    EXPECT_EQ(settings.readTimeoutSeconds, 4);
}

TEST(CheckVerdict, TravelsAsOneLineOfJsonAndRefusesWhatIsNone) {
    CheckVerdict verdict;
    verdict.stage = CheckVerdict::Stage::VERIFIED;
    verdict.reason = "score 37 steps 604";
    verdict.creature = "sparkit";
    verdict.date = "2026-12-15T22:55:16Z";
    verdict.score = 37;
    verdict.steps = 604;
    const std::string line = verdict.toJson();
    EXPECT_EQ(line.find('\n'), std::string::npos);
    CheckVerdict read;
    ASSERT_EQ(read.fromJson(line), 0);
    EXPECT_EQ(read.stage, CheckVerdict::Stage::VERIFIED);
    EXPECT_EQ(read.reason, verdict.reason);
    EXPECT_EQ(read.creature, "sparkit");
    EXPECT_EQ(read.date, verdict.date);
    EXPECT_EQ(read.score, 37);
    EXPECT_EQ(read.steps, 604);
    for (const char* none :
         {"", "score 37", "{}", "{\"stage\": \"entered\", \"reason\": \"\"}",
          "{\"stage\": \"check\", \"reason\": \"x\"}",
          "{\"stage\": \"verified\", \"reason\": \"x\", \"creature\": \"sparkit\", \"date\": "
          "\"d\", \"score\": \"37\", \"steps\": 604}"}) {
        EXPECT_EQ(CheckVerdict().fromJson(none), -1) << none;
    }
    // A verdict of this stage needs no more than its stage and reason; creature, date, score and
    // steps may be absent.
    EXPECT_EQ(CheckVerdict().fromJson("{\"stage\": \"reader\", \"reason\": \"line 1: x\"}"), 0);
}

// A score server's address as a player gives it to --server: plain http://, a host, a port, and the path its
// routes start at behind a proxy.
#include "program/ScoreServerAddress.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// An address that parse must accept and the parts it must give. The name ends up in the test's
// name, so it holds letters and digits alone and differs from case to case.
struct Read {
    const char* name;
    const char* url;
    const char* host;
    int port;
    const char* basePath;
};

// GoogleTest finds this overload by the argument's type and shows a case by its name instead of
// the struct's bytes.
void PrintTo(const Read& read, std::ostream* out) {
    *out << read.name;
}

class ScoreServerAddressRead : public ::testing::TestWithParam<Read> {};

TEST_P(ScoreServerAddressRead, GivesTheHostThePortAndTheRoutesPath) {
    ScoreServerAddress address;
    std::string reason;
    // A refused address has no parts worth comparing, so the test stops here and shows the reason.
    ASSERT_EQ(address.parse(GetParam().url, &reason), 0) << reason;
    EXPECT_EQ(address.host, GetParam().host);
    EXPECT_EQ(address.port, GetParam().port);
    EXPECT_EQ(address.basePath, GetParam().basePath);
    // The path and the route are joined as they are: "/games/zentho" gives
    // "/games/zentho/api/submissions", and an empty path leaves the route alone.
    EXPECT_EQ(address.pathOf("/api/submissions"), std::string(GetParam().basePath) + "/api/submissions");
}

// The port is 80 where the address gives none. The path loses its last slash, so "/" becomes empty
// and a route joined to it never starts with two slashes. The brackets of an IPv6 address mark
// where its colons end and are no part of the host.
INSTANTIATE_TEST_SUITE_P(Urls, ScoreServerAddressRead,
                         ::testing::Values(Read{"HostAlone", "http://scores.example.org",
                                                "scores.example.org", 80, ""},
                                           Read{"RootPath", "http://127.0.0.1:8080/", "127.0.0.1", 8080, ""},
                                           Read{"UpperCaseScheme", "HTTP://localhost:9", "localhost", 9, ""},
                                           Read{"BehindAProxy", "http://example.org/games/zentho/",
                                                "example.org", 80, "/games/zentho"},
                                           Read{"Ipv6", "http://[::1]:8081/x", "::1", 8081, "/x"},
                                           Read{"HighestPort", "http://h:65535", "h", 65535, ""}),
                         [](const ::testing::TestParamInfo<Read>& info) { return info.param.name; });

// An address that parse must refuse; the reason is compared whole, not in part.
struct Refusal {
    const char* name;
    const char* url;
    const char* reason;
};

void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.name;
}

class ScoreServerAddressRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(ScoreServerAddressRefusal, SaysWhatIsWrong) {
    ScoreServerAddress address;
    std::string reason;
    EXPECT_EQ(address.parse(GetParam().url, &reason), -1);
    EXPECT_EQ(reason, GetParam().reason);
}

// The ports 0 and 65536 lie just outside the range on either side, and "80a" shows that digits at
// the front are not enough. The colon in "h:" promises a port, so an empty one is refused instead
// of read as 80.
INSTANTIATE_TEST_SUITE_P(
    Urls, ScoreServerAddressRefusal,
    ::testing::Values(
        Refusal{"Https", "https://scores.example.org/",
                "https:// is not spoken here: give the server's plain "
                "http:// address"},
        Refusal{"NoScheme", "127.0.0.1:8080", "a score server's address starts with http://"},
        Refusal{"OtherScheme", "ftp://example.org/", "a score server's address starts with http://"},
        Refusal{"NoHost", "http://:8080/", "the address names no host"},
        Refusal{"Nothing", "http://", "the address names no host"},
        Refusal{"EmptyBrackets", "http://[]:80", "the address names no host"},
        Refusal{"PortZero", "http://h:0", "the address's port is not a number from 1 to 65535"},
        Refusal{"PortTooHigh", "http://h:65536", "the address's port is not a number from 1 to 65535"},
        Refusal{"PortNoNumber", "http://h:80a/", "the address's port is not a number from 1 to 65535"},
        Refusal{"PortEmpty", "http://h:/", "the address's port is not a number from 1 to 65535"},
        Refusal{"Space", "http://h/a b",
                "an address holds no spaces, control characters or non-ASCII letters"},
        Refusal{"LineFeed", "http://h/\r\nX-Evil: 1",
                "an address holds no spaces, control characters or non-ASCII letters"},
        Refusal{"Query", "http://h/?a=1",
                "an address of a score server has no query, fragment or user in it"},
        Refusal{"User", "http://me@h/", "an address of a score server has no query, fragment or user in it"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return info.param.name; });

TEST(ScoreServerAddress, ARefusedAddressLeavesNothingOfAnEarlierOne) {
    ScoreServerAddress address;
    std::string reason;
    ASSERT_EQ(address.parse("http://h:81/base", &reason), 0);
    // The second address fails for want of a host although it names port 1. The port is then back
    // at 80 and the path empty, so neither 81 and "/base" nor the refused address's own port
    // remains.
    EXPECT_EQ(address.parse("http://:1", &reason), -1);
    EXPECT_EQ(address.basePath, "");
    EXPECT_EQ(address.port, 80);
}

} // namespace

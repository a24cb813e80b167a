/*
 * Splits a score server's address into host, port and base path, and joins routes onto that path.
 * The parser checks the scheme and the characters of the whole text first, then cuts the rest at
 * its first slash and takes the port off the part before it. The first fault ends the parse with
 * -1 and its reason, so the fields are complete only after 0.
 */
#include "ScoreServerAddress.h"

#include <algorithm>
#include <cctype>

namespace {

const std::string SCHEME = "http://";
const int HIGHEST_PORT = 65535;

int fail(std::string* reason, const std::string& text) {
    *reason = text;
    return -1;
}

bool startsWithNoCase(const std::string& text, const std::string& start) {
    return text.size() >= start.size() &&
           std::equal(start.begin(), start.end(), text.begin(), [](char a, char b) {
               // tolower is undefined for negative values other than EOF, which a plain char can
               // hold, hence the casts.
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

// Whether every byte is one that an address may hold as it is: no space, control byte or non-ASCII byte.
bool plainText(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        const unsigned char byte = static_cast<unsigned char>(c);
        return byte > ' ' && byte < 0x7f;
    });
}

// Reads a port of decimal digits, 1 to 65535; -1 for anything else.
int portOf(const std::string& digits) {
    // Five digits at most keep the sum below 100000, so it cannot overflow an int; 99999 is then
    // turned down by the range check.
    if (digits.empty() || digits.size() > 5) {
        return -1;
    }
    int port = 0;
    for (const char digit : digits) {
        if (digit < '0' || digit > '9') {
            return -1;
        }
        port = port * 10 + (digit - '0');
    }
    return port >= 1 && port <= HIGHEST_PORT ? port : -1;
}

} // namespace

int ScoreServerAddress::parse(const std::string& url, std::string* reason) {
    *this = ScoreServerAddress();
    if (startsWithNoCase(url, "https://")) {
        return fail(reason, "https:// is not spoken here: give the server's plain http:// address");
    }
    if (!startsWithNoCase(url, SCHEME)) {
        return fail(reason, "a score server's address starts with http://");
    }
    if (!plainText(url)) {
        return fail(reason, "an address holds no spaces, control characters or non-ASCII letters");
    }
    const std::string rest = url.substr(SCHEME.size());
    if (rest.find_first_of("?#@") != std::string::npos) {
        return fail(reason, "an address of a score server has no query, fragment or user in it");
    }
    const std::size_t slash = rest.find('/');
    const std::string authority = rest.substr(0, slash);
    std::string path = slash == std::string::npos ? "" : rest.substr(slash);
    // A name of IPv6 stands in brackets, since its colons are not the port's.
    const std::size_t hostEnd = authority.rfind(']');
    // Searching from the bracket on skips the colons inside it: "[::1]:8080" gives the host "::1"
    // and the port 8080.
    const std::size_t colon = authority.find(':', hostEnd == std::string::npos ? 0 : hostEnd);
    host = authority.substr(0, colon);
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
        host = host.substr(1, host.size() - 2);
    }
    if (host.empty() || host.find_first_of("[]") != std::string::npos) {
        return fail(reason, "the address names no host");
    }
    if (colon != std::string::npos) {
        // A colon with nothing after it fails too, as portOf() turns down empty text.
        port = portOf(authority.substr(colon + 1));
        if (port < 0) {
            return fail(reason, "the address's port is not a number from 1 to 65535");
        }
    }
    // Routes bring their own leading slash, so "/zentho/" becomes "/zentho" and a lone "/" becomes
    // empty.
    while (!path.empty() && path.back() == '/') {
        path.pop_back();
    }
    basePath = path;
    return 0;
}

std::string ScoreServerAddress::pathOf(const std::string& route) const {
    return basePath + route;
}

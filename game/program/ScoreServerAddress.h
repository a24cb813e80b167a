#pragma once

#include <string>

// The address of a score server as a player gives it: http://HOST[:PORT][/PATH], where PATH is where the
// server's routes start behind a reverse proxy ("" for the site's root). Only plain HTTP: the program has
// no TLS client, and a server on the internet is reached through a proxy that speaks HTTPS for it.
class ScoreServerAddress {
public:
    std::string host;
    int port = 80;
    // Empty, or a path starting with a slash and ending without one: "/zentho".
    std::string basePath;

    // Reads the address, replacing what this one holds. 0, or -1 with what is wrong with it in `reason`.
    int parse(const std::string& url, std::string* reason);
    // The path of the route on this server: basePath then the route ("/api/submissions").
    std::string pathOf(const std::string& route) const;
};

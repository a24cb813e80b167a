#pragma once

#include <string>

// The address a request comes from, as the rate limit counts it: the connection's peer, unless the peer is
// the reverse proxy the server was told to trust, which names the client as the last address of its
// X-Forwarded-For header (the one it added itself; any before it came from the client and prove nothing).
// A request from the proxy without that header counts as the proxy's own.
std::string clientAddressOf(const std::string& peer, const std::string& forwardedFor,
                            const std::string& trustedProxy);

/*
 * Takes the peer unless it equals trustedProxy as exact text; only then is the forwarded header
 * read.
 */
#include "ClientAddress.h"

std::string clientAddressOf(const std::string& peer, const std::string& forwardedFor,
                            const std::string& trustedProxy) {
    if (trustedProxy.empty() || peer != trustedProxy) {
        return peer;
    }
    const std::size_t comma = forwardedFor.rfind(',');
    const std::string last = comma == std::string::npos ? forwardedFor : forwardedFor.substr(comma + 1);
    const std::size_t first = last.find_first_not_of(" \t");
    // Nothing but blanks after the last comma: "a, " gives the peer, while "a, b" gives "b".
    if (first == std::string::npos) {
        return peer;
    }
    return last.substr(first, last.find_last_not_of(" \t") - first + 1);
}

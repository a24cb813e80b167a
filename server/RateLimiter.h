#pragma once

#include <map>
#include <mutex>
#include <string>

// The submissions each address may make: a bucket of tokens per address that holds at most `perMinute`
// tokens, starts full and refills at `perMinute` tokens a minute; each submission takes one. This is the one
// state a server keeps in its process: it protects that server alone, and losing it on a restart costs
// nothing that matters. Several servers behind one proxy each limit what reaches them. Safe to call from
// several threads at once.
class RateLimiter {
public:
    // Addresses remembered at most; beyond that the full buckets, which an address would get anew anyway,
    // are forgotten, and when none is full, all of them.
    static constexpr std::size_t MOST_ADDRESSES = 100000;

    // No limit when `perMinute` is 0.
    explicit RateLimiter(int perMinute) : m_perMinute(perMinute) {}

    // Takes a token from the address's bucket at the time `now`, in seconds on a steady clock. 0 when it had
    // one; otherwise the whole number of seconds, from 1, until it has one again.
    int take(const std::string& address, double now);

    // How many addresses have a bucket now.
    std::size_t addressesKept();

private:
    struct Bucket {
        double tokens = 0.0;
        double filledAt = 0.0;
    };

    // The bucket's tokens at `now`.
    double tokensAt(const Bucket& bucket, double now) const;
    void forgetFullBuckets(double now);

    const int m_perMinute;
    std::mutex m_mutex;
    std::map<std::string, Bucket> m_buckets;
};

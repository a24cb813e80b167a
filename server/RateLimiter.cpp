/*
 * Limits each address with a bucket of up to m_perMinute tokens that refills steadily. take first
 * credits the time since the last call, then spends a token or returns the seconds to wait.
 */
#include "RateLimiter.h"

#include <algorithm>
#include <cmath>

double RateLimiter::tokensAt(const Bucket& bucket, double now) const {
    const double refilled = bucket.tokens + (now - bucket.filledAt) * m_perMinute / 60.0;
    return std::min(refilled, static_cast<double>(m_perMinute));
}

int RateLimiter::take(const std::string& address, double now) {
    // Zero or less turns the limit off, which also keeps the division below from a zero rate.
    if (m_perMinute <= 0) {
        return 0;
    }
    const std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_buckets.find(address);
    if (found == m_buckets.end()) {
        if (m_buckets.size() >= MOST_ADDRESSES) {
            forgetFullBuckets(now);
        }
        found = m_buckets.emplace(address, Bucket{static_cast<double>(m_perMinute), now}).first;
    }
    Bucket& bucket = found->second;
    bucket.tokens = tokensAt(bucket, now);
    bucket.filledAt = now;
    if (bucket.tokens >= 1.0) {
        bucket.tokens -= 1.0;
        return 0;
    }
    // At 6 per minute with half a token left, 0.5 * 60 / 6 gives 5 seconds.
    const double wait = (1.0 - bucket.tokens) * 60.0 / m_perMinute;
    return std::max(1, static_cast<int>(std::ceil(wait)));
}

// Needs m_mutex held by the caller. A full bucket behaves like a new one, so erasing it changes no
// answer.
void RateLimiter::forgetFullBuckets(double now) {
    for (auto bucket = m_buckets.begin(); bucket != m_buckets.end();) {
        bucket = tokensAt(bucket->second, now) >= m_perMinute ? m_buckets.erase(bucket) : std::next(bucket);
    }
    if (m_buckets.size() >= MOST_ADDRESSES) {
        m_buckets.clear();
    }
}

std::size_t RateLimiter::addressesKept() {
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_buckets.size();
}

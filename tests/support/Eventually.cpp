/*
 * Polls a condition until a steady-clock deadline.
 */
#include "Eventually.h"

#include <thread>

bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds bound) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (std::chrono::steady_clock::now() < deadline) {
        if (condition()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // One last look, so a zero bound still asks once.
    return condition();
}

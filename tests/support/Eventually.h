#pragma once

#include <chrono>
#include <functional>

// Asks the condition again every few milliseconds until it holds or the bound has passed; whether it held.
// Tests wait for what they expect to see this way instead of sleeping for a guessed time.
bool eventually(const std::function<bool()>& condition,
                std::chrono::milliseconds bound = std::chrono::seconds(10));

#pragma once

#include <map>
#include <optional>
#include <string>

// Sets and unsets environment variables for its own lifetime, then puts back what each held before.
class ScopedEnvironment {
public:
    ScopedEnvironment() = default;
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

    // Sets the variable to the value, or unsets it for std::nullopt.
    void set(const std::string& name, const std::optional<std::string>& value);

private:
    // Each variable changed, with the value it had at its first change (std::nullopt when it was unset).
    std::map<std::string, std::optional<std::string>> m_saved;
};

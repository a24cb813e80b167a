/*
 * Changes environment variables through one helper that both set() and the destructor use, so
 * restoring an unset variable unsets it again.
 */
#include "ScopedEnvironment.h"

#include <cstdlib>

namespace {

void assign(const std::string& name, const std::optional<std::string>& value) {
    if (value) {
        setenv(name.c_str(), value->c_str(), 1);
    } else {
        unsetenv(name.c_str());
    }
}

} // namespace

ScopedEnvironment::~ScopedEnvironment() {
    for (const auto& [name, value] : m_saved) {
        assign(name, value);
    }
}

void ScopedEnvironment::set(const std::string& name, const std::optional<std::string>& value) {
    // Later changes to the same name must not overwrite the value to restore.
    if (m_saved.count(name) == 0) {
        const char* old = std::getenv(name.c_str());
        // The text is copied because setenv may invalidate getenv's pointer.
        m_saved[name] = old != nullptr ? std::optional<std::string>(old) : std::nullopt;
    }
    assign(name, value);
}

/*
 * Checks a name for being blank, then for its characters, then for its length, and returns the
 * first fault found.
 */
#include "PlayerName.h"

namespace {

// The ranges do not depend on the locale, and no byte of a multi-byte UTF-8 character falls in
// them.
bool isNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' ||
           c == '-' || c == '_' || c == '.';
}

} // namespace

std::string PlayerName::fault(const std::string& name) {
    if (name.find_first_not_of(' ') == std::string::npos) {
        return "the name is empty";
    }
    for (char c : name) {
        if (!isNameCharacter(c)) {
            return "the name holds a character other than letters, digits, spaces and -_.";
        }
    }
    // Counted after the characters are known to be ASCII, one byte each.
    if (name.size() > static_cast<std::size_t>(MOST_CHARACTERS)) {
        return "the name is longer than " + std::to_string(MOST_CHARACTERS) + " characters";
    }
    return "";
}

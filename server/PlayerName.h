#pragma once

#include <string>

// The names players enter their games under: 1 to MOST_CHARACTERS characters, each an ASCII letter, a digit,
// a space, '-', '_' or '.', and not only spaces. Nothing else is taken, so a name can be shown anywhere
// without a character that means something there; the page escapes it all the same.
class PlayerName {
public:
    static constexpr int MOST_CHARACTERS = 16;

    // Why the name is refused, in a few words; "" when it is taken.
    static std::string fault(const std::string& name);
};

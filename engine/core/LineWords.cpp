#include "zn/LineWords.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace zn {

namespace {

const std::string NO_WORD;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Digits with an optional minus sign before them, and nothing else: what strtoll would also read with a
// plus sign, blanks or a base prefix is refused here.
bool looksLikeInteger(const std::string& word) {
    const std::size_t first = !word.empty() && word[0] == '-' ? 1 : 0;
    if (first == word.size()) {
        return false;
    }
    for (std::size_t i = first; i < word.size(); ++i) {
        if (!isDigit(word[i])) {
            return false;
        }
    }
    return true;
}

// Digits, at most one decimal point and an optional minus sign, then an optional exponent ("e-05"), and
// nothing else: no "inf" or "nan", no hexadecimal.
bool looksLikeDecimal(const std::string& word) {
    std::size_t i = !word.empty() && word[0] == '-' ? 1 : 0;
    bool digitSeen = false;
    bool pointSeen = false;
    for (; i < word.size() && word[i] != 'e'; ++i) {
        if (word[i] == '.' && !pointSeen) {
            pointSeen = true;
        } else if (isDigit(word[i])) {
            digitSeen = true;
        } else {
            return false;
        }
    }
    if (!digitSeen) {
        return false;
    }
    if (i == word.size()) {
        return true;
    }
    ++i;
    if (i < word.size() && (word[i] == '-' || word[i] == '+')) {
        ++i;
    }
    if (i == word.size()) {
        return false;
    }
    for (; i < word.size(); ++i) {
        if (!isDigit(word[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

LineWords::LineWords(const std::string& line) {
    std::size_t start = 0;
    while (start < line.size()) {
        if (line[start] == ' ') {
            ++start;
            continue;
        }
        std::size_t end = line.find(' ', start);
        if (end == std::string::npos) {
            end = line.size();
        }
        m_words.push_back(line.substr(start, end - start));
        start = end;
    }
}

const std::string& LineWords::at(int index) const {
    if (index < 0 || index >= count()) {
        return NO_WORD;
    }
    return m_words[static_cast<std::size_t>(index)];
}

bool LineWords::readInteger(int index, std::int64_t lowest, std::int64_t highest, std::int64_t* value) const {
    const std::string& word = at(index);
    if (!looksLikeInteger(word)) {
        return false;
    }
    errno = 0;
    const long long read = std::strtoll(word.c_str(), nullptr, 10);
    if (errno == ERANGE || read < lowest || read > highest) {
        return false;
    }
    *value = read;
    return true;
}

bool LineWords::readDecimal(int index, float largest, float* value) const {
    const std::string& word = at(index);
    if (!looksLikeDecimal(word)) {
        return false;
    }
    const float read = std::strtof(word.c_str(), nullptr);
    if (!std::isfinite(read) || std::fabs(read) > largest) {
        return false;
    }
    *value = read;
    return true;
}

} // namespace zn

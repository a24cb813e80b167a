#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zn {

/// One line of a text file cut into its words, with strict readers for the numbers among them. Words are
/// separated by one or more spaces; a number is a word and nothing else ("12", "-3", "2.5", "1.5e-05"), never
/// a prefix of one ("12x") or a number out of its range.
class LineWords {
public:
    /// Cuts the line into its words.
    explicit LineWords(const std::string& line);

    /// The number of words.
    int count() const { return static_cast<int>(m_words.size()); }
    /// The word at `index` (0 to count() - 1), or "" past the last one.
    const std::string& at(int index) const;

    /// Reads the word at `index` as a whole number from `lowest` to `highest`; false, leaving `value` as it
    /// was, when it is not one.
    bool readInteger(int index, std::int64_t lowest, std::int64_t highest, std::int64_t* value) const;
    /// Reads the word at `index` as a finite decimal number of at most `largest` either side of zero; false,
    /// leaving `value` as it was, when it is not one.
    bool readDecimal(int index, float largest, float* value) const;

private:
    std::vector<std::string> m_words;
};

} // namespace zn

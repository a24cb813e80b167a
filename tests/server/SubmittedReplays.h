#pragma once

#include <string>
#include <vector>

// The recorded games of tests/replays/, as a server's tests submit them.
struct CorpusGame {
    std::string file;
    std::string text;
    std::string creature;
    int score = 0;
    int steps = 0;
};

// Every game of the corpus, in the order of their file names.
std::vector<CorpusGame> corpusGames();
// The game's text with another program version in its header: other bytes, so another entry, that plays
// exactly as the game does.
std::string anotherCopy(const std::string& text, int number);
// The text with the first `from` in it replaced by `to`.
std::string withTextReplaced(const std::string& text, const std::string& from, const std::string& to);
// The text with the first line that starts with `line` replaced by `replacement` (a line feed and all),
// or removed when that is empty.
std::string withLineReplaced(const std::string& text, const std::string& line,
                             const std::string& replacement);

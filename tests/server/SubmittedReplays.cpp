/*
 * Reads the recorded games from the source tree and makes altered copies of their text. The
 * replacing functions leave their argument alone and return it unchanged when they find nothing to
 * replace.
 */
#include "SubmittedReplays.h"

#include "replays/ReplayFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

std::vector<CorpusGame> corpusGames() {
    std::vector<CorpusGame> games;
    for (const fs::directory_entry& entry :
         fs::directory_iterator(fs::path(ZENTHO_SOURCE_DIR) / "tests/replays")) {
        if (entry.path().extension() != ".replay") {
            continue;
        }
        std::ifstream file(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        ReplayFile replay;
        ReplayFault fault;
        // Fills the creature, score and steps; the text handed to tests stays byte for byte what
        // the file holds.
        replay.parse(text.str(), &fault);
        games.push_back(
            {entry.path().filename().string(), text.str(), replay.creature, replay.score, replay.steps});
    }
    // A directory is iterated in no specified order.
    std::sort(games.begin(), games.end(),
              [](const CorpusGame& a, const CorpusGame& b) { return a.file < b.file; });
    return games;
}

std::string withLineReplaced(const std::string& text, const std::string& line,
                             const std::string& replacement) {
    std::size_t start = 0;
    // A line starts at the very beginning or after a line feed, so a match in mid-line doesn't
    // count.
    if (text.compare(0, line.size(), line) != 0) {
        start = text.find('\n' + line);
        if (start == std::string::npos) {
            return text;
        }
        ++start;
    }
    // In "a\nprogram x\nb\n", "program " is found at 2 and its line ends at 11; what follows from
    // 12, "b\n", is kept after the replacement.
    const std::size_t end = text.find('\n', start);
    return text.substr(0, start) + replacement + (end == std::string::npos ? "" : text.substr(end + 1));
}

std::string withTextReplaced(const std::string& text, const std::string& from, const std::string& to) {
    const std::size_t found = text.find(from);
    return found == std::string::npos ? text : text.substr(0, found) + to + text.substr(found + from.size());
}

std::string anotherCopy(const std::string& text, int number) {
    return withLineReplaced(text, "program ", "program copy-" + std::to_string(number) + "\n");
}

#pragma once

#include <string>

// What the check of a submitted replay found, as the checker program (CheckProgram.cpp) tells it to the
// server in one line of JSON.
struct CheckVerdict {
    enum class Stage {
        // The game's replay reader refused the text: `reason` names the line and the fault.
        READER,
        // The replay was read and played back, and came out otherwise than its trailer says: `reason` is
        // the line `zentho --verify` prints.
        CHECK,
        // The replay was read and came out as its trailer says.
        VERIFIED,
    };

    Stage stage = Stage::READER;
    std::string reason;
    // What the header and the trailer say, for a replay that was read.
    std::string creature;
    std::string date;
    int score = 0;
    int steps = 0;

    // The verdict as one line of JSON, without its line feed.
    std::string toJson() const;
    // Reads the verdict from the checker's line. 0, or -1 when the text is no verdict.
    int fromJson(const std::string& text);
};

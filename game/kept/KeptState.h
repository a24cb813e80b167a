#pragma once

#include "BestScoresFile.h"
#include "SoundSetting.h"

#include <string>

// What the game keeps between runs in its state folder: the best scores and the sound setting. The
// program's entry names the folder once, at start-up; until then (as in the game's tests) nothing is read
// or written, and best scores are not recorded at all.
class KeptState {
public:
    static KeptState& instance();

    // Keeps everything in `folder` from now on; an empty folder keeps nothing again.
    void keepIn(const std::string& folder);
    // Whether a folder is named.
    bool isKept() const { return m_kept; }

    BestScoresFile& bestScores() { return m_bestScores; }
    SoundSetting& soundSetting() { return m_soundSetting; }

private:
    KeptState() = default;

    bool m_kept = false;
    BestScoresFile m_bestScores;
    SoundSetting m_soundSetting;
};

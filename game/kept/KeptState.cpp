/*
 * Holds one shared instance, built on first use; naming a folder replaces both kept objects,
 * including scores held in memory.
 */
#include "KeptState.h"

KeptState& KeptState::instance() {
    static KeptState kept;
    return kept;
}

void KeptState::keepIn(const std::string& folder) {
    m_kept = !folder.empty();
    m_bestScores = BestScoresFile(folder);
    m_soundSetting = SoundSetting(folder);
}

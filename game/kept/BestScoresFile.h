#pragma once

#include "BestScores.h"
#include "StateFile.h"

#include <string>

// The best scores kept in the state folder, in the file "best-scores.txt" (its text is described with
// BestScores). A score is recorded under an advisory lock ("best-scores.txt.lock"): the tables are read
// afresh, the score entered and the whole file replaced, so two copies of the game playing at once keep
// each other's scores. A damaged file is set aside and a new table starts; when nothing can be saved the
// scores of this run are still kept in memory and shown.
class BestScoresFile {
public:
    static const char* const FILE_NAME;

    // The best scores of the folder; with an empty folder they are kept in memory only.
    explicit BestScoresFile(const std::string& folder = "");

    // The tables as the file holds them now, or as this run knows them when there is no file.
    const BestScores& load();
    // Enters the score in the creature's table and saves the tables; the place it took, 1 to 5, or 0.
    int record(const std::string& creature, int score, const std::string& date);

private:
    StateFile m_file;
    std::string m_lockPath;
    BestScores m_scores;
};

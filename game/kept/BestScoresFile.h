#pragma once

#include "BestScores.h"
#include "StateFile.h"

#include <string>

class FileLock;

// The best scores kept in the state folder, in the file "best-scores.txt" (its text is described with
// BestScores). A score is recorded under an advisory lock ("best-scores.txt.lock"): the tables are read
// afresh, the score entered and the whole file replaced, so two copies of the game playing at once keep
// each other's scores. A copy that cannot take the lock never writes the file, which another copy may be
// changing: it keeps its score and saves it with its next one. A damaged file is set aside and a new table
// starts; when nothing can be saved the scores of this run are still kept in memory and shown.
class BestScoresFile {
public:
    static const char* const FILE_NAME;

    // The best scores of the folder; with an empty folder they are kept in memory only.
    explicit BestScoresFile(const std::string& folder = "");

    // The tables as the file holds them now, with the scores of this run not saved yet, or as this run knows
    // them when there is no file.
    const BestScores& load();
    // Enters the score in the creature's table and saves the tables, with every score of this run that
    // could not be saved before; the place it took, 1 to 5, or 0.
    int record(const std::string& creature, int score, const std::string& date);
    // Saves the scores of this run that could not be saved when they were recorded, if there are any, as
    // record() does; the program's end calls it so that they are not lost with the run.
    void saveUnsaved();

private:
    // Replaces the file with the tables when some scores of this run are not in it yet, if the lock is held.
    void save(const FileLock& lock);
    // Logs, the first time only, that the scores wait to be saved for want of the lock, and why.
    void reportWaiting(const std::string& failure);

    StateFile m_file;
    std::string m_lockPath;
    // The tables as last read from the file or saved to it.
    BestScores m_saved;
    // The scores of this run that are not in the file yet, and the tables with them.
    BestScores m_unsaved;
    BestScores m_scores;
    bool m_reportedWaiting = false;
};

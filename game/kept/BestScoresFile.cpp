/*
 * Joins the tables in memory to their file. record takes the lock, loads, enters and replaces in
 * that order, so scores another copy has saved meanwhile are kept.
 */
#include "BestScoresFile.h"

#include "FileLock.h"

const char* const BestScoresFile::FILE_NAME = "best-scores.txt";

// The lock path is built from m_file, so m_file must stay declared before m_lockPath.
BestScoresFile::BestScoresFile(const std::string& folder)
    : m_file(folder, FILE_NAME), m_lockPath(folder.empty() ? std::string() : m_file.path() + ".lock") {}

const BestScores& BestScoresFile::load() {
    std::string text;
    if (!m_file.read(&text)) {
        return m_scores;
    }
    std::string problem;
    // A failed parse leaves m_scores as it was, so scores already in memory survive.
    if (!m_scores.fromText(text, &problem)) {
        m_file.setAside(problem);
    }
    return m_scores;
}

int BestScoresFile::record(const std::string& creature, int score, const std::string& date) {
    // Without a folder the lock's path is empty: no lock is taken, as nothing is shared.
    const FileLock lock(m_lockPath);
    load();
    const int place = m_scores.enter(creature, score, date);
    if (place > 0) {
        m_file.replace(m_scores.toText());
    }
    return place;
}

#include "BestScoresFile.h"

#include "FileLock.h"

#include <zn/LogManager.h>

const char* const BestScoresFile::FILE_NAME = "best-scores.txt";

namespace {

// Enters every score of `scores` in `tables`, each creature's best first, so that they come after equal
// scores already there.
void enterEvery(const BestScores& scores, BestScores* tables) {
    for (const std::string& creature : BestScores::CREATURES) {
        for (const BestScore& entry : scores.table(creature)) {
            tables->enter(creature, entry.score, entry.date);
        }
    }
}

} // namespace

// The lock path is built from m_file, so m_file must stay declared before m_lockPath.
BestScoresFile::BestScoresFile(const std::string& folder)
    : m_file(folder, FILE_NAME), m_lockPath(folder.empty() ? std::string() : m_file.path() + ".lock") {}

const BestScores& BestScoresFile::load() {
    std::string text;
    std::string problem;
    if (m_file.read(&text) && !m_saved.fromText(text, &problem)) {
        m_file.setAside(problem);
    }
    m_scores = m_saved;
    enterEvery(m_unsaved, &m_scores);
    return m_scores;
}

int BestScoresFile::record(const std::string& creature, int score, const std::string& date) {
    // Without a folder the lock's path is empty: no lock is taken, as nothing is shared.
    const FileLock lock(m_lockPath);
    load();
    const int place = m_scores.enter(creature, score, date);
    if (place > 0) {
        m_unsaved.enter(creature, score, date);
    }
    save(lock);
    return place;
}

void BestScoresFile::saveUnsaved() {
    if (m_unsaved == BestScores()) {
        return;
    }
    const FileLock lock(m_lockPath);
    load();
    save(lock);
}

void BestScoresFile::save(const FileLock& lock) {
    if (m_unsaved == BestScores()) {
        return;
    }
    // Whatever keeps the lock from being taken, the file is left alone: another copy may be changing it.
    if (!m_lockPath.empty() && !lock.isHeld()) {
        reportWaiting(lock.failure());
    } else if (m_file.replace(m_scores.toText())) {
        m_saved = m_scores;
        m_unsaved = BestScores();
    }
}

void BestScoresFile::reportWaiting(const std::string& failure) {
    if (m_reportedWaiting) {
        return;
    }
    m_reportedWaiting = true;
    zn::LogManager::instance().write(
        "%s cannot be saved (%s); this run keeps its scores and saves them with its next one.\n",
        m_file.path().c_str(), failure.c_str());
}

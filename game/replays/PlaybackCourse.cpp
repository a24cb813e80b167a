#include "PlaybackCourse.h"

#include <algorithm>

PlaybackCourse::PlaybackCourse(int startStep, int lastStep, int longestFlight, int stepsAfterOutcome)
    : m_startStep(startStep), m_lastStep(lastStep), m_longestFlight(longestFlight),
      m_stepsAfterOutcome(stepsAfterOutcome), m_deadline(startStep) {}

void PlaybackCourse::gameStarted(int step) {
    settle(step);
    if (m_outcome != Outcome::UNDECIDED) {
        return;
    }
    if (step == m_startStep) {
        m_phase = Phase::THE_GAME;
        m_deadline = m_lastStep;
    } else {
        // A game before the file's, which must give way to it by its start.
        m_phase = Phase::EARLIER_GAME;
        m_deadline = m_startStep;
    }
}

void PlaybackCourse::gameOver(int step, int score) {
    settle(step);
    if (m_outcome != Outcome::UNDECIDED) {
        return;
    }
    if (m_phase == Phase::THE_GAME) {
        m_finalScore = score;
        m_stepsPlayed = step - m_startStep + 1;
        decide(Outcome::GAME_OVER, step);
        return;
    }
    // Only an attack of the game that ended can have kept the recording's origin before it: the next game
    // starts while one still flies, or the recording would have begun there.
    m_phase = Phase::BETWEEN_GAMES;
    m_earlierGameOver = step;
    m_deadline = std::min(m_startStep, step + m_longestFlight);
}

void PlaybackCourse::finish() {
    settle(m_deadline + 1);
}

int PlaybackCourse::endStep() const {
    return (m_outcome == Outcome::UNDECIDED ? m_deadline : m_outcomeStep) + m_stepsAfterOutcome;
}

void PlaybackCourse::settle(int step) {
    if (m_outcome != Outcome::UNDECIDED || step <= m_deadline) {
        return;
    }
    if (m_phase == Phase::THE_GAME) {
        decide(Outcome::NO_GAME_OVER, m_deadline);
    } else if (m_phase == Phase::BETWEEN_GAMES && m_deadline < m_startStep) {
        decide(Outcome::NO_NEXT_GAME, m_deadline);
    } else {
        decide(Outcome::NO_START, m_deadline);
    }
}

void PlaybackCourse::decide(Outcome outcome, int step) {
    m_outcome = outcome;
    m_outcomeStep = step;
}

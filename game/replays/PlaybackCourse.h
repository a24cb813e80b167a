#pragma once

// The course of a replay's playback, held against what its file says and against what a recording can
// hold, and the step after which playback must end. A recording's origin is the start of a game; the games
// before the file's own were each followed, while an attack of theirs still flew, by the next game's start.
// So the file's game starts exactly at its start step, an earlier game's game-over page stands only as long
// as an attack can fly, and the file's game ends by its last step. Once playback leaves that course, the
// outcome is known and playback ends there: no file makes it spend long in a state that no recorded game was
// in, such as a game-over page whose spawners go on filling the world for as long as the header says.
//
// The course is told of every game's start and game over with the step they came in; steps after the one
// at which the outcome became known change nothing.
class PlaybackCourse {
public:
    // How the playback came out.
    enum class Outcome {
        // Nothing is known yet.
        UNDECIDED,
        // The file's game reached its game-over page.
        GAME_OVER,
        // The file's game started but was still on at its last step.
        NO_GAME_OVER,
        // No game started in the file's start step.
        NO_START,
        // A game before the file's ended and no game followed it while an attack could still fly.
        NO_NEXT_GAME,
    };

    PlaybackCourse() = default;
    // The course of a file whose game starts at `startStep` and ends by `lastStep`, an attack flying on for
    // at most `longestFlight` steps after its game's end; playback goes on `stepsAfterOutcome` steps after
    // the outcome is known.
    PlaybackCourse(int startStep, int lastStep, int longestFlight, int stepsAfterOutcome);

    // A game started in this step.
    void gameStarted(int step);
    // A game-over page came up in this step, with this final score.
    void gameOver(int step, int score);
    // Playback has ended: what was awaited did not come.
    void finish();

    // The step after which playback ends, as far as is known now.
    int endStep() const;
    Outcome outcome() const { return m_outcome; }
    // For GAME_OVER: the final score and the steps from the start to the game-over page, both counted.
    int finalScore() const { return m_finalScore; }
    int stepsPlayed() const { return m_stepsPlayed; }
    // For NO_NEXT_GAME: the step of the earlier game's game over.
    int earlierGameOverStep() const { return m_earlierGameOver; }

private:
    // Where playback stands between the notices.
    enum class Phase { BEFORE_THE_GAME, EARLIER_GAME, BETWEEN_GAMES, THE_GAME };

    // Decides the outcome when `step` lies past the step by which the awaited start or game over had to come.
    void settle(int step);
    void decide(Outcome outcome, int step);

    int m_startStep = 0;
    int m_lastStep = 0;
    int m_longestFlight = 0;
    int m_stepsAfterOutcome = 0;
    Phase m_phase = Phase::BEFORE_THE_GAME;
    // The last step by which the awaited start or game over must come.
    int m_deadline = 0;
    Outcome m_outcome = Outcome::UNDECIDED;
    // The step in which the outcome became known.
    int m_outcomeStep = 0;
    int m_finalScore = 0;
    int m_stepsPlayed = 0;
    int m_earlierGameOver = 0;
};

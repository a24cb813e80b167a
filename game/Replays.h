#pragma once

#include <zn/InputTape.h>

#include <ctime>
#include <string>

// The folder, within the state folder, that holds the replays.
const char* const REPLAY_FOLDER = "replays";
// The most replays kept there: the newest.
const int KEPT_REPLAYS = 50;

// The games of this run, as replays. The title page tells it when P starts a game and the game-over page
// when a game ends. While recording, each game played from P to its game-over page is written to a file
// (see ReplayFile) in the replays folder, named after the date it began, and only the newest KEPT_REPLAYS
// of the game's own files are kept: files that the player named or linked there are never touched. While a
// replay plays back, it notes how the game played back ended.
class Replays {
public:
    static Replays& instance();

    // Records every game from now on, from the engine's tape deck, into the replays folder of the state
    // folder. A folder that cannot be written leaves play as it is; the first failure is logged.
    void recordInto(const std::string& stateFolder);
    // While a replay plays back: notes the end of the first game over at or after the step that started
    // the replay's game, and ends the game loop there when asked to.
    void awaitGameOver(int startStep, bool stopThere);

    // P on the title page starts a game with the creature; whether an attack of an earlier game still flies
    // then, so that playback must begin with that game.
    void gameStarted(const std::string& creature, bool earlierAttackFlies);
    // The game-over page is up, with this final score standing.
    void gameOver(int score);

    // Whether the game played back has reached its game-over page, with the final score and the number of
    // steps it took, counted as a replay's trailer counts them.
    bool gameEnded() const { return m_ended; }
    int finalScore() const { return m_finalScore; }
    int stepsPlayed() const { return m_stepsPlayed; }

private:
    enum class Mode { OFF, RECORDING, PLAYING_BACK };

    Replays() = default;
    // The number of the step the game loop is in.
    static int currentStep();
    void write(int score, int steps);
    // A path in the folder for the replay of the game in progress, named after its start and creature, that
    // no file has yet; "" when there is none.
    std::string newReplayPath(const std::string& folder) const;
    void keepNewest(const std::string& folder) const;
    void logFailureOnce(const std::string& what);

    Mode m_mode = Mode::OFF;
    std::string m_stateFolder;
    bool m_failureLogged = false;
    // Where playback of the games from now on begins: the place on the tape, and the creature chosen there.
    bool m_hasOrigin = false;
    zn::TapePlace m_origin;
    std::string m_originCreature;
    // The game in progress: whether there is one, its creature, its first step and when it began.
    bool m_gameOn = false;
    std::string m_creature;
    int m_startStep = 0;
    std::time_t m_startTime = 0;
    // The outcome of the game played back.
    bool m_stopAtGameOver = false;
    bool m_ended = false;
    int m_finalScore = 0;
    int m_stepsPlayed = 0;
};

#include "kept/KeptState.h"
#include "pages/ArcadeKeys.h"
#include "pages/GameStart.h"
#include "program/CommandLine.h"
#include "program/EngineStart.h"
#include "program/ReplayPlayer.h"
#include "program/ScoreSubmission.h"
#include "replays/Replays.h"
#include "resources/GameFolders.h"

#include <zn/DisplayManager.h>
#include <zn/GameManager.h>
#include <zn/LogManager.h>
#include <zn/Platform.h>

#include <iostream>
#include <unistd.h>

namespace {

// The log of checking or watching a replay, in the state folder.
const char* const REPLAY_LOG_FILE = "replay.log";
// The log's name when there is none to keep: the log manager then opens no file.
const char* const NO_LOG_FILE = "";

// Decides where the game reads its data and writes its files, and points the font at the data.
void decideGameFolders(const char* argv0) {
    GameFolders& folders = GameFolders::instance();
    folders.decide(GameFolders::programFileOf(argv0));
    zn::DisplayManager::instance().setFontFile(folders.dataFolder() + zn::FONT_FILE_NAME);
}

// The state folder as a path of its own: "." for the working directory.
std::string stateFolderPath() {
    const std::string& state = GameFolders::instance().stateFolder();
    return state.empty() ? "." : state;
}

// Checking or watching a replay keeps a log of its own in the state folder, so that the log of the last game
// played stays as it was, and it needs no state folder that can be written: without one it keeps no log. The
// sound setting kept there applies while a replay is watched.
int playBack(const CommandLine& commandLine) {
    const std::string folder = stateFolderPath();
    const bool writable = access(folder.c_str(), W_OK | X_OK) == 0;
    zn::LogManager::instance().setFileName(writable ? GameFolders::instance().stateFolder() + REPLAY_LOG_FILE
                                                    : NO_LOG_FILE);
    if (commandLine.has("--verify")) {
        return ReplayPlayer::verify(commandLine.valueOf("--verify"));
    }
    KeptState::instance().keepIn(folder);
    return ReplayPlayer::watch(commandLine.valueOf("--replay"));
}

// Plays the game in the window until it is quit, a window with a resize handle when `resizable`: the log, the
// best scores, the sound setting and the replays of the games played are kept in the state folder. -1 when
// the state folder cannot be made or written, after saying so on standard error, or when the engine cannot
// start.
int play(bool resizable) {
    GameFolders& folders = GameFolders::instance();
    if (folders.prepareStateFolder() != 0) {
        return -1;
    }
    zn::LogManager::instance().setFileName(folders.stateFolder() + zn::LOG_FILE_NAME);
    if (startEngine(EngineStart::WINDOW) != 0) {
        return -1;
    }
    // Made anew with its handle: the window the game is drawn for keeps its size.
    zn::DisplayManager::instance().setResizable(resizable);
    const std::string folder = stateFolderPath();
    KeptState::instance().keepIn(folder);
    Replays::instance().recordInto(folder);
    new GameStart;
    new ArcadeKeys;
    zn::GameManager& game = zn::GameManager::instance();
    game.run();
    KeptState::instance().bestScores().saveUnsaved();
    game.stop();
    return 0;
}

// Plays in the terminal the program was started from, in place of a window: -1, after saying so on standard
// error, when the engine was built without a terminal platform.
int chooseTerminal() {
    if (zn::useBuiltInPlatform("terminal") == 0) {
        return 0;
    }
    std::string built;
    for (const std::string& name : zn::builtInPlatforms()) {
        built += (built.empty() ? "" : ", ") + name;
    }
    std::cerr << "zentho: this build cannot play in a terminal; its platforms are " << built << "\n";
    return -1;
}

} // namespace

int main(int argc, char* argv[]) {
    const CommandLine commandLine(argc, argv);
    if (!commandLine.startsGame()) {
        return commandLine.answer(std::cout, std::cerr);
    }
#ifdef ZENTHO_SCORE_CLIENT
    if (commandLine.has("--submit")) {
        return ScoreSubmission::submit(commandLine.valueOf("--submit"), commandLine.valueOf("--name"),
                                       commandLine.valueOf("--server"));
    }
#endif
    decideGameFolders(argv[0]);
    if (commandLine.has("--terminal") && chooseTerminal() != 0) {
        return -1;
    }
    if (commandLine.has("--verify") || commandLine.has("--replay")) {
        return playBack(commandLine);
    }
    return play(commandLine.has("--resizable"));
}

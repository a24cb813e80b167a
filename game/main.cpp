#include "ArcadeKeys.h"
#include "CommandLine.h"
#include "EngineStart.h"
#include "GameFolders.h"
#include "GameStart.h"
#include "KeptState.h"
#include "ReplayPlayer.h"
#include "Replays.h"

#include <zn/DisplayManager.h>
#include <zn/GameManager.h>
#include <zn/LogManager.h>

#include <iostream>
#include <unistd.h>

namespace {

// The log of checking or watching a replay, in the state folder.
const char* const REPLAY_LOG_FILE = "replay.log";
// Where the log goes when there is none to keep.
const char* const NO_LOG_FILE = "/dev/null";

// Decides where the game reads its data and writes its files, and points the log and the font there.
// -1 when the state folder cannot be made or written, after saying so on standard error.
int useGameFolders(const char* argv0) {
    GameFolders& folders = GameFolders::instance();
    folders.decide(GameFolders::programFileOf(argv0));
    if (folders.prepareStateFolder() != 0) {
        return -1;
    }
    zn::LogManager::instance().setFileName(folders.stateFolder() + zn::LOG_FILE_NAME);
    zn::DisplayManager::instance().setFontFile(folders.dataFolder() + zn::FONT_FILE_NAME);
    return 0;
}

// Checking or watching a replay keeps a log of its own in the state folder, so that the log of the last game
// played stays as it was, and it needs no state folder that can be written: without one it keeps no log. The
// sound setting kept there applies while a replay is watched.
int playBack(const CommandLine& commandLine) {
    GameFolders& folders = GameFolders::instance();
    const std::string& state = folders.stateFolder();
    const std::string folder = state.empty() ? "." : state;
    const bool writable = access(folder.c_str(), W_OK | X_OK) == 0;
    zn::LogManager::instance().setFileName(writable ? state + REPLAY_LOG_FILE : NO_LOG_FILE);
    zn::DisplayManager::instance().setFontFile(folders.dataFolder() + zn::FONT_FILE_NAME);
    if (commandLine.has("--verify")) {
        return ReplayPlayer::verify(commandLine.valueOf("--verify"));
    }
    KeptState::instance().keepIn(folder);
    return ReplayPlayer::watch(commandLine.valueOf("--replay"));
}

// Plays the game in the window until it is quit: the best scores, the sound setting and the replays of the
// games played are kept in the state folder, beside the log.
int play() {
    if (startEngine(EngineStart::WINDOW) != 0) {
        return -1;
    }
    const std::string& state = GameFolders::instance().stateFolder();
    const std::string folder = state.empty() ? "." : state;
    KeptState::instance().keepIn(folder);
    Replays::instance().recordInto(folder);
    new GameStart;
    new ArcadeKeys;
    zn::GameManager& game = zn::GameManager::instance();
    game.run();
    game.stop();
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    const CommandLine commandLine(argc, argv);
    if (!commandLine.startsGame()) {
        return commandLine.answer(std::cout, std::cerr);
    }
    if (commandLine.has("--verify") || commandLine.has("--replay")) {
        GameFolders::instance().decide(GameFolders::programFileOf(argv[0]));
        return playBack(commandLine);
    }
    if (useGameFolders(argv[0]) != 0) {
        return -1;
    }
    return play();
}

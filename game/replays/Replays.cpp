#include "Replays.h"

#include "ReplayFile.h"

#include <zn/GameManager.h>
#include <zn/LogManager.h>
#include <zn/Object.h>
#include <zn/TapeDeck.h>
#include <zn/WorldManager.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <iomanip>
#include <sstream>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char* const REPLAY_EXTENSION = ".replay";
// How many files of one name and date are told apart by a number before giving up.
const int MOST_SAME_NAMES = 100;

// The date and time as a replay's header gives it, in UTC: "2025-06-01T12:34:56Z".
const char* const HEADER_DATE = "%Y-%m-%dT%H:%M:%SZ";
// The date and time as a replay's file name begins with it, in UTC: "20250601-123456".
const char* const NAME_DATE = "%Y%m%d-%H%M%S";

// The time in UTC, written in the format of std::put_time.
std::string utcText(std::time_t time, const char* format) {
    std::tm parts{};
    gmtime_r(&time, &parts);
    std::ostringstream text;
    text << std::put_time(&parts, format);
    return text.str();
}

// The attacks that fly on after their game ends, until they leave the world or fade; the game-over page
// removes everything else of a game.
const char* const LINGERING_TYPES[] = {"Arcbolt", "FlurryStar", "PulseRing"};

bool earlierAttackFlies() {
    const zn::ObjectList& everything = zn::WorldManager::instance().objects();
    for (int i = 0; i < everything.size(); ++i) {
        for (const char* type : LINGERING_TYPES) {
            if (everything.at(i)->getType() == type) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

Replays& Replays::instance() {
    static Replays replays;
    return replays;
}

int Replays::currentStep() {
    return zn::GameManager::instance().stepCount() - 1;
}

void Replays::recordInto(const std::string& stateFolder) {
    m_mode = Mode::RECORDING;
    m_stateFolder = stateFolder;
    m_hasOrigin = false;
    m_gameOn = false;
    zn::TapeDeck::instance().record();
}

void Replays::awaitGameOver(int startStep, bool stopThere) {
    m_mode = Mode::PLAYING_BACK;
    m_startStep = startStep;
    m_stopAtGameOver = stopThere;
    m_ended = false;
}

void Replays::gameStarted(const std::string& creature) {
    if (m_mode != Mode::RECORDING) {
        return;
    }
    zn::TapeDeck& deck = zn::TapeDeck::instance();
    const zn::TapePlace place = deck.currentPlace();
    // A world that holds nothing of an earlier game plays on from here exactly as a fresh one would, so
    // playback can begin here. An attack still flying from an earlier game must come about again in
    // playback, so the origin then stays where that game's was.
    if (!m_hasOrigin || !earlierAttackFlies()) {
        m_hasOrigin = true;
        m_origin = place;
        m_originCreature = creature;
        deck.forgetBefore(place);
    }
    m_gameOn = true;
    m_creature = creature;
    m_startStep = place.step;
    m_startTime = std::time(nullptr);
}

void Replays::gameOver(int score) {
    if (m_mode == Mode::OFF) {
        return;
    }
    const int steps = currentStep() - m_startStep + 1;
    if (m_mode == Mode::PLAYING_BACK && !m_ended && steps > 0) {
        m_ended = true;
        m_finalScore = score;
        m_stepsPlayed = steps;
        if (m_stopAtGameOver) {
            zn::GameManager::instance().requestStop();
        }
    }
    if (m_mode == Mode::RECORDING && m_gameOn) {
        m_gameOn = false;
        write(score, steps);
    }
}

void Replays::write(int score, int steps) {
    ReplayFile replay;
    replay.program = ZENTHO_VERSION;
    replay.creature = m_creature;
    replay.date = utcText(m_startTime, HEADER_DATE);
    replay.originStep = m_origin.step;
    replay.originCreature = m_originCreature;
    replay.startStep = m_startStep;
    replay.tape = zn::TapeDeck::instance().recordingFrom(m_origin);
    replay.score = score;
    replay.steps = steps;
    if (replay.lastStep() - replay.originStep > REPLAY_MOST_STEPS) {
        zn::LogManager::instance().write(
            "This game's replay is not kept: with the earlier games it needs, it "
            "plays more than %d steps.\n",
            REPLAY_MOST_STEPS);
        return;
    }
    const std::string folder = (fs::path(m_stateFolder) / REPLAY_FOLDER).string();
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        logFailureOnce(folder + ": " + error.message());
        return;
    }
    const std::string path = newReplayPath(folder);
    if (path.empty()) {
        logFailureOnce(folder + ": every name for this game's replay is taken");
        return;
    }
    std::string failure;
    if (replay.save(path, &failure) != 0) {
        logFailureOnce(path + ": " + failure);
        return;
    }
    keepNewest(folder);
}

std::string Replays::newReplayPath(const std::string& folder) const {
    const std::string stem = utcText(m_startTime, NAME_DATE) + '-' + m_creature;
    for (int number = 1; number <= MOST_SAME_NAMES; ++number) {
        const std::string name = number == 1 ? stem : stem + '-' + std::to_string(number);
        const fs::path path = fs::path(folder) / (name + REPLAY_EXTENSION);
        std::error_code error;
        if (!fs::exists(path, error) && !error) {
            return path.string();
        }
    }
    return "";
}

void Replays::keepNewest(const std::string& folder) const {
    std::vector<fs::path> replays;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (entry->path().extension() == REPLAY_EXTENSION && entry->is_regular_file(error)) {
            replays.push_back(entry->path());
        }
    }
    // Names begin with the date, so the oldest sort first.
    std::sort(replays.begin(), replays.end());
    for (std::size_t i = 0; i + KEPT_REPLAYS < replays.size(); ++i) {
        fs::remove(replays[i], error);
    }
}

void Replays::logFailureOnce(const std::string& what) {
    if (m_failureLogged) {
        return;
    }
    m_failureLogged = true;
    zn::LogManager::instance().write("Replays cannot be written to %s.\n", what.c_str());
}

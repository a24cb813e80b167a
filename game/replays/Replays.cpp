#include "Replays.h"

#include "ReplayFile.h"
#include "resources/Roster.h"

#include <zn/GameManager.h>
#include <zn/LogManager.h>
#include <zn/TapeDeck.h>
#include <zn/WorldCheckpoints.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <iomanip>
#include <regex>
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

// What a replay's own file name tells: when its game began, and its number among the games of that second.
struct DatedName {
    std::string date;
    int number = 1;

    bool operator<(const DatedName& other) const {
        return date != other.date ? date < other.date : number < other.number;
    }
};

// Reads a name that the game gives its replays: "20250601-123456-sparkit.replay", with "-2" up to
// "-100" before the extension for later games of the same second. The roster's labels are plain lower-case
// words, which stand for themselves in the pattern.
bool readDatedName(const std::string& name, DatedName* dated) {
    static const std::regex pattern(R"((\d{8}-\d{6})-()" + rosterLabels("|") +
                                    R"()(-([1-9]\d{0,2}))?\.replay)");
    std::smatch parts;
    if (!std::regex_match(name, parts, pattern)) {
        return false;
    }
    dated->date = parts[1];
    dated->number = parts[4].matched ? std::stoi(parts[4]) : 1;
    return true;
}

// Checkpoints only prove a game: a game that lives so long, in so full a world, that its checkpoints break a
// limit of the reader (`fault`) is kept with its input alone, when that fits. Whether it is.
bool keptWithoutCheckpoints(ReplayFile* replay, const ReplayFault& fault) {
    if (replay->checkpoints.empty()) {
        return false;
    }
    ReplayFile inputAlone = *replay;
    inputAlone.checkpoints = zn::CheckpointTape();
    ReplayFault stillFaulty;
    if (inputAlone.checkReadable(&stillFaulty) != 0) {
        return false;
    }
    zn::LogManager::instance().write("This game's replay is kept without its checkpoints: line %d: %s.\n",
                                     fault.line, fault.reason.c_str());
    *replay = inputAlone;
    return true;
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

void Replays::followPlayback(const PlaybackCourse& course, const zn::CheckpointTape& checkpoints) {
    m_mode = Mode::PLAYING_BACK;
    m_playback = course;
    m_checkpoints = &checkpoints;
    m_comparing = false;
    endPlaybackWhereItsCourseEnds();
}

void Replays::endPlaybackWhereItsCourseEnds() const {
    const int endStep = m_playback.endStep();
    zn::TapeDeck::instance().endAfter(endStep);
    // The deck ends the loop at its input; a step whose input has passed ends here.
    if (endStep <= currentStep()) {
        zn::GameManager::instance().requestStop();
    }
}

void Replays::gameStarted(const std::string& creature, bool earlierAttackFlies) {
    if (m_mode == Mode::PLAYING_BACK) {
        // A game started once the outcome is known is none of the file's.
        if (m_playback.outcome() == PlaybackCourse::Outcome::UNDECIDED) {
            m_creature = creature;
        }
        // The recording numbered the world's objects from its origin's start on, and so does playback.
        if (!m_comparing) {
            m_comparing = true;
            zn::WorldCheckpoints::instance().compare(*m_checkpoints);
        }
        m_playback.gameStarted(currentStep());
        endPlaybackWhereItsCourseEnds();
        return;
    }
    if (m_mode != Mode::RECORDING) {
        return;
    }
    zn::TapeDeck& deck = zn::TapeDeck::instance();
    const zn::TapePlace place = deck.currentPlace();
    // A world that holds nothing of an earlier game plays on from here exactly as a fresh one would, so
    // playback can begin here. An attack still flying from an earlier game must come about again in
    // playback, so the origin then stays where that game's was.
    if (!m_hasOrigin || !earlierAttackFlies) {
        m_hasOrigin = true;
        m_originCreature = creature;
        deck.forgetBefore(place);
        // The key that started the game is now the first event of its frame on the tape.
        m_origin = place;
        m_origin.event = 0;
        zn::WorldCheckpoints::instance().record();
    } else if (place.step - m_origin.step > REPLAY_MOST_STEPS) {
        // With the earlier games it needs, this game's replay would play too long to keep: the tape they
        // would need is not kept either.
        deck.forgetBefore(place);
    }
    m_gameOn = true;
    m_creature = creature;
    m_startStep = place.step;
    m_startTime = std::time(nullptr);
}

void Replays::gameOver(int score) {
    // The world as the game-over page finds it, in play as in playback.
    zn::WorldCheckpoints::instance().mark(currentStep());
    if (m_mode == Mode::PLAYING_BACK) {
        m_playback.gameOver(currentStep(), score);
        endPlaybackWhereItsCourseEnds();
    }
    if (m_mode == Mode::RECORDING && m_gameOn) {
        m_gameOn = false;
        write(score, currentStep() - m_startStep + 1);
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
    replay.checkpoints = zn::WorldCheckpoints::instance().recorded();
    replay.score = score;
    replay.steps = steps;
    if (replay.lastStep() - replay.originStep > REPLAY_MOST_STEPS) {
        zn::LogManager::instance().write(
            "This game's replay is not kept: with the earlier games it needs, it "
            "plays more than %d steps.\n",
            REPLAY_MOST_STEPS);
        return;
    }
    // The game never writes a replay that it would refuse to read.
    ReplayFault fault;
    if (replay.checkReadable(&fault) != 0 && !keptWithoutCheckpoints(&replay, fault)) {
        zn::LogManager::instance().write("This game's replay is not kept: line %d: %s.\n", fault.line,
                                         fault.reason.c_str());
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
    std::vector<std::pair<DatedName, fs::path>> replays;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        DatedName dated;
        std::error_code typeError;
        // Only the game's own files: a link or a file the player named is never the game's to delete.
        if (readDatedName(entry->path().filename().string(), &dated) &&
            entry->symlink_status(typeError).type() == fs::file_type::regular) {
            replays.emplace_back(dated, entry->path());
        }
    }
    std::sort(replays.begin(), replays.end(),
              [](const auto& one, const auto& other) { return one.first < other.first; });
    for (std::size_t i = 0; i + KEPT_REPLAYS < replays.size(); ++i) {
        fs::remove(replays[i].second, error);
    }
}

void Replays::logFailureOnce(const std::string& what) {
    if (m_failureLogged) {
        return;
    }
    m_failureLogged = true;
    zn::LogManager::instance().write("Replays cannot be written to %s.\n", what.c_str());
}

/*
 * Takes digests of the world at chosen steps and either records them on a tape or compares them
 * with one. Both start by restarting the numbering, so objects are known by their order of
 * creation since then and not by their ids. While comparing, the expected world is built up from
 * the tape's lines, checkpoint by checkpoint, and the first departure found is kept and ends
 * further comparison. Steps arrive through stepEnded at an interval, or through mark at any time.
 */
#include "zn/WorldCheckpoints.h"

#include "zn/LineWords.h"
#include "zn/Object.h"
#include "zn/WorldManager.h"

#include <algorithm>

namespace zn {

WorldCheckpoints& WorldCheckpoints::instance() {
    static WorldCheckpoints checkpoints;
    return checkpoints;
}

void WorldCheckpoints::record(int interval) {
    m_mode = Mode::RECORDING;
    // At least 1, because stepEnded divides by it.
    m_interval = std::max(1, interval);
    m_recorded = CheckpointTape();
    m_compared = nullptr;
    m_departed = false;
    restartNumbering();
}

void WorldCheckpoints::compare(const CheckpointTape& tape) {
    m_mode = Mode::COMPARING;
    // The tape is kept by address, so it must outlive the comparison, until stop or record lets go
    // of it.
    m_compared = &tape;
    m_nextCheckpoint = 0;
    m_expected = WorldDigest();
    m_departed = false;
    restartNumbering();
}

// Ends recording or comparing but leaves the recorded tape and any departure in place to be read.
void WorldCheckpoints::stop() {
    m_mode = Mode::IDLE;
    m_compared = nullptr;
}

void WorldCheckpoints::restartNumbering() {
    // The next object created becomes number 0; those that exist already have lower ids and stay
    // out of the digests.
    m_firstId = Object::nextId();
    m_keptOut.clear();
}

void WorldCheckpoints::keepOut(const Object& object) {
    // An object may be kept out after the objects its constructor made, so its id goes in its place; one
    // kept out twice counts once.
    const int id = object.getId();
    const auto place = std::lower_bound(m_keptOut.begin(), m_keptOut.end(), id);
    if (id >= m_firstId && (place == m_keptOut.end() || *place != id)) {
        m_keptOut.insert(place, id);
    }
}

int WorldCheckpoints::numberOf(const Object& object) const {
    const int id = object.getId();
    if (id < m_firstId || object.isKeptOutOfCheckpoints()) {
        return -1;
    }
    // Counts the kept-out ids below this one, so that they leave no gap. With a first id of 10 and
    // 12 kept out, object 11 is number 1 and object 13 is 13 - 10 - 1 = 2. The ids stay listed
    // after their objects die, so later numbers do not shift.
    const auto keptOutBefore = std::lower_bound(m_keptOut.begin(), m_keptOut.end(), id) - m_keptOut.begin();
    return id - m_firstId - static_cast<int>(keptOutBefore);
}

WorldDigest WorldCheckpoints::worldNow() const {
    std::vector<std::pair<int, const Object*>> numbered;
    const ObjectList& objects = WorldManager::instance().objects();
    for (int i = 0; i < objects.size(); ++i) {
        const int number = numberOf(*objects.at(i));
        if (number >= 0) {
            numbered.emplace_back(number, objects.at(i));
        }
    }
    // The world's list keeps the order of creation only until an object leaves it.
    std::sort(numbered.begin(), numbered.end(),
              [](const auto& one, const auto& other) { return one.first < other.first; });
    // WorldDigest::add refuses an object whose number is not above the last, so without the sort
    // some would be dropped.
    WorldDigest digest;
    for (const auto& [number, object] : numbered) {
        digest.add(object->digest(number));
    }
    return digest;
}

void WorldCheckpoints::mark(int step) {
    take(step, true);
}

void WorldCheckpoints::stepEnded(int step) {
    if (m_mode != Mode::IDLE && step % m_interval == 0) {
        take(step, false);
    }
}

void WorldCheckpoints::take(int step, bool marked) {
    if (m_mode == Mode::RECORDING) {
        m_recorded.add(step, marked, worldNow());
        return;
    }
    // After a departure nothing more is compared, so the first one found is the one reported. A
    // checkpoint that the tape does not hold is passed over.
    if (m_mode != Mode::COMPARING || m_departed || !expectedAt(step, marked)) {
        return;
    }
    if (worldNow().firstDeparture(m_expected, &m_departure)) {
        m_departed = true;
        m_departureStep = step;
        m_departureMarked = marked;
    }
}

// Brings the expected world up to the asked checkpoint and tells whether the tape holds it. Lines
// state changes, so checkpoints that were passed by must be applied too: with 10, 20 and 30 on the
// tape, asking for 20 first applies 10 and then 20.
bool WorldCheckpoints::expectedAt(int step, bool marked) {
    const std::vector<Checkpoint>& checkpoints = m_compared->checkpoints();
    while (m_nextCheckpoint < checkpoints.size()) {
        const Checkpoint& next = checkpoints[m_nextCheckpoint];
        const bool taken = !next.before(step, marked);
        // The next checkpoint lies beyond the asked one. It is left unapplied for a later call, as
        // its changes would put the expected world ahead.
        if (taken && (next.step != step || next.marked != marked)) {
            return false;
        }
        ++m_nextCheckpoint;
        const std::string_view lines = m_compared->linesOf(next);
        for (std::size_t start = 0; start < lines.size();) {
            const std::size_t end = lines.find('\n', start);
            std::string fault;
            // The tape's reader took these lines already, so they apply.
            m_expected.applyLine(LineWords(std::string(lines.substr(start, end - start))), &fault);
            start = end + 1;
        }
        if (taken) {
            return true;
        }
    }
    return false;
}

} // namespace zn

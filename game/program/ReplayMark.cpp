#include "ReplayMark.h"

#include "replays/ReplayFile.h"
#include "resources/Roster.h"

#include <zn/EventStep.h>

#include <algorithm>
#include <regex>

namespace {

// A date that is not as the game writes it is shown as it is, cut to this length, so that the mark keeps
// clear of the mute mark at the right of the row.
const std::size_t LONGEST_DATE_SHOWN = 20;

// The name of the creature of the roster's label: "Sparkit".
std::string nameOf(const std::string& creature) {
    const int index = rosterIndexOfLabel(creature);
    return index < 0 ? creature : ROSTER[index].name;
}

// The date as a person reads it: "2026-12-15T22:55:16Z" becomes "2026-12-15 22:55 UTC".
std::string readableDate(const std::string& date) {
    static const std::regex written(R"((\d{4}-\d\d-\d\d)T(\d\d:\d\d):\d\dZ)");
    std::smatch parts;
    if (std::regex_match(date, parts, written)) {
        return parts[1].str() + ' ' + parts[2].str() + " UTC";
    }
    return date.substr(0, LONGEST_DATE_SHOWN);
}

} // namespace

ReplayMark::ReplayMark(const ReplayFile& replay)
    : TopRowMark(zn::ViewLocation::TOP_CENTER),
      m_heading("REPLAY  " + nameOf(replay.creature) + "  " + readableDate(replay.date) + "  "),
      m_originStep(replay.originStep), m_lastStep(replay.lastStep()) {
    setType("ReplayMark");
    setLabel(textAt(m_originStep));
}

int ReplayMark::handleEvent(const zn::Event* event) {
    if (event->getType() == zn::STEP_EVENT) {
        setLabel(textAt(static_cast<const zn::EventStep*>(event)->stepCount()));
    }
    return TopRowMark::handleEvent(event);
}

std::string ReplayMark::textAt(int step) const {
    // In whole per cent, from 0 at the origin to 100 at the game-over page and after it.
    int percent = 100;
    if (m_lastStep > m_originStep) {
        const long done = std::clamp(step - m_originStep, 0, m_lastStep - m_originStep);
        percent = static_cast<int>(done * 100 / (m_lastStep - m_originStep));
    }
    return m_heading + std::to_string(percent) + '%';
}

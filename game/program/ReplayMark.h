#pragma once

#include "pages/TopRowMark.h"

#include <string>

class ReplayFile;

// The mark of a replay being watched, in the middle of the screen's first row, so that nobody takes it for a
// game of their own: "REPLAY", the creature, the date the game began and how far playback has got, as a
// share of the steps from the replay's origin to its game-over page:
//     REPLAY  Sparkit  2026-12-15 22:55 UTC  41%
// Its type is "ReplayMark".
class ReplayMark : public TopRowMark {
public:
    explicit ReplayMark(const ReplayFile& replay);

    // On a step event, shows how far playback has got and keeps the mark in front (1); view events as any
    // view object.
    int handleEvent(const zn::Event* event) override;

private:
    // The mark's text in the step numbered `step` of the replay's playback.
    std::string textAt(int step) const;

    // What stays the same: "REPLAY", the creature and the date, each followed by two blanks.
    std::string m_heading;
    int m_originStep;
    int m_lastStep;
};

#include "BestScoreNotice.h"

#include "kept/KeptState.h"
#include "replays/CalendarSecond.h"
#include "replays/Replays.h"

BestScoreNotice::BestScoreNotice(const std::string& creature, int place) {
    // A game played back enters no best score, so it shows no notice of one.
    keepOutOfCheckpoints();
    setLocation(zn::ViewLocation::BOTTOM_CENTER);
    setLabel("A new best score for " + creature + ": place");
    setValue(place);
    setColor(zn::Color::CYAN);
}

void recordFinalScore(const std::string& creature, int score) {
    KeptState& kept = KeptState::instance();
    // A game played back from a replay was played once already: watching it is no new score.
    if (!kept.isKept() || creature.empty() || Replays::instance().playsBack()) {
        return;
    }
    const int place = kept.bestScores().record(creature, score, dateOf(calendarSecond()));
    if (place > 0) {
        new BestScoreNotice(creature, place);
    }
}

/*
 * Releases enemies from a fixed post. Each step event advances the one counter that the kind
 * selects; when that counter already equals its interval, an enemy is made and the counter
 * restarts at 0. A Staticore appears on the post itself, a Snareball at a random offset from it.
 */
#include "Spawner.h"

#include "enemies/Snareball.h"
#include "enemies/Staticore.h"
#include "replays/CalendarSecond.h"
#include "replays/GameRandom.h"

#include <zn/EventStep.h>
#include <zn/LogManager.h>

namespace {

const int SNAREBALL_SPAWNER = 1;
const int STATICORE_SPAWNER = 2;

} // namespace

Spawner::Spawner(int kind, int x, int y) : m_kind(kind) {
    setType("Spawner");
    setSolidity(zn::Solidity::INTANGIBLE);
    setPosition(zn::Vector(static_cast<float>(x), static_cast<float>(y)));
    subscribe(zn::STEP_EVENT);
}

int Spawner::handleEvent(const zn::Event* event) {
    if (event->getType() != zn::STEP_EVENT) {
        return 0;
    }
    if (m_kind == SNAREBALL_SPAWNER) {
        if (m_snareballCount == m_snareballInterval) {
            spawnSnareball();
            m_snareballCount = 0;
        } else {
            ++m_snareballCount;
        }
    }
    if (m_kind == STATICORE_SPAWNER) {
        // Starting from 0, steps 1 to 400 raise the count to 400 and step 401 releases, so no
        // Staticore appears at the start.
        if (m_staticoreCount == m_staticoreInterval) {
            new Staticore(static_cast<int>(getPosition().getX()), static_cast<int>(getPosition().getY()));
            m_staticoreCount = 0;
        } else {
            ++m_staticoreCount;
        }
    }
    return 1;
}

void Spawner::spawnSnareball() {
    // No line end: consecutive releases run together on one line of the log.
    zn::LogManager::instance().write("Spawned Snareball");
    seedFromCalendarSecond();
    // The draws must stay in this order, dx, dy, then q: swapping them would place Snareballs
    // differently for the same random sequence.
    const int dx = GameRandom::instance().next() % 10;
    const int dy = GameRandom::instance().next() % 10;
    const int q = GameRandom::instance().next() % 4;
    // q picks the quadrant: from a post at (100, 50), dx 3, dy 7 and q 2 give (103, 43).
    const float signs[4][2] = {{1.0f, 1.0f}, {-1.0f, -1.0f}, {1.0f, -1.0f}, {-1.0f, 1.0f}};
    const float x = getPosition().getX() + signs[q][0] * static_cast<float>(dx);
    const float y = getPosition().getY() + signs[q][1] * static_cast<float>(dy);
    new Snareball(static_cast<int>(x), static_cast<int>(y));
}

void Spawner::addDigestValues(zn::ObjectDigest* digest) const {
    digest->addInteger("kind", m_kind);
    digest->addInteger("snareball_count", m_snareballCount);
    digest->addInteger("staticore_count", m_staticoreCount);
}

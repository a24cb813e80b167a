#pragma once

#include <zn/Object.h>

// An invisible, intangible post on the edge of the world that releases enemies at a fixed rate: kind 1 a
// Snareball every 46 steps (the first on its first step), kind 2 a Staticore every 401 steps; any other
// kind releases nothing. The world owns the enemies it makes.
class Spawner : public zn::Object {
public:
    // A spawner of the kind at (x, y), registered for step events.
    Spawner(int kind, int x, int y);

    // Counts a step event and releases an enemy when its count comes round; 1 for step events, else 0.
    int handleEvent(const zn::Event* event) override;
    // Logs "Spawned Snareball" and releases a Snareball up to 9 cells from the spawner in each axis.
    void spawnSnareball();

    int getKind() const { return m_kind; }

protected:
    // The kind and the counters toward the next releases, after the engine's values.
    void addDigestValues(zn::ObjectDigest* digest) const override;

private:
    // A counter is compared with its interval before it is counted, and restarts at 0 after a release, so
    // the period is the interval plus one.
    int m_snareballInterval = 45;
    int m_snareballCount = 45;
    int m_staticoreInterval = 400;
    int m_staticoreCount = 0;
    int m_kind;
};

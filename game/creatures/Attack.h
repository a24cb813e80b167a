#pragma once

#include <zn/Object.h>

// An attack that stands where it was made for a fixed number of steps and then removes itself. It hurts
// nothing by itself: enemies recognise it by its type when they touch it. Passable, so it blocks nothing.
class Attack : public zn::Object {
public:
    // Counts step events and marks itself for deletion on the one that reaches its lifetime; 1 for step
    // events, 0 otherwise.
    int handleEvent(const zn::Event* event) override;

    int getLifetime() const { return m_lifetime; }
    int getAge() const { return m_age; }

protected:
    // Lasts `lifetime` steps; registers for step events.
    explicit Attack(int lifetime);
    // The attack's age and lifetime, after the engine's values.
    void addDigestValues(zn::ObjectDigest* digest) const override;

private:
    int m_lifetime;
    int m_age = 0;
};

// The most steps that an attack flies on after its game has ended: an Arcbolt lasts 30 steps and a Pulse Ring
// 45, and a Flurry star, gone at the first wall or obstacle or once out of the world, crosses the whole
// world's width in under 100.
const int LONGEST_FLIGHT_AFTER_ITS_GAME = 120;

// Whether the object is an attack that flies on after its game ends, until it leaves the world or fades:
// an Arcbolt, a Flurry star or a Pulse Ring.
bool fliesOnAfterItsGame(const zn::Object* object);

// Whether an attack of an earlier game still flies in the world (see fliesOnAfterItsGame).
bool anEarlierAttackFlies();

#pragma once

#include <zn/Object.h>

#include <string>

namespace zn {
class EventCollision;
}

// The base of the arena's two enemies. An enemy is made outside the walls, intangible so that it can cross
// the wall line, heading at 0.2 cells per step for the centre of the view as it was when it aimed. Once it
// is well inside the arena it becomes passable and collides from then on. Its object type is "Enemy" for
// both kinds; the kinds differ by name ("Snareball" or "Staticore"), which the creature reads on contact.
class Enemy : public zn::Object {
public:
    // Routes collision events to handleCollision and step events to step(); 1 for those, 0 otherwise.
    int handleEvent(const zn::Event* event) override;
    // The entry test: inside the arena's inner region the enemy becomes passable and counts as entered.
    virtual void step();

    // Heads for the centre of the view, one time in three up to 10 cells off it along one axis. Reseeds the
    // random generator with the calendar second, so that every aim within one second chooses alike.
    void aim();

    const std::string& getName() const { return m_name; }
    // 1 once the enemy has come inside the inner region; it never goes back to 0.
    int getEntered() const { return m_entered; }

protected:
    // Registers for step events; only made as part of a Snareball or a Staticore.
    Enemy();
    // Sets the sprite, the name and the position (x, y), intangible and not yet entered.
    void place(const std::string& name, int x, int y);
    // What this kind does when it touches another object.
    virtual void handleCollision(const zn::EventCollision* collision) = 0;
    // Whether the other object stops enemies: a wall (once the enemy has entered) or an obstacle.
    bool touchesBarrier(const zn::EventCollision* collision) const;
    // Whether the other object destroys enemies: the creature, a rock or an attack.
    bool touchesDestroyer(const zn::EventCollision* collision) const;
    // Marks the enemy for deletion at the world's next update and adds one point to the score.
    void destroyForAPoint();
    // Marks the enemy for deletion at the world's next update.
    void remove();
    // Whether the enemy has entered, after the engine's values.
    void addDigestValues(zn::ObjectDigest* digest) const override;

private:
    std::string m_name;
    int m_entered = 0;
};

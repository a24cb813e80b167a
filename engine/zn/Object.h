#pragma once

#include "Animation.h"
#include "Box.h"
#include "ObjectDigest.h"
#include "Vector.h"

#include <string>
#include <vector>

namespace zn {

class Event;

/// The highest drawing layer; layers run from 0 (drawn first) to TOP_ALTITUDE (drawn last).
const int TOP_ALTITUDE = 4;
/// The most event types one object registers for.
const int INTEREST_CAPACITY = 100;

/// How an object takes part in collisions.
enum class Solidity : int {
    SOLID,      ///< Collides, and blocks every mover that would overlap it.
    PASSABLE,   ///< Collides, but blocks nobody.
    INTANGIBLE, ///< Takes no part in collisions.
};

/// Everything that lives in the world: it has an id, a type name, a position and velocity, a drawing layer,
/// a solidity, an animation and a box. Creating an object enters it in the world; the world moves, collides,
/// draws and eventually deletes it. Game code creates objects with new and never deletes them itself.
class Object {
public:
    /// Takes the next id and enters the object in the world (unless the world is full).
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    /// Leaves the world, withdraws every event registration and stops the view following this object.
    virtual ~Object();

    /// Stores the position (and lets the world refile the object for collision queries); no collision or
    /// boundary test (the world's tryMove does those).
    virtual void setPosition(const Vector& position);
    /// Receives an event; returns 1 when handled, 0 otherwise. The base handles nothing.
    virtual int handleEvent(const Event* event);
    /// Where the object would be after one step: `position + direction * speed`.
    virtual Vector nextPosition() const;
    /// Draws the animation centred on the position; the animation's result.
    virtual int draw();

    /// The object's number, unique in the process and never reused: 0 for the first object made.
    int getId() const { return m_id; }
    /// The type name ("Object" unless set), by which objects recognise each other; compared exactly.
    const std::string& getType() const { return m_type; }
    /// Sets the type name.
    void setType(const std::string& type) { m_type = type; }
    /// Where the object is, in world cells: the centre of its sprite.
    Vector getPosition() const { return m_position; }

    /// The direction of motion; (1, 0) for a new object.
    Vector getDirection() const { return m_direction; }
    /// Sets the direction of motion, stored as given, without normalising it.
    void setDirection(const Vector& direction) { m_direction = direction; }
    /// The speed along the direction, in cells per step; 0 for a new object.
    float getSpeed() const { return m_speed; }
    /// Sets the speed along the direction, in cells per step.
    void setSpeed(float speed) { m_speed = speed; }
    /// The velocity: `direction * speed`.
    Vector getVelocity() const;
    /// Splits the velocity into a speed (its length) and a unit direction ((0, 0) for a zero velocity).
    void setVelocity(const Vector& velocity);

    /// The drawing layer; values outside 0 to TOP_ALTITUDE are stored but never drawn.
    int getAltitude() const { return m_altitude; }
    /// Sets the drawing layer; see getAltitude().
    void setAltitude(int altitude) { m_altitude = altitude; }
    /// How the object takes part in collisions; SOLID for a new object.
    Solidity getSolidity() const { return m_solidity; }
    /// Sets how the object takes part in collisions.
    void setSolidity(Solidity solidity) { m_solidity = solidity; }
    /// The rectangle relative to the position, used for collisions and visibility.
    Box getBox() const { return m_box; }
    /// Sets the rectangle relative to the position (and lets the world refile the object for collision
    /// queries); setSprite() sets it to the sprite's size, centred on the position.
    void setBox(const Box& box);
    /// The playback of the object's sprite.
    const Animation& getAnimation() const { return m_animation; }
    /// Replaces the playback of the object's sprite; the box is left as it is.
    void setAnimation(const Animation& animation) { m_animation = animation; }

    /// Plays the loaded sprite with this label from its first frame and takes its box; -1 if no sprite has
    /// the label, and then nothing changes.
    int setSprite(const std::string& label);

    /// Registers interest in an event type with the manager that sends it; -1 when the object already holds
    /// INTEREST_CAPACITY registrations or the manager's table is full.
    int subscribe(const std::string& type);
    /// Withdraws one registration; -1 if the object does not hold it or the manager refuses.
    int unsubscribe(const std::string& type);

    /// Whether the object still gets the events it registered for while the game is paused (see
    /// GameManager::setPaused). Most objects stand still with the world and do not; the object that resumes
    /// the game must.
    bool listensWhilePaused() const { return m_listensWhilePaused; }
    /// Sets whether the object gets its events while the game is paused.
    void setListensWhilePaused(bool listens) { m_listensWhilePaused = listens; }

    /// The id that the next object made will take.
    static int nextId();
    /// What the object is now, as a checkpoint of the world keeps it (see WorldCheckpoints), numbered
    /// `number`: its type and, in this order, x and y (its position), dx and dy (its direction), speed, the
    /// box's corner (box_x, box_y) and extents (box_w, box_h) as floats, then solidity (0 solid, 1 passable,
    /// 2 intangible) and altitude as whole numbers, then the values that addDigestValues() adds.
    ObjectDigest digest(int number) const;
    /// Keeps the object out of the world's checkpoints, and out of their numbering: for objects that come
    /// about only when a person plays or watches (a notice, a mark on the screen), never in a game played
    /// back from its input. Called in the object's constructor.
    void keepOutOfCheckpoints();
    /// Whether the object is kept out of the world's checkpoints.
    bool isKeptOutOfCheckpoints() const { return m_keptOutOfCheckpoints; }

protected:
    /// Adds the values of the object's own that decide how its game goes on (health, a cooldown, a score),
    /// in a fixed order, with ObjectDigest::addFloat() and addInteger(). The base adds none.
    virtual void addDigestValues(ObjectDigest* digest) const;

private:
    friend class CollisionGrid;

    void withdrawAllInterests();

    int m_id;
    std::string m_type = "Object";
    Vector m_position;
    Vector m_direction = Vector(1.0f, 0.0f);
    float m_speed = 0.0f;
    int m_altitude = 0;
    Solidity m_solidity = Solidity::SOLID;
    Animation m_animation;
    Box m_box;
    /// Grows with the registrations, up to INTEREST_CAPACITY; most objects hold only a few.
    std::vector<std::string> m_interests;
    /// Where the world's collision grid keeps this object, or -1; the grid's own bookkeeping.
    int m_gridEntry = -1;
    bool m_listensWhilePaused = false;
    bool m_keptOutOfCheckpoints = false;
};

} // namespace zn

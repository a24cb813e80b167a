#pragma once

#include "Box.h"
#include "CollisionGrid.h"
#include "Manager.h"
#include "ObjectList.h"

#include <vector>

namespace zn {

/// Owns the game world: every object, the queue of objects to delete, the world's boundary and the view
/// (the part of the world shown in the window), which can follow one object. Once per frame its update
/// deletes the queued objects and moves every object that has a velocity, testing each move for collisions.
/// Objects register with it for view events and the game's own event types. Collision queries look only at
/// the objects near the mover, through a grid of cells that every object's position and box changes keep up
/// to date (see CollisionGrid).
class WorldManager : public Manager {
public:
    /// The world manager, made on first use.
    static WorldManager& instance();

    /// False for the types the game and input managers send ("zn::step", "zn::keyboard",
    /// "zn::watcher-keyboard", "zn::mouse" and "zn::focus"), true for every other type.
    bool acceptsEventType(const std::string& type) const override;
    /// Empties the deletion queue; objects made before start-up stay in the world.
    int start() override;
    /// Deletes every object, in list order, and empties the deletion queue.
    void stop() override;

    /// Enters the object in the world unless the world already holds LIST_CAPACITY objects.
    void addObject(Object* object);
    /// Takes the object out of the world (its first occurrence); -1 if it was not there.
    int dropObject(Object* object);
    /// The live list of all objects, for walks that change nothing in the world.
    const ObjectList& objects() const { return m_objects; }
    /// A copy of the list of all objects, safe to walk while objects are made, queued or changed.
    ObjectList allObjects() const { return m_objects; }
    /// Marks the object for deletion at the next update; marking it again changes nothing.
    void queueDeletion(Object* object);
    /// Deletes the queued objects, then moves every object whose next position differs from its position:
    /// objects of type "ViewObject" last, after the view has followed its object.
    void update();

    /// The objects that `object` would overlap if it stood at `where`, in world order. Only SOLID and
    /// PASSABLE objects are considered.
    ObjectList findCollisions(const Object* object, const Vector& where) const;
    /// Whether findCollisions looks only near the mover, through the collision grid (the default), or tests
    /// every object in the world; both give the same result.
    void useCollisionGrid(bool on) { m_usingGrid = on; }
    /// Whether findCollisions looks through the collision grid.
    bool usesCollisionGrid() const { return m_usingGrid; }
    /// Files the object in the collision grid again; Object calls it whenever its position or box changes.
    void placementChanged(const Object* object) { m_grid.refile(object); }
    /// Moves the object to `where`, reporting collisions to both objects; -1 when a SOLID object is in the
    /// way. An object that leaves the world entirely is told with an out event.
    int tryMove(Object* object, const Vector& where);

    /// The extent of the world, in cells; an object whose box leaves it wholly gets an out event.
    Box getBoundary() const { return m_boundary; }
    /// Sets the boundary and fits the collision grid to it.
    void setBoundary(const Box& boundary);
    /// The part of the world shown in the window, in cells; its corner is drawn at the window's top left.
    Box getView() const { return m_view; }
    /// Moves or resizes the part of the world shown; the window's picture always shows the view's corner at
    /// its top left, at one cell per cell of the display's grid.
    void setView(const Box& view) { m_view = view; }
    /// Centres the view on the position, kept inside the boundary measured from (0, 0).
    void centreViewOn(const Vector& position);
    /// Makes the view follow the object and centres it on the object at once; null stops following.
    /// -1 (and no change) for an object that is not in the world.
    int followObject(Object* object);
    /// The object the view follows, or null.
    Object* getFollowed() const { return m_followed; }
    /// Stops following the object if the view follows it; called when an object is destroyed.
    void forgetFollowed(const Object* object);

private:
    WorldManager();
    void deleteQueuedObjects();
    void moveObjects(bool viewObjects);
    void reportCollisions(Object* mover, const Vector& where, bool* refused);
    ObjectList scanForCollisions(const Object* object, const Box& moverBox) const;
    ObjectList collisionsAmongOverlapping(const Object* object) const;

    ObjectList m_objects;
    ObjectList m_deletions;
    Object* m_followed = nullptr;
    Box m_boundary;
    Box m_view;
    CollisionGrid m_grid;
    bool m_usingGrid = true;
    /// What the grid found for the latest query, kept so that queries do not allocate.
    mutable std::vector<Object*> m_overlapping;
};

} // namespace zn

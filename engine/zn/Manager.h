#pragma once

#include "ObjectList.h"

#include <string>

/// The Zentho engine: a game loop, a world of objects that move and collide, events, sprites, sound, keyboard
/// and mouse input, and a window drawn in coloured character cells.
namespace zn {

class Event;

/// The most event types one manager keeps interest lists for.
const int EVENT_TYPE_CAPACITY = 100;

/// The base of the engine's six services. Each manager has a type name, a started flag, an explicit
/// start and stop, and a table that maps event type names to the objects interested in them.
class Manager {
public:
    /// A manager of type "Manager", not started, with no event types.
    Manager();
    Manager(const Manager&) = delete;
    Manager& operator=(const Manager&) = delete;

    /// Whether this manager sends events of the given type; the base sends none.
    virtual bool acceptsEventType(const std::string& type) const;
    /// Managers live until the process ends; their interest lists go with them.
    virtual ~Manager();
    /// Starts the manager; 0 on success, -1 on failure.
    virtual int start();
    /// Stops the manager.
    virtual void stop();

    /// The manager's type name ("WorldManager", "GameManager", ...).
    const std::string& getType() const { return m_type; }
    /// Sets the type name; each manager sets its own when it is made.
    void setType(const std::string& type) { m_type = type; }
    /// Whether the manager is started.
    bool isRunning() const { return m_started; }

    /// Appends the object to the list of the event type, adding the type to the table if needed. A type's
    /// list is allocated when the first object registers for it and kept for the next new type once it leaves
    /// the table. -1 when the type is new and the table already holds EVENT_TYPE_CAPACITY types, or its list
    /// cannot be allocated.
    int subscribe(Object* object, const std::string& type);
    /// Removes the object's first registration for the type; a type left with no object leaves the table.
    /// -1 when the type or the object is not registered.
    int unsubscribe(Object* object, const std::string& type);
    /// Gives the event to every object registered for its type, in order of registration, and returns
    /// the number of objects it reached. Objects registered during the delivery get the next event.
    /// During a paused frame (see GameManager::setPaused) only the objects that listen while paused get it.
    int dispatch(const Event* event);
    /// The object lists this manager has allocated for event types: as many as the most types its table has
    /// held at once, so none before the first registration and at most EVENT_TYPE_CAPACITY.
    int interestListCount() const;
    /// Whether any object is registered for the type, so that an event of it would reach someone.
    bool hasInterestIn(const std::string& type) const { return findEventType(type) >= 0; }

protected:
    /// The game manager tells every manager whether the frame it runs is a paused one, before it sends
    /// anything in that frame.
    static void setFramePaused(bool paused);

private:
    /// The table position of the type, or -1.
    int findEventType(const std::string& type) const;
    void removeEventType(int position);

    std::string m_type = "Manager";
    bool m_started = false;
    int m_eventCount = 0;
    std::string m_eventNames[EVENT_TYPE_CAPACITY];
    // The first m_eventCount lists belong to the table's types; lists after them are spares, allocated for
    // types that have left the table.
    ObjectList* m_interested[EVENT_TYPE_CAPACITY] = {};
};

} // namespace zn

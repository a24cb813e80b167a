#pragma once

#include <zn/Event.h>

// The game's own event type: every rock of Molden's Boulder Cage that receives it removes itself.
const char* const ROCK_DESTROY_EVENT = "rock_destroy";

// Tells every rock to go. Sent through the world manager to the objects registered for "rock_destroy".
class EventRockDestroy : public zn::Event {
public:
    EventRockDestroy() { setType(ROCK_DESTROY_EVENT); }
};

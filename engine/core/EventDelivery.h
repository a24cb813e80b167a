#pragma once

namespace zn {

class Event;
class Object;

/// Hands the event to the receiver unless the frame is paused and the receiver does not listen while paused;
/// whether it was handed. The managers' base declares it and the world, where objects are, defines it
/// (world/EventDelivery.cpp), so that the base dispatches without knowing what an object is.
bool deliverEvent(Object* receiver, const Event* event, bool paused);

} // namespace zn

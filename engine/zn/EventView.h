#pragma once

#include "Event.h"

#include <string>

namespace zn {

/// The type name of view events.
const char* const VIEW_EVENT = "zn::view";

/// Changes the value shown by the view objects whose label equals the tag: with delta true the value is
/// added to the one shown, otherwise it replaces it.
class EventView : public Event {
public:
    /// Sets (delta false) or adds to (delta true) the value shown under `tag`.
    EventView(const std::string& tag, int value, bool delta) : m_tag(tag), m_value(value), m_delta(delta) {
        setType(VIEW_EVENT);
    }

    /// The label of the view objects to change.
    const std::string& getTag() const { return m_tag; }
    /// Sets the label of the view objects to change.
    void setTag(const std::string& tag) { m_tag = tag; }
    /// The new value, or the amount to add.
    int getValue() const { return m_value; }
    /// Sets the new value, or the amount to add.
    void setValue(int value) { m_value = value; }
    /// Whether the value is added to the one shown rather than replacing it.
    bool getDelta() const { return m_delta; }
    /// Sets whether the value is added to the one shown.
    void setDelta(bool delta) { m_delta = delta; }

private:
    std::string m_tag;
    int m_value;
    bool m_delta;
};

} // namespace zn

#pragma once

#include "Event.h"

#include <string>

namespace zn {

const char* const VIEW_EVENT = "zn::view";

/// Changes the value shown by the view objects whose label equals the tag: with delta true the value is
/// added to the one shown, otherwise it replaces it.
class EventView : public Event {
public:
    EventView(const std::string& tag, int value, bool delta) : m_tag(tag), m_value(value), m_delta(delta) {
        setType(VIEW_EVENT);
    }

    const std::string& getTag() const { return m_tag; }
    void setTag(const std::string& tag) { m_tag = tag; }
    int getValue() const { return m_value; }
    void setValue(int value) { m_value = value; }
    bool getDelta() const { return m_delta; }
    void setDelta(bool delta) { m_delta = delta; }

private:
    std::string m_tag;
    int m_value;
    bool m_delta;
};

} // namespace zn

#pragma once

#include <string>

namespace zn {

/// Something that happened to a game object. The type name says what; subclasses carry the details.
/// Events are temporaries: the sender builds one, hands it to each receiver and destroys it afterwards.
class Event {
public:
    /// An event of type "zn::undefined".
    Event() = default;
    /// Events are destroyed through the base class by their sender.
    virtual ~Event() = default;

    /// The type name, such as "zn::step" or a game's own "rock_destroy"; compared exactly.
    const std::string& getType() const { return m_type; }
    /// Sets the type name; each event class sets its own in its constructor.
    void setType(const std::string& type) { m_type = type; }

private:
    std::string m_type = "zn::undefined";
};

} // namespace zn

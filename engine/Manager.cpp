#include "Manager.h"

#include "Event.h"
#include "Object.h"

namespace zn {

Manager::Manager() = default;

Manager::~Manager() = default;

bool Manager::acceptsEventType(const std::string&) const { return false; }

int Manager::start() {
    m_started = true;
    return 0;
}

void Manager::stop() { m_started = false; }

int Manager::findEventType(const std::string& type) const {
    for (int i = 0; i < m_eventCount; ++i) {
        if (m_eventNames[i] == type) {
            return i;
        }
    }
    return -1;
}

int Manager::subscribe(Object* object, const std::string& type) {
    const int position = findEventType(type);
    if (position >= 0) {
        m_interested[position].insert(object);
        return 0;
    }
    if (m_eventCount == EVENT_TYPE_CAPACITY) {
        return -1;
    }
    m_eventNames[m_eventCount] = type;
    m_interested[m_eventCount].clear();
    m_interested[m_eventCount].insert(object);
    ++m_eventCount;
    return 0;
}

int Manager::unsubscribe(Object* object, const std::string& type) {
    const int position = findEventType(type);
    if (position < 0 || m_interested[position].remove(object) != 0) {
        return -1;
    }
    if (m_interested[position].size() == 0) {
        removeEventType(position);
    }
    return 0;
}

void Manager::removeEventType(int position) {
    for (int i = position; i + 1 < m_eventCount; ++i) {
        m_eventNames[i] = m_eventNames[i + 1];
        m_interested[i] = m_interested[i + 1];
    }
    --m_eventCount;
}

int Manager::dispatch(const Event* event) {
    const std::string type = event->getType();
    const int position = findEventType(type);
    if (position < 0) {
        return 0;
    }
    // Handlers may change this very list: deliver at most to the objects it held at the start, stop early
    // if withdrawals shortened it, and stop if it emptied and left the table (the slot then holds another
    // type's list).
    const ObjectList& list = m_interested[position];
    const int limit = list.size();
    int delivered = 0;
    while (delivered < limit && delivered < list.size() && m_eventNames[position] == type) {
        list.at(delivered)->handleEvent(event);
        ++delivered;
    }
    return delivered;
}

} // namespace zn

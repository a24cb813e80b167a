#include "zn/Manager.h"

#include "core/EventDelivery.h"
#include "zn/Event.h"

#include <new>

namespace zn {

namespace {

// Set by the game manager at the start of every frame; every manager's dispatch reads it.
bool framePaused = false;

} // namespace

Manager::Manager() = default;

Manager::~Manager() {
    for (ObjectList* list : m_interested) {
        delete list;
    }
}

void Manager::setFramePaused(bool paused) {
    framePaused = paused;
}

int Manager::interestListCount() const {
    int count = 0;
    for (const ObjectList* list : m_interested) {
        count += list != nullptr ? 1 : 0;
    }
    return count;
}

bool Manager::acceptsEventType(const std::string&) const {
    return false;
}

int Manager::start() {
    m_started = true;
    return 0;
}

void Manager::stop() {
    m_started = false;
}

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
        m_interested[position]->insert(object);
        return 0;
    }
    if (m_eventCount == EVENT_TYPE_CAPACITY) {
        return -1;
    }
    ObjectList*& list = m_interested[m_eventCount];
    if (list == nullptr) {
        list = new (std::nothrow) ObjectList;
        if (list == nullptr) {
            return -1;
        }
    }
    m_eventNames[m_eventCount] = type;
    list->clear();
    list->insert(object);
    ++m_eventCount;
    return 0;
}

int Manager::unsubscribe(Object* object, const std::string& type) {
    const int position = findEventType(type);
    if (position < 0 || m_interested[position]->remove(object) != 0) {
        return -1;
    }
    if (m_interested[position]->size() == 0) {
        removeEventType(position);
    }
    return 0;
}

void Manager::removeEventType(int position) {
    // The emptied list moves behind the table's types, kept for the next new type.
    ObjectList* const emptied = m_interested[position];
    for (int i = position; i + 1 < m_eventCount; ++i) {
        m_eventNames[i] = m_eventNames[i + 1];
        m_interested[i] = m_interested[i + 1];
    }
    --m_eventCount;
    m_interested[m_eventCount] = emptied;
}

int Manager::dispatch(const Event* event) {
    const std::string type = event->getType();
    int position = findEventType(type);
    if (position < 0) {
        return 0;
    }
    // Handlers may change the table while it is being delivered from: deliver at most to the objects the
    // list held at the start and stop early if withdrawals shortened it. The type is looked up again before
    // every delivery, because withdrawals can move its entry down or take it out of the table.
    const bool paused = framePaused;
    const int limit = m_interested[position]->size();
    int next = 0;
    int reached = 0;
    while (next < limit && position >= 0 && next < m_interested[position]->size()) {
        if (deliverEvent(m_interested[position]->at(next), event, paused)) {
            ++reached;
        }
        ++next;
        position = findEventType(type);
    }
    return reached;
}

} // namespace zn

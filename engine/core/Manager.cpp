#include "zn/Manager.h"

#include "zn/Event.h"
#include "zn/GameManager.h"
#include "zn/Object.h"

namespace zn {

Manager::Manager() = default;

Manager::~Manager() = default;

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
    int position = findEventType(type);
    if (position < 0) {
        return 0;
    }
    // Handlers may change the table while it is being delivered from: deliver at most to the objects the
    // list held at the start and stop early if withdrawals shortened it. The type is looked up again before
    // every delivery, because withdrawals can move its entry down or take it out of the table.
    const bool paused = GameManager::instance().isFramePaused();
    const int limit = m_interested[position].size();
    int next = 0;
    int reached = 0;
    while (next < limit && position >= 0 && next < m_interested[position].size()) {
        Object* receiver = m_interested[position].at(next);
        if (!paused || receiver->listensWhilePaused()) {
            receiver->handleEvent(event);
            ++reached;
        }
        ++next;
        position = findEventType(type);
    }
    return reached;
}

} // namespace zn

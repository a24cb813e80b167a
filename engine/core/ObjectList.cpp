/*
 * Keeps object pointers in insertion order in an array inside the list, copying only the entries
 * in use.
 */
#include "zn/ObjectList.h"

#include <algorithm>

namespace zn {

ObjectList::ObjectList(const ObjectList& other) : m_count(other.m_count) {
    std::copy(other.m_entries, other.m_entries + other.m_count, m_entries);
}

ObjectList& ObjectList::operator=(const ObjectList& other) {
    if (this != &other) {
        m_count = other.m_count;
        std::copy(other.m_entries, other.m_entries + other.m_count, m_entries);
    }
    return *this;
}

// Duplicates are not looked for: an object inserted twice is held twice, and remove takes out its
// first entry only.
int ObjectList::insert(Object* object) {
    if (isFull()) {
        return -1;
    }
    m_entries[m_count++] = object;
    return 0;
}

int ObjectList::remove(Object* object) {
    Object** end = m_entries + m_count;
    Object** found = std::find(m_entries, end, object);
    if (found == end) {
        return -1;
    }
    // Shifts later entries down one place, so order survives: removing B from A, B, C leaves A, C.
    std::copy(found + 1, end, found);
    --m_count;
    return 0;
}

bool ObjectList::contains(const Object* object) const {
    return std::find(m_entries, m_entries + m_count, object) != m_entries + m_count;
}

} // namespace zn

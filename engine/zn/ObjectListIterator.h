#pragma once

#include "ObjectList.h"

namespace zn {

/// Walks an object list by index. It reads the live list at every call, so entries appended during a walk
/// are visited, and removing the current or an earlier entry makes the walk skip the entry moved into place.
class ObjectListIterator {
public:
    /// An iterator at the first entry of `list` (the list itself, not a copy).
    explicit ObjectListIterator(const ObjectList* list) : m_list(list) {}

    /// Goes back to the first entry.
    void rewind() { m_index = 0; }
    /// Moves to the next entry, unless the walk is done.
    void next();
    /// Whether the index has reached the list's current size.
    bool atEnd() const { return m_index >= m_list->size(); }
    /// The entry at the current index.
    Object* current() const { return m_list->at(m_index); }

private:
    const ObjectList* m_list;
    int m_index = 0;
};

} // namespace zn

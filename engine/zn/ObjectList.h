#pragma once

namespace zn {

class Object;

/// The most entries any object list holds.
const int LIST_CAPACITY = 5000;

/// A list of object pointers with a fixed capacity, stored inline so that it never allocates and can be
/// copied by value. Entries keep their insertion order; the list does not own the objects.
class ObjectList {
public:
    /// An empty list.
    ObjectList() = default;
    /// Copies the entries in use; afterwards the two lists change independently.
    ObjectList(const ObjectList& other);
    /// Copies the entries in use of `other`; afterwards the two lists change independently.
    ObjectList& operator=(const ObjectList& other);

    /// Appends the pointer; a full list ignores it and returns -1, otherwise 0.
    int insert(Object* object);
    /// Removes the first entry equal to the pointer, keeping the order of the rest; -1 if absent.
    int remove(Object* object);
    /// Removes every entry.
    void clear() { m_count = 0; }
    /// The number of entries in use.
    int size() const { return m_count; }
    /// Whether the list holds LIST_CAPACITY entries, so that insert() refuses more.
    bool isFull() const { return m_count == LIST_CAPACITY; }
    /// Whether the pointer is in the list.
    bool contains(const Object* object) const;
    /// The entry at `index`, for `0 <= index < size()`.
    Object* at(int index) const { return m_entries[index]; }

private:
    int m_count = 0;
    Object* m_entries[LIST_CAPACITY];
};

} // namespace zn

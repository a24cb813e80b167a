#pragma once

#include "Box.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zn {

class Object;

/// An index of the world's objects by where their boxes lie, so that a collision query looks only at the
/// objects near the mover instead of at every object in the world.
///
/// The plane is cut into square cells, and each object is filed under every cell its box reaches. The cells
/// tile a table of buckets, repeating every table's width and height, so the index covers the whole
/// plane however far objects wander; cells that share a bucket only cost a few extra box tests. An object
/// whose box spans many cells is kept in a bucket of its own that every query looks through. Every entry of
/// the world's list carries an order number, and numbers grow with each insertion, so sorting what a query
/// finds by these numbers puts it in the order of the world's list.
///
/// The index must be told of every change to the world's list and to an object's position or box.
class CollisionGrid {
public:
    /// An empty index with the smallest table.
    CollisionGrid();

    /// Sizes the table of buckets so that every cell of `area` has a bucket of its own, as far as a table
    /// of reasonable size allows, and files every object again.
    void fitTo(const Box& area);

    /// Files an object that has just been appended to the world's list.
    void add(Object* object);
    /// Forgets the first of the object's entries in the world's list, which has just been removed from it.
    void remove(Object* object);
    /// Files the object again after its position or box changed; an object not in the index is ignored.
    void refile(const Object* object);

    /// Fills `found` with every object but `except` whose box meets `box` (boxesOverlap), once for each of
    /// its entries in the world's list and in the list's order. Returns false, and leaves `found` as it was,
    /// when `box` spans too many cells for the index to help.
    bool findOverlapping(const Box& box, const Object* except, std::vector<Object*>* found) const;

private:
    /// The block of cells that a box reaches, both ends included.
    struct CellSpan {
        int firstColumn;
        int firstRow;
        int lastColumn;
        int lastRow;

        std::int64_t cellCount() const;
        bool operator==(const CellSpan& other) const;
    };

    /// One object in the index.
    struct Entry {
        Object* object = nullptr;
        /// The order number of the object's first entry in the world's list, and those of any later ones.
        std::uint64_t order = 0;
        std::vector<std::uint64_t> laterOrders;
        /// Where the object is filed.
        CellSpan span{};
        /// The number of the last query that took this entry, so that a query takes it only once.
        mutable std::uint64_t lastVisit = 0;
    };

    /// The entries filed under a bucket's cells. The first few are kept in the bucket itself, so that a
    /// query reads them straight from the table; the rest go to an overflow list of the bucket's own.
    struct Bucket {
        static constexpr int INLINE_ENTRIES = 4;
        int count = 0;
        /// The bucket's overflow list in m_overflows, or -1.
        int overflow = -1;
        int entries[INLINE_ENTRIES] = {};
    };

    static CellSpan spanOf(const Box& box);
    static bool isWide(const CellSpan& span);
    std::size_t bucketOf(int column, int row) const;
    /// Calls `action` with every bucket the span is filed in: the buckets of its cells, or the wide one.
    template <typename Action> void forEachBucketOf(const CellSpan& span, Action action);
    void addTo(Bucket& bucket, int entry);
    void removeFrom(Bucket& bucket, int entry);
    int& entryAt(Bucket& bucket, int index);
    /// Takes every entry of the bucket but `skipped` whose box meets `box`.
    void takeOverlapping(const Bucket& bucket, const Box& box, int skipped) const;
    void file(int entry);
    void unfile(int entry);
    void take(int entry) const;

    std::vector<Entry> m_entries;
    /// The box in the world of each entry's object, apart from the rest so that queries read them packed.
    std::vector<Box> m_boxes;
    std::vector<int> m_freeEntries;
    /// The table of buckets, and the bucket of the wide boxes.
    std::vector<Bucket> m_buckets;
    unsigned int m_tableColumns = 0;
    unsigned int m_tableRows = 0;
    Bucket m_wide;
    /// The buckets' overflow lists, and those not in use, which keep their room for the next bucket.
    std::vector<std::vector<int>> m_overflows;
    std::vector<int> m_freeOverflows;
    std::uint64_t m_nextOrder = 0;
    /// The number of the latest query, and the order numbers and objects it has found; kept so that queries
    /// do not allocate.
    mutable std::uint64_t m_lastQuery = 0;
    mutable std::vector<std::pair<std::uint64_t, Object*>> m_found;
};

} // namespace zn

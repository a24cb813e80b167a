#pragma once

#include "Box.h"

#include <cstdint>
#include <vector>

namespace zn {

class Object;

/// An index of the world's objects by where their boxes lie, so that a collision query looks only at the
/// objects near the mover instead of at every object in the world.
///
/// Boxes are filed by size. A box that fits within the cells of one of two grids is filed once, in the
/// first grid whose cells it fits, under the cell that holds its far corner (the corner at its right and
/// bottom ends): small cells for the smallest objects, cells as wide and as high as the most common objects
/// for the rest. Such a box can meet a query's box only if that corner lies at or after the query's start
/// and no more than a cell's width and height past its end, so a query looks in those cells of each grid
/// alone, and passes over a grid that holds no box. Larger boxes are kept apart, in a list that every query
/// looks through. The cells of a grid tile a table of buckets, repeating every table's width and height, so
/// the index covers the whole plane however far objects wander; cells that share a bucket only cost a few
/// extra box tests. Each bucket keeps its objects' boxes in one packed array, so a query reads them in a
/// row. Every entry of the world's list carries an order number, and numbers grow with each insertion, so
/// sorting what a query finds by these numbers puts it in the order of the world's list.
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
    /// when `box` reaches across more cells of a grid than its table has, so that the index cannot help.
    bool findOverlapping(const Box& box, const Object* except, std::vector<Object*>* found) const;

private:
    /// One object's box as a bucket keeps it.
    struct Slot {
        Box box;
        int entry;
    };

    /// One object in the index.
    struct Entry {
        Object* object = nullptr;
        /// The order number of the object's first entry in the world's list, and those of any later ones.
        std::uint64_t order = 0;
        std::vector<std::uint64_t> laterOrders;
        /// Where the object is filed: its grid (or LARGE), its bucket and its place in the bucket's slots.
        int grid = 0;
        int bucket = 0;
        int slot = 0;
    };

    /// One of the grids: the size of its cells, which is also the largest box it files, its table of
    /// buckets, where they begin in m_buckets, and how many boxes it holds.
    struct Grid {
        float cellWidth;
        float cellHeight;
        unsigned int tableColumns = 0;
        unsigned int tableRows = 0;
        int firstBucket = 0;
        int boxes = 0;
    };

    /// The grid of a box too large to file under one cell, and its bucket.
    static constexpr int LARGE = -1;
    static constexpr int GRIDS = 2;

    int gridFor(const Box& box) const;
    int bucketOf(const Grid& grid, int column, int row) const;
    std::vector<Slot>& slotsOf(int bucket);
    void file(int entry, const Box& box);
    void unfile(int entry);
    /// Takes every entry among the slots but `skipped` whose box meets `box`.
    void takeOverlapping(const std::vector<Slot>& slots, const Box& box, int skipped) const;
    void take(int entry) const;

    std::vector<Entry> m_entries;
    std::vector<int> m_freeEntries;
    /// The grids, smallest cells first; the buckets of their tables, one table after the other; and the
    /// list of the large boxes.
    Grid m_grids[GRIDS];
    std::vector<std::vector<Slot>> m_buckets;
    std::vector<Slot> m_large;
    std::uint64_t m_nextOrder = 0;
    /// The order numbers and objects the latest query found; kept so that queries do not allocate.
    mutable std::vector<std::pair<std::uint64_t, Object*>> m_found;
};

} // namespace zn

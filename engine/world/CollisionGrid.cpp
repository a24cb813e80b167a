#include "zn/CollisionGrid.h"

#include "zn/Object.h"

#include <algorithm>
#include <cstddef>

namespace zn {

namespace {

// The cells of the two grids, in world units: cells as small as the smallest objects, and cells as wide and
// as high as enemies, the smaller attacks and the creatures, which are wider than they are high, as the
// window's cells are. Powers of two, so that scaling by their inverses is exact.
const float SMALL_CELL_WIDTH = 2.0f;
const float SMALL_CELL_HEIGHT = 2.0f;
const float CELL_WIDTH = 8.0f;
const float CELL_HEIGHT = 4.0f;
// The table of each grid is fitted to the world's boundary, so that every cell inside it has a bucket of its
// own, within these bounds; its sides are powers of two.
const unsigned int FEWEST_TABLE_CELLS_PER_SIDE = 16;
const std::size_t MOST_BUCKETS = std::size_t(1) << 17;
// Cell coordinates are kept within this distance of 0, so that they fit an int whatever the coordinate.
const float FARTHEST_CELL = 1 << 24;

// The column (or row) of the cell that holds a coordinate. Truncating and clamping both keep the order of
// coordinates, so a coordinate no greater than another is never in a later cell, and clamping turns far and
// infinite coordinates into the outermost cells; a NaN may go anywhere, since an interval that starts at
// NaN meets nothing. Truncation makes the cells on either side of 0 one, twice as wide, which harms nothing.
int cellOf(float coordinate, float cellSize) {
    const float scaled = coordinate * (1.0f / cellSize);
    if (!(scaled > -FARTHEST_CELL)) {
        return static_cast<int>(-FARTHEST_CELL);
    }
    return static_cast<int>(std::min(scaled, FARTHEST_CELL));
}

// Where an interval from `start` to `start + length` ends as the overlap test of boxes takes it: that test
// sums the end exactly as here, and takes an end before the start, or a NaN end, as the start alone.
float endOf(float start, float length) {
    const float end = start + length;
    return end >= start ? end : start;
}

// The first and last cells to look in for the filed boxes that may meet the interval from `start` to
// `start + length`, along an axis of cells `cellSize` long. A filed box meets it only if its end is no
// earlier than the interval's start, and it starts no later than the interval's end, so that its end is no
// later than a cell past the interval's end.
std::pair<int, int> cellsToSearch(float start, float length, float cellSize) {
    return {cellOf(start, cellSize), cellOf(endOf(start, length) + cellSize, cellSize)};
}

// The smallest power of two, from FEWEST_TABLE_CELLS_PER_SIDE up, that is not less than the cells a side
// `cellSize` long of `length` units can reach.
unsigned int tableSideFor(float length, float cellSize) {
    const float cells = length / cellSize + 2.0f;
    unsigned int side = FEWEST_TABLE_CELLS_PER_SIDE;
    while (side < cells && side < MOST_BUCKETS) {
        side *= 2;
    }
    return side;
}

} // namespace

// The smallest tables, until the world sets a boundary to fit.
CollisionGrid::CollisionGrid()
    : m_grids{Grid{SMALL_CELL_WIDTH, SMALL_CELL_HEIGHT}, Grid{CELL_WIDTH, CELL_HEIGHT}} {
    fitTo(Box());
}

void CollisionGrid::fitTo(const Box& area) {
    Grid fitted[GRIDS];
    int buckets = 0;
    bool changed = false;
    for (int grid = 0; grid < GRIDS; ++grid) {
        fitted[grid] = Grid{m_grids[grid].cellWidth, m_grids[grid].cellHeight};
        unsigned int columns = tableSideFor(area.getWidth(), fitted[grid].cellWidth);
        unsigned int rows = tableSideFor(area.getHeight(), fitted[grid].cellHeight);
        while (static_cast<std::size_t>(columns) * rows > MOST_BUCKETS) {
            (columns >= rows ? columns : rows) /= 2;
        }
        fitted[grid].tableColumns = columns;
        fitted[grid].tableRows = rows;
        fitted[grid].firstBucket = buckets;
        buckets += static_cast<int>(columns * rows);
        changed = changed || columns != m_grids[grid].tableColumns || rows != m_grids[grid].tableRows;
    }
    if (!changed) {
        return;
    }
    std::vector<Slot> filed = m_large;
    for (const std::vector<Slot>& slots : m_buckets) {
        filed.insert(filed.end(), slots.begin(), slots.end());
    }
    std::copy(std::begin(fitted), std::end(fitted), std::begin(m_grids));
    m_buckets.assign(static_cast<std::size_t>(buckets), std::vector<Slot>());
    m_large.clear();
    for (const Slot& slot : filed) {
        file(slot.entry, slot.box);
    }
}

// Cells tile a table in rows, so that the buckets of neighbouring cells lie side by side.
int CollisionGrid::bucketOf(const Grid& grid, int column, int row) const {
    const unsigned int tableRow = static_cast<unsigned int>(row) & (grid.tableRows - 1);
    const unsigned int tableColumn = static_cast<unsigned int>(column) & (grid.tableColumns - 1);
    return grid.firstBucket + static_cast<int>(tableRow * grid.tableColumns + tableColumn);
}

// The first grid whose cells are no narrower and no lower than the box. A negative extent reaches nowhere,
// as the overlap test takes it; a box with a NaN extent is kept with the large boxes.
int CollisionGrid::gridFor(const Box& box) const {
    for (int grid = 0; grid < GRIDS; ++grid) {
        if (box.getWidth() <= m_grids[grid].cellWidth && box.getHeight() <= m_grids[grid].cellHeight) {
            return grid;
        }
    }
    return LARGE;
}

std::vector<CollisionGrid::Slot>& CollisionGrid::slotsOf(int bucket) {
    return bucket == LARGE ? m_large : m_buckets[static_cast<std::size_t>(bucket)];
}

void CollisionGrid::file(int entry, const Box& box) {
    Entry& filed = m_entries[static_cast<std::size_t>(entry)];
    filed.grid = gridFor(box);
    filed.bucket = LARGE;
    if (filed.grid != LARGE) {
        Grid& grid = m_grids[filed.grid];
        const Vector corner = box.getCorner();
        filed.bucket = bucketOf(grid, cellOf(endOf(corner.getX(), box.getWidth()), grid.cellWidth),
                                cellOf(endOf(corner.getY(), box.getHeight()), grid.cellHeight));
        ++grid.boxes;
    }
    std::vector<Slot>& slots = slotsOf(filed.bucket);
    filed.slot = static_cast<int>(slots.size());
    slots.push_back(Slot{box, entry});
}

void CollisionGrid::unfile(int entry) {
    const Entry& filed = m_entries[static_cast<std::size_t>(entry)];
    if (filed.grid != LARGE) {
        --m_grids[filed.grid].boxes;
    }
    std::vector<Slot>& slots = slotsOf(filed.bucket);
    // Order within a bucket means nothing, so the last slot fills the gap.
    const Slot last = slots.back();
    slots[static_cast<std::size_t>(filed.slot)] = last;
    m_entries[static_cast<std::size_t>(last.entry)].slot = filed.slot;
    slots.pop_back();
}

void CollisionGrid::add(Object* object) {
    if (object->m_gridEntry >= 0) {
        m_entries[static_cast<std::size_t>(object->m_gridEntry)].laterOrders.push_back(m_nextOrder++);
        return;
    }
    if (m_freeEntries.empty()) {
        object->m_gridEntry = static_cast<int>(m_entries.size());
        m_entries.emplace_back();
    } else {
        object->m_gridEntry = m_freeEntries.back();
        m_freeEntries.pop_back();
    }
    Entry& added = m_entries[static_cast<std::size_t>(object->m_gridEntry)];
    added.object = object;
    added.order = m_nextOrder++;
    file(object->m_gridEntry, worldBoxOf(object));
}

void CollisionGrid::remove(Object* object) {
    const int entry = object->m_gridEntry;
    if (entry < 0) {
        return;
    }
    Entry& removed = m_entries[static_cast<std::size_t>(entry)];
    if (!removed.laterOrders.empty()) {
        removed.order = removed.laterOrders.front();
        removed.laterOrders.erase(removed.laterOrders.begin());
        return;
    }
    unfile(entry);
    removed.object = nullptr;
    m_freeEntries.push_back(entry);
    object->m_gridEntry = -1;
}

void CollisionGrid::refile(const Object* object) {
    const int entry = object->m_gridEntry;
    if (entry < 0) {
        return;
    }
    const Box box = worldBoxOf(object);
    Entry& filed = m_entries[static_cast<std::size_t>(entry)];
    // Most moves stay within the same cell, and then the new box is all there is to keep.
    if (gridFor(box) == filed.grid && filed.grid != LARGE) {
        const Grid& grid = m_grids[filed.grid];
        const Vector corner = box.getCorner();
        if (bucketOf(grid, cellOf(endOf(corner.getX(), box.getWidth()), grid.cellWidth),
                     cellOf(endOf(corner.getY(), box.getHeight()), grid.cellHeight)) == filed.bucket) {
            slotsOf(filed.bucket)[static_cast<std::size_t>(filed.slot)].box = box;
            return;
        }
    }
    unfile(entry);
    file(entry, box);
}

void CollisionGrid::takeOverlapping(const std::vector<Slot>& slots, const Box& box, int skipped) const {
    for (const Slot& slot : slots) {
        if (slot.entry != skipped && boxesOverlap(box, slot.box)) {
            take(slot.entry);
        }
    }
}

void CollisionGrid::take(int entry) const {
    const Entry& taken = m_entries[static_cast<std::size_t>(entry)];
    m_found.emplace_back(taken.order, taken.object);
    for (std::uint64_t order : taken.laterOrders) {
        m_found.emplace_back(order, taken.object);
    }
}

bool CollisionGrid::findOverlapping(const Box& box, const Object* except, std::vector<Object*>* found) const {
    const Vector corner = box.getCorner();
    // The cells to search in each grid that holds a box.
    std::pair<int, int> columns[GRIDS];
    std::pair<int, int> rows[GRIDS];
    for (int grid = 0; grid < GRIDS; ++grid) {
        const Grid& searched = m_grids[grid];
        if (searched.boxes == 0) {
            continue;
        }
        columns[grid] = cellsToSearch(corner.getX(), box.getWidth(), searched.cellWidth);
        rows[grid] = cellsToSearch(corner.getY(), box.getHeight(), searched.cellHeight);
        // Cells a table's width or height apart share a bucket: a query that reached across as many would
        // find the same box twice.
        if (static_cast<std::int64_t>(columns[grid].second) - columns[grid].first >= searched.tableColumns ||
            static_cast<std::int64_t>(rows[grid].second) - rows[grid].first >= searched.tableRows) {
            return false;
        }
    }
    m_found.clear();
    const int skipped = except->m_gridEntry;
    for (int grid = 0; grid < GRIDS; ++grid) {
        if (m_grids[grid].boxes == 0) {
            continue;
        }
        for (int row = rows[grid].first; row <= rows[grid].second; ++row) {
            for (int column = columns[grid].first; column <= columns[grid].second; ++column) {
                const int bucket = bucketOf(m_grids[grid], column, row);
                takeOverlapping(m_buckets[static_cast<std::size_t>(bucket)], box, skipped);
            }
        }
    }
    takeOverlapping(m_large, box, skipped);
    // Order numbers are unique, so this sorts by them alone.
    std::sort(m_found.begin(), m_found.end());
    found->clear();
    for (const auto& order : m_found) {
        found->push_back(order.second);
    }
    return true;
}

} // namespace zn

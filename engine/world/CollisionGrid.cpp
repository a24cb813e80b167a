#include "zn/CollisionGrid.h"

#include "zn/Object.h"

#include <algorithm>

namespace zn {

namespace {

// The number of cells per world unit along each axis; a power of two, so that scaling by it is exact.
const float CELLS_PER_UNIT = 0.5f;
// The table of buckets is fitted to the world's boundary, so that every cell inside it has a bucket of its
// own, within these bounds; its sides are powers of two.
const unsigned int FEWEST_TABLE_CELLS_PER_SIDE = 16;
const std::size_t MOST_BUCKETS = std::size_t(1) << 17;
// A box that spans more cells than this is kept in the wide bucket, and a query box this large is not served.
const std::int64_t MOST_CELLS_PER_BOX = 64;
// Cell coordinates are kept within this distance of 0, so that they fit an int whatever the coordinate.
const float FARTHEST_CELL = 1 << 24;

// The column (or row) of the cell that holds a coordinate. Truncating and clamping both keep the order of
// coordinates, so intervals that meet still share a column, and clamping turns far and infinite
// coordinates into the outermost cells; a NaN may go anywhere, since an interval that starts at NaN meets
// nothing. Truncation makes the cells on either side of 0 one, twice as wide, which harms nothing.
int cellOf(float coordinate) {
    const float scaled = coordinate * CELLS_PER_UNIT;
    if (!(scaled > -FARTHEST_CELL)) {
        return static_cast<int>(-FARTHEST_CELL);
    }
    return static_cast<int>(std::min(scaled, FARTHEST_CELL));
}

// The first and last cells that the interval from `start` to `start + length` reaches. The overlap test
// of boxes matches only points from the start to the end and takes an end before the start, or a NaN end,
// as the start alone; the end is summed exactly as that test sums it.
std::pair<int, int> cellsOfInterval(float start, float length) {
    const float end = start + length;
    const int first = cellOf(start);
    return {first, end >= start ? cellOf(end) : first};
}

// The smallest power of two, from FEWEST_TABLE_CELLS_PER_SIDE up, that is not less than the cells a side
// of `length` units can reach.
unsigned int tableSideFor(float length) {
    const float cells = length * CELLS_PER_UNIT + 2.0f;
    unsigned int side = FEWEST_TABLE_CELLS_PER_SIDE;
    while (side < cells && side < MOST_BUCKETS) {
        side *= 2;
    }
    return side;
}

} // namespace

std::int64_t CollisionGrid::CellSpan::cellCount() const {
    return (static_cast<std::int64_t>(lastColumn) - firstColumn + 1) *
           (static_cast<std::int64_t>(lastRow) - firstRow + 1);
}

bool CollisionGrid::CellSpan::operator==(const CellSpan& other) const {
    return firstColumn == other.firstColumn && firstRow == other.firstRow && lastColumn == other.lastColumn &&
           lastRow == other.lastRow;
}

// The smallest table, until the world sets a boundary to fit.
CollisionGrid::CollisionGrid() {
    fitTo(Box());
}

void CollisionGrid::fitTo(const Box& area) {
    unsigned int columns = tableSideFor(area.getWidth());
    unsigned int rows = tableSideFor(area.getHeight());
    while (static_cast<std::size_t>(columns) * rows > MOST_BUCKETS) {
        (columns >= rows ? columns : rows) /= 2;
    }
    if (columns == m_tableColumns && rows == m_tableRows) {
        return;
    }
    m_tableColumns = columns;
    m_tableRows = rows;
    m_buckets.assign(static_cast<std::size_t>(columns) * rows, Bucket());
    m_wide = Bucket();
    m_overflows.clear();
    m_freeOverflows.clear();
    for (int entry = 0; entry < static_cast<int>(m_entries.size()); ++entry) {
        if (m_entries[entry].object != nullptr) {
            file(entry);
        }
    }
}

// Cells tile the table in rows, so that the buckets of neighbouring cells lie side by side in memory.
std::size_t CollisionGrid::bucketOf(int column, int row) const {
    const std::size_t tableRow = static_cast<unsigned int>(row) & (m_tableRows - 1);
    const std::size_t tableColumn = static_cast<unsigned int>(column) & (m_tableColumns - 1);
    return tableRow * m_tableColumns + tableColumn;
}

CollisionGrid::CellSpan CollisionGrid::spanOf(const Box& box) {
    const auto columns = cellsOfInterval(box.getCorner().getX(), box.getWidth());
    const auto rows = cellsOfInterval(box.getCorner().getY(), box.getHeight());
    return CellSpan{columns.first, rows.first, columns.second, rows.second};
}

bool CollisionGrid::isWide(const CellSpan& span) {
    return span.cellCount() > MOST_CELLS_PER_BOX;
}

template <typename Action> void CollisionGrid::forEachBucketOf(const CellSpan& span, Action action) {
    if (isWide(span)) {
        action(m_wide);
        return;
    }
    for (int row = span.firstRow; row <= span.lastRow; ++row) {
        for (int column = span.firstColumn; column <= span.lastColumn; ++column) {
            action(m_buckets[bucketOf(column, row)]);
        }
    }
}

void CollisionGrid::addTo(Bucket& bucket, int entry) {
    if (bucket.count < Bucket::INLINE_ENTRIES) {
        bucket.entries[bucket.count] = entry;
    } else {
        if (bucket.overflow < 0) {
            if (m_freeOverflows.empty()) {
                m_freeOverflows.push_back(static_cast<int>(m_overflows.size()));
                m_overflows.emplace_back();
            }
            bucket.overflow = m_freeOverflows.back();
            m_freeOverflows.pop_back();
        }
        m_overflows[bucket.overflow].push_back(entry);
    }
    ++bucket.count;
}

int& CollisionGrid::entryAt(Bucket& bucket, int index) {
    if (index < Bucket::INLINE_ENTRIES) {
        return bucket.entries[index];
    }
    return m_overflows[bucket.overflow][index - Bucket::INLINE_ENTRIES];
}

void CollisionGrid::removeFrom(Bucket& bucket, int entry) {
    int index = 0;
    while (index < bucket.count && entryAt(bucket, index) != entry) {
        ++index;
    }
    if (index == bucket.count) {
        return;
    }
    // Order within a bucket means nothing, so the last entry fills the gap.
    entryAt(bucket, index) = entryAt(bucket, bucket.count - 1);
    --bucket.count;
    if (bucket.count < Bucket::INLINE_ENTRIES) {
        return;
    }
    std::vector<int>& overflow = m_overflows[bucket.overflow];
    overflow.pop_back();
    if (overflow.empty()) {
        m_freeOverflows.push_back(bucket.overflow);
        bucket.overflow = -1;
    }
}

void CollisionGrid::takeOverlapping(const Bucket& bucket, const Box& box, int skipped) const {
    const auto takeIfOverlapping = [this, &box, skipped](int entry) {
        if (entry != skipped && boxesOverlap(box, m_boxes[entry])) {
            take(entry);
        }
    };
    const int inlineCount = std::min(bucket.count, Bucket::INLINE_ENTRIES);
    for (int i = 0; i < inlineCount; ++i) {
        takeIfOverlapping(bucket.entries[i]);
    }
    if (bucket.overflow >= 0) {
        for (int entry : m_overflows[bucket.overflow]) {
            takeIfOverlapping(entry);
        }
    }
}

void CollisionGrid::file(int entry) {
    m_entries[entry].span = spanOf(m_boxes[entry]);
    forEachBucketOf(m_entries[entry].span, [this, entry](Bucket& bucket) { addTo(bucket, entry); });
}

void CollisionGrid::unfile(int entry) {
    forEachBucketOf(m_entries[entry].span, [this, entry](Bucket& bucket) { removeFrom(bucket, entry); });
}

void CollisionGrid::add(Object* object) {
    if (object->m_gridEntry >= 0) {
        m_entries[object->m_gridEntry].laterOrders.push_back(m_nextOrder++);
        return;
    }
    if (m_freeEntries.empty()) {
        object->m_gridEntry = static_cast<int>(m_entries.size());
        m_entries.emplace_back();
        m_boxes.emplace_back();
    } else {
        object->m_gridEntry = m_freeEntries.back();
        m_freeEntries.pop_back();
    }
    const int entry = object->m_gridEntry;
    m_entries[entry].object = object;
    m_entries[entry].order = m_nextOrder++;
    m_boxes[entry] = worldBoxOf(object);
    file(entry);
}

void CollisionGrid::remove(Object* object) {
    const int entry = object->m_gridEntry;
    if (entry < 0) {
        return;
    }
    Entry& removed = m_entries[entry];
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
    m_boxes[entry] = worldBoxOf(object);
    // Most moves stay within the same cells, and then the new box is all there is to keep.
    if (spanOf(m_boxes[entry]) == m_entries[entry].span) {
        return;
    }
    unfile(entry);
    file(entry);
}

void CollisionGrid::take(int entry) const {
    const Entry& taken = m_entries[entry];
    if (taken.lastVisit == m_lastQuery) {
        return;
    }
    taken.lastVisit = m_lastQuery;
    m_found.emplace_back(taken.order, taken.object);
    for (std::uint64_t order : taken.laterOrders) {
        m_found.emplace_back(order, taken.object);
    }
}

bool CollisionGrid::findOverlapping(const Box& box, const Object* except, std::vector<Object*>* found) const {
    const CellSpan span = spanOf(box);
    if (isWide(span)) {
        return false;
    }
    ++m_lastQuery;
    m_found.clear();
    const int skipped = except->m_gridEntry;
    for (int row = span.firstRow; row <= span.lastRow; ++row) {
        for (int column = span.firstColumn; column <= span.lastColumn; ++column) {
            takeOverlapping(m_buckets[bucketOf(column, row)], box, skipped);
        }
    }
    takeOverlapping(m_wide, box, skipped);
    // Order numbers are unique, so this sorts by them alone.
    std::sort(m_found.begin(), m_found.end());
    found->clear();
    for (const auto& order : m_found) {
        found->push_back(order.second);
    }
    return true;
}

} // namespace zn

#pragma once

#include "Event.h"
#include "Vector.h"

namespace zn {

/// The type name of mouse-wheel events.
const char* const WHEEL_EVENT = "zn::wheel";

/// The most rows or columns one wheel event scrolls, either way: a larger turn is sent as this much.
const float WHEEL_MOST_CELLS = 1000.0f;

/// The mouse wheel turned, or a touchpad was swiped with two fingers. The scroll is in cells: rows for the
/// wheel turned toward the player (or the page swiped up), positive to go further down as a page's scroll
/// bar would, negative to go back up; columns for a wheel tilted or a touchpad swiped sideways, positive to
/// go right. One notch of a common wheel scrolls one row on the desktop; the page turns the browser's pixels,
/// lines or pages into the rows of its grid. A touchpad gives fractions. Sent by the input manager to the
/// objects registered for "zn::wheel", with the pointer's position in cells as mouse events carry it.
class EventWheel : public Event {
public:
    /// A wheel event that scrolls `rows` down and `columns` right with the pointer at `position`, in cells.
    EventWheel(float rows, float columns, const Vector& position)
        : m_rows(rows), m_columns(columns), m_position(position) {
        setType(WHEEL_EVENT);
    }

    /// The rows scrolled: positive further down, negative back up.
    float getRows() const { return m_rows; }
    /// The columns scrolled: positive to the right, negative to the left.
    float getColumns() const { return m_columns; }
    /// The pointer's position in the window, in cells from its top-left corner, fractions kept: the cell
    /// the wheel turned over is the whole part of each.
    Vector getPosition() const { return m_position; }

private:
    float m_rows;
    float m_columns;
    Vector m_position;
};

} // namespace zn

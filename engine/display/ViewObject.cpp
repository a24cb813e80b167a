#include "zn/ViewObject.h"

#include "zn/DisplayManager.h"
#include "zn/EventView.h"
#include "zn/TextLayout.h"
#include "zn/WorldManager.h"

#include <algorithm>

namespace zn {

namespace {

// The offset of a location from the view's corner, for a view of extents (h, v). Locations run row by row,
// three to a row; any other value stands at the corner itself.
Vector locationOffset(ViewLocation location, float h, float v, bool border) {
    const int index = static_cast<int>(location);
    if (index < 0 || index > static_cast<int>(ViewLocation::BOTTOM_RIGHT)) {
        return Vector(0.0f, 0.0f);
    }
    const float columns[] = {h / 6.0f, h * 3.0f / 6.0f, h * 5.0f / 6.0f};
    // Without a border the bottom row stays the view's last row, so the text is still seen.
    const float rows[] = {border ? 1.0f : 0.0f, v * 0.5f, v - 1.0f};
    return Vector(columns[index % 3], rows[index / 3]);
}

// How many of a block's rows stand above the location's row: none for a top location (and the view's
// corner), half of them for a middle one, all but the last for a bottom one.
int rowsAboveLocation(ViewLocation location, int rows) {
    const int index = static_cast<int>(location);
    if (index < 0 || index > static_cast<int>(ViewLocation::BOTTOM_RIGHT)) {
        return 0;
    }
    const int above[] = {0, rows / 2, rows - 1};
    return std::max(0, above[index / 3]);
}

} // namespace

ViewObject::ViewObject() {
    setSolidity(Solidity::INTANGIBLE);
    setAltitude(TOP_ALTITUDE);
    setType("ViewObject");
    setLocation(ViewLocation::TOP_CENTER);
    subscribe(VIEW_EVENT);
}

int ViewObject::handleEvent(const Event* event) {
    if (event->getType() != VIEW_EVENT) {
        return 0;
    }
    const EventView* view = static_cast<const EventView*>(event);
    if (view->getTag() != m_label) {
        return 0;
    }
    m_value = view->getDelta() ? m_value + view->getValue() : view->getValue();
    return 1;
}

Vector ViewObject::nextPosition() const {
    const Box view = WorldManager::instance().getView();
    return view.getCorner() + locationOffset(m_location, view.getWidth(), view.getHeight(), m_border);
}

void ViewObject::setLocation(ViewLocation location) {
    m_location = location;
    setPosition(nextPosition());
}

void ViewObject::setBorder(bool on) {
    if (on != m_border) {
        m_border = on;
        setPosition(nextPosition());
    }
}

std::string ViewObject::composeText() const {
    std::string text = m_label;
    if (m_showValue) {
        text += " " + std::to_string(m_value);
    }
    return m_border ? " " + text + " " : text;
}

void ViewObject::setTextColors(DrawingColor foreground, DrawingColor background) {
    m_hasTextForeground = true;
    m_textForeground = foreground;
    m_textBackground = background;
}

DrawingColor ViewObject::getTextForeground() const {
    return m_hasTextForeground ? m_textForeground : drawingColorOf(m_color);
}

void ViewObject::drawText() {
    const TextLayout layout(m_text, m_textWidth, m_textAlignment);
    const Vector position = getPosition();
    const Vector corner(position.getX() - static_cast<float>(layout.width() / 2),
                        position.getY() - static_cast<float>(rowsAboveLocation(m_location, layout.rows())));
    DisplayManager& display = DisplayManager::instance();
    display.print(corner, layout, getTextForeground(), m_textBackground);
    if (m_border) {
        display.drawBox(Box(corner, static_cast<float>(layout.width()), static_cast<float>(layout.rows())));
    }
}

int ViewObject::draw() {
    if (!m_text.empty()) {
        drawText();
        return 0;
    }
    const std::string text = composeText();
    const int length = static_cast<int>(text.size());
    const Vector position = getPosition();
    const float start = position.getX() - static_cast<float>(length / 2);
    DisplayManager& display = DisplayManager::instance();
    for (int i = 0; i < length; ++i) {
        display.drawCell(Vector(static_cast<float>(i) + start, position.getY()), text[i], m_color);
    }
    if (m_border) {
        const float width = static_cast<float>(length);
        display.drawBox(Box(Vector(position.getX() - width * 0.5f, position.getY()), width, 1.0f));
    }
    return 0;
}

void ViewObject::addDigestValues(ObjectDigest* digest) const {
    digest->addInteger("value", m_value);
}

} // namespace zn

#pragma once

#include "Color.h"
#include "Object.h"

#include <string>

namespace zn {

/// The nine places of the view a view object can stand at.
enum class ViewLocation : int {
    TOP_LEFT,
    TOP_CENTER,
    TOP_RIGHT,
    CENTER_LEFT,
    CENTER_CENTER,
    CENTER_RIGHT,
    BOTTOM_LEFT,
    BOTTOM_CENTER,
    BOTTOM_RIGHT,
};

/// A labelled value fixed to the screen while the world scrolls under it: one line of text ("label value")
/// at one of nine places of the view, optionally framed. A view event whose tag is the label sets the value
/// (or adds to it, for a delta). It takes no part in collisions and is drawn on the top layer.
class ViewObject : public Object {
public:
    /// At the top centre of the view, bordered, showing value 0 in white; registered for view events.
    ViewObject();

    /// Takes a view event whose tag equals the label; 1 when handled, 0 otherwise.
    int handleEvent(const Event* event) override;
    /// The position of the current location in the current view.
    Vector nextPosition() const override;
    /// Draws the text centred on the position and, with the border on, the frame around it.
    int draw() override;

    const std::string& getLabel() const { return m_label; }
    void setLabel(const std::string& label) { m_label = label; }
    int getValue() const { return m_value; }
    void setValue(int value) { m_value = value; }
    bool getShowValue() const { return m_showValue; }
    void setShowValue(bool show) { m_showValue = show; }
    Color getColor() const { return m_color; }
    void setColor(Color color) { m_color = color; }
    ViewLocation getLocation() const { return m_location; }
    /// Stores the location and moves the object there at once.
    void setLocation(ViewLocation location);
    bool getBorder() const { return m_border; }
    /// Turns the border on or off; a change moves the object to its location's position at once.
    void setBorder(bool on);

    /// The text drawn: the label and, if shown, the value, with a blank on each side when bordered.
    std::string composeText() const;

private:
    std::string m_label;
    int m_value = 0;
    bool m_showValue = true;
    bool m_border = true;
    Color m_color = STANDARD_COLOR;
    ViewLocation m_location = ViewLocation::TOP_CENTER;
};

} // namespace zn

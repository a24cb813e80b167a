#pragma once

#include "Color.h"
#include "Object.h"

#include <string>

namespace zn {

/// The nine places of the view a view object can stand at: a sixth, a half or five sixths of the way across,
/// and in the top row, halfway down or in the bottom row. The top row is the view's second row for a
/// bordered object (so that its frame shows) and its first otherwise; the bottom row is the view's last.
/// Any other value stands at the view's corner.
enum class ViewLocation : int {
    TOP_LEFT,      ///< A sixth of the way across, in the top row.
    TOP_CENTER,    ///< Halfway across, in the top row.
    TOP_RIGHT,     ///< Five sixths of the way across, in the top row.
    CENTER_LEFT,   ///< A sixth of the way across, halfway down.
    CENTER_CENTER, ///< The middle of the view.
    CENTER_RIGHT,  ///< Five sixths of the way across, halfway down.
    BOTTOM_LEFT,   ///< A sixth of the way across, in the bottom row.
    BOTTOM_CENTER, ///< Halfway across, in the bottom row.
    BOTTOM_RIGHT,  ///< Five sixths of the way across, in the bottom row.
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

    /// The text shown before the value, and the tag that view events must carry to change the value.
    const std::string& getLabel() const { return m_label; }
    /// Sets the label; the next draw shows it.
    void setLabel(const std::string& label) { m_label = label; }
    /// The value shown.
    int getValue() const { return m_value; }
    /// Sets the value shown.
    void setValue(int value) { m_value = value; }
    /// Whether the value is shown after the label.
    bool getShowValue() const { return m_showValue; }
    /// Shows or hides the value; a hidden value still changes with view events.
    void setShowValue(bool show) { m_showValue = show; }
    /// The colour of the text.
    Color getColor() const { return m_color; }
    /// Sets the colour of the text.
    void setColor(Color color) { m_color = color; }
    /// Where in the view the object stands.
    ViewLocation getLocation() const { return m_location; }
    /// Stores the location and moves the object there at once.
    void setLocation(ViewLocation location);
    /// Whether the text is framed, with a blank on each side, and kept one row off the view's top and bottom.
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

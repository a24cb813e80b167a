#pragma once

#include "Color.h"
#include "Object.h"
#include "TextAlignment.h"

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
///
/// It can show any UTF-8 text instead (setText()): printed in RGB colours, wrapped to a width and aligned
/// as DisplayManager::print() does, as a block centred across the object's place. The block hangs down from
/// a top location's row, is centred on a middle one's and rises from a bottom one's, so that it stays in the
/// view; with the border on, it is framed. The label and value are then not shown, though view events still
/// change the value.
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

    /// The UTF-8 text shown instead of the label and value; empty (the label and value shown) at first.
    const std::string& getText() const { return m_text; }
    /// Shows the UTF-8 text, of any lines, instead of the label and value from the next draw on; an empty
    /// text shows the label and value again.
    void setText(const std::string& text) { m_text = text; }
    /// Prints the text with the foreground `foreground` on the background `background` (none when
    /// transparent). Until set, the text's foreground is the drawing colour of the object's colour.
    void setTextColors(DrawingColor foreground, DrawingColor background = TRANSPARENT);
    /// The colour of the text's glyphs.
    DrawingColor getTextForeground() const;
    /// The colour of the text's background: TRANSPARENT until set.
    DrawingColor getTextBackground() const { return m_textBackground; }
    /// The width in cells the text is wrapped to: 0 (no wrapping) at first.
    int getTextWidth() const { return m_textWidth; }
    /// Wraps the text to `width` cells; 0 or less, no wrapping: lines end only at line feeds.
    void setTextWidth(int width) { m_textWidth = width; }
    /// How the text's lines are aligned in its width: LEFT at first.
    TextAlignment getTextAlignment() const { return m_textAlignment; }
    /// Aligns the text's lines left, centred or right in its width.
    void setTextAlignment(TextAlignment alignment) { m_textAlignment = alignment; }

protected:
    /// Adds the value shown, as "value".
    void addDigestValues(ObjectDigest* digest) const override;

private:
    /// Prints the text as a block placed by the location, framed with the border on.
    void drawText();

    std::string m_label;
    int m_value = 0;
    bool m_showValue = true;
    bool m_border = true;
    Color m_color = STANDARD_COLOR;
    ViewLocation m_location = ViewLocation::TOP_CENTER;
    std::string m_text;
    /// Whether setTextColors() has given the text a foreground of its own.
    bool m_hasTextForeground = false;
    DrawingColor m_textForeground = TRANSPARENT;
    DrawingColor m_textBackground = TRANSPARENT;
    int m_textWidth = 0;
    TextAlignment m_textAlignment = TextAlignment::LEFT;
};

} // namespace zn

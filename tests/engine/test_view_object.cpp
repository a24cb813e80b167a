/*
 * Checks the view object, a label with a value that stands at a fixed place in the view and
 * changes its value through view events. The fixture gives the shared world a boundary and a view
 * set away from the origin, so a position that forgot the view's corner would show up as wrong.
 * Tables of cases cover the composed text, the places with and without a border, and the events.
 * The remaining tests cover the defaults, the separate text with its colours, and how that text
 * leaves label and value alone.
 */
#include <zn/EventStep.h>
#include <zn/EventView.h>
#include <zn/ViewObject.h>
#include <zn/WorldManager.h>

#include <gtest/gtest.h>

#include <ostream>

#include <string>

using zn::Box;
using zn::Vector;
using zn::ViewLocation;
using zn::ViewObject;

namespace {

class ViewObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.setBoundary(Box(Vector(0, 0), 240, 72));
        // The view is the middle ninth of the world, with its corner at (80, 24).
        world.setView(Box(Vector(80, 24), 80, 24));
    }
    // The world is shared between tests, and the tests do not delete the objects they create.
    // Stopping it here keeps one test's objects from being counted by another's dispatch.
    void TearDown() override { world.stop(); }

    zn::WorldManager& world = zn::WorldManager::instance();
};

TEST_F(ViewObjectTest, NewViewObjectStandsAtTheTopCentreOfTheView) {
    ViewObject* display = new ViewObject;
    // Half the view's width from its corner, 80 + 40 = 120, and one row below its top, 24 + 1 =
    // 25, which leaves room for the border.
    EXPECT_EQ(display->getPosition(), Vector(120, 25));
    EXPECT_EQ(display->getType(), "ViewObject");
    EXPECT_EQ(display->getSolidity(), zn::Solidity::INTANGIBLE);
    EXPECT_EQ(display->getAltitude(), zn::TOP_ALTITUDE);

    display->setLabel("Health");
    // The arguments are the tag, the value and whether the value is a change to add; false
    // replaces the old value.
    const zn::EventView event("Health", 4, false);
    // The object was never handed to the world explicitly, yet dispatch reaches it: creating it is
    // enough. The result is the number of objects that handled the event.
    EXPECT_EQ(world.dispatch(&event), 1);
    EXPECT_EQ(display->getValue(), 4);
}

struct TextCase {
    const char* name;
    int value;
    bool showValue;
    bool border;
    const char* text;
};

// Shows the case by its name in test listings.
void PrintTo(const TextCase& c, std::ostream* out) {
    *out << c.name;
}

// The fixture already derives from Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class ComposeText : public ViewObjectTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(ComposeText, PutsLabelValueAndBlanksTogether) {
    const TextCase& c = GetParam();
    ViewObject* display = new ViewObject;
    display->setLabel("Points");
    display->setValue(c.value);
    display->setShowValue(c.showValue);
    display->setBorder(c.border);
    EXPECT_EQ(display->composeText(), c.text);
}

// The value is joined to the label by one space, and a border adds a blank at both ends. With the
// value hidden, the joining space goes too, as in " Points ".
INSTANTIATE_TEST_SUITE_P(Cases, ComposeText,
                         ::testing::Values(TextCase{"ValueAndBorder", 12, true, true, " Points 12 "},
                                           TextCase{"ValueOnly", 12, true, false, "Points 12"},
                                           TextCase{"BorderOnly", 12, false, true, " Points "},
                                           TextCase{"Neither", 12, false, false, "Points"},
                                           TextCase{"NegativeValue", -3, true, true, " Points -3 "}),
                         [](const ::testing::TestParamInfo<TextCase>& info) {
                             return std::string(info.param.name);
                         });

struct PlaceCase {
    const char* name;
    // Kept as a plain number so that a case can also hold 9, which matches none of the nine
    // locations.
    int location;
    bool border;
    Vector offset;
};

// Shows the case by its name in test listings.
void PrintTo(const PlaceCase& c, std::ostream* out) {
    *out << c.name;
}

class Placement : public ViewObjectTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(Placement, StandsAtItsLocationInTheView) {
    const PlaceCase& c = GetParam();
    ViewObject* display = new ViewObject;
    display->setLocation(static_cast<ViewLocation>(c.location));
    // A new object has its border on, so the cases without one check that turning it off moves an
    // object already placed: a top row goes from 1 to 0, while the centre stays at 12 and the
    // bottom at 23.
    display->setBorder(c.border);

    const Vector expected = Vector(80, 24) + c.offset;
    // Compared as floats with a tolerance because a sixth of 80 columns, 13.33, has no exact
    // value.
    EXPECT_FLOAT_EQ(display->getPosition().getX(), expected.getX());
    EXPECT_FLOAT_EQ(display->getPosition().getY(), expected.getY());
}

// Offsets in the 80 x 24 view: columns at a sixth, a half and five sixths of the width. Bottom rows stay on
// the view's last row without a border too, so the text is still seen.
const float LEFT = 80.0f / 6.0f;
const float RIGHT = 80.0f * 5.0f / 6.0f;

// Locations count row by row from the top left, 0 to 8. The number 9 is unknown and puts the
// object on the view's corner, with or without a border.
INSTANTIATE_TEST_SUITE_P(Locations, Placement,
                         ::testing::Values(PlaceCase{"TopLeft", 0, true, Vector(LEFT, 1)},
                                           PlaceCase{"TopCenter", 1, true, Vector(40, 1)},
                                           PlaceCase{"TopRight", 2, true, Vector(RIGHT, 1)},
                                           PlaceCase{"CenterLeft", 3, true, Vector(LEFT, 12)},
                                           PlaceCase{"CenterCenter", 4, true, Vector(40, 12)},
                                           PlaceCase{"CenterRight", 5, true, Vector(RIGHT, 12)},
                                           PlaceCase{"BottomLeft", 6, true, Vector(LEFT, 23)},
                                           PlaceCase{"BottomCenter", 7, true, Vector(40, 23)},
                                           PlaceCase{"BottomRight", 8, true, Vector(RIGHT, 23)},
                                           PlaceCase{"TopLeftNoBorder", 0, false, Vector(LEFT, 0)},
                                           PlaceCase{"TopCenterNoBorder", 1, false, Vector(40, 0)},
                                           PlaceCase{"TopRightNoBorder", 2, false, Vector(RIGHT, 0)},
                                           PlaceCase{"CenterLeftNoBorder", 3, false, Vector(LEFT, 12)},
                                           PlaceCase{"CenterCenterNoBorder", 4, false, Vector(40, 12)},
                                           PlaceCase{"CenterRightNoBorder", 5, false, Vector(RIGHT, 12)},
                                           PlaceCase{"BottomLeftNoBorder", 6, false, Vector(LEFT, 23)},
                                           PlaceCase{"BottomCenterNoBorder", 7, false, Vector(40, 23)},
                                           PlaceCase{"BottomRightNoBorder", 8, false, Vector(RIGHT, 23)},
                                           PlaceCase{"UnknownLocation", 9, true, Vector(0, 0)},
                                           PlaceCase{"UnknownLocationNoBorder", 9, false, Vector(0, 0)}),
                         [](const ::testing::TestParamInfo<PlaceCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(ViewObjectTest, TurningOnABorderThatIsOnDoesNotMoveIt) {
    ViewObject* display = new ViewObject;
    // A position that no location gives, so that placing the object anew would be noticed.
    display->setPosition(Vector(5, 5));
    display->setBorder(true);
    EXPECT_EQ(display->getPosition(), Vector(5, 5));
}

struct ViewEventCase {
    const char* name;
    const char* tag;
    int value;
    bool delta;
    // What handleEvent must return: 1 when the event was taken, 0 when it was ignored.
    int handled;
    int valueAfter;
};

// Shows the case by its name in test listings.
void PrintTo(const ViewEventCase& c, std::ostream* out) {
    *out << c.name;
}

class ViewEvents : public ViewObjectTest, public ::testing::WithParamInterface<ViewEventCase> {};

TEST_P(ViewEvents, ChangeTheValueOnlyForTheExactTag) {
    const ViewEventCase& c = GetParam();
    ViewObject* display = new ViewObject;
    display->setLabel("Points");
    // Starts from 5 so that adding, replacing and ignoring give different results: a delta of 1
    // makes 6, a plain 7 makes 7, and an ignored event leaves 5.
    display->setValue(5);

    const zn::EventView event(c.tag, c.value, c.delta);
    EXPECT_EQ(display->handleEvent(&event), c.handled);
    EXPECT_EQ(display->getValue(), c.valueAfter);
}

// The value may drop below zero: 5 - 8 = -3. Tags must match to the letter, so a different case or
// a trailing space leaves the value alone.
INSTANTIATE_TEST_SUITE_P(Cases, ViewEvents,
                         ::testing::Values(ViewEventCase{"DeltaAdds", "Points", 1, true, 1, 6},
                                           ViewEventCase{"NegativeDeltaSubtracts", "Points", -8, true, 1, -3},
                                           ViewEventCase{"NoDeltaSets", "Points", 7, false, 1, 7},
                                           ViewEventCase{"LowerCaseTagIgnored", "points", 7, false, 0, 5},
                                           ViewEventCase{"LongerTagIgnored", "Points ", 7, true, 0, 5}),
                         [](const ::testing::TestParamInfo<ViewEventCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(ViewObjectTest, OtherEventsAreNotHandled) {
    ViewObject* display = new ViewObject;
    display->setValue(5);
    // An event of another kind must be turned down with 0 and leave the value as it was.
    const zn::EventStep step(3);
    EXPECT_EQ(display->handleEvent(&step), 0);
    EXPECT_EQ(display->getValue(), 5);
}

TEST_F(ViewObjectTest, TextShowsInTheObjectsColourUntilGivenColoursOfItsOwn) {
    ViewObject* display = new ViewObject;
    EXPECT_EQ(display->getText(), "");
    EXPECT_EQ(display->getTextWidth(), 0);
    EXPECT_EQ(display->getTextAlignment(), zn::TextAlignment::LEFT);
    EXPECT_EQ(display->getTextForeground(), zn::drawingColorOf(zn::Color::WHITE));
    EXPECT_EQ(display->getTextBackground(), zn::TRANSPARENT);

    // Without text colours of its own, the object's text follows its colour, even when that
    // changes later.
    display->setColor(zn::Color::RED);
    EXPECT_EQ(display->getTextForeground(), zn::drawingColorOf(zn::Color::RED));
    const zn::DrawingColor orange{255, 160, 0, 255};
    const zn::DrawingColor navy{0, 0, 160, 255};
    display->setTextColors(orange, navy);
    // Once text colours are set, a change of the object's colour no longer reaches the text.
    display->setColor(zn::Color::BLUE);
    EXPECT_EQ(display->getTextForeground(), orange);
    EXPECT_EQ(display->getTextBackground(), navy);
    // Leaving out the background makes it transparent again; the navy set before is not kept.
    display->setTextColors(orange);
    EXPECT_EQ(display->getTextBackground(), zn::TRANSPARENT);
}

TEST_F(ViewObjectTest, AShownTextLeavesTheLabelAndValueAtWork) {
    ViewObject* display = new ViewObject;
    display->setLabel("Points");
    display->setText("Any text\nat all");
    // The value was never set, so adding 3 and getting 3 also shows that it starts at 0.
    const zn::EventView event("Points", 3, true);
    EXPECT_EQ(world.dispatch(&event), 1);
    EXPECT_EQ(display->getValue(), 3);
    // The composed text is still built from label and value, with border and value shown by
    // default, and takes nothing from the text set above.
    EXPECT_EQ(display->composeText(), " Points 3 ");
    EXPECT_EQ(display->getText(), "Any text\nat all");
}

} // namespace

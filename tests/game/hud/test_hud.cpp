// The head-up displays: what each shows, where, and what moves its number.
#include "GameFixture.h"

#include "hud/CooldownDisplay.h"
#include "hud/HealthDisplay.h"
#include "hud/Points.h"
#include "hud/StatusDisplay.h"

#include <zn/EventStep.h>
#include <zn/EventView.h>
#include <zn/WorldManager.h>

namespace {

// Sends view events through the world to four displays at once and checks which of them change. An
// event carries a tag, a number and a flag that decides whether the number replaces the value or
// is added to it. Step events do the rest: they raise the score at certain step counts and send a
// cooldown display back to its home place.
class Hud : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        health = new HealthDisplay;
        cooldown = new CooldownDisplay("Arcbolt", zn::ViewLocation::BOTTOM_LEFT);
        points = new Points;
        status = new StatusDisplay;
    }

    static void send(const std::string& tag, int value, bool delta) {
        const zn::EventView view(tag, value, delta);
        zn::WorldManager::instance().dispatch(&view);
    }

    HealthDisplay* health = nullptr;
    CooldownDisplay* cooldown = nullptr;
    Points* points = nullptr;
    StatusDisplay* status = nullptr;
};

TEST_F(Hud, EachDisplayTakesOnlyItsOwnTag) {
    send("Health", 12, false);
    send("Arcbolt", 3, false);
    send("Points", 5, false);
    // Added to the 5 above, which makes 7; without the flag it would leave 2.
    send("Points", 2, true);
    send("Pulse Ring", 8, false);
    EXPECT_EQ(health->getValue(), 12);
    EXPECT_EQ(cooldown->getValue(), 3);
    EXPECT_EQ(points->getValue(), 7);
    EXPECT_EQ(status->getValue(), 0);
    send("Health", -1, true);
    EXPECT_EQ(health->getValue(), 11);
}

TEST_F(Hud, DisplaysStandWhereAndHowTheyShow) {
    EXPECT_EQ(health->getLocation(), zn::ViewLocation::TOP_LEFT);
    EXPECT_EQ(health->composeText(), " Health 0 ");
    EXPECT_EQ(health->getType(), "ViewObject");
    EXPECT_EQ(cooldown->getHomeLocation(), zn::ViewLocation::BOTTOM_LEFT);
    EXPECT_EQ(cooldown->getAttackName(), "Arcbolt");
    EXPECT_EQ(points->getType(), "Points");
    EXPECT_EQ(status->getType(), "ViewObject");
    status->setLabel("STUNNED");
    EXPECT_EQ(status->composeText(), " STUNNED ");
    EXPECT_EQ(status->getColor(), zn::Color::WHITE);
}

TEST_F(Hud, ScoreGainsAPointOnEveryStepCountThatIsAMultipleOfThirty) {
    // The score goes by the step's own number and not by the steps elapsed: 70 frames starting at
    // 25 meet three multiples of 30, although 70 holds only two thirties.
    setNextStep(25);
    frames(70);
    EXPECT_EQ(points->getValue(), 3) << "steps 30, 60 and 90 of 25 to 94";
    setNextStep(0);
    frame();
    EXPECT_EQ(points->getValue(), 4) << "step 0 counts too";
}

TEST_F(Hud, StepEventsAreTakenAndCooldownGoesBackHome) {
    cooldown->setLocation(zn::ViewLocation::TOP_CENTER);
    const zn::EventStep step(1);
    EXPECT_EQ(health->handleEvent(&step), 1);
    EXPECT_EQ(cooldown->handleEvent(&step), 1);
    // 1 means that the event was taken and 0 that it was not; the status display has no use for
    // steps.
    EXPECT_EQ(status->handleEvent(&step), 0);
    EXPECT_EQ(cooldown->getLocation(), zn::ViewLocation::BOTTOM_LEFT);
    EXPECT_EQ(health->getValue(), 0);
}

} // namespace

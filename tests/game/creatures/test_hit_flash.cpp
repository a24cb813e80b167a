// Feeling a hit: the creature shows red for a third of a second and the knock sounds; nothing else changes.
#include "CreatureFixture.h"

#include "creatures/Molden.h"
#include "creatures/Sparkit.h"
#include "enemies/Snareball.h"
#include "enemies/Staticore.h"

#include <zn/ResourceManager.h>

namespace {

using zn::Key;

// The colour is read from the animation's override, where NO_COLOR means that the sprite is drawn
// in its own colour.
class HitFlashTest : public CreatureFixture<Sparkit> {
protected:
    zn::Color drawnColour() const { return creature->getAnimation().getColorOverride(); }
    static bool knockSounds() { return zn::ResourceManager::instance().getSound("hit")->isPlaying(); }
};

TEST_F(HitFlashTest, AHitShowsRedForTenStepsWithAKnock) {
    EXPECT_EQ(drawnColour(), zn::Color::NO_COLOR);
    touchedBy(new Snareball(100, 36));
    // The flash starts with the hit itself, so it is checked before any frame has run. The nine
    // frames after it are still red and the tenth ends it.
    EXPECT_TRUE(creature->isFlashing());
    EXPECT_EQ(drawnColour(), zn::Color::RED);
    EXPECT_TRUE(knockSounds());
    frames(HitFlash::FLASH_STEPS - 1);
    EXPECT_EQ(drawnColour(), zn::Color::RED);
    frame();
    EXPECT_FALSE(creature->isFlashing());
    EXPECT_EQ(drawnColour(), zn::Color::NO_COLOR) << "the sprite's own colour again";
}

TEST_F(HitFlashTest, ASecondHitStartsTheFlashOver) {
    touchedBy(new Snareball(100, 36));
    frames(6);
    touchedBy(new Snareball(100, 36));
    // 6 + 9 = 15 frames have passed since the first hit, more than one flash lasts. The creature
    // is still red only because the second hit set the count back to its full length.
    frames(HitFlash::FLASH_STEPS - 1);
    EXPECT_TRUE(creature->isFlashing());
    frame();
    EXPECT_FALSE(creature->isFlashing());
}

TEST_F(HitFlashTest, TheFlashEndsDuringAStunAndChangesNothingElse) {
    holdDown(Key::D);
    frame();
    touchedBy(new Staticore(100, 36));
    EXPECT_TRUE(creature->isStunned());
    EXPECT_EQ(shownValue("Health"), 16);
    // The flash and the stun count down separately, and the flash is the shorter one.
    frames(HitFlash::FLASH_STEPS);
    EXPECT_FALSE(creature->isFlashing());
    EXPECT_TRUE(creature->isStunned()) << "the stun lasts its own time";
}

TEST_F(HitFlashTest, NoHitNoFlash) {
    // Using an attack must not look like a hit, so Q is pressed with no enemy in the world.
    frame({Key::Q});
    frames(20);
    EXPECT_FALSE(creature->isFlashing());
    EXPECT_EQ(drawnColour(), zn::Color::NO_COLOR);
}

using InvulnerableMolden = CreatureFixture<Molden>;

TEST_F(InvulnerableMolden, ARefusedHitDoesNotFlash) {
    // Burrowing makes the creature invulnerable, so the touch takes no health and must not start
    // the flash either.
    frame({Key::Q});
    touchedBy(new Snareball(100, 36));
    EXPECT_EQ(shownValue("Health"), 10);
    EXPECT_FALSE(creature->isFlashing());
}

} // namespace

#pragma once

namespace zn {
class Object;
}

// Lets the player feel a hit: the creature is drawn in red for a third of a second and a short knock
// sounds. Nothing else about the hit changes.
class HitFlash {
public:
    // The steps the creature stays red after a hit: a third of a second.
    static const int FLASH_STEPS = 10;

    // Turns the creature red and plays the "hit" sound; a hit during a flash starts it over.
    void start(zn::Object& creature);
    // Counts one step of the flash; the creature takes its own colour again when the flash is over.
    void countDown(zn::Object& creature);
    bool isOn() const { return m_stepsLeft > 0; }

private:
    int m_stepsLeft = 0;
};

#pragma once

#include <zn/ViewObject.h>

#include <string>

// One attack's cooldown in whole seconds, in green at the bottom of the screen, labelled with the attack's
// name. The creature sends the number with view events tagged with that name.
class CooldownDisplay : public zn::ViewObject {
public:
    // A display labelled `name`, standing at `location` and returning there every step.
    CooldownDisplay(const std::string& name, zn::ViewLocation location);

    // Takes view events tagged with its label, and on every step goes back to its home location.
    // 1 when taken, 0 otherwise.
    int handleEvent(const zn::Event* event) override;

    const std::string& getAttackName() const { return m_attackName; }
    zn::ViewLocation getHomeLocation() const { return m_homeLocation; }

private:
    std::string m_attackName;
    zn::ViewLocation m_homeLocation;
};

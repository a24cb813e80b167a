#pragma once

#include "HitFlash.h"

#include <zn/Key.h>
#include <zn/Object.h>

#include <string>

namespace zn {
class EventCollision;
class EventKeyboard;
class Music;
} // namespace zn

class StatusDisplay;

// The base of the three playable creatures, and the rules they share. The creature moves with W, A, S, D or
// the arrows at up to its top speed while a key is held and coasts to a stop when it is released (friction
// of 0.25 cells per step per axis); Shift dodges 3 cells per step further in the direction it faces; Q and E
// fire its two attacks, each with a cooldown announced to its display in whole seconds. Enemies that touch
// it cost it health (the creature flashes red and a knock sounds), and a Staticore stuns a creature that can
// be stunned; at health 0 it leaves the world and ends the game (endGame). The creature plays the
// battle music while it lives and shows its state on a status line. Its object type is "Player".
class Player : public zn::Object {
public:
    // Stops the battle music. The status display belongs to the world, which removes it at game over.
    ~Player() override;

    // Keyboard events go to the movement and attack keys, step events to step(), collision events to the
    // damage rules; 1 for those three, 0 for any other event.
    int handleEvent(const zn::Event* event) override;
    // One step of time: the flash of a hit counts down; while stunned the creature stands still and counts
    // the stun down; otherwise the cooldowns count down with their displays, the creature's own timers run
    // and friction slows it.
    virtual void step();
    // The first attack (key Q); 1 when it was used.
    virtual int attack1() { return 0; }
    // The second attack (key E).
    virtual int attack2() { return 0; }
    // Leaves the world and ends the game (endGame), as the hit that takes the health to 0 does; a game given
    // up ends so too.
    void leaveTheGame();

    const std::string& getName() const { return m_name; }
    int getHealth() const { return m_health; }
    const std::string& getAttack1Name() const { return m_attack1Name; }
    const std::string& getAttack2Name() const { return m_attack2Name; }
    int getAttack1Cooldown() const { return m_attack1Cooldown; }
    int getAttack2Cooldown() const { return m_attack2Cooldown; }
    int getDodgeCooldown() const { return m_dodgeCooldown; }
    // The last direction moved: 'a' left, 'd' right, 'w' up, 's' down; 0 before the first direction key.
    char getFacing() const { return m_facing; }
    bool isStunned() const { return m_stunned; }
    // Whether the creature is showing a hit it took.
    bool isFlashing() const { return m_hitFlash.isOn(); }
    StatusDisplay* getStatusDisplay() const { return m_statusDisplay; }

protected:
    // Makes the status line and starts the battle music; the creature then calls becomeCreature.
    Player();
    // Takes the creature's sprite, stands it solid in the centre of the world, names it and its attacks,
    // and announces its health and both cooldowns to the displays.
    void becomeCreature(const std::string& spriteLabel, const std::string& name,
                        const std::string& attack1Name, const std::string& attack2Name, int health);
    // Lets a Staticore stun the creature for `duration` + 1 steps; creatures not given one are never stunned.
    void setStunDuration(int duration) { m_stunDuration = duration; }

    // The most cells per step a held direction key sets.
    virtual float topSpeed() const { return 1.0f; }
    // A held direction key ('a', 'd', 'w' or 's'): sets that component of the velocity to the top speed
    // unless it already goes at least that fast that way.
    virtual void holdDirection(char direction);
    // Sets the velocity's component along the direction's axis to go `speed` that way, keeping the other.
    void driveToward(char direction, float speed);
    // Key Q went down.
    virtual void pressAttack1Key() { attack1(); }
    // Whether the second attack's cooldown counts down this step.
    virtual bool attack2CoolsDown() const { return true; }
    // The creature's own timers, counted in each step that is not frozen by a stun, before friction.
    virtual void countDownOwnTimers() {}
    // Whether enemies hurt the creature now.
    virtual bool invulnerable() const { return false; }

    // Sets the cooldown and announces it, in whole seconds, to the attack's display.
    void setAttack1Cooldown(int steps);
    void setAttack2Cooldown(int steps);
    void setStatus(const std::string& text);

    // Health, cooldowns, facing and stun, after the engine's values.
    void addDigestValues(zn::ObjectDigest* digest) const override;

private:
    void handleKeyboard(const zn::EventKeyboard* keyboard);
    void holdKey(zn::Key key);
    void pressKey(zn::Key key);
    void dodge();
    void handleCollision(const zn::EventCollision* collision);
    void takeHit(bool stuns);
    void countDownStun();
    void applyFriction();
    static void announce(const std::string& tag, int value);

    std::string m_name;
    int m_health = 0;
    std::string m_attack1Name;
    std::string m_attack2Name;
    int m_attack1Cooldown = 0;
    int m_attack2Cooldown = 0;
    int m_dodgeCooldown = 0;
    char m_facing = 0;
    StatusDisplay* m_statusDisplay;
    zn::Music* m_music;
    // -1: never stunned. Otherwise the stun lasts until the count reaches the duration, one step more.
    int m_stunDuration = -1;
    bool m_stunned = false;
    int m_stunTimer = 0;
    HitFlash m_hitFlash;
};

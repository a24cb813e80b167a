#pragma once

#include "Level.h"
#include "MessageLog.h"
#include "Monster.h"
#include "NameField.h"

#include <zn/Key.h>
#include <zn/Object.h>

#include <vector>

// The whole game: the level, the explorer walking it cell by cell with the arrow keys (or W, A, S, D), the
// monsters, and what the screen shows of them. The status line is the top row, the map the rows below it and
// the message log the last rows; the cell under the mouse is named in the status line. Each step of the
// explorer is one turn: every monster that sees the light then steps toward it or bites. The whole keyboard
// is heard: the keypad's digits walk too, diagonals among them. At the start the player types the explorer's
// name in the rule under the map; the mouse wheel, Page Up, Page Down and Home scroll the message log.
class Adventure : public zn::Object {
public:
    // The rows of the screen: the status line, the map, a rule, the message log.
    static const int STATUS_ROW = 0;
    static const int MAP_TOP = 1;
    static const int RULE_ROW = MAP_TOP + Level::HEIGHT;
    static const int LOG_TOP = RULE_ROW + 1;
    static const int COLUMNS = Level::WIDTH;
    static const int ROWS = 40;
    // The seed of the level: every game digs the same one.
    static const unsigned int SEED = 2027;

    Adventure();

    int handleEvent(const zn::Event* event) override;
    int draw() override;

private:
    int handleKey(zn::Key key);
    // Keys that type or take the name while it is being typed; whether the key was one of them.
    bool handleNamingKey(zn::Key key);
    // Walks, or bites what stands in the way; then the monsters take their turn.
    void walk(int dx, int dy);
    void monstersTurn();
    Monster* monsterAt(const Place& place);
    // What the explorer would call the thing at a place of the map, as far as it has seen it.
    std::string nameOf(const Place& place);
    void drawMap() const;
    void drawStatus();

    Level m_level;
    Place m_explorer;
    int m_health;
    int m_turns = 0;
    std::vector<Monster> m_monsters;
    MessageLog m_log;
    NameField m_name;
    // The cell of the map under the mouse; off the map while it is elsewhere.
    Place m_pointer{-1, -1};
};

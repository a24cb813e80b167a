/*
 * Plays a turn-based dungeon crawl in which the monsters act only after the explorer has.
 * handleEvent() offers a key press to the name prompt first and then to handleKey(), which turns
 * the walking keys into calls of walk(). A step or a blow there counts a turn and hands over to
 * monstersTurn(); a bump into a wall does neither. Blows and bites are worked out from the turn
 * count rather than drawn at random. draw() then paints the map, status, name and log from the
 * state this leaves.
 */
#include "Adventure.h"

#include <zn/DisplayManager.h>
#include <zn/EventKeyboard.h>
#include <zn/EventMouse.h>
#include <zn/EventText.h>
#include <zn/EventWheel.h>
#include <zn/GameManager.h>
#include <zn/InputManager.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

const int EXPLORER_HEALTH = 20;

const zn::DrawingColor EXPLORER_COLOR{255, 240, 160};
const zn::DrawingColor STATUS_BAND{40, 40, 70};
const zn::DrawingColor RULE_COLOR{90, 90, 120};
// A remembered cell out of the light: grey on black.
const zn::DrawingColor REMEMBERED{80, 80, 80};
// Lit floor and walls, at full light; the light fades them toward black at its edge.
const zn::DrawingColor FLOOR_GLYPH{200, 150, 90};
const zn::DrawingColor FLOOR_GROUND{60, 40, 20};
const zn::DrawingColor WALL_GLYPH{220, 210, 190};
const zn::DrawingColor WALL_GROUND{90, 70, 50};

zn::DrawingColor dimmed(zn::DrawingColor color, float light) {
    // Never quite dark, so that the lit area's edge stays readable.
    const float factor = 0.35f + 0.65f * light;
    // For light from 0 to 1 the factor runs from 0.35 to 1, so a channel cannot outgrow its byte:
    // 200 at light 0.5 becomes 200 x 0.675 = 135.
    auto channel = [factor](std::uint8_t value) {
        return static_cast<std::uint8_t>(std::lround(value * factor));
    };
    return zn::DrawingColor{channel(color.red), channel(color.green), channel(color.blue)};
}

Monster rat(const Place& place) {
    return Monster{"rat", U'r', zn::DrawingColor{190, 120, 80}, place, 3, 1};
}

Monster goblin(const Place& place) {
    return Monster{"goblin", U'g', zn::DrawingColor{110, 210, 90}, place, 6, 3};
}

// The larger of the two offsets, so a diagonal neighbour is at distance 1 and can bite: (2, 3) to
// (3, 4) gives 1.
int distanceBetween(const Place& a, const Place& b) {
    return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
}

} // namespace

// m_level must stay declared before m_explorer in the class: members are initialized in that
// order, and the explorer's place is read from the finished level.
Adventure::Adventure() : m_level(SEED), m_explorer(m_level.start()), m_health(EXPLORER_HEALTH) {
    setType("Adventure");
    setSolidity(zn::Solidity::INTANGIBLE);
    subscribe(zn::KEYBOARD_EVENT);
    subscribe(zn::MOUSE_EVENT);
    subscribe(zn::TEXT_EVENT);
    subscribe(zn::WHEEL_EVENT);
    zn::InputManager::instance().hearWholeKeyboard(true);
    // Every third lair, at index 2, 5 and so on, holds a goblin; seven lairs give five rats and
    // two goblins.
    for (std::size_t i = 0; i < m_level.lairs().size(); ++i) {
        m_monsters.push_back(i % 3 == 2 ? goblin(m_level.lairs()[i]) : rat(m_level.lairs()[i]));
    }
    // walk() casts the light only after a step, so the first view needs it cast here.
    m_level.lightFrom(m_explorer);
    m_log.add("You climb down into the dark. Walk with the arrow keys; Escape leaves.");
}

int Adventure::handleEvent(const zn::Event* event) {
    if (event->getType() == zn::MOUSE_EVENT) {
        const zn::Vector at = static_cast<const zn::EventMouse*>(event)->getPosition();
        // Rounded down rather than cut off, so that -0.3 becomes -1 and not cell 0. Taking off
        // MAP_TOP gives map coordinates; rows above the map come out negative, which drawStatus()
        // rejects.
        m_pointer =
            Place{static_cast<int>(std::floor(at.getX())), static_cast<int>(std::floor(at.getY())) - MAP_TOP};
        return 1;
    }
    if (event->getType() == zn::TEXT_EVENT) {
        m_name.type(static_cast<const zn::EventText*>(event)->getText());
        return 1;
    }
    if (event->getType() == zn::WHEEL_EVENT) {
        m_log.scroll(static_cast<const zn::EventWheel*>(event)->getRows());
        return 1;
    }
    if (event->getType() != zn::KEYBOARD_EVENT) {
        return 0;
    }
    const zn::EventKeyboard* keyboard = static_cast<const zn::EventKeyboard*>(event);
    // Held and released keys are passed over, so one press makes at most one turn.
    if (keyboard->getAction() != zn::KeyboardAction::PRESSED) {
        return 0;
    }
    return handleNamingKey(keyboard->getKey()) ? 1 : handleKey(keyboard->getKey());
}

// True when the prompt has used the key up. Others, such as the arrows and Escape, go on to
// handleKey() even while the prompt is open.
bool Adventure::handleNamingKey(zn::Key key) {
    if (!m_name.isOpen()) {
        return false;
    }
    if (key == zn::Key::BACKSPACE) {
        m_name.rubOut();
        return true;
    }
    if (key == zn::Key::ENTER || key == zn::Key::KEYPAD_ENTER) {
        m_name.close();
        m_log.add("Good luck down there, " + m_name.name() + ".");
        return true;
    }
    // While the name is typed, letters are its own: W, A, S and D do not walk.
    const int value = static_cast<int>(key);
    // This range test needs the letters to have consecutive values in zn::Key.
    return value >= static_cast<int>(zn::Key::A) && value <= static_cast<int>(zn::Key::Z);
}

int Adventure::handleKey(zn::Key key) {
    switch (key) {
    case zn::Key::ESCAPE:
        // A page has nothing to go back to.
        if (zn::GameManager::instance().canQuit()) {
            zn::GameManager::instance().requestStop();
        }
        return 1;
    case zn::Key::LEFT_ARROW:
    case zn::Key::A:
    case zn::Key::KEYPAD_4:
        walk(-1, 0);
        return 1;
    case zn::Key::RIGHT_ARROW:
    case zn::Key::D:
    case zn::Key::KEYPAD_6:
        walk(1, 0);
        return 1;
    case zn::Key::UP_ARROW:
    case zn::Key::W:
    case zn::Key::KEYPAD_8:
        walk(0, -1);
        return 1;
    case zn::Key::DOWN_ARROW:
    case zn::Key::S:
    case zn::Key::KEYPAD_2:
        walk(0, 1);
        return 1;
    case zn::Key::KEYPAD_7:
        walk(-1, -1);
        return 1;
    case zn::Key::KEYPAD_9:
        walk(1, -1);
        return 1;
    case zn::Key::KEYPAD_1:
        walk(-1, 1);
        return 1;
    case zn::Key::KEYPAD_3:
        walk(1, 1);
        return 1;
    case zn::Key::PAGE_UP:
        // A page is as many rows as draw() gives the log.
        m_log.scroll(-static_cast<float>(ROWS - LOG_TOP));
        return 1;
    case zn::Key::PAGE_DOWN:
        m_log.scroll(static_cast<float>(ROWS - LOG_TOP));
        return 1;
    case zn::Key::HOME:
        m_log.scrollToNewest();
        return 1;
    default:
        return 0;
    }
}

// The pointer leads into m_monsters, so it holds only until that vector changes; null when the
// place has no monster.
Monster* Adventure::monsterAt(const Place& place) {
    const auto found = std::find_if(m_monsters.begin(), m_monsters.end(),
                                    [&](const Monster& m) { return m.place == place; });
    return found == m_monsters.end() ? nullptr : &*found;
}

void Adventure::walk(int dx, int dy) {
    if (m_health <= 0) {
        return;
    }
    const Place target{m_explorer.x + dx, m_explorer.y + dy};
    if (Monster* monster = monsterAt(target)) {
        // Blows cycle through 2, 3 and 4 with the turn count: turn 0 gives 2, turn 5 gives 4.
        const int blow = 2 + m_turns % 3;
        monster->health -= blow;
        if (monster->health > 0) {
            m_log.add("You hit the " + monster->name + " for " + std::to_string(blow) + ".");
        } else {
            m_log.add("You kill the " + monster->name + ".");
            // The message above is built first, because erasing leaves `monster` no longer
            // pointing at the one killed. The pointer's distance from the start of the vector is
            // its index.
            m_monsters.erase(m_monsters.begin() + (monster - m_monsters.data()));
        }
    } else if (m_level.isFloor(target)) {
        m_explorer = target;
        m_level.lightFrom(m_explorer);
    } else {
        m_log.add("A wall stands in the way.");
        // Leaves before the turn is counted, so walking into a wall gives the monsters no move.
        return;
    }
    ++m_turns;
    monstersTurn();
}

void Adventure::monstersTurn() {
    for (Monster& monster : m_monsters) {
        // Monsters out of the light stand still. The light already falls from the explorer's new
        // place, so one that a step reveals acts in that same turn.
        if (m_level.lightAt(monster.place) <= 0.0f) {
            continue;
        }
        if (distanceBetween(monster.place, m_explorer) == 1) {
            // From 1 to the monster's strength, which must not be 0 as it divides here. With
            // strength 3, turn 4 and x = 10 it is 1 + 14 % 3 = 3.
            const int bite = 1 + (m_turns + monster.place.x) % monster.strength;
            m_health = std::max(0, m_health - bite);
            m_log.add("The " + monster.name + " bites you for " + std::to_string(bite) + ".");
            if (m_health == 0) {
                m_log.add("You die in the dark. Press Escape.");
                // The monsters left in the list do not act once the explorer is dead.
                return;
            }
            continue;
        }
        // The sign of the difference, -1, 0 or 1: from 5 to 9 gives 1, so a monster closes in by
        // one cell on each axis.
        auto toward = [](int from, int to) { return (to > from) - (to < from); };
        const Place step{monster.place.x + toward(monster.place.x, m_explorer.x),
                         monster.place.y + toward(monster.place.y, m_explorer.y)};
        // A blocked monster waits rather than looking for a way round. Monsters move in list
        // order, so a later one sees where the earlier ones now stand and may enter a cell just
        // left.
        if (m_level.isFloor(step) && step != m_explorer && monsterAt(step) == nullptr) {
            monster.place = step;
        }
    }
}

std::string Adventure::nameOf(const Place& place) {
    if (place == m_explorer) {
        return "yourself";
    }
    // A monster out of the light is not given away: the place is then named by its remembered
    // tile.
    if (m_level.lightAt(place) > 0.0f) {
        if (const Monster* monster = monsterAt(place)) {
            return "a " + monster->name;
        }
    }
    if (!m_level.isRemembered(place)) {
        return "darkness";
    }
    switch (m_level.tileAt(place)) {
    case Tile::FLOOR:
        return "the floor";
    case Tile::WALL:
        return "a wall";
    default:
        return "rock";
    }
}

int Adventure::draw() {
    drawMap();
    drawStatus();
    zn::DisplayManager& display = zn::DisplayManager::instance();
    for (int x = 0; x < COLUMNS; ++x) {
        display.drawCell(zn::Vector(static_cast<float>(x), RULE_ROW), U'\u2550', RULE_COLOR);
    }
    // The name shares the rule's row, so it is drawn after the rule.
    m_name.draw(RULE_ROW, COLUMNS);
    m_log.draw(zn::Vector(0.0f, LOG_TOP), COLUMNS, ROWS - LOG_TOP);
    return 0;
}

void Adventure::drawMap() const {
    zn::DisplayManager& display = zn::DisplayManager::instance();
    for (int y = 0; y < Level::HEIGHT; ++y) {
        for (int x = 0; x < Level::WIDTH; ++x) {
            const Place place{x, y};
            const Tile tile = m_level.tileAt(place);
            // Rock is left undrawn even where it is remembered.
            if (tile == Tile::ROCK || !m_level.isRemembered(place)) {
                continue;
            }
            const float light = m_level.lightAt(place);
            const bool wall = tile == Tile::WALL;
            const char32_t glyph = wall ? m_level.wallGlyphAt(place) : U'\u00B7';
            const zn::Vector cell(static_cast<float>(x), static_cast<float>(y + MAP_TOP));
            if (light > 0.0f) {
                display.drawCell(cell, glyph, dimmed(wall ? WALL_GLYPH : FLOOR_GLYPH, light),
                                 dimmed(wall ? WALL_GROUND : FLOOR_GROUND, light));
            } else {
                display.drawCell(cell, glyph, REMEMBERED);
            }
        }
    }
    for (const Monster& monster : m_monsters) {
        const float light = m_level.lightAt(monster.place);
        // Matches nameOf(): only lit monsters show. Their glyph keeps its full colour, while the
        // ground behind fades with the floor around it.
        if (light > 0.0f) {
            display.drawCell(zn::Vector(static_cast<float>(monster.place.x),
                                        static_cast<float>(monster.place.y + MAP_TOP)),
                             monster.glyph, monster.color, dimmed(FLOOR_GROUND, light));
        }
    }
    // The explorer comes last, over the floor already drawn in that cell.
    display.drawCell(zn::Vector(static_cast<float>(m_explorer.x), static_cast<float>(m_explorer.y + MAP_TOP)),
                     U'@', EXPLORER_COLOR, FLOOR_GROUND);
}

void Adventure::drawStatus() {
    zn::DisplayManager& display = zn::DisplayManager::instance();
    const std::string status = "Health " + std::to_string(m_health) + "/" + std::to_string(EXPLORER_HEALTH) +
                               "   Turn " + std::to_string(m_turns) + "   Monsters " +
                               std::to_string(m_monsters.size()) +
                               (m_name.isOpen() ? "" : "   " + m_name.name());
    display.print(zn::Vector(1.0f, STATUS_ROW), status, zn::DrawingColor{255, 255, 255}, STATUS_BAND,
                  COLUMNS - 1);
    const bool onMap =
        m_pointer.x >= 0 && m_pointer.x < Level::WIDTH && m_pointer.y >= 0 && m_pointer.y < Level::HEIGHT;
    if (onMap) {
        // Drawn after the status text and with a transparent background, so the band stays visible
        // behind it. The name is looked up at each draw, so it changes as monsters move under a
        // resting pointer.
        display.print(zn::Vector(0.0f, STATUS_ROW), "You see " + nameOf(m_pointer) + " ",
                      zn::DrawingColor{255, 220, 120}, zn::TRANSPARENT, COLUMNS, zn::TextAlignment::RIGHT);
    }
}

#include "Level.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// A small generator of its own, so that a seed digs the same level with every C library.
class Digger {
public:
    explicit Digger(unsigned int seed) : m_state(seed) {}

    // A whole number from `lowest` to `highest`, both included.
    int between(int lowest, int highest) {
        m_state = m_state * 1103515245u + 12345u;
        const unsigned int value = (m_state >> 16) & 0x7FFF;
        return lowest + static_cast<int>(value % static_cast<unsigned int>(highest - lowest + 1));
    }

private:
    unsigned int m_state;
};

const int ROOM_ATTEMPTS = 200;
const int MOST_ROOMS = 12;

} // namespace

bool Level::Room::overlaps(const Room& other) const {
    // Rooms keep a cell of rock between their walls.
    return left - 2 < other.left + other.width && other.left - 2 < left + width &&
           top - 2 < other.top + other.height && other.top - 2 < top + height;
}

Level::Level(unsigned int seed)
    : m_tiles(WIDTH * HEIGHT, Tile::ROCK), m_light(WIDTH * HEIGHT, 0.0f),
      m_remembered(WIDTH * HEIGHT, false) {
    Digger digger(seed);
    std::vector<Room> rooms;
    for (int attempt = 0; attempt < ROOM_ATTEMPTS && static_cast<int>(rooms.size()) < MOST_ROOMS; ++attempt) {
        const int width = digger.between(6, 16);
        const int height = digger.between(4, 7);
        const Room room{digger.between(1, WIDTH - width - 2), digger.between(1, HEIGHT - height - 2), width,
                        height};
        if (std::none_of(rooms.begin(), rooms.end(),
                         [&](const Room& other) { return room.overlaps(other); })) {
            rooms.push_back(room);
        }
    }
    // Rooms are joined in the order they are read from left to right, so that corridors stay short.
    std::sort(rooms.begin(), rooms.end(), [](const Room& a, const Room& b) { return a.left < b.left; });
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        dig(rooms[i]);
        if (i > 0) {
            digCorridor(rooms[i - 1].centre(), rooms[i].centre(), digger.between(0, 1) == 0);
        }
    }
    raiseWalls();
    m_start = rooms.front().centre();
    for (std::size_t i = 1; i < rooms.size(); ++i) {
        m_lairs.push_back(rooms[i].centre());
    }
}

void Level::dig(const Room& room) {
    for (int y = room.top; y < room.top + room.height; ++y) {
        for (int x = room.left; x < room.left + room.width; ++x) {
            m_tiles[indexOf(Place{x, y})] = Tile::FLOOR;
        }
    }
}

void Level::digCorridor(const Place& from, const Place& to, bool horizontalFirst) {
    const Place corner = horizontalFirst ? Place{to.x, from.y} : Place{from.x, to.y};
    for (const auto& [start, end] : {std::make_pair(from, corner), std::make_pair(corner, to)}) {
        for (int x = std::min(start.x, end.x); x <= std::max(start.x, end.x); ++x) {
            for (int y = std::min(start.y, end.y); y <= std::max(start.y, end.y); ++y) {
                m_tiles[indexOf(Place{x, y})] = Tile::FLOOR;
            }
        }
    }
}

void Level::raiseWalls() {
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            if (m_tiles[indexOf(Place{x, y})] != Tile::ROCK) {
                continue;
            }
            bool touchesFloor = false;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    touchesFloor = touchesFloor || isFloor(Place{x + dx, y + dy});
                }
            }
            if (touchesFloor) {
                m_tiles[indexOf(Place{x, y})] = Tile::WALL;
            }
        }
    }
}

bool Level::contains(const Place& place) const {
    return place.x >= 0 && place.x < WIDTH && place.y >= 0 && place.y < HEIGHT;
}

Tile Level::tileAt(const Place& place) const {
    return contains(place) ? m_tiles[indexOf(place)] : Tile::ROCK;
}

char32_t Level::wallGlyphAt(const Place& place) const {
    // The walls beside it, as bits: up 1, down 2, left 4, right 8.
    const int joins = (isWall(place.x, place.y - 1) ? 1 : 0) | (isWall(place.x, place.y + 1) ? 2 : 0) |
                      (isWall(place.x - 1, place.y) ? 4 : 0) | (isWall(place.x + 1, place.y) ? 8 : 0);
    static const char32_t GLYPHS[16] = {
        U'\u25A1', U'\u2502', U'\u2502', U'\u2502', // alone, up, down, up and down
        U'\u2500', U'\u2518', U'\u2510', U'\u2524', // left; and up, down, both
        U'\u2500', U'\u2514', U'\u250C', U'\u251C', // right; and up, down, both
        U'\u2500', U'\u2534', U'\u252C', U'\u253C', // left and right; and up, down, both
    };
    return GLYPHS[joins];
}

bool Level::seesThrough(const Place& from, const Place& to) const {
    // Walks the straight line between the two cells; any wall or rock on the way, before `to`, hides it.
    const int dx = std::abs(to.x - from.x);
    const int dy = -std::abs(to.y - from.y);
    const int stepX = from.x < to.x ? 1 : -1;
    const int stepY = from.y < to.y ? 1 : -1;
    int error = dx + dy;
    Place at = from;
    while (at != to) {
        if (at != from && !isFloor(at)) {
            return false;
        }
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            at.x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            at.y += stepY;
        }
    }
    return true;
}

void Level::lightFrom(const Place& eye) {
    std::fill(m_light.begin(), m_light.end(), 0.0f);
    // A cell is twice as high as it is wide, so a row counts as two columns: the light looks round.
    for (int y = eye.y - LIGHT_RADIUS / 2; y <= eye.y + LIGHT_RADIUS / 2; ++y) {
        for (int x = eye.x - LIGHT_RADIUS; x <= eye.x + LIGHT_RADIUS; ++x) {
            const Place place{x, y};
            const float distance =
                std::hypot(static_cast<float>(x - eye.x), 2.0f * static_cast<float>(y - eye.y));
            if (!contains(place) || distance > LIGHT_RADIUS || !seesThrough(eye, place)) {
                continue;
            }
            m_light[indexOf(place)] = 1.0f - distance / (LIGHT_RADIUS + 1.0f);
            m_remembered[indexOf(place)] = true;
        }
    }
    lightWallsOfLitFloor(eye);
}

void Level::lightWallsOfLitFloor(const Place& eye) {
    // A line of sight to a room's corner runs along the walls beside it, which hide it; a wall is seen
    // wherever the floor beside it is.
    for (int y = eye.y - LIGHT_RADIUS / 2 - 1; y <= eye.y + LIGHT_RADIUS / 2 + 1; ++y) {
        for (int x = eye.x - LIGHT_RADIUS - 1; x <= eye.x + LIGHT_RADIUS + 1; ++x) {
            const Place wall{x, y};
            if (tileAt(wall) != Tile::WALL || m_light[indexOf(wall)] > 0.0f) {
                continue;
            }
            float brightest = 0.0f;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const Place beside{x + dx, y + dy};
                    if (isFloor(beside)) {
                        brightest = std::max(brightest, m_light[indexOf(beside)]);
                    }
                }
            }
            if (brightest > 0.0f) {
                m_light[indexOf(wall)] = brightest;
                m_remembered[indexOf(wall)] = true;
            }
        }
    }
}

float Level::lightAt(const Place& place) const {
    return contains(place) ? m_light[indexOf(place)] : 0.0f;
}

bool Level::isRemembered(const Place& place) const {
    return contains(place) && m_remembered[indexOf(place)];
}

#pragma once

#include <vector>

// A cell of the level, by its column and row.
struct Place {
    int x = 0;
    int y = 0;

    bool operator==(const Place& other) const { return x == other.x && y == other.y; }
    bool operator!=(const Place& other) const { return !(*this == other); }
};

// What a cell of the level is made of.
enum class Tile { ROCK, FLOOR, WALL };

// One level of the dungeon: rooms joined by corridors, cut out of rock and walled, and what the explorer
// sees and remembers of it. The same seed always digs the same level, so a game can be played again.
class Level {
public:
    static const int WIDTH = 100;
    static const int HEIGHT = 32;
    // How far the explorer's light reaches, in columns; half as many rows.
    static const int LIGHT_RADIUS = 12;

    explicit Level(unsigned int seed);

    // The tile at the place; rock outside the level.
    Tile tileAt(const Place& place) const;
    // Whether a creature can stand on the place.
    bool isFloor(const Place& place) const { return tileAt(place) == Tile::FLOOR; }
    // The box-drawing character of the wall at the place, joined to the walls beside it.
    char32_t wallGlyphAt(const Place& place) const;
    // Where the explorer starts: the middle of the first room.
    Place start() const { return m_start; }
    // Where monsters wait: the middle of every room but the first.
    const std::vector<Place>& lairs() const { return m_lairs; }

    // Lights the cells seen from the place, out to LIGHT_RADIUS; every cell lit is remembered from then on.
    void lightFrom(const Place& eye);
    // How brightly the place is lit: 1 where the explorer stands, falling to 0 at the light's edge; 0 for a
    // cell out of sight.
    float lightAt(const Place& place) const;
    // Whether the place has ever been seen.
    bool isRemembered(const Place& place) const;

private:
    struct Room {
        int left;
        int top;
        int width;
        int height;

        Place centre() const { return Place{left + width / 2, top + height / 2}; }
        bool overlaps(const Room& other) const;
    };

    bool contains(const Place& place) const;
    int indexOf(const Place& place) const { return place.y * WIDTH + place.x; }
    void dig(const Room& room);
    void digCorridor(const Place& from, const Place& to, bool horizontalFirst);
    void raiseWalls();
    bool isWall(int x, int y) const { return tileAt(Place{x, y}) == Tile::WALL; }
    bool seesThrough(const Place& from, const Place& to) const;
    void lightWallsOfLitFloor(const Place& eye);

    std::vector<Tile> m_tiles;
    std::vector<float> m_light;
    std::vector<bool> m_remembered;
    Place m_start;
    std::vector<Place> m_lairs;
};

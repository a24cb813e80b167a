/*
 * Pairs each resource label with its file in three tables and hands them to the resource manager.
 * loadResources() runs loadSprites() first and then goes through sounds and music, so one sprite
 * table serves the full load, the sprites-only load and the search in firstMissingSprite().
 * Nothing is remembered here: whether a sprite is present is asked of the resource manager each
 * time.
 */
#include "Resources.h"

#include "GameFolders.h"

#include <zn/ResourceManager.h>

namespace {

struct Resource {
    const char* label;
    const char* file;
};

// A label changed here must change wherever setSprite() names it too, such as "rock" in
// BoulderCage or "wall_vertical" in Wall.
const Resource SPRITES[] = {
    {"sparkit", "sprites/sparkit-spr.txt"},
    {"dashel", "sprites/dashel-spr.txt"},
    {"molden", "sprites/molden-spr.txt"},
    {"dirt", "sprites/dirt-spr.txt"},
    {"gamestart", "sprites/gamestart-spr.txt"},
    {"gameover", "sprites/gameover-spr.txt"},
    {"instructions", "sprites/instructions-spr.txt"},
    {"obstacleRec", "sprites/obstacle_rectangle-spr.txt"},
    {"obstacleHorizontal", "sprites/obstacle_horizontal_rectangle-spr.txt"},
    {"obstacleVertical", "sprites/obstacle_vertical_rectangle-spr.txt"},
    {"snareball", "sprites/snareball-spr.txt"},
    {"wall_horizontal", "sprites/wall_horizontal-spr.txt"},
    {"wall_vertical", "sprites/wall_vertical-spr.txt"},
    {"arcbolt_horiz", "sprites/arcbolt_horizontal-spr.txt"},
    {"arcbolt_vert", "sprites/arcbolt_vertical-spr.txt"},
    {"pulsering", "sprites/pulsering-spr.txt"},
    {"flurrystar", "sprites/flurry_star-spr.txt"},
    {"rock", "sprites/rock-spr.txt"},
    {"staticore", "sprites/staticore-spr.txt"},
    {"charselect0", "sprites/character_select_0-spr.txt"},
    {"charselect1", "sprites/character_select_1-spr.txt"},
    {"charselect2", "sprites/character_select_2-spr.txt"},
    {"charselect3", "sprites/character_select_3-spr.txt"},
    {"sparkitguide", "sprites/sparkit_guide-spr.txt"},
    {"dashelguide", "sprites/dashel_guide-spr.txt"},
    {"moldenguide", "sprites/molden_guide-spr.txt"},
};

const Resource SOUNDS[] = {
    {"arcbolt", "sounds/arcbolt.wav"},       {"pulsering", "sounds/pulsering.wav"},
    {"flurrystar", "sounds/flurrystar.wav"}, {"dashstrike", "sounds/dashstrike.wav"},
    {"burrow", "sounds/burrow.wav"},         {"bouldercage", "sounds/bouldercage.wav"},
    {"gameover", "sounds/gameover.wav"},     {"hit", "sounds/hit.wav"},
};

const Resource MUSIC[] = {
    {"battle", "sounds/battle.wav"},
    {"menu", "sounds/menu.wav"},
};

} // namespace

void loadSprites() {
    zn::ResourceManager& resources = zn::ResourceManager::instance();
    const std::string& data = GameFolders::instance().dataFolder();
    for (const Resource& sprite : SPRITES) {
        // The two parts are joined as plain text, so a folder that is not empty must end with its
        // own separator: "data/" gives "data/sprites/rock-spr.txt".
        resources.loadSprite(data + sprite.file, sprite.label);
    }
}

// Looks each label up in table order and stops at the first gap, so it is meaningful only after
// loadSprites() has run. Sounds and music are not checked.
std::string firstMissingSprite() {
    zn::ResourceManager& resources = zn::ResourceManager::instance();
    for (const Resource& sprite : SPRITES) {
        if (resources.getSprite(sprite.label) == nullptr) {
            return GameFolders::instance().dataFolder() + sprite.file;
        }
    }
    return "";
}

void loadResources() {
    loadSprites();
    zn::ResourceManager& resources = zn::ResourceManager::instance();
    const std::string& data = GameFolders::instance().dataFolder();
    for (const Resource& sound : SOUNDS) {
        resources.loadSound(data + sound.file, sound.label);
    }
    for (const Resource& music : MUSIC) {
        resources.loadMusic(data + music.file, music.label);
    }
}

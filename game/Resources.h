#pragma once

#include <string>

// Loads every sprite, sound effect and music track of the game through the resource manager, each under
// its fixed label, in the order of the game's resource table, from the game's data folder (GameFolders). A
// file that fails to load is written to the log and leaves its label missing; loading goes on with the next.
void loadResources();

// Loads the sprites alone, as loadResources() does first: enough for the game's rules, which take the
// objects' boxes from their sprites.
void loadSprites();

// The file, in the game's data folder, of the first sprite that the resource manager does not hold; "" when
// it holds every one.
std::string firstMissingSprite();

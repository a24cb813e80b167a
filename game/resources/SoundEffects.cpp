/*
 * Looks the label up on each call and skips a null sound.
 */
#include "SoundEffects.h"

#include <zn/ResourceManager.h>

void playSoundEffect(const std::string& label) {
    zn::Sound* sound = zn::ResourceManager::instance().getSound(label);
    if (sound != nullptr) {
        sound->play(false);
    }
}

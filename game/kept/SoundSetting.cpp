/*
 * Stores the setting as one of two exact texts and compares the whole file with them, so even an
 * extra blank or a missing line feed counts as damage.
 */
#include "SoundSetting.h"

const char* const SoundSetting::FILE_NAME = "sound.txt";

namespace {

const std::string MUTED = "zentho sound 1\nmuted\n";
const std::string HEARD = "zentho sound 1\nheard\n";

} // namespace

SoundSetting::SoundSetting(const std::string& folder) : m_file(folder, FILE_NAME) {}

bool SoundSetting::loadMuted() {
    std::string text;
    if (!m_file.read(&text)) {
        return false;
    }
    if (text != MUTED && text != HEARD) {
        m_file.setAside("it is not \"zentho sound 1\" and then \"muted\" or \"heard\"");
        return false;
    }
    return text == MUTED;
}

// The result of replace is dropped, so callers are not told when saving fails.
void SoundSetting::saveMuted(bool muted) {
    m_file.replace(muted ? MUTED : HEARD);
}

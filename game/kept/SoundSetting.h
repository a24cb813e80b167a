#pragma once

#include "StateFile.h"

#include <string>

// Whether the game's sound is muted, kept between runs in the state folder, in the file "sound.txt": the
// line "zentho sound 1", then "muted" or "heard", each line ending with a line feed. Without a file, or with
// a damaged one (which is set aside), the sound is heard.
class SoundSetting {
public:
    static const char* const FILE_NAME;

    // The setting of the folder; with an empty folder it is not kept.
    explicit SoundSetting(const std::string& folder = "");

    bool loadMuted();
    void saveMuted(bool muted);

private:
    StateFile m_file;
};

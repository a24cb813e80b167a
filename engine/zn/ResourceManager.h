#pragma once

#include "Manager.h"
#include "Music.h"
#include "Sound.h"
#include "Sprite.h"

#include <optional>
#include <string>

namespace zn {

/// The most sprites the resource manager holds.
const int SPRITE_CAPACITY = 1000;
/// The most sound effects the resource manager holds.
const int SOUND_CAPACITY = 128;
/// The most music tracks the resource manager holds.
const int MUSIC_CAPACITY = 128;

/// The largest sprite file read, in bytes: 1 MiB, some 250 times the game's largest. Every data file is read
/// only if it is a regular file, after following links, within the bound for its kind: a folder, a FIFO, a
/// device or a larger file is refused unread, with a line in the log that names it and says why.
const long long SPRITE_FILE_LIMIT = 1LL << 20;
/// The largest sound effect file read, in bytes: 16 MiB (some 3 minutes of 16-bit mono at 44100 samples a
/// second), a hundred times the game's largest. Effects are decoded whole, so this bounds their memory too.
const long long SOUND_FILE_LIMIT = 16LL << 20;
/// The largest music file read, in bytes: 128 MiB (some 12 minutes of 16-bit stereo at 44100 samples a
/// second), fifty times the game's largest. Tracks are streamed, so only a browser holds one whole.
const long long MUSIC_FILE_LIMIT = 128LL << 20;

/// Loads sprites, sound effects and music once and hands them out by label for the rest of the run.
/// The three are separate tables, so one label may name a sprite and a sound. Pointers handed out stay valid:
/// entries never move and nothing is unloaded while the game runs. Usable without being started.
class ResourceManager : public Manager {
public:
    /// The resource manager, made on first use.
    static ResourceManager& instance();
    /// Destroys every loaded sprite, sound and music track.
    ~ResourceManager() override;

    /// Forgets every loaded resource's slot count.
    int start() override;
    /// Destroys every loaded sprite; sounds and music stay loaded.
    void stop() override;

    /// Reads a sprite file and keeps the sprite under the label; -1, with the reason in the log, when the
    /// table is full, the label is taken or the file cannot be read (it is not a regular file of at most
    /// SPRITE_FILE_LIMIT bytes, or not a sprite file). A file whose name ends in ".xp" is read as a REXPaint
    /// image instead (readXpFile(), XpImage.h): a sprite of one frame with colours for each cell.
    int loadSprite(const std::string& filename, const std::string& label);
    /// The first sprite with the label, or null.
    Sprite* getSprite(const std::string& label) const;
    /// Decodes a sound file into the next free entry; -1 when the table is full, the file cannot be read or
    /// no sound device can be opened (said once in the log and on standard error, and the run is silent).
    /// The file must be a regular file of at most SOUND_FILE_LIMIT bytes and a PCM WAV file of 1 to 8
    /// channels, 1 to 192000 samples a second and 8, 16, 24 or 32 bits a sample, whose data chunk fits in
    /// it; one that is not, or that the platform cannot decode, is reported with "Unable to load file." and
    /// a line that names it and says why.
    int loadSound(const std::string& filename, const std::string& label);
    /// The first loaded sound with the label, or null.
    Sound* getSound(const std::string& label);
    /// Opens a music file in the next free entry; -1 when the table is full, the file cannot be read or no
    /// sound device can be opened. The file must be a regular file of at most MUSIC_FILE_LIMIT bytes and a
    /// WAV, Ogg (Vorbis, Opus) or FLAC file whose header is within the bounds of the sound effects' (1 to 8
    /// channels, 1 to 192000 samples a second); it is reported as a sound effect's is.
    int loadMusic(const std::string& filename, const std::string& label);
    /// The first loaded track with the label, or null.
    Music* getMusic(const std::string& label);

    /// Silences every sound effect and music track, or lets them be heard again. What plays goes on
    /// playing, unheard, so that nothing is out of step when the sound comes back. Heard at first.
    void setMuted(bool muted);
    /// Whether the sound is silenced.
    bool isMuted() const { return m_muted; }

private:
    ResourceManager();
    void destroySprites();

    Sprite* m_sprites[SPRITE_CAPACITY] = {};
    int m_spriteCount = 0;
    /// Audio players are made when their entry is first loaded, in place, so that unused entries hold no
    /// audio resources.
    std::optional<Sound> m_sounds[SOUND_CAPACITY];
    int m_soundCount = 0;
    std::optional<Music> m_music[MUSIC_CAPACITY];
    int m_musicCount = 0;
    bool m_muted = false;
};

} // namespace zn

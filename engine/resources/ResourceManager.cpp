#include "zn/ResourceManager.h"

#include "platform/Platform.h"
#include "zn/DataFile.h"
#include "zn/LogManager.h"
#include "zn/SpriteFile.h"
#include "zn/XpImage.h"

#include <cstdio>

namespace zn {

namespace {

// REXPaint's images are known by their extension; every other file is read as a sprite file.
bool isXpImageName(const std::string& filename) {
    const std::string extension = ".xp";
    return filename.size() > extension.size() &&
           filename.compare(filename.size() - extension.size(), extension.size(), extension) == 0;
}

// The first of the `count` loaded entries with the label, or null.
template <typename Entry>
Entry* findLabel(std::optional<Entry>* entries, int count, const std::string& label) {
    for (int i = 0; i < count; ++i) {
        if (entries[i]->getLabel() == label) {
            return &*entries[i];
        }
    }
    return nullptr;
}

// Whether the platform can open the system's sound device. Without one the audio library fails every call
// it makes and reports each failure on standard error, millions of lines a minute once music plays; so the
// run stays silent instead, and says why once, in the log and on standard error.
bool soundDeviceOpens() {
    static bool told = false;
    if (platformInUse().soundDeviceOpens()) {
        return true;
    }
    if (!told) {
        told = true;
        const char* const message = "No sound device could be opened: playing without sound.\n";
        LogManager::instance().write("%s", message);
        std::fputs(message, stderr);
    }
    return false;
}

// Fills the next free entry of a sound or music table with `open` and labels it; -1 with the table's own
// message when it is full, or with "Unable to load file." and a line naming the file and the reason when
// it cannot be read. Without a sound device nothing is loaded: -1, told once for the whole run.
template <typename Entry, typename Open>
int loadEntry(std::optional<Entry>* entries, int& count, int capacity, const char* fullMessage,
              const std::string& filename, const std::string& label, Open open) {
    if (!soundDeviceOpens()) {
        return -1;
    }
    LogManager& log = LogManager::instance();
    if (count == capacity) {
        log.write("%s", fullMessage);
        return -1;
    }
    std::optional<Entry>& entry = entries[count];
    if (!entry) {
        entry.emplace();
    }
    std::string failure;
    if (!open(*entry, failure)) {
        log.write("Unable to load file.\n");
        writeDataFileFailure(filename, failure);
        return -1;
    }
    entry->setLabel(label);
    ++count;
    return 0;
}

} // namespace

ResourceManager& ResourceManager::instance() {
    static ResourceManager manager;
    return manager;
}

ResourceManager::ResourceManager() {
    setType("ResourceManager");
}

ResourceManager::~ResourceManager() {
    destroySprites();
}

int ResourceManager::start() {
    destroySprites();
    m_soundCount = 0;
    m_musicCount = 0;
    return Manager::start();
}

void ResourceManager::stop() {
    destroySprites();
    Manager::stop();
}

void ResourceManager::destroySprites() {
    for (int i = 0; i < m_spriteCount; ++i) {
        delete m_sprites[i];
        m_sprites[i] = nullptr;
    }
    m_spriteCount = 0;
}

int ResourceManager::loadSprite(const std::string& filename, const std::string& label) {
    LogManager& log = LogManager::instance();
    if (m_spriteCount == SPRITE_CAPACITY) {
        log.write("ResourceManager: Max. sprite limit reached. Can't load sprite: %s\n", label.c_str());
        return -1;
    }
    if (getSprite(label) != nullptr) {
        log.write("ResourceManager: Sprite label %s already in use.\n", label.c_str());
        return -1;
    }
    Sprite* sprite = isXpImageName(filename) ? readXpFile(filename, label) : readSpriteFile(filename, label);
    if (sprite == nullptr) {
        return -1;
    }
    m_sprites[m_spriteCount++] = sprite;
    return 0;
}

Sprite* ResourceManager::getSprite(const std::string& label) const {
    for (int i = 0; i < m_spriteCount; ++i) {
        if (m_sprites[i]->getLabel() == label) {
            return m_sprites[i];
        }
    }
    return nullptr;
}

int ResourceManager::loadSound(const std::string& filename, const std::string& label) {
    return loadEntry(
        m_sounds, m_soundCount, SOUND_CAPACITY, "Sound array full.\n", filename, label,
        [&](Sound& sound, std::string& failure) { return sound.loadFromFile(filename, failure); });
}

Sound* ResourceManager::getSound(const std::string& label) {
    return findLabel(m_sounds, m_soundCount, label);
}

int ResourceManager::loadMusic(const std::string& filename, const std::string& label) {
    return loadEntry(
        m_music, m_musicCount, MUSIC_CAPACITY, "Music array full.\n", filename, label,
        [&](Music& music, std::string& failure) { return music.openFromFile(filename, failure); });
}

Music* ResourceManager::getMusic(const std::string& label) {
    return findLabel(m_music, m_musicCount, label);
}

void ResourceManager::setMuted(bool muted) {
    m_muted = muted;
    platformInUse().setMuted(muted);
}

} // namespace zn

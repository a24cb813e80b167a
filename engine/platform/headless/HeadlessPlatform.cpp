#include "platform/headless/HeadlessPlatform.h"

#include "zn/DataFile.h"

namespace zn {

namespace {

// A sound that is never heard: it plays for no time at all.
class SilentSound : public SoundPlayback {
public:
    void play(bool) override {}
    bool isPlaying() const override { return false; }
};

// A track that is never heard; it remembers only whether it was asked to loop.
class SilentMusic : public MusicPlayback {
public:
    void play(bool loop) override { m_looping = loop; }
    void stop() override {}
    void pause() override {}
    bool isPlaying() const override { return false; }
    bool isLooping() const override { return m_looping; }

private:
    bool m_looping = false;
};

} // namespace

bool HeadlessPlatform::openWindow(const WindowSettings& settings) {
    m_open = true;
    m_pictureArea = PixelArea{0, 0, settings.width, settings.height};
    return true;
}

void HeadlessPlatform::pointerPosition(int& x, int& y) const {
    x = 0;
    y = 0;
}

std::unique_ptr<SoundPlayback> HeadlessPlatform::loadSound(DataFile&) {
    return std::make_unique<SilentSound>();
}

std::unique_ptr<MusicPlayback> HeadlessPlatform::openMusic(std::unique_ptr<DataFile>) {
    return std::make_unique<SilentMusic>();
}

} // namespace zn

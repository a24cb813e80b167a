/*
 * Stands in for a window and sound device by keeping an open flag and a picture area, and by
 * handing out silent playback.
 */
#include "platform/headless/HeadlessPlatform.h"

#include "platform/SilentMusic.h"
#include "platform/SilentSound.h"
#include "zn/DataFile.h"

namespace zn {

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

// The file is owned by the parameter, so it is gone once the call ends.
std::unique_ptr<MusicPlayback> HeadlessPlatform::openMusic(std::unique_ptr<DataFile>) {
    return std::make_unique<SilentMusic>();
}

} // namespace zn

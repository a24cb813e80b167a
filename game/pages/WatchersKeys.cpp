#include "WatchersKeys.h"

#include <zn/Animation.h>
#include <zn/Frame.h>
#include <zn/Object.h>
#include <zn/Sprite.h>
#include <zn/TapeDeck.h>

#include <memory>
#include <new>
#include <string>

const char* const WATCHERS_KEYS = "::  The replay ends in a moment    Esc: end it now  ::";

namespace {

// The words by which the page's art names the player's keys.
const char* const PLAYERS_KEYS = "P: back to the title page";

// The frame with the watcher's keys centred between the side borders of the row that names the player's
// keys; the frame as it is when no row names them.
zn::Frame withWatchersKeys(const zn::Frame& frame) {
    const std::size_t width = static_cast<std::size_t>(frame.getWidth());
    std::string text = frame.getText();
    const std::string keys = WATCHERS_KEYS;
    const std::size_t found = text.find(PLAYERS_KEYS);
    if (found == std::string::npos || found % width + std::string(PLAYERS_KEYS).size() > width ||
        width < keys.size() + 2) {
        return frame;
    }
    const std::size_t rowStart = found - found % width;
    const std::size_t inside = width - 2;
    const std::size_t left = (inside - keys.size()) / 2;
    const std::string row = std::string(left, ' ') + keys + std::string(inside - left - keys.size(), ' ');
    text.replace(rowStart + 1, inside, row);
    return zn::Frame(frame.getWidth(), frame.getHeight(), text);
}

// The watched page's sprite, made from the page's own on first use; null if it cannot be made.
zn::Sprite* watchedCopyOf(const zn::Sprite& played) {
    static std::unique_ptr<zn::Sprite> copy;
    static const zn::Sprite* copiedFrom = nullptr;
    if (copy != nullptr && copiedFrom == &played) {
        return copy.get();
    }
    copy.reset(new (std::nothrow) zn::Sprite(played.getFrameCount()));
    copiedFrom = &played;
    if (copy == nullptr) {
        return nullptr;
    }
    copy->setWidth(played.getWidth());
    copy->setHeight(played.getHeight());
    copy->setColor(played.getColor());
    copy->setSlowdown(played.getSlowdown());
    copy->setLabel(played.getLabel());
    for (int index = 0; index < played.getFrameCount(); ++index) {
        copy->pushFrame(withWatchersKeys(played.getFrame(index)));
    }
    return copy.get();
}

} // namespace

void offerWatchersKeys(zn::Object* page) {
    const zn::Sprite* played = page->getAnimation().getSprite();
    if (!zn::TapeDeck::instance().isPlaying() || played == nullptr) {
        return;
    }
    zn::Sprite* watched = watchedCopyOf(*played);
    if (watched == nullptr) {
        return;
    }
    zn::Animation animation = page->getAnimation();
    animation.setSprite(watched);
    page->setAnimation(animation);
}

#include "ArcadeKeys.h"

#include "CreatureInPlay.h"
#include "GivingUp.h"
#include "MuteMark.h"
#include "PadLayouts.h"
#include "PauseNotice.h"
#include "kept/KeptState.h"

#include <zn/DisplayManager.h>
#include <zn/EventFocus.h>
#include <zn/EventKeyboard.h>
#include <zn/GameManager.h>
#include <zn/ResourceManager.h>
#include <zn/WorldManager.h>

ArcadeKeys::ArcadeKeys(Keys keys) : m_muteMark(new MuteMark) {
    setType("ArcadeKeys");
    // The program's own keys, made once for a person at the keyboard and never by a check.
    keepOutOfCheckpoints();
    setSolidity(zn::Solidity::INTANGIBLE);
    if (keys == Keys::WATCHING) {
        subscribe(zn::WATCHER_KEYBOARD_EVENT);
    } else {
        setListensWhilePaused(true);
        subscribe(zn::KEYBOARD_EVENT);
        subscribe(zn::FOCUS_EVENT);
    }
    setMuted(KeptState::instance().soundSetting().loadMuted());
}

int ArcadeKeys::handleEvent(const zn::Event* event) {
    if (event->getType() == zn::KEYBOARD_EVENT || event->getType() == zn::WATCHER_KEYBOARD_EVENT) {
        handleKey(static_cast<const zn::EventKeyboard*>(event));
        return 1;
    }
    if (event->getType() == zn::FOCUS_EVENT) {
        // A player who switches away does not come back to a lost game.
        if (!static_cast<const zn::EventFocus*>(event)->gained() && !zn::GameManager::instance().isPaused() &&
            playIsOn()) {
            pause();
        }
        return 1;
    }
    return 0;
}

void ArcadeKeys::handleKey(const zn::EventKeyboard* keyboard) {
    if (keyboard->getAction() != zn::KeyboardAction::PRESSED) {
        return;
    }
    switch (keyboard->getKey()) {
    case zn::Key::ESCAPE:
        togglePause();
        break;
    case zn::Key::Q:
        // Q in play is the creature's first attack; only a paused game is given up.
        if (pausedNow()) {
            giveUp();
        }
        break;
    case zn::Key::M: {
        const bool muted = !zn::ResourceManager::instance().isMuted();
        setMuted(muted);
        KeptState::instance().soundSetting().saveMuted(muted);
        break;
    }
    case zn::Key::F11:
        toggleFullScreen();
        break;
    case zn::Key::ENTER:
        if (keyboard->withAlt()) {
            toggleFullScreen();
        }
        break;
    default:
        break;
    }
}

void ArcadeKeys::togglePause() {
    if (zn::GameManager::instance().isPaused()) {
        resume();
    } else if (playIsOn()) {
        pause();
    }
}

void ArcadeKeys::pause() {
    zn::GameManager::instance().setPaused(true);
    // The creature may have died in the frame that asked for the pause, and taken the music with it.
    zn::Music* music = zn::ResourceManager::instance().getMusic("battle");
    if (music != nullptr && music->isPlaying()) {
        music->pause();
        m_pausedMusic = music;
    }
    m_notice = new PauseNotice;
    PadLayouts::usePaused();
}

void ArcadeKeys::resume() {
    zn::GameManager::instance().setPaused(false);
    PadLayouts::usePlay();
    if (m_pausedMusic != nullptr) {
        // A paused track plays on from where it stopped.
        m_pausedMusic->play(true);
        m_pausedMusic = nullptr;
    }
    if (m_notice != nullptr) {
        zn::WorldManager::instance().queueDeletion(m_notice);
        m_notice = nullptr;
    }
}

void ArcadeKeys::giveUp() {
    GivingUp::ask();
    // The creature leaves the world at the next update, and its end stops the paused battle music for good.
    m_pausedMusic = nullptr;
    resume();
}

void ArcadeKeys::setMuted(bool muted) {
    zn::ResourceManager::instance().setMuted(muted);
    m_muteMark->show(muted);
}

void ArcadeKeys::toggleFullScreen() {
    zn::DisplayManager& display = zn::DisplayManager::instance();
    display.setFullScreen(!display.isFullScreen());
}

bool ArcadeKeys::playIsOn() {
    return creatureInPlay() != nullptr && !GivingUp::isAsked();
}

bool ArcadeKeys::pausedNow() {
    const zn::GameManager& game = zn::GameManager::instance();
    return game.isFramePaused() && game.isPaused();
}

#include "GameStart.h"

#include "BestScoresPage.h"
#include "ChooseCreatureNotice.h"
#include "GivingUp.h"
#include "PadLayouts.h"
#include "arena/Obstacle.h"
#include "arena/Spawner.h"
#include "arena/Wall.h"
#include "creatures/Attack.h"
#include "creatures/NewCreature.h"
#include "creatures/Player.h"
#include "hud/CooldownDisplay.h"
#include "hud/HealthDisplay.h"
#include "hud/Points.h"
#include "replays/CalendarSecond.h"
#include "replays/GameRandom.h"
#include "replays/Replays.h"
#include "resources/Roster.h"

#include <zn/EventKeyboard.h>
#include <zn/GameManager.h>
#include <zn/ResourceManager.h>
#include <zn/WorldManager.h>

namespace {

// Each creature's guide page has its state, in the roster's order.
static_assert(GameStart::BEST_SCORES - GameStart::GUIDE_SPARKIT == ROSTER_SIZE,
              "every creature of the roster has the state of its guide page");

GameStart::State guideStateOf(int rosterIndex) {
    return static_cast<GameStart::State>(GameStart::GUIDE_SPARKIT + rosterIndex);
}

bool isGuideState(GameStart::State state) {
    return state >= GameStart::GUIDE_SPARKIT && state < guideStateOf(ROSTER_SIZE);
}

// The label of the select page that marks the chosen creature.
std::string selectPageFor(const std::string& character) {
    const int index = rosterIndexOfLabel(character);
    return index < 0 ? "charselect0" : ROSTER[index].selectPage;
}

// The next value of the game's generator, modulo n.
int draw(int n) {
    return GameRandom::instance().next() % n;
}

// Two spawners on the middle of each edge of the world, outside the walls: the first four release
// Snareballs, the last four Staticores.
void createSpawners(const zn::Box& bounds) {
    const float h = bounds.getWidth();
    const float v = bounds.getHeight();
    const float cx = bounds.getCorner().getX();
    const float cy = bounds.getCorner().getY();
    const int places[4][2] = {{static_cast<int>(h * 0.5f + cx), static_cast<int>(cy)},
                              {static_cast<int>(h * 0.5f + cx), static_cast<int>(v)},
                              {static_cast<int>(cx), static_cast<int>(v * 0.5f + cy)},
                              {static_cast<int>(h), static_cast<int>(v * 0.5f + cy)}};
    for (int kind = 1; kind <= 2; ++kind) {
        for (const auto& place : places) {
            new Spawner(kind, place[0], place[1]);
        }
    }
}

// Creates one obstacle at the integer parts of (x, y).
void obstacle(const char* sprite, float x, float y) {
    new Obstacle(sprite, static_cast<int>(x), static_cast<int>(y));
}

// The block right of the centre, then six bars at random places. Where a place has two random terms the
// first draw gives the y term and the second the x term.
void createObstacles(const zn::Box& bounds) {
    const float h = bounds.getWidth();
    const float v = bounds.getHeight();
    obstacle("obstacleRec", h * 0.5f + 20.0f, v * 0.5f);
    struct Bar {
        const char* sprite;
        int xRange;
        float xBase;
        int yRange;
        float yBase;
    };
    const Bar bars[] = {
        {"obstacleVertical", 15, 2.0f * h / 6.0f, 15, v / 9.0f},
        {"obstacleVertical", 15, 5.0f * h / 7.0f, 15, 2.0f * v / 6.0f},
        {"obstacleVertical", 15, 5.0f * h / 7.0f, 15, 4.0f * v / 6.0f},
        {"obstacleVertical", 15, 2.0f * h / 6.0f, 15, 4.0f * v / 6.0f},
        {"obstacleHorizontal", 30, 3.0f * h / 6.0f, 10, 2.0f * v / 9.0f},
        {"obstacleHorizontal", 15, h * 0.125f, 15, 3.0f * v / 6.0f},
    };
    for (const Bar& bar : bars) {
        const float y = static_cast<float>(draw(bar.yRange)) + bar.yBase;
        const float x = static_cast<float>(draw(bar.xRange)) + bar.xBase;
        obstacle(bar.sprite, x, y);
    }
}

} // namespace

GameStart::GameStart() {
    setSprite("gamestart");
    setType("GameStart");
    setLocation(zn::ViewLocation::CENTER_CENTER);
    subscribe(zn::KEYBOARD_EVENT);
    PadLayouts::usePages();
    m_music = zn::ResourceManager::instance().getMusic("menu");
    if (m_music != nullptr) {
        m_music->play(true);
    }
}

int GameStart::handleEvent(const zn::Event* event) {
    if (event->getType() != zn::KEYBOARD_EVENT) {
        return 0;
    }
    handleKeyboard(static_cast<const zn::EventKeyboard*>(event));
    return 1;
}

int GameStart::draw() {
    if (m_state == BEST_SCORES) {
        return 0;
    }
    return Object::draw();
}

void GameStart::handleKeyboard(const zn::EventKeyboard* keyboard) {
    // One press moves one page: held keys and releases do nothing.
    if (keyboard->getAction() != zn::KeyboardAction::PRESSED) {
        return;
    }
    const zn::Key key = keyboard->getKey();
    if (isGuideState(m_state)) {
        if (key == zn::Key::B) {
            showSelectPage();
        }
        return;
    }
    switch (m_state) {
    case TITLE:
        handleTitleKey(key);
        break;
    case INSTRUCTIONS:
        if (key == zn::Key::B) {
            show("gamestart", TITLE);
        }
        break;
    case SELECT:
        handleSelectKey(key);
        break;
    case BEST_SCORES:
        // The best-scores page takes itself away on the same key.
        if (key == zn::Key::B) {
            show("gamestart", TITLE);
        }
        break;
    default:
        break;
    }
}

void GameStart::handleTitleKey(zn::Key key) {
    switch (key) {
    case zn::Key::C:
        showSelectPage();
        break;
    case zn::Key::I:
        show("instructions", INSTRUCTIONS);
        break;
    case zn::Key::P:
    // R, play again, starts the chosen creature's game as P does: a game that R started from the game-over
    // page is played back from this page.
    case zn::Key::R:
        if (!m_character.empty()) {
            startGame();
        } else if (key == zn::Key::P) {
            askForACreature();
        }
        break;
    case zn::Key::Q:
        // In a web page there is nothing to quit to: the tab stays, so the title page does too.
        if (zn::GameManager::instance().canQuit()) {
            zn::GameManager::instance().requestStop();
        }
        break;
    case zn::Key::H:
        showBestScores();
        break;
    default:
        break;
    }
}

void GameStart::handleSelectKey(zn::Key key) {
    if (key == zn::Key::B) {
        show("gamestart", TITLE);
        return;
    }
    for (int index = 0; index < ROSTER_SIZE; ++index) {
        if (key == ROSTER[index].guideKey) {
            show(ROSTER[index].guidePage, guideStateOf(index));
            return;
        }
        if (key == ROSTER[index].choiceKey) {
            chooseCharacter(ROSTER[index].label);
            return;
        }
    }
}

void GameStart::show(const std::string& spriteLabel, State state) {
    takeNoticeAway();
    setSprite(spriteLabel);
    // Drawn at once as well as in the frame's drawing pass, which also moves its animation on by one.
    draw();
    m_state = state;
}

void GameStart::showSelectPage() {
    show(selectPageFor(m_character), SELECT);
}

void GameStart::chooseCharacter(const std::string& character) {
    m_character = character;
    show("gamestart", TITLE);
}

void GameStart::showBestScores() {
    takeNoticeAway();
    m_state = BEST_SCORES;
    new BestScoresPage;
}

void GameStart::askForACreature() {
    if (m_notice == nullptr) {
        m_notice = new ChooseCreatureNotice;
    }
}

void GameStart::takeNoticeAway() {
    if (m_notice != nullptr) {
        zn::WorldManager::instance().queueDeletion(m_notice);
        m_notice = nullptr;
    }
}

void GameStart::playWith(const std::string& character) {
    m_character = character;
    // The game-over page swept the finished game whole, its flying attacks too: nothing of it plays on.
    beginGame(false);
}

void GameStart::startGame() {
    beginGame(anEarlierAttackFlies());
}

void GameStart::beginGame(bool earlierAttackFlies) {
    Replays::instance().gameStarted(m_character, earlierAttackFlies);
    if (m_music != nullptr) {
        m_music->stop();
    }
    zn::WorldManager& world = zn::WorldManager::instance();
    // The health display exists before the creature, which announces its starting health when made.
    new HealthDisplay;
    Player* creature = newCreature(m_character);
    if (creature == nullptr) {
        return;
    }
    PadLayouts::usePlay();
    // Before the rest of the field: a game given up ends before the score counts or an enemy comes.
    new GivingUp;
    new CooldownDisplay(creature->getAttack1Name(), zn::ViewLocation::BOTTOM_LEFT);
    new CooldownDisplay(creature->getAttack2Name(), zn::ViewLocation::BOTTOM_RIGHT);
    new Points;
    world.followObject(creature);
    // The title page is done once play starts: a second P in this frame must not build a second field.
    unsubscribe(zn::KEYBOARD_EVENT);
    world.queueDeletion(this);
    seedFromCalendarSecond();
    const zn::Box bounds = world.getBoundary();
    createSpawners(bounds);
    createObstacles(bounds);
    for (const char* side : {"top", "bottom", "left", "right"}) {
        new Wall(side);
    }
}

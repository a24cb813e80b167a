// A program outside the engine's source tree, built against an installed engine: it starts the headless
// engine, lets one object move for three frames and prints where it ended, which only the engine's own
// update can have put it.
#include <zn/GameManager.h>
#include <zn/LogManager.h>
#include <zn/Object.h>
#include <zn/Vector.h>

#include <cstdio>

int main() {
    zn::LogManager::instance().setFileName("");
    zn::GameManager& game = zn::GameManager::instance();
    if (game.startHeadless() != 0) {
        std::fprintf(stderr, "outside: the engine did not start\n");
        return 1;
    }
    zn::Object* walker = new zn::Object;
    walker->setPosition(zn::Vector(10.0f, 5.0f));
    walker->setVelocity(zn::Vector(2.0f, 1.0f));
    for (int frame = 0; frame < 3; frame++) {
        game.runFrame();
    }
    const zn::Vector position = walker->getPosition();
    std::printf("outside: the walker is at %g %g\n", position.getX(), position.getY());
    game.stop();
    return 0;
}

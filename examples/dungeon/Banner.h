#pragma once

#include <zn/Object.h>

// The game's name in a framed banner, from a sprite file in UTF-8 with colours of its own, standing at the
// top right of the map for the first seconds of the game.
class Banner : public zn::Object {
public:
    Banner();

    int handleEvent(const zn::Event* event) override;

private:
    int m_stepsLeft;
};

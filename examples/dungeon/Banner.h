#pragma once

#include <zn/Object.h>

#include <string>

// The game's name in a framed banner, standing at the top right of the map for the first seconds of the
// game: from a sprite file in UTF-8 with colours of its own ("banner"), or from a REXPaint image with a
// colour for every cell ("emblem").
class Banner : public zn::Object {
public:
    // The banner of the sprite `label`, 24 cells wide, `rowsDown` rows below the first banner's place.
    Banner(const std::string& label, int rowsDown);

    int handleEvent(const zn::Event* event) override;

private:
    int m_stepsLeft;
};

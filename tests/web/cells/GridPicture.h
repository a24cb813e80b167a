#pragma once

#include <zn/Object.h>

/// Draws a whole screen of cells of code points every frame, the same in every frame: bright glyphs of every
/// kind (letters, Latin-1, box drawing, blocks and shades, a code point the font lacks) on dark fills, black
/// fills, and cells without a fill. With `asQuads`, each frame also outlines a box outside the view, which no
/// grid of cells holds, so that the same cells are drawn as quads.
class GridPicture : public zn::Object {
public:
    explicit GridPicture(bool asQuads);
    int draw() override;

private:
    bool m_asQuads;
};

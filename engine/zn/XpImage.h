#pragma once

#include <string>

namespace zn {

class Sprite;

/// The largest REXPaint image read, in bytes as stored (compressed): 8 MiB.
const long long XP_FILE_LIMIT = 8LL << 20;
/// The most bytes an image may inflate to: 8 MiB, some 800 000 cells over all its layers. A file whose gzip
/// trailer states more is refused before anything is inflated.
const long long XP_INFLATED_LIMIT = 8LL << 20;
/// The most layers an image may have.
const int XP_MOST_LAYERS = 16;
/// The most cells a layer may have a side.
const int XP_MOST_CELLS_A_SIDE = 1000;

/// Reads a REXPaint image (.xp) into a sprite of one frame whose cells hold a code point, a foreground and
/// a background each. The file is gzip-compressed; inflated it holds a 32-bit version, a 32-bit layer count,
/// then each layer: its 32-bit width and height, and width x height cells column by column, each a 32-bit
/// glyph code (code page 437), the foreground's red, green and blue bytes, then the background's; all
/// little-endian. Layers are merged top over bottom: a cell whose background is (255, 0, 255) is transparent
/// and shows the layer below, and where every layer is transparent the sprite's cell is a blank with a
/// transparent background, which draws nothing. Glyph code 0 is a blank too, as REXPaint shows it.
///
/// The file must be a regular file (after following links) of at most XP_FILE_LIMIT bytes, one gzip member
/// whose header, stream, checksum and length all agree, inflating to at most XP_INFLATED_LIMIT bytes, with 1
/// to XP_MOST_LAYERS layers of the same size, 1 to XP_MOST_CELLS_A_SIDE cells a side, and nothing after the
/// last layer. Anything else is refused with "Failed to read REXPaint image FILE: FAULT." in the log. Every
/// size is checked before anything is allocated for it. Returns the new sprite, labelled, or null.
Sprite* readXpFile(const std::string& filename, const std::string& label);

/// Reads a REXPaint image from the bytes of its file, as readXpFile() does once it has read them, with the
/// same messages; `filename` only names the file in them. Returns the new sprite, labelled, or null.
Sprite* readXpImage(const std::string& bytes, const std::string& filename, const std::string& label);

} // namespace zn

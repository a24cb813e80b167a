#pragma once

namespace zn {

/// The number of characters of code page 437, the layout of the common 16 x 16 tilesets and of the glyphs of
/// REXPaint images.
const int CP437_SIZE = 256;

/// The Unicode code point of the code page 437 character `index` (0 to 255): the symbols of the old PC's
/// screen font for 1 to 31 and 127 (U+263A, U+263B, ... U+2302), ASCII for 32 to 126, and the accented
/// letters, box drawing and mathematical signs from 128 on; U+0000 for 0 and for an index out of range.
char32_t cp437CodePoint(int index);

/// The code page 437 index of the code point, 0 to 255; -1 when code page 437 has no such character.
int cp437Index(char32_t codePoint);

} // namespace zn

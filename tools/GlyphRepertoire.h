#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

/// The code points whose glyphs the build bakes for a page's cells unless a game names more: printable ASCII,
/// Latin-1's printable half (U+00A0 to U+00FF), box drawing (U+2500 to U+257F), block elements (U+2580 to
/// U+259F), every character of code page 437 and the replacement character U+FFFD.

/// The characters of code page 437, the original IBM PC's, as Unicode code points by their byte: the
/// pictures of its control bytes (a smiling face for 1 ...), ASCII, and above 127 accented letters, box
/// drawing, shades, Greek letters and mathematical signs. Byte 0 is U+0000, which draws nothing.
extern const std::array<std::uint32_t, 256> CODE_PAGE_437;

/// The default repertoire, in ascending order, each code point once.
std::vector<std::uint32_t> defaultRepertoire();

/// Adds the code points named in `list` to `codePoints`, which stays ascending with each code point once.
/// The list is hexadecimal code points or ranges of them, separated by commas or blanks, each with or
/// without "U+": "2190-21FF, U+263A". False, with `failure` telling which item and why, for an item that is
/// not a code point or a range of them from low to high.
bool addCodePoints(const std::string& list, std::vector<std::uint32_t>& codePoints, std::string& failure);

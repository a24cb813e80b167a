#pragma once

#include "Frame.h"

#include <istream>
#include <string>
#include <vector>

namespace zn {

class Sprite;

/// The lines of one section of a sprite file, in file order.
using SectionLines = std::vector<std::string>;

/// How the rows of a sprite file's frames are read.
enum class RowText {
    BYTES, ///< Single-byte text: each byte is one cell.
    UTF8,  ///< UTF-8: each code point is one cell.
};

/// Reads a sprite file: a header of fields, a body of frames and a footer with a version, each between
/// `<NAME>` and `</NAME>` lines. Every fault is written to the log with the number of the line where it was
/// found, and the file is then loaded not at all. The colour may be a name or `#RRGGBB`, and an optional
/// header line `background #RRGGBB` gives a colour drawn under every cell; a value after `#` that is not six
/// hex digits refuses the file. Rows are UTF-8, a code point a cell, when the file gives either RGB colour
/// (a row that is not valid UTF-8 then refuses it) or when every line its frames take is valid UTF-8;
/// otherwise they are single-byte text, a byte a cell. Only a regular file (after following links) of at most
/// SPRITE_FILE_LIMIT bytes (ResourceManager.h) is read; any other is "Failed to open file", followed by a
/// line that says why. The sprite has room for no more frames than the body holds, whatever the header's
/// count; a count of 0 or below loads a sprite of no frames, with a line naming the file. Returns the new
/// sprite, labelled, or null on failure.
Sprite* readSpriteFile(const std::string& filename, const std::string& label);

/// Reads a sprite from `file`, already open, as readSpriteFile does once it has opened the file, with the
/// same messages; `filename` only names the file in them. Returns the new sprite, labelled, or null on
/// failure.
Sprite* readSprite(std::istream& file, const std::string& filename, const std::string& label);

/// The next line without its line feed and one carriage return before it; "" at the end of the file, and
/// for a last line that has no line feed.
std::string readLine(std::istream& file);

/// The lines between `<name>` and `</name>`, advancing `lineNumber` past the section. Empty on failure,
/// after writing which delimiter was missing, or for a section with no lines.
SectionLines readSection(std::istream& file, const std::string& name, int& lineNumber);

/// The integer after the first line that begins with `name` and one separator character, read as atoi
/// reads but saturating instead of overflowing; that line is removed. -1 if no line begins with `name`.
int takeIntField(SectionLines& lines, const std::string& name);

/// The text after the first line that begins with `name` and one separator character; that line is
/// removed. "" if no line begins with `name`.
std::string takeStringField(SectionLines& lines, const std::string& name);

/// Reads one frame's rows and its "end" line from `lines`, starting at index `next`, and advances `next` and
/// `lineNumber` past them; a row's width counts its bytes, or its code points when `rows` is UTF8. An empty
/// frame, after writing why, when a row has the wrong width, a UTF-8 row is not valid UTF-8, a row or "end"
/// is missing, or `height <= 0`. A frame of UTF-8 rows with a code point beyond ASCII holds code points;
/// any other holds bytes.
Frame parseFrame(const SectionLines& lines, std::size_t& next, int width, int height, int& lineNumber,
                 RowText rows = RowText::BYTES);

} // namespace zn

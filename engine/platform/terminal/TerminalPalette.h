#pragma once

#include "zn/Color.h"

#include <cstdint>
#include <string>

namespace zn {

/// How many colours a terminal shows, and how a drawing colour is written for it. A terminal tells its
/// depth through its environment: COLORTERM "truecolor" or "24bit" for any 24-bit colour, a TERM ending in
/// "-256color" for the xterm palette of 256, and otherwise the 16 colours every terminal has. Colours are
/// taken to the nearest one of the depth, measured in the xterm palette's own values.
class TerminalPalette {
public:
    /// The depths of colour a terminal can have.
    enum class Depth { SIXTEEN, PALETTE_256, TRUE_COLOR };

    /// The depth a terminal with these values of TERM and COLORTERM has; either may be null (unset).
    static Depth depthOf(const char* term, const char* colorTerm);

    /// A palette of the depth.
    explicit TerminalPalette(Depth depth);

    /// The depth of the palette.
    Depth depth() const { return m_depth; }
    /// The colour as the terminal shows it: the RGB value itself at 24 bits, else the index of the nearest
    /// colour of the palette. Two colours with the same code look the same on the terminal.
    std::uint32_t codeOf(DrawingColor color) const;
    /// The parameters of a select-graphic-rendition sequence that make a colour of codeOf() the foreground
    /// (or the background): "38;2;R;G;B", "38;5;N", or "31" / "91" and their background kin.
    std::string parametersOf(std::uint32_t code, bool background) const;

private:
    Depth m_depth;
};

} // namespace zn

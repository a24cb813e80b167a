/*
 * Builds lists of Unicode code points that end up ascending and free of duplicates. Both public
 * functions append freely, repeats and all, to one vector and put it in order in a single pass at
 * the end. Text goes through three steps: it is cut into items at commas and blanks, each item is
 * split at its dash, and each end is checked as hexadecimal before its range is appended.
 */
#include "GlyphRepertoire.h"

#include "zn/Utf8.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

// clang-format off
const std::array<std::uint32_t, 256> CODE_PAGE_437 = {
    // 0x00: the pictures the original display showed for the control bytes.
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
    // 0x20: ASCII.
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302,
    // 0x80: accented letters and currency signs.
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    // 0xB0: shades, and single and double lines.
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    // 0xE0: Greek letters and mathematical signs.
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};
// clang-format on

namespace {

const std::uint32_t LAST_CODE_POINT = 0x10FFFF;

// Both ends are included. `last` must stay below 0xFFFFFFFF, or the counter would wrap to 0 and
// the loop never end; parsed input is capped at LAST_CODE_POINT.
void addRange(std::uint32_t first, std::uint32_t last, std::vector<std::uint32_t>& codePoints) {
    for (std::uint32_t codePoint = first; codePoint <= last; ++codePoint) {
        codePoints.push_back(codePoint);
    }
}

// std::unique drops only equal neighbours, so the sort must come first: 41, 20, 41 becomes 20, 41,
// 41 and then 20, 41.
void sortOnce(std::vector<std::uint32_t>& codePoints) {
    std::sort(codePoints.begin(), codePoints.end());
    codePoints.erase(std::unique(codePoints.begin(), codePoints.end()), codePoints.end());
}

// The code point written in hexadecimal, with or without "U+"; false when it is not one.
bool parseCodePoint(const std::string& text, std::uint32_t& codePoint) {
    std::size_t from = 0;
    // A bare "U+" is too short to lose its prefix, so it fails the digit check below.
    if (text.size() > 2 && (text[0] == 'U' || text[0] == 'u') && text[1] == '+') {
        from = 2;
    }
    const std::string digits = text.substr(from);
    // strtoul would accept signs, leading blanks and "0x", so every character is checked first.
    // Six digits cannot overflow it; leading zeros count, so "0000041" is refused.
    if (digits.empty() || digits.size() > 6 || !std::all_of(digits.begin(), digits.end(), [](char c) {
            return std::isxdigit(static_cast<unsigned char>(c));
        })) {
        return false;
    }
    codePoint = static_cast<std::uint32_t>(std::strtoul(digits.c_str(), nullptr, 16));
    // Six digits reach FFFFFF, so "110000" gets this far and is refused here.
    return codePoint <= LAST_CODE_POINT;
}

bool addItem(const std::string& item, std::vector<std::uint32_t>& codePoints, std::string& failure) {
    const std::size_t dash = item.find('-');
    std::uint32_t first = 0;
    std::uint32_t last = 0;
    // A lone code point is parsed into both ends and becomes a range of one. Otherwise the first
    // dash splits the item: "1-2-3" leaves "2-3", which is no number, and "-41" leaves an empty
    // first half; both fail.
    const bool parsed = dash == std::string::npos ? parseCodePoint(item, first) && parseCodePoint(item, last)
                                                  : parseCodePoint(item.substr(0, dash), first) &&
                                                        parseCodePoint(item.substr(dash + 1), last);
    if (!parsed) {
        failure = "\"" + item + "\" is not a code point (hexadecimal, U+0 to U+10FFFF) or a range of them";
        return false;
    }
    if (first > last) {
        failure = "the range \"" + item + "\" runs from high to low";
        return false;
    }
    addRange(first, last, codePoints);
    return true;
}

} // namespace

std::vector<std::uint32_t> defaultRepertoire() {
    std::vector<std::uint32_t> codePoints;
    addRange(0x20, 0x7E, codePoints);
    addRange(0xA0, 0xFF, codePoints);
    addRange(0x2500, 0x259F, codePoints);
    for (std::uint32_t codePoint : CODE_PAGE_437) {
        // Drops only the U+0000 of byte 0; the pictures for the other control bytes have code
        // points far above 0x20.
        if (codePoint >= 0x20) {
            codePoints.push_back(codePoint);
        }
    }
    codePoints.push_back(zn::REPLACEMENT_CHARACTER);
    sortOnce(codePoints);
    return codePoints;
}

bool addCodePoints(const std::string& list, std::vector<std::uint32_t>& codePoints, std::string& failure) {
    std::string item;
    // Runs one step past the last character, so that the end of the list closes the final item as
    // a separator would.
    for (std::size_t at = 0; at <= list.size(); ++at) {
        const bool separator =
            at == list.size() || list[at] == ',' || std::isspace(static_cast<unsigned char>(list[at]));
        if (!separator) {
            item += list[at];
            continue;
        }
        // Neighbouring separators, as in "41, 42", leave an empty item, which is skipped. Blanks
        // around a dash split the range, and the lone "-" is then refused. A failure returns
        // before the sort, with earlier items already appended.
        if (!item.empty() && !addItem(item, codePoints, failure)) {
            return false;
        }
        item.clear();
    }
    sortOnce(codePoints);
    return true;
}

/*
 * Converts between UTF-8 bytes and code points. Both decoders walk the text by the length that
 * decodeAt reports, and differ in what a length of 0 does: decodeUtf8 stops and fails, while
 * decodeUtf8Replacing puts in a replacement character and goes on. Decoding and encoding share
 * isUnicodeScalar, so neither yields a surrogate or a value above 0x10FFFF.
 */
#include "zn/Utf8.h"

namespace zn {

namespace {

// One code point read from the text: its value and its length in bytes, 0 when the bytes there start no
// valid sequence.
struct Decoded {
    char32_t codePoint;
    std::size_t length;
};

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The caller must keep `at` below the text's size, since the lead byte is read unchecked.
Decoded decodeAt(const std::string& text, std::size_t at) {
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        return {lead, 1};
    }
    std::size_t length = 0;
    char32_t codePoint = 0;
    // The smallest value each length may encode: anything below it has a shorter form.
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07;
        smallest = 0x10000;
    } else {
        return {0, 0};
    }
    // Subtracting cannot wrap, as `at` is inside the text, and it keeps the loop below from
    // reading past the end.
    if (text.size() - at < length) {
        return {0, 0};
    }
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char byte = static_cast<unsigned char>(text[at + i]);
        if (!isContinuation(byte)) {
            return {0, 0};
        }
        // Each continuation byte adds six low bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    // C0 80 would decode to 0, which is below 0x80 and so is refused as an overlong form.
    if (codePoint < smallest || !isUnicodeScalar(codePoint)) {
        return {0, 0};
    }
    return {codePoint, length};
}

} // namespace

bool isUnicodeScalar(char32_t codePoint) {
    return codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
}

// On failure `codePoints` keeps what was decoded before the bad byte; `badByte` is written only
// then, and may be null.
bool decodeUtf8(const std::string& text, std::u32string& codePoints, std::size_t* badByte) {
    codePoints.clear();
    for (std::size_t at = 0; at < text.size();) {
        const Decoded decoded = decodeAt(text, at);
        if (decoded.length == 0) {
            if (badByte != nullptr) {
                *badByte = at;
            }
            return false;
        }
        codePoints.push_back(decoded.codePoint);
        at += decoded.length;
    }
    return true;
}

std::u32string decodeUtf8Replacing(const std::string& text) {
    std::u32string codePoints;
    for (std::size_t at = 0; at < text.size();) {
        const Decoded decoded = decodeAt(text, at);
        codePoints.push_back(decoded.length == 0 ? REPLACEMENT_CHARACTER : decoded.codePoint);
        // Skipping a single bad byte lets decoding resume at the next valid lead; a cut-off E2 82
        // therefore gives two replacements.
        at += decoded.length == 0 ? 1 : decoded.length;
    }
    return codePoints;
}

std::string encodeUtf8(char32_t codePoint) {
    if (!isUnicodeScalar(codePoint)) {
        codePoint = REPLACEMENT_CHARACTER;
    }
    std::string bytes;
    if (codePoint < 0x80) {
        bytes += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        // The lead takes the bits above the low six: 0xE9 becomes C3 A9.
        bytes += static_cast<char>(0xC0 | (codePoint >> 6));
        bytes += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        bytes += static_cast<char>(0xE0 | (codePoint >> 12));
        bytes += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        bytes += static_cast<char>(0xF0 | (codePoint >> 18));
        bytes += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        bytes += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    return bytes;
}

} // namespace zn

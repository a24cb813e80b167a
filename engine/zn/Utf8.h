#pragma once

#include <cstddef>
#include <string>

namespace zn {

/// The code point drawn in place of one that is not a character, or that the font lacks: U+FFFD.
const char32_t REPLACEMENT_CHARACTER = 0xFFFD;

/// Whether the code point is a Unicode scalar value: at most U+10FFFF and not a surrogate (U+D800 to U+DFFF).
bool isUnicodeScalar(char32_t codePoint);

/// Decodes UTF-8 text into `codePoints`, strictly: every sequence must be the shortest form of a Unicode
/// scalar value. True when the whole text is valid. False at the first byte that starts no valid sequence
/// (a stray continuation byte, an overlong form, a surrogate, a value above U+10FFFF, a sequence cut short);
/// `codePoints` then holds what came before it and `badByte`, when given, its offset in the text.
bool decodeUtf8(const std::string& text, std::u32string& codePoints, std::size_t* badByte = nullptr);

/// Decodes UTF-8 text as far as it goes, each byte that starts no valid sequence read as
/// REPLACEMENT_CHARACTER: for text that is shown whatever it holds.
std::u32string decodeUtf8Replacing(const std::string& text);

/// The UTF-8 bytes of a code point; those of REPLACEMENT_CHARACTER for one that is not a scalar value.
std::string encodeUtf8(char32_t codePoint);

} // namespace zn

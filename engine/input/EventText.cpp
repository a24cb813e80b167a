#include "zn/EventText.h"

#include "zn/Utf8.h"

namespace zn {

namespace {

const char32_t LAST_C0_CONTROL = 0x1F;
const char32_t DELETE_CHARACTER = 0x7F;
const char32_t LAST_C1_CONTROL = 0x9F;
// Where macOS and some X servers put the function, arrow and editing keys as "characters".
const char32_t FIRST_KEY_CHARACTER = 0xF700;
const char32_t LAST_KEY_CHARACTER = 0xF8FF;

} // namespace

std::string EventText::getText() const {
    return encodeUtf8(m_codePoint);
}

bool isTypedCharacter(char32_t codePoint) {
    if (!isUnicodeScalar(codePoint) || codePoint <= LAST_C0_CONTROL) {
        return false;
    }
    if (codePoint >= DELETE_CHARACTER && codePoint <= LAST_C1_CONTROL) {
        return false;
    }
    return codePoint < FIRST_KEY_CHARACTER || codePoint > LAST_KEY_CHARACTER;
}

} // namespace zn

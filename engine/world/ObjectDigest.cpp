/*
 * Holds an object's state as named values and turns each value into one word of text and back.
 * Floats are carried as their bit patterns, so a value survives the trip through text exactly.
 * Names, types and values contain no blanks, which lets a line of them be split at its spaces. The
 * public ways to add a value check name, room and duplicates, while the engine's known values skip
 * these checks.
 */
#include "zn/ObjectDigest.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

namespace zn {

namespace {

const int FLOAT_HEX_DIGITS = 8;
// Object::digest adds eleven values of its own, which leaves room for nine of a subclass before
// the list has to grow.
const std::size_t ROOM_FOR_VALUES = 20;

float floatOfBits(std::int64_t bits) {
    const std::uint32_t word = static_cast<std::uint32_t>(bits);
    float value = 0.0f;
    std::memcpy(&value, &word, sizeof value);
    return value;
}

// The 32 bits are widened without a sign, so the result lies between 0 and 4294967295. Since bits
// are kept and not amounts, 0.0 and -0.0 give different results.
std::int64_t bitsOfFloat(float value) {
    std::uint32_t word = 0;
    std::memcpy(&word, &value, sizeof word);
    return word;
}

// Lower case only, as the %x in text() writes it.
bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

bool readFloatBits(const std::string& word, std::int64_t* bits) {
    // The word is an f and eight digits: 1.0 is "f3f800000".
    if (word.size() != FLOAT_HEX_DIGITS + 1 || word[0] != 'f') {
        return false;
    }
    std::int64_t read = 0;
    for (std::size_t i = 1; i < word.size(); ++i) {
        if (!isHexDigit(word[i])) {
            return false;
        }
        read = read * 16 + (word[i] <= '9' ? word[i] - '0' : word[i] - 'a' + 10);
    }
    *bits = read;
    return true;
}

bool readWhole(const std::string& word, std::int64_t* value) {
    // The sign is not a digit, so the digits start one place later after it; a lone "-" or an
    // empty word has none and is refused.
    const std::size_t first = !word.empty() && word[0] == '-' ? 1 : 0;
    // Nineteen digits always fit in 64 bits; a digest never holds more.
    if (word.size() == first || word.size() - first > 18) {
        return false;
    }
    std::int64_t read = 0;
    for (std::size_t i = first; i < word.size(); ++i) {
        if (word[i] < '0' || word[i] > '9') {
            return false;
        }
        read = read * 10 + (word[i] - '0');
    }
    *value = first == 1 ? -read : read;
    return true;
}

// Makes a type fit to stand as one word in a line: "Big Rock" becomes "Big_Rock", and an empty
// type becomes "_". Without this a blank in a type would shift the words that follow it.
std::string oneWord(const std::string& type) {
    std::string word = type.substr(0, DIGEST_TYPE_LENGTH);
    for (char& c : word) {
        // The cast keeps bytes above 127 from counting as negative, and so as control characters,
        // where char is signed.
        if (static_cast<unsigned char>(c) <= ' ' || c == '\x7f') {
            c = '_';
        }
    }
    return word.empty() ? "_" : word;
}

} // namespace

std::string DigestValue::text() const {
    if (!isFloat) {
        return std::to_string(value);
    }
    // Room for the f, eight digits and the closing null.
    char hex[FLOAT_HEX_DIGITS + 2];
    std::snprintf(hex, sizeof hex, "f%08" PRIx32, static_cast<std::uint32_t>(value));
    return hex;
}

std::string DigestValue::shown() const {
    if (!isFloat) {
        return std::to_string(value);
    }
    char decimal[40];
    // Nine significant digits tell any two floats apart: 0.1f is shown as "0.100000001
    // (f3dcccccd)".
    std::snprintf(decimal, sizeof decimal, "%.9g", static_cast<double>(floatOfBits(value)));
    return std::string(decimal) + " (" + text() + ")";
}

bool DigestValue::readText(const std::string& word) {
    std::int64_t read = 0;
    // The two forms cannot be confused, since a whole number starts with a digit or a minus and a
    // float with an f.
    if (readFloatBits(word, &read)) {
        value = read;
        isFloat = true;
        return true;
    }
    if (readWhole(word, &read)) {
        value = read;
        isFloat = false;
        return true;
    }
    return false;
}

bool DigestValue::isName(const std::string& name) {
    if (name.empty() || name.size() > static_cast<std::size_t>(DIGEST_NAME_LENGTH)) {
        return false;
    }
    for (char c : name) {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) {
            return false;
        }
    }
    return true;
}

ObjectDigest::ObjectDigest(int id, const std::string& type) : m_id(id), m_type(oneWord(type)) {
    // The engine's values and a few of the game's, without growing the list value by value.
    m_values.reserve(ROOM_FOR_VALUES);
}

int ObjectDigest::addFloat(const std::string& name, float value) {
    DigestValue added;
    added.name = name;
    added.value = bitsOfFloat(value);
    added.isFloat = true;
    return add(added);
}

int ObjectDigest::addInteger(const std::string& name, std::int64_t value) {
    DigestValue added;
    added.name = name;
    added.value = value;
    return add(added);
}

int ObjectDigest::add(const DigestValue& value) {
    if (!DigestValue::isName(value.name) ||
        m_values.size() >= static_cast<std::size_t>(OBJECT_DIGEST_CAPACITY)) {
        return -1;
    }
    for (const DigestValue& held : m_values) {
        if (held.name == value.name) {
            return -1;
        }
    }
    m_values.push_back(value);
    return 0;
}

// Adds without the checks of add, so the caller must pass valid names that are not yet held, as
// Object::digest does with its constants.
void ObjectDigest::addKnownFloat(const char* name, float value) {
    m_values.push_back(DigestValue{name, bitsOfFloat(value), true});
}

void ObjectDigest::addKnownInteger(const char* name, std::int64_t value) {
    m_values.push_back(DigestValue{name, value, false});
}

// Changes the value where it stands. The order of the values has to stay, because digests are
// compared place by place.
int ObjectDigest::replace(const DigestValue& value) {
    for (DigestValue& held : m_values) {
        if (held.name == value.name) {
            held.value = value.value;
            held.isFloat = value.isFloat;
            return 0;
        }
    }
    return -1;
}

} // namespace zn

#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zn {

/// The most values one object's digest holds: the engine's eleven and the game's own.
const int OBJECT_DIGEST_CAPACITY = 32;
/// The longest name of a value in a digest.
const int DIGEST_NAME_LENGTH = 32;
/// The longest object type a digest keeps; longer types are cut.
const int DIGEST_TYPE_LENGTH = 64;

/// One value of an object's digest: a whole number, or a float kept by its bits so that two digests agree
/// exactly when the floats do, -0 and NaNs included.
struct DigestValue {
    /// The value's name: 1 to DIGEST_NAME_LENGTH of a-z, 0-9 and _.
    std::string name;
    /// The whole number, or the float's 32 bits.
    std::int64_t value = 0;
    /// Whether `value` holds a float's bits.
    bool isFloat = false;

    /// Whether both hold the same number of the same kind (the names are not compared).
    bool sameAs(const DigestValue& other) const { return value == other.value && isFloat == other.isFloat; }
    /// The value as a checkpoint writes it: a whole number in decimal, a float as f and its 8 hex digits.
    std::string text() const;
    /// The value for a person: a float as a decimal with its bits, as "41.5 (f42260000)".
    std::string shown() const;
    /// Reads a word that text() wrote into `value` and `isFloat`; false when it is none.
    bool readText(const std::string& word);
    /// Whether the name can name a value.
    static bool isName(const std::string& name);
};

/// What one object of the world is at one moment, as a checkpoint keeps it: its number, its type and its
/// values in a fixed order. The engine's come first (see Object::digest()); an object's own follow, added
/// by its Object::addDigestValues().
class ObjectDigest {
public:
    ObjectDigest() = default;
    /// An object's digest with no values yet; the type is kept as one word (spaces and control characters
    /// become _) of at most DIGEST_TYPE_LENGTH characters.
    ObjectDigest(int id, const std::string& type);

    /// The object's number in the digest of its world (see WorldDigest).
    int id() const { return m_id; }
    /// The object's type.
    const std::string& type() const { return m_type; }
    /// The values, in the order they were added.
    const std::vector<DigestValue>& values() const { return m_values; }

    /// Adds a float value, kept by its bits. -1, adding nothing, when the name is no value name, is taken
    /// already, or the digest holds OBJECT_DIGEST_CAPACITY values.
    int addFloat(const std::string& name, float value);
    /// Adds a whole number, as addFloat() does.
    int addInteger(const std::string& name, std::int64_t value);
    /// Adds the value, as addFloat() does.
    int add(const DigestValue& value);
    /// Replaces the value of the same name; -1 when there is none.
    int replace(const DigestValue& value);

private:
    friend class Object;

    /// Add values whose names are known to be good and new: the engine's own, in a digest just made, without
    /// the checks that a game's values go through.
    void addKnownFloat(const char* name, float value);
    void addKnownInteger(const char* name, std::int64_t value);

    int m_id = 0;
    std::string m_type;
    std::vector<DigestValue> m_values;
};

} // namespace zn

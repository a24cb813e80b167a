#pragma once

#include "ObjectDigest.h"

#include <string>
#include <vector>

namespace zn {

class LineWords;

/// Where a world first departs from the one it was expected to be: the object, by its number and type,
/// and the value that differs, or that one of them holds an object the other does not.
struct WorldDeparture {
    /// What departs.
    enum class Kind { VALUE, TYPE, MISSING, EXTRA };

    /// What departs: a value of an object both hold, the type of an object of the same number, an object
    /// expected but missing, or one that was not expected.
    Kind kind = Kind::VALUE;
    /// The object's number.
    int id = 0;
    /// The object's type (for TYPE, its type in the world).
    std::string type;
    /// For VALUE: the value, as the world holds it.
    DigestValue actual;
    /// For VALUE: the value expected.
    DigestValue expected;
    /// For TYPE: the type expected.
    std::string expectedType;

    /// The departure in words, as "Snareball 17's x is 41.5 (f42260000), not the expected 41 (f42240000)",
    /// with `expectedBy` in place of "the expected" when given.
    std::string describe(const std::string& expectedBy = "the expected") const;
};

/// The state of a world at one moment, object by object in rising order of their numbers (see
/// WorldCheckpoints for how objects are numbered), each with its values (ObjectDigest).
///
/// Its text form states the changes from an earlier digest, one record per line:
///     new ID TYPE NAME VALUE...       an object not in the earlier digest, with all of its values
///     set ID NAME VALUE...            the values of an object of the earlier digest that changed
///     gone ID...                      objects of the earlier digest that are no longer there
/// the gone first, then the others in rising order of their numbers; a value is written as
/// DigestValue::text() writes it. An object whose type changed is gone and new.
class WorldDigest {
public:
    /// The most objects a digest holds: as many as a world does.
    static const int CAPACITY = 5000;
    /// The most numbers one gone line holds.
    static const int GONE_PER_LINE = 100;

    /// The objects, in rising order of their numbers.
    const std::vector<ObjectDigest>& objects() const { return m_objects; }
    /// Adds the object's digest; -1 unless its number is above every one held and the digest holds fewer
    /// than CAPACITY.
    int add(const ObjectDigest& object);

    /// The lines that turn `earlier` into this digest, each ending with a line feed; "" when both are the
    /// same.
    std::string changesSince(const WorldDigest& earlier) const;
    /// Applies one line of the text form. 0, or -1 with the reason in `fault`, changing nothing, when the
    /// line is no such record, names an object this digest holds (new) or does not hold (set, gone), a value
    /// the object does not have (set), a value twice, or more than the capacities allow.
    int applyLine(const LineWords& words, std::string* fault);

    /// Finds where this digest first departs from `expected`: the first object, in rising order of
    /// numbers, that one holds and the other not, or whose type differs, or the first of its values that
    /// differs. False when both are the same.
    bool firstDeparture(const WorldDigest& expected, WorldDeparture* departure) const;

private:
    /// The place of the object of that number, or -1.
    int find(int id) const;
    int applyNew(const LineWords& words, std::string* fault);
    int applySet(const LineWords& words, std::string* fault);
    int applyGone(const LineWords& words, std::string* fault);
    static bool departsAt(const ObjectDigest& actual, const ObjectDigest& expected,
                          WorldDeparture* departure);

    std::vector<ObjectDigest> m_objects;
};

} // namespace zn

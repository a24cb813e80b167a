/*
 * Keeps a world's objects in rising order of id, writes the lines that turn an earlier world into
 * this one, and applies such lines again. applyLine picks the handler by the first word, and a
 * line that does not fit the objects held is refused with a reason. firstDeparture walks two
 * digests side by side and stops at the first difference, which describe puts into words.
 * Searching and walking both rely on the order of ids, so whatever adds an object has to keep it.
 */
#include "zn/WorldDigest.h"

#include "zn/LineWords.h"

#include <algorithm>

namespace zn {

namespace {

// The largest object number a digest line names.
const std::int64_t LARGEST_ID = 2000000000;

// The upper limit fits an int, so the cast loses nothing. On refusal the caller's id is left as it
// was.
bool readId(const LineWords& words, int index, int* id) {
    std::int64_t read = 0;
    if (!words.readInteger(index, 0, LARGEST_ID, &read)) {
        return false;
    }
    *id = static_cast<int>(read);
    return true;
}

// ObjectDigest cuts types to this same length and replaces an empty one, so the types it writes
// pass here.
bool isTypeWord(const std::string& word) {
    return !word.empty() && word.size() <= static_cast<std::size_t>(DIGEST_TYPE_LENGTH);
}

// Each pair brings its own leading space, so the text can follow an id or a type directly: x at
// 1.0 and solidity at 2 give " x f3f800000 solidity 2".
std::string valuesText(const std::vector<DigestValue>& values) {
    std::string text;
    for (const DigestValue& value : values) {
        text += ' ' + value.name + ' ' + value.text();
    }
    return text;
}

// Reads the pairs of names and values from the word at `first` on into the list; false when a pair is
// incomplete, a name or value cannot be read, or a name comes twice.
bool readValues(const LineWords& words, int first, std::vector<DigestValue>* values) {
    // Callers make sure that there are at least `first` words. Reading from word 3, seven words
    // leave four, which are two pairs; six leave three, and the line is refused.
    if ((words.count() - first) % 2 != 0 || (words.count() - first) / 2 > OBJECT_DIGEST_CAPACITY) {
        return false;
    }
    for (int i = first; i < words.count(); i += 2) {
        DigestValue value;
        value.name = words.at(i);
        if (!DigestValue::isName(value.name) || !value.readText(words.at(i + 1))) {
            return false;
        }
        // The list is empty when the callers pass it in, so this finds names that come twice on
        // the same line.
        for (const DigestValue& read : *values) {
            if (read.name == value.name) {
                return false;
            }
        }
        values->push_back(value);
    }
    return true;
}

// Returns -1 so that a caller can give its reason and refuse in one statement.
int fail(std::string* fault, const std::string& reason) {
    *fault = reason;
    return -1;
}

} // namespace

// `expectedBy` is put before a noun and so has to be a possessive: with "the recording's", a
// difference of type reads "object 3 is a Ship, not the recording's Rock".
std::string WorldDeparture::describe(const std::string& expectedBy) const {
    const std::string object = type + " " + std::to_string(id);
    switch (kind) {
    case Kind::TYPE:
        return "object " + std::to_string(id) + " is a " + type + ", not " + expectedBy + " " + expectedType;
    case Kind::MISSING:
        return object + " is missing, which " + expectedBy + " world holds";
    case Kind::EXTRA:
        return object + " is there, which " + expectedBy + " world does not hold";
    case Kind::VALUE:
        break;
    }
    return object + "'s " + actual.name + " is " + actual.shown() + ", not " + expectedBy + " " +
           expected.shown();
}

int WorldDigest::add(const ObjectDigest& object) {
    // Objects must arrive in rising order of id. After 4, both another 4 and a 3 are refused,
    // which keeps the list sorted and free of duplicates.
    if (m_objects.size() >= static_cast<std::size_t>(CAPACITY) ||
        (!m_objects.empty() && m_objects.back().id() >= object.id())) {
        return -1;
    }
    m_objects.push_back(object);
    return 0;
}

int WorldDigest::find(int id) const {
    const auto place =
        std::lower_bound(m_objects.begin(), m_objects.end(), id,
                         [](const ObjectDigest& object, int wanted) { return object.id() < wanted; });
    // The search stops at the first id that is not below the wanted one, which need not be equal.
    // Among 1, 4 and 7, looking for 4 gives place 1, while looking for 5 stops at 7 and gives -1.
    return place != m_objects.end() && place->id() == id ? static_cast<int>(place - m_objects.begin()) : -1;
}

// Writes "gone" lines first, then "new" and "set" lines in order of id; two equal worlds give an
// empty text. Gone must come first, because an id whose type changed is both gone and new, and
// applyNew refuses an id that is still held.
std::string WorldDigest::changesSince(const WorldDigest& earlier) const {
    std::string gone;
    int goneOnLine = 0;
    for (const ObjectDigest& object : earlier.m_objects) {
        const int place = find(object.id());
        // The same id with another type counts as gone here and as new below, since a "set" line
        // cannot change a type.
        if (place >= 0 && m_objects[static_cast<std::size_t>(place)].type() == object.type()) {
            continue;
        }
        gone += (goneOnLine == 0 ? "gone " : " ") + std::to_string(object.id());
        // A full line is closed and the count starts over, so the next id opens a line with its
        // own "gone".
        if (++goneOnLine == GONE_PER_LINE) {
            gone += '\n';
            goneOnLine = 0;
        }
    }
    // The last line may be only partly filled and still needs its end.
    std::string text = goneOnLine > 0 ? gone + '\n' : gone;
    for (const ObjectDigest& object : m_objects) {
        const int place = earlier.find(object.id());
        if (place < 0 || earlier.m_objects[static_cast<std::size_t>(place)].type() != object.type()) {
            text += "new " + std::to_string(object.id()) + ' ' + object.type() + valuesText(object.values()) +
                    '\n';
            continue;
        }
        const ObjectDigest& before = earlier.m_objects[static_cast<std::size_t>(place)];
        std::vector<DigestValue> changed;
        for (std::size_t i = 0; i < object.values().size(); ++i) {
            const DigestValue& value = object.values()[i];
            // Values are matched by place, not searched for by name, which works because objects
            // of one type add their values in the same order.
            if (i >= before.values().size() || before.values()[i].name != value.name ||
                !before.values()[i].sameAs(value)) {
                changed.push_back(value);
            }
        }
        // An unchanged object gets no line, which also keeps out a "set" without values that
        // applySet would refuse.
        if (!changed.empty()) {
            text += "set " + std::to_string(object.id()) + valuesText(changed) + '\n';
        }
    }
    return text;
}

// Applies one line and returns 0, or returns -1 with the reason in `fault`. The handlers finish
// their checks before they touch the list, so a refused line leaves the digest as it was.
int WorldDigest::applyLine(const LineWords& words, std::string* fault) {
    if (words.at(0) == "new") {
        return applyNew(words, fault);
    }
    if (words.at(0) == "set") {
        return applySet(words, fault);
    }
    if (words.at(0) == "gone") {
        return applyGone(words, fault);
    }
    return fail(fault, "\"" + words.at(0) + "\" is no record of a checkpoint");
}

int WorldDigest::applyNew(const LineWords& words, std::string* fault) {
    int id = 0;
    std::vector<DigestValue> values;
    // The count is tested first, so that the words for id and type are there when they are read. A
    // "new" line without any values is accepted.
    if (words.count() < 3 || !readId(words, 1, &id) || !isTypeWord(words.at(2)) ||
        !readValues(words, 3, &values)) {
        return fail(fault, "not \"new ID TYPE NAME VALUE...\" with at most " +
                               std::to_string(OBJECT_DIGEST_CAPACITY) + " values, each named once");
    }
    if (find(id) >= 0) {
        return fail(fault, "object " + std::to_string(id) + " is new, but the checkpoint holds it already");
    }
    if (m_objects.size() >= static_cast<std::size_t>(CAPACITY)) {
        return fail(fault, "a checkpoint holds more than " + std::to_string(CAPACITY) + " objects");
    }
    ObjectDigest object(id, words.at(2));
    for (const DigestValue& value : values) {
        // The result needs no look: readValues has already checked the names, the number of values
        // and that none comes twice.
        object.add(value);
    }
    // A new object may have an id below others already held, so it goes to its sorted place and
    // not to the end.
    const auto place =
        std::lower_bound(m_objects.begin(), m_objects.end(), id,
                         [](const ObjectDigest& held, int wanted) { return held.id() < wanted; });
    m_objects.insert(place, object);
    return 0;
}

int WorldDigest::applySet(const LineWords& words, std::string* fault) {
    int id = 0;
    std::vector<DigestValue> values;
    if (words.count() < 4 || !readId(words, 1, &id) || !readValues(words, 2, &values)) {
        return fail(fault, "not \"set ID NAME VALUE...\" with at least one value, each named once");
    }
    const int place = find(id);
    if (place < 0) {
        return fail(fault, "object " + std::to_string(id) + " is set, but the checkpoint does not hold it");
    }
    // The changes are made on a copy, so if the third name of a line is unknown, the first two
    // leave no trace.
    ObjectDigest changed = m_objects[static_cast<std::size_t>(place)];
    for (const DigestValue& value : values) {
        if (changed.replace(value) != 0) {
            return fail(fault, "object " + std::to_string(id) + " has no value " + value.name);
        }
    }
    m_objects[static_cast<std::size_t>(place)] = changed;
    return 0;
}

int WorldDigest::applyGone(const LineWords& words, std::string* fault) {
    // The word "gone" counts as well, hence the one above the limit.
    if (words.count() < 2 || words.count() > GONE_PER_LINE + 1) {
        return fail(fault, "not \"gone ID...\" with 1 to " + std::to_string(GONE_PER_LINE) + " objects");
    }
    std::vector<int> places;
    for (int i = 1; i < words.count(); ++i) {
        int id = 0;
        if (!readId(words, i, &id)) {
            return fail(fault, "\"" + words.at(i) + "\" is no object's number");
        }
        const int place = find(id);
        // Nothing is erased until all ids are read, so find would find an id named twice both
        // times; the list of places catches the second.
        if (place < 0 || std::find(places.begin(), places.end(), place) != places.end()) {
            return fail(fault,
                        "object " + std::to_string(id) + " is gone, but the checkpoint does not hold it");
        }
        places.push_back(place);
    }
    // Erases from the highest place down, because an erase moves the later objects forward. For
    // places 2 and 5, erasing 2 first would bring the object at 5 to 4, and another one would go
    // in its stead.
    std::sort(places.rbegin(), places.rend());
    for (int place : places) {
        m_objects.erase(m_objects.begin() + place);
    }
    return 0;
}

// Walks both lists by rising id and stops at the lowest id where they differ. With 0 and 2 here
// and 0, 1 and 2 expected, the zeros are compared first, then 1 is below 2 and is reported
// missing. `departure` holds a difference only if the result is true, though its id and type may
// be written before that.
bool WorldDigest::firstDeparture(const WorldDigest& expected, WorldDeparture* departure) const {
    std::size_t mine = 0;
    std::size_t theirs = 0;
    while (mine < m_objects.size() || theirs < expected.m_objects.size()) {
        // The tests for the end of a list come first, so that neither list is read past its last
        // object.
        const bool onlyTheirs =
            mine == m_objects.size() ||
            (theirs < expected.m_objects.size() && expected.m_objects[theirs].id() < m_objects[mine].id());
        const bool onlyMine = !onlyTheirs && (theirs == expected.m_objects.size() ||
                                              m_objects[mine].id() < expected.m_objects[theirs].id());
        if (onlyTheirs || onlyMine) {
            const ObjectDigest& object = onlyTheirs ? expected.m_objects[theirs] : m_objects[mine];
            departure->kind = onlyTheirs ? WorldDeparture::Kind::MISSING : WorldDeparture::Kind::EXTRA;
            departure->id = object.id();
            departure->type = object.type();
            return true;
        }
        // Neither side stands alone, so both objects have the same id here.
        if (departsAt(m_objects[mine], expected.m_objects[theirs], departure)) {
            return true;
        }
        ++mine;
        ++theirs;
    }
    return false;
}

bool WorldDigest::departsAt(const ObjectDigest& actual, const ObjectDigest& expected,
                            WorldDeparture* departure) {
    departure->id = actual.id();
    departure->type = actual.type();
    // Type is compared before values, as the values of different types have no common order.
    if (actual.type() != expected.type()) {
        departure->kind = WorldDeparture::Kind::TYPE;
        departure->expectedType = expected.type();
        return true;
    }
    // Goes to the end of the longer list, so that a value which one side lacks is found too.
    const std::size_t count = std::max(actual.values().size(), expected.values().size());
    for (std::size_t i = 0; i < count; ++i) {
        // An object of the same type holds the same values; a missing one stands out as named but empty.
        DigestValue none;
        const DigestValue& mine = i < actual.values().size() ? actual.values()[i] : none;
        const DigestValue& theirs = i < expected.values().size() ? expected.values()[i] : none;
        if (mine.name != theirs.name || !mine.sameAs(theirs)) {
            departure->kind = WorldDeparture::Kind::VALUE;
            departure->actual = mine;
            departure->expected = theirs;
            // A value missing here has no name of its own, so it takes the expected one for
            // describe to print.
            if (departure->actual.name.empty()) {
                departure->actual.name = theirs.name;
            }
            return true;
        }
    }
    return false;
}

} // namespace zn

/*
 * Searches and lists the ROSTER table. Both lookups pass indexWhere a pointer to the member to
 * compare, so one scan serves labels and names alike.
 */
#include "Roster.h"

namespace {

// The place of the first entry whose field is the text; -1 for none.
int indexWhere(const char* RosterEntry::*field, const std::string& text) {
    for (int index = 0; index < ROSTER_SIZE; ++index) {
        // Compares the characters exactly, case included: "sparkit" is found as a label but not as
        // a name.
        if (text == ROSTER[index].*field) {
            return index;
        }
    }
    return -1;
}

} // namespace

int rosterIndexOfLabel(const std::string& label) {
    return indexWhere(&RosterEntry::label, label);
}

int rosterIndexOfName(const std::string& name) {
    return indexWhere(&RosterEntry::name, name);
}

std::string rosterLabels(const std::string& separator) {
    std::string labels;
    for (const RosterEntry& entry : ROSTER) {
        labels += (labels.empty() ? "" : separator) + entry.label;
    }
    return labels;
}

std::vector<std::string> rosterNames() {
    std::vector<std::string> names;
    for (const RosterEntry& entry : ROSTER) {
        names.emplace_back(entry.name);
    }
    return names;
}

#include "BestScoresPage.h"

#include "kept/BestScores.h"
#include "kept/KeptState.h"
#include "resources/Roster.h"

#include <zn/DisplayManager.h>
#include <zn/EventKeyboard.h>
#include <zn/WorldManager.h>

#include <algorithm>
#include <cctype>

namespace {

const int WIDTH = 80;
const int HEIGHT = 24;
// The characters between the page's side borders.
const int INSIDE = WIDTH - 2;
// The page's colours head the tables in thirds of its width, one per creature.
static_assert(ROSTER_SIZE == 3, "the page has room for three tables side by side");
const int THIRD = INSIDE / ROSTER_SIZE;
const int HEADING_ROW = 7;
const int FIRST_ENTRY_ROW = 9;
const int BACK_ROW = 21;
// An entry is "<place>. <score><gap><date>": a place of one digit and its point, the score right-aligned in
// the width of its table's longest, then the day.
const int PLACE_WIDTH = 2;
const int DATE_WIDTH = 10;
// The fewest blanks between the side borders and the tables.
const int LEAST_MARGIN = 2;

// The text in the middle of `width` characters, the rest filled with `fill`.
std::string centred(const std::string& text, int width, char fill = ' ') {
    const int left = (width - static_cast<int>(text.size())) / 2;
    const int right = width - left - static_cast<int>(text.size());
    return std::string(static_cast<std::size_t>(left), fill) + text +
           std::string(static_cast<std::size_t>(right), fill);
}

// A row between the side borders.
std::string framed(const std::string& inside) {
    return "|" + centred(inside, INSIDE) + "|";
}

std::string upperCase(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

// Where the tables stand side by side: the width of each table's scores, whether it shows any day, the
// blanks between a score and its day, and where each table's block (its entries, or its heading when that
// is wider) begins between the borders. The room the blocks leave is shared out between the two margins and
// the gaps between the tables, the margins taking no more than their share; the gaps stay wider than any
// gap within an entry, which gives up one of the blanks before the day when the scores are too long for both.
struct Layout {
    int scoreWidths[ROSTER_SIZE];
    bool showsDays[ROSTER_SIZE];
    int dateGap;
    int starts[ROSTER_SIZE];

    int entryWidth(int table) const {
        return PLACE_WIDTH + 1 + scoreWidths[table] + (showsDays[table] ? dateGap + DATE_WIDTH : 0);
    }
    int blockWidth(int table) const {
        return std::max(entryWidth(table), static_cast<int>(std::string(ROSTER[table].name).size()));
    }
};

// Places the tables with `dateGap` blanks before each day; false when the gaps between them come out no
// wider than that.
bool placeTables(Layout* layout, int dateGap) {
    layout->dateGap = dateGap;
    int room = INSIDE;
    for (int table = 0; table < ROSTER_SIZE; ++table) {
        room -= layout->blockWidth(table);
    }
    const int margin = std::max(LEAST_MARGIN, room / (ROSTER_SIZE + 1));
    const int gap = (room - 2 * margin) / (ROSTER_SIZE - 1);
    int start = margin;
    for (int table = 0; table < ROSTER_SIZE; ++table) {
        layout->starts[table] = start;
        start += layout->blockWidth(table) + gap;
    }
    return gap > dateGap;
}

Layout layoutFor(const BestScores& scores) {
    Layout layout{};
    for (int table = 0; table < ROSTER_SIZE; ++table) {
        const std::vector<BestScore>& entries =
            scores.table(BestScores::CREATURES[static_cast<std::size_t>(table)]);
        // At least the width of the dash that stands for a place no score has taken.
        int widest = 1;
        for (const BestScore& entry : entries) {
            widest = std::max(widest, static_cast<int>(std::to_string(entry.score).size()));
        }
        layout.scoreWidths[table] = widest;
        layout.showsDays[table] = !entries.empty();
    }
    if (!placeTables(&layout, 2)) {
        placeTables(&layout, 1);
    }
    return layout;
}

// The text right-aligned in `width` characters.
std::string rightAligned(const std::string& text, int width) {
    return std::string(static_cast<std::size_t>(std::max(0, width - static_cast<int>(text.size()))), ' ') +
           text;
}

// The entry at the index of the table; a dash and no day for a place no score has taken yet. A day that is
// not of ten characters, as no kept file holds, is cut to the entry's width.
std::string entryText(const std::vector<BestScore>& entries, std::size_t index, const Layout& layout,
                      int table) {
    const bool taken = index < entries.size();
    const std::string text =
        std::to_string(index + 1) + ". " +
        rightAligned(taken ? std::to_string(entries[index].score) : "-", layout.scoreWidths[table]) +
        std::string(static_cast<std::size_t>(layout.dateGap), ' ') + (taken ? entries[index].date : "");
    return text.substr(0, static_cast<std::size_t>(layout.entryWidth(table)));
}

// Writes the text over the row's characters from the column `start` on, as far as the row goes.
void put(std::string* row, int start, const std::string& text) {
    const std::size_t from = static_cast<std::size_t>(start);
    const std::size_t room = from < row->size() ? row->size() - from : 0;
    const std::string shown = text.substr(0, room);
    row->replace(std::min(from, row->size()), shown.size(), shown);
}

} // namespace

BestScoresPage::BestScoresPage() {
    setType("BestScoresPage");
    setLocation(zn::ViewLocation::CENTER_CENTER);
    subscribe(zn::KEYBOARD_EVENT);
}

const std::vector<std::string>& BestScoresPage::rows() const {
    if (m_rows.empty()) {
        m_rows = layOut(KeptState::instance().bestScores().load());
    }
    return m_rows;
}

std::vector<std::string> BestScoresPage::layOut(const BestScores& scores) {
    std::vector<std::string> rows(HEIGHT, framed(""));
    rows.front() = "+" + centred(" BEST SCORES ", INSIDE, '=') + "+";
    rows.back() = "+" + std::string(INSIDE, '=') + "+";
    rows[3] = framed("The five best final scores of each creature, and the day of each");
    const Layout layout = layoutFor(scores);
    std::string headings(INSIDE, ' ');
    std::string underlines(INSIDE, ' ');
    std::vector<std::string> entries(BestScores::TABLE_SIZE, std::string(INSIDE, ' '));
    for (int table = 0; table < ROSTER_SIZE; ++table) {
        const std::string& creature = BestScores::CREATURES[static_cast<std::size_t>(table)];
        const int start = layout.starts[table];
        const int width = layout.blockWidth(table);
        put(&headings, start, centred(upperCase(creature), width));
        put(&underlines, start, centred(std::string(creature.size(), '-'), width));
        // A table without days is narrower than its heading, and stands under its middle.
        const int entriesStart = start + (width - layout.entryWidth(table)) / 2;
        for (std::size_t place = 0; place < entries.size(); ++place) {
            put(&entries[place], entriesStart, entryText(scores.table(creature), place, layout, table));
        }
    }
    rows[HEADING_ROW] = framed(headings);
    rows[HEADING_ROW + 1] = framed(underlines);
    for (std::size_t place = 0; place < entries.size(); ++place) {
        rows[FIRST_ENTRY_ROW + place] = framed(entries[place]);
    }
    rows[BACK_ROW] = framed("Press B to go back to the title page");
    return rows;
}

zn::Color BestScoresPage::colourAt(int column, int row) {
    const int band = (column - 1) / THIRD;
    if (row == HEADING_ROW && column > 0 && band < ROSTER_SIZE) {
        return ROSTER[band].colour;
    }
    return zn::Color::WHITE;
}

int BestScoresPage::handleEvent(const zn::Event* event) {
    if (event->getType() != zn::KEYBOARD_EVENT) {
        return ViewObject::handleEvent(event);
    }
    const zn::EventKeyboard* keyboard = static_cast<const zn::EventKeyboard*>(event);
    if (keyboard->getAction() == zn::KeyboardAction::PRESSED && keyboard->getKey() == zn::Key::B) {
        // Gone for the keys at once: a page that H opens later in this frame takes the next B.
        unsubscribe(zn::KEYBOARD_EVENT);
        zn::WorldManager::instance().queueDeletion(this);
    }
    return 1;
}

int BestScoresPage::draw() {
    const std::vector<std::string>& page = rows();
    const zn::Vector corner = zn::WorldManager::instance().getView().getCorner();
    zn::DisplayManager& display = zn::DisplayManager::instance();
    for (int row = 0; row < HEIGHT; ++row) {
        for (int column = 0; column < WIDTH; ++column) {
            display.drawCell(corner + zn::Vector(static_cast<float>(column), static_cast<float>(row)),
                             page[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)],
                             colourAt(column, row));
        }
    }
    return 0;
}

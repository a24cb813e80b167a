/*
 * Lays the best scores out as 24 strings of 80 characters and draws them cell by cell over the
 * view. The first call of rows(), normally from draw(), loads the scores and has layOut() build
 * the strings, which are then kept, so scores saved later do not show on an open page. draw()
 * indexes the strings without checking, so layOut() must keep every row at exactly WIDTH
 * characters.
 */
#include "BestScoresPage.h"

#include "BestScores.h"
#include "KeptState.h"

#include <zn/DisplayManager.h>
#include <zn/EventKeyboard.h>
#include <zn/WorldManager.h>

#include <cctype>
#include <cstdio>

namespace {

const int WIDTH = 80;
const int HEIGHT = 24;
// Three columns side by side between the page's side borders.
const int COLUMN_WIDTH = (WIDTH - 2) / 3;
const int HEADING_ROW = 7;
const int FIRST_ENTRY_ROW = 9;
const int BACK_ROW = 21;
const zn::Color CREATURE_COLOURS[] = {zn::Color::YELLOW, zn::Color::CYAN, zn::Color::GREEN};

// The text in the middle of `width` characters, the rest filled with `fill`.
std::string centred(const std::string& text, int width, char fill = ' ') {
    // An odd blank goes to the right: the 13 characters of " BEST SCORES " in 78 get 32 before and
    // 33 after. The text must not be longer than the width, or a negative count would be turned
    // into a huge size.
    const int left = (width - static_cast<int>(text.size())) / 2;
    const int right = width - left - static_cast<int>(text.size());
    return std::string(static_cast<std::size_t>(left), fill) + text +
           std::string(static_cast<std::size_t>(right), fill);
}

// A row between the side borders.
std::string framed(const std::string& inside) {
    return "|" + centred(inside, WIDTH - 2) + "|";
}

std::string upperCase(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

// "<place>.  <score>  <date>", the score right-aligned; a dash for a place no score has taken yet.
std::string entryText(const std::vector<BestScore>& table, std::size_t index) {
    char text[64];
    if (index < table.size()) {
        std::snprintf(text, sizeof text, "%d. %9d  %s", static_cast<int>(index) + 1, table[index].score,
                      table[index].date.c_str());
    } else {
        // With a ten-character date both forms are 24 characters long, so the dash stands under
        // the last digit of the scores.
        std::snprintf(text, sizeof text, "%d. %9s  %10s", static_cast<int>(index) + 1, "-", "");
    }
    return centred(text, COLUMN_WIDTH);
}

} // namespace

BestScoresPage::BestScoresPage() {
    setType("BestScoresPage");
    setLocation(zn::ViewLocation::CENTER_CENTER);
    subscribe(zn::KEYBOARD_EVENT);
}

const std::vector<std::string>& BestScoresPage::rows() const {
    // Empty means not laid out yet; layOut() never returns an empty list, so the scores are loaded
    // once.
    if (m_rows.empty()) {
        m_rows = layOut(KeptState::instance().bestScores().load());
    }
    return m_rows;
}

std::vector<std::string> BestScoresPage::layOut(const BestScores& scores) {
    std::vector<std::string> rows(HEIGHT, framed(""));
    rows.front() = "+" + centred(" BEST SCORES ", WIDTH - 2, '=') + "+";
    rows.back() = "+" + std::string(WIDTH - 2, '=') + "+";
    rows[3] = framed("The five best final scores of each creature, and the day of each");
    std::string headings;
    std::string underlines;
    // The order of CREATURES sets the columns, and CREATURE_COLOURS must follow the same order,
    // because colourAt() goes by position alone. Three columns of 26 fill the 78 characters
    // between the borders exactly.
    for (const std::string& creature : BestScores::CREATURES) {
        headings += centred(upperCase(creature), COLUMN_WIDTH);
        underlines += centred(std::string(creature.size(), '-'), COLUMN_WIDTH);
    }
    rows[HEADING_ROW] = framed(headings);
    rows[HEADING_ROW + 1] = framed(underlines);
    for (int place = 0; place < BestScores::TABLE_SIZE; ++place) {
        std::string entries;
        for (const std::string& creature : BestScores::CREATURES) {
            entries += entryText(scores.table(creature), static_cast<std::size_t>(place));
        }
        rows[FIRST_ENTRY_ROW + place] = framed(entries);
    }
    rows[BACK_ROW] = framed("Press B to go back to the title page");
    return rows;
}

zn::Color BestScoresPage::colourAt(int column, int row) {
    // Columns 1 to 26 are band 0, 27 to 52 band 1 and 53 to 78 band 2. The left border also
    // divides to 0, hence the test for column > 0; the right border, column 79, gives 3, which
    // must not reach the array.
    const int band = (column - 1) / COLUMN_WIDTH;
    if (row == HEADING_ROW && column > 0 && band < 3) {
        return CREATURE_COLOURS[band];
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
    // Cells are placed from the view's corner, so the page covers the screen wherever the view
    // stands in the world.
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

#pragma once

#include <zn/Color.h>
#include <zn/ViewObject.h>

#include <string>
#include <vector>

class BestScores;

// The best-scores page, reached with H from the title page: the five best final scores of each creature,
// with their days, side by side over the whole screen. B takes it away (the title page comes back by
// itself). Its type is "BestScoresPage".
class BestScoresPage : public zn::ViewObject {
public:
    // The page of the kept best scores, read when it is first drawn, at the end of the frame that opened it.
    BestScoresPage();

    // B pressed takes the page away; every keyboard event is taken (1), others are not (0).
    int handleEvent(const zn::Event* event) override;
    // Draws every cell of the screen, blanks included, so that nothing under the page shows.
    int draw() override;

    // The page's 24 rows of 80 characters, laid out from the kept best scores when first asked for: a page
    // that is opened and closed within one frame, as a replay may do many times, costs no more than that.
    const std::vector<std::string>& rows() const;

    // The rows of the page that shows these scores.
    static std::vector<std::string> layOut(const BestScores& scores);
    // The colour of a character of the page: each creature's column heading in the creature's colour, the
    // rest in white.
    static zn::Color colourAt(int column, int row);

private:
    mutable std::vector<std::string> m_rows;
};

/*
 * Runs a command inside xterm and reconstructs its screen from xterm's log. start() chooses the
 * log's path and launches xterm with it; text() reads the whole log again on each call and replays
 * it through a fresh TerminalReplica, so it keeps no state between calls.
 */
#include "XtermTerminal.h"

#include "TerminalReplica.h"

#include <fstream>
#include <sstream>

const char* const XtermTerminal::TITLE = "xterm-under-test";

namespace {

const int COLUMNS = 80;
const int ROWS = 24;

} // namespace

bool XtermTerminal::start(const std::string& directory, const std::vector<std::string>& command) {
    m_log = directory + "/xterm.log";
    // The geometry must match COLUMNS and ROWS, or the replay wraps differently from the window.
    // The -e comes last because xterm takes everything after it as the command.
    std::vector<std::string> words{
        "xterm", "-T",  TITLE, "-geometry", "80x24+0+0", "-xrm", "XTerm*allowTitleOps: false",
        "-l",    "-lf", m_log, "-e"};
    words.insert(words.end(), command.begin(), command.end());
    nameProgram(command.empty() ? "" : command[0]);
    return launch(directory, words, {"TERM=xterm"}, {"COLORTERM"});
}

std::string XtermTerminal::text() const {
    std::ifstream file(m_log, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    const std::string written = bytes.str();
    // This sequence switches to the alternate screen. Output before the last switch is skipped,
    // and without one the text is empty.
    const std::size_t entered = written.rfind("\x1b[?1049h");
    if (entered == std::string::npos) {
        return "";
    }
    TerminalReplica replica(COLUMNS, ROWS);
    // A log read while the program writes may end inside a sequence: what comes before it counts.
    replica.apply(written.substr(entered));
    std::string text;
    for (int row = 0; row < ROWS; ++row) {
        text += replica.rowText(row) + "\n";
    }
    return text;
}

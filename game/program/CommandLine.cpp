/*
 * Reads the program's arguments against a table of options, then either lets the game start or
 * answers with a text and an exit status. The constructor does all the parsing: it gathers the
 * options with their values, stops at the first mistake, and at the end checks the options that
 * belong together. The other methods only read what it stored. Ask startsGame() first, since
 * answer() takes a line with no mistake and no --help as a request for the version.
 */
#include "CommandLine.h"

#include <algorithm>

// The order of the rows counts: --help lists them so, and mistakeOfCompletion() reports the first
// broken pair, so --submit alone is told of --name before --server. Rows that end after the
// description complete no other option.
const std::vector<CommandOption> GAME_OPTIONS = {
    {"--help", nullptr, "print this help and exit"},
    {"--version", nullptr, "print the version and exit"},
    {"--resizable", nullptr, "give the game's window a resize handle: it can be resized and maximised"},
// The web build's program runs in a page or under Node.js, never in a terminal of its own.
#ifndef __EMSCRIPTEN__
    {"--terminal", nullptr,
     "play in this terminal instead of a window (see Terminal below); with --replay too"},
#endif
    {"--replay", "FILE", "watch the recorded game in FILE, then exit"},
    {"--verify", "FILE",
     "check the recorded game in FILE: its score, steps and checkpoints, played without a window"},
// The web build's program only checks replays under Node.js, and the checker built for other processors only
// checks them too: they have no network client to send them with.
#ifdef ZENTHO_SCORE_CLIENT
    {"--submit", "FILE", "send the recorded game in FILE to a score server (with --name and --server)"},
    {"--name", "NAME", "the name to enter the game under: up to 16 letters, digits, spaces, -_.", "--submit"},
    {"--server", "URL", "the score server, as http://HOST[:PORT][/PATH] (plain http only)", "--submit"},
#endif
};

namespace {

const char* const PROGRAM = "zentho";

const char* const ABOUT =
    "Zentho: an arcade game drawn in coloured character cells. Choose one of three creatures and\n"
    "survive the enemies that fly into a walled arena; the title page tells the keys, Q there quits.\n";

const char* const FILES =
    "Files:\n"
    "  When the working directory holds the game's data (sprites/, sounds/ and zn-font.ttf), the game\n"
    "  reads it there and writes its log, zentho.log, there too. Otherwise it reads the data installed\n"
    "  with it, <prefix>/share/zentho/ for <prefix>/bin/zentho (or <prefix>/games/zentho, as the\n"
    "  package installs it), and writes its log to $XDG_STATE_HOME/zentho/ (~/.local/state/zentho/\n"
    "  when XDG_STATE_HOME is unset or empty).\n"
    "  Beside the log it keeps the best scores (best-scores.txt), the sound setting (sound.txt) and\n"
    "  a replay of each game played (replays/, the newest 50); --replay and --verify write their\n"
    "  own log, replay.log, there, and neither records a replay or a best score.\n";

#ifndef __EMSCRIPTEN__
const char* const TERMINAL =
    "Terminal:\n"
    "  --terminal plays in the terminal the game is started from, in at least 80 x 24 cells and\n"
    "  without sound. Best is a terminal with the kitty keyboard protocol (kitty, among others):\n"
    "  keys are then held and released as in the window. Elsewhere a key counts as held while its\n"
    "  auto-repeat comes and for 0.15 s after; Shift alone is not seen (with an arrow or a letter it\n"
    "  is), and a key held for less than the terminal's repeat delay comes up and goes down again.\n"
    "  Colours are 24-bit where COLORTERM is truecolor or 24bit, else 256 for a TERM ending in\n"
    "  -256color, else 16. Ctrl+C ends the game as closing the window does.\n";
#endif

// The 2 for a command line mistake and for a lost answer is MISTAKE and NOT_WRITTEN in the header,
// so the text and the constants change together.
const char* const EXIT_STATUS =
    "Exit status:\n"
    "  0    a normal end: the game quit, the help or the version printed, a replay watched, a\n"
    "       checked one that comes out as its file says, or a sent one that the server entered in\n"
    "       its tables (or had entered before)\n"
    "  1    a checked replay that comes out otherwise, or a sent one that the server refuses: the\n"
    "       server's reason is printed\n"
    "  2    a mistake on the command line; a replay or a file of the game's data that cannot be\n"
    "       read, or a game that cannot start, for --replay or --verify; a replay that cannot be\n"
    "       read, or a server that cannot be reached, is busy or answers as no score server does,\n"
    "       for --submit; an answer that cannot be written\n"
    "  255  the game cannot start for play: no window, no font, a log that cannot be opened or a\n"
    "       state folder that cannot be written. Standard error then says what failed; so does the\n"
    "       log, when it can be written.\n";

} // namespace

// The table is copied, so the rows find() points to last as long as this object. The texts the
// rows point to are not copied and have to outlive it.
CommandLine::CommandLine(int argc, const char* const argv[], const std::vector<CommandOption>& options)
    : m_options(options) {
    // Reading stops at the first mistake, so that one is reported even when --help follows it.
    // With argc at 1 or 0 nothing is read and the game starts.
    for (int i = 1; i < argc && m_mistake.empty(); ++i) {
        const std::string word = argv[i];
        const CommandOption* option = find(word);
        if (option == nullptr) {
            // rfind() from position 0 looks at the first character alone: '-x' is an unknown
            // option, while 'x' and an empty word are unexpected arguments.
            m_mistake = (word.rfind('-', 0) == 0 ? "unknown option '" : "unexpected argument '") + word + "'";
        } else if (option->value == nullptr) {
            m_given.emplace_back(word, "");
        } else if (i + 1 < argc) {
            // The next argument is the value whatever it looks like, so '--replay --help' names a
            // file called --help. Stepping i keeps the loop from reading it again as an option.
            const std::string value = argv[++i];
            // Judged before it joins m_given, or the option would meet itself there and count as
            // given twice.
            m_mistake = mistakeOfValue(word, value);
            m_given.emplace_back(word, value);
        } else {
            m_mistake = "option '" + word + "' needs " + option->value;
        }
    }
    // Pairs can only be checked once everything is read, since --name may come before --submit.
    if (m_mistake.empty()) {
        m_mistake = mistakeOfCompletion();
    }
}

const CommandOption* CommandLine::find(const std::string& name) const {
    for (const CommandOption& option : m_options) {
        if (name == option.name) {
            return &option;
        }
    }
    return nullptr;
}

// The name must be one that find() knows, as the constructor has made sure: the row is used
// without a null check.
std::string CommandLine::mistakeOfValue(const std::string& name, const std::string& value) const {
    const std::string option = "'" + name + "'";
    if (value.empty()) {
        return "option " + option + " needs " + find(name)->value + ", not an empty argument";
    }
    const bool completes = find(name)->completes != nullptr;
    for (const std::pair<std::string, std::string>& given : m_given) {
        const CommandOption* earlier = find(given.first);
        // Comes before the next test, which would otherwise say of a repeated --replay that it
        // cannot be given together with itself.
        if (given.first == name) {
            return "option " + option + " is given twice";
        }
        // Two options clash when both take a value and neither completes another: --verify after
        // --replay does, --name after --submit does not, and --terminal, which has no value, goes
        // with either.
        if (earlier->value != nullptr && earlier->completes == nullptr && !completes) {
            return "options '" + given.first + "' and " + option + " cannot be given together";
        }
    }
    return "";
}

std::string CommandLine::mistakeOfCompletion() const {
    for (const CommandOption& option : m_options) {
        if (option.completes == nullptr) {
            continue;
        }
        const std::string completed = option.completes;
        if (has(option.name) && !has(completed)) {
            return "option '" + std::string(option.name) + "' goes with '" + completed + "'";
        }
        // With --submit and --name given, the --name row passes and the --server row yields
        // "option '--submit' needs '--server URL'". The value is joined to the text, so a row that
        // completes another must have one.
        if (has(completed) && !has(option.name)) {
            return "option '" + completed + "' needs '" + option.name + " " + option.value + "'";
        }
    }
    return "";
}

bool CommandLine::has(const std::string& name) const {
    return std::any_of(m_given.begin(), m_given.end(),
                       [&](const std::pair<std::string, std::string>& given) { return given.first == name; });
}

std::string CommandLine::valueOf(const std::string& name) const {
    for (const std::pair<std::string, std::string>& given : m_given) {
        if (given.first == name) {
            return given.second;
        }
    }
    return "";
}

bool CommandLine::startsGame() const {
    return m_mistake.empty() && !has("--help") && !has("--version");
}

int CommandLine::answer(std::ostream& out, std::ostream& errors) const {
    // A mistake outranks --help, so '--help --bogus' prints no usage and returns 2.
    if (!m_mistake.empty()) {
        errors << PROGRAM << ": " << m_mistake << "; try '" << PROGRAM << " --help'\n";
        return MISTAKE;
    }
    if (has("--help")) {
        writeUsage(out);
    } else {
        out << PROGRAM << " " << ZENTHO_VERSION << "\n";
    }
    // An answer lost to a full disk or a closed pipe must not pass for one given.
    if (!out.flush()) {
        errors << PROGRAM << ": the answer cannot be written to standard output\n";
        return NOT_WRITTEN;
    }
    return 0;
}

void CommandLine::writeUsage(std::ostream& out) const {
    out << "Usage: " << PROGRAM << " [OPTION]...\n" << ABOUT << "\nOptions:\n";
    for (const CommandOption& option : m_options) {
        std::string synopsis = option.name;
        if (option.value != nullptr) {
            synopsis = synopsis + " " + option.value;
        }
        out << "  " << synopsis << std::string(std::max<std::size_t>(2, 16 - synopsis.size()), ' ')
            << option.description << "\n";
    }
    // In a build whose table lacks the --name and --server rows, the sentence below leaves its
    // second half out.
    const bool anyCompletes =
        std::any_of(m_options.begin(), m_options.end(),
                    [](const CommandOption& option) { return option.completes != nullptr; });
    out << "Only one of the options that take a value is given"
        << (anyCompletes ? ", with the options that go with it" : "") << ".\n\n"
        << FILES << "\n"
#ifndef __EMSCRIPTEN__
        << TERMINAL << "\n"
#endif
        << EXIT_STATUS;
}

#include "CommandLine.h"

#include <algorithm>

const std::vector<CommandOption> GAME_OPTIONS = {
    {"--help", nullptr, "print this help and exit"},
    {"--version", nullptr, "print the version and exit"},
    {"--replay", "FILE", "watch the recorded game in FILE, then exit"},
    {"--verify", "FILE", "check the recorded game in FILE: its score and steps, played without a window"},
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
    "  own log, replay.log, there.\n";

const char* const EXIT_STATUS =
    "Exit status:\n"
    "  0 after a normal end (for --verify: the game came out as the file says), 1 when --verify finds\n"
    "  another outcome, 2 after a mistake on the command line or when --replay or --verify cannot\n"
    "  read the file or the game's data or cannot start the game, and 255 when the game cannot start\n"
    "  for play: no window, no font, a log that cannot be opened or a state folder that cannot be\n"
    "  written. Standard error then says why; so does the log, when it can be written.\n";

} // namespace

CommandLine::CommandLine(int argc, const char* const argv[], const std::vector<CommandOption>& options)
    : m_options(options) {
    for (int i = 1; i < argc && m_mistake.empty(); ++i) {
        const std::string word = argv[i];
        const CommandOption* option = find(word);
        if (option == nullptr) {
            m_mistake = (word.rfind('-', 0) == 0 ? "unknown option '" : "unexpected argument '") + word + "'";
        } else if (option->value == nullptr) {
            m_given.emplace_back(word, "");
        } else if (i + 1 < argc) {
            m_given.emplace_back(word, argv[++i]);
        } else {
            m_mistake = "option '" + word + "' needs " + option->value;
        }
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
    if (!m_mistake.empty()) {
        errors << PROGRAM << ": " << m_mistake << "; try '" << PROGRAM << " --help'\n";
        return MISTAKE;
    }
    if (has("--help")) {
        writeUsage(out);
    } else {
        out << PROGRAM << " " << ZENTHO_VERSION << "\n";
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
    out << "\n" << FILES << "\n" << EXIT_STATUS;
}

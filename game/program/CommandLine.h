#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

// One option of the command line: its name with its dashes ("--help"), the name of the value that follows
// it as the next argument ("FILE"), or null for an option that takes none, and what it does, for --help.
// An option that completes another names that one in `completes` ("--submit" for "--name"): it is given with
// it and only with it, and does not count as the one option with a value that the program does.
struct CommandOption {
    const char* name;
    const char* value;
    const char* description;
    const char* completes = nullptr;
};

// The game's options.
extern const std::vector<CommandOption> GAME_OPTIONS;

// The program's command line, read once at start-up against a table of options. With no arguments the game
// starts. --help and --version are answered without starting it; so is a mistake: an argument that is no
// option of the table, an option without its value or with an empty one, a second option with a value, or
// an option that completes another given without it or missing when the other is given: each of those
// names what the program does with it, and it does one thing.
class CommandLine {
public:
    // The exit status after a mistake on the command line.
    static constexpr int MISTAKE = 2;
    // The exit status when the answer cannot be written.
    static constexpr int NOT_WRITTEN = 2;

    // Reads the arguments that follow the program's name (argv[1] to argv[argc - 1]).
    CommandLine(int argc, const char* const argv[], const std::vector<CommandOption>& options = GAME_OPTIONS);

    // Whether the game starts: no mistake, no --help and no --version.
    bool startsGame() const;
    // For a command line that does not start the game: writes the usage or the version to `out`, or the
    // mistake in one line to `errors`, and returns the program's exit status: 0, MISTAKE, or NOT_WRITTEN
    // after saying so on `errors` when `out` cannot take the answer.
    int answer(std::ostream& out, std::ostream& errors) const;

    // Whether the option, named with its dashes, was given.
    bool has(const std::string& name) const;
    // The value given with the option; "" if the option was not given.
    std::string valueOf(const std::string& name) const;

private:
    // The row of the table with that name, or null.
    const CommandOption* find(const std::string& name) const;
    // The mistake of giving the option with this value after the options given so far; "" when it is none.
    std::string mistakeOfValue(const std::string& name, const std::string& value) const;
    // The mistake of an option that completes another given alone, or of one missing beside the option it
    // completes, in the order of the table; "" when there is none.
    std::string mistakeOfCompletion() const;
    void writeUsage(std::ostream& out) const;

    std::vector<CommandOption> m_options;
    // The options given, in order, each with its value.
    std::vector<std::pair<std::string, std::string>> m_given;
    // The mistake, as the line that tells it; "" when there is none.
    std::string m_mistake;
};

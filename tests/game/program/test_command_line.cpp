// The program's command line: the game starts with no arguments; --help and --version answer and end it;
// anything else ends it with status 2 and one line that names the mistake.
#include "program/CommandLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The command line made of the program's name and these arguments, read against the table.
CommandLine commandLineOf(const std::vector<std::string>& arguments,
                          const std::vector<CommandOption>& options = GAME_OPTIONS) {
    // The program's name takes the first place, as in main, and is counted in the size passed on.
    // No null pointer closes this list, so the count alone marks its end.
    std::vector<const char*> argv = {"zentho"};
    for (const std::string& argument : arguments) {
        argv.push_back(argument.c_str());
    }
    // The pointers lead into the caller's strings and argv itself ends with this function. The
    // tests ask the result for its values later, so a CommandLine may not rely on these pointers
    // after its construction.
    return CommandLine(static_cast<int>(argv.size()), argv.data(), options);
}

// What one answer leaves behind: the exit status and the text of each stream, kept apart so that a
// test can require one of them to be empty.
struct Answer {
    int status;
    std::string out;
    std::string errors;
};

Answer answerOf(const CommandLine& commandLine) {
    // The streams are handed in, so strings can stand in for standard output and standard error.
    std::ostringstream out;
    std::ostringstream errors;
    const int status = commandLine.answer(out, errors);
    return {status, out.str(), errors.str()};
}

TEST(CommandLine, NoArgumentsStartTheGame) {
    EXPECT_TRUE(commandLineOf({}).startsGame());
}

TEST(CommandLine, VersionIsOneLineWithTheProgramsNameAndEndsWithZero) {
    const CommandLine commandLine = commandLineOf({"--version"});
    EXPECT_FALSE(commandLine.startsGame());
    const Answer answer = answerOf(commandLine);
    EXPECT_EQ(answer.status, 0);
    // ZENTHO_VERSION is a string literal, which the compiler joins with its neighbours. The
    // comparison covers the whole output, so a second line would fail.
    EXPECT_EQ(answer.out, "zentho " ZENTHO_VERSION "\n");
    EXPECT_EQ(answer.errors, "");
}

TEST(CommandLine, HelpTellsTheGameItsOptionsAndItsFoldersAndEndsWithZero) {
    const CommandLine commandLine = commandLineOf({"--help"});
    EXPECT_FALSE(commandLine.startsGame());
    const Answer answer = answerOf(commandLine);
    EXPECT_EQ(answer.status, 0);
    EXPECT_EQ(answer.errors, "");
    // Searching backwards from position 0 can match only at the very start, so the usage line has
    // to come first.
    EXPECT_EQ(answer.out.rfind("Usage: zentho [OPTION]...\n", 0), 0u) << answer.out;
    // Each piece may stand anywhere in the help, and the wording around it is free. A line break
    // at the start or end of a piece ties it to the start or end of a line.
    for (const char* told :
         {"  --help          print this help and exit\n", "  --version       print the version and exit\n",
          "  --resizable     give the game's window a resize handle: it can be resized and maximised\n",
          "arcade game", "sprites/", "zentho.log", "<prefix>/share/zentho/", "$XDG_STATE_HOME/zentho/",
          "~/.local/state/zentho/", "Exit status:\n", "\n  255  the game cannot start for play"}) {
        EXPECT_NE(answer.out.find(told), std::string::npos) << told << " is not in\n" << answer.out;
    }
}

TEST(CommandLine, TheTerminalIsAskedForAloneOrToWatchAReplay) {
    const CommandLine alone = commandLineOf({"--terminal"});
    EXPECT_TRUE(alone.startsGame());
    EXPECT_TRUE(alone.has("--terminal"));
    // One option stands alone and the other takes the argument after it, so three arguments make
    // two options.
    const CommandLine watching = commandLineOf({"--terminal", "--replay", "game.zreplay"});
    EXPECT_TRUE(watching.startsGame());
    EXPECT_TRUE(watching.has("--terminal"));
    EXPECT_EQ(watching.valueOf("--replay"), "game.zreplay");
    EXPECT_FALSE(commandLineOf({}).has("--terminal"));
}

TEST(CommandLine, HelpTellsWhatATerminalNeeds) {
    const Answer answer = answerOf(commandLineOf({"--help"}));
    for (const char* told : {"  --terminal      play in this terminal instead of a window", "\nTerminal:\n",
                             "80 x 24", "kitty keyboard protocol", "COLORTERM", "Ctrl+C"}) {
        EXPECT_NE(answer.out.find(told), std::string::npos) << told << " is not in\n" << answer.out;
    }
}

TEST(CommandLine, AResizableWindowIsAskedForAndTheGameStarts) {
    // The game has to start either way; only what has() tells differs.
    for (const bool asked : {false, true}) {
        const CommandLine commandLine = asked ? commandLineOf({"--resizable"}) : commandLineOf({});
        EXPECT_TRUE(commandLine.startsGame());
        EXPECT_EQ(commandLine.has("--resizable"), asked);
    }
}

struct Mistake {
    // Also the name of the generated test, so it has to be unique and made of letters and digits
    // without blanks.
    const char* name;
    std::vector<std::string> arguments;
    // The line without its ending: the test adds the hint to try --help, which is the same for
    // every mistake.
    const char* line;
};

void PrintTo(const Mistake& mistake, std::ostream* out) {
    *out << mistake.name;
}

class CommandLineMistake : public ::testing::TestWithParam<Mistake> {};

TEST_P(CommandLineMistake, EndsWithTwoAndOneLineOnStandardError) {
    const CommandLine commandLine = commandLineOf(GetParam().arguments);
    EXPECT_FALSE(commandLine.startsGame());
    const Answer answer = answerOf(commandLine);
    EXPECT_EQ(answer.status, CommandLine::MISTAKE);
    // The constant is checked against the bare number too, because the help promises 2 for a
    // mistake and a changed constant must not pass unnoticed.
    EXPECT_EQ(answer.status, 2);
    EXPECT_EQ(answer.out, "");
    EXPECT_EQ(answer.errors, std::string(GetParam().line) + "; try 'zentho --help'\n");
}

// In a clash the message names the options in the order given: --verify before --replay in one
// case, the reverse in the next. There a --help between the two does not answer either, as the
// mistake goes first. Of two unknown options only the earlier, --bogus, is told.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineMistake,
    ::testing::Values(
        Mistake{"UnknownOption", {"--fullscreen"}, "zentho: unknown option '--fullscreen'"},
        Mistake{"ShortOption", {"-h"}, "zentho: unknown option '-h'"},
        Mistake{"OptionWithAValueItDoesNotTake", {"--version=2"}, "zentho: unknown option '--version=2'"},
        Mistake{"Word", {"play"}, "zentho: unexpected argument 'play'"},
        // The first mistake is told, even after an option that would answer.
        Mistake{"AfterHelp", {"--help", "--bogus", "--worse"}, "zentho: unknown option '--bogus'"},
        Mistake{"EmptyFile", {"--verify", ""}, "zentho: option '--verify' needs FILE, not an empty argument"},
        Mistake{"CheckAndWatch",
                {"--verify", "a.replay", "--replay", "b.replay"},
                "zentho: options '--verify' and '--replay' cannot be given together"},
        Mistake{"WatchAndCheck",
                {"--replay", "a.replay", "--help", "--verify", "b.replay"},
                "zentho: options '--replay' and '--verify' cannot be given together"},
        Mistake{"CheckTwice",
                {"--verify", "a.replay", "--verify", "b.replay"},
                "zentho: option '--verify' is given twice"},
        Mistake{"SendWithoutName",
                {"--submit", "a.replay", "--server", "http://127.0.0.1/"},
                "zentho: option '--submit' needs '--name NAME'"},
        Mistake{"SendWithoutServer",
                {"--name", "Ada", "--submit", "a.replay"},
                "zentho: option '--submit' needs '--server URL'"},
        Mistake{"NameAlone", {"--name", "Ada"}, "zentho: option '--name' goes with '--submit'"},
        Mistake{"ServerWithACheck",
                {"--verify", "a.replay", "--server", "http://127.0.0.1/"},
                "zentho: option '--server' goes with '--submit'"},
        Mistake{"SendAndCheck",
                {"--submit", "a.replay", "--name", "Ada", "--verify", "a.replay"},
                "zentho: options '--submit' and '--verify' cannot be given together"},
        Mistake{"NameTwice",
                {"--submit", "a.replay", "--name", "Ada", "--name", "Bo"},
                "zentho: option '--name' is given twice"},
        Mistake{"EmptyName",
                {"--submit", "a.replay", "--name", ""},
                "zentho: option '--name' needs NAME, not an empty argument"}),
    [](const ::testing::TestParamInfo<Mistake>& info) { return info.param.name; });

// A table with an option that takes a value, as the game's may have.
const std::vector<CommandOption> WITH_A_VALUE = {
    {"--help", nullptr, "print this help and exit"},
    {"--load", "FILE", "load the file"},
};

// The argument after such an option is its value whatever it looks like. Here --help is used up as
// the value of --load, so it does not count as an option, nothing is answered and the game starts.
// Asking for the value of an option that was not given yields an empty string.
TEST(CommandLine, OptionWithAValueTakesTheNextArgument) {
    const CommandLine commandLine = commandLineOf({"--load", "--help"}, WITH_A_VALUE);
    EXPECT_TRUE(commandLine.startsGame()) << "--help here is the value";
    EXPECT_TRUE(commandLine.has("--load"));
    EXPECT_EQ(commandLine.valueOf("--load"), "--help");
    EXPECT_FALSE(commandLine.has("--help"));
    EXPECT_EQ(commandLine.valueOf("--help"), "");
}

// Here the option is the last argument and nothing follows it. An empty argument after it is
// another mistake, with a longer message.
TEST(CommandLine, OptionWithoutItsValueIsAMistake) {
    const Answer answer = answerOf(commandLineOf({"--load"}, WITH_A_VALUE));
    EXPECT_EQ(answer.status, 2);
    EXPECT_EQ(answer.errors, "zentho: option '--load' needs FILE; try 'zentho --help'\n");
}

// A stream that takes nothing, as standard output on a full disk.
class FullStream : public std::streambuf {
protected:
    // The buffer never sets up room for characters, so whatever is written ends up here. Returning
    // the end-of-file value makes the stream that uses it set its error state, which is how a
    // writer can notice the failure.
    int overflow(int) override { return traits_type::eof(); }
};

TEST(CommandLine, AnAnswerThatCannotBeWrittenIsToldOnTheErrorsAndEndsWithTwo) {
    for (const char* option : {"--help", "--version"}) {
        // A stream does not own its buffer, so the buffer is declared first and outlives it.
        FullStream full;
        std::ostream out(&full);
        std::ostringstream errors;
        EXPECT_EQ(commandLineOf({option}).answer(out, errors), CommandLine::NOT_WRITTEN) << option;
        // The same number as for a mistake on the command line, so the status alone does not tell
        // the two apart; the message does.
        EXPECT_EQ(CommandLine::NOT_WRITTEN, 2);
        EXPECT_EQ(errors.str(), "zentho: the answer cannot be written to standard output\n") << option;
    }
}

TEST(CommandLine, HelpTellsTheExitStatuses) {
    const Answer answer = answerOf(commandLineOf({"--help"}));
    // The line breaks and blanks tie each number to the start of its own row, so a digit elsewhere
    // in the help does not match.
    for (const char* told : {"Exit status", "\n  0  ", "\n  1    a checked replay", "\n  2    a mistake",
                             "Only one of the options that take a value is given, with the options that go "
                             "with it.\n"}) {
        EXPECT_NE(answer.out.find(told), std::string::npos) << told << " is not in\n" << answer.out;
    }
}

// The server comes first and the option that needs it second, so whether the set is complete can
// only be judged after all the arguments are read. The name holds a blank and still is one
// argument.
TEST(CommandLine, SendingTakesTheReplayTheNameAndTheServerInAnyOrder) {
    const CommandLine commandLine = commandLineOf(
        {"--server", "http://127.0.0.1:8080/", "--submit", "a.replay", "--name", "Ada Lovelace"});
    EXPECT_TRUE(commandLine.startsGame()) << "it does not answer: the program sends";
    EXPECT_EQ(commandLine.valueOf("--submit"), "a.replay");
    EXPECT_EQ(commandLine.valueOf("--name"), "Ada Lovelace");
    EXPECT_EQ(commandLine.valueOf("--server"), "http://127.0.0.1:8080/");
}

TEST(CommandLine, HelpTellsHowToSendAGameAndWhatItsAnswersMean) {
    const Answer answer = answerOf(commandLineOf({"--help"}));
    // These pieces cover both the three rows of the options and the part on exit statuses, where a
    // refused game and an unreachable server are told.
    for (const char* told : {"  --submit FILE   send the recorded game in FILE to a score server",
                             "  --name NAME  ", "  --server URL  ", "plain http only",
                             "a sent one that the server refuses", "a server that cannot be reached"}) {
        EXPECT_NE(answer.out.find(told), std::string::npos) << told << " is not in\n" << answer.out;
    }
}

TEST(CommandLine, HelpListsEveryRowOfTheTableWithItsValue) {
    // The help is made from the table it is given, not from a fixed text: --load appears because
    // it has a row, and --version is missing because this table has none. The name and value fill
    // 16 characters after two blanks, so the 11 of "--load FILE" are followed by 5 blanks.
    const Answer answer = answerOf(commandLineOf({"--help"}, WITH_A_VALUE));
    EXPECT_NE(answer.out.find("  --load FILE     load the file\n"), std::string::npos) << answer.out;
    EXPECT_EQ(answer.out.find("--version"), std::string::npos) << answer.out;
}

} // namespace

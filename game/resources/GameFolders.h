#pragma once

#include <string>

// Where the game reads its data and writes the files it makes, decided once at start-up.
//
// When the working directory holds the game's data (sprites/, sounds/ and zn-font.ttf), as the staged run
// directory does, the game reads it there and writes its files there too. Otherwise, when the program is
// installed (<prefix>/bin/zentho next to <prefix>/share/zentho/), it reads the installed data and writes to
// its own state folder, $XDG_STATE_HOME/zentho/ (~/.local/state/zentho/ when the variable is unset, empty
// or not an absolute path; the working directory when there is no home folder at all). A program that is not
// installed keeps to the working directory.
//
// Both folders are prefixes of file names: "" for the working directory, otherwise a path that ends in '/',
// so that dataFolder() + "sprites/rock-spr.txt" and stateFolder() + "zentho.log" name the files.
class GameFolders {
public:
    // The folders of the running game; the working directory for both until decide() says otherwise.
    static GameFolders& instance();

    // Decides both folders for the program whose own file is `programFile` (see programFileOf), from the
    // contents of the working directory and from the environment.
    void decide(const std::string& programFile);
    // The running program's own file, as the link `self` (normally /proc/self/exe) names it, or else as
    // argv[0] names it when argv[0] is a path; "" when neither tells.
    static std::string programFileOf(const char* argv0, const char* self = "/proc/self/exe");

    // Makes the state folder, with its parents, if it is missing. 0 when the game can write in it; otherwise
    // -1, after one line on standard error naming the folder and the reason. The working directory is
    // taken as it is: the log reports it as it always has.
    int prepareStateFolder() const;

    const std::string& dataFolder() const { return m_dataFolder; }
    const std::string& stateFolder() const { return m_stateFolder; }

private:
    std::string m_dataFolder;
    std::string m_stateFolder;
};

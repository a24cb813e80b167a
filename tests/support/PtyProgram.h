#pragma once

#include <chrono>
#include <string>
#include <sys/types.h>
#include <termios.h>
#include <vector>

// A program run in a pseudo-terminal of its own, which the test plays the terminal's part of: it reads all
// that the program writes, types bytes to it, answers queries, resizes it, signals it, and compares the
// terminal's settings after the program ended with those before it started. Whatever still runs when this
// object goes is killed.
class PtyProgram {
public:
    // exitStatus() of a program that has not ended in time.
    static const int DID_NOT_END = -1000;

    PtyProgram();
    ~PtyProgram();
    PtyProgram(const PtyProgram&) = delete;
    PtyProgram& operator=(const PtyProgram&) = delete;

    // Starts `program` with `arguments` in `directory`, in a terminal of `columns` x `rows`, with this
    // process's environment plus `environment` ("NAME=VALUE" each); false if it could not be started.
    bool start(const std::string& program, const std::vector<std::string>& arguments,
               const std::vector<std::string>& environment, const std::string& directory, int columns = 80,
               int rows = 24);
    // From now on, whenever the program writes `query`, types `reply` back, as a terminal answers.
    void answer(const std::string& query, const std::string& reply);
    // Types the bytes into the terminal.
    void type(const std::string& bytes);
    // Gives the terminal a new size; the program gets SIGWINCH.
    void resize(int columns, int rows);
    // Sends the signal to the program.
    void signal(int signalNumber);

    // Reads what the program wrote so far, waiting until `text` stands in it after `from` or the bound has
    // passed; whether it does.
    bool waitFor(const std::string& text, std::size_t from = 0,
                 std::chrono::milliseconds bound = std::chrono::seconds(20));
    // Everything the program has written.
    const std::string& output();
    // The exit status (0 to 255) of the program once it has ended, waiting for that within the bound; minus
    // the signal's number when a signal ended it; DID_NOT_END otherwise.
    int exitStatus(std::chrono::milliseconds bound = std::chrono::seconds(20));
    // Whether the terminal's settings are now those it had before the program started.
    bool settingsRestored() const;

private:
    void readOutput();

    int m_master = -1;
    int m_slave = -1;
    pid_t m_pid = -1;
    bool m_ended = false;
    int m_status = 0;
    struct termios m_before {};
    std::string m_output;
    struct Answer {
        std::string query;
        std::string reply;
        std::size_t answeredUpTo;
    };
    std::vector<Answer> m_answers;
};

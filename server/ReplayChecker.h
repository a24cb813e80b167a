#pragma once

#include "CheckVerdict.h"

#include <string>

// Checks submitted replays, each in a child process of its own that runs the checker program
// (zentho-scores-check): the engine's managers belong to the process, so one process checks one replay.
// The child gets the replay on its standard input and gives its verdict on its standard output; it dies
// with the thread that started it, and its processor time is bounded far above what the reader's limits let
// a check take.
class ReplayChecker {
public:
    // The checker program, by its path.
    explicit ReplayChecker(std::string program) : m_program(std::move(program)) {}

    // The checker program beside the running program, named zentho-scores-check.
    static std::string besideThisProgram();

    // Checks the replay's text. 0 with the verdict; -1, after one line on standard error, when the checker
    // could not be run or ended without one.
    int check(const std::string& replay, CheckVerdict* verdict) const;

    const std::string& program() const { return m_program; }

private:
    // Starts the checker with its standard input and output on the pipes' ends; its process id, or -1.
    int start(int input, int output) const;

    std::string m_program;
};

#pragma once

#include <gtest/gtest.h>

#include <string>

// The whole of the file, byte for byte; "" if there is none.
std::string readFile(const std::string& path);

// The whole of "zentho.log" in the working directory, byte for byte; "" if there is none.
std::string readLogFile();

// Opens a fresh log in the working directory so that a test can read back exactly what it caused.
void startFreshLog();

// Whether every line of the log is one that the program writes when nothing fails.
::testing::AssertionResult holdsNoFailure(const std::string& log);

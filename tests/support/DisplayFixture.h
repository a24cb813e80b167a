#pragma once

#include "TempWorkDir.h"

#include <gtest/gtest.h>

// A started display manager in a fresh working directory that holds the game's font, with the world's view
// at the window's size and corner (0, 0). Stops the display afterwards.
class DisplayFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    TempWorkDir dir;
};

// Copies the installed font into the working directory as "zn-font.ttf".
void installFont();

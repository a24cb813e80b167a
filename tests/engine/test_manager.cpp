/*
 * Checks that each manager singleton reports its own class name as its type, and that a game
 * manager whose start fails at the log leaves itself and the managers asked about here not
 * running. The failure is provoked through the file system, so that test works in a temporary
 * directory.
 */
#include <zn/DisplayManager.h>
#include <zn/GameManager.h>
#include <zn/InputManager.h>
#include <zn/LogManager.h>
#include <zn/ResourceManager.h>
#include <zn/WorldManager.h>

#include "TempWorkDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(Manager, EachManagerCarriesItsClassName) {
    EXPECT_EQ(zn::LogManager::instance().getType(), "LogManager");
    EXPECT_EQ(zn::GameManager::instance().getType(), "GameManager");
    EXPECT_EQ(zn::WorldManager::instance().getType(), "WorldManager");
    EXPECT_EQ(zn::DisplayManager::instance().getType(), "DisplayManager");
    EXPECT_EQ(zn::InputManager::instance().getType(), "InputManager");
    EXPECT_EQ(zn::ResourceManager::instance().getType(), "ResourceManager");
}

TEST(GameManagerStart, StopsAtTheLogWhenItCannotBeOpened) {
    TempWorkDir dir;
    // A directory in the log file's place cannot be opened for writing.
    std::filesystem::create_directory(zn::LOG_FILE_NAME);

    // The return value alone would not show a start that stopped halfway, so each manager is asked
    // in turn afterwards.
    EXPECT_EQ(zn::GameManager::instance().start(), -1);
    EXPECT_FALSE(zn::GameManager::instance().isRunning());
    EXPECT_FALSE(zn::LogManager::instance().isRunning());
    EXPECT_FALSE(zn::WorldManager::instance().isRunning());
    EXPECT_FALSE(zn::DisplayManager::instance().isRunning());
    EXPECT_FALSE(zn::InputManager::instance().isRunning());
}

} // namespace

/*
 * Puts font, log and world view in place before each test starts the display manager, and stops it
 * afterwards.
 */
#include "DisplayFixture.h"

#include "LogFile.h"

#include <zn/DisplayManager.h>
#include <zn/WorldManager.h>

#include <filesystem>

void installFont() {
    // Overwriting lets a repeated call succeed.
    std::filesystem::copy_file(ZENTHO_FONT_FILE, zn::FONT_FILE_NAME,
                               std::filesystem::copy_options::overwrite_existing);
}

void DisplayFixture::SetUp() {
    installFont();
    startFreshLog();
    zn::WorldManager::instance().setView(zn::Box(zn::Vector(0, 0), 80, 24));
    ASSERT_EQ(zn::DisplayManager::instance().start(), 0);
}

void DisplayFixture::TearDown() {
    zn::DisplayManager::instance().stop();
}

/*
 * Checks which folders are used for data and settings, before and after one is chosen.
 */
#include "platform/paths.h"
#include "support/scratch.h"

#include <gtest/gtest.h>

namespace platform {

TEST(Paths, FollowXdgUntilAFolderIsChosen) {
    EXPECT_EQ(Paths::DataFolder(), test::ScratchFolder() / "data/duskhold");
    EXPECT_EQ(Paths::ConfigFolder(), test::ScratchFolder() / "config/duskhold");

    // None of these levels exists, so choosing must create them all; both data and settings then
    // move there.
    const auto chosen = test::ScratchFolder() / "not/there/yet";
    Paths::UseDataFolder(chosen);
    EXPECT_EQ(Paths::DataFolder(), chosen);
    EXPECT_EQ(Paths::ConfigFolder(), chosen);
    EXPECT_TRUE(std::filesystem::is_directory(chosen));
}

TEST(Paths, FindTheDataBesideTheProgram) {
    EXPECT_TRUE(std::filesystem::is_directory(Paths::ShippedData() / "Graphics"));
}

} // namespace platform

/*
 * Saves the banner state to a file in a temporary data folder and loads it back, including when
 * the file is missing or its contents do not fit.
 */
#include "support/Fresh.h"
#include "support/TempFolder.h"

#include "engine/services/DataFolder.h"
#include "shell/notify/SaveSystem.h"

#include <gtest/gtest.h>

namespace orvex {
namespace {

class BannerFile : public testing::Fresh {
protected:
    BannerFile() { setDataFolder(folder.path()); }
    // The data folder is reset here, before the TempFolder member is destroyed, so the setting
    // does not outlive the folder it names.
    ~BannerFile() override { setDataFolder({}); }
    testing::TempFolder folder;
};

TEST_F(BannerFile, TheStateComesBackAsSavedAndASecondSaveReplacesIt) {
    EXPECT_EQ(SaveSystem::LoadBanner(), std::nullopt) << "no file yet";
    EXPECT_EQ(SaveSystem::path(), folder / "banner.fun");

    SaveSystem::SaveSystemBanner(1, 29, 23);
    // The lowest int is written as a subtraction because 2147483648 does not fit an int literal.
    SaveSystem::SaveSystemBanner(0, -2147483647 - 1, 7);
    const std::optional<PlayerData> loaded = SaveSystem::LoadBanner();
    ASSERT_TRUE(loaded);
    // The save call takes three values; the fourth part comes back as {0, 1, 2} without being
    // passed in.
    EXPECT_EQ(*loaded, (PlayerData{0, -2147483647 - 1, 7, {0, 1, 2}}));
}

TEST_F(BannerFile, AFileThatHoldsSomethingElseGivesNoneAndStaysAsItWas) {
    // Tries foreign text, an empty file, and a file whose opening text is followed by too little
    // data.
    for (const std::string& bytes : {std::string("hello"), std::string(), std::string("ORVEX-BANNER-1") + "short"}) {
        testing::writeFile(SaveSystem::path(), bytes);
        EXPECT_EQ(SaveSystem::LoadBanner(), std::nullopt) << bytes;
        EXPECT_EQ(testing::readFile(SaveSystem::path()), bytes);
    }
}

} // namespace
} // namespace orvex

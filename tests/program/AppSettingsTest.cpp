/*
 * Constructs App twice on the null backend, without a settings file and then with a short one,
 * checking the BGM volume each time.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "TestFiles.h"
#include "app/BGM.h"
#include "app/ConfigData.h"
#include "kit/shell.h"
#include "program/App.h"

namespace app_settings_test {

namespace fs = std::filesystem;

namespace {
using testfiles::readAll;
}  // namespace

// Start-up reads the settings file (writing the defaults when it is missing) and applies the volumes.
TEST(AppSettings, StartUpReadsTheSettingsFile) {
    fs::path file = kit::Cp932ToUtf8(configPath());
    // A file left by an earlier run would hide the missing-file case; removing an absent one is no
    // error.
    fs::remove(file);
    {
        App app(kit::BackendKind::Null);
        ASSERT_FALSE(app.isInitFailed());
        EXPECT_EQ(BGM::getInstance().volume, 100);
    }
    EXPECT_EQ(readAll(file),
              "GROUP_WINDOW_MODE,WINDOW_MODE_ASK\r\nGROUP_MOVE_HP,MOVE_HP_YES\r\nGROUP_BGM_VOLUME,100\r\n"
              "GROUP_SE_VOLUME,100\r\n");

    // 55 differs from the 100 that the first start left in BGM, so a stale volume cannot pass.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "GROUP_WINDOW_MODE,WINDOW_MODE_WINDOW\r\n"
                                                               "GROUP_BGM_VOLUME,55\r\n";
    {
        App app(kit::BackendKind::Null);
        EXPECT_EQ(BGM::getInstance().volume, 55);
    }
    fs::remove(file);
}

}  // namespace app_settings_test

// The harness from the logo through the menus into play, with the scripted pads of tests/scripts: the
// scene ids the run passes through, in order.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "HarnessTimings.h"
#include "app/ChapterData.h"
#include "app/Helpers.h"
#include "app/SavedBarrageData.h"
#include "app/SavedData.h"
#include "app/SceneId.h"
#include "app/SpellNameTable.h"
#include "kit/shell.h"

namespace {

struct MenuRun {
    int exitCode = -1;
    std::vector<int> scenes;  // each scene id once, in the order the run reached them
    std::string lastLine;
};

// A save root of its own for one run; `prepare` writes saved files into it before the run.
std::string freshRoot(const std::string& name, const std::function<void()>& prepare) {
    std::string outer = std::getenv("TALVESK_SAVE_ROOT");
    std::string root = outer + "/menu-" + name;
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    setenv("TALVESK_SAVE_ROOT", root.c_str(), 1);
    std::filesystem::create_directories(kit::Cp932ToUtf8(getSaveFolderPath() + "SavedData"));
    if (prepare) prepare();
    setenv("TALVESK_SAVE_ROOT", outer.c_str(), 1);
    return root;
}

MenuRun runScript(const std::string& script, int frames, const std::string& root,
                  const std::string& extra = "") {
    MenuRun run;
    std::string command =
        std::string(TALVESK_BUILD_DIR) + "/playtest --backend null --hash-every 1 --frames " +
        std::to_string(frames) + " --input " + TALVESK_FIXTURES + "/../scripts/" + script + " --save-root " +
        root + extra + " --data " + TALVESK_FIXTURES + "/background 2>/dev/null";  // stage files only
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char line[1024];
    while (std::fgets(line, sizeof line, pipe)) {
        run.lastLine = line;
        // Frames of play print the play's digest and counts instead of the scene.
        const char* at = std::strstr(line, "\"scene\":");
        int scene = at ? std::atoi(at + 8) : std::strstr(line, "\"bullets\":") ? SceneId::Game : -1;
        if (scene < 0) continue;
        if (run.scenes.empty() || run.scenes.back() != scene) run.scenes.push_back(scene);
    }
    int status = pclose(pipe);
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    return run;
}

class PlaytestMenus : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!std::filesystem::exists(std::string(TALVESK_BUILD_DIR) + "/playtest"))
            FAIL() << "the harness is not built";
    }
};

using Ids = std::vector<int>;

}  // namespace

TEST_F(PlaytestMenus, StoryPartOneOnNormalContinuesItsCheckpointIntoPlay) {
    std::string root = freshRoot("story", [] {
        ChapterData checkpoint;
        checkpoint.chapter = 0;
        checkpoint.level = 1;
        checkpoint.save();
    });
    MenuRun run = runScript("story_part1_normal.txt", 420, root);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.scenes, (Ids{SceneId::Logo, SceneId::Menu, SceneId::ShoSelect, SceneId::LevelSelect,
                               SceneId::ChapterSelect, SceneId::Game}))
        << run.lastLine;
    EXPECT_NE(run.lastLine.find("\"depth\":1,"), std::string::npos) << run.lastLine;
}

TEST_F(PlaytestMenus, StoryPartOneWithoutACheckpointOpensTheOpening) {
    MenuRun run = runScript("story_part1_normal.txt", 330, freshRoot("opening", nullptr));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.scenes,
              (Ids{SceneId::Logo, SceneId::Menu, SceneId::ShoSelect, SceneId::LevelSelect, SceneId::Op}));
}

TEST_F(PlaytestMenus, ChapterPracticeOfTheSecondChapterPlaysItOverTheSelect) {
    std::string root = freshRoot("practice", [] {
        SavedData& saved = SavedData::getInstance();
        uint8_t before[SavedData::FILE_SIZE];
        saved.toBytes(before);
        saved.reset();
        saved.chapterCleared[1][0] = 1;  // the first chapter cleared on Normal opens the second
        saved.save();
        saved.fromBytes(before);
    });
    MenuRun run = runScript("chapter_practice_2.txt", 330, root);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.scenes, (Ids{SceneId::Logo, SceneId::Menu, SceneId::PracticeSelect, SceneId::Game}));
    // The title menu and the select stay below the practice.
    EXPECT_NE(run.lastLine.find("\"depth\":3,"), std::string::npos) << run.lastLine;
    // Leaving the practice comes back to the select.
    MenuRun back = runScript("chapter_practice_2.txt", 460, root);
    EXPECT_EQ(back.scenes, (Ids{SceneId::Logo, SceneId::Menu, SceneId::PracticeSelect, SceneId::Game,
                                SceneId::PracticeSelect}));
    EXPECT_NE(back.lastLine.find("\"depth\":2,"), std::string::npos) << back.lastLine;

    // Without the first chapter cleared the second is refused and the select stays.
    MenuRun refused = runScript("chapter_practice_2.txt", 330, freshRoot("practice-locked", nullptr));
    EXPECT_EQ(refused.scenes, (Ids{SceneId::Logo, SceneId::Menu, SceneId::PracticeSelect}));
}

TEST_F(PlaytestMenus, SpellPracticeOfAnAttackMetBeforePlaysItOverTheSelect) {
    std::string root = freshRoot("spell", [] {
        SavedBarrageData& stats = SavedBarrageData::getInstance();
        auto before = stats.counts;
        stats.initDefaults();
        stats.set(spellNameTable[0][0], Tried, 1, 3);
        stats.save();
        stats.counts = before;
    });
    MenuRun run = runScript("spell_practice.txt", 460, root);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.scenes, (Ids{SceneId::Logo, SceneId::Menu, SceneId::SpellPractice, SceneId::Game,
                               SceneId::SpellPractice}));
    EXPECT_NE(run.lastLine.find("\"depth\":2,"), std::string::npos) << run.lastLine;

    // An attack never met is refused with the error sound only.
    MenuRun refused = runScript("spell_practice.txt", 330, freshRoot("spell-unmet", nullptr));
    EXPECT_EQ(refused.scenes, (Ids{SceneId::Logo, SceneId::Menu, SceneId::SpellPractice}));

    // The README's run: a fresh save whose attacks the harness counts as met plays the script to its end.
    MenuRun seeded =
        runScript("spell_practice.txt", 460, freshRoot("spell-seeded", nullptr), " --spells-met");
    EXPECT_EQ(seeded.exitCode, 0);
    EXPECT_EQ(seeded.scenes, run.scenes);
    EXPECT_EQ(HarnessOutputWithoutTimings(seeded.lastLine), HarnessOutputWithoutTimings(run.lastLine));
}

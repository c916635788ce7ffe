// The harness into the stage editor and the model test scene with a scripted mouse and keys.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace playtest_editor_test {

namespace {

// Drives the harness as a child process through a mouse script and judges it by its exit code, its
// last output line and the map file it leaves. The fixture makes an empty folder for each test,
// the test writes mouse.txt there, and the run then starts inside that folder, so the script has
// to be written first.
struct HarnessRun {
    int exitCode = -1;
    std::string lastLine;
};

// Runs the harness in `folder` (the editor's map goes to the working folder).
HarnessRun runIn(const std::string& folder, const std::string& args) {
    HarnessRun run;
    std::string command = "cd '" + folder + "' && " + TALVESK_BUILD_DIR + "/playtest --backend null --data " +
                          TALVESK_GAME_DIR + " --save-root '" + folder + "/saves' " + args + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    // Each read overwrites the last, so only the final line is kept; a line over 2047 characters
    // would leave just its tail.
    char line[2048];
    while (std::fgets(line, sizeof line, pipe)) run.lastLine = line;
    int status = pclose(pipe);
    // A run killed by a signal has no exit status and gives -1, which matches neither the 0 nor
    // the 2 the tests expect.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class PlaytestEditorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!std::filesystem::exists(std::string(TALVESK_BUILD_DIR) + "/playtest"))
            FAIL() << "the harness is not built";
        folder = std::string(std::getenv("TALVESK_SAVE_ROOT")) + "/playtest-editor";
        // A map left by an interrupted run could otherwise satisfy the check on the saved file.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // harness starts; each call replaces the previous script.
    void script(const std::string& text) { std::ofstream(folder + "/mouse.txt") << text; }
    std::string folder;
};

}  // namespace

// Create Sprite, rename it, Save Map Data, then Esc: the map holds the sprite and the run ends early.
TEST_F(PlaytestEditorTest, EditorSavesItsMapAndEndsOnEsc) {
    // Lines start with a frame number and a position: the button goes down at 100,127 on frame 5
    // and is up on frame 6. The typed Gate joins the existing name, giving nonameGate.
    script(
        "# create a sprite, rename it, save, leave\n"
        "5 100 127 button\n"
        "6 100 127\n"
        "10 920 270 button\n"
        "11 920 270\n"
        "13 920 270 type:Gate\n"
        "14 920 270 commit\n"
        "20 100 487 button\n"
        "21 100 487\n"
        "30 100 487 esc\n");
    HarnessRun run = runIn(folder, "--start editor --mouse mouse.txt --frames 100");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.lastLine.find("\"frames\":30,\"scene\":-2"), std::string::npos) << run.lastLine;
    EXPECT_NE(run.lastLine.find("\"ended\":true"), std::string::npos) << run.lastLine;
    std::ifstream in(folder + "/edit_stage_model.txt");
    std::string map((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(map.find("<SpriteRenderer objectId=\"0\" name=\"nonameGate\">"), std::string::npos) << map;
}

TEST_F(PlaytestEditorTest, ModelTestSceneRunsItsFramesAndBadScriptsAreRefused) {
    script("10 1000 300\n11 1000 300 button shift\n12 360 780 button shift\n13 360 780\n");
    HarnessRun run = runIn(folder, "--start modeltest --mouse mouse.txt --frames 60");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.lastLine.find("\"frames\":60,\"scene\":-2"), std::string::npos) << run.lastLine;
    // This line lacks its second coordinate.
    script("10 1000\n");
    EXPECT_EQ(runIn(folder, "--start modeltest --mouse mouse.txt --frames 5").exitCode, 2);
    script("10 1 2 wiggle\n");
    EXPECT_EQ(runIn(folder, "--start modeltest --mouse mouse.txt --frames 5").exitCode, 2);
    EXPECT_EQ(runIn(folder, "--start studio --frames 5").exitCode, 2);
}

}  // namespace playtest_editor_test

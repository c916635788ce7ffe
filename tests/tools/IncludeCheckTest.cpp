// The include check (scripts/check-includes.sh): the repository's own code passes it, and small trees with
// one include each show which arrows between rooms it refuses.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/ChildProcess.h"
#include "TestFiles.h"

namespace fs = std::filesystem;

namespace {

const std::string SCRIPT = std::string(TALVESK_SOURCE_DIR) + "/scripts/check-includes.sh";

class IncludeCheckTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = testfiles::freshFolder("includes");
        ASSERT_FALSE(root_.empty());
    }
    void TearDown() override { fs::remove_all(root_); }

    // Writes `text` to `path`, relative to the temporary folder.
    void write(const fs::path& path, const std::string& text) {
        fs::path file = path.is_absolute() ? path : root_ / path;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    // The script's exit code over `root`; its errors go to `errors`.
    int check(const fs::path& root) {
        pid_t pid = spawnChild({"bash", SCRIPT, root.string()}, {}, "", {}, toFile((root_ / "err").string()));
        int code = waitExit(pid);
        std::ifstream in(root_ / "err");
        errors.assign(std::istreambuf_iterator<char>(in), {});
        return code;
    }

    fs::path root_;
    std::string errors;
};

TEST_F(IncludeCheckTest, TheRepositoryPasses) { EXPECT_EQ(check(TALVESK_SOURCE_DIR), 0) << errors; }

TEST_F(IncludeCheckTest, RefusesEveryArrowUpOrSidewaysButPlayToBarrage) {
    struct Case {
        const char* from;
        const char* to;
        bool passes;
    };
    const Case cases[] = {
        {"play", "app", true},     {"program", "menu", true},      {"barrage", "play", true},
        {"play", "barrage", true}, {"editor", "background", true}, {"app", "play", false},
        {"app", "program", false}, {"app", "menu", false},         {"background", "play", false},
        {"play", "menu", false},   {"barrage", "menu", false},     {"menu", "editor", false},
        {"editor", "menu", false}, {"menu", "program", false},
    };
    for (const Case& c : cases) {
        fs::path tree = root_ / (std::string(c.from) + "-" + c.to);
        write(tree / "src" / c.to / "Lower.h", "#pragma once\n");
        write(tree / "src" / c.from / "User.cpp", "#include \"Lower.h\"\n");
        int code = check(tree);
        EXPECT_EQ(code, c.passes ? 0 : 1) << c.from << " -> " << c.to << "\n" << errors;
        if (!c.passes) {
            EXPECT_NE(errors.find("User.cpp includes Lower.h"), std::string::npos) << errors;
        }
    }
}

TEST_F(IncludeCheckTest, RefusesAKitThatIncludesTheGameAndAFolderOutsideTheOrder) {
    write("kit/src/draw.cpp", "#include \"Player.h\"\n");
    write("src/play/Player.h", "#pragma once\n");
    EXPECT_EQ(check(root_), 1);
    EXPECT_NE(errors.find("the kit includes nothing of the game"), std::string::npos) << errors;

    fs::remove_all(root_ / "kit");
    write("src/scenes/Catalog.cpp", "#include \"Player.h\"\n");
    EXPECT_EQ(check(root_), 1);
    EXPECT_NE(errors.find("no place in the order"), std::string::npos) << errors;
}

}  // namespace

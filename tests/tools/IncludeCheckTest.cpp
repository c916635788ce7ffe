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
        write(tree / "src" / c.from / "User.cpp", "#include \"" + std::string(c.to) + "/Lower.h\"\n");
        int code = check(tree);
        EXPECT_EQ(code, c.passes ? 0 : 1) << c.from << " -> " << c.to << "\n" << errors;
        if (!c.passes) {
            EXPECT_NE(errors.find("User.cpp includes " + std::string(c.to) + "/Lower.h of " + c.to + "/"),
                      std::string::npos)
                << errors;
        }
    }
}

TEST_F(IncludeCheckTest, RefusesAKitThatIncludesTheGameAndAFolderOutsideTheOrder) {
    write("kit/src/draw.cpp", "#include \"play/Player.h\"\n");
    write("src/play/Player.h", "#pragma once\n");
    EXPECT_EQ(check(root_), 1);
    EXPECT_NE(errors.find("the kit includes nothing of the game"), std::string::npos) << errors;

    fs::remove_all(root_ / "kit");
    write("src/scenes/Catalog.cpp", "#include \"play/Player.h\"\n");
    EXPECT_EQ(check(root_), 1);
    EXPECT_NE(errors.find("no place in the order"), std::string::npos) << errors;
}

// Every spelling that reaches a game header without naming its room fails, in every folder the build compiles
// and in every source and header suffix; an include that names the room passes, however deep the file lies.
TEST_F(IncludeCheckTest, RefusesAGameHeaderNotNamedByItsRoom) {
    struct Case {
        const char* file;
        const char* include;
        bool passes;
    };
    const Case cases[] = {
        {"src/play/User.cpp", "#include \"play/Boss.h\"", true},
        {"src/play/sub/Deep.cpp", "#include \"play/Boss.h\"", true},
        {"tests/play/BossTest.cpp", "#include \"play/Boss.h\"", true},
        {"src/barrage/User.cpp", "#include <play/Boss.h>", true},
        {"tests/play/BossTest.cpp", "#include \"Fixture.h\"", true},  // a test's own helper beside it
        {"src/play/User.cpp", "#include <vector>", true},
        {"src/play/User.cpp", "#include \"Boss.h\"", false},   // found beside the file
        {"src/barrage/User.cpp", "#include <Boss.h>", false},  // angle brackets, bare name
        {"src/barrage/User.cpp", "#include \"../play/Boss.h\"", false},
        {"src/play/sub/Deep.cpp", "#include \"Boss.h\"", false},
        {"src/play/User.cpp", "#include \"sub/Inner.h\"", false},  // a deeper header by its place
        {"src/play/User.inl", "#include \"Boss.h\"", false},
        {"src/play/User.h", "  #  include <Boss.h>", false},
        {"tests/play/BossTest.cpp", "#include \"Boss.h\"", false},
        {"bench/BossBench.cpp", "#include <Boss.h>", false},
        {"fuzz/FuzzBoss.cpp", "#include \"Boss.h\"", false},
        {"tools/playtest/main.cpp", "#include \"../../src/play/Boss.h\"", false},
    };
    int n = 0;
    for (const Case& c : cases) {
        fs::path tree = root_ / ("case" + std::to_string(n++));
        write(tree / "src/play/Boss.h", "#pragma once\n");
        write(tree / "src/play/sub/Inner.h", "#pragma once\n");
        write(tree / "tests/play/Fixture.h", "#pragma once\n");
        write(tree / c.file, std::string(c.include) + "\n");
        int code = check(tree);
        EXPECT_EQ(code, c.passes ? 0 : 1) << c.file << ": " << c.include << "\n" << errors;
        if (!c.passes) {
            EXPECT_NE(errors.find(std::string(c.file) + " includes "), std::string::npos) << errors;
            EXPECT_NE(errors.find("without naming its room"), std::string::npos) << errors;
        }
    }
}

// The room of a file is its first folder under src/, however deep it lies: an arrow up from a deeper file
// fails as one from the room's top, and a header's room is read from its path the same way.
TEST_F(IncludeCheckTest, TakesTheRoomFromAPathOfAnyDepth) {
    write("src/menu/Title.h", "#pragma once\n");
    write("src/play/sub/Deeper/Deep.cpp", "#include <menu/Title.h>\n");
    EXPECT_EQ(check(root_), 1);
    EXPECT_NE(
        errors.find("src/play/sub/Deeper/Deep.cpp includes menu/Title.h of menu/, a room at or above play/"),
        std::string::npos)
        << errors;

    fs::remove_all(root_ / "src/play");
    write("src/menu/sub/Deep.h", "#pragma once\n");
    write("src/program/App.cpp", "#include \"menu/sub/Deep.h\"\n");
    EXPECT_EQ(check(root_), 0) << errors;
}

}  // namespace

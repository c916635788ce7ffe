// The package check (scripts/check-package.sh, run by `make test` on the Debian package): a small package
// made here with dpkg-deb from this build's program and two files of its data set, with the install
// step's manifest beside it, passes; each fault of a package fails it, named: a data file left out, a file
// the install step lists twice, a file twice in the package, a file the install step did not put, and a
// program that cannot find its data.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/ChildProcess.h"
#include "TestFiles.h"

namespace fs = std::filesystem;

namespace package_check_test {

using testfiles::readAll;

const std::string SCRIPT = std::string(TALVESK_SOURCE_DIR) + "/scripts/check-package.sh";
const std::string BOARD = "usr/share/talvesk/dat/image/board/board.png";
const std::string ICON = "usr/share/talvesk/dat/image/icon/talvesk.png";

struct Outcome {
    int exitCode = -1;
    std::string out, err;
};

// What a package holds: each path with the file it is made from.
struct Content {
    std::vector<std::pair<std::string, fs::path>> files;
};

class PackageCheck : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = std::string(std::getenv("TALVESK_SAVE_ROOT")) + "/package check-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        scratch = pattern;
        std::ofstream(scratch / "doc") << "a file of the package's own";
    }
    void TearDown() override {
        std::error_code ec;
        if (!scratch.empty()) fs::remove_all(scratch, ec);
    }

    // The package as the install step would put it, the program in usr/games/.
    Content wellMade() const {
        return Content{{{"usr/games/talvesk", fs::path(TALVESK_BUILD_DIR) / "talvesk"},
                        {BOARD, fs::path(TALVESK_GAME_DIR) / "dat/image/board/board.png"},
                        {ICON, fs::path(TALVESK_GAME_DIR) / "dat/image/icon/talvesk.png"},
                        {"usr/share/doc/talvesk/copyright", scratch / "doc"},
                        {"usr/share/doc/talvesk/changelog.Debian.gz", scratch / "doc"}}};
    }
    // The install step's manifest of those files (without the package's own).
    static std::vector<std::string> manifestOf(const Content& content) {
        std::vector<std::string> paths;
        for (const auto& [path, from] : content.files)
            if (path.rfind("usr/share/doc/", 0) != 0) paths.push_back("/" + path);
        return paths;
    }

    // Runs `args` to the end.
    Outcome run(const std::vector<std::string>& args) {
        Outcome r;
        pid_t pid =
            spawnChild(args, {}, "", toFile((scratch / "out").string()), toFile((scratch / "err").string()));
        if (pid > 0) r.exitCode = waitExit(pid);
        r.out = readAll(scratch / "out");
        r.err = readAll(scratch / "err");
        return r;
    }

    // Builds `name`.deb of `content`; `twice`, when given, is a path packed a second time.
    fs::path build(const std::string& name, const Content& content, const std::string& twice = "") {
        const fs::path root = scratch / name;
        fs::create_directories(root / "DEBIAN");
        std::ofstream(root / "DEBIAN/control") << "Package: talvesk\nVersion: 0.9.6-1\nArchitecture: amd64\n"
                                                  "Maintainer: Talvesk developers <developers@talvesk.io>\n"
                                                  "Description: the package check's test package\n";
        for (const auto& [path, from] : content.files) {
            fs::create_directories((root / path).parent_path());
            fs::copy_file(from, root / path);
        }
        const fs::path deb = scratch / (name + ".deb");
        Outcome packed =
            run({"dpkg-deb", "--root-owner-group", "-Znone", "--build", root.string(), deb.string()});
        EXPECT_EQ(packed.exitCode, 0) << packed.err;
        if (!twice.empty()) {
            // The data archive again with one entry appended, and the package put together from it.
            const fs::path parts = scratch / (name + "-parts");
            fs::create_directories(parts);
            for (const std::vector<std::string>& step : std::vector<std::vector<std::string>>{
                     {"ar", "x", "--output", parts.string(), deb.string()},
                     {"tar", "-rf", (parts / "data.tar").string(), "-C", root.string(), "./" + twice},
                     {"ar", "rc", (scratch / (name + "-twice.deb")).string(),
                      (parts / "debian-binary").string(), (parts / "control.tar").string(),
                      (parts / "data.tar").string()}}) {
                Outcome r = run(step);
                EXPECT_EQ(r.exitCode, 0) << step[0] << ": " << r.err;
            }
            return scratch / (name + "-twice.deb");
        }
        return deb;
    }

    // The check of `deb` against a manifest of `paths`.
    Outcome check(const fs::path& deb, const std::vector<std::string>& paths) {
        std::ofstream manifest(scratch / "manifest.txt");
        manifest << "DESTDIR=" << (scratch / "stage").string() << "\n";
        for (const std::string& path : paths) manifest << path << "\n";
        manifest.close();
        return run({"bash", SCRIPT, deb.string(), (scratch / "manifest.txt").string()});
    }

    fs::path scratch;
};

TEST_F(PackageCheck, PassesThePackageOfTheInstallStepWhoseProgramFindsItsDataAndSaves) {
    const Content content = wellMade();
    Outcome r = check(build("good", content), manifestOf(content));
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("5 files in"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("found its data, ended on SIGTERM and saved its progress"), std::string::npos)
        << r.out;
}

TEST_F(PackageCheck, FailsAPackageWhoseFilesAreNotTheInstallStepsEachOnce) {
    struct Case {
        const char* what;
        Content content;
        std::vector<std::string> manifest;
        std::string twice, says;
    };
    const Content good = wellMade();
    Content withoutIcon = good;
    std::erase_if(withoutIcon.files, [](const auto& file) { return file.first == ICON; });
    Content withExtra = good;
    withExtra.files.push_back({"usr/share/talvesk/dat/stray.txt", scratch / "doc"});
    std::vector<std::string> iconTwice = manifestOf(good);
    iconTwice.push_back("/" + ICON);
    const Case cases[] = {
        {"a data file left out", withoutIcon, manifestOf(good), "", "missing from the package: " + ICON},
        {"a file the install step lists twice", good, iconTwice, "",
         "the install step lists " + ICON + " more than once"},
        {"a file twice in the package", good, manifestOf(good), BOARD,
         "the package holds " + BOARD + " more than once"},
        {"a file the install step did not put", withExtra, manifestOf(good), "",
         "in the package but not put by the install step: usr/share/talvesk/dat/stray.txt"},
    };
    int n = 0;
    for (const Case& c : cases) {
        Outcome r = check(build("case" + std::to_string(n++), c.content, c.twice), c.manifest);
        EXPECT_EQ(r.exitCode, 1) << c.what << "\n" << r.out << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.what << "\n" << r.err;
        EXPECT_NE(r.err.find("its program is not started"), std::string::npos) << c.what << "\n" << r.err;
    }
}

// The data set where the program does not look (beside it, ../share/talvesk/): it ends at start.
TEST_F(PackageCheck, FailsAPackageWhoseProgramCannotFindItsData) {
    Content moved = wellMade();
    for (auto& [path, from] : moved.files)
        if (path.rfind("usr/share/talvesk/", 0) == 0) path.replace(0, 10, "usr/share/games/");
    Outcome r = check(build("moved", moved), manifestOf(moved));
    EXPECT_EQ(r.exitCode, 1) << r.out << r.err;
    EXPECT_NE(r.err.find("the extracted program ended with exit code 1 before its window was up"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("did not save SavedData.dat"), std::string::npos) << r.err;
    // The program's own line, passed on: the folders it looked in.
    EXPECT_NE(r.err.find("  talvesk: "), std::string::npos) << r.err;
}

}  // namespace package_check_test

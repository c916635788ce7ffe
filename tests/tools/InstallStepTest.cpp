// `make install` and `make uninstall` as a user runs them, from a source tree and a build folder whose
// paths hold spaces. The project is a stand-in (tests/fixtures/install: a tiny program and data set) that
// includes the game's own cmake/Install.cmake, copied with packaging/ and the Makefile into a temporary
// folder, so the install rules run as they are without a second build of the game. The prefix lies inside
// that folder as well as the DESTDIR: an install or an uninstall that lost its DESTDIR still writes and
// removes nothing outside it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "tools/ChildProcess.h"

namespace fs = std::filesystem;

namespace installstep {

constexpr const char* APP_ID = "io.talvesk.Talvesk";

using testfiles::readAll;

struct Outcome {
    int exitCode = -1;
    std::string output;  // standard output and error
};

Outcome runToEnd(const std::vector<std::string>& args, const std::string& scratch) {
    Outcome r;
    const std::string out = scratch + "/out", err = scratch + "/err";
    pid_t pid = spawnChild(args, {}, "", toFile(out), toFile(err));
    if (pid > 0) r.exitCode = waitExit(pid);
    r.output = readAll(out) + readAll(err);
    fs::remove(out);
    fs::remove(err);
    return r;
}

// Every regular file and link below `folder`, by its path relative to it, with its contents.
std::map<std::string, std::string> filesBelow(const fs::path& folder) {
    std::map<std::string, std::string> files;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_directory()) files[fs::relative(it->path(), folder).string()] = readAll(it->path());
    }
    return files;
}

using testfiles::entriesOf;

class InstallStep : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = std::string(std::getenv("TALVESK_SAVE_ROOT")) + "/install step-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        scratch = pattern;
        source = scratch + "/source tree";
        prefix = scratch + "/talvesk games";
        stage = scratch + "/stage dir";
        logs = scratch + "/logs";
        // Checked before anything is installed: every path the install may write is inside the scratch.
        for (const std::string& path : {source, prefix, stage})
            ASSERT_EQ(path.rfind(scratch + "/", 0), 0u) << path;
        fs::create_directories(logs);
        fs::create_directories(source);
        const fs::path real = TALVESK_SOURCE_DIR;
        fs::copy(real / "cmake", source + "/cmake", fs::copy_options::recursive);
        fs::copy(real / "packaging", source + "/packaging", fs::copy_options::recursive);
        fs::copy(real / "Makefile", source + "/Makefile");
        for (const char* file : {"CMakeLists.txt", "program.c"})
            fs::copy(fs::path(TALVESK_FIXTURES) / "install" / file, source + "/" + file);
        Outcome configure = runToEnd({TALVESK_CMAKE, "-S", source, "-B", source + "/build",
                                      "-DTALVESK_DATAGEN=" + std::string(TALVESK_BUILD_DIR) + "/datagen"},
                                     logs);
        ASSERT_EQ(configure.exitCode, 0) << configure.output;
    }
    void TearDown() override {
        std::error_code ec;
        if (!scratch.empty()) fs::remove_all(scratch, ec);
    }

    // `make TARGET` in the source tree with this DESTDIR ("" for none) and the prefix.
    Outcome make(const std::string& target, const std::string& destdir) {
        return runToEnd(
            {"make", "-s", "-C", source, target, "DESTDIR=" + destdir, "PREFIX=" + prefix, "JOBS=2"}, logs);
    }
    fs::path root() const { return stage + prefix; }
    std::string manifest() const { return readAll(source + "/build/uninstall_manifest.txt"); }

    std::string scratch, source, prefix, stage, logs;
};

TEST_F(InstallStep, MakeInstallFromPathsWithSpacesPutsEveryFileAndRecordsItsDestdir) {
    Outcome install = make("install", stage);
    ASSERT_EQ(install.exitCode, 0) << install.output;

    EXPECT_EQ(access((root() / "bin/talvesk").c_str(), X_OK), 0);
    EXPECT_EQ(readAll(root() / "share/talvesk/dat/image/board/board.png"), "board");
    EXPECT_EQ(readAll(root() / "share/talvesk/dat2/xml/stage.txt"), "stage");
    const std::string entry = readAll(root() / "share/applications" / (std::string(APP_ID) + ".desktop"));
    EXPECT_NE(entry.find("\nExec=\"" + prefix + "/bin/talvesk\"\n"), std::string::npos) << entry;
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const std::string name = std::to_string(size) + "x" + std::to_string(size);
        EXPECT_TRUE(fs::is_regular_file(root() / "share/icons/hicolor" / name / "apps" /
                                        (std::string(APP_ID) + ".png")))
            << name;
    }
    EXPECT_TRUE(fs::is_regular_file(root() / "share/metainfo" / (std::string(APP_ID) + ".metainfo.xml")));
    EXPECT_EQ(entriesOf(scratch), (std::set<std::string>{"logs", "source tree", "stage dir"}))
        << "DESTDIR was not honoured";

    // The manifest: the DESTDIR, then every file put, without it.
    std::istringstream lines(manifest());
    std::string first, line;
    std::getline(lines, first);
    std::set<std::string> listed;
    while (std::getline(lines, line)) listed.insert(line);
    std::set<std::string> put;
    for (const auto& [path, contents] : filesBelow(root())) put.insert(prefix + "/" + path);
    EXPECT_EQ(first, "DESTDIR=" + stage);
    EXPECT_EQ(listed, put);
    EXPECT_EQ(put.size(), 13u);

    Outcome uninstall = make("uninstall", stage);
    EXPECT_EQ(uninstall.exitCode, 0) << uninstall.output;
    EXPECT_EQ(filesBelow(stage), (std::map<std::string, std::string>{}));
    EXPECT_FALSE(fs::exists(root() / "share/talvesk"));
}

// An uninstall whose DESTDIR is not the one the install was made with, or a manifest that does not say,
// removes nothing and names the DESTDIR to use; the same DESTDIR with a trailing slash is the same one.
TEST_F(InstallStep, UninstallWithAnotherDestdirRefusesAndRemovesNothing) {
    Outcome install = make("install", stage);
    ASSERT_EQ(install.exitCode, 0) << install.output;
    const auto installed = filesBelow(stage);
    const std::string recorded = manifest();
    ASSERT_EQ(recorded.rfind("DESTDIR=" + stage + "\n", 0), 0u) << recorded;

    struct Case {
        const char* what;
        std::string destdir, manifest, says;
    };
    const std::string withoutRecord = recorded.substr(recorded.find('\n') + 1);
    const Case cases[] = {
        {"no DESTDIR: the real prefix", "", recorded, "DESTDIR=" + stage},
        {"another DESTDIR", scratch + "/other stage", recorded, "DESTDIR=" + stage},
        {"a manifest without the record", stage, withoutRecord, "does not record the DESTDIR"},
    };
    for (const Case& c : cases) {
        std::ofstream(source + "/build/uninstall_manifest.txt", std::ios::binary) << c.manifest;
        Outcome uninstall = make("uninstall", c.destdir);
        EXPECT_NE(uninstall.exitCode, 0) << c.what;
        EXPECT_NE(uninstall.output.find(c.says), std::string::npos) << c.what << "\n" << uninstall.output;
        EXPECT_NE(uninstall.output.find("nothing removed"), std::string::npos) << c.what << "\n"
                                                                               << uninstall.output;
        EXPECT_EQ(filesBelow(stage), installed) << c.what;
    }
    EXPECT_EQ(entriesOf(scratch), (std::set<std::string>{"logs", "source tree", "stage dir"}));

    std::ofstream(source + "/build/uninstall_manifest.txt", std::ios::binary) << recorded;
    Outcome uninstall = make("uninstall", stage + "/");
    EXPECT_EQ(uninstall.exitCode, 0) << uninstall.output;
    EXPECT_EQ(filesBelow(stage), (std::map<std::string, std::string>{}));
}

// A relative DESTDIR is taken from the folder make runs in, by the install and by the uninstall alike:
// the manifest records it made absolute, and the same relative DESTDIR removes what was put.
TEST_F(InstallStep, ARelativeDestdirInstallsAndUninstallsFromMakesFolder) {
    const std::string relative = "relative stage";
    const std::string staged = source + "/" + relative;
    Outcome install = make("install", relative);
    ASSERT_EQ(install.exitCode, 0) << install.output;
    EXPECT_EQ(readAll(staged + prefix + "/share/talvesk/dat2/xml/stage.txt"), "stage");
    EXPECT_EQ(manifest().rfind("DESTDIR=" + staged + "\n", 0), 0u) << manifest();
    EXPECT_EQ(entriesOf(scratch), (std::set<std::string>{"logs", "source tree"}))
        << "DESTDIR was not honoured";

    Outcome uninstall = make("uninstall", relative);
    EXPECT_EQ(uninstall.exitCode, 0) << uninstall.output;
    std::string left;  // by name: the files are binaries
    for (const auto& [path, contents] : filesBelow(staged)) left += path + "\n";
    EXPECT_EQ(left, "");
    EXPECT_FALSE(fs::exists(staged + prefix + "/share/talvesk"));
}

}  // namespace installstep

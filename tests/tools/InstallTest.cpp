// The install step of this build (`cmake --install`, as `make install` runs it) into a temporary DESTDIR:
// the program, every file of the data set, the desktop entry, the icons and the AppStream metadata land
// under the prefix and nowhere else; the desktop's own validators accept the entry and the metadata; the
// installed program, started on a virtual X server from a folder that holds an empty dat/ (a folder of the
// user's own, not the data set), finds its data from its own location, runs and ends on SIGTERM with exit 0
// and its progress saved. The build-tree program does the same from an empty folder with the build's data
// folder. The uninstall step removes what the install put and nothing else. The prefix lies inside the
// test's temporary folder as well as the DESTDIR, so an install or an uninstall that lost its DESTDIR
// still writes and removes nothing outside it.
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "app/Helpers.h"
#include "tools/ChildProcess.h"
#include "tools/PngPicture.h"

namespace install_test {

namespace fs = std::filesystem;

namespace {

constexpr const char* APP_ID = "io.talvesk.Talvesk";
constexpr int ICON_SIZES[] = {16, 32, 48, 64, 128, 256};
// The prefix's own folder, below a scratch folder: with a space, so the desktop entry has to quote the
// program's path.
const std::string PREFIX_NAME = "talvesk games";
constexpr int LIMIT_MS = 120000;  // only a guard against a program that never ends

using testfiles::readAll;

std::string makeScratch(const char* name) {
    std::string pattern = std::string(std::getenv("TALVESK_SAVE_ROOT")) + "/" + name + "-XXXXXX";
    return mkdtemp(pattern.data()) != nullptr ? pattern : "";
}

struct Outcome {
    int exitCode = -1;
    std::string out, err;
};

// Runs a program to its end.
Outcome runToEnd(const std::vector<std::string>& args, const std::vector<std::string>& env = {},
                 const std::string& folder = "") {
    Outcome r;
    std::string scratch = makeScratch("run");
    if (scratch.empty()) return r;
    pid_t pid = spawnChild(args, env, folder, toFile(scratch + "/out"), toFile(scratch + "/err"));
    if (pid > 0) r.exitCode = waitExit(pid);
    r.out = readAll(scratch + "/out");
    r.err = readAll(scratch + "/err");
    fs::remove_all(scratch);
    return r;
}

// Installs this build under `scratch`/PREFIX_NAME below `scratch`/dest: the same install as `make
// install`, in its own component so that the build's uninstall manifest (what `make uninstall` removes)
// stays the user's. Refused unless both are inside the test's temporary folder.
Outcome install(const std::string& scratch) {
    const std::string inside = std::string(std::getenv("TALVESK_SAVE_ROOT")) + "/";
    if (scratch.empty() || scratch.rfind(inside, 0) != 0 || scratch.find("/..") != std::string::npos)
        return Outcome{-1, "", "refused: " + scratch + " is not inside " + inside};
    return runToEnd({TALVESK_CMAKE, "--install", TALVESK_BUILD_DIR, "--component", "talvesk", "--prefix",
                     scratch + "/" + PREFIX_NAME, "--strip"},
                    {"DESTDIR=" + scratch + "/dest"});
}

// Every regular file below `folder`, by its path relative to it, with its size.
std::map<std::string, uintmax_t> filesBelow(const fs::path& folder) {
    std::map<std::string, uintmax_t> files;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file()) files[fs::relative(it->path(), folder).string()] = it->file_size();
    }
    return files;
}

using testfiles::entriesOf;

// The keys of the desktop entry's main group.
std::map<std::string, std::string> desktopKeys(const std::string& text) {
    std::map<std::string, std::string> keys;
    std::istringstream lines(text);
    std::string line;
    bool inEntry = false;
    while (std::getline(lines, line)) {
        if (!line.empty() && line[0] == '[') {
            inEntry = line == "[Desktop Entry]";
        } else if (inEntry && line.find('=') != std::string::npos) {
            keys[line.substr(0, line.find('='))] = line.substr(line.find('=') + 1);
        }
    }
    return keys;
}

// Whether the process has its own SIGTERM handler: the kit installs it once the window is up.
bool catchesSigterm(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("SigCgt:", 0) == 0)
            return (std::stoull(line.substr(7), nullptr, 16) >> (SIGTERM - 1)) & 1;
    }
    return false;
}

struct GameRun {
    int exitCode = -1;
    std::string err, windowIcon;  // windowIcon: what xprop says of the window's _NET_WM_ICON
    bool savedData = false, savedBarrageData = false;
};

// Starts `program` from an empty folder on its own virtual X server with a fresh save folder, lets it run
// for a few seconds once it is up, reads its window's icon, ends it with SIGTERM and collects what it left.
void runGameUntilSigterm(const std::string& program, GameRun& result, bool strayDat = false) {
    std::string xvfb = findXvfb();
    ASSERT_FALSE(xvfb.empty()) << "Xvfb is missing (make deps installs it)";
    std::string scratch = makeScratch("game");
    ASSERT_FALSE(scratch.empty());
    const std::string folder = scratch + "/empty", saves = scratch + "/saves";
    fs::create_directories(folder);
    if (strayDat) fs::create_directories(folder + "/dat");

    pid_t server = -1;
    const std::string display =
        startXvfb(xvfb, server, LIMIT_MS, toFile(scratch + "/xvfb.out"), toFile(scratch + "/xvfb.err"));

    pid_t game = -1;
    if (server > 0 && !display.empty()) {
        // No data folder and no display driver are named: the program finds its data by itself.
        // TALVESK_HEADLESS: nobody watches this display, so the start-up question takes its default.
        game = spawnChild({program},
                          {"DISPLAY=:" + display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                           "TALVESK_HEADLESS=1", "TALVESK_SAVE_ROOT=" + saves},
                          folder, toFile(scratch + "/game.out"), toFile(scratch + "/game.err"));
        bool up = false;
        for (int waited = 0; game > 0 && !(up = catchesSigterm(game)) && waited < LIMIT_MS &&
                             waitpid(game, nullptr, WNOHANG) == 0;
             waited += 20)
            usleep(20 * 1000);
        if (up) {
            sleep(3);
            Outcome icon = runToEnd({"xprop", "-display", ":" + display, "-name", "Talvesk", "_NET_WM_ICON"});
            result.windowIcon = icon.exitCode == 127 ? "xprop is missing (make deps installs it)" : icon.out;
            kill(game, SIGTERM);
            result.exitCode = waitExit(game);
        } else if (game > 0) {
            kill(game, SIGKILL);
            waitExit(game);
        }
    }
    if (server > 0) {
        kill(server, SIGTERM);
        waitExit(server);
    }
    result.err = readAll(scratch + "/game.err");
    const std::string saved = saves + "/Kestrune/Talvesk/SavedData/";
    result.savedData = fs::exists(saved + "SavedData.dat");
    result.savedBarrageData = fs::exists(saved + "SavedDataBarrage.dat");
    EXPECT_EQ(entriesOf(folder), strayDat ? std::set<std::string>{"dat"} : std::set<std::string>{})
        << "the program wrote into its working folder";
    if (strayDat) {
        EXPECT_TRUE(entriesOf(folder + "/dat").empty());
    }
    fs::remove_all(scratch);
    ASSERT_FALSE(display.empty()) << "Xvfb did not start";
}

class Install : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        scratch = makeScratch("install");
        Outcome r = install(scratch);
        installed = !scratch.empty() && r.exitCode == 0;
        installLog = r.out + r.err;
    }
    static void TearDownTestSuite() {
        if (!scratch.empty()) fs::remove_all(scratch);
    }
    void SetUp() override { ASSERT_TRUE(installed) << installLog; }

    static std::string prefix() { return scratch + "/" + PREFIX_NAME; }
    static fs::path root() { return scratch + "/dest" + prefix(); }
    static fs::path share() { return root() / "share"; }
    static fs::path desktopFile() { return share() / "applications" / (std::string(APP_ID) + ".desktop"); }
    static fs::path metainfoFile() { return share() / "metainfo" / (std::string(APP_ID) + ".metainfo.xml"); }

    static inline std::string scratch, installLog;
    static inline bool installed = false;
};

}  // namespace

TEST_F(Install, PutsTheProgramAndEveryDataFileUnderThePrefixAndNothingElse) {
    EXPECT_EQ(access((root() / "bin/talvesk").c_str(), X_OK), 0);
    EXPECT_EQ(entriesOf(root()), (std::set<std::string>{"bin", "share"}));
    EXPECT_EQ(entriesOf(root() / "bin"), (std::set<std::string>{"talvesk"}));
    EXPECT_EQ(entriesOf(share()),
              (std::set<std::string>{"applications", "icons", "man", "metainfo", "talvesk"}));
    EXPECT_EQ(entriesOf(share() / "man"), (std::set<std::string>{"man6"}));
    EXPECT_EQ(entriesOf(share() / "man/man6"), (std::set<std::string>{"talvesk.6.gz"}));
    EXPECT_EQ(entriesOf(share() / "talvesk"), (std::set<std::string>{"dat", "dat2"}));
    EXPECT_FALSE(fs::exists(prefix())) << "DESTDIR was not honoured";

    // The data set as the build made it, file for file and byte count for byte count.
    for (const char* tree : {"dat", "dat2"}) {
        auto built = filesBelow(fs::path(TALVESK_GAME_DIR) / tree);
        EXPECT_FALSE(built.empty()) << tree;
        EXPECT_EQ(filesBelow(share() / "talvesk" / tree), built) << tree;
    }
}

TEST_F(Install, IconsAtTheUsualSizesShowThePlayerOnABadgeWithTransparentCorners) {
    std::set<std::string> sizes;
    for (int size : ICON_SIZES) {
        std::string name = std::to_string(size) + "x" + std::to_string(size);
        sizes.insert(name);
        Picture icon;
        ASSERT_TRUE(readPng(share() / "icons/hicolor" / name / "apps" / (std::string(APP_ID) + ".png"), icon))
            << name;
        EXPECT_EQ(icon.width, size);
        EXPECT_EQ(icon.height, size);
        EXPECT_EQ(icon.at(0, 0)[3], 0) << name << ": the corner is outside the badge";
        // The middle of the picture is her face: opaque skin colour.
        const png_byte* face = icon.at(size / 2, size / 2);
        EXPECT_EQ(face[3], 255) << name;
        EXPECT_NEAR(face[0], 255, 8) << name;
        EXPECT_NEAR(face[1], 222, 8) << name;
        EXPECT_NEAR(face[2], 199, 8) << name;
    }
    EXPECT_EQ(entriesOf(share() / "icons/hicolor"), sizes);
}

TEST_F(Install, DesktopEntryStartsTheInstalledProgramByItsQuotedPathWithTheIcon) {
    auto keys = desktopKeys(readAll(desktopFile()));
    EXPECT_EQ(keys["Type"], "Application");
    EXPECT_EQ(keys["Name"], "Talvesk");
    EXPECT_EQ(keys["Exec"], "\"" + prefix() + "/bin/talvesk\"");
    EXPECT_EQ(keys["Icon"], APP_ID);
    EXPECT_EQ(keys["Terminal"], "false");
    EXPECT_NE(keys["Categories"].find("Game;"), std::string::npos) << keys["Categories"];
}

TEST_F(Install, MetadataNamesTheEntryLicencesRatingAndTheVersionTheTitleShows) {
    tinyxml2::XMLDocument doc;
    ASSERT_EQ(doc.LoadFile(metainfoFile().c_str()), tinyxml2::XML_SUCCESS);
    const tinyxml2::XMLElement* component = doc.FirstChildElement("component");
    ASSERT_NE(component, nullptr);
    EXPECT_STREQ(component->Attribute("type"), "desktop-application");
    auto text = [&](const char* name) {
        const tinyxml2::XMLElement* e = component->FirstChildElement(name);
        return std::string(e != nullptr && e->GetText() != nullptr ? e->GetText() : "");
    };
    EXPECT_EQ(text("id"), APP_ID);
    EXPECT_EQ(text("name"), "Talvesk");
    EXPECT_EQ(text("launchable"), std::string(APP_ID) + ".desktop");
    EXPECT_EQ(text("metadata_license"), "CC0-1.0");
    EXPECT_EQ(text("project_license"), "LicenseRef-proprietary");
    const tinyxml2::XMLElement* rating = component->FirstChildElement("content_rating");
    ASSERT_NE(rating, nullptr);
    EXPECT_STREQ(rating->Attribute("type"), "oars-1.1");
    std::map<std::string, std::string> attributes;
    for (auto* a = rating->FirstChildElement("content_attribute"); a != nullptr;
         a = a->NextSiblingElement("content_attribute"))
        attributes[a->Attribute("id")] = a->GetText();
    EXPECT_EQ(attributes, (std::map<std::string, std::string>{{"violence-cartoon", "moderate"},
                                                              {"violence-fantasy", "moderate"}}));
    const tinyxml2::XMLElement* releases = component->FirstChildElement("releases");
    ASSERT_NE(releases, nullptr);
    const tinyxml2::XMLElement* release = releases->FirstChildElement("release");
    ASSERT_NE(release, nullptr);
    EXPECT_EQ(release->Attribute("version"), getVersionString());
}

TEST_F(Install, DesktopAndAppStreamValidatorsAcceptTheInstalledFiles) {
    Outcome desktop = runToEnd({"desktop-file-validate", desktopFile().string()});
    ASSERT_NE(desktop.exitCode, 127) << "desktop-file-validate is missing (make deps installs it)";
    EXPECT_EQ(desktop.exitCode, 0) << desktop.out << desktop.err;
    EXPECT_EQ(desktop.out + desktop.err, "") << "warnings";

    Outcome appstream = runToEnd({"appstreamcli", "validate", "--no-net", metainfoFile().string()});
    ASSERT_NE(appstream.exitCode, 127) << "appstreamcli is missing (make deps installs it)";
    EXPECT_EQ(appstream.exitCode, 0) << appstream.out << appstream.err;
}

TEST_F(Install, InstalledProgramPrintsItsVersionAndOptions) {
    const std::string program = (root() / "bin/talvesk").string();
    Outcome version = runToEnd({program, "--version"}, {}, "/");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "Talvesk " + getVersionString() + "\n");

    Outcome help = runToEnd({program, "--help"}, {}, "/");
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option : {"--editor", "--model-test", "--version", "--help"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;

    Outcome wrong = runToEnd({program, "--verison"}, {}, "/");
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_NE(wrong.err.find("--verison"), std::string::npos) << wrong.err;
    EXPECT_NE(wrong.err.find("--version"), std::string::npos) << "the usage follows";
}

// Nothing on standard error but the default answer to the start-up question (nobody watches the virtual
// display): no missing data folder, no fatal-error report, no complaint of the kit.
void expectOnlyTheStartQuestion(std::string err) {
    const std::string head = "talvesk: message box \"";
    for (size_t at; (at = err.find(head)) != std::string::npos;) {
        size_t end = err.find(" -> ", at);
        end = end == std::string::npos ? err.size() : std::min(err.size(), err.find('\n', end) + 1);
        err.erase(at, end - at);
    }
    EXPECT_EQ(err, "");
}

// The working folder holds a dat/ that is not the data set (as a home folder may): the program passes it
// over for its own data, whose icon the window shows.
TEST_F(Install, InstalledProgramRunsFromAFolderWithAStrayDatAndSavesOnSigterm) {
    GameRun game;
    runGameUntilSigterm((root() / "bin/talvesk").string(), game, true);
    EXPECT_EQ(game.exitCode, 0) << game.err;
    expectOnlyTheStartQuestion(game.err);
    EXPECT_TRUE(game.savedData);
    EXPECT_TRUE(game.savedBarrageData);
    // The data set's 64-pixel icon, set on the window for the desktop to show.
    EXPECT_EQ(game.windowIcon.rfind("_NET_WM_ICON(CARDINAL) = \tIcon (64 x 64):", 0), 0u) << game.windowIcon;
}

TEST(BuildTreeProgram, RunsFromAnEmptyFolderWithTheBuildsDataAndSavesOnSigterm) {
    GameRun game;
    runGameUntilSigterm(std::string(TALVESK_BUILD_DIR) + "/talvesk", game);
    EXPECT_EQ(game.exitCode, 0) << game.err;
    expectOnlyTheStartQuestion(game.err);
    EXPECT_TRUE(game.savedData);
    EXPECT_TRUE(game.savedBarrageData);
}

// Uninstalling (with the install's DESTDIR) removes every installed file and the data folder, and keeps what
// the install did not put: another program's desktop entry, or a file of the user's inside the data folder
// (then the folder stays).
TEST(Uninstall, RemovesWhatTheInstallPutAndKeepsForeignFiles) {
    struct Case {
        const char* what;
        const char* foreign;  // below the prefix
        bool dataFolderStays;
    };
    const Case cases[] = {
        {"another program's desktop entry", "share/applications/other.desktop", false},
        {"a file of the user's in the data folder", "share/talvesk/dat/notes.txt", true},
    };
    for (const Case& c : cases) {
        std::string scratch = makeScratch("uninstall");
        ASSERT_FALSE(scratch.empty());
        const std::string prefix = scratch + "/" + PREFIX_NAME;
        const fs::path root = scratch + "/dest" + prefix;
        fs::create_directories((root / c.foreign).parent_path());
        std::ofstream(root / c.foreign) << "kept";
        Outcome r = install(scratch);
        ASSERT_EQ(r.exitCode, 0) << r.out << r.err;

        // The install's manifest: its DESTDIR, then every file it put, without the DESTDIR.
        std::ofstream manifest(scratch + "/manifest.txt");
        manifest << "DESTDIR=" << scratch << "/dest\n";
        for (const auto& [path, size] : filesBelow(root))
            if (path != c.foreign) manifest << (fs::path(prefix) / path).string() << "\n";
        manifest.close();
        Outcome u =
            runToEnd({TALVESK_CMAKE, "-DMANIFEST=" + scratch + "/manifest.txt", "-DDATA_DIR=share/talvesk",
                      "-P", std::string(TALVESK_SOURCE_DIR) + "/cmake/Uninstall.cmake"},
                     {"DESTDIR=" + scratch + "/dest"});
        EXPECT_EQ(u.exitCode, 0) << c.what << u.out << u.err;

        auto left = filesBelow(root);
        EXPECT_EQ(left.size(), 1u) << c.what;
        EXPECT_EQ(readAll(root / c.foreign), "kept") << c.what;
        EXPECT_EQ(fs::exists(root / "share/talvesk"), c.dataFolderStays) << c.what;
        fs::remove_all(scratch);
    }
}

}  // namespace install_test

/*
 * Runs the kit's shell calls against real folders and environment variables: where documents go,
 * how folders and files with Japanese names behave, and what a message box or a web page does with
 * and without a display. ShellTest supplies a scratch folder and ScopedEnv pins the variables
 * under test, so the results do not hang on the user's own settings. Paths handed to the kit are
 * CP932, while the tests look at the disk through std::filesystem in UTF-8, so each side checks
 * the other's conversion.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "kit/shell.h"
#include "kit/system.h"

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
  public:
    // A null value removes the variable instead of setting it. Only the pointer to the name is
    // kept, so the name must outlive the object; the value is needed just during this call, which
    // is why callers may pass a temporary's c_str().
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied, because setenv and unsetenv may invalidate the pointer getenv
        // returned.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        // An empty optional means the variable did not exist, which differs from one that was set
        // to an empty string. Two objects for one name unwind in reverse order, so the outer one
        // has the last word.
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

class ShellTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folder.
        dir_ = std::filesystem::temp_directory_path() / ("talvesk-shell-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string cp932(const std::string& utf8Name) const {
        return kit::Utf8ToCp932((dir_ / utf8Name).string());
    }
    std::filesystem::path dir_;
};

std::string u8s(const char8_t* s) { return reinterpret_cast<const char*>(s); }

}  // namespace

TEST_F(ShellTest, DocumentsFolderPrefersTheSaveRootThenTheXdgFolder) {
    {
        // The trailing slash is dropped from the answer, and the folder need not exist: nothing
        // here creates it.
        ScopedEnv root("TALVESK_SAVE_ROOT", (dir_.string() + "/saves/").c_str());
        EXPECT_EQ(GetDocumentsFolder(), dir_.string() + "/saves");
    }
    ScopedEnv root("TALVESK_SAVE_ROOT", nullptr);
    ScopedEnv home("HOME", dir_.c_str());
    ScopedEnv config("XDG_CONFIG_HOME", nullptr);
    ScopedEnv docs("XDG_DOCUMENTS_DIR", nullptr);
    EXPECT_EQ(GetDocumentsFolder(), dir_.string() + "/Documents");

    // With XDG_CONFIG_HOME unset, the folder list is looked up under HOME/.config. Its $HOME is
    // expanded and the UTF-8 name comes back as CP932.
    std::filesystem::create_directories(dir_ / ".config");
    std::ofstream(dir_ / ".config/user-dirs.dirs")
        << "# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
        << "XDG_DOCUMENTS_DIR=\"$HOME/" << u8s(u8"ドキュメント") << "\"\n";
    EXPECT_EQ(GetDocumentsFolder(), kit::Utf8ToCp932(dir_.string() + u8s(u8"/ドキュメント")));

    // The variable wins over the entry just written to user-dirs.dirs.
    ScopedEnv docsSet("XDG_DOCUMENTS_DIR", "/srv/docs");
    EXPECT_EQ(GetDocumentsFolder(), "/srv/docs");
}

TEST_F(ShellTest, FoldersAndFilesWithCp932Names) {
    // In CP932, 表 is 95 5C and ソ is 83 5C. Code that took each 5C byte for a backslash would cut
    // the name apart.
    std::string folder = cp932(u8s(u8"表示ソ"));  // both characters end in byte 0x5C
    EXPECT_FALSE(IsFolder(folder.c_str()));
    EXPECT_TRUE(CreateFolder(folder.c_str()));
    EXPECT_FALSE(CreateFolder(folder.c_str()));  // exists already
    EXPECT_TRUE(IsFolder(folder.c_str()));
    EXPECT_TRUE(std::filesystem::is_directory(dir_ / std::filesystem::u8path(u8s(u8"表示ソ"))));
    EXPECT_FALSE(CreateFolder(cp932("a/b/c").c_str()));  // one level only

    std::string file = folder + "/" + kit::Utf8ToCp932(u8s(u8"リプレイ.rpy"));
    EXPECT_FALSE(FileExistsAt(file.c_str()));
    std::ofstream(dir_ / std::filesystem::u8path(u8s(u8"表示ソ/リプレイ.rpy"))) << "x";
    std::ofstream(dir_ / std::filesystem::u8path(u8s(u8"表示ソ/a.txt"))) << "x";
    EXPECT_TRUE(FileExistsAt(file.c_str()));
    EXPECT_FALSE(FileExistsAt(folder.c_str()));  // a folder is not a file

    // Bare names come back in CP932, and a.txt must be first although it was created second.
    auto names = ListFolder(folder.c_str());
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], "a.txt");
    EXPECT_EQ(names[1], kit::Utf8ToCp932(u8s(u8"リプレイ.rpy")));

    EXPECT_FALSE(DeleteFileAt(folder.c_str()));  // folders are not deleted
    EXPECT_TRUE(DeleteFileAt(file.c_str()));
    EXPECT_FALSE(DeleteFileAt(file.c_str()));
    EXPECT_FALSE(FileExistsAt(file.c_str()));
    EXPECT_TRUE(ListFolder(cp932("missing").c_str()).empty());
}

TEST(ShellHeadlessTest, MessageBoxAnswersNoOrOkWithoutADisplay) {
    kit::SelectBackend(kit::BackendKind::Null);
    EXPECT_TRUE(IsHeadless());
    testing::internal::CaptureStderr();
    EXPECT_EQ(ShowMessageBox("フルスクリーンモードで起動しますか？", "スクリーン設定",
                             MESSAGE_YES_NO | MESSAGE_ICON_QUESTION),
              ANSWER_NO);
    EXPECT_EQ(ShowMessageBox("text", "caption", MESSAGE_OK), ANSWER_OK);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(u8s(u8"スクリーン設定")), std::string::npos) << err;  // shown in UTF-8
    EXPECT_NE(err.find("-> No"), std::string::npos) << err;
    EXPECT_NE(err.find("-> OK"), std::string::npos) << err;
    OpenWebPage("https://example.invalid/Talvesk/");  // headless: nothing happens
    kit::SelectBackend(kit::BackendKind::Gl);
    EXPECT_TRUE(IsHeadless());  // the tests run with SDL_VIDEODRIVER=offscreen
}

// On a desktop the page goes to xdg-open as one argument, never through a shell; addresses other
// than http and https are not opened. A stand-in xdg-open writes down what it was given.
TEST_F(ShellTest, WebPageGoesToXdgOpenAsOneArgument) {
    // The script writes the argument count and then each argument, all followed by a bar, so a
    // single argument U gives "1|U|". It writes to a .tmp file and renames it, so the waiting loop
    // can't read a half-written line.
    std::filesystem::path bin = dir_ / "bin";
    std::filesystem::create_directories(bin);
    std::filesystem::path log = dir_ / "args.txt";
    {
        std::ofstream script(bin / "xdg-open");
        script << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '" << log.string() << ".tmp'\nmv '" << log.string()
               << ".tmp' '" << log.string() << "'\n";
    }
    chmod((bin / "xdg-open").c_str(), 0755);
    // The scratch folder goes first so that its xdg-open is found before an installed one; the
    // rest of PATH stays for the tools the script calls.
    std::string path = bin.string() + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin");
    ScopedEnv pathEnv("PATH", path.c_str());
    ScopedEnv driver("SDL_VIDEODRIVER", nullptr);
    ScopedEnv display("DISPLAY", ":99");
    kit::SelectBackend(kit::BackendKind::Gl);
    {
        ScopedEnv forced("TALVESK_HEADLESS", "1");
        EXPECT_TRUE(IsHeadless());
    }
    ScopedEnv notForced("TALVESK_HEADLESS", nullptr);
    ASSERT_FALSE(IsHeadless());

    testing::internal::CaptureStderr();
    OpenWebPage("file:///etc/passwd");
    OpenWebPage("--help");
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("only http and https"), std::string::npos) << err;

    OpenWebPage("https://example.invalid/Talvesk/?a=1&b=$(touch x);c d");
    std::string got;
    // Waits at most 500 times 10 ms, about 5 seconds. While the log does not exist, getline leaves
    // the string empty and the loop goes on.
    for (int i = 0; i < 500 && got.empty(); i++) {  // the browser starts on its own; wait for it
        usleep(10000);
        std::ifstream in(log);
        std::getline(in, got);
    }
    EXPECT_EQ(got, "1|https://example.invalid/Talvesk/?a=1&b=$(touch x);c d|");
    // Had a shell expanded the address, touch would have left a file x in the current folder.
    EXPECT_FALSE(std::filesystem::exists("x"));
}

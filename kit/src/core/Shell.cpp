// Stand-ins for the desktop services: the documents folder, folders and files, message boxes and
// web pages. Paths come and go as cp932 and are converted to UTF-8 for every file-system call.
#include <SDL.h>
#include <dirent.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "kit/shell.h"
#include "kit/system.h"

namespace {

// A null path becomes an empty one, which the system calls refuse, so the functions below need no
// null check of their own.
std::string utf8Path(const char* cp932Path) { return kit::Cp932ToUtf8(cp932Path ? cp932Path : ""); }

std::string envOrEmpty(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// A lone "/" survives: "/home/a//" becomes "/home/a", but the root stays as it is.
void dropTrailingSlashes(std::string& path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
}

// XDG_DOCUMENTS_DIR from the user-dirs file: a line XDG_DOCUMENTS_DIR="$HOME/Documents".
std::string documentsFromUserDirs(const std::string& home) {
    std::string config = envOrEmpty("XDG_CONFIG_HOME");
    if (config.empty()) {
        if (home.empty()) return "";
        config = home + "/.config";
    }
    // A file that cannot be opened needs no check: the first getline fails and the result is
    // empty.
    std::ifstream in(config + "/user-dirs.dirs");
    std::string line;
    while (std::getline(in, line)) {
        size_t start = line.find_first_not_of(" \t");
        // 18 is the length of "XDG_DOCUMENTS_DIR=". The first matching line decides; a
        // commented-out one starts with '#' and does not match.
        if (start == std::string::npos || line.compare(start, 18, "XDG_DOCUMENTS_DIR=") != 0) continue;
        std::string value = line.substr(start + 18);
        if (!value.empty() && value.back() == '\r') value.pop_back();
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        // Only a leading $HOME is expanded: with home "/home/a", "$HOME/Documents" gives
        // "/home/a/Documents".
        if (value.compare(0, 5, "$HOME") == 0) {
            if (home.empty()) return "";
            value = home + value.substr(5);
        }
        if (value.empty() || value[0] != '/') return "";  // only absolute paths count
        return value;
    }
    return "";
}

// The first usable source wins: TALVESK_SAVE_ROOT taken as it is, XDG_DOCUMENTS_DIR from the
// environment if absolute, the user-dirs file, Documents under HOME, and at last the current
// folder. The result is therefore not empty.
std::string documentsFolderUtf8() {
    std::string root = envOrEmpty("TALVESK_SAVE_ROOT");
    if (!root.empty()) return root;
    std::string home = envOrEmpty("HOME");
    std::string docs = envOrEmpty("XDG_DOCUMENTS_DIR");
    if (docs.empty() || docs[0] != '/') docs = documentsFromUserDirs(home);
    if (docs.empty()) docs = home.empty() ? "." : home + "/Documents";
    return docs;
}

bool isHttpUrl(const std::string& url) {
    return url.compare(0, 7, "http://") == 0 || url.compare(0, 8, "https://") == 0;
}

// Answers at once instead of waiting for a user. A yes/no question gets No, so nothing is
// confirmed unattended, and standard error keeps a record of what was asked.
int headlessAnswer(const std::string& text, const std::string& caption, bool yesNo) {
    std::fprintf(stderr, "talvesk: message box \"%s\": %s -> %s\n", caption.c_str(), text.c_str(),
                 yesNo ? "No" : "OK");
    return yesNo ? ANSWER_NO : ANSWER_OK;
}

// In C++20 a u8 literal has type char8_t, while SDL takes char. The cast changes the type only;
// the bytes stay UTF-8.
const char* utf8Literal(const char8_t* s) { return reinterpret_cast<const char*>(s); }

}  // namespace

std::string GetDocumentsFolder() {
    std::string folder = documentsFolderUtf8();
    dropTrailingSlashes(folder);
    return kit::Utf8ToCp932(folder);
}

// Makes one level only: the parent must exist, and a folder that is already there gives false.
bool CreateFolder(const char* path) { return mkdir(utf8Path(path).c_str(), 0777) == 0; }

bool IsFolder(const char* path) {
    struct stat st;
    // stat follows symbolic links, so a link to a folder counts as a folder.
    return stat(utf8Path(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool FileExistsAt(const char* path) {
    struct stat st;
    return stat(utf8Path(path).c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool DeleteFileAt(const char* path) {
    std::string p = utf8Path(path);
    struct stat st;
    // lstat looks at the link itself, so a link to a folder passes this test and unlink removes
    // the link, not its target. Real folders are refused.
    if (lstat(p.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
    return unlink(p.c_str()) == 0;
}

// Names in byte order, so that every run lists a folder the same way.
std::vector<std::string> ListFolder(const char* path) {
    std::vector<std::string> names;
    DIR* dir = opendir(utf8Path(path).c_str());
    // A folder that cannot be opened gives the same empty list as an empty one.
    if (dir == nullptr) return names;
    while (dirent* entry = readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
        names.push_back(kit::Utf8ToCp932(entry->d_name));
    }
    closedir(dir);
    // Sorted after the conversion, so the order is that of the cp932 bytes, not of the UTF-8 names
    // on disk.
    std::sort(names.begin(), names.end());
    return names;
}

// TALVESK_HEADLESS=1 also counts, for a virtual display that nobody watches (xvfb).
bool IsHeadless() {
    if (kit::CurrentBackend() == kit::BackendKind::Null) return true;
    if (envOrEmpty("TALVESK_HEADLESS") == "1") return true;
    std::string driver = envOrEmpty("SDL_VIDEODRIVER");
    if (driver == "offscreen" || driver == "dummy") return true;
    return envOrEmpty("DISPLAY").empty() && envOrEmpty("WAYLAND_DISPLAY").empty();
}

int ShowMessageBox(const char* text, const char* caption, int kind) {
    std::string body = kit::Cp932ToUtf8(text ? text : "");
    std::string title = kit::Cp932ToUtf8(caption ? caption : "");
    // The low four bits choose the buttons; higher bits are ignored, so 0x24 is compared as 4.
    bool yesNo = (kind & 0x0F) == MESSAGE_YES_NO;
    if (IsHeadless()) return headlessAnswer(body, title, yesNo);

    SDL_MessageBoxButtonData buttons[2];
    int count = 0;
    if (yesNo) {
        buttons[count++] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, ANSWER_YES, utf8Literal(u8"はい")};
        buttons[count++] = {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, ANSWER_NO, utf8Literal(u8"いいえ")};
    } else {
        buttons[count++] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT,
                            ANSWER_OK, "OK"};
    }
    SDL_MessageBoxData data{};
    data.flags = SDL_MESSAGEBOX_INFORMATION;
    data.window = nullptr;
    data.title = title.c_str();
    data.message = body.c_str();
    data.numbuttons = count;
    data.buttons = buttons;
    int answer = -1;
    // When SDL cannot show the box, the caller still gets the unattended answer rather than an
    // error.
    if (SDL_ShowMessageBox(&data, &answer) != 0) return headlessAnswer(body, title, yesNo);
    if (answer < 0) answer = yesNo ? ANSWER_NO : ANSWER_OK;  // closed without a button
    return answer;
}

// The page opens in the user's browser through xdg-open, started directly (never through a
// shell) with the address as its one argument. Only http and https addresses are opened.
void OpenWebPage(const char* url) {
    std::string address = kit::Cp932ToUtf8(url ? url : "");
    if (!isHttpUrl(address)) {
        std::fprintf(stderr, "talvesk: not opening \"%s\": only http and https pages are opened\n",
                     address.c_str());
        return;
    }
    if (IsHeadless()) return;
    // Two forks, so the browser is not our child and leaves no zombie behind.
    pid_t child = fork();
    if (child < 0) return;
    if (child == 0) {
        pid_t grandchild = fork();
        if (grandchild == 0) {
            char* argv[] = {const_cast<char*>("xdg-open"), address.data(), nullptr};
            execvp("xdg-open", argv);
            // Reached only if execvp fails. _exit, unlike exit, skips the exit handlers and stdio
            // buffers copied from the game, which would otherwise run or be written twice.
            _exit(127);
        }
        _exit(grandchild < 0 ? 1 : 0);
    }
    int status = 0;
    // The wait is short, because the child exits right after its own fork and does not wait for
    // the browser. A signal can interrupt waitpid, so EINTR tries again.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
}

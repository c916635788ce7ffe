#include "app/ConfigData.h"

#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/Helpers.h"
#include "app/SaveFile.h"
#include "kit/shell.h"

namespace {
const char* const WINDOW_MODE_WORDS[4] = {"WINDOW_MODE_ASK", "WINDOW_MODE_FULL", "WINDOW_MODE_WINDOW",
                                          "WINDOW_MODE_SMALL"};

std::string& keptPath() {
    static std::string path;
    return path;
}

void makeFolder(const std::string& cp932Path) { mkdir(kit::Cp932ToUtf8(cp932Path).c_str(), 0755); }

// A decimal integer as the settings take it: leading blanks and a sign, digits up to the first other
// character. False (the value stays) when there is no digit or it leaves the 32-bit range.
bool readInt(const std::string& text, int* out) {
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(begin, &end, 10);
    if (end == begin || errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
    *out = (int)v;
    return true;
}

void applyLine(const std::string& line, ConfigData& config) {
    std::vector<std::string> pieces;
    split(line, ",", pieces);
    if (pieces.size() < 2) return;
    const std::string& key = pieces[0];
    const std::string& value = pieces[1];
    if (key == "GROUP_WINDOW_MODE") {
        for (int i = 0; i < 4; i++) {
            if (value == WINDOW_MODE_WORDS[i]) config.windowMode = i;
        }
    } else if (key == "GROUP_MOVE_HP") {
        if (value == "MOVE_HP_YES") config.moveHp = true;
        if (value == "MOVE_HP_NO") config.moveHp = false;
    } else if (key == "GROUP_BGM_VOLUME") {
        readInt(value, &config.bgmVolume);
    } else if (key == "GROUP_SE_VOLUME") {
        readInt(value, &config.seVolume);
    }
}
}  // namespace

std::string configPath() { return getSaveFolderPath() + "SavedData/Config.dat"; }

ConfigData loadConfig() {
    std::string folder = getSaveFolderPath();  // ends in "Kestrune/Talvesk/"
    std::string talvesk = folder.substr(0, folder.size() - 1);
    makeFolder(talvesk.substr(0, talvesk.rfind('/')));
    makeFolder(talvesk);
    makeFolder(folder + "SavedData");
    keptPath() = configPath();

    ConfigData config;
    FILE* f = std::fopen(kit::Cp932ToUtf8(keptPath()).c_str(), "rb");
    if (f == nullptr) {
        saveConfig(config);
        return config;
    }
    std::string line;
    int ch;
    for (;;) {
        ch = std::fgetc(f);
        if (ch == '\n' || ch == EOF) {
            if (!line.empty() && line.back() == '\r') line.pop_back();  // CRLF on disk; LF taken too
            if (ch == '\n' || !line.empty()) applyLine(line, config);
            line.clear();
            if (ch == EOF) break;
        } else {
            line.push_back((char)ch);
        }
    }
    std::fclose(f);
    return config;
}

void saveConfig(const ConfigData& config) {
    if (keptPath().empty()) keptPath() = configPath();
    std::string text;
    if (config.windowMode >= 0 && config.windowMode <= 3) {
        text += std::string("GROUP_WINDOW_MODE,") + WINDOW_MODE_WORDS[config.windowMode] + "\r\n";
    }
    text += std::string("GROUP_MOVE_HP,") + (config.moveHp ? "MOVE_HP_YES" : "MOVE_HP_NO") + "\r\n";
    text += "GROUP_BGM_VOLUME," + std::to_string(config.bgmVolume) + "\r\n";
    text += "GROUP_SE_VOLUME," + std::to_string(config.seVolume) + "\r\n";
    // Written beside the old file and renamed over it: a write cut short keeps the old settings whole.
    // A failed write goes unnoticed; the defaults are written again at the next start.
    SaveFile::write(keptPath(), text.data(), text.size());
}

// The settings file Config.dat in the saved-data folder: window mode, home-page offer, volumes.
// The user edits it by hand; the program writes it only when it is missing.
#pragma once
#include <string>

struct ConfigData {
    int windowMode = 0;   // 0 ask at start-up, 1 full screen, 2 window, 3 half-size window
    bool moveHp = true;   // offer the home page at exit
    int bgmVolume = 100;  // percent, not limited
    int seVolume = 100;   // percent, not limited
};

// Reads the settings (creating the saved-data folders on the way); a missing file is written with the
// defaults. Lines the reader can't use keep the defaults for what they would have set.
ConfigData loadConfig();
// Writes the file at the path the last loadConfig built (CRLF line ends); a failure goes unnoticed.
void saveConfig(const ConfigData& config);
// The file's path (cp932): SavedData/Config.dat in the save folder.
std::string configPath();

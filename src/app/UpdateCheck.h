// The update check before the kit starts: asks the maker's server for the newest version number and,
// when it is higher than ours, offers the download page. Every failure lets the game start.
#pragma once
#include <string>

struct UpdateCheckOptions {
    // Server addresses (scheme, host and port, e.g. "http://example.com"); the paths are fixed.
    // An empty server address makes no request at all.
    std::string serverUrl = TALVESK_UPDATE_URL;
    std::string downloadServerUrl = TALVESK_DOWNLOAD_URL;  // empty: the same server as the version file
    long timeoutMs = 3000;
    // The question and the browser (tests pass their own; headless, the kit's message box answers No).
    int (*ask)(const char* text, const char* caption, int kind) = nullptr;  // nullptr: ShowMessageBox
    void (*openPage)(const char* url) = nullptr;                            // nullptr: OpenWebPage
};

// False when the user chose to download (the program ends at once), true in every other case.
bool checkUpdate();
bool checkUpdate(const UpdateCheckOptions& options);

// The fixed paths on the server.
constexpr const char* VERSION_FILE_PATH = "/Talvesk/version/version.txt";
constexpr const char* DOWNLOAD_PAGE_PATH = "/Talvesk/download.html";

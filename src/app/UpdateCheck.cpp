/*
 * Fetches a short version text from the configured server, compares it with the program's own
 * version and offers the download page when the server's is newer. checkUpdate returns false only
 * after opening that page; a missing server, a failed transfer, an unreadable version or a refusal
 * all give true.
 */
#include "app/UpdateCheck.h"

#include <curl/curl.h>

#include <cstdio>
#include <string>

#include "app/Helpers.h"
#include "kit/shell.h"

namespace {
constexpr size_t ANSWER_LIMIT = 1023;  // bytes of the version file that are read

// With 1000 bytes held and 100 arriving, room is 23: those are kept and 0 is returned, which
// libcurl takes as a write error and ends the transfer. The answer starts empty and stays within
// the limit, so the subtraction cannot wrap.
size_t keepAnswer(char* data, size_t size, size_t count, void* user) {
    std::string* answer = static_cast<std::string*>(user);
    size_t bytes = size * count;
    size_t room = ANSWER_LIMIT - answer->size();
    answer->append(data, bytes < room ? bytes : room);
    // Stop the transfer once the limit is reached: the rest is never read.
    return answer->size() >= ANSWER_LIMIT ? 0 : bytes;
}

std::string withoutTrailingSlash(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
}

// One GET of the version file; false when there is no answer (no network, no server, an error status).
bool fetchVersion(const std::string& url, long timeoutMs, std::string* answer) {
    CURL* curl = curl_easy_init();
    if (curl == nullptr) return false;
    struct curl_slist* headers = nullptr;
    headers = curl_slist_append(headers, "Cache-Control: no-cache");  // always from the server
    headers = curl_slist_append(headers, "Pragma: no-cache");
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "TEST");
    curl_easy_setopt(curl, CURLOPT_PROXY, "");  // a direct connection
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    // Makes a status of 400 or above fail the transfer, so an error page is not taken for a
    // version.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    // This limit spans the whole transfer, connecting included.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, keepAnswer);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, answer);
    CURLcode rc = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    // libcurl does not copy the header list, so it has to outlive the transfer.
    curl_slist_free_all(headers);
    // A write error with a full answer is keepAnswer's own stop and counts as success.
    return rc == CURLE_OK || (rc == CURLE_WRITE_ERROR && answer->size() >= ANSWER_LIMIT);
}
}  // namespace

bool checkUpdate() { return checkUpdate(UpdateCheckOptions()); }

bool checkUpdate(const UpdateCheckOptions& options) {
    std::string server = withoutTrailingSlash(options.serverUrl);
    // An address made of slashes alone is also empty by now.
    if (server.empty()) return true;  // no server configured: no check
    int (*ask)(const char*, const char*, int) = options.ask != nullptr ? options.ask : ShowMessageBox;
    void (*openPage)(const char*) = options.openPage != nullptr ? options.openPage : OpenWebPage;

    // The static runs the global set-up once per process and remembers a failure for later calls.
    static bool curlReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!curlReady) return true;
    std::string body;
    if (!fetchVersion(server + VERSION_FILE_PATH, options.timeoutMs, &body)) return true;
    std::string answer = body.c_str();  // a C string: ends at the first zero byte

    int remote = versionToInt(answer);
    int own = versionToInt(VERSION_TEXT);
    if (remote == -1 || own == -1) {
        ask("更新確認でエラーが発生しました", "更新確認", MESSAGE_OK);
        return true;
    }
    if (remote <= own) return true;

    std::string text = "最新バージョンがあります。更新しますか？\n　　　v" + getVersionString() +
                       "\n　　　↓\n　　　v" + normalizeVersion(answer);
    if (ask(text.c_str(), "更新情報", MESSAGE_YES_NO | MESSAGE_ICON_QUESTION) != ANSWER_YES) return true;
    std::string downloadServer = withoutTrailingSlash(options.downloadServerUrl);
    // Without a download server of its own, the page is taken from the version server.
    if (downloadServer.empty()) downloadServer = server;
    openPage((downloadServer + DOWNLOAD_PAGE_PATH).c_str());
    return false;
}

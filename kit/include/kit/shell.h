// Stand-ins for the desktop services: folders, files, message boxes, web pages. Paths are cp932.
#pragma once
#include <string>
#include <vector>

constexpr int MESSAGE_OK = 0;  // kinds of ShowMessageBox
constexpr int MESSAGE_YES_NO = 4;
constexpr int MESSAGE_ICON_QUESTION = 0x20;
constexpr int ANSWER_OK = 1;  // answers
constexpr int ANSWER_YES = 6;
constexpr int ANSWER_NO = 7;

std::string GetDocumentsFolder();     // cp932, no trailing separator; TALVESK_SAVE_ROOT replaces it
bool CreateFolder(const char* path);  // one level; false when it fails or exists
bool IsFolder(const char* path);
bool FileExistsAt(const char* path);
bool DeleteFileAt(const char* path);
std::vector<std::string> ListFolder(const char* path);  // names (cp932), without . and ..
// Headless: answers No (or OK) and prints a line on standard error.
int ShowMessageBox(const char* text, const char* caption, int kind);
void OpenWebPage(const char* url);  // xdg-open without a shell; nothing when headless
// Null backend, SDL_VIDEODRIVER offscreen or dummy, no display, or TALVESK_HEADLESS=1.
bool IsHeadless();

namespace kit {
std::string Cp932ToUtf8(const std::string& s);
std::string Utf8ToCp932(const std::string& s);
// The characters of a cp932 text as code points (for drawing and measuring).
std::u32string Cp932ToUtf32(const std::string& s);
// True for the first byte of a two-byte cp932 character (0x81-0x9F, 0xE0-0xFC).
bool IsCp932LeadByte(unsigned char c);
}  // namespace kit

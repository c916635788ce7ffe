/*
 * Reads the start of one replay file when constructed and draws it as a row of the list. The raw
 * bytes stay in header, and the static helpers decode them on each draw, so a file changed later
 * shows only in a new cell. A null header stands for a slot that could not be read, and draw and
 * isPlayable both test it before decoding.
 */
#include "menu/ReplayCell.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "app/Helpers.h"
#include "app/SaveFile.h"
#include "kit/draw.h"
#include "kit/image.h"
#include "kit/text.h"

ReplayCell::ReplayCell(int x, int y, int number, int cellImage, int selectedImage, int font)
    : x(x), y(y), number(number), font(font), cellImage(cellImage), selectedImage(selectedImage) {
    // Padded to three digits, so number 7 names 007.rpy.
    std::snprintf(path, sizeof path, "リプレイデータ/%03d.rpy", number);
    std::vector<uint8_t> bytes;
    // Leaves header null, which gives a row with just its number.
    if (!SaveFile::read(getSaveFolderPath() + path, bytes, ReplayHeader::SIZE)) return;
    // A shorter file leaves the rest zero.
    header = std::make_unique<uint8_t[]>(ReplayHeader::SIZE);
    std::memset(header.get(), 0, ReplayHeader::SIZE);
    // Limited on both sides: never more than the buffer holds, never more than was read.
    const size_t n = bytes.size() < size_t(ReplayHeader::SIZE) ? bytes.size() : size_t(ReplayHeader::SIZE);
    if (n > 0) std::memcpy(header.get(), bytes.data(), n);
}

// A run from chapter 0 also marks the chapters it went on to: start 0 with 2 cleared sets marks 0,
// 1 and 2. A run from any later chapter marks that one alone.
void ReplayCell::marksOf(const uint8_t* h, bool marks[8]) {
    const int start = h[ReplayHeader::Offset::startChapter];
    const int cleared = h[ReplayHeader::Offset::chaptersCleared];
    const bool flag = h[ReplayHeader::Offset::flag] != 0;
    for (int k = 0; k < 8; k++) marks[k] = false;
    marks[7] = flag;
    // The flag column excludes the others, so a flagged run shows a single mark.
    if (flag) return;
    marks[0] = start == 0;
    for (int k = 2; k <= 5; k++) marks[k - 1] = start == k - 1 || (start == 0 && cleared >= k - 1);
    marks[5] = start == 5;
    marks[6] = start == 6;
}

std::string ReplayCell::versionOf(const uint8_t* h) {
    const char* v = reinterpret_cast<const char*>(h + ReplayHeader::Offset::version);
    // The field may be filled to its last byte with no terminator, so the length is capped at 10
    // instead of trusting a zero to follow.
    return std::string(v, strnlen(v, 10));
}

std::string ReplayCell::commentOf(const uint8_t* h) {
    const char* t = reinterpret_cast<const char*>(h + ReplayHeader::Offset::text);
    return std::string(t, strnlen(t, 65));
}

// Minutes are not split into hours: 3725000 ms gives 62 minutes and 05 seconds.
std::string ReplayCell::playTimeOf(const uint8_t* h) {
    const ReplayHeader parsed = ReplayHeader::fromBytes(h);
    char text[32];
    std::snprintf(text, sizeof text, "%02u分%02u秒", parsed.playTimeMs / 60000u,
                  (parsed.playTimeMs / 1000u) % 60u);
    return text;
}

// Checks ranges only, so the values can serve as a chapter and a level; it does not look at the
// rest of the recording.
bool ReplayCell::isPlayable() const {
    if (!header) return false;
    const ReplayHeader parsed = ReplayHeader::fromBytes(header.get());
    return parsed.startChapter <= 6 && parsed.level <= 2;
}

void ReplayCell::draw() {
    DrawImageAt(x, y, selected ? selectedImage : cellImage, 1);
    const unsigned int grey = PackColor(220, 220, 220);
    const int ty = y + 10;
    DrawFormattedTextWithFont(x + 4, ty, grey, font, "%03d", number);
    // The number is already drawn, so an empty slot still shows which one it is.
    if (!header) return;
    const uint8_t* h = header.get();
    const ReplayHeader parsed = ReplayHeader::fromBytes(h);
    DrawTextWithFont(x + 43, ty, commentOf(h).c_str(), grey, font);
    bool marks[8];
    marksOf(h, marks);
    // Offsets from the cell's left edge, 31 pixels apart, in the order marksOf fills.
    static const int columns[8] = {348, 379, 410, 441, 472, 503, 534, 565};
    for (int k = 0; k < 8; k++) {
        if (marks[k]) DrawTextWithFont(x + columns[k], ty, "〇", grey, font);
    }
    DrawTextWithFont(x + 593, ty, playTimeOf(h).c_str(), grey, font);
    DrawFormattedTextWithFont(x + 682, ty, grey, font, "%03d", parsed.misses);
    DrawFormattedTextWithFont(x + 726, ty, grey, font, "%03d", parsed.bombs);
    DrawFormattedTextWithFont(x + 780, ty, grey, font, "%09d", parsed.score);
    DrawFormattedTextWithFont(x + 1160, ty, grey, font, "%s", versionOf(h).c_str());
}

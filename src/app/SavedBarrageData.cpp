/*
 * Keeps one map of counts and converts it to a text file and back. Construction puts a zero under
 * each key built from the name table, then load overwrites those the file mentions, so a phase
 * missing from the file starts at 0. The file holds a marker, a version, a digest and one
 * "key,value" line per count. A damaged head is moved aside and the defaults stay, while a
 * malformed entry or a wrong digest is fatal.
 */
#include "app/SavedBarrageData.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/FatalError.h"
#include "app/Helpers.h"
#include "app/Md5Digest.h"
#include "app/SaveFile.h"
#include "app/SpellNameTable.h"
#include "kit/system.h"

namespace {
const char MARKER[] = "Talvesk";
const char* const LEVEL_KEY_WORDS[3] = {"LevelEasy", "LevelNormal", "LevelHard"};

const char* levelKeyWord(int level) { return level >= 0 && level < 3 ? LEVEL_KEY_WORDS[level] : ""; }

// Decimal value after optional blanks and a sign, leading digits only; 0 without digits. Saturates.
bool parseLeadingInt(const char* s, long long& value) {
    while (*s == ' ' || *s == '\t') s++;
    bool negative = false;
    if (*s == '+' || *s == '-') negative = *s++ == '-';
    if (*s < '0' || *s > '9') {
        value = 0;
        return false;
    }
    long long v = 0;
    // Digits are skipped once v reaches ten billion, so v stays below 100000000000 and cannot
    // overflow; toCount then clamps such a value to INT_MAX.
    for (; *s >= '0' && *s <= '9'; s++)
        if (v < 10000000000LL) v = v * 10 + (*s - '0');
    value = negative ? -v : v;
    return true;
}

int toCount(long long v) { return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : int(v); }

// One line without its line end; a trailing CR is dropped. False at the end of the text.
bool nextLine(const std::vector<uint8_t>& text, size_t& pos, std::string& line) {
    if (pos >= text.size()) return false;
    size_t end = pos;
    while (end < text.size() && text[end] != '\n') end++;
    line.assign(reinterpret_cast<const char*>(text.data()) + pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Steps past the line feed, or stops at the end if the last line has none. So "a\n" gives one
    // line, with no empty line after it.
    pos = end < text.size() ? end + 1 : end;
    return true;
}

// The map's sorted order makes equal counts give equal text, and so the same digest. The 16-byte
// buffer holds the longest value, "-2147483648", and its zero.
std::string entryLines(const std::map<std::string, int>& counts, const char* lineEnd) {
    std::string text;
    char number[16];
    for (const auto& [key, value] : counts) {
        std::snprintf(number, sizeof number, "%d", value);
        text += key;
        text += ',';
        text += number;
        text += lineEnd;
    }
    return text;
}
}  // namespace

// These spellings are part of the saved keys; changing one would leave the counts already on disk
// under keys that nobody looks up.
const char* getCountKindWord(int kind) {
    if (kind == Tried) return "TryedNum";
    if (kind == Cleared) return "ClearedNum";
    return "";
}

SavedBarrageData::SavedBarrageData() {
    initDefaults();
    load();
}

std::string SavedBarrageData::filePath() { return getSaveFolderPath() + "SavedData/SavedDataBarrage.dat"; }

// Name, kind and level are joined without separators: kind 1 and level 2 append
// "ClearedNumLevelHard". An unknown kind or level appends nothing.
std::string SavedBarrageData::makeKey(const char* name, int kind, int level) {
    return std::string(name) + getCountKindWord(kind) + levelKeyWord(level);
}

int SavedBarrageData::get(const char* name, int kind, int level) const {
    auto it = counts.find(makeKey(name, kind, level));
    return it == counts.end() ? -1 : it->second;
}

void SavedBarrageData::set(const char* name, int kind, int level, int value) {
    counts[makeKey(name, kind, level)] = value;
}

void SavedBarrageData::increment(const char* name, int kind, int level) {
    auto it = counts.find(makeKey(name, kind, level));
    // A stored -1 looks like an absent key to get and is left alone; the INT_MAX test prevents
    // signed overflow.
    if (it != counts.end() && it->second != -1 && it->second < INT_MAX) it->second++;
}

void SavedBarrageData::initDefaults() {
    for (int chapter = 0; chapter < SPELL_NAME_CHAPTERS; chapter++)
        for (int i = 0; i < spellNameCounts[chapter]; i++)
            for (int kind = Tried; kind <= Cleared; kind++)
                for (int level = 0; level < 3; level++) set(spellNameTable[chapter][i], kind, level, 0);
}

// A file whose head is not the game's (empty, another marker, a bad version line, no digest line) is moved
// aside, so the save at exit writes a fresh file without destroying what the player had.
static void keepDamagedFileAside(const char* why) {
    std::string aside = SaveFile::keepAside(SavedBarrageData::filePath());
    if (aside.empty()) {
        PrintDebugText("SavedDataBarrage.dat: %s; it could not be moved aside\n", why);
    } else {
        PrintDebugText("SavedDataBarrage.dat: %s; kept as %s, counts start afresh\n", why, aside.c_str());
    }
}

void SavedBarrageData::load() {
    std::vector<uint8_t> text;
    if (!SaveFile::read(filePath(), text)) return;
    size_t pos = 0;
    std::string line;
    if (!nextLine(text, pos, line) || line != MARKER) return keepDamagedFileAside("no marker line");
    long long version = 0;
    // The length test admits at most five characters, enough for the highest accepted version,
    // 10000.
    if (!nextLine(text, pos, line) || line.size() > 5 || !parseLeadingInt(line.c_str(), version) ||
        version > 10000 || version < 0)
        return keepDamagedFileAside("bad version line");
    std::string digestLine;
    if (!nextLine(text, pos, digestLine)) return keepDamagedFileAside("no digest line");
    std::string digestInput;
    while (nextLine(text, pos, line)) {
        // nextLine removed the line end, so a plain LF is added back to rebuild the same input
        // that toText digests, although the file itself uses CRLF.
        digestInput += line;
        digestInput += '\n';
        // Exactly one comma is required, so a blank line among the entries is fatal too.
        size_t comma = line.find(',');
        if (comma == std::string::npos || line.find(',', comma + 1) != std::string::npos)
            reportFatalError("SavedDataBarrage.datのデータが不正です", "SavedBarrageData::load", 102);
        long long value = 0;
        // The result is ignored on purpose of the format: "key," without digits counts as 0.
        parseLeadingInt(line.c_str() + comma + 1, value);
        counts[line.substr(0, comma)] = toCount(value);
    }
    char digest[32];
    // The length test must precede memcmp, which reads 32 bytes of the digest line; characters
    // after those are not compared.
    if (!makeDigestText(digestInput.data(), digestInput.size(), digest) || digestLine.size() < 32 ||
        std::memcmp(digest, digestLine.data(), 32) != 0)
        reportFatalError("!!不正発見!! データの改竄が検出されました", "SavedBarrageData::load", 110);
}

std::string SavedBarrageData::toText() const {
    char digest[32];
    std::string input = entryLines(counts, "\n");
    // A statistics file without its digest would be refused at the next start.
    if (!makeDigestText(input.data(), input.size(), digest))
        reportFatalError("SavedData/SavedDataBarrage.datに書き込みができませんでした",
                         "SavedBarrageData::save", 122);
    std::string text = std::string(MARKER) + "\r\n1\r\n";
    text.append(digest, 32);
    text += "\r\n";
    text += entryLines(counts, "\r\n");
    return text;
}

void SavedBarrageData::save() const {
    // The whole text, digest included, is ready before the file is opened, so a digest failure
    // leaves the old file untouched.
    std::string text = toText();
    if (SaveFile::write(filePath(), text.data(), text.size()) != SaveFile::WriteResult::Ok)
        reportFatalError("SavedData/SavedDataBarrage.datに書き込みができませんでした",
                         "SavedBarrageData::save", 122);
}

#include "play/EnemyScript.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/BulletType.h"
#include "app/Helpers.h"
#include "kit/file.h"
#include "kit/system.h"

namespace {

constexpr int kFieldMax = 63;       // characters a field keeps
constexpr int kPatternSlots = 100;  // ordinary-enemy pattern slots
constexpr int kColorCells = 8;

// Decimal integer of the usual kind: leading spaces, a sign, digits; stops at anything else; kept
// inside 32 bits.
int32_t toInt32(const char* text) {
    long long v = std::strtoll(text, nullptr, 10);
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(v);
}

// Real number truncated toward zero, kept inside 32 bits (a huge or not-a-number value cannot be
// converted as it stands).
int32_t toTruncatedInt(const char* text) {
    double v = std::strtod(text, nullptr);
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return INT32_MAX;
    if (v <= -2147483648.0) return INT32_MIN;
    return static_cast<int32_t>(v);
}

// A waiting time far beyond any chapter's length waits as long as the chapter lasts: kept where the
// movements' own sums (wait + 120 and the like) stay inside an int.
constexpr int32_t kWaitLimit = 1 << 30;

// The record of fifteen field texts; false when it cannot make a sound enemy (debug line given).
bool convert(char fields[ENEMY_SCRIPT_FIELD_COUNT][kFieldMax + 1], EnemyAppearRecord& r, const char* path,
             int index) {
    r.spawnFrame = toInt32(fields[0]);
    r.moveType = toInt32(fields[1]);
    r.graphic = toInt32(fields[2]);
    r.x = toTruncatedInt(fields[3]);
    r.xSpread = toTruncatedInt(fields[4]);
    r.y = toTruncatedInt(fields[5]);
    r.ySpread = toTruncatedInt(fields[6]);
    double extra = std::strtod(fields[7], nullptr);
    r.extra = std::isfinite(extra) ? static_cast<float>(std::clamp(extra, double(-FLT_MAX), double(FLT_MAX)))
                                   : static_cast<float>(extra);
    r.barrageFrame = toInt32(fields[8]);
    r.barrageType = toInt32(fields[9]);
    r.bulletColor = toInt32(fields[10]);
    r.bulletType = toInt32(fields[11]);
    r.hp = toInt32(fields[12]);
    r.moveWait = std::clamp(toInt32(fields[13]), -kWaitLimit, kWaitLimit);
    r.itemDrop = toInt32(fields[14]);
    // The spreads become fixed offsets, drawn once per record in file order (a spread near the int limit can
    // draw 2^31, which no int holds: saturated).
    r.xSpread = saturatingInt(randPlusMinus(static_cast<float>(r.xSpread)));
    r.ySpread = saturatingInt(randPlusMinus(static_cast<float>(r.ySpread)));

    if (r.hp <= 0) {
        PrintDebugText("%s: record %d skipped: hp %d", path, index, r.hp);
        return false;
    }
    if (r.bulletType < 0 || r.bulletType >= BulletType::Count) {
        PrintDebugText("%s: record %d skipped: bullet type %d", path, index, r.bulletType);
        return false;
    }
    if (r.bulletColor < 0 || r.bulletColor >= kColorCells) {
        PrintDebugText("%s: record %d skipped: bullet colour %d", path, index, r.bulletColor);
        return false;
    }
    if (r.barrageType < 0 || r.barrageType >= kPatternSlots) {
        // Said once here; the barrage then runs the empty slot 0, which fires nothing.
        PrintDebugText("弾幕タイプの指定が不正です");
        r.barrageType = 0;
    }
    return true;
}

}  // namespace

std::unique_ptr<EnemyScriptTable> loadEnemyScript(int level, int stage) {
    static const char* const kLevelNames[3] = {"easy_", "normal_", "hard_"};
    if (level < 0 || level > 2) {
        PrintDebugText("script load error\n");
        return nullptr;
    }
    char path[64];
    std::snprintf(path, sizeof path, "dat/script/%s%d.csv", kLevelNames[level], stage);
    return loadEnemyScriptFile(path);
}

std::unique_ptr<EnemyScriptTable> loadEnemyScriptFile(const char* path) {
    int file = OpenDataFile(path, 0);
    if (file == 0) {
        PrintDebugText("script load error\n");
        return nullptr;
    }
    auto table = std::make_unique<EnemyScriptTable>();
    int c;
    // Two heading lines; the end of the file may come first.
    for (int lineFeeds = 0; lineFeeds < 2;) {
        c = ReadDataChar(file);
        if (c < 0) {
            CloseDataFile(file);
            return table;
        }
        if (c == '\n') lineFeeds++;
    }
    char fields[ENEMY_SCRIPT_FIELD_COUNT][kFieldMax + 1];
    int field = 0;
    int length = 0;
    int records = 0;  // records completed, kept or not (for the debug lines)
    bool cut = false;
    while ((c = ReadDataChar(file)) >= 0) {
        if (c == '/') {
            // A comment runs to the line's end; the field read so far is discarded and read again.
            while (c >= 0 && c != '\n') c = ReadDataChar(file);
            if (c < 0) break;
            length = 0;
            cut = false;
            continue;
        }
        if (c != ',' && c != '\n') {
            if (length < kFieldMax) {
                fields[field][length++] = static_cast<char>(c);
            } else if (!cut) {
                cut = true;
                PrintDebugText("%s: record %d: field %d cut at %d characters", path, records, field,
                               kFieldMax);
            }
            continue;
        }
        fields[field][length] = '\0';
        length = 0;
        cut = false;
        if (++field < ENEMY_SCRIPT_FIELD_COUNT) continue;
        field = 0;
        EnemyAppearRecord record;
        if (convert(fields, record, path, records)) table->push_back(record);
        records++;
    }
    CloseDataFile(file);
    return table;
}

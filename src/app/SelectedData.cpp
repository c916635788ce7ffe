/*
 * Remembers the chosen difficulty in a four-byte file; load accepts 0 to 2 and answers -1 for the
 * rest, while save writes the level it is given unchecked.
 */
#include "app/SelectedData.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "app/FatalError.h"
#include "app/Helpers.h"
#include "app/SaveFile.h"
#include "kit/system.h"

namespace {
const char LEVEL_FILE_NAME[] = "SavedData/level.dat";
}

std::string SelectedData::filePath() { return getSaveFolderPath() + LEVEL_FILE_NAME; }

int SelectedData::load() {
    std::vector<uint8_t> bytes;
    if (!SaveFile::read(filePath(), bytes, 4)) return -1;
    // Starting from zeros gives a file shorter than four bytes defined upper bytes; an empty file
    // yields level 0.
    uint8_t value[4] = {};
    if (!bytes.empty()) std::memcpy(value, bytes.data(), bytes.size());
    int level = getI32(value);
    if (level < 0 || level > 2) {
        PrintDebugText("%s: level %d out of range, ignored\n", LEVEL_FILE_NAME, level);
        return -1;
    }
    return level;
}

void SelectedData::save(int level) {
    uint8_t bytes[4];
    putI32(bytes, level);
    switch (SaveFile::write(filePath(), bytes, sizeof bytes, false)) {
        case SaveFile::WriteResult::Ok:
            break;
        case SaveFile::WriteResult::OpenFailed:
            reportFatalError("チャプターデータが書き込めませんでした", "SelectedData::save", 24);
        case SaveFile::WriteResult::WriteFailed:
            // An incomplete write is merely logged, whereas a file that cannot be opened is
            // reported as fatal.
            PrintDebugText("%s: the level could not be written whole\n", LEVEL_FILE_NAME);
            break;
    }
}

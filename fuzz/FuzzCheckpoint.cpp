// Chapter checkpoints: a record loads only when it is sound, and then it is the file's bytes exactly
// (but the clock, replaced by the moment of loading); anything else counts as no checkpoint.
#include <cstring>
#include <memory>

#include "FuzzSupport.h"
#include "app/ChapterData.h"
#include "app/Replayer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::writeSaveFile("SavedData/ChapterNormal1.dat", data, size);
    fuzz::writeSaveFile(ChapterData::REPLAY_FILE_NAME, data, size);
    for (int chapter = 0; chapter < 5; chapter++) {
        std::unique_ptr<ChapterData> record(ChapterData::load(chapter, 1));
        fuzz::require((record != nullptr) == ChapterData::exists(chapter, 1), "exists and load disagree");
        if (!record) continue;
        fuzz::require(record->isValid() && size == size_t(ChapterData::FILE_SIZE), "unsound record loaded");
        uint8_t bytes[ChapterData::FILE_SIZE];
        record->clock = int(data[64] | data[65] << 8 | data[66] << 16 | uint32_t(data[67]) << 24);
        record->pausedMs = int(data[68] | data[69] << 8 | data[70] << 16 | uint32_t(data[71]) << 24);
        record->toBytes(bytes);
        fuzz::require(std::memcmp(bytes, data, sizeof bytes) == 0, "a loaded record differs from its file");
        std::unique_ptr<ChapterData> own(ChapterData::loadToResume(chapter, 1));
        fuzz::require((own != nullptr) == (record->chapter == chapter), "resumed another chapter's record");
    }
    std::unique_ptr<ChapterData> replay(ChapterData::loadReplay());
    fuzz::require(replay == nullptr || replay->isValid(), "unsound replay record loaded");
    return 0;
}

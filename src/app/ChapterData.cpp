#include "ChapterData.h"

#include <cstring>
#include <vector>

#include "FatalError.h"
#include "Helpers.h"
#include "Replayer.h"
#include "SaveFile.h"
#include "kit/system.h"
#include "kit/timer.h"

static_assert(ChapterData::Offset::categoryScore + 4 * ChapterData::CATEGORY_COUNT ==
              ChapterData::Offset::clock);
static_assert(ChapterData::Offset::level + 4 == ChapterData::FILE_SIZE);

namespace {
const char* const CHAPTER_FILE_NAMES[7][3] = {
    {"SavedData/ChapterEasy1.dat", "SavedData/ChapterNormal1.dat", "SavedData/ChapterLunatic1.dat"},
    {"SavedData/ChapterEasy1.dat", "SavedData/ChapterNormal1.dat", "SavedData/ChapterLunatic1.dat"},
    {"SavedData/ChapterEasy1.dat", "SavedData/ChapterNormal1.dat", "SavedData/ChapterLunatic1.dat"},
    {"SavedData/ChapterEasy1.dat", "SavedData/ChapterNormal1.dat", "SavedData/ChapterLunatic1.dat"},
    {"SavedData/ChapterEasy1.dat", "SavedData/ChapterNormal1.dat", "SavedData/ChapterLunatic1.dat"},
    {"SavedData/ChapterEasy6.dat", "SavedData/ChapterNormal6.dat", "SavedData/ChapterLunatic6.dat"},
    {"SavedData/ChapterEasy7.dat", "SavedData/ChapterNormal7.dat", "SavedData/ChapterLunatic7.dat"},
};
// Phases of each chapter's boss: a resumed phase lies below this.
const int BOSS_PHASE_COUNTS[7] = {6, 9, 12, 12, 17, 25, 5};

bool replayPlays() { return Replayer::getInstance().state == ReplayState::Playing; }

ChapterData* loadFrom(const char* name) {
    std::vector<uint8_t> bytes;
    if (!SaveFile::read(getSaveFolderPath() + name, bytes, ChapterData::FILE_SIZE)) return nullptr;
    ChapterData* record = new ChapterData();
    record->fromBytes(bytes.data(), int(bytes.size()));
    if (!record->isValid()) {
        PrintDebugText("%s: checkpoint out of range (chapter %d, level %d, phase %d, frame %d), ignored\n",
                       name, record->chapter, record->level, record->bossPhase, record->frame);
        delete record;
        return nullptr;
    }
    record->clock = GetMillisecondClock();
    record->pausedMs = 0;
    return record;
}

bool existsAt(const char* name) {
    ChapterData* record = loadFrom(name);
    delete record;
    return record != nullptr;
}

void writeTo(const ChapterData& record, const char* name, const char* operation, int line) {
    uint8_t bytes[ChapterData::FILE_SIZE];
    record.toBytes(bytes);
    switch (SaveFile::write(getSaveFolderPath() + name, bytes, sizeof bytes, false)) {
        case SaveFile::WriteResult::Ok:
            break;
        case SaveFile::WriteResult::OpenFailed:
            reportFatalError("チャプターデータが書き込めませんでした", operation, line);
        case SaveFile::WriteResult::WriteFailed:
            // The old file stays whole; play goes on.
            PrintDebugText("%s: the checkpoint could not be written whole\n", name);
            break;
    }
}
}  // namespace

const char* const ChapterData::REPLAY_FILE_NAME = "SavedData/ChapterReplay.dat";

ChapterData::ChapterData() : clock(GetMillisecondClock()) {}

ChapterData::ChapterData(int chapter, int level, bool atBoss, int power, int bombs, int score, int pointItems,
                         int graze, int frame, const int categoryScore[CATEGORY_COUNT], int bossPhase)
    : atBoss(atBoss),
      power(power),
      bombs(bombs),
      score(score),
      pointItems(pointItems),
      graze(graze),
      frame(frame),
      clock(GetMillisecondClock()),
      pausedMs(0),
      bossPhase(bossPhase),
      chapter(chapter),
      level(level) {
    for (int i = 0; i < CATEGORY_COUNT; i++) this->categoryScore[i] = categoryScore[i];
}

const char* ChapterData::fileName(int chapter, int level) {
    if (chapter < 0 || chapter >= 7 || level < 0 || level >= 3) return nullptr;
    return CHAPTER_FILE_NAMES[chapter][level];
}

bool ChapterData::isValid() const {
    return fileName(chapter, level) && bossPhase >= 0 && bossPhase < BOSS_PHASE_COUNTS[chapter] && frame >= 0;
}

void ChapterData::toBytes(uint8_t out[FILE_SIZE]) const {
    std::memset(out, 0, FILE_SIZE);
    out[Offset::atBoss] = atBoss ? 1 : 0;
    putI32(out + Offset::power, power);
    putI32(out + Offset::bombs, bombs);
    putI32(out + Offset::score, score);
    putI32(out + Offset::pointItems, pointItems);
    putI32(out + Offset::graze, graze);
    putI32(out + Offset::frame, frame);
    for (int i = 0; i < CATEGORY_COUNT; i++) putI32(out + Offset::categoryScore + 4 * i, categoryScore[i]);
    putI32(out + Offset::clock, clock);
    putI32(out + Offset::pausedMs, pausedMs);
    putI32(out + Offset::bossPhase, bossPhase);
    putI32(out + Offset::chapter, chapter);
    putI32(out + Offset::level, level);
}

void ChapterData::fromBytes(const uint8_t* in, int size) {
    uint8_t bytes[FILE_SIZE];
    toBytes(bytes);
    if (size > FILE_SIZE) size = FILE_SIZE;
    if (size > 0 && in) std::memcpy(bytes, in, size_t(size));
    atBoss = bytes[Offset::atBoss] != 0;
    power = getI32(bytes + Offset::power);
    bombs = getI32(bytes + Offset::bombs);
    score = getI32(bytes + Offset::score);
    pointItems = getI32(bytes + Offset::pointItems);
    graze = getI32(bytes + Offset::graze);
    frame = getI32(bytes + Offset::frame);
    for (int i = 0; i < CATEGORY_COUNT; i++) categoryScore[i] = getI32(bytes + Offset::categoryScore + 4 * i);
    clock = getI32(bytes + Offset::clock);
    pausedMs = getI32(bytes + Offset::pausedMs);
    bossPhase = getI32(bytes + Offset::bossPhase);
    chapter = getI32(bytes + Offset::chapter);
    level = getI32(bytes + Offset::level);
}

bool ChapterData::exists(int chapter, int level) {
    const char* name = fileName(chapter, level);
    return name && existsAt(name);
}

bool ChapterData::existsReplay() { return existsAt(REPLAY_FILE_NAME); }

ChapterData* ChapterData::load(int chapter, int level) {
    if (replayPlays()) return loadReplay();
    const char* name = fileName(chapter, level);
    return name ? loadFrom(name) : nullptr;
}

ChapterData* ChapterData::loadReplay() { return loadFrom(REPLAY_FILE_NAME); }

void ChapterData::remove(int chapter, int level) {
    if (replayPlays()) return removeReplay();
    if (const char* name = fileName(chapter, level)) SaveFile::remove(getSaveFolderPath() + name);
}

void ChapterData::removeReplay() { SaveFile::remove(getSaveFolderPath() + REPLAY_FILE_NAME); }

void ChapterData::save() const {
    if (replayPlays()) return saveReplay();
    const char* name = fileName(chapter, level);
    if (!name) {
        PrintDebugText("checkpoint of chapter %d, level %d not written\n", chapter, level);
        return;
    }
    writeTo(*this, name, "ChapterData::save", 55);
}

void ChapterData::saveReplay() const { writeTo(*this, REPLAY_FILE_NAME, "ChapterData::saveReplay", 113); }

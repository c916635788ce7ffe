/*
 * Stores chapter checkpoints as fixed 84-byte records and reads them back. Saving packs the fields
 * with toBytes() and writes the file for the chapter and level; loading checks length, flag bytes,
 * file name and field ranges before it hands out a record. While a replay plays, load(), save()
 * and remove() go to the separate replay file, so the player's own checkpoints stay untouched. The
 * load functions return a new object that the caller must delete, or null when there is no usable
 * checkpoint.
 */
#include "app/ChapterData.h"

#include <cstring>
#include <memory>
#include <vector>

#include "app/BossTables.h"
#include "app/FatalError.h"
#include "app/Helpers.h"
#include "app/Replayer.h"
#include "app/SaveFile.h"
#include "kit/system.h"
#include "kit/timer.h"

// The scores must end exactly where the clock begins, or toBytes() would overwrite one with the
// other. The next check makes level the last field of the record.
static_assert(ChapterData::Offset::categoryScore + 4 * ChapterData::CATEGORY_COUNT ==
              ChapterData::Offset::clock);
static_assert(ChapterData::Offset::level + 4 == ChapterData::FILE_SIZE);

namespace {
// Rows are chapters, columns are levels. Chapters 0 to 4 share one file per level, so a checkpoint
// of chapter 3 replaces that of chapter 0; chapters 5 and 6 have their own.
const char* const CHAPTER_FILE_NAMES[7][3] = {
    {"SavedData/ChapterEasy1.dat", "SavedData/ChapterNormal1.dat", "SavedData/ChapterLunatic1.dat"},
    {"SavedData/ChapterEasy1.dat", "SavedData/ChapterNormal1.dat", "SavedData/ChapterLunatic1.dat"},
    {"SavedData/ChapterEasy1.dat", "SavedData/ChapterNormal1.dat", "SavedData/ChapterLunatic1.dat"},
    {"SavedData/ChapterEasy1.dat", "SavedData/ChapterNormal1.dat", "SavedData/ChapterLunatic1.dat"},
    {"SavedData/ChapterEasy1.dat", "SavedData/ChapterNormal1.dat", "SavedData/ChapterLunatic1.dat"},
    {"SavedData/ChapterEasy6.dat", "SavedData/ChapterNormal6.dat", "SavedData/ChapterLunatic6.dat"},
    {"SavedData/ChapterEasy7.dat", "SavedData/ChapterNormal7.dat", "SavedData/ChapterLunatic7.dat"},
};
bool replayPlays() { return Replayer::getInstance().state == ReplayState::Playing; }

// A record is taken only as the game writes it: the full 84 bytes, the flag byte 0 or 1 and its three
// unused bytes 0, the chapter and level of the file it lies in, and every field used later in range.
// Anything else counts as no checkpoint: the chapter then starts afresh and writes a sound record.
ChapterData* loadFrom(const char* name) {
    std::vector<uint8_t> bytes;
    if (!SaveFile::read(getSaveFolderPath() + name, bytes, ChapterData::FILE_SIZE + 1)) return nullptr;
    const char* why = nullptr;
    // Created before the checks because the debug message below prints its fields; they keep their
    // defaults when the bytes were refused unread.
    ChapterData* record = new ChapterData();
    if (bytes.size() != size_t(ChapterData::FILE_SIZE)) {
        why = "not 84 bytes long";
    } else if (bytes[0] > 1 || bytes[1] != 0 || bytes[2] != 0 || bytes[3] != 0) {
        why = "flag bytes damaged";
    } else {
        record->fromBytes(bytes.data(), int(bytes.size()));
        const char* own = ChapterData::fileName(record->chapter, record->level);
        // The replay file may hold a record of any chapter and level, so the name comparison is
        // skipped for it. Elsewhere a record of chapter 3, level 1 passes in ChapterNormal1.dat
        // but not in ChapterEasy1.dat.
        if (std::strcmp(name, ChapterData::REPLAY_FILE_NAME) != 0 &&
            (own == nullptr || std::strcmp(own, name) != 0))
            why = "chapter or level of another file";
        else if (!record->isValid())
            why = "a field out of range";
    }
    if (why != nullptr) {
        PrintDebugText("%s: checkpoint ignored (%s; chapter %d, level %d, phase %d, frame %d)\n", name, why,
                       record->chapter, record->level, record->bossPhase, record->frame);
        delete record;
        return nullptr;
    }
    // The clock reading in the file is an old one, so the loaded record starts from the present
    // reading with no paused time.
    record->clock = GetMillisecondClock();
    record->pausedMs = 0;
    return record;
}

// Runs the full load with all its checks, so a damaged file counts as absent; the unique_ptr frees
// the record again.
bool existsAt(const char* name) { return std::unique_ptr<ChapterData>(loadFrom(name)) != nullptr; }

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

// The null result doubles as the range check for chapter and level in isValid(), save() and the
// other callers.
const char* ChapterData::fileName(int chapter, int level) {
    if (chapter < 0 || chapter >= 7 || level < 0 || level >= 3) return nullptr;
    return CHAPTER_FILE_NAMES[chapter][level];
}

bool ChapterData::isValid() const {
    // Has to come first: the chapter is used below as an index into the boss tables.
    if (!fileName(chapter, level)) return false;
    if (power < 0 || power > MAX_POWER || bombs < 0 || score < 0 || pointItems < 0 || graze < 0) return false;
    for (int s : categoryScore)
        if (s < 0) return false;
    // The game frame never passes the last encounter: its end is the last record a chapter makes.
    if (frame < 0 || frame > bossAppearFrames[chapter][2] + 1) return false;
    if (!atBoss) return bossPhase == 0;
    // A boss record's phase counts from the first phase of the encounter its frame belongs to.
    int e = frame > bossAppearFrames[chapter][1] ? 2 : frame > bossAppearFrames[chapter][0] ? 1 : 0;
    // With chapter 2 at frame 4151, e is 2 and the encounter runs from phase 4 up to 12, so
    // bossPhase may be 0..7. At frame 4150 e is still 1, with phases 2 and 3, so 0..1 is allowed.
    return bossPhase >= 0 && bossPhase < encounterEndPhase(chapter, e) - encounterFirstPhase(chapter, e);
}

void ChapterData::toBytes(uint8_t out[FILE_SIZE]) const {
    // Clears the unused bytes after the flag as well; loadFrom() refuses a record in which they
    // are not 0.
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

// Starts from the present values and lays the input over them, so fields beyond a short input keep
// what they had. Null or empty input changes nothing, and bytes past the record's size are
// ignored.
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

// Unlike load(), this looks at the player's own file even while a replay plays; existsReplay() is
// the one for the replay file.
bool ChapterData::exists(int chapter, int level) {
    const char* name = fileName(chapter, level);
    return name && existsAt(name);
}

bool ChapterData::existsReplay() { return existsAt(REPLAY_FILE_NAME); }

// During a replay both arguments are ignored, so the returned record may belong to another chapter
// or level.
ChapterData* ChapterData::load(int chapter, int level) {
    if (replayPlays()) return loadReplay();
    const char* name = fileName(chapter, level);
    return name ? loadFrom(name) : nullptr;
}

ChapterData* ChapterData::loadToResume(int chapter, int level) {
    ChapterData* record = load(chapter, level);
    // Needed because chapters 0 to 4 share a file and the replay file takes any chapter: starting
    // chapter 0 must not resume a checkpoint of chapter 3. The record is dropped from memory, but
    // its file stays.
    if (record != nullptr && record->chapter != chapter) {
        PrintDebugText("checkpoint of chapter %d ignored at the start of chapter %d\n", record->chapter,
                       chapter);
        delete record;
        record = nullptr;
    }
    return record;
}

ChapterData* ChapterData::loadReplay() { return loadFrom(REPLAY_FILE_NAME); }

// For chapters 0 to 4 this deletes the shared file, whichever of them wrote it last.
void ChapterData::remove(int chapter, int level) {
    if (replayPlays()) return removeReplay();
    if (const char* name = fileName(chapter, level)) SaveFile::remove(getSaveFolderPath() + name);
}

void ChapterData::removeReplay() { SaveFile::remove(getSaveFolderPath() + REPLAY_FILE_NAME); }

void ChapterData::save() const {
    // The replay file takes the record before its chapter and level are checked; that check is
    // made when it is loaded.
    if (replayPlays()) return saveReplay();
    const char* name = fileName(chapter, level);
    if (!name) {
        PrintDebugText("checkpoint of chapter %d, level %d not written\n", chapter, level);
        return;
    }
    // The name and number serve just the fatal error report in writeTo().
    writeTo(*this, name, "ChapterData::save", 55);
}

void ChapterData::saveReplay() const { writeTo(*this, REPLAY_FILE_NAME, "ChapterData::saveReplay", 113); }

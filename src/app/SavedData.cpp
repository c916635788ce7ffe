/*
 * Holds the player's progress as fields that mirror one fixed block of 4568 bytes, and moves that
 * block to and from disk. Construction resets the fields and then tries load, which unpacks the
 * bytes, hands the money to the run and checks the digest. save goes the other way: it fetches the
 * money, renews the digest, packs and writes. The free functions at the end answer unlock
 * questions from the flags in the shared instance.
 */
#include "app/SavedData.h"

#include <cstring>
#include <vector>

#include "app/DebugMode.h"
#include "app/FatalError.h"
#include "app/GameData.h"
#include "app/Helpers.h"
#include "app/Md5Digest.h"
#include "app/SaveFile.h"

// These checks tie the offsets to the field sizes, so a changed array fails the build instead of
// shifting saved data; here 57 + 35 = 92.
static_assert(SavedData::Offset::reserved57 + 35 == SavedData::Offset::playFrames);
static_assert(SavedData::Offset::highScore + 84 == SavedData::Offset::money);
// The item count is part of the file layout: 184 + 14 + 86 = 284. Adding an item means taking its
// byte from the reserved areas behind both item arrays and moving their offsets.
static_assert(SavedData::Offset::itemOwned + StoreItem::Count + 86 == SavedData::Offset::itemEquipped);
static_assert(SavedData::Offset::itemEquipped + StoreItem::Count + 186 == SavedData::Offset::storyRunCount);
// The digest input ends exactly where reserved4504 begins, so neither that area nor the digest
// itself is covered.
static_assert(SavedData::Offset::reserved532 + 3972 == SavedData::DIGEST_COVERED);
static_assert(SavedData::Offset::reserved4504 + 32 == SavedData::Offset::digest);
static_assert(SavedData::Offset::digest + 32 == SavedData::FILE_SIZE);

namespace {
const char MARKER[] = "Talvesk";

// The run's money lives in the run values while the game runs.
void handMoneyToRun(int money) { GameData::getInstance().setMoney(money); }
int takeMoneyFromRun() { return GameData::getInstance().getMoney(); }

void putI32s(uint8_t* p, const int32_t* v, int n) {
    for (int i = 0; i < n; i++) putI32(p + 4 * i, v[i]);
}
void getI32s(const uint8_t* p, int32_t* v, int n) {
    for (int i = 0; i < n; i++) v[i] = getI32(p + 4 * i);
}
bool debugEnabled() { return DebugMode::getInstance().enabled; }
}  // namespace

// load reaches GameData while this object is still being built. GameData's constructor must
// therefore not call SavedData::getInstance, because re-entering the initialisation of a static is
// undefined.
SavedData::SavedData() {
    reset();
    if (!load()) reset();
}

std::string SavedData::filePath() { return getSaveFolderPath() + "SavedData/SavedData.dat"; }

void SavedData::reset() {
    uint8_t zero[FILE_SIZE] = {};
    // The marker is seven letters and a zero, which fills the 8-byte field exactly. Going through
    // fromBytes gives the reserved areas defined values as well.
    std::memcpy(zero, MARKER, sizeof MARKER);
    fromBytes(zero);
}

// The fields fill the block without gaps, and reserved bytes are carried through as they were
// read. A new field has to be carved out of a reserved area and added here and in fromBytes, or
// its value is lost on the way to disk.
void SavedData::toBytes(uint8_t out[FILE_SIZE]) const {
    std::memset(out, 0, FILE_SIZE);
    std::memcpy(out + Offset::marker, marker, 8);
    putI32(out + Offset::reserved8, reserved8);
    std::memcpy(out + Offset::chapterCleared, chapterCleared, sizeof chapterCleared);
    std::memcpy(out + Offset::chapterReached, chapterReached, sizeof chapterReached);
    std::memcpy(out + Offset::musicUnlocked, musicUnlocked, sizeof musicUnlocked);
    std::memcpy(out + Offset::reserved57, reserved57, sizeof reserved57);
    putI32(out + Offset::playFrames, playFrames);
    // The scores are written row by row, one row per level: 3 * 7 values of 4 bytes make 84, and
    // the row of level 1 starts at 96 + 28 = 124.
    putI32s(out + Offset::highScore, &highScore[0][0], LEVEL_COUNT * CHAPTER_COUNT);
    putI32(out + Offset::money, money);
    std::memcpy(out + Offset::itemOwned, itemOwned, sizeof itemOwned);
    std::memcpy(out + Offset::reserved198, reserved198, sizeof reserved198);
    std::memcpy(out + Offset::itemEquipped, itemEquipped, sizeof itemEquipped);
    std::memcpy(out + Offset::reserved298, reserved298, sizeof reserved298);
    // Seven counters end at 484 + 28 = 512, where the five practice counters start; those end at
    // 532, the start of the next reserved area.
    putI32s(out + Offset::storyRunCount, storyRunCount, 7);
    putI32s(out + Offset::practiceRunCount, practiceRunCount, 5);
    std::memcpy(out + Offset::reserved532, reserved532, sizeof reserved532);
    std::memcpy(out + Offset::reserved4504, reserved4504, sizeof reserved4504);
    std::memcpy(out + Offset::digest, digest, sizeof digest);
}

void SavedData::fromBytes(const uint8_t in[FILE_SIZE]) {
    std::memcpy(marker, in + Offset::marker, 8);
    reserved8 = getI32(in + Offset::reserved8);
    std::memcpy(chapterCleared, in + Offset::chapterCleared, sizeof chapterCleared);
    std::memcpy(chapterReached, in + Offset::chapterReached, sizeof chapterReached);
    std::memcpy(musicUnlocked, in + Offset::musicUnlocked, sizeof musicUnlocked);
    std::memcpy(reserved57, in + Offset::reserved57, sizeof reserved57);
    playFrames = getI32(in + Offset::playFrames);
    getI32s(in + Offset::highScore, &highScore[0][0], LEVEL_COUNT * CHAPTER_COUNT);
    money = getI32(in + Offset::money);
    std::memcpy(itemOwned, in + Offset::itemOwned, sizeof itemOwned);
    std::memcpy(reserved198, in + Offset::reserved198, sizeof reserved198);
    std::memcpy(itemEquipped, in + Offset::itemEquipped, sizeof itemEquipped);
    std::memcpy(reserved298, in + Offset::reserved298, sizeof reserved298);
    getI32s(in + Offset::storyRunCount, storyRunCount, 7);
    getI32s(in + Offset::practiceRunCount, practiceRunCount, 5);
    std::memcpy(reserved532, in + Offset::reserved532, sizeof reserved532);
    std::memcpy(reserved4504, in + Offset::reserved4504, sizeof reserved4504);
    std::memcpy(digest, in + Offset::digest, sizeof digest);
}

bool SavedData::updateDigest() {
    uint8_t bytes[FILE_SIZE];
    toBytes(bytes);
    // The result can be stored in the same block because the digest field lies at 4536, beyond the
    // 4504 bytes that are read.
    return makeDigestText(bytes, DIGEST_COVERED, digest);
}

// Checks the fields packed again, not the bytes of the file. It therefore relies on fromBytes
// followed by toBytes giving back each covered byte unchanged.
bool SavedData::isDigestValid() const {
    uint8_t bytes[FILE_SIZE];
    toBytes(bytes);
    char text[32] = {};
    // A digest that cannot be made never passes, whatever the file holds.
    if (!makeDigestText(bytes, DIGEST_COVERED, text)) return false;
    return std::memcmp(text, digest, 32) == 0;
}

bool SavedData::load() {
    std::vector<uint8_t> bytes;
    if (!SaveFile::read(filePath(), bytes, FILE_SIZE)) return false;
    // The size is tested in two steps: eight bytes before the marker is compared, and the full
    // block before fromBytes reads it. Either read would otherwise run past the vector.
    if (bytes.size() < 8)
        reportFatalError("SavedData.datのマーカーを読み取ることができませんでした", "SavedData::load", 35);
    if (std::memcmp(bytes.data(), MARKER, sizeof MARKER) != 0)
        reportFatalError("SavedData.datのマーカーが正しくありません", "SavedData::load", 38);
    if (bytes.size() < size_t(FILE_SIZE))
        reportFatalError("SavedData.datが正しく読み取れませんでした", "SavedData::load", 43);
    fromBytes(bytes.data());
    // save takes the money back from the run, so without this step the next save would replace the
    // loaded amount with whatever the run held.
    handMoneyToRun(money);
    if (!isDigestValid())
        reportFatalError("!!不正発見!! データの改竄が検出されました", "SavedData::load", 48);
    return true;
}

void SavedData::save() {
    // Must come before updateDigest: the money at bytes 180 to 183 is covered, and a later change
    // would make the saved digest wrong.
    money = takeMoneyFromRun();
    // Without a digest the file would be refused at the next start: keep the old file instead.
    if (!updateDigest())
        reportFatalError("SavedData.datのファイル出力ができませんでした", "SavedData::save", 63);
    uint8_t bytes[FILE_SIZE];
    // Packed after updateDigest, which puts the new digest into the field and not into this
    // buffer.
    toBytes(bytes);
    switch (SaveFile::write(filePath(), bytes, FILE_SIZE)) {
        case SaveFile::WriteResult::Ok:
            return;
        // The failure cases have no break and rely on reportFatalError not returning.
        case SaveFile::WriteResult::OpenFailed:
            reportFatalError("SavedData.datのファイル出力ができませんでした", "SavedData::save", 63);
        case SaveFile::WriteResult::WriteFailed:
            reportFatalError("SavedData.datのファイル出力が不完全のまま終わりました", "SavedData::save", 68);
    }
}

void SavedData::unlockMusic(int track) {
    // An unknown track is ignored. The flag changes in memory and reaches the disk with the next
    // save.
    if (track >= 0 && track < MUSIC_TRACK_COUNT) musicUnlocked[track] = 1;
}

bool isStoryCleared(int level) {
    // The debug answer comes before the range test, so even an invalid level gives true then.
    if (debugEnabled()) return true;
    return level >= 0 && level < SavedData::LEVEL_COUNT && SavedData::getInstance().chapterCleared[level][4];
}

bool isExCleared(int level) {
    if (debugEnabled()) return true;
    return level >= 0 && level < SavedData::LEVEL_COUNT && SavedData::getInstance().chapterCleared[level][5];
}

bool isChapterUnlocked(int level, int chapter) {
    if (debugEnabled()) return true;
    if (level < 0 || level >= SavedData::LEVEL_COUNT || chapter < 0 || chapter >= SavedData::CHAPTER_COUNT)
        return false;
    // Chapter 0 must be answered here, since the next line would read index -1. Otherwise the
    // chapter before it decides: chapter 3 on level 1 needs chapterCleared[1][2].
    if (chapter == 0) return true;
    return SavedData::getInstance().chapterCleared[level][chapter - 1];
}

bool isChapterReached(int chapter) {
    if (debugEnabled()) return true;
    return chapter >= 0 && chapter < SavedData::CHAPTER_COUNT &&
           SavedData::getInstance().chapterReached[chapter];
}

bool isChapterClearedOnAnyLevel(int chapter) {
    if (debugEnabled()) return true;
    if (chapter < 0 || chapter >= SavedData::CHAPTER_COUNT) return false;
    const SavedData& d = SavedData::getInstance();
    // The levels are written out one by one, so a change of LEVEL_COUNT has to be repeated here.
    return d.chapterCleared[0][chapter] || d.chapterCleared[1][chapter] || d.chapterCleared[2][chapter];
}

bool isMusicUnlocked(int track) {
    if (debugEnabled()) return true;
    return track >= 0 && track < SavedData::MUSIC_TRACK_COUNT &&
           SavedData::getInstance().musicUnlocked[track];
}

// Saved progress: cleared and reached flags, music unlocks, play time, high scores, money, store
// items and run counters, stored whole as SavedData/SavedData.dat with a digest text at its end.
#pragma once
#include <cstdint>
#include <string>

#include "app/Singleton.h"
#include "app/StoreItem.h"

class SavedData : public Singleton<SavedData> {
  public:
    static constexpr int FILE_SIZE = 4568;
    static constexpr int DIGEST_COVERED = 4504;  // bytes 0..4503 make the digest
    static constexpr int LEVEL_COUNT = 3;
    static constexpr int CHAPTER_COUNT = 7;
    static constexpr int MUSIC_TRACK_COUNT = 17;

    // Byte offsets of the file, which is the block itself.
    struct Offset {
        static constexpr int marker = 0, reserved8 = 8, chapterCleared = 12, chapterReached = 33,
                             musicUnlocked = 40, reserved57 = 57, playFrames = 92, highScore = 96,
                             money = 180, itemOwned = 184, reserved198 = 198, itemEquipped = 284,
                             reserved298 = 298, storyRunCount = 484, practiceRunCount = 512,
                             reserved532 = 532, reserved4504 = 4504, digest = 4536;
    };

    bool load();  // false when the file does not exist; a damaged file stops the program
    void save();  // returns only on success
    void reset();
    void unlockMusic(int track);

    void toBytes(uint8_t out[FILE_SIZE]) const;
    void fromBytes(const uint8_t in[FILE_SIZE]);
    bool updateDigest();  // false when no digest could be made
    bool isDigestValid() const;
    static std::string filePath();

    char marker[8];
    int32_t reserved8;
    uint8_t chapterCleared[LEVEL_COUNT][CHAPTER_COUNT];  // [level][chapter]
    uint8_t chapterReached[CHAPTER_COUNT];
    uint8_t musicUnlocked[MUSIC_TRACK_COUNT];
    uint8_t reserved57[35];
    int32_t playFrames;
    int32_t highScore[LEVEL_COUNT][CHAPTER_COUNT];  // column: chapter for 5 and 6, 0 for chapters 0..4
    int32_t money;
    uint8_t itemOwned[StoreItem::Count];
    uint8_t reserved198[86];
    uint8_t itemEquipped[StoreItem::Count];
    uint8_t reserved298[186];
    int32_t storyRunCount[7];
    int32_t practiceRunCount[5];
    uint8_t reserved532[3972];
    uint8_t reserved4504[32];  // outside the digest
    char digest[32];

  private:
    friend class Singleton<SavedData>;
    SavedData();
};

// Unlock queries of the menus; each also answers yes while the debug mode is enabled.
bool isStoryCleared(int level);
bool isExCleared(int level);
bool isChapterUnlocked(int level, int chapter);  // chapter 0 is always open
bool isChapterReached(int chapter);
bool isChapterClearedOnAnyLevel(int chapter);
bool isMusicUnlocked(int track);

// A chapter checkpoint: the run values, the game frame to resume at and the boss phase, 84 bytes in
// memory and on disk. Story runs of the main chapters keep the newest one in a file per level; while a
// replay plays, a file of its own takes the place of the player's.
#pragma once
#include <cstdint>
#include <string>

class ChapterData {
  public:
    static constexpr int FILE_SIZE = 84;
    static constexpr int CATEGORY_COUNT = 9;
    static constexpr int MAX_POWER = 500;

    struct Offset {
        static constexpr int atBoss = 0, power = 4, bombs = 8, score = 12, pointItems = 16, graze = 20,
                             frame = 24, categoryScore = 28, clock = 64, pausedMs = 68, bossPhase = 72,
                             chapter = 76, level = 80;
    };

    ChapterData();  // every field 0, clock = now
    ChapterData(int chapter, int level, bool atBoss, int power, int bombs, int score, int pointItems,
                int graze, int frame, const int categoryScore[CATEGORY_COUNT], int bossPhase);

    static bool exists(int chapter, int level);
    static bool existsReplay();
    // New record or null (the caller deletes it). A damaged record counts as missing (one debug line; the
    // file stays in place until a sound record replaces it).
    static ChapterData* load(int chapter, int level);
    // The record to resume a chapter from: load, and null unless it was made in that very chapter (the
    // main story's file of a level is shared by its chapters).
    static ChapterData* loadToResume(int chapter, int level);
    static ChapterData* loadReplay();
    static void remove(int chapter, int level);
    static void removeReplay();
    void save() const;
    void saveReplay() const;

    void toBytes(uint8_t out[FILE_SIZE]) const;
    void fromBytes(const uint8_t* in, int size);  // a shorter input leaves the rest as it is
    // Every field used later lies in range: chapter and level, power 0..500, counts not negative, the
    // frame within the chapter, the boss phase within its encounter (0 in the game scene's records).
    bool isValid() const;
    // "SavedData/ChapterEasy1.dat" and the others, relative to the save folder; null out of range.
    static const char* fileName(int chapter, int level);
    static const char* const REPLAY_FILE_NAME;

    bool atBoss = false;
    int power = 0;
    int bombs = 0;  // in thirds of a bomb
    int score = 0;
    int pointItems = 0;
    int graze = 0;
    int frame = 0;
    int categoryScore[CATEGORY_COUNT] = {};
    int clock = 0;
    int pausedMs = 0;
    int bossPhase = 0;
    int chapter = 0;
    int level = 0;
};

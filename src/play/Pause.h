// The menu of the game scene, in two forms of three entries: the pause form (start button) and the
// after-death form (the player was hit). Leaving through it pays money for the time played since the
// last checkpoint. In single-chapter and spell-card practice it goes straight back to the selection.
#pragma once

class ChapterData;
class IResetChapterListener;
class ISceneChangedListener;
class LevelItem;

class Pause {
  public:
    static constexpr int ENTRY_COUNT = 3;
    static constexpr int ENTRY_X = 180;
    static constexpr int ENTRY_Y[ENTRY_COUNT] = {600, 664, 728};

    Pause(bool singleStage, bool spellPractice, ISceneChangedListener* listener,
          IResetChapterListener* resetListener);
    ~Pause();
    Pause(const Pause&) = delete;
    Pause& operator=(const Pause&) = delete;

    // One frame. checkpoint counts the play time paid for (the boss's record while the boss is active).
    // False: a new scene was requested and this menu is gone.
    bool update(ChapterData* checkpoint);
    void openAfterDeath();
    void draw();
    // Gives back exactly the store bombs used since the last checkpoint, then forgets them.
    static void restoreStoreBombs();
    // The picture of an entry in the current form.
    int entryPicture(int entry) const;

    int images[5];
    bool open = false;
    bool singleStage;
    bool spellPractice;
    bool afterDeath = false;
    int selected = 0;
    bool decided = false;
    bool cancelled = false;
    int openFrames = 0;
    int decideFrames = 0;
    int cancelFrames = 0;
    int openClock = 0;
    LevelItem* items[ENTRY_COUNT] = {};
    ISceneChangedListener* listener;
    IResetChapterListener* resetListener;

  private:
    void openForm(bool afterDeathForm);
    void deleteItems();
    bool carryOut(ChapterData* checkpoint);  // false when the scene was left
    void payForPlayTime(ChapterData* checkpoint);
    bool leaveToMenu();
    bool restartFromBeginning(bool alwaysStopRecording);
};

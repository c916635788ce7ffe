// The boss. Minimal for now: the fields the player, the shots and the target finder read, and the calls
// the game scene makes. The boss work fills in the encounters, phases, movement and drawing.
#pragma once
#include "ISpellcardDisablable.h"
#include "Task.h"

class BarrageBoss;
class BulletEffectRegistable;
class ChapterData;
class IBackgroundChanger;
class IResetChapterListener;
class IShakeListener;
class ItemRegistable;
class MusicMgr;
class Player;
class TalkMgr;

class Boss : public Task, public ISpellcardDisablable {
  public:
    Boss() = default;
    Boss(Player* player, ItemRegistable* items, BulletEffectRegistable* effects,
         IBackgroundChanger* backgroundChanger, IResetChapterListener* resetListener,
         IShakeListener* shakeListener, int spellPracticeId, bool singleStage);
    ~Boss() override;
    Boss(const Boss&) = delete;
    Boss& operator=(const Boss&) = delete;

    void disableSpellcard() override { capturable = false; }

    bool update() override { return true; }
    void draw() override {}
    void drawAura() {}
    void drawStatus() {}
    void restartEncounter() {}
    void setTalkMgr(TalkMgr* talk, bool) { this->talk = talk; }
    void notifyBackground(bool theLast);
    void dropEncounterReward(float x, float y);
    int getBossAppearFrame() const;
    const int* getAppearFrames() const;
    bool isLastPhaseOfStage4() const { return false; }

    float x = 0, y = 0;
    float hp = 0, maxHp = 0;
    bool active = false;
    bool capturable = true;
    int stage = 0;
    int encounter = 0;
    BarrageBoss* barrage = nullptr;  // barrage of the current phase; null between phases
    ItemRegistable* items = nullptr;
    IBackgroundChanger* backgroundChanger = nullptr;
    TalkMgr* talk = nullptr;
    MusicMgr* music = nullptr;
    ChapterData* checkpoint = nullptr;  // owned
};

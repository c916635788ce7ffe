// The chapter's boss: enters three times at fixed game-counter values, fights each encounter as a run of
// phases (each with its own life, time limit and barrage), writes checkpoints, counts spell-card tries and
// captures, and leaves. Patterns steer it through the movement and life queries.
#pragma once
#include <functional>
#include <vector>

#include "app/Task.h"
#include "play/ISpellcardDisablable.h"
#include "play/SpellCutIn.h"
#include "play/Time.h"

class BarrageBoss;
class BossMover;
class BulletEffectRegistable;
class ChapterData;
class GetSpellcardEffect;
class IBackgroundChanger;
class IResetChapterListener;
class IShakeListener;
class ItemRegistable;
class Laser;
class LaserMgr;
class MusicMgr;
class Player;
class RunBoss;
class TalkMgr;
class Waiter;

class Boss : public Task, public ISpellcardDisablable {
  public:
    // A bare boss that loads nothing and never fights (tests of the parts that only read its fields).
    Boss() = default;
    Boss(Player* player, ItemRegistable* items, BulletEffectRegistable* effects,
         IBackgroundChanger* backgroundChanger, IResetChapterListener* resetListener,
         IShakeListener* shakeListener, int spellPracticeId, bool singleStage);
    ~Boss() override;
    Boss(const Boss&) = delete;
    Boss& operator=(const Boss&) = delete;

    bool initialize() override;
    bool update() override;  // false on the frame an encounter ends
    void draw() override;
    void drawAura();
    void drawStatus();
    void drawExBoss();
    void drawPhaseStars();

    void disableSpellcard() override { capturable = false; }

    void startPhase();
    void endPhase();
    void checkDamage();
    void checkContact();
    void saveCheckpoint();
    void restartEncounter();
    void unlockBossTrack();
    bool isOpponentChange() const;
    void setTalkMgr(TalkMgr* talk, bool resumed);
    void notifyBackground(bool theLast);
    void dropEncounterReward(float x, float y);
    // For a game counter moved ahead before the first encounter (the harness's jump to a later frame): the
    // encounter is chosen again from the counter. Nothing changes while an encounter runs or in spell
    // practice.
    void followCounter();

    // For patterns.
    void moveTo(float x, float y, int frames);
    void moveRandom(float minDistance);
    void moveRandomWide(float minDistance);
    float getHpPercent() const;
    void addLaser(Laser* laser);
    std::vector<Laser*>& getLaserList();
    float getHomeX() const { return 448; }
    float getHomeY() const { return 160; }

    // For the other parts of the play field.
    int getBossAppearFrame() const;
    int getTalkStartFrame() const { return getBossAppearFrame(); }
    const int* getAppearFrames() const;  // the chapter's three encounter frames, or null
    bool isLastPhaseOfStage4() const;
    bool isSpellPhase() const;     // the current phase is a spell card
    bool isSurvivalPhase() const;  // maxHp marks a phase that ends only by time-out
    int getEncounterEndPhase() const;

    // How a phase's barrage is made; tests replace it. Empty: the difficulty class of the run's level.
    std::function<BarrageBoss*(Boss&)> barrageFactory;

    int image = -1;
    int exImages[5] = {-1, -1, -1, -1, -1};
    int frame = 0;
    int stage = 0;
    int phase = 0;
    int patternIndex = 0;
    int encounter = 0;
    int opponentPhase = 0;
    int resumePhase = 0;
    bool active = false;
    bool phasesRemain = true;
    bool idle = true;
    bool lastPhase = false;
    float hp = 0, maxHp = 0;
    float hitSize = 90;
    int level = 0;
    int font = -1;
    int spellPracticeId = -1;
    int bonus = 0;
    int timeLimit = 3000;
    bool singleStage = false;
    BarrageBoss* barrage = nullptr;  // barrage of the current phase; null between phases
    LaserMgr* lasers = nullptr;
    BossMover* mover = nullptr;
    Player* player = nullptr;
    ItemRegistable* items = nullptr;
    BulletEffectRegistable* effects = nullptr;
    Waiter* waiter = nullptr;
    RunBoss* runAway = nullptr;
    IBackgroundChanger* backgroundChanger = nullptr;
    SpellCutIn cutIn;
    Time time;
    GetSpellcardEffect* bonusEffect = nullptr;
    bool capturable = true;
    TalkMgr* talk = nullptr;
    MusicMgr* music = nullptr;
    ChapterData* checkpoint = nullptr;  // owned
    IResetChapterListener* resetListener = nullptr;
    IShakeListener* shakeListener = nullptr;
    float x = 448, y = -100;

  private:
    void replaceMover(BossMover* next);
    void replaceWaiter(int frames);
    void chooseEncounter();
    void startEncounter(int e);
    void playHitSound(float percent) const;
    bool talking() const;
    void setPhaseLife();
};

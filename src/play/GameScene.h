// One chapter of play: builds and owns every object of the play field, runs them in a fixed order once
// per frame, draws them in a fixed order and decides at the chapter's end which scene comes next.
#pragma once
#include <list>
#include <memory>

#include "app/Scene.h"
#include "play/BarrageRegistable.h"
#include "play/Board.h"
#include "play/BossDeathParticleMgr.h"
#include "play/BulletEffectMgr.h"
#include "play/BulletEffectRegistable.h"
#include "play/GameEnding.h"
#include "play/IBackgroundChanger.h"
#include "play/IOnPlayerDiedListener.h"
#include "play/IResetChapterListener.h"
#include "play/IShakeListener.h"
#include "play/ITalkStatusGettable.h"
#include "play/ItemRegistable.h"

// The members are plain pointers to these classes, so their headers are not needed here. The
// destructor deletes them and has to stay where the types are complete.
class Background;
class Barrage;
class Boss;
class ChapterClear;
class ChapterData;
class CutIn;
class EnemyMgr;
class ItemMgr;
class MusicMgr;
class Pause;
class Player;
class TalkMgr;
class TheLast;
class Title;

// Play objects are handed this scene through these interfaces and act on it by callback, so a
// callback has to cope with members that the constructor has not set yet.
class GameScene : public Scene,
                  public BarrageRegistable,
                  public ItemRegistable,
                  public BulletEffectRegistable,
                  public IBackgroundChanger,
                  public ITalkStatusGettable,
                  public IResetChapterListener,
                  public IOnPlayerDiedListener,
                  public IShakeListener {
  public:
    GameScene(ISceneChangedListener* listener, const ScenePrmBase* prm);
    ~GameScene() override;
    // Copying is barred because two scenes would delete the same play objects.
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;

    bool update() override;
    void draw() override;

    void registerBarrage(int level, std::shared_ptr<Enemy> enemy, EnemyAppearRecord record) override;
    void registerItem(float x, float y, int itemDrop) override;
    void registerBulletEffect(float x, float y, int kind) override;
    void registerDisappearEffect(float x, float y) override;
    void changeBackground(bool spell, bool theLast) override;
    bool isTalking() override;
    void resetChapter() override;
    // Replaces the checkpoint with the present state, to be resumed from the next frame.
    void saveCheckpoint() override;
    void onPlayerDied() override;
    void shake(int type) override;

    // Read by the harness, the tests and the benchmarks.
    Player* getPlayer() const { return player; }
    Boss* getBoss() const { return boss; }
    TalkMgr* getTalkMgr() const { return talkMgr; }
    MusicMgr* getMusicMgr() const { return musicMgr; }
    Pause* getPause() const { return pause; }
    Background* getShownBackground() const { return spellBackgroundShown ? spellBackground : background; }
    const std::list<Barrage*>& getBarrages() const { return barrages; }
    // Lets a caller change the list itself. The list owns its barrages, so whoever takes one out
    // must delete it.
    std::list<Barrage*>& getBarrages() { return barrages; }
    const BulletEffectMgr& getBulletEffects() const { return bulletEffects; }
    const ChapterData* getCheckpoint() const { return checkpoint; }
    ItemMgr* getItemMgr() const { return itemMgr; }
    // Null unless a cut-in is running. update() deletes the object when it finishes, so the
    // pointer must not be kept across frames.
    CutIn* getCutIn() const { return cutIn; }
    TheLast* getTheLast() const { return theLast; }
    GameEnding& getGameEnding() { return gameEnding; }
    const BossDeathParticleMgr& getBossDeathParticles() const { return bossDeathParticles; }
    int getStage() const { return stage; }
    int getLevel() const { return level; }

  private:
    void resetRunValues();
    void prepareRun();
    void buildChapterObjects();  // enemy manager, title and item manager
    void restoreChapter();       // from `checkpoint`
    // frame is the counter value from which a restored chapter goes on.
    void makeCheckpoint(int frame);
    void saveOpeningCheckpoint();
    void unlockChapterTrack();
    void clearFieldBeforeBoss();
    void deleteBarrages(bool clearBullets);
    void runDebugKeys();
    void endChapter();

    // Picks which background is drawn and shaken; update() advances both.
    bool spellBackgroundShown = false;
    bool singleStage = false;
    int stage = 0;
    int level = 0;
    // The practised spell card, or -1 outside spell practice.
    int spellId = -1;
    // Created once and kept for the scene's life, because the boss and the Calculator hold
    // pointers to it.
    Player* player = nullptr;
    Board board;
    // Null until late in the constructor; isTalking() and changeBackground() check for that.
    TalkMgr* talkMgr = nullptr;
    Background* background = nullptr;
    Background* spellBackground = nullptr;
    EnemyMgr* enemyMgr = nullptr;
    Title* title = nullptr;
    Boss* boss = nullptr;
    std::list<Barrage*> barrages;
    BulletEffectMgr bulletEffects;
    ItemMgr* itemMgr = nullptr;
    ChapterClear* chapterClear = nullptr;
    GameEnding gameEnding;
    MusicMgr* musicMgr = nullptr;
    CutIn* cutIn = nullptr;
    // Like cutIn, null again once its update() returns false.
    TheLast* theLast = nullptr;
    Pause* pause = nullptr;
    // Owned, and replaced as a whole by makeCheckpoint(), so a pointer from getCheckpoint() goes
    // stale at the next one.
    ChapterData* checkpoint = nullptr;
    BossDeathParticleMgr bossDeathParticles;
};

/*
 * Runs one chapter from its setup to the choice of the next scene. The constructor settles
 * chapter, level and random seed, then builds the play objects, fresh or from a saved checkpoint,
 * and links them to each other and to this scene, which they call back to add barrages, items and
 * effects. update() feeds the replay, then the pause menu, and only then advances the objects,
 * with the frame counter after them. When the ending fade is complete, endChapter() reports the
 * next scene. Power, bombs and score live in GameData and so carry over between chapters.
 */
#include "play/GameScene.h"

#include <memory>

#include "app/ChapterData.h"
#include "app/DebugMode.h"
#include "app/GameCounter.h"
#include "app/GameData.h"
#include "app/GameScenePrm.h"
#include "app/Keyboard.h"
#include "app/MusicMgr.h"
#include "app/Replayer.h"
#include "app/SavedData.h"
#include "app/SceneId.h"
#include "app/SceneStoryParam.h"
#include "background/Background.h"
#include "barrage/Barrage.h"
#include "barrage/BarrageZakoEasy.h"
#include "barrage/BarrageZakoHard.h"
#include "barrage/BarrageZakoNormal.h"
#include "kit/draw.h"
#include "kit/random.h"
#include "kit/text.h"
#include "kit/timer.h"
#include "play/Boss.h"
#include "play/BulletKilledEffectMgr.h"
#include "play/Calculator.h"
#include "play/ChapterClear.h"
#include "play/CutIn.h"
#include "play/Enemy.h"
#include "play/EnemyAppearRecord.h"
#include "play/EnemyMgr.h"
#include "play/ItemMgr.h"
#include "play/Pause.h"
#include "play/Player.h"
#include "play/TalkMgr.h"
#include "play/TalkMgrEX.h"
#include "play/TheLast.h"
#include "play/Title.h"

namespace {
// Chapters that begin with fresh totals; stages 1 to 4 go on with what GameData holds.
bool startsRun(int stage) { return stage == 0 || stage == 5 || stage == 6; }
}  // namespace

// The order matters: totals and seed come before the objects, the player before the boss that
// takes it, and the boss before restoreChapter(), which asks it for its appear frames.
GameScene::GameScene(ISceneChangedListener* listener, const ScenePrmBase* prm) : Scene(listener) {
    GameData& data = GameData::getInstance();
    data.storeBombsUsed = 0;
    int debugStage = pickDebugStage();
    // Without a GameScenePrm, a null one included, stage and level stay as GameData has them; that
    // is how the stage raised by endChapter() takes effect.
    if (const auto* p = dynamic_cast<const GameScenePrm*>(prm)) {
        data.stage = debugStage != -1 ? debugStage : p->stage;
        data.level = p->level;
        singleStage = p->singleStage != 0;
        spellId = p->spellId;
    }
    stage = debugStage != -1 ? debugStage : data.stage;
    data.stage = stage;
    if (startsRun(stage)) {
        resetRunValues();
        data.power = 0;
        // Bombs are counted in thirds, so 6 is two whole ones. This has to follow
        // resetRunValues(), which sets 0.
        data.bombs = 6;
    }
    level = data.level;
    prepareRun();
    GameCounter::getInstance().reset();
    player = new Player(this, this);
    pause = new Pause(singleStage, spellId != -1, listener, this);
    Calculator::getInstance().player = player;
    createBackground(stage, &background, &spellBackground);
    boss = new Boss(player, this, this, this, this, this, spellId, singleStage);
    player->boss = boss;

    Replayer& replayer = Replayer::getInstance();
    bool resumedAtBoss = false;
    // A replay builds the chapter from its start without looking for a saved one, since its
    // recorded input would not fit a chapter resumed midway.
    if (replayer.state == ReplayState::Playing) {
        buildChapterObjects();
    } else {
        if (singleStage) {
            buildChapterObjects();
        } else {
            // prepareRun() only probed for this save and freed its copy; this one is kept as the
            // checkpoint and belongs to the scene.
            checkpoint = ChapterData::loadToResume(stage, level);
            if (checkpoint != nullptr) {
                restoreChapter();
                resumedAtBoss = checkpoint->atBoss;
                replayer.state = ReplayState::Resumed;
            } else {
                buildChapterObjects();
            }
        }
        if (stage >= 0 && stage < SavedData::CHAPTER_COUNT)
            SavedData::getInstance().chapterReached[stage] = 1;
    }
    chapterClear = new ChapterClear(boss);
    Calculator::getInstance().boss = boss;
    musicMgr = new MusicMgr(stage);
    boss->music = musicMgr;
    if (stage == 5) {
        talkMgr = new TalkMgrEX(&gameEnding, musicMgr, boss);
    } else {
        talkMgr = new TalkMgr(&gameEnding, musicMgr, boss);
    }
    boss->setTalkMgr(talkMgr, resumedAtBoss);
    boss->notifyBackground(false);
    if (boss->isLastPhaseOfStage4()) {
        musicMgr->playPreloaded();
    } else {
        musicMgr->play(boss->encounter == 2 && resumedAtBoss);
    }
    board.bossAppearFrame = boss->getBossAppearFrame();
    player->setTalkStatus(this);
    // A resumed chapter keeps the checkpoint it was loaded from; otherwise a retry needs one made
    // at the start.
    if (checkpoint == nullptr) saveOpeningCheckpoint();
    unlockChapterTrack();
}

GameScene::~GameScene() {
    // The target finder must not keep this scene's player and boss; the next chapter's scene may already
    // have handed it its own.
    Calculator& calc = Calculator::getInstance();
    if (calc.boss == boss) calc.boss = nullptr;
    if (calc.player == static_cast<IPlayerInfoGettable*>(player)) calc.player = nullptr;
    delete player;
    delete background;
    delete spellBackground;
    delete enemyMgr;
    delete title;
    delete boss;
    delete itemMgr;
    delete talkMgr;
    delete musicMgr;
    delete cutIn;
    delete theLast;
    delete chapterClear;
    delete pause;
    delete checkpoint;
    Replayer& replayer = Replayer::getInstance();
    // Recordings of practice and of stages 4, 5 and 6 end with this scene. In stages 0 to 3 of a
    // run the recording stays open so that the next chapter's scene can go on with it.
    if (replayer.state == ReplayState::Recording &&
        (singleStage || spellId != -1 || stage == 4 || stage == 5 || stage == 6)) {
        replayer.stopRecording(true);
    }
    for (Barrage* b : barrages) delete b;
    barrages.clear();
    bulletEffects.clear();
}

void GameScene::resetRunValues() {
    GameData& data = GameData::getInstance();
    data.bombs = 0;
    data.power = 0;
    data.graze = 0;
    data.pointItems = 0;
    data.score = 0;
    for (int& s : data.categoryScore) s = 0;
}

// Settles the replay state and seeds the random generators before the play objects exist, so that
// numbers drawn while building them can be reproduced too.
void GameScene::prepareRun() {
    Replayer& replayer = Replayer::getInstance();
    GameData& data = GameData::getInstance();
    bool playing = replayer.state == ReplayState::Playing;
    if (!playing) {
        // The loaded object is freed at the end of this if statement; only its existence counts
        // here. The state set below also keeps a resumed chapter from being recorded.
        if (std::unique_ptr<ChapterData> resumable{ChapterData::loadToResume(stage, level)}) {
            replayer.state = ReplayState::Resumed;
        } else if (startsRun(stage)) {
            // Stages 1 to 4 leave the state as it is, so a recording begun in stage 0 runs on
            // across chapters.
            replayer.state = ReplayState::Idle;
        }
    }
    if (singleStage || spellId != -1) {
        resetRunValues();
        if (stage == 5 || stage == 6) {
            data.bombs = 6;
            data.power = 0;
        } else {
            // Stage 3 gives 3 * 3 + 6 = 15 thirds, which is five whole bombs, and 300 power.
            data.bombs = 3 * stage + 6;
            data.power = 100 * stage;
        }
    }
    if (playing) {
        // A run's first chapter, and every practice replay, was seeded when it was recorded.
        if (replayer.seedsOnPlayback(stage)) replayer.seedRandom();
        return;
    }
    // A recording carried over from the chapter before keeps its random sequence. A new seed here
    // would be missing on playback, which seeds only a run's first chapter and practice.
    if (replayer.state != ReplayState::Idle) return;
    int mode = singleStage ? 1 : spellId != -1 ? 2 : 0;
    int seed = GetMillisecondClock();
    SeedRandom(seed, 0);
    SeedCRandom(static_cast<unsigned int>(seed));
    replayer.startRecording(seed, mode);
    replayer.header.startChapter = static_cast<uint8_t>(stage);
    replayer.header.level = static_cast<uint8_t>(data.level);
}

void GameScene::buildChapterObjects() {
    delete enemyMgr;
    enemyMgr = new EnemyMgr(this, player, this, this);
    enemyMgr->initialize();
    delete title;
    title = new Title(stage);
    delete itemMgr;
    itemMgr = new ItemMgr(player);
}

// Needs a checkpoint. Enemies, title and items are built anew, while player and boss stay the same
// objects because others hold pointers to them.
void GameScene::restoreChapter() {
    GameData& data = GameData::getInstance();
    data.power = checkpoint->power;
    data.bombs = checkpoint->bombs;
    data.score = checkpoint->score;
    data.pointItems = checkpoint->pointItems;
    data.graze = checkpoint->graze;
    for (int i = 0; i < ChapterData::CATEGORY_COUNT; i++)
        data.categoryScore[i] = checkpoint->categoryScore[i];
    GameCounter::getInstance().set(checkpoint->frame);
    delete enemyMgr;
    enemyMgr = new EnemyMgr(this, player, this, this);
    enemyMgr->initialize();
    delete title;
    title = new Title(stage);
    player->resetPosition();
    delete itemMgr;
    itemMgr = new ItemMgr(player);
    deleteBarrages(false);
    bulletEffects.clear();
    BulletKilledEffectMgr::getInstance().clear();
    player->clearGrazeSparks();
    const int* appear = boss->getAppearFrames();
    int frame = GameCounter::getInstance().get();
    // saveCheckpoint() stores the frame after the current one, so a checkpoint made in appear
    // frame 3000 holds 3001 and matches here. Earlier items went with the old item manager, so the
    // reward may only be dropped once the new one exists.
    if (appear != nullptr && (frame == appear[0] + 1 || frame == appear[1] + 1)) {
        boss->dropEncounterReward(448, 160);
    }
}

// Replaces the one checkpoint in memory. For stages above 4 and single-stage play it serves
// retries within this scene and is lost with it.
void GameScene::makeCheckpoint(int frame) {
    GameData& data = GameData::getInstance();
    delete checkpoint;
    data.storeBombsUsed = 0;
    checkpoint = new ChapterData(stage, level, false, data.power, data.bombs, data.score, data.pointItems,
                                 data.graze, frame, data.categoryScore, 0);
    if (stage <= 4 && !singleStage) checkpoint->save();
}

void GameScene::saveOpeningCheckpoint() { makeCheckpoint(GameCounter::getInstance().get()); }

// update() advances the counter near the end of a frame, so a checkpoint taken while frame 3000
// runs is stored as 3001, and that frame is not played twice.
void GameScene::saveCheckpoint() { makeCheckpoint(GameCounter::getInstance().get() + 1); }

void GameScene::unlockChapterTrack() {
    // The numbers follow 2 * stage + 1 up to stage 4 but not beyond, so stages 5 and 6 need the
    // table.
    static const int tracks[7] = {1, 3, 5, 7, 9, 13, 14};
    if (stage >= 0 && stage < 7) SavedData::getInstance().unlockMusic(tracks[stage]);
}

// Objects draw from a shared random sequence as they run, so a change of the order here can make
// recorded replays play out differently.
bool GameScene::update() {
    Replayer& replayer = Replayer::getInstance();
    if (replayer.state == ReplayState::Recording) {
        replayer.recordFrame();
    } else if (replayer.state == ReplayState::Playing) {
        if (!replayer.playFrame()) {
            replayer.stopReplay();
            listener->onSceneChanged(SceneId::Back, true, nullptr, 0);
            return false;
        }
    }
    // During an encounter the menu gets the boss's own checkpoint, in line with resetChapter(),
    // which then leaves the restart to the boss.
    if (!pause->update(boss->active ? boss->checkpoint : checkpoint)) return false;
    // While the menu is open nothing moves and the counter stands still.
    if (pause->open) return true;
    musicMgr->update();
    title->update();
    spellBackground->update();
    background->update();
    if (cutIn != nullptr && !cutIn->update()) {
        delete cutIn;
        cutIn = nullptr;
    }
    if (theLast != nullptr && !theLast->update()) {
        delete theLast;
        theLast = nullptr;
    }
    if (spellId == -1) enemyMgr->update();
    player->update();
    board.update();
    bulletEffects.update();
    for (auto it = barrages.begin(); it != barrages.end();) {
        if ((*it)->update()) {
            ++it;
        } else {
            delete *it;
            it = barrages.erase(it);
        }
    }
    itemMgr->update();
    talkMgr->update();
    // boss->update() stands first so that it runs in every mode; its false result starts the fade
    // only in spell practice.
    if (!boss->update() && spellId != -1) gameEnding.started = true;
    // Outside an encounter this is the second update of the frame, so bullet effects run at twice
    // the speed.
    if (!boss->active) bulletEffects.update();
    chapterClear->update();
    if (!gameEnding.update()) {
        endChapter();
        return false;
    }
    clearFieldBeforeBoss();
    bossDeathParticles.update();
    BulletKilledEffectMgr::getInstance().update();
    GameCounter::getInstance().update();
    if (DebugMode::getInstance().enabled) runDebugKeys();
    return true;
}

// Runs after the barrage loop of update(), so no iterator is in use when the list is emptied.
void GameScene::clearFieldBeforeBoss() {
    if (!chapterClear->isBossLeadInFrame()) return;
    enemyMgr->killAll();
    deleteBarrages(true);
}

void GameScene::deleteBarrages(bool clearBullets) {
    for (Barrage* b : barrages) {
        if (clearBullets) b->clearBullets();
        delete b;
    }
    barrages.clear();
}

void GameScene::runDebugKeys() {
    const Keyboard& keyboard = Keyboard::getInstance();
    GameData& data = GameData::getInstance();
    int p = keyboard.getPressingCount(25);
    // Acts on the first frame of a press and again on every frame from the 31st. Holding the key
    // for 40 frames gives 1 + 10 = 11 steps, or 110 power.
    if (p == 1 || p > 30) {
        data.power += 10;
        if (data.power > 500) data.power = 500;
    }
    int b = keyboard.getPressingCount(48);
    if (b == 1 || b > 30) data.bombs += 1;
    if (keyboard.getPressingCount(31) == 1) {
        enemyMgr->killAll();
        // The barrages stay in the list and go on being updated, unlike in clearFieldBeforeBoss().
        for (Barrage* barrage : barrages) barrage->clearBullets();
    }
}

void GameScene::endChapter() {
    Replayer& replayer = Replayer::getInstance();
    // Both flags are read before the stop calls below, which may change the state.
    bool playing = replayer.state == ReplayState::Playing;
    bool recording = replayer.state == ReplayState::Recording;
    if (singleStage || spellId != -1) {
        if (playing) replayer.stopReplay();
        if (recording) replayer.stopRecording(true);
        listener->onSceneChanged(SceneId::Back, true, nullptr, 0);
        return;
    }
    GameData& data = GameData::getInstance();
    ChapterData::remove(stage, level);
    if (level >= 0 && level < SavedData::LEVEL_COUNT && stage >= 0 && stage < SavedData::CHAPTER_COUNT)
        SavedData::getInstance().chapterCleared[level][stage] = 1;
    // GameData moves on while the member stage keeps this chapter. Outside playback, stage 4 gives
    // 5 and leads to Ed, and stage 5 gives 6 and leads to ExEd.
    data.stage += 1;
    if (data.stage == 6 || data.stage == 5 || data.stage == 7) {
        if (playing) {
            replayer.stopReplay();
            listener->onSceneChanged(SceneId::Back, true, nullptr, 0);
            return;
        }
        if (recording) replayer.stopRecording(true);
        if (data.stage == 7) {
            // The further chapter has no chapter after it: back to the scene below, as practice does.
            listener->onSceneChanged(SceneId::Back, true, nullptr, 0);
            return;
        }
        SceneStoryParam param;
        param.afterGame = true;
        // param is a local, so the pointer is good only during this call.
        listener->onSceneChanged(data.stage == 6 ? SceneId::ExEd : SceneId::Ed, false, &param, 0);
        return;
    }
    replayer.header.chaptersCleared += 1;
    if (playing) {
        listener->onSceneChanged(SceneId::Game, true, nullptr, 1);
    } else {
        listener->onSceneChanged(SceneId::Game, false, nullptr, 0);
    }
}

// Later calls cover earlier ones: items lie over barrages, the pause menu over the field, and the
// fade over the menu.
void GameScene::draw() {
    (spellBackgroundShown ? spellBackground : background)->draw();
    boss->drawAura();
    player->draw();
    enemyMgr->draw();
    boss->draw();
    bulletEffects.draw();
    enemyMgr->drawGauges();
    boss->drawStatus();
    SetSamplingFilter(1);
    for (Barrage* b : barrages) b->draw();
    itemMgr->draw();
    BulletKilledEffectMgr::getInstance().draw();
    player->drawTop();
    SetSamplingFilter(0);
    title->draw();
    if (theLast != nullptr) theLast->draw();
    bossDeathParticles.draw();
    board.draw();
    talkMgr->draw();
    chapterClear->draw();
    musicMgr->draw();
    if (cutIn != nullptr) cutIn->draw();
    pause->draw();
    gameEnding.draw();
    if (DebugMode::getInstance().enabled) {
        DrawFormattedTextDefault(300, 0, PackColor(255, 255, 255), "%d", GameCounter::getInstance().get());
    }
    if (Replayer::getInstance().state == ReplayState::Playing) Replayer::getInstance().draw();
}

void GameScene::registerBarrage(int level, std::shared_ptr<Enemy> enemy, EnemyAppearRecord record) {
    // Levels 0..2 build the easy, normal and hard ordinary-enemy barrage for this enemy. Any other level
    // builds nothing.
    Barrage* barrage = nullptr;
    switch (level) {
        case 0:
            barrage = new BarrageZakoEasy(std::move(enemy), record, player, this);
            break;
        case 1:
            barrage = new BarrageZakoNormal(std::move(enemy), record, player, this);
            break;
        case 2:
            barrage = new BarrageZakoHard(std::move(enemy), record, player, this);
            break;
        default:
            return;
    }
    // The list owns the barrage from here. One registered by enemyMgr->update() gets its first
    // update in the same frame, since the barrage loop comes later.
    barrages.push_back(barrage);
}

void GameScene::registerItem(float x, float y, int itemDrop) { itemMgr->addItems(x, y, itemDrop); }

void GameScene::registerBulletEffect(float x, float y, int kind) { bulletEffects.add(x, y, kind); }

void GameScene::registerDisappearEffect(float x, float y) { bulletEffects.addDisappear(x, y); }

// The final-spell picture takes the place of the cut-in. Deleting the old object first makes
// either picture start from its beginning.
void GameScene::changeBackground(bool spell, bool isTheLast) {
    spellBackgroundShown = spell;
    if (isTheLast) {
        delete theLast;
        theLast = new TheLast();
        return;
    }
    if (spell) {
        delete cutIn;
        cutIn = new CutIn(talkMgr != nullptr ? talkMgr->getCutInFace() : 0);
    }
}

bool GameScene::isTalking() { return talkMgr != nullptr && talkMgr->talking; }

// During an encounter the scene's checkpoint is not applied; enemies and items are left alone and
// only the boss and the player's position go back.
void GameScene::resetChapter() {
    if (boss->active) {
        boss->restartEncounter();
        player->resetPosition();
    } else if (checkpoint != nullptr) {
        restoreChapter();
    }
    if (checkpoint != nullptr) {
        checkpoint->clock = GetMillisecondClock();
        checkpoint->pausedMs = 0;
    }
}

// The frame under way still runs to its end, as update() looks at pause->open only near its start.
void GameScene::onPlayerDied() { pause->openAfterDeath(); }

void GameScene::shake(int type) {
    // Types 1 and 2 turn 50 into 70 and 20 into 28, but last 60 frames instead of 180.
    float amplitude = (stage == 3 || stage == 5) ? 50.0f : 20.0f;
    if (type == 2) bossDeathParticles.start(boss->x, boss->y);
    int frames = 180;
    if (type == 1 || type == 2) {
        amplitude *= 1.4f;
        frames = 60;
    }
    (spellBackgroundShown ? spellBackground : background)->addShake(frames, amplitude, amplitude, amplitude);
}

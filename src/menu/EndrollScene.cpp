/*
 * Runs two independent timelines off one frame counter: text lines released from the credit table
 * and full-length pictures shown one after another. The credits stop by themselves when the table
 * ends, while the pictures decide when the scene is over. Both the last picture and the Start
 * button end in the same leave step, after which update must return false without touching the
 * scene again.
 */
#include "menu/EndrollScene.h"

#include <cstdio>

#include "app/BGM.h"
#include "app/Pad.h"
#include "app/SavedData.h"
#include "app/SceneId.h"
#include "kit/draw.h"
#include "kit/sound.h"
#include "kit/text.h"

// A full-width space rather than a null, so it takes up a turn in the roll as an invisible line
// instead of ending its row.
#define SPACER "　"

// clang-format off
const char* const creditTable[CREDIT_ROWS][CREDIT_COLUMNS] = {
    {"メインプログラマー", "星見 あかり"},
    {"メイングラフィック制作者", "森川 ほたる"},
    {"サブグラフィック制作者", "雪村 こはる", "夜野 まどか", "青葉 ちとせ"},
    {"背景制作", "霧島 そら", "灯野 みなと"},
    {"弾幕メイン制作者", "天川 りく"},
    {"弾幕制作協力者", "水瀬 かなで", "朝比奈 つむぎ"},
    {"音楽作曲者", "鈴鳴 ゆうと"},
    {"音楽編曲者", "風間 しおり"},
    {"効果音作成者", "音無 けい"},
    {"シナリオ原作者", "月代 なぎ"},
    {"シナリオ脚本者", "宵宮 すず"},
    {"シナリオレビュワー", "白石 はるか", "桐生 れん", "小鳥遊 みお"},
    {"キャラデザイナー", "花咲 ゆい", "秋月 あおい"},
    {"プログラム制作協力者", "岩倉 しゅん", "野々宮 ちひろ"},
    {"素材提供サイト様", "星くず素材館", "夜空のフリー音源", "ひかりの森アイコン", "きらめきフォント工房",
     "こもれび背景室", "ゆめいろ効果音", SPACER},
    {SPACER, SPACER},
    {"プロデューサー", "北斗 ななせ"},
    {SPACER, SPACER},
    {SPACER, SPACER},
    {"制作", "星灯り工房"},
    {nullptr},
};
// clang-format on

EndrollScene::EndrollScene(ISceneChangedListener* listener, const ScenePrmBase*) : Scene(listener) {
    font = MakeFontHandle("メイリオ", 32, 3, 19);
    music = LoadSoundToHandle("dat/bgm/endroll/endroll.ogg", 3);
    // Done on construction, so skipping the roll still unlocks the track.
    SavedData::getInstance().unlockMusic(12);
    // Scales a volume of 0 to 100 to a level of 0 to 255; 50 gives 127.
    SetSoundLevel(BGM::getInstance().volume * 255 / 100, music);
}

EndrollScene::~EndrollScene() {
    FreeFontHandle(font);
    FreeSoundHandle(music);
}

// Alternates between waiting 150 frames for a title and 80 for each name. The first title appears
// at frame 330, its name at 410 and, as that row has one name, the next title at 560.
void EndrollScene::runCredits() {
    if (frame > CREDITS_START) creditWait += 1;
    const unsigned int yellow = PackColor(255, 255, 0), grey = PackColor(200, 200, 200);
    if (!showingName) {
        if (creditWait == 150) {
            credits.push_back(std::make_shared<NameBullet>(font, 100.0f, 980.0f, creditTable[row][0],
                                                           static_cast<int>(yellow)));
            creditWait = 0;
            col += 1;
            showingName = true;
        }
        return;
    }
    if (creditWait != 80) return;
    credits.push_back(
        std::make_shared<NameBullet>(font, 200.0f, 980.0f, creditTable[row][col], static_cast<int>(grey)));
    col += 1;
    creditWait = 0;
    // The bound is tested before the table is read, so a row filled to its last column would end
    // without reading past it. Unused columns are null by initialization.
    if (col >= CREDIT_COLUMNS || creditTable[row][col] == nullptr) {
        col = 0;
        showingName = false;
        row += 1;
        if (row >= CREDIT_ROWS || creditTable[row][0] == nullptr) creditsRunning = false;
    }
}

// The listener is called last, because the scene may not be used once it returns.
void EndrollScene::leave() {
    StopSoundHandle(music);
    listener->onSceneChanged(SceneId::Menu, false, nullptr, 0);
}

// A finished picture is replaced in the same update, so they start at frames 241, 751 and so on,
// 510 apart; after all fourteen the roll ends at frame 7381.
bool EndrollScene::runPictures() {
    if (frame <= PICTURES_START) return true;
    if (picture != nullptr && picture->update()) return true;
    picture.reset();
    if (pictureIndex <= 12) {
        char path[64];
        std::snprintf(path, sizeof path, "dat/image/endroll/%02d.png", pictureIndex);
        picture = std::make_unique<EndrollImage>(path, false);
    } else if (pictureIndex == 13) {
        picture = std::make_unique<EndrollImage>("dat/image/endroll/tobecontinued.png", true);
    } else {
        leave();
        return false;
    }
    pictureIndex += 1;
    return true;
}

bool EndrollScene::update() {
    if (frame == 0) PlaySoundHandle(music, PLAY_ONCE, 1);
    frame += 1;
    if (creditsRunning) runCredits();
    if (!runPictures()) return false;  // this scene is gone now
    // Runs after runCredits, so a new line already moves in the frame it is added; lines whose
    // update returns false are dropped.
    for (auto it = credits.begin(); it != credits.end();) {
        if ((*it)->update()) {
            ++it;
        } else {
            it = credits.erase(it);
        }
    }
    if (Pad::getInstance().getPressingCount(PadButton::Start) == 1) {
        leave();
        return false;
    }
    return true;
}

void EndrollScene::draw() {
    DrawTextDefault(900, 0, "Esc(ｽﾀｰﾄﾎﾞﾀﾝ)でスキップ", PackColor(155, 155, 155), PackColor(0, 0, 0));
    for (const auto& line : credits) line->draw();
    if (picture != nullptr) picture->draw();
}

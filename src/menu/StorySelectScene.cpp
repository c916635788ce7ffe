/*
 * Lists the story entries and opens the one under the cursor if the player's progress allows it.
 * The cursor indexes three things at once: the titles, the conditions in storyEntries and the
 * explanation, which moveCursor rebuilds on every step. update moves the cursor first, then
 * handles Bomb and Shot, and a locked entry answers with the error sound alone. What is opened
 * learns its page through a SceneStoryParam.
 */
#include "menu/StorySelectScene.h"

#include "app/DebugMode.h"
#include "app/Pad.h"
#include "app/SE.h"
#include "app/SavedData.h"
#include "app/SceneId.h"
#include "app/SceneStoryParam.h"
#include "kit/draw.h"
#include "kit/image.h"
#include "kit/text.h"

const char* const storySelectTitles[STORY_ENTRIES] = {
    "ゲームが始まるまで",
    "世界設定",
    "天体設定[ネリサ星系]",
    "種族設定",
    "オープニング(漫画)",
    "主人公[Lirna]",
    "村長[オルデン]",
    "1章ボス[ミルテ]",
    "2章ボス[セレン]",
    "3章ボス[カグラ]",
    "4章ボス[ノア]",
    "5章ボス[ヴェルダ]",
    "エンディング(漫画)",
    "6章オープニング(漫画)",
    "6章ボス[全員]",
    "6章エンディング(漫画)",
    "最終章オープニング(漫画)",
    "最終章ボス[オルカ]",
    "最終章エンディング(漫画)",
};

// Runs parallel to storySelectTitles, so rows must be added or moved in both. Row 8, {true, 0,
// Story, 6}, opens story page 6 once chapter index 0 has been cleared on any level; row 7 needs
// that chapter only to be reached.
const StoryEntry storyEntries[STORY_ENTRIES] = {
    {false, 0, SceneId::StoryPreGame, -1},
    {true, 4, SceneId::Story, 0},
    {true, 4, SceneId::Story, 1},
    {true, 4, SceneId::Story, 2},
    {false, 0, SceneId::Op, -1},
    {false, 0, SceneId::Story, 3},
    {false, 0, SceneId::Story, 4},
    {false, 0, SceneId::Story, 5},
    {true, 0, SceneId::Story, 6},
    {true, 1, SceneId::Story, 7},
    {true, 2, SceneId::Story, 8},
    {true, 3, SceneId::Story, 9},
    {true, 4, SceneId::Ed, -1},
    {false, 5, SceneId::ExOp, -1},
    {false, 5, SceneId::Story, 10},
    {true, 5, SceneId::ExEd, -1},
    {false, 6, SceneId::PhOp, -1},
    {false, 6, SceneId::Story, 11},
    {true, 6, SceneId::PhEd, -1},
};

bool isStoryEntryUnlocked(int entry) {
    // An index outside the list counts as locked, which also keeps the table access below in
    // range.
    if (entry < 0 || entry >= STORY_ENTRIES) return false;
    const StoryEntry& e = storyEntries[entry];
    return e.cleared ? isChapterClearedOnAnyLevel(e.chapter) : isChapterReached(e.chapter);
}

StorySelectScene::StorySelectScene(ISceneChangedListener* listener, const ScenePrmBase*) : Scene(listener) {
    background = LoadImageToHandle("dat/image/menu/back_dark.jpg");
    font = MakeFontHandle("メイリオ", 32, 3, 19);
    selectedColour = PackColor(255, 255, 255);
    normalColour = PackColor(64, 64, 64);
    // Index 0 matches the cursor's starting value, so an explanation exists before the first move;
    // update and draw use it without a null test.
    explanations = std::make_unique<Explanations>(0);
}

StorySelectScene::~StorySelectScene() {
    FreeImageHandle(background);
    FreeFontHandle(font);
}

void StorySelectScene::moveCursor(int to) {
    cursor = to;
    // A new object takes the place of the old one, so the explanation begins anew for each entry.
    explanations = std::make_unique<Explanations>(cursor);
    SE::getInstance().request[SeId::UpDown] = true;
}

bool StorySelectScene::update() {
    frame += 1;
    if (isPadRepeat(PadButton::Down)) moveCursor((cursor + 1) % STORY_ENTRIES);
    // Adding 18 instead of subtracting 1 keeps the index positive: row 0 wraps to 18.
    if (isPadRepeat(PadButton::Up)) moveCursor((cursor + STORY_ENTRIES - 1) % STORY_ENTRIES);
    Pad& pad = Pad::getInstance();
    SE& se = SE::getInstance();
    if (pad.getPressingCount(PadButton::Bomb) == 1) {
        se.request[SeId::Cancel] = true;
        listener->onSceneChanged(SceneId::Back, true, nullptr, 0);
        return true;  // this scene is gone now
    }
    if (pad.getPressingCount(PadButton::Shot) == 1) {
        const StoryEntry& e = storyEntries[cursor];
        if (isStoryEntryUnlocked(cursor)) {
            se.request[SeId::Select] = true;
            // prm lives on the stack, so its address is good only during the call below; a
            // receiver must take what it needs by then.
            SceneStoryParam prm;
            prm.fromStorySelect = true;
            // Rows with -1 open scenes that have no story page, and the parameter then keeps its
            // own default index.
            if (e.storyIndex >= 0) prm.storyIndex = e.storyIndex;
            // The list stays below what it opens; the explanation object is kept for its return.
            listener->onSceneChanged(e.sceneId, true, cursor == 0 ? nullptr : &prm, 0);
        } else {
            se.request[SeId::Error] = true;
        }
    }
    // Also runs after an entry was opened, so this scene must still exist at that point; only the
    // way back leaves early.
    explanations->update();
    return true;
}

void StorySelectScene::draw() {
    DrawImageAt(0, 0, background, 0);
    // The brighter colour marks the cursor, not whether an entry is open: locked titles look like
    // the other unselected ones.
    for (int i = 0; i < STORY_ENTRIES; i++)
        DrawTextWithFont(150, 60 + 44 * i, storySelectTitles[i], i == cursor ? selectedColour : normalColour,
                         font);
    explanations->draw();
    // A black cover fades out over the first 32 frames, from strength 255 at frame 0 to 7 at frame
    // 31. It is drawn last so that it covers the list and the explanation too.
    if (frame < 32) {
        SetBlendRule(1, 255 - 8 * frame);
        DrawRectShape(0, 0, 1280, 960, PackColor(0, 0, 0), 1);
        SetBlendRule(0, 0);
    }
}

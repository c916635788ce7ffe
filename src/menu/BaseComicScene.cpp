/*
 * Plays a comic as a walk through focus points, page by page. initialize has the subclass fill
 * pages through buildPages; update turns pad presses into a new focusIndex and pageIndex and sets
 * from and target. view combines these two with moveFrame into the picture's centre and scale,
 * which draw uses. Leaving goes through finish, after which update returns false.
 */
#include "menu/BaseComicScene.h"

#include <cstdio>

#include "app/GameScenePrm.h"
#include "app/Helpers.h"
#include "app/Pad.h"
#include "app/SE.h"
#include "app/SceneId.h"
#include "app/SceneStoryParam.h"
#include "kit/draw.h"
#include "kit/image.h"
#include "kit/text.h"

// The parameter's type tells how the comic was entered. With neither type the defaults stay, and
// finish then leads to the game with stage 0 and level 0.
BaseComicScene::BaseComicScene(ISceneChangedListener* listener, const ScenePrmBase* prm) : Scene(listener) {
    if (const auto* story = dynamic_cast<const SceneStoryParam*>(prm)) {
        fromStorySelect = story->fromStorySelect;
        afterGame = story->afterGame;
    } else if (const auto* game = dynamic_cast<const GameScenePrm*>(prm)) {
        stage = game->stage;
        level = game->level;
    }
    font = MakeFontHandle("メイリオ", 15, 3, 19);
    textColour = PackColor(255, 255, 255);
}

BaseComicScene::~BaseComicScene() {
    finalize();
    FreeFontHandle(font);
}

bool BaseComicScene::initialize() {
    // Once per comic: the scene is never shown again from below another one.
    if (pages.empty()) {
        buildPages();
        if (!pages.empty()) focusList = pages[0];
        if (!focusList.empty()) target = focusList[0];
        from = PAGE_START;
        background = LoadImageToHandle("dat/image/menu/back_dark.jpg");
    }
    return true;
}

// Runs from finish and again from the destructor. Resetting the handles to -1 and emptying the
// path list keeps the second run from freeing anything twice.
void BaseComicScene::finalize() {
    FreeImageHandle(pageImage);
    FreeImageHandle(background);
    pageImage = background = -1;
    for (char* p : pagePaths) delete[] p;
    pagePaths.clear();
}

// The points of all pages lie in one flat array, so p runs on from page to page and pointCounts
// says where each page ends. With counts 3 and 2, page 0 takes points 0 to 2 and page 1 takes 3
// and 4.
void BaseComicScene::addPages(const ComicBook& book) {
    const ComicPagePoint* p = book.points;
    for (int page = 0; page < book.pageCount; page++) {
        std::vector<ComicFocus> list;
        for (int i = 0; i < book.pointCounts[page]; i++, p++)
            list.push_back(
                {static_cast<float>(p->x) / COMIC_UNIT_X, static_cast<float>(p->y) / COMIC_UNIT_Y, p->zoom});
        pages.push_back(list);
    }
}

// Needs pages to be filled first, as it makes one path for each page: page 0 is "00.jpg", page 11
// is "11.jpg". The strings belong to pagePaths and are freed in finalize.
void BaseComicScene::loadPagePaths(const char* folder) {
    for (size_t i = 0; i < pages.size(); i++) {
        char* path = new char[256];
        std::snprintf(path, 256, "dat/image/comic/%s/%02d.jpg", folder, static_cast<int>(i));
        pagePaths.push_back(path);
    }
    if (!pagePaths.empty()) pageImage = LoadImageToHandle(pagePaths[0]);
}

// The index must be valid for pages; only the path is checked, and a page without one gets no
// picture.
void BaseComicScene::showPage(int index) {
    FreeImageHandle(pageImage);
    pageImage = index < static_cast<int>(pagePaths.size()) ? LoadImageToHandle(pagePaths[index]) : -1;
    focusList = pages[index];
}

void BaseComicScene::finish() {
    finalize();
    // The order matters: coming from the story selection wins over afterGame, and the stage number
    // counts only when neither is set.
    if (fromStorySelect) {
        listener->onSceneChanged(SceneId::Back, true, nullptr, 0);
    } else if (afterGame) {
        listener->onSceneChanged(SceneId::Endroll, true, nullptr, 0);
    } else if (stage == 6) {
        listener->onSceneChanged(SceneId::Continue, false, nullptr, 0);
    } else {
        // A local object, valid only until onSceneChanged returns.
        GameScenePrm prm(stage, level);
        listener->onSceneChanged(SceneId::Game, false, &prm, 0);
    }
}

bool BaseComicScene::update() {
    if (pages.empty() || focusList.empty()) {
        // A comic without pages has nothing to show.
        finish();
        return false;
    }
    moveFrame += 1;
    Pad& pad = Pad::getInstance();
    SE& se = SE::getInstance();
    // A count of 1 is the first frame of a press, so holding the button does not run through the
    // panels.
    if (pad.getPressingCount(PadButton::Shot) == 1) {
        moveFrame = 0;
        focusIndex += 1;
        if (focusIndex < static_cast<int>(focusList.size())) {
            // Within a page the glide starts at the panel just left; a new page starts at
            // PAGE_START instead.
            from = target;
        } else {
            focusIndex = 0;
            pageIndex += 1;
            if (pageIndex >= static_cast<int>(pages.size())) {
                finish();
                return false;
            }
            showPage(pageIndex);
            se.request[SeId::Page] = true;
            from = PAGE_START;
        }
        // Read after showPage, which replaces focusList on a page change.
        target = focusList[focusIndex];
    }
    if (pad.getPressingCount(PadButton::Bomb) == 1) {
        se.request[SeId::Cancel] = true;
        focusIndex -= 1;
        // Marks the glide as finished, so a step back jumps straight to its panel.
        moveFrame = GLIDE_FRAMES;
        if (focusIndex < 0) {
            pageIndex -= 1;
            if (pageIndex < 0) {
                // At the very first panel a step back stays where it is.
                pageIndex = 0;
                focusIndex = 0;
            } else {
                showPage(pageIndex);
                // Going back over a page border lands on the last panel of the earlier page.
                focusIndex = static_cast<int>(focusList.size()) - 1;
            }
        }
        target = focusList[focusIndex];
    }
    if (pad.getPressingCount(PadButton::Start) == 1) {
        finish();
        return false;
    }
    return true;
}

void BaseComicScene::view(float& cx, float& cy, float& scale) const {
    const float tz = target.zoom;
    // Puts the focus point at (640, 480) by shifting the picture's centre the other way. A point
    // 100 picture pixels right of the centre, at zoom 2, gives cx = 640 - 200 = 440.
    cx = 640.0f - target.x * COMIC_UNIT_X * tz;
    cy = 480.0f - target.y * COMIC_UNIT_Y * tz;
    scale = tz;
    if (moveFrame < GLIDE_FRAMES) {
        // Progress from 0 towards 1: frame 10 of 40 gives 0.25. Centre and scale are eased with
        // the same value, so they arrive together.
        const float t = static_cast<float>(moveFrame) / static_cast<float>(GLIDE_FRAMES);
        const float fx = 640.0f - from.x * COMIC_UNIT_X * from.zoom;
        const float fy = 480.0f - from.y * COMIC_UNIT_Y * from.zoom;
        cx = fx + easeOut(t, cx - fx);
        cy = fy + easeOut(t, cy - fy);
        scale = from.zoom + easeOut(t, tz - from.zoom);
    }
}

void BaseComicScene::draw() {
    DrawImageAt(0, 0, background, 0);
    SetSamplingFilter(1);
    float cx = 0.0f, cy = 0.0f, scale = 0.0f;
    view(cx, cy, scale);
    DrawImageRotatedFloat(cx, cy, scale, 0.0, pageImage, 1, 0);
    // Filter 1 is meant for the scaled page only; left on, it would also apply to what is drawn
    // afterwards.
    SetSamplingFilter(0);
    DrawTextWithFont(5, 942, "ｼｮｯﾄｷｰ:進む　ﾎﾞﾑｷｰ:戻る　ｽﾀｰﾄｷｰ(Esc):ｽｷｯﾌﾟ", textColour, font);
}

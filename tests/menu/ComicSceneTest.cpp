/*
 * Plays the comic scenes with Shot, Bomb and Start, and checks their page tables, the camera's
 * path and the scene change at the end. One index names a comic in makeComic, kComics and
 * comicBooks, so the three must keep the same order. After each step the tests read the scene's
 * own fields, the draw records and the requests the listener got. Loops that judge requests or
 * records clear them between rounds, so a check cannot be met by an earlier comic or point.
 */
#include <cmath>
#include <vector>

#include "MenuSceneFixture.h"
#include "app/GameScenePrm.h"
#include "app/SceneId.h"
#include "app/SceneStoryParam.h"
#include "menu/BaseComicScene.h"
#include "menu/EdScene.h"
#include "menu/ExEdScene.h"
#include "menu/ExOpScene.h"
#include "menu/OpScene.h"
#include "menu/PhEdScene.h"
#include "menu/PhOpScene.h"

namespace {

struct ComicCase {
    const char* name;
    int pages, points;
};
const ComicCase kComics[COMIC_BOOKS] = {{"OpScene", 7, 34},    {"EdScene", 10, 45},   {"ExOpScene", 4, 20},
                                        {"ExEdScene", 10, 39}, {"PhOpScene", 13, 48}, {"PhEdScene", 14, 59}};

}  // namespace

class ComicScene : public MenuSceneFixture {
  protected:
    // Index 5 and any other number outside 0 to 4 give PhEdScene, so callers must stay below
    // COMIC_BOOKS.
    BaseComicScene* makeComic(int index, const ScenePrmBase* prm = nullptr) {
        switch (index) {
            case 0:
                return make<OpScene>(prm);
            case 1:
                return make<EdScene>(prm);
            case 2:
                return make<ExOpScene>(prm);
            case 3:
                return make<ExEdScene>(prm);
            case 4:
                return make<PhOpScene>(prm);
            default:
                return make<PhEdScene>(prm);
        }
    }
};

TEST_F(ComicScene, PagesPointsAndPathsOfEveryComic) {
    for (int c = 0; c < COMIC_BOOKS; c++) {
        BaseComicScene* comic = makeComic(c);
        ASSERT_EQ(comic->pages.size(), size_t(kComics[c].pages)) << kComics[c].name;
        size_t points = 0;
        for (const auto& page : comic->pages) points += page.size();
        EXPECT_EQ(points, size_t(kComics[c].points)) << kComics[c].name;
        char want[64];
        // Picture numbers start at 00, so the last one is the page count less one: the 7 pages of
        // OpScene end with 06.jpg.
        std::snprintf(want, sizeof want, "dat/image/comic/%s/%02d.jpg", comicBooks[c].folder,
                      kComics[c].pages - 1);
        EXPECT_STREQ(comic->pagePaths.back(), want);
        EXPECT_GT(comic->pageImage, 0) << want;
    }
    // A few points as the page tables give them (pixels from the page centre, and the scale).
    struct Point {
        int comic, page, index, x, y;
        float zoom;
    };
    const Point samples[] = {{0, 0, 1, 331, -435, 1.35f}, {0, 6, 4, -218, 714, 1.0f},
                             {1, 3, 3, -2, 348, 1.2f},    {2, 1, 2, -514, -231, 1.1f},
                             {3, 9, 0, 0, -16, 0.4f},     {4, 5, 1, 637, 534, 0.5f},
                             {5, 13, 5, 424, 1353, 1.6f}, {5, 11, 3, -320, 0, 1.2f}};
    for (const Point& p : samples) {
        BaseComicScene* comic = makeComic(p.comic);
        const ComicFocus& f = comic->pages[p.page][p.index];
        // A focus point is stored as a fraction of the 1093 by 1547 picture, so 331 pixels are
        // held as about 0.303 and multiplied back here.
        EXPECT_FLOAT_EQ(f.x * 1093.0f, static_cast<float>(p.x));
        EXPECT_FLOAT_EQ(f.y * 1547.0f, static_cast<float>(p.y));
        EXPECT_FLOAT_EQ(f.zoom, p.zoom);
    }
}

TEST_F(ComicScene, EveryFocusPointComesToTheScreenCentreAfterTheGlide) {
    for (int c = 0; c < COMIC_BOOKS; c++) {
        listener.requests.clear();
        BaseComicScene* comic = makeComic(c);
        int visited = 0;
        for (size_t page = 0; page < comic->pages.size(); page++) {
            for (size_t i = 0; i < comic->pages[page].size(); i++) {
                // The first point is the target from the start, so it needs no press. Each later
                // point takes one, page turns included, and no press follows the last point, which
                // is why no request may have come by then.
                if (visited > 0) press(PadButton::Shot);
                steps(40);
                ASSERT_EQ(comic->pageIndex, int(page));
                ASSERT_EQ(comic->focusIndex, int(i));
                float cx, cy, s;
                comic->view(cx, cy, s);
                const ComicFocus& f = comic->pages[page][i];
                // The point lies f.x * 1093 right of and f.y * 1547 below the picture's centre.
                EXPECT_NEAR(cx + f.x * 1093.0f * s, 640.0f, 0.01f)
                    << kComics[c].name << " " << page << ":" << i;
                EXPECT_NEAR(cy + f.y * 1547.0f * s, 480.0f, 0.01f)
                    << kComics[c].name << " " << page << ":" << i;
                EXPECT_FLOAT_EQ(s, f.zoom);
                const kit::DrawRecord* r = recordAt("DrawImageRotatedFloat", cx, cy);
                EXPECT_NE(r, nullptr);
                kit::ClearDrawRecords();
                visited++;
            }
        }
        EXPECT_EQ(visited, kComics[c].points);
        EXPECT_TRUE(listener.requests.empty());
    }
}

TEST_F(ComicScene, ShotGlidesBombJumpsBackAcrossPages) {
    BaseComicScene* comic = makeComic(0);  // pages of 5, 3, 6, ... points
    // At the start the camera glides in from the page's start point.
    step();
    float cx, cy, s;
    comic->view(cx, cy, s);
    // The start point (1093 right of, 2320 above the centre at half size) puts the centre low and left.
    EXPECT_NEAR(cx, 640.0f - 1093.0f * 0.5f, 40.0f);
    EXPECT_NEAR(cy, 480.0f + 2320.0f * 0.5f, 80.0f);
    EXPECT_LT(s, 0.6f);
    struct Move {
        int button;
        int page, point;
        bool pageSound, cancelSound;
        // 0 means a glide has just begun, 40 that the camera is already at its target, as after a
        // Bomb.
        int moveFrame;  // after the press's frame
    };
    const Move moves[] = {
        {PadButton::Bomb, 0, 0, false, true, 40},  // the first point stays, the sound still plays
        {PadButton::Shot, 0, 1, false, false, 0}, {PadButton::Shot, 0, 2, false, false, 0},
        {PadButton::Shot, 0, 3, false, false, 0}, {PadButton::Shot, 0, 4, false, false, 0},
        {PadButton::Shot, 1, 0, true, false, 0},   // a new page
        {PadButton::Bomb, 0, 4, false, true, 40},  // back to the last point of the page before
        {PadButton::Shot, 1, 0, true, false, 0},  {PadButton::Shot, 1, 1, false, false, 0},
        {PadButton::Bomb, 1, 0, false, true, 40},
    };
    for (const Move& m : moves) {
        step({m.button});
        EXPECT_EQ(comic->pageIndex, m.page);
        EXPECT_EQ(comic->focusIndex, m.point);
        EXPECT_EQ(sound(SeId::Page), m.pageSound);
        EXPECT_EQ(sound(SeId::Cancel), m.cancelSound);
        EXPECT_EQ(comic->moveFrame, m.moveFrame);
        const ComicFocus& t = comic->pages[m.page][m.point];
        EXPECT_FLOAT_EQ(comic->target.x, t.x);
        // A frame without buttons lets go of the key, so that the next move counts as a new press
        // even with the same button.
        step();
    }
    // A new page glides from far outside, a step within a page from the point before.
    step({PadButton::Shot});
    EXPECT_FLOAT_EQ(comic->from.x, comic->pages[1][0].x);
    step();
    step({PadButton::Shot});
    // Shot is still held from the step before, so this frame moves nothing. The scene waits at
    // point 2, the last of page 1, and the press after the release turns to page 2.
    step({PadButton::Shot});
    step();
    step({PadButton::Shot});
    EXPECT_EQ(comic->pageIndex, 2);
    EXPECT_FLOAT_EQ(comic->from.x, 1.0f);
    // In pixels this is -1.4996768 * 1547 = -2320, the start point far above the picture.
    EXPECT_FLOAT_EQ(comic->from.y, -1.4996768f);
    EXPECT_FLOAT_EQ(comic->from.zoom, 0.5f);
    EXPECT_TRUE(listener.requests.empty());
}

TEST_F(ComicScene, WhereAComicLeadsAtItsEnd) {
    SceneStoryParam fromList;
    fromList.fromStorySelect = true;
    SceneStoryParam afterPlay;
    afterPlay.afterGame = true;
    GameScenePrm opening(0, 2);
    GameScenePrm further(6, 1);
    struct Route {
        int comic;
        const ScenePrmBase* prm;
        int sceneId;
        bool keepStack;
    };
    // The parameter matters as well as the comic: OpScene goes Back when it came from the story
    // list, but on to Game when it carries a GameScenePrm.
    const Route routes[] = {{0, &fromList, SceneId::Back, true}, {1, &afterPlay, SceneId::Endroll, true},
                            {0, &opening, SceneId::Game, false}, {4, &further, SceneId::Continue, false},
                            {2, nullptr, SceneId::Game, false},  {3, &afterPlay, SceneId::Endroll, true}};
    for (const Route& r : routes) {
        // Skipping with Start and reading to the end must lead to the same request.
        for (bool skip : {false, true}) {
            listener.requests.clear();
            BaseComicScene* comic = makeComic(r.comic, r.prm);
            if (skip) {
                step({PadButton::Start});
            } else {
                // The longest comic has 59 points, so 200 presses are ample, and a comic that
                // never ends fails the size check below instead of hanging the test.
                for (int i = 0; i < 200 && listener.requests.empty(); i++) press(PadButton::Shot);
            }
            ASSERT_EQ(listener.requests.size(), 1u) << r.comic;
            EXPECT_EQ(listener.requests[0].sceneId, r.sceneId) << r.comic;
            EXPECT_EQ(listener.requests[0].keepStack, r.keepStack) << r.comic;
            EXPECT_EQ(listener.requests[0].popCount, 0);
            EXPECT_EQ(comic->pageImage, -1) << "the pictures are freed before the request";
            EXPECT_EQ(comic->background, -1);
        }
    }
}

TEST_F(ComicScene, AnOpeningStartsItsChapterAtItsLevel) {
    struct Listener : ISceneChangedListener {
        int stage = -1, level = -1;
        void onSceneChanged(int, bool, const ScenePrmBase* prm, int) override {
            // A null or different parameter fails the cast and leaves both values at -1, which the
            // checks at the end reject.
            if (const auto* g = dynamic_cast<const GameScenePrm*>(prm)) {
                stage = g->stage;
                level = g->level;
            }
        }
    } game;
    GameScenePrm prm(5, 2);
    // Built by hand to hand it this listener, so the test has to call initialize and update
    // itself.
    ExOpScene comic(&game, &prm);
    comic.initialize();
    // The key config gives the bit number for Start. The pad must be updated before the scene,
    // which then sees the press in its single update.
    Pad::getInstance().update(1 << Pad::getInstance().getKeyConfig()[PadButton::Start]);
    comic.update();
    EXPECT_EQ(game.stage, 5);
    EXPECT_EQ(game.level, 2);
}

// The story and cut scenes as drawn, read from the recorded draw calls: the comic camera's glide and zoom,
// the staff roll's lines and pictures, the music room's list and comment, the story list and pages, and
// the picture story before the game.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "MenuSceneFixture.h"
#include "app/SavedData.h"
#include "app/SceneStoryParam.h"
#include "kit/image.h"
#include "menu/EndrollScene.h"
#include "menu/MusicRoomScene.h"
#include "menu/MusicTrack.h"
#include "menu/OpScene.h"
#include "menu/StoryPreGameScene.h"
#include "menu/StoryScene.h"
#include "menu/StorySelectScene.h"

namespace {

// The first n whole characters of a cp932 text (lead bytes 0x81-0x9F and 0xE0-0xFC take their trail byte).
std::string firstCharacters(const std::string& text, int n) {
    size_t at = 0;
    for (int i = 0; i < n && at < text.size(); i++) {
        unsigned char b = static_cast<unsigned char>(text[at]);
        at += (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC) ? 2 : 1;
    }
    return text.substr(0, std::min(at, text.size()));
}

class CutScenePicture : public MenuSceneFixture {
  protected:
    static std::vector<kit::DrawRecord> drawn(Scene& s) {
        kit::ClearDrawRecords();
        s.draw();
        return kit::DrawRecords();
    }
    static std::vector<kit::DrawRecord> only(const std::vector<kit::DrawRecord>& all, const char* op) {
        std::vector<kit::DrawRecord> out;
        for (const auto& r : all)
            if (std::string(r.op) == op) out.push_back(r);
        return out;
    }
    // The black full-screen overlay's strength, -1 without one.
    static int overlay(const std::vector<kit::DrawRecord>& all) {
        for (const auto& r : all)
            if (std::string(r.op) == "DrawRectShape" && r.x == 0 && r.y == 0 && r.color == PackColor(0, 0, 0))
                return r.blendMode == 1 ? r.blendStrength : 255;
        return -1;
    }
};

// The comic camera: the page picture is drawn centred on (cx, cy) at scale s, easing over 40 frames from
// the start point (1093 right of and 2320 above the page centre at half size), and from one focus point to
// the next; Bomb jumps without easing.
TEST_F(CutScenePicture, TheComicCameraGlidesAndZoomsBetweenFocusPoints) {
    auto* comic = make<OpScene>();  // page 00: (0, -937, 0.82), (331, -435, 1.35), ...
    struct Row {
        int button;  // -1 none
        int moveFrame;
        float cx, cy, scale;
    };
    const Row rows[] = {
        {-1, 1, 114.955f, 1624.624f, 0.51256f},
        {-1, 10, 302.636f, 1490.118f, 0.62246f},
        {-1, 20, 479.934f, 1363.055f, 0.72627f},
        {-1, 30, 598.4f, 1278.153f, 0.79564f},
        {-1, 39, 639.579f, 1248.642f, 0.81975f},
        {-1, 40, 640.0f, 1248.34f, 0.82f},
        {-1, 60, 640.0f, 1248.34f, 0.82f},
        // Shot: from point 0 to point 1 of the page.
        {PadButton::Shot, 0, 640.0f, 1248.34f, 0.82f},
        {-1, 1, 622.457f, 1241.23f, 0.84081f},
        {-1, 10, 468.998f, 1179.04f, 1.02282f},
        {-1, 20, 324.029f, 1120.29f, 1.19477f},
        {-1, 30, 227.164f, 1081.035f, 1.30966f},
        {-1, 39, 193.495f, 1067.39f, 1.34959f},
        {-1, 40, 193.15f, 1067.25f, 1.35f},
        // Bomb: back to point 0 at once.
        {PadButton::Bomb, 40, 640.0f, 1248.34f, 0.82f},
    };
    int rowIndex = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE("row " + std::to_string(rowIndex++));
        if (r.button >= 0) {
            step({r.button});
        } else {
            while (comic->moveFrame + 1 < r.moveFrame) step();
            step();
        }
        SCOPED_TRACE(r.moveFrame);
        ASSERT_EQ(comic->moveFrame, r.moveFrame);
        const auto pages = only(drawn(*comic), "DrawImageRotatedFloat");
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_EQ(pages[0].handle, comic->pageImage);
        EXPECT_NEAR(pages[0].x, r.cx, 0.01f);
        EXPECT_NEAR(pages[0].y, r.cy, 0.01f);
        EXPECT_NEAR(pages[0].scale, r.scale, 1e-5f);
    }
    // The key hint under the page.
    const auto hint = only(drawn(*comic), "DrawTextWithFont");
    ASSERT_EQ(hint.size(), 1u);
    EXPECT_EQ(hint[0].x, 5);
    EXPECT_EQ(hint[0].y, 942);
    EXPECT_EQ(hint[0].color, PackColor(255, 255, 255));
}

// The staff roll: role titles in yellow at x 100 and names in grey at x 200 rise from y 980 one pixel a
// frame; the skip hint stays at the top right; a picture shows at (620, 360).
TEST_F(CutScenePicture, TheStaffRollsLinesAndPicturesAsDrawn) {
    auto* roll = make<EndrollScene>();
    const unsigned yellow = PackColor(255, 255, 0), grey = PackColor(200, 200, 200);
    struct Line {
        const char* text;
        float x, y;
        unsigned colour;
    };
    // The picture made on frame 241 fades in by frame * 256 / 200, stays from its frame 200 and fades out
    // from its frame 321 by 255 / 190 a frame.
    struct Row {
        int frame;
        std::vector<Line> lines;
        int pictureAlpha;  // -1: drawn without blending
    };
    const Row rows[] = {
        {329, {}, 112},
        {330, {{creditTable[0][0], 100, 979, yellow}}, 113},
        {420, {{creditTable[0][0], 100, 889, yellow}, {creditTable[0][1], 200, 969, grey}}, 229},
        {560,
         {{creditTable[0][0], 100, 749, yellow},
          {creditTable[0][1], 200, 829, grey},
          {creditTable[1][0], 100, 979, yellow}},
         -1},
        {640,
         {{creditTable[0][0], 100, 669, yellow},
          {creditTable[0][1], 200, 749, grey},
          {creditTable[1][0], 100, 899, yellow},
          {creditTable[1][1], 200, 979, grey}},
         148},
    };
    int frame = 0;
    for (const Row& r : rows) {
        while (frame < r.frame) {
            step();
            frame++;
        }
        SCOPED_TRACE(r.frame);
        const auto all = drawn(*roll);
        const auto texts = only(all, "DrawTextWithFont");
        ASSERT_EQ(texts.size(), r.lines.size());
        for (size_t i = 0; i < texts.size(); i++) {
            EXPECT_EQ(texts[i].text, r.lines[i].text) << i;
            EXPECT_EQ(texts[i].x, r.lines[i].x) << i;
            EXPECT_EQ(texts[i].y, r.lines[i].y) << i;
            EXPECT_EQ(texts[i].color, r.lines[i].colour) << i;
            EXPECT_EQ(texts[i].handle, roll->font);
        }
        const auto hint = only(all, "DrawTextDefault");
        ASSERT_EQ(hint.size(), 1u);
        EXPECT_EQ(hint[0].x, 900);
        EXPECT_EQ(hint[0].y, 0);
        EXPECT_EQ(hint[0].color, PackColor(155, 155, 155));
        const auto pictures = only(all, "DrawImageAt");
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_EQ(pictures[0].x, 620);
        EXPECT_EQ(pictures[0].y, 360);
        EXPECT_EQ(pictures[0].blendMode, r.pictureAlpha < 0 ? 0 : 1);
        if (r.pictureAlpha >= 0) {
            EXPECT_EQ(pictures[0].blendStrength, r.pictureAlpha);
        }
    }
}

// The music room: seventeen rows 40 pixels apart from (50, 200), the cursor's row white and the others
// grey; the comment's lines 25 pixels apart from (670, 200); the fade-in over 32 frames.
TEST_F(CutScenePicture, TheMusicRoomsRowsAndComment) {
    for (auto& t : SavedData::getInstance().musicUnlocked) t = 0;
    SavedData::getInstance().unlockMusic(2);
    auto* room = make<MusicRoomScene>();
    struct Row {
        int frame, overlay;
    };
    const Row fades[] = {{0, 255}, {1, 247}, {16, 127}, {31, 7}, {32, -1}};
    int frame = 0;
    for (const Row& r : fades) {
        while (frame < r.frame) {
            step();
            frame++;
        }
        EXPECT_EQ(overlay(drawn(*room)), r.overlay) << r.frame;
    }
    press(PadButton::Down);
    press(PadButton::Down);
    step({PadButton::Shot});
    ASSERT_EQ(room->selected, 2);
    const auto all = drawn(*room);
    const auto rows = only(all, "DrawFormattedTextWithFont");
    ASSERT_EQ(rows.size(), 17u);
    for (int i = 0; i < 17; i++) {
        EXPECT_EQ(rows[i].x, 50) << i;
        EXPECT_EQ(rows[i].y, 200 + 40 * i) << i;
        EXPECT_EQ(rows[i].color, i == 2 ? PackColor(255, 255, 255) : PackColor(50, 50, 50)) << i;
    }
    EXPECT_EQ(rows[2].text, std::string("03: ") + musicTracks[2].title);
    // Track 3's comment is the text 03, line by line.
    const std::vector<std::string> lines = dataLines("dat/txt/musicroom/03.txt");
    const auto comment = only(all, "DrawTextWithFont");
    ASSERT_GE(lines.size(), 2u);
    ASSERT_EQ(comment.size(), lines.size());
    for (size_t j = 0; j < comment.size(); j++) {
        EXPECT_EQ(comment[j].x, 670) << j;
        EXPECT_EQ(comment[j].y, 200 + 25 * static_cast<int>(j)) << j;
        EXPECT_EQ(comment[j].text, lines[j]) << j;
        EXPECT_EQ(comment[j].color, PackColor(255, 255, 255));
    }
    const auto images = only(all, "DrawImageAt");
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[1].x, 340);
    EXPECT_EQ(images[1].y, 25);
}

// The story list: nineteen titles 44 pixels apart from (150, 60), white under the cursor and grey
// (64, 64, 64) elsewhere; the typed hint at (650, 780) and its tail at (650, 820); the fade-in.
TEST_F(CutScenePicture, TheStoryListsTitlesHintAndFade) {
    auto* list = make<StorySelectScene>();
    EXPECT_EQ(overlay(drawn(*list)), 255);
    press(PadButton::Down);
    press(PadButton::Down);
    EXPECT_EQ(overlay(drawn(*list)), 255 - 8 * 4);
    for (int f = 0; f < 100; f++) step();
    const auto all = drawn(*list);
    EXPECT_EQ(overlay(all), -1);
    const auto texts = only(all, "DrawTextWithFont");
    ASSERT_EQ(texts.size(), 21u);
    for (int i = 0; i < 19; i++) {
        EXPECT_EQ(texts[i].x, 150) << i;
        EXPECT_EQ(texts[i].y, 60 + 44 * i) << i;
        EXPECT_EQ(texts[i].color, i == 2 ? PackColor(255, 255, 255) : PackColor(64, 64, 64)) << i;
    }
    EXPECT_EQ(texts[19].x, 650);
    EXPECT_EQ(texts[19].y, 780);
    EXPECT_EQ(texts[20].x, 650);
    EXPECT_EQ(texts[20].y, 820);
    EXPECT_EQ(texts[20].color, PackColor(255, 255, 255));
}

// A story page: the text in grey (200, 200, 200) from (44, 66), 25 pixels a line, scrolled; the picture
// at (923, 66); the arrows bob by (frame / 3) mod 10 above and below.
TEST_F(CutScenePicture, AStoryPagesTextPictureAndArrows) {
    SceneStoryParam prm;
    prm.fromStorySelect = true;
    prm.storyIndex = 0;
    auto* page = make<StoryScene>(&prm);
    const std::vector<std::string> world = dataLines("dat/txt/story/world.txt");
    const int lines = static_cast<int>(world.size());
    ASSERT_GT(lines * 25, 820 + 8) << "the world page scrolls";
    for (int f = 0; f < 2; f++) step({PadButton::Down});  // held: scroll 8
    for (int f = 0; f < 10; f++) step();                  // frame 12
    ASSERT_EQ(page->frame, 12);
    const auto all = drawn(*page);
    // Lines wholly outside the clip (24, 66)-(911, 886) may be left out; the others are all there.
    const auto texts = only(all, "DrawTextWithFont");
    ASSERT_GE(texts.size(), 33u);
    ASSERT_LE(texts.size(), world.size());
    for (size_t i = 0; i < texts.size(); i++) {
        EXPECT_EQ(texts[i].x, 44) << i;
        EXPECT_EQ(texts[i].y, 66 + 25 * static_cast<int>(i) - 8) << i;
        EXPECT_EQ(texts[i].text, world[i]) << i;
        EXPECT_EQ(texts[i].color, PackColor(200, 200, 200)) << i;
    }
    const auto arrows = only(all, "DrawImageRotated");
    ASSERT_EQ(arrows.size(), 2u);
    EXPECT_EQ(arrows[0].x, 400);
    EXPECT_EQ(arrows[0].y, 40 - 4);  // (12 / 3) mod 10
    EXPECT_EQ(arrows[1].x, 400);
    EXPECT_EQ(arrows[1].y, 918 + 4);
    const auto images = only(all, "DrawImageAt");
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[1].x, 923);
    EXPECT_EQ(images[1].y, 66);
}

// The picture story: the caption typed in grey at (120, 886) over its box at (40, 860), the picture
// centred at y 100 fading in by 5 a frame over the one before, the hint at (5, 942).
TEST_F(CutScenePicture, ThePictureStorysCaptionAndCrossFade) {
    auto* show = make<StoryPreGameScene>();
    step({PadButton::Shot});  // picture 1
    for (int f = 0; f < 20; f++) step();
    const auto all = drawn(*show);
    const auto images = only(all, "DrawImageAt");
    ASSERT_EQ(images.size(), 4u);
    EXPECT_EQ(images[1].x, 40);
    EXPECT_EQ(images[1].y, 860);
    int w = 0, h = 0;
    QueryImageSize(show->pictures[1], &w, &h);
    EXPECT_EQ(images[2].x, (1280 - w) / 2);
    EXPECT_EQ(images[2].y, 100);
    EXPECT_EQ(images[2].handle, show->pictures[0]);
    EXPECT_EQ(images[2].blendMode, 0);
    EXPECT_EQ(images[3].handle, show->pictures[1]);
    EXPECT_EQ(images[3].blendMode, 1);
    EXPECT_EQ(images[3].blendStrength, 20 * 5);
    const auto texts = only(all, "DrawTextWithFont");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].x, 120);
    EXPECT_EQ(texts[0].y, 886);
    EXPECT_EQ(texts[0].color, PackColor(200, 200, 200));
    // Twenty frames on the new picture: a character on each odd frame, ten in all.
    EXPECT_EQ(texts[0].text, firstCharacters(preGameCaptions[1], 10));
    EXPECT_EQ(texts[1].x, 5);
    EXPECT_EQ(texts[1].y, 942);
}

}  // namespace

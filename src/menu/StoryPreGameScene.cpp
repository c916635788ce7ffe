/*
 * Plays a sequence of captioned pictures that the player pages through with Shot and Bomb.
 * pageIndex picks both caption and picture, frame drives the fade and the typing pace, and
 * typedLength is how much of the caption is visible. update changes these three and draw only
 * reads them, so each page turn must reset frame and typedLength together. Start, or Shot on the
 * last page, goes back to the scene before.
 */
#include "menu/StoryPreGameScene.h"

#include <cstdio>
#include <cstring>

#include "app/Pad.h"
#include "app/SE.h"
#include "app/SceneId.h"
#include "kit/draw.h"
#include "kit/image.h"
#include "kit/text.h"
#include "play/TypedText.h"

// Caption i belongs to the picture file numbered i, from 00 to 30. The list must stay as long as
// PRE_GAME_PICTURES, since a missing string would be a null pointer passed to strlen.
const char* const preGameCaptions[PRE_GAME_PICTURES] = {
    "山あいの小さな村に、リルナという少女が住んでいました。",
    "村の夜空には、いつもたくさんの星が光っていました。",
    "村の人たちは、星の明かりで夜の道を歩きました。",
    "リルナは、星を数えながら眠るのが好きでした。",
    "ある夏の夜、空に大きな流れ星が走りました。",
    "ひとつ、またひとつ。星が次々に落ちていきます。",
    "朝になると、村の空から星が半分消えていました。",
    "次の夜は、もっと暗くなりました。",
    "夜道で迷う人が出て、村は不安に包まれました。",
    "村長のオルデンは、古い本を開きました。",
    "「星は、夜を守る者のところへ還ることがある」",
    "「だが、途中で拾われてしまうこともある」",
    "リルナは、自分が星を探しに行くと言いました。",
    "村の大人たちは、危ないと止めました。",
    "それでも、リルナの決心は変わりませんでした。",
    "村長は、古いお守りをリルナに手渡しました。",
    "「これは弾を撃つ力をくれるお守りだ」",
    "「困ったときは、これを信じなさい」",
    "リルナは、お守りを胸に村を出ました。",
    "最初に向かうのは、光の筋が消えた森です。",
    "森の入り口で、リルナは一度だけ振り返りました。",
    "村の灯りが、小さく揺れていました。",
    "「必ず、星を連れて帰るから」",
    "森の中は、夜よりも暗く感じられました。",
    "木々の間を、青白い光が飛び回っています。",
    "光は、リルナを試すように弾を撃ってきました。",
    "リルナはお守りを握り、弾を撃ち返します。",
    "光は驚いて、森の奥へ逃げていきました。",
    "その先から、誰かの声が聞こえてきます。",
    "リルナは深呼吸をして、足を進めました。",
    "こうして、星を探す長い夜が始まったのです。",
};

StoryPreGameScene::StoryPreGameScene(ISceneChangedListener* listener, const ScenePrmBase*) : Scene(listener) {
    pictures.reserve(PRE_GAME_PICTURES);
    for (int i = 0; i < PRE_GAME_PICTURES; i++) {
        char path[64];
        std::snprintf(path, sizeof path, "dat/image/storyPreGame/%02d.jpg", i);
        pictures.push_back(LoadImageToHandle(path));
    }
    background = LoadImageToHandle("dat/image/story/back.jpg");
    textBox = LoadImageToHandle("dat/image/storyPreGame/txtBack.png");
    captionFont = MakeFontHandle("メイリオ", 30, 3, 19);
    hintFont = MakeFontHandle("メイリオ", 15, 3, 19);
    textColour = PackColor(200, 200, 200);
}

StoryPreGameScene::~StoryPreGameScene() {
    for (int h : pictures) FreeImageHandle(h);
    FreeImageHandle(background);
    FreeImageHandle(textBox);
    FreeFontHandle(captionFont);
    FreeFontHandle(hintFont);
}

bool StoryPreGameScene::update() {
    frame += 1;
    Pad& pad = Pad::getInstance();
    // A count of exactly 1 is the first frame of a press, so holding the key turns one page only.
    if (pad.getPressingCount(PadButton::Shot) == 1) {
        pageIndex += 1;
        frame = 0;
        typedLength = 0;
    }
    if (pad.getPressingCount(PadButton::Bomb) == 1) {
        SE::getInstance().request[SeId::Cancel] = true;
        // On page 0 there is nothing to go back to; the page stays, but its caption is typed again
        // from the start.
        if (pageIndex > 0) pageIndex -= 1;
        frame = 10000;  // the picture shows at full strength at once
        typedLength = 0;
    }
    // Tested before the caption is looked up: Shot on page 30 makes pageIndex 31, one past the end
    // of both tables.
    if (pad.getPressingCount(PadButton::Start) == 1 || pageIndex >= PRE_GAME_PICTURES) {
        listener->onSceneChanged(SceneId::Back, true, nullptr, 0);
        return true;  // this scene is gone now
    }
    // One typing step every second update. After Shot, frame is 0, so the first step comes with
    // the next update, at frame 1.
    if (frame % 2 == 1) {
        const char* caption = preGameCaptions[pageIndex];
        typedLength = typeOneCharacter(caption, static_cast<int>(std::strlen(caption)), typedLength);
    }
    return true;
}

void StoryPreGameScene::draw() {
    // pageIndex can stand at 31 once the last page has been passed, so drawing then must not index
    // the tables.
    if (pageIndex < 0 || pageIndex >= PRE_GAME_PICTURES) return;
    char caption[256];
    std::snprintf(caption, sizeof caption, "%s", preGameCaptions[pageIndex]);
    // typedLength counts bytes, not characters, and cuts the local copy there; the shared caption
    // stays whole.
    if (typedLength >= 0 && typedLength < static_cast<int>(sizeof caption)) caption[typedLength] = '\0';
    DrawImageAt(0, 0, background, 0);
    DrawImageAt(40, 860, textBox, 1);
    DrawTextWithFont(120, 886, caption, textColour, captionFont);
    int width = 0, height = 0;
    QueryImageSize(pictures[pageIndex], &width, &height);
    const int x = (1280 - width) / 2;
    // The former picture is laid down at full strength first, so the new one fades in over it.
    // Page 0 has no predecessor and fades in over the background.
    if (pageIndex > 0) DrawImageAt(x, 100, pictures[pageIndex - 1], 0);
    // The strength grows by 5 a frame and reaches 255 at frame 51.
    SetBlendRule(1, frame * 5);
    DrawImageAt(x, 100, pictures[pageIndex], 0);
    // Back to plain drawing, or the hint text would be blended like the picture.
    SetBlendRule(0, 0);
    DrawTextWithFont(5, 942, "ｼｮｯﾄｷｰ:進む　ﾎﾞﾑｷｰ:戻る　ｽﾀｰﾄｷｰ(Esc):ｽｷｯﾌﾟ", PackColor(255, 255, 255),
                     hintFont);
}

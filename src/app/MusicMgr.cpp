/*
 * Loads and loops one music track at a time for a chapter, and animates its title. Starting a
 * track also resets the title's counter; the per-frame update then slides and fades the text, and
 * draw shows it while it is visible. The track loaded ahead has a handle of its own, apart from
 * the current track's.
 */
#include "app/MusicMgr.h"

#include <cstdio>
#include <cstring>

#include "app/BGM.h"
#include "kit/draw.h"
#include "kit/sound.h"
#include "kit/text.h"

namespace {

constexpr int kTracks = 14;
constexpr int kExtraChapter = 5;

// Entries 0 to 6 belong to the chapter themes and 7 to 13 to the boss themes: the boss of chapter
// 3 uses entry 10, 3157 ms.
const int kLoopStartMs[kTracks] = {1500, 30857, 0, 22685, 10971, 0, 0, 2909, 0, 0, 3157, 8000, 0, 0};

const char* const kTitles[kTracks] = {
    "♪黒い光に弾を撒け",
    "♪夜間飛行～Midnight Festival～",
    "♪幽霊たちの鎮魂祭",
    "♪暗闇の中を往く",
    "♪画龍点睛～Ｒ～",
    "♪For the most Lunatic Players",
    "♪時の旅人～Gulliver",
    "♪ハピネスダーク",
    "♪迸る火花の中を征く",
    "♪体操幽霊は開かずの夜の夢を見るか？",
    "♪スターダスタウェイ",
    "♪光差す龍の紅玉",
    "♪EXTRA",
    "♪運命の塔～Esperanto",
};

const char* const kPreloadedFile = "dat/bgm/game/4_1S.ogg";
const char* const kPreloadedTitle = "Decade";
constexpr int kPreloadedLoopStartMs = 3000;

// Turns a percentage into 0 to 255. Multiplying first keeps the precision: 50 gives 12750 / 100 =
// 127.
int musicLevel() { return BGM::getInstance().volume * 255 / 100; }

}  // namespace

int MusicMgr::loopStartMs(int index) { return index >= 0 && index < kTracks ? kLoopStartMs[index] : 0; }

// Null for a bad index, which startTitle and draw take as no title.
const char* MusicMgr::titleOf(int index) { return index >= 0 && index < kTracks ? kTitles[index] : nullptr; }

MusicMgr::MusicMgr(int stage) : stage(stage) {
    font = MakeFontHandle("メイリオ", 20, 3, 19, -1, -1, 0, -1);
    // In other chapters preloadedHandle stays -1.
    if (stage == 4) {
        preloadedHandle = LoadSoundToHandle(kPreloadedFile, 3, -1);
        SetSoundLevel(musicLevel(), preloadedHandle);
        SetSoundLoopStartMs(kPreloadedLoopStartMs, preloadedHandle);
    }
}

MusicMgr::~MusicMgr() {
    FreeSoundHandle(handle);
    FreeSoundHandle(preloadedHandle);
    FreeFontHandle(font);
}

void MusicMgr::play(bool bossTheme) {
    int index = bossTheme ? stage + 7 : stage;
    int fileChapter = stage;
    if (bossTheme && stage == kExtraChapter) {
        // The extra chapter's boss fights go through the boss themes of every chapter in turn; the
        // turn wraps after the last chapter so that a long run never asks for a missing file.
        fileChapter = bossThemeCycle % 7;
        // Calls one to seven use files 0 to 6, and the eighth starts again at 0. Title and loop
        // start still come from index, which does not turn.
        bossThemeCycle += 1;
    }
    char name[64];
    std::snprintf(name, sizeof name, "dat/bgm/game/%d_%d.ogg", fileChapter, bossTheme ? 1 : 0);
    handle = LoadSoundToHandle(name, 3, -1);
    SetSoundLevel(musicLevel(), handle);
    SetSoundLoopStartMs(loopStartMs(index), handle);
    PlaySoundHandle(handle, PLAY_LOOP, 1);
    startTitle(titleOf(index));
}

// Leaves handle alone, so stop and isPlaying do not act on this track.
void MusicMgr::playPreloaded() {
    PlaySoundHandle(preloadedHandle, PLAY_LOOP, 1);
    startTitle(kPreloadedTitle);
}

void MusicMgr::stop() {
    StopSoundHandle(handle);
    FreeSoundHandle(handle, 0);
    // Keeps the destructor from freeing the same handle a second time.
    handle = -1;
}

bool MusicMgr::isPlaying() const { return IsSoundPlaying(handle) == 1; }

void MusicMgr::startTitle(const char* text) {
    counter = 0;
    titleSpeed = -1.0f;
    title = text;
    if (!title) return;
    // The title's right edge starts at the play field's right edge.
    titleX =
        896.0f - static_cast<float>(MeasureTextWidth(title, static_cast<int>(std::strlen(title)), font, 0));
}

// Counts 0 to 31 raise alpha from 0 to 248 in steps of 8; count 32 sets 255 and stops the slide.
// The move comes first, so the title travels 33 pixels in all.
bool MusicMgr::update() {
    titleX += titleSpeed;
    if (counter < 32) titleAlpha = 8.0f * counter;
    if (counter == 32) {
        titleAlpha = 255.0f;
        titleSpeed = 0.0f;
    }
    if (counter > 360) {
        titleAlpha -= 4.0f;
        // The fade takes 64 frames from count 361. Without the clamp alpha would go from 3 to -1
        // and miss draw's test for exactly 0.
        if (titleAlpha < 0.0f) titleAlpha = 0.0f;
    }
    counter += 1;
    return true;
}

void MusicMgr::draw() {
    if (titleAlpha == 0.0f || !title) return;
    SetBlendRule(BLEND_ALPHA, static_cast<int>(titleAlpha));
    DrawTextWithFont(static_cast<int>(titleX), static_cast<int>(titleY), title, PackColor(255, 255, 255),
                     font, 0, 0);
    // Puts blending back so that later drawing is not faded too.
    SetBlendRule(BLEND_NONE, 0);
}

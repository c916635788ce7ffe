/*
 * Lists the tracks and plays the chosen one through a sound handle of its own, apart from the
 * shared BGM object. The cursor moves freely, while selected changes only on Shot and decides
 * which comment is shown. The menu music is stopped on entry and started again on Bomb, just
 * before the scene is left.
 */
#include "menu/MusicRoomScene.h"

#include <cstdio>

#include "app/BGM.h"
#include "app/Pad.h"
#include "app/SE.h"
#include "app/SavedData.h"
#include "app/SceneId.h"
#include "kit/draw.h"
#include "kit/image.h"
#include "kit/sound.h"
#include "kit/text.h"
#include "menu/MusicTrack.h"
#include "menu/StoryScene.h"

MusicRoomScene::MusicRoomScene(ISceneChangedListener* listener, const ScenePrmBase*) : Scene(listener) {
    SetSoundStorageKind(2);
    titleImage = LoadImageToHandle("dat/image/musicroom/title.png");
    background = LoadImageToHandle("dat/image/menu/back_dark.jpg");
    listFont = MakeFontHandle("メイリオ", 25, 3, 18);
    commentFont = MakeFontHandle("メイリオ", 18, 3, 18);
    selectedColour = PackColor(255, 255, 255);
    normalColour = PackColor(50, 50, 50);
    // With selected still at -1 this gives number 0, so 00.txt is shown until a track is chosen.
    loadComment(true);
    StopSoundHandle(BGM::getInstance().handle);
}

MusicRoomScene::~MusicRoomScene() {
    FreeImageHandle(titleImage);
    FreeImageHandle(background);
    FreeFontHandle(listFont);
    FreeFontHandle(commentFont);
    FreeSoundHandle(sound);
    clearComment();
}

// Unlocked track 4 reads 05.txt; a locked one reads 99.txt whatever its index.
int MusicRoomScene::commentNumber(int selected, bool unlocked) { return unlocked ? selected + 1 : 99; }

void MusicRoomScene::loadComment(bool unlocked) {
    char path[64];
    std::snprintf(path, sizeof path, "dat/txt/musicroom/%02d.txt", commentNumber(selected, unlocked));
    comment = StoryScene::readLines(path);
}

void MusicRoomScene::clearComment() { comment.clear(); }

// The old handle is freed first, so one track at most is held. An index outside the table
// therefore just ends the playback and leaves sound at -1.
void MusicRoomScene::playTrack(int track) {
    FreeSoundHandle(sound);
    sound = -1;
    if (track < 0 || track >= MUSIC_TRACKS) return;
    sound = LoadSoundToHandle(musicTracks[track].path, 3);
    // Set before playback starts, so that each repeat returns to this point and a track's intro is
    // heard once.
    SetSoundLoopStartMs(musicTracks[track].loopStartMs, sound);
    // At the music volume, as every other track of the game.
    SetSoundLevel(BGM::getInstance().volume * 255 / 100, sound);
    PlaySoundHandle(sound, PLAY_LOOP, 1);
}

bool MusicRoomScene::update() {
    frame += 1;
    Pad& pad = Pad::getInstance();
    // Tested before the other buttons, and everything that needs doing is done before the listener
    // call, as no member may be touched after it.
    if (pad.getPressingCount(PadButton::Bomb) == 1) {
        BGM::getInstance().playMenu();
        SE::getInstance().request[SeId::Cancel] = true;
        listener->onSceneChanged(SceneId::Back, true, nullptr, 0);
        return true;  // this scene is gone now
    }
    if (pad.getPressingCount(PadButton::Shot) == 1) {
        // Must be set before loadComment, which reads it to build the path.
        selected = cursor;
        const bool unlocked = isMusicUnlocked(selected);
        // A locked choice changes only the comment; the track already playing goes on.
        if (unlocked) playTrack(selected);
        clearComment();
        loadComment(unlocked);
    }
    if (isPadRepeat(PadButton::Down)) cursor = (cursor + 1) % MUSIC_TRACKS;
    // Adding 16 instead of subtracting 1 keeps the remainder from going negative: 0 wraps to 16.
    if (isPadRepeat(PadButton::Up)) cursor = (cursor + MUSIC_TRACKS - 1) % MUSIC_TRACKS;
    return true;
}

void MusicRoomScene::draw() {
    DrawImageAt(0, 0, background, 0);
    DrawImageAt(340, 25, titleImage, 1);
    for (int i = 0; i < MUSIC_TRACKS; i++) {
        // The highlight follows the cursor, not the track that is playing.
        const unsigned int colour = i == cursor ? selectedColour : normalColour;
        if (isMusicUnlocked(i)) {
            DrawFormattedTextWithFont(50, 200 + 40 * i, colour, listFont, "%02d: %s", i + 1,
                                      musicTracks[i].title);
        } else {
            DrawFormattedTextWithFont(50, 200 + 40 * i, colour, listFont, "%02d:？？？？？？？？？？？？",
                                      i + 1);
        }
    }
    for (size_t j = 0; j < comment.size(); j++)
        DrawTextWithFont(670, 200 + 25 * static_cast<int>(j), comment[j].c_str(), selectedColour,
                         commentFont);
    // A black cover drawn last, over everything, thins by 8 a frame: 255 at frame 0, 7 at frame
    // 31, then none.
    if (frame < 32) {
        SetBlendRule(1, 255 - 8 * frame);
        DrawRectShape(0, 0, 1280, 960, PackColor(0, 0, 0), 1);
        SetBlendRule(0, 0);
    }
}

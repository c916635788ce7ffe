/*
 * Holds the fixed track table that the music room reads for titles, paths and loop points.
 */
#include "menu/MusicTrack.h"

// The row index is also the unlock index and, plus one, the comment file number, so moving a row
// means changing those too. A loop start of 0 repeats the whole track.
const MusicTrack musicTracks[MUSIC_TRACKS] = {
    {"TALVESK　～弾幕の夜～", "dat/bgm/menu/bgm.ogg", 19459},
    {"森の小径をゆく", "dat/bgm/game/0_0.ogg", 1500},
    {"狐火の舞", "dat/bgm/game/0_1.ogg", 2909},
    {"霧の湖のほとり", "dat/bgm/game/1_0.ogg", 30857},
    {"水面に揺れる月", "dat/bgm/game/1_1.ogg", 0},
    {"千段の石段", "dat/bgm/game/2_0.ogg", 0},
    {"鈴の音の舞", "dat/bgm/game/2_1.ogg", 0},
    {"雲の上の航路", "dat/bgm/game/3_0.ogg", 22685},
    {"空の船長", "dat/bgm/game/3_1.ogg", 3157},
    {"夜の塔へ", "dat/bgm/game/4_0.ogg", 10971},
    {"夜を守る者", "dat/bgm/game/4_1.ogg", 8000},
    {"夜の心臓", "dat/bgm/game/4_1S.ogg", 0},
    {"星の還る空", "dat/bgm/endroll/endroll.ogg", 0},
    {"星祭りの夜", "dat/bgm/game/5_0.ogg", 2857},
    {"星の海の彼方", "dat/bgm/game/6_0.ogg", 0},
    {"見知らぬ星の客", "dat/bgm/game/6_1.ogg", 0},
    {"名前のない夜", "dat/bgm/game/7_0.ogg", 0},
};

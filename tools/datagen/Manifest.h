// The stand-in data set: every file the game reads, with its size, tile layout and look.
// No dependencies, so the data tests can walk the same table the generator draws from.
#pragma once

namespace datagen {

// Describes the game's data files as constant rows, each pairing a path with what is needed to
// produce that file: a size and tile grid for pictures, a loop point for music, and the routine,
// variant and words to use. Code that walks the table is bounded by kManifestSize, branches on the
// kind and passes the row or its numbers on to a drawing or synthesis routine. Sounds leave the
// size, tile and loop columns at 0, music fills only the loop column, and pictures leave it at 0.
// Everything is inline constexpr, so includers share one table and nothing must be set up first.
enum class Kind { Image, Sound, Music };

// A plain aggregate filled by position, so the order of the fields is part of the format of every
// row here and in kMenuManifest. Five ints stand side by side after the kind, and swapping two of
// them still compiles, with wrong sizes or tiles as the result. A field appended at the end would
// be zero in existing rows, and a pointer there would be null. As an example, the row for
// 00.small.png reads: 128 x 16 pixels, 8 x 1 tiles, no loop, look "bullet", variant 0, no words.
struct Entry {
    // Points at a string literal, so it lives as long as the program and nobody frees it. Several
    // names are Japanese, such as 襖.png, and must reach the file system as the same UTF-8 bytes
    // the game asks for. The player rows are assembled by joining adjacent literals: dir
    // "bodyDress" and name "上1" become dat/image/player/bodyDress/上1.png. The extension goes with
    // the kind: pictures end in .png or .jpg, sounds in .wav and music in .ogg, so change both
    // together.
    const char* path;  // relative to the data root, UTF-8
    // Decides which of the other fields mean something and which sort of routine the row needs. A
    // picture row uses the sizes, tiles, look, param and perhaps text. A sound row needs only its
    // param, which follows the case numbers of synthEffect. A music row adds loopStartMs, which
    // synthMusic and synthMenuMusic take as an argument. Look names are separate for each kind, so
    // a music look such as "menuMusic" gets false from drawMenuPicture; check the kind before
    // passing a row on.
    Kind kind;
    // Pixels of the complete sheet, not of one tile; both are 0 for sounds and music. The bullet
    // rows spell the width as cell width times 8 to keep the cell size readable: 16 * 8 by 16 is a
    // 128 x 16 sheet of 16 x 16 cells. In each row with several tiles the size divides evenly by
    // the tile counts, for example 165 / 5 = 33 for boardFont.png. Keep it so, because a tile's
    // size is found by integer division, as in drawMenuPicture, and a remainder would leave a
    // strip undrawn.
    int width, height;  // whole picture (images)
    // Columns first, then rows. A tile measures width / across by height / down, so enemy/01.png
    // at 480 x 360 with 3 x 3 has tiles of 160 x 120. Tiles are numbered left to right and then
    // downwards: in that sheet number 5 is column 5 % 3 = 2, row 5 / 3 = 1. A single picture must
    // say 1 x 1 and not 0 x 0, since the tile code divides by both counts. Sounds and music do
    // carry 0 x 0, one more reason to look at the kind first.
    int across, down;   // tile layout (1 x 1 for a single picture)
    // Milliseconds from the start of the track; 0 means the loop takes in the whole piece. The
    // value also sets how long the generated track is, because a restart point must lie inside it.
    // synthMusic makes the longer of 20 seconds and the loop start plus 10: 30857 gives 40.857
    // seconds, while 1500 would give 11.5 and so becomes 20. synthMenuMusic adds the 10 seconds
    // with no minimum, so 19459 gives 29.459. Raising a value here therefore makes the file longer
    // too.
    int loopStartMs;    // music: where the loop restarts
    // A key compared as text at run time, so the compiler does not catch a misspelling. In
    // drawMenuPicture an unknown name falls through the whole chain of comparisons and comes back
    // as false. Rows may share a look and differ in param or text, as the pause menu labels do, so
    // a change to one routine can alter many files. Renaming a look means changing the routine's
    // comparison and the rows of the tables that use it in the same step.
    const char* look;   // which drawing or synthesis routine makes it
    // Its meaning and range belong to the look, so equal numbers under different looks have
    // nothing in common. The body rows pack two values into it as pose + dress * 100: pose 12 with
    // dress 1 is 112, and poses run from 0 to 22, well short of the 100 that would spill into the
    // dress. For "se" it is the slot of synthEffect, where 15 is left out. For "music" it runs
    // from 0 to 14 and indexes tables of 15 entries in synthMusic without a bounds check, so a new
    // track needs new entries there.
    int param;          // variant for that routine
    const char* text;   // words a picture carries ('|' separates cells)
};

// clang-format off
inline constexpr Entry kManifest[] = {
    // ---- bullets: eight colour cells in one row -------------------------------------------------
    {"dat/image/bullet/00.small.png",      Kind::Image, 16 * 8, 16, 8, 1, 0, "bullet", 0, ""},
    {"dat/image/bullet/01.barrier.png",    Kind::Image, 28 * 8, 30, 8, 1, 0, "bullet", 1, ""},
    {"dat/image/bullet/02.sparkSmall.png", Kind::Image, 38 * 8, 38, 8, 1, 0, "bullet", 2, ""},
    {"dat/image/bullet/03.kome.png",       Kind::Image, 18 * 8, 31, 8, 1, 0, "bullet", 3, ""},
    {"dat/image/bullet/04.umaibo.png",     Kind::Image, 64 * 8, 64, 8, 1, 0, "bullet", 4, ""},
    {"dat/image/bullet/05.sparkBig.png",   Kind::Image, 76 * 8, 76, 8, 1, 0, "bullet", 5, ""},
    {"dat/image/bullet/06.kodama.png",     Kind::Image, 32 * 8, 32, 8, 1, 0, "bullet", 6, ""},
    {"dat/image/bullet/07.yosei.png",      Kind::Image, 54 * 8, 54, 8, 1, 0, "bullet", 7, ""},
    {"dat/image/bullet/08.ring.png",       Kind::Image, 36 * 8, 36, 8, 1, 0, "bullet", 8, ""},
    {"dat/image/bullet/09.ame.png",        Kind::Image, 30 * 8, 57, 8, 1, 0, "bullet", 9, ""},
    {"dat/image/bullet/10.tama.png",       Kind::Image, 62 * 8, 62, 8, 1, 0, "bullet", 10, ""},
    {"dat/image/bullet/11.odama.png",      Kind::Image, 108 * 8, 108, 8, 1, 0, "bullet", 11, ""},
    {"dat/image/bullet/12.laser.png",      Kind::Image, 12 * 8, 240, 8, 1, 0, "bullet", 12, ""},
    {"dat/image/bullet/13.ofuda.png",      Kind::Image, 28 * 8, 32, 8, 1, 0, "bullet", 13, ""},
    {"dat/image/bullet/14.star.png",       Kind::Image, 34 * 8, 34, 8, 1, 0, "bullet", 14, ""},
    {"dat/image/bullet/15.rain.png",       Kind::Image, 20 * 8, 34, 8, 1, 0, "bullet", 15, ""},
    {"dat/image/bullet/16.rainbow.png",    Kind::Image, 20 * 8, 20, 8, 1, 0, "bullet", 16, ""},
    {"dat/image/bullet/disappear.png",     Kind::Image, 64, 64, 1, 1, 0, "flash", 0, ""},
    {"dat/image/bullet/laserRoot.png",     Kind::Image, 280, 140, 2, 1, 0, "laserRoot", 0, ""},
    {"dat/image/bullet/laserBody.png",     Kind::Image, 120, 920, 2, 1, 0, "laserBody", 0, ""},

    // ---- player ------------------------------------------------------------------------------------
#define TALVESK_BODY(dir, name, pose, dress) \
    {"dat/image/player/" dir "/" name ".png", Kind::Image, 64, 96, 1, 1, 0, "body", (pose) + (dress) * 100, ""}
#define TALVESK_BODY_SET(dir, dress) \
    TALVESK_BODY(dir, "右0.5", 0, dress), TALVESK_BODY(dir, "右1.0", 1, dress), TALVESK_BODY(dir, "右1.5", 2, dress), \
    TALVESK_BODY(dir, "右2-1", 3, dress), TALVESK_BODY(dir, "右2-2", 4, dress), TALVESK_BODY(dir, "右2-3", 5, dress), \
    TALVESK_BODY(dir, "左0.5", 6, dress), TALVESK_BODY(dir, "左1.0", 7, dress), TALVESK_BODY(dir, "左1.5", 8, dress), \
    TALVESK_BODY(dir, "左2-1", 9, dress), TALVESK_BODY(dir, "左2-2", 10, dress), TALVESK_BODY(dir, "左2-3", 11, dress), \
    TALVESK_BODY(dir, "上1", 12, dress), TALVESK_BODY(dir, "上2-1", 13, dress), TALVESK_BODY(dir, "上2-2", 14, dress), \
    TALVESK_BODY(dir, "上2-3", 15, dress), TALVESK_BODY(dir, "下1", 16, dress), TALVESK_BODY(dir, "下2-1", 17, dress), \
    TALVESK_BODY(dir, "下2-2", 18, dress), TALVESK_BODY(dir, "下2-3", 19, dress), TALVESK_BODY(dir, "静止0", 20, dress), \
    TALVESK_BODY(dir, "静止1", 21, dress), TALVESK_BODY(dir, "静止2", 22, dress)
    TALVESK_BODY_SET("body", 0),
    TALVESK_BODY_SET("bodyDress", 1),
#undef TALVESK_BODY_SET
#undef TALVESK_BODY
    {"dat/image/player/ring.png",       Kind::Image, 128, 128, 1, 1, 0, "playerRing", 0, ""},
    {"dat/image/player/hitMark.png",    Kind::Image, 64, 64, 1, 1, 0, "hitMark", 0, ""},
    {"dat/image/player/graze.png",      Kind::Image, 16, 16, 1, 1, 0, "graze", 0, ""},
    {"dat/image/player/bullet00.png",   Kind::Image, 24, 64, 1, 1, 0, "shot", 0, ""},
    {"dat/image/player/bullet01.png",   Kind::Image, 24, 48, 1, 1, 0, "shot", 1, ""},
    {"dat/image/player/bulletBall.png", Kind::Image, 32, 32, 1, 1, 0, "orb", 0, ""},
    {"dat/image/player/shotLaser.png",  Kind::Image, 300, 90, 5, 1, 0, "beamCells", 0, ""},
    {"dat/image/player/laser.png",      Kind::Image, 150, 45, 5, 1, 0, "beamCells", 1, ""},
    {"dat/image/player/laserRoot.png",  Kind::Image, 96, 96, 1, 1, 0, "glowBall", 0, ""},
    {"dat/image/player/laserMain.png",  Kind::Image, 64, 256, 1, 1, 0, "laserMain", 0, ""},

    // ---- enemies -----------------------------------------------------------------------------------
    {"dat/image/enemy/00.png",          Kind::Image, 162, 162, 3, 3, 0, "enemySmall", 0, ""},
    {"dat/image/enemy/01.png",          Kind::Image, 480, 360, 3, 3, 0, "enemyLarge", 0, ""},
    {"dat/image/enemy/enemyRotate.png", Kind::Image, 64, 32, 2, 1, 0, "enemyRotate", 0, ""},
    {"dat/image/enemy/disappear.png",   Kind::Image, 200, 140, 5, 1, 0, "burst", 0, ""},
    {"dat/image/enemy/hp.png",          Kind::Image, 1, 4, 1, 1, 0, "gauge", 0, ""},
    {"dat/image/enemy/hpBack.png",      Kind::Image, 42, 6, 1, 1, 0, "gauge", 1, ""},
    {"dat/image/enemy/hpBackShort.png", Kind::Image, 17, 6, 1, 1, 0, "gauge", 2, ""},
    {"dat/image/enemy/appear.png",      Kind::Image, 96, 96, 1, 1, 0, "appear", 0, ""},

    // ---- boss --------------------------------------------------------------------------------------
    {"dat/image/boss/00.png", Kind::Image, 160, 192, 1, 1, 0, "boss", 0, ""},
    {"dat/image/boss/01.png", Kind::Image, 160, 192, 1, 1, 0, "boss", 1, ""},
    {"dat/image/boss/02.png", Kind::Image, 160, 192, 1, 1, 0, "boss", 2, ""},
    {"dat/image/boss/03.png", Kind::Image, 160, 192, 1, 1, 0, "boss", 3, ""},
    {"dat/image/boss/04.png", Kind::Image, 160, 192, 1, 1, 0, "boss", 4, ""},
    {"dat/image/boss/05.png", Kind::Image, 160, 192, 1, 1, 0, "boss", 5, ""},
    {"dat/image/boss/06.png", Kind::Image, 160, 192, 1, 1, 0, "boss", 6, ""},
    {"dat/image/boss/theLast.png",         Kind::Image, 1200, 120, 1, 1, 0, "banner", 2, "ラストスペル　THE LAST SPELL"},
    {"dat/image/boss/hpRingBack.png",      Kind::Image, 192, 192, 1, 1, 0, "hpRing", 0, ""},
    {"dat/image/boss/hpRing.png",          Kind::Image, 192, 192, 1, 1, 0, "hpRing", 1, ""},
    {"dat/image/boss/hpRingBackSpell.png", Kind::Image, 192, 192, 1, 1, 0, "hpRing", 2, ""},
    {"dat/image/boss/hpRingSpell.png",     Kind::Image, 192, 192, 1, 1, 0, "hpRing", 3, ""},
    {"dat/image/boss/bossPos.png",         Kind::Image, 80, 40, 1, 1, 0, "bossPos", 0, ""},
    {"dat/image/boss/bossRing00.png",      Kind::Image, 256, 256, 1, 1, 0, "bossRing", 0, ""},
    {"dat/image/boss/bossRing01.png",      Kind::Image, 256, 256, 1, 1, 0, "bossRing", 1, ""},
    {"dat/image/boss/particle.png",        Kind::Image, 48, 48, 1, 1, 0, "glowBall", 1, ""},
    {"dat/image/boss/launcher.png",        Kind::Image, 128, 128, 1, 1, 0, "launcher", 0, ""},
    {"dat/image/boss/launcher2.png",       Kind::Image, 128, 128, 1, 1, 0, "launcher", 2, ""},
    {"dat/image/boss/launcher3.png",       Kind::Image, 128, 128, 1, 1, 0, "launcher", 3, ""},
    {"dat/image/boss/launcher4.png",       Kind::Image, 128, 128, 1, 1, 0, "launcher", 4, ""},
    {"dat/image/boss/launcher5.png",       Kind::Image, 128, 128, 1, 1, 0, "launcher", 5, ""},
    {"dat/image/boss/launcherHanabi.png",  Kind::Image, 128, 128, 1, 1, 0, "launcher", 9, ""},

    // ---- items -------------------------------------------------------------------------------------
    {"dat/image/item/00.itemPower.png",     Kind::Image, 140, 70, 2, 1, 0, "item", 0, "P"},
    {"dat/image/item/01.itemScore.png",     Kind::Image, 140, 70, 2, 1, 0, "item", 1, "点"},
    {"dat/image/item/02.itemMoney.png",     Kind::Image, 140, 70, 2, 1, 0, "item", 2, "$"},
    {"dat/image/item/03.itemEmpty.png",     Kind::Image, 60, 30, 2, 1, 0, "item", 3, ""},
    {"dat/image/item/04.itemBomb.png",      Kind::Image, 140, 70, 2, 1, 0, "item", 4, "B"},
    {"dat/image/item/05.itemBombParts.png", Kind::Image, 140, 70, 2, 1, 0, "item", 5, "b"},

    // ---- score board -------------------------------------------------------------------------------
    {"dat/image/board/board.png",            Kind::Image, 384, 960, 1, 1, 0, "board", 0, ""},
    {"dat/image/board/boardFont.png",        Kind::Image, 112, 165, 1, 5, 0, "labels", 0, "パワー|ボム|得点|グレイズ|お金"},
    {"dat/image/board/star.png",             Kind::Image, 16, 16, 1, 1, 0, "star", 0, ""},
    {"dat/image/board/starSpell.png",        Kind::Image, 16, 16, 1, 1, 0, "star", 1, ""},
    {"dat/image/board/itemGetBorderLine.png", Kind::Image, 896, 24, 1, 1, 0, "borderLine", 0, "ITEM GET BORDER LINE"},
    {"dat/image/board/pause_select00.png",   Kind::Image, 480, 56, 1, 1, 0, "menuLabel", 0, "チェックポイントから再開"},
    {"dat/image/board/pause_select01.png",   Kind::Image, 480, 56, 1, 1, 0, "menuLabel", 0, "タイトルに戻る"},
    {"dat/image/board/pause_select02.png",   Kind::Image, 480, 56, 1, 1, 0, "menuLabel", 0, "ゲームを続ける"},
    {"dat/image/board/pause_select03.png",   Kind::Image, 480, 56, 1, 1, 0, "menuLabel", 0, "最初からやり直す"},
    {"dat/image/board/pause_select04.png",   Kind::Image, 480, 56, 1, 1, 0, "menuLabel", 0, "タイトルへ戻る"},
    {"dat/image/number/boardNumber.png",     Kind::Image, 140, 25, 10, 1, 0, "digits", 0, "0|1|2|3|4|5|6|7|8|9"},
    {"dat/image/number/number.png",          Kind::Image, 320, 36, 10, 1, 0, "digits", 1, "0|1|2|3|4|5|6|7|8|9"},
    {"dat/image/menu/level/level2.png",      Kind::Image, 120, 120, 1, 3, 0, "labels", 1, "Easy|Normal|Hard"},
    {"dat/image/menu/level/sho.png",         Kind::Image, 63, 210, 1, 7, 0, "labels", 2, "一章|二章|三章|四章|五章|EX|番外"},
    {"dat/image/icon/talvesk.png", Kind::Image, 64, 64, 1, 1, 0, "appIcon", 0, ""},  // the window's icon
    {"dat/image/icon/dress.png",   Kind::Image, 32, 32, 1, 1, 0, "icon", 1, "衣"},
    {"dat/image/icon/kyushu0.png", Kind::Image, 32, 32, 1, 1, 0, "icon", 0, "吸"},
    {"dat/image/icon/kyushu1.png", Kind::Image, 32, 32, 1, 1, 0, "icon", 1, "吸"},
    {"dat/image/icon/border0.png", Kind::Image, 32, 32, 1, 1, 0, "icon", 0, "線"},
    {"dat/image/icon/border1.png", Kind::Image, 32, 32, 1, 1, 0, "icon", 1, "線"},
    {"dat/image/icon/atari0.png",  Kind::Image, 32, 32, 1, 1, 0, "icon", 0, "当"},
    {"dat/image/icon/atari1.png",  Kind::Image, 32, 32, 1, 1, 0, "icon", 1, "当"},
    {"dat/image/icon/enemy0.png",  Kind::Image, 32, 32, 1, 1, 0, "icon", 0, "敵"},
    {"dat/image/icon/enemy1.png",  Kind::Image, 32, 32, 1, 1, 0, "icon", 1, "敵"},
    {"dat/image/icon/power0.png",  Kind::Image, 32, 32, 1, 1, 0, "icon", 0, "力"},
    {"dat/image/icon/power1.png",  Kind::Image, 32, 32, 1, 1, 0, "icon", 1, "力"},
    {"dat/image/icon/bomb0.png",   Kind::Image, 32, 32, 1, 1, 0, "icon", 0, "爆"},
    {"dat/image/icon/bomb1.png",   Kind::Image, 32, 32, 1, 1, 0, "icon", 1, "爆"},

    // ---- spell cards, chapter pictures -------------------------------------------------------------
    {"dat/image/スペルカード/spellcard1.png",  Kind::Image, 400, 400, 1, 1, 0, "spellcard", 0, "第一章"},
    {"dat/image/スペルカード/spellcard2.png",  Kind::Image, 400, 400, 1, 1, 0, "spellcard", 1, "第二章"},
    {"dat/image/スペルカード/spellcard3.png",  Kind::Image, 400, 400, 1, 1, 0, "spellcard", 2, "第三章"},
    {"dat/image/スペルカード/spellcard4.png",  Kind::Image, 400, 400, 1, 1, 0, "spellcard", 3, "第四章"},
    {"dat/image/スペルカード/spellcard5.png",  Kind::Image, 400, 400, 1, 1, 0, "spellcard", 4, "第五章"},
    {"dat/image/スペルカード/spellcardEX.png", Kind::Image, 400, 400, 1, 1, 0, "spellcard", 5, "EXTRA"},
    {"dat/image/スペルカード/スペルカード文字.png", Kind::Image, 640, 96, 1, 1, 0, "banner", 1, "スペルカード取得！"},
    {"dat/image/common/nowloading.png",  Kind::Image, 320, 64, 1, 1, 0, "banner", 0, "Now Loading…"},
    {"dat/image/else/chapterClear.png",  Kind::Image, 480, 72, 1, 1, 0, "banner", 3, "チャプタークリア"},
    {"dat/image/else/autoSaving.png",    Kind::Image, 320, 48, 1, 1, 0, "banner", 0, "オートセーブ中…"},
    {"dat/image/else/continue.png",      Kind::Image, 480, 120, 1, 1, 0, "banner", 4, "つづく　To be continued"},

    // ---- stage backgrounds (the stage description files under dat2/ name most of them) -------------
    {"dat/image/background/01/03.jpg",        Kind::Image, 512, 512, 1, 1, 0, "bgSnowField", 0, ""},
    {"dat/image/background/01/02.png",        Kind::Image, 192, 256, 1, 1, 0, "bgTree", 0, ""},
    {"dat/image/background/02/path.png",      Kind::Image, 256, 256, 1, 1, 0, "bgPaved", 0, ""},
    {"dat/image/background/02/gravel.png",    Kind::Image, 256, 256, 1, 1, 0, "bgGravel", 0, ""},
    {"dat/image/background/02/lantern.png",   Kind::Image, 128, 256, 1, 1, 0, "bgLantern", 0, ""},
    {"dat/image/background/02/tree.png",      Kind::Image, 192, 256, 1, 1, 0, "bgNightTree", 0, ""},
    {"dat/image/background/02/fence.png",     Kind::Image, 256, 64, 1, 1, 0, "bgFence", 0, ""},
    {"dat/image/background/02/stone.png",     Kind::Image, 128, 96, 1, 1, 0, "bgStones", 0, ""},
    {"dat/image/background/02/light0.png",    Kind::Image, 64, 64, 1, 1, 0, "bgFlame", 0, ""},
    {"dat/image/background/02/light1.png",    Kind::Image, 64, 64, 1, 1, 0, "bgFlame", 1, ""},
    {"dat/image/background/02/light2.png",    Kind::Image, 64, 64, 1, 1, 0, "bgFlame", 2, ""},
    {"dat/image/background/02/light3.png",    Kind::Image, 64, 64, 1, 1, 0, "bgFlame", 3, ""},
    {"dat/image/background/03/ground.png",    Kind::Image, 256, 256, 1, 1, 0, "bgIcyShore", 0, ""},
    {"dat/image/background/03/rock.png",      Kind::Image, 128, 128, 1, 1, 0, "bgRock", 0, ""},
    {"dat/image/background/04/floor.png",     Kind::Image, 256, 256, 1, 1, 0, "bgRuinFloor", 0, ""},
    {"dat/image/background/04/pillar.png",    Kind::Image, 128, 128, 1, 1, 0, "bgPillar", 0, ""},
    {"dat/image/background/06/cloud.png",     Kind::Image, 256, 256, 1, 1, 0, "bgCloud", 0, ""},
    {"dat/image/background/06/sky.png",       Kind::Image, 512, 512, 1, 1, 0, "bgSky", 0, ""},
    {"dat/image/background/06/rock.png",      Kind::Image, 128, 128, 1, 1, 0, "bgRock", 0, ""},
    {"dat/image/background/05/襖.png",        Kind::Image, 256, 256, 1, 1, 0, "bgSlidingDoor", 0, ""},
    {"dat/image/background/05/床.png",        Kind::Image, 256, 256, 1, 1, 0, "bgFloorBoards", 0, ""},
    {"dat/image/background/01spell/00.png",   Kind::Image, 896, 879, 1, 1, 0, "bgSpell", 0, ""},
    {"dat/image/background/01spell/01.png",   Kind::Image, 896, 879, 1, 1, 0, "bgSpell", 1, ""},

    // ---- sound effects -----------------------------------------------------------------------------
    {"dat/sound/game/hit.wav",              Kind::Sound, 0, 0, 0, 0, 0, "se", 0, ""},
    {"dat/sound/game/hitFinal.wav",         Kind::Sound, 0, 0, 0, 0, 0, "se", 1, ""},
    {"dat/sound/game/disappear.wav",        Kind::Sound, 0, 0, 0, 0, 0, "se", 2, ""},
    {"dat/sound/game/enemyShot.wav",        Kind::Sound, 0, 0, 0, 0, 0, "se", 3, ""},
    {"dat/sound/game/enemyShotSmall.wav",   Kind::Sound, 0, 0, 0, 0, 0, "se", 4, ""},
    {"dat/sound/game/laser.wav",            Kind::Sound, 0, 0, 0, 0, 0, "se", 5, ""},
    {"dat/sound/game/getItem.wav",          Kind::Sound, 0, 0, 0, 0, 0, "se", 6, ""},
    {"dat/sound/game/playerShot.wav",       Kind::Sound, 0, 0, 0, 0, 0, "se", 7, ""},
    {"dat/sound/game/playerDead.wav",       Kind::Sound, 0, 0, 0, 0, 0, "se", 8, ""},
    {"dat/sound/game/dieBoss.wav",          Kind::Sound, 0, 0, 0, 0, 0, "se", 9, ""},
    {"dat/sound/game/spell.wav",            Kind::Sound, 0, 0, 0, 0, 0, "se", 10, ""},
    {"dat/sound/game/theLast.wav",          Kind::Sound, 0, 0, 0, 0, 0, "se", 11, ""},
    {"dat/sound/game/hanabiShot.wav",       Kind::Sound, 0, 0, 0, 0, 0, "se", 12, ""},
    {"dat/sound/game/hanabiExplosion.wav",  Kind::Sound, 0, 0, 0, 0, 0, "se", 13, ""},
    {"dat/sound/game/hanabiFukidashi.wav",  Kind::Sound, 0, 0, 0, 0, 0, "se", 14, ""},
    {"dat/sound/game/freeze.wav",           Kind::Sound, 0, 0, 0, 0, 0, "se", 16, ""},
    {"dat/sound/game/rain.wav",             Kind::Sound, 0, 0, 0, 0, 0, "se", 17, ""},
    {"dat/sound/game/rainbow.wav",          Kind::Sound, 0, 0, 0, 0, 0, "se", 18, ""},
    {"dat/sound/game/bom.wav",              Kind::Sound, 0, 0, 0, 0, 0, "se", 19, ""},
    {"dat/sound/game/スペルカード取得.wav", Kind::Sound, 0, 0, 0, 0, 0, "se", 20, ""},
    {"dat/sound/game/大弾ぶつかり.wav",     Kind::Sound, 0, 0, 0, 0, 0, "se", 21, ""},
    {"dat/sound/menu/selectDetail.wav",     Kind::Sound, 0, 0, 0, 0, 0, "se", 22, ""},
    {"dat/sound/menu/select.wav",           Kind::Sound, 0, 0, 0, 0, 0, "se", 23, ""},
    {"dat/sound/menu/cancel.wav",           Kind::Sound, 0, 0, 0, 0, 0, "se", 24, ""},
    {"dat/sound/menu/error.wav",            Kind::Sound, 0, 0, 0, 0, 0, "se", 25, ""},
    {"dat/sound/menu/bought.wav",           Kind::Sound, 0, 0, 0, 0, 0, "se", 26, ""},
    {"dat/sound/op/page.wav",               Kind::Sound, 0, 0, 0, 0, 0, "se", 27, ""},
    {"dat/sound/menu/updown.wav",           Kind::Sound, 0, 0, 0, 0, 0, "se", 28, ""},
    {"dat/sound/game/graze.wav",            Kind::Sound, 0, 0, 0, 0, 0, "se", 29, ""},
    {"dat/sound/game/time.wav",             Kind::Sound, 0, 0, 0, 0, 0, "se", 30, ""},
    {"dat/sound/game/dress.wav",            Kind::Sound, 0, 0, 0, 0, 0, "se", 31, ""},

    // ---- chapter music: chapter theme (_0) and boss theme (_1) -------------------------------------
    {"dat/bgm/game/0_0.ogg",  Kind::Music, 0, 0, 0, 0, 1500,  "music", 0, ""},
    {"dat/bgm/game/1_0.ogg",  Kind::Music, 0, 0, 0, 0, 30857, "music", 1, ""},
    {"dat/bgm/game/2_0.ogg",  Kind::Music, 0, 0, 0, 0, 0,     "music", 2, ""},
    {"dat/bgm/game/3_0.ogg",  Kind::Music, 0, 0, 0, 0, 22685, "music", 3, ""},
    {"dat/bgm/game/4_0.ogg",  Kind::Music, 0, 0, 0, 0, 10971, "music", 4, ""},
    {"dat/bgm/game/5_0.ogg",  Kind::Music, 0, 0, 0, 0, 0,     "music", 5, ""},
    {"dat/bgm/game/6_0.ogg",  Kind::Music, 0, 0, 0, 0, 0,     "music", 6, ""},
    {"dat/bgm/game/0_1.ogg",  Kind::Music, 0, 0, 0, 0, 2909,  "music", 7, ""},
    {"dat/bgm/game/1_1.ogg",  Kind::Music, 0, 0, 0, 0, 0,     "music", 8, ""},
    {"dat/bgm/game/2_1.ogg",  Kind::Music, 0, 0, 0, 0, 0,     "music", 9, ""},
    {"dat/bgm/game/3_1.ogg",  Kind::Music, 0, 0, 0, 0, 3157,  "music", 10, ""},
    {"dat/bgm/game/4_1.ogg",  Kind::Music, 0, 0, 0, 0, 8000,  "music", 11, ""},
    {"dat/bgm/game/5_1.ogg",  Kind::Music, 0, 0, 0, 0, 0,     "music", 12, ""},
    {"dat/bgm/game/6_1.ogg",  Kind::Music, 0, 0, 0, 0, 0,     "music", 13, ""},
    {"dat/bgm/game/4_1S.ogg", Kind::Music, 0, 0, 0, 0, 3000,  "music", 14, ""},
};
// clang-format on

inline constexpr int kManifestSize = static_cast<int>(sizeof(kManifest) / sizeof(kManifest[0]));

// Enemy scripts come from data/ (copied as ASCII): one per difficulty and chapter.
inline constexpr const char* kScriptLevels[] = {"easy_", "normal_", "hard_"};
// Combined with the three prefixes above, this makes 3 x 7 = 21 scripts. They are not rows of
// kManifest and kManifestSize does not count them, so code that checks or copies the whole data
// set has to loop over levels and chapters as well. The number is written by hand and not taken
// from an array. It agrees with the seven chapter themes, 0_0.ogg to 6_0.ogg, and with the seven
// labels of sho.png, so a further chapter would touch those rows too.
inline constexpr int kScriptChapters = 7;

}  // namespace datagen

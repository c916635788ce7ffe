/*
 * Lists the phase titles of each chapter and joins the lists into one table with their lengths.
 * The titles also begin the keys of the saved statistics, so editing one starts a new count at
 * zero and leaves the old count under the former text. The lists have no end mark, so a loop over
 * them must take its limit from spellNameCounts.
 */
#include "app/SpellNameTable.h"

namespace {
// The number in brackets is one higher than the index: "[1]" stands at index 0.
const char* const chapter0Names[] = {
    "[1]  木漏れ日の小径", "[2]  朝露の弾け", "[3]  若葉の渦",
    "[4]  春風の輪舞",     "[5]  花びらの雨", "[6]  目覚めの鐘",
};
const char* const chapter1Names[] = {
    "[1]  川面の煌めき", "[2]  水鏡の迷路", "[3]  渦潮の囁き", "[4]  雨垂れの調べ", "[5]  滝壺の咆哮",
    "[6]  蒼の螺旋",     "[7]  霧雨の帳",   "[8]  水晶の泡",   "[9]  潮騒の果て",
};
const char* const chapter2Names[] = {
    "[1]  夕焼けの回廊", "[2]  茜色の矢", "[3]  落陽の円環", "[4]  燃える麦畑",
    "[5]  黄昏の鳥群",   "[6]  残照の刃", "[7]  紅葉の嵐",   "[8]  炎の花冠",
    "[9]  灰色の翼",     "[10] 宵の明星", "[11] 火の粉の舞", "[12] 燎原の烈火",
};
const char* const chapter3Names[] = {
    "[1]  星屑の砂時計", "[2]  月光の檻",   "[3]  流星の尾",   "[4]  銀河の渦巻",
    "[5]  夜鳴きの鈴",   "[6]  蒼月の弓",   "[7]  彗星の軌跡", "[8]  天球の歯車",
    "[9]  星座の網",     "[10] 凍える夜空", "[11] 極光の帳",   "[12] 満天の雫",
};
const char* const chapter4Names[] = {
    "[1]  雷鳴の回廊", "[2]  稲妻の格子",   "[3]  嵐の目",     "[4]  黒雲の大河", "[5]  雹の礫",
    "[6]  竜巻の柱",   "[7]  轟く太鼓",     "[8]  紫電の閃き", "[9]  暴風の翼",   "[10] 雷雲の城",
    "[11] 天の裂け目", "[12] 千の稲光",     "[13] 嵐を呼ぶ笛", "[14] 鳴神の舞台", "[15] 荒天の王冠",
    "[16] 終焉の雷鼓", "[17] 天地開闢の光",
};
const char* const chapter5Names[] = {
    "[1]  古書の迷宮",     "[2]  墨染めの蝶",
    "[3]  頁をめくる風",   "[4]  栞の矢",
    "[5]  羊皮紙の鎖",     "[6]  砂漠の蜃気楼",
    "[7]  琥珀の時",       "[8]  硝子の城",
    "[9]  迷い子の灯",     "[10] 影絵の行列",
    "[11] 万華鏡の庭",     "[12] 鏡合わせの舞踏",
    "[13] 歯車仕掛けの夢", "[14] 眠れる獅子",
    "[15] 風見鶏の嘆き",   "[16] 絡繰り人形の宴",
    "[17] 霞の向こう側",   "[18] 永遠の螺旋階段",
    "[19] 忘却の湖",       "[20] 虹の架け橋",
    "[21] 白夜の鐘楼",     "[22] 千年樹の根",
    "[23] 夢幻泡影",       "[24] 世界の果ての灯台",
    "[25] 最後の頁",       "[26]",
};
// The titles repeat here, so the number in brackets is what keeps their statistics keys apart.
const char* const chapter6Names[] = {
    "[1] 通常",   "[2] スペル", "[3] 通常",    "[4] スペル", "[5] 通常",    "[6] スペル", "[7] 通常",
    "[8] スペル", "[9] 通常",   "[10] スペル", "[11] 通常",  "[12] スペル", "[13]",
};
}  // namespace

// The lengths add up to 95, the value of SPELL_NAME_TOTAL.
const int spellNameCounts[SPELL_NAME_CHAPTERS] = {6, 9, 12, 12, 17, 26, 13};
const char* const* const spellNameTable[SPELL_NAME_CHAPTERS] = {
    chapter0Names, chapter1Names, chapter2Names, chapter3Names, chapter4Names, chapter5Names, chapter6Names};
// The checks compare each list with a literal, not with spellNameCounts, so a new title needs the
// same change in both places.
static_assert(sizeof chapter0Names / sizeof chapter0Names[0] == 6);
static_assert(sizeof chapter1Names / sizeof chapter1Names[0] == 9);
static_assert(sizeof chapter2Names / sizeof chapter2Names[0] == 12);
static_assert(sizeof chapter3Names / sizeof chapter3Names[0] == 12);
static_assert(sizeof chapter4Names / sizeof chapter4Names[0] == 17);
static_assert(sizeof chapter5Names / sizeof chapter5Names[0] == 26);
static_assert(sizeof chapter6Names / sizeof chapter6Names[0] == 13);

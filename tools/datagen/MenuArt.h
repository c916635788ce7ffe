// The stand-in pictures and music of the logo, the title menu and the select screens.
#pragma once
#include <vector>

#include "Canvas.h"
#include "Manifest.h"

namespace datagen {

// clang-format off
inline constexpr Entry kMenuManifest[] = {
    {"dat/image/logo.png",                  Kind::Image, 640, 240, 1, 1, 0, "logo", 0, "Kestrune|ケストルーン"},
    {"dat/image/menu/back.jpg",             Kind::Image, 1280, 960, 1, 1, 0, "titleBack", 0, "Talvesk|タルヴェスク"},
    {"dat/image/menu/backShine.png",        Kind::Image, 1280, 960, 1, 1, 0, "titleShine", 0, ""},
    {"dat/image/menu/april/back.jpg",       Kind::Image, 1280, 960, 1, 1, 0, "titleBack", 1, "Talvesk|タルヴェスク　お色気の壺"},
    {"dat/image/menu/april/backShine.png",  Kind::Image, 1280, 960, 1, 1, 0, "titleShine", 1, ""},
    {"dat/image/menu/shine.png",            Kind::Image, 256, 256, 1, 1, 0, "glow", 0, ""},
    {"dat/image/menu/back_dark.jpg",        Kind::Image, 1280, 960, 1, 1, 0, "darkBack", 0, ""},
    {"dat/image/menu/menuItem.png",         Kind::Image, 264, 400, 1, 10, 0, "menuTiles", 0,
     "ストーリー|章練習|スペルカード練習|ショップ|リプレイ|ストーリー閲覧|音楽室|？？？|キーコンフィグ|終了"},
    {"dat/image/menu/sho.png",              Kind::Image, 500, 600, 1, 3, 0, "menuTiles", 1, "第一部　黎明編|第二部　燦爛編|第三部　最終章"},
    {"dat/image/menu/shoIntro.png",         Kind::Image, 240, 60, 1, 1, 0, "menuTiles", 2, "遊び方"},
    {"dat/image/menu/shoIntro00.png",       Kind::Image, 1280, 960, 1, 1, 0, "page", 0,
     "遊び方 (1/2)|ストーリーは三部に分かれています|黎明編：五つの章|燦爛編：黎明編をクリアすると選べます|最終章：燦爛編をクリアすると選べます"},
    {"dat/image/menu/shoIntro01.png",       Kind::Image, 1280, 960, 1, 1, 0, "page", 1,
     "遊び方 (2/2)|ショット：弾を撃つ　ボム：弾を消す|低速移動：ゆっくり動く|ドレス：ショットを切り替える|チェックポイントから再開できます"},
    {"dat/image/menu/level/level.png",      Kind::Image, 513, 564, 1, 3, 0, "menuTiles", 3, "Easy　やさしい|Normal　ふつう|Hard　むずかしい"},
    {"dat/image/menu/selectChapter.png",    Kind::Image, 437, 120, 1, 3, 0, "menuTiles", 4,
     "チェックポイントがあります|続きから始める|最初から始める"},
    {"dat/image/menu/prctice_stage.png",    Kind::Image, 239, 500, 1, 5, 0, "menuTiles", 5, "1章|2章|3章|4章|5章"},
    {"dat/image/menu/shop/cell.png",        Kind::Image, 800, 34, 1, 1, 0, "frame", 0, ""},
    {"dat/image/menu/shop/titleCell.png",   Kind::Image, 800, 34, 1, 1, 0, "frame", 1, ""},
    {"dat/image/menu/shop/soldout.png",     Kind::Image, 120, 32, 1, 1, 0, "stamp", 0, "売り切れ"},
    {"dat/image/config/title.png",          Kind::Image, 300, 80, 1, 1, 0, "menuTiles", 6, "キーコンフィグ"},
    {"dat/image/config/keyconfig.png",      Kind::Image, 560, 380, 1, 1, 0, "padPanel", 0, "パッド"},
    {"dat/bgm/menu/bgm.ogg",                Kind::Music, 0, 0, 0, 0, 19459, "menuMusic", 0, ""},
};
// clang-format on

inline constexpr int kMenuManifestSize = static_cast<int>(sizeof(kMenuManifest) / sizeof(kMenuManifest[0]));

// Draws a picture of the list above; false for a look this file does not know.
bool drawMenuPicture(const Entry& e, Canvas& c);
// The menu music, running past its loop start.
std::vector<float> synthMenuMusic(int loopStartMs);

}  // namespace datagen

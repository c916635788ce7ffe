/*
 * Paints the side panel from the shared game, saved and image data, keeping for itself little more
 * than the font, the icons, the version text and the frame count that turns the item rings. The
 * update advances that count and lifts the saved high score to the current score. The draw reads
 * the same saved cell, so both go through highScoreColumn. The background picture is drawn first
 * and the figures are laid over it.
 */
#include "play/Board.h"

#include "app/GameCounter.h"
#include "app/GameData.h"
#include "app/Helpers.h"
#include "app/Image.h"
#include "app/Replayer.h"
#include "app/SavedData.h"
#include "app/StoreItem.h"
#include "kit/draw.h"
#include "kit/image.h"
#include "kit/text.h"

namespace {
// The order is fixed by drawItemIcons: entry 0 stands alone, then pair i has its pictures at 1 + 2
// * i and 2 + 2 * i, in the order of PAIRS there.
const char* const ICON_FILES[Board::ICON_COUNT] = {
    "dat/image/icon/dress.png",   "dat/image/icon/kyushu0.png", "dat/image/icon/kyushu1.png",
    "dat/image/icon/border0.png", "dat/image/icon/border1.png", "dat/image/icon/atari0.png",
    "dat/image/icon/atari1.png",  "dat/image/icon/enemy0.png",  "dat/image/icon/enemy1.png",
    "dat/image/icon/power0.png",  "dat/image/icon/power1.png",  "dat/image/icon/bomb0.png",
    "dat/image/icon/bomb1.png"};

constexpr float DEGREE = 3.14159265f / 180.0f;

bool inRange(int value, int count) { return value >= 0 && value < count; }
}  // namespace

Board::Board() {
    font = MakeFontHandle("メイリオ", 16, 3, 19, -1, -1, 0, -1);
    for (int i = 0; i < ICON_COUNT; i++) icons[i] = LoadImageToHandle(ICON_FILES[i], 0);
    versionText = getVersionString();
}

Board::~Board() {
    FreeFontHandle(font);
    for (int icon : icons) FreeImageHandle(icon, 0);
}

int Board::highScoreColumn(int chapter) { return chapter == 5 || chapter == 6 ? chapter : 0; }

bool Board::update() {
    frame++;
    // A replay must not write to the saved high score; the frame count above still runs, so the
    // rings keep turning.
    if (Replayer::getInstance().state == ReplayState::Playing) return true;
    const GameData& data = GameData::getInstance();
    if (!inRange(data.level, SavedData::LEVEL_COUNT)) return true;
    // A reference into the saved data: the assignment below changes the stored score itself. The
    // level is checked first because it serves as an index.
    int32_t& high = SavedData::getInstance().highScore[data.level][highScoreColumn(data.stage)];
    if (high < data.score) high = data.score;
    return true;
}

// The digits come out lowest first and are drawn in reverse: 305 is stored as 5, 0, 3 and shown as
// 3 at x, 0 at x + 14 and 5 at x + 28. The do loop runs at least once, so 0 still shows one digit.
void Board::drawNumber(int x, int y, int value) {
    if (value < 0) value = 0;  // only non-negative values have digit cells
    char digits[12];
    int n = 0;
    do {
        digits[n++] = (char)(value % 10);
        value /= 10;
    } while (value > 0 && n < 12);
    const Image& image = Image::getInstance();
    for (int i = 0; i < n; i++) DrawImageAt(x + 14 * i, y, image.boardNumber[(int)digits[n - 1 - i]], 1);
}

int Board::markerY(int counter) const {
    // Without a final boss (no appearance frame) the marker stays at the bottom.
    if (bossAppearFrame <= 0) return 928;
    // Multiplied first, so the marker lands exactly on 32 when the boss arrives.
    return (int)(928.0f - 896.0f * (float)counter / (float)bossAppearFrame);
}

// An item's ring turning both ways behind its face.
void Board::drawItemRow(const int* cells, float y) const {
    // One degree per frame, a full turn in 360 frames; the face is drawn with angle 0 and stays
    // upright.
    float angle = (float)frame * DEGREE;
    DrawImageRotatedFloat(971, y, 0.6, angle, cells[1], 1);
    DrawImageRotatedFloat(971, y, 0.3, -angle, cells[1], 1);
    DrawImageRotatedFloat(971, y, 0.6, 0, cells[0], 1);
}

void Board::draw() {
    const Image& image = Image::getInstance();
    const GameData& data = GameData::getInstance();
    const SavedData& saved = SavedData::getInstance();
    unsigned int white = PackColor(255, 255, 255);

    DrawImageAt(896, 0, image.board, 1);
    DrawImageRotated(923, markerY(GameCounter::getInstance().get()), 0.54, 0, image.playerBody, 1);

    int high = inRange(data.level, SavedData::LEVEL_COUNT)
                   ? saved.highScore[data.level][highScoreColumn(data.stage)]
                   : 0;
    drawNumber(1106, 67, high);
    drawNumber(1106, 110, data.score);

    drawItemRow(image.itemBomb, 212);
    DrawImageAt(996, 195, image.boardFont[1], 1);
    // The bomb count is in thirds: 7 shows as 2 whole bombs and (1/3).
    drawNumber(1131, 198, data.bombs / 3);
    DrawFormattedTextWithFont(1151, 204, white, font, "(%d/%d)", data.bombs % 3, 3);

    drawItemRow(image.itemPower, 258);
    DrawImageAt(996, 241, image.boardFont[0], 1);
    drawNumber(1131, 244, data.power);

    drawItemRow(image.itemScore, 304);
    DrawImageAt(996, 287, image.boardFont[2], 1);
    drawNumber(1131, 290, data.pointItems);

    drawItemRow(image.itemMoney, 350);
    DrawImageAt(996, 333, image.boardFont[4], 1);
    drawNumber(1131, 336, data.getMoney());

    DrawImageAt(996, 379, image.boardFont[3], 1);
    drawNumber(1131, 382, data.graze);

    // An out-of-range level or chapter leaves its picture out instead of reading past the array.
    if (inRange(data.level, 3)) DrawImageAt(1036, 0, image.level[data.level], 1);
    if (inRange(data.stage, 7)) DrawImageAt(966, 0, image.sho[data.stage], 1);

    DrawFormattedTextWithFont(1186, 940, white, font, "v%s", versionText.c_str());
    DrawImageAt(0, data.getAutoCollectLineY(), image.itemGetBorderLine, 1);
    drawItemIcons();

    unsigned int frameColor = PackColor(0, 64, 128);
    DrawSegment(63, 40, 833, 40, frameColor, 1);
    DrawSegment(63, 40, 63, 920, frameColor, 1);
    DrawSegment(833, 40, 833, 920, frameColor, 1);
    DrawSegment(63, 920, 833, 920, frameColor, 1);
}

// One icon per store item pair: the second picture with both equipped, the first with one, the first
// dimmed with none.
void Board::drawItemIcons() const {
    const SavedData& saved = SavedData::getInstance();
    auto drawIcon = [](int x, int icon, bool dim) {
        // The blend rule outlasts the call, so it is put back after a dimmed icon.
        if (dim) SetBlendRule(1, 64);
        DrawImageAt(x, 900, icon, 1);
        if (dim) SetBlendRule(0, 0);
    };
    drawIcon(973, icons[0], !saved.itemEquipped[StoreItem::LaserDress]);
    static const int PAIRS[6] = {StoreItem::Ring,      StoreItem::Jewel, StoreItem::Jacket,
                                 StoreItem::Pheromone, StoreItem::Guts,  StoreItem::Blessing};
    for (int i = 0; i < 6; i++) {
        // The partner of an entry in PAIRS must be the StoreItem number directly after it.
        int count = (saved.itemEquipped[PAIRS[i]] ? 1 : 0) + (saved.itemEquipped[PAIRS[i] + 1] ? 1 : 0);
        int x = 1011 + 38 * i;
        int first = icons[1 + 2 * i];
        int second = icons[2 + 2 * i];
        drawIcon(x, count == 2 ? second : first, count == 0);
    }
}

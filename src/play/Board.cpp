#include "Board.h"

#include "GameCounter.h"
#include "GameData.h"
#include "kit/draw.h"
#include "kit/text.h"

void Board::draw() {
    const GameData& d = GameData::getInstance();
    DrawRectShape(896, 0, 1280, 960, PackColor(20, 20, 36), 1);
    unsigned int white = PackColor(255, 255, 255);
    DrawFormattedTextDefault(920, 60, white, "score %d", d.score);
    DrawFormattedTextDefault(920, 100, white, "bomb %d (%d/3)", d.getWholeBombs(), d.getBombThirds());
    DrawFormattedTextDefault(920, 140, white, "power %d", d.power);
    DrawFormattedTextDefault(920, 180, white, "graze %d", d.graze);
    DrawFormattedTextDefault(920, 220, white, "frame %d", GameCounter::getInstance().get());
}

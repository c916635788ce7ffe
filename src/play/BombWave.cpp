#include "play/BombWave.h"

#include <cmath>

#include "app/Helpers.h"
#include "app/Image.h"
#include "kit/image.h"
#include "kit/random.h"

// 800 draws of the play generator, column by column: every bomb takes part in replays.
BombWave::BombWave() {
    const Image& image = Image::getInstance();
    for (auto& column : columns) {
        for (int j = 0; j < PiecesPerColumn; j++) {
            column[j].image = image.playerLaser[RandomUpTo(4)];
            column[j].y = -10.0f * j;
        }
    }
}

void BombWave::update() {
    for (auto& column : columns) {
        rootScale = 1.5f + randPlusMinusCoarse(0.2f);  // visual flicker only
        for (Piece& p : column) {
            p.y -= 15;
            if (p.y < -1000) p.y += 1000;
        }
    }
    // The strip opens to 300 pixels each side over two seconds and stays there.
    if (count <= 120) halfWidth = easeOut(count / 120.0f, 300);
    count += 1;
}

void BombWave::draw(float px, float py) {
    const Image& image = Image::getInstance();
    for (int i = 0; i < Columns; i++) {
        float k = std::cos((count + 60 * i) * 0.75f * 3.1415927f / 180);
        float cx = px + k * halfWidth;
        for (const Piece& p : columns[i])
            DrawImageRotated((int)(cx + p.x), (int)(py + p.y), 1, 0, p.image, 1);
        DrawImageRotated((int)cx, (int)py, rootScale, 0, image.playerLaserRoot, 1);
    }
}

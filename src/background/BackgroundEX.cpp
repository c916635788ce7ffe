/*
 * Adds a moving camera to the tiled stage. The constructor stores the camera's loaded placement as
 * base values, and each update computes the whole pose anew from these and the counter, so
 * rounding errors do not build up. The base values must be stored before the first update, which
 * overwrites the camera's own.
 */
#include "background/BackgroundEX.h"

#include <cmath>

#include "app/Helpers.h"
#include "kit/draw.h"

namespace {
ModelTileBackground::Layout backgroundEXLayout() {
    return {"dat2/xml/background/06/stage.txt",
            "src/BackgroundEX",
            "root",
            "cameraXml",
            StageTile::Kind::Models,
            {{0, -200, 0}, {0, 824, 0}, {0, 1848, 0}, {0, 2872, 0}, {0, 3896, 0}},
            8.0f,
            -1224.0f,
            -200.0f};
}
}  // namespace

BackgroundEX::BackgroundEX() : ModelTileBackground(backgroundEXLayout()) {
    baseViewCenter = camera->getViewCenter();
    basePosition = camera->getPosition();
    baseAngleV = camera->getAngleV();
    baseAngleH = camera->getAngleH();
    baseAngleT = camera->getAngleT();
    counter = 0;
    update();
    draw();
}

bool BackgroundEX::update() {
    Background::update();
    updateTiles();
    scroll();
    // One turn of t lasts 2200 updates: counter 550 gives a quarter turn, about 1.5708.
    float t = static_cast<float>(counter) * 6.2831855f / 2200.0f;
    double hx = 0.0, hy = 0.0;
    hypotrochoid(&hx, &hy, 200.0, 90.90909090909092, 54.54545454545455, t);
    // The path lies in the y-z plane, shifted by 500 in y and 200 in z from the base; x stays
    // fixed.
    camera->setPosition(basePosition.x, static_cast<float>(static_cast<double>(basePosition.y) + hy + 500.0),
                        static_cast<float>(static_cast<double>(basePosition.z) + hx + 200.0));
    camera->setViewCenter(baseViewCenter.x, baseViewCenter.y);
    // Quotients in single precision, sines in double, products and sums in single.
    float c = static_cast<float>(counter) * 6.2831855f;
    // Swings of pi/100, pi/80 and pi/70.
    const float pitch = 0.03141593f, yaw = 0.03926991f, roll = 0.044879895f;
    // The added pitch keeps v between baseAngleV and baseAngleV + 2 * pitch, while h and r swing
    // evenly about their bases.
    float v = static_cast<float>(std::sin(static_cast<double>(c / 450.0f))) * pitch + baseAngleV + pitch;
    float h = static_cast<float>(std::sin(static_cast<double>(c / 370.0f))) * yaw + baseAngleH;
    float r = static_cast<float>(std::sin(static_cast<double>(c / 870.0f))) * roll + baseAngleT;
    camera->setAngle(v, h, r);
    camera->update();
    counter += 1;
    return true;
}

void BackgroundEX::draw() {
    SetSamplingFilter(1);
    int r = 0, g = 0, b = 0;
    ReadFogRgb(&r, &g, &b);
    DrawRectShape(0, 0, 896, 960, PackColor(r, g, b), 1);
    drawTiles();
    SetSamplingFilter(0);
}

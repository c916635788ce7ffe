/*
 * Shows a fading Tama picture in the given colour, sized by a sine of its count.
 */
#include "play/BulletKilledEffect.h"

#include <cmath>

#include "app/BulletType.h"
#include "app/ImageBullet.h"
#include "kit/draw.h"
#include "kit/image.h"
#include "kit/system.h"

BulletKilledEffect::BulletKilledEffect(float x, float y, int color) : x(x), y(y), image(0) {
    // A bad colour is only reported: image stays 0 and the effect still runs its full count.
    if (color < 0 || color >= 8) {
        PrintDebugText("弾のcolorが不正です：%d\n", color);
    } else {
        image = ImageBullet::getInstance().getHandle(BulletType::Tama, color);
    }
}

bool BulletKilledEffect::update() {
    if (count == 40) return false;
    count += 1;
    return true;
}

// Swells a little to full size at count 10, then shrinks to nothing at 40.
void BulletKilledEffect::draw() {
    // 40 * 6.375 = 255, so strength reaches 0 together with the size.
    SetBlendRule(2, (int)(255 - count * 6.375f));
    DrawImageRotatedFloat(x, y, std::sin((count + 20) * 3 * 3.1415927f / 180), 0, image, 1, 0);
    SetBlendRule(0, 0);
}

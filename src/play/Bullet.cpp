/*
 * Moves a bullet along its angle, tells its owner whether to keep it, and draws it with the
 * blending its parameters call for. All state sits in prm, so changes the owner makes there take
 * effect at the next update or draw.
 */
#include "play/Bullet.h"

#include <cmath>

#include "app/BulletType.h"
#include "app/ImageBullet.h"
#include "kit/draw.h"
#include "kit/image.h"
#include "kit/system.h"

Bullet::Bullet(const BulletPrm& p) : prm(p) {
    // The kind decides the radius; an unknown kind gets none rather than a read outside the table.
    prm.hitRadius = (p.type >= 0 && p.type < BulletType::Count) ? bulletHitRadii[p.type] : 0.0f;
}

bool Bullet::update() {
    prm.x += std::cos(prm.angle) * prm.speed;
    prm.y += std::sin(prm.angle) * prm.speed;
    prm.count += 1;
    wh_t size = ImageBullet::getInstance().getSize(prm.type);
    float m = (float)(size.w > size.h ? size.w : size.h);
    // Tested before persistent, so erase removes even a persistent bullet.
    if (prm.erase) return false;
    float half = m / 2;
    // Half the longer picture side is added on each edge, so a bullet is clipped only once fully
    // out of the field.
    bool inside = -half < prm.x && prm.x <= 896 + half && -half < prm.y && prm.y <= 960 + half;
    if (inside && prm.alive) return true;
    if (prm.persistent) return true;
    // Reached when outside or dead: removal waits until age 60, which gives a bullet fired from
    // off screen time to fly in.
    return prm.count < 60;
}

void Bullet::draw() {
    if (prm.type < 0 || prm.type >= BulletType::Count) {
        PrintDebugText("弾のtypeが不正です：%d\n", prm.type);
        return;
    }
    if (prm.color < 0 || prm.color >= 8) {
        PrintDebugText("弾のcolorが不正です：%d\n", prm.color);
        return;
    }
    bool blended = false;
    if (prm.additive || prm.type == BulletType::Laser) {
        SetBlendRule(2, (int)prm.alpha);
        blended = true;
    } else if (prm.alpha != 255.0f) {
        SetBlendRule(1, (int)prm.alpha);
        blended = true;
    }
    // A star spins 2 degrees per frame of age whatever its course; other kinds are turned a
    // quarter past their flight angle.
    float rotation = prm.type == BulletType::Star ? prm.count * 0.034906585f : prm.angle + 3.1415927f / 2;
    DrawImageRotatedFloat(prm.x, prm.y, prm.scale, rotation,
                          ImageBullet::getInstance().getHandle(prm.type, prm.color), 1, 0);
    if (blended) SetBlendRule(0, 0);
}

#include "EnemyAppearMgr.h"

#include "Image.h"
#include "kit/draw.h"
#include "kit/image.h"

bool EnemyAppearMgr::Factor::update() {
    if (frame++ == 63) return false;
    y -= 2;
    return true;
}

void EnemyAppearMgr::Factor::draw() {
    SetBlendRule(BLEND_ALPHA, 6 * frame);
    DrawImageRotated(static_cast<int>(x), static_cast<int>(y), 1, 0, Image::getInstance().enemyAppear, 1, 0);
    SetBlendRule(BLEND_NONE, 0);
}

bool EnemyAppearMgr::update() {
    for (auto it = factors.begin(); it != factors.end();) {
        if ((*it)->update()) {
            ++it;
        } else {
            it = factors.erase(it);
        }
    }
    return true;
}

void EnemyAppearMgr::draw() {
    for (auto& f : factors) f->draw();
}

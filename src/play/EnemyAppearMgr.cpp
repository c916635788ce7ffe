#include "play/EnemyAppearMgr.h"

#include "app/Helpers.h"
#include "app/Image.h"
#include "kit/draw.h"
#include "kit/image.h"

bool EnemyAppearMgr::Factor::update() {
    if (frame++ == 63) return false;
    y -= 2;
    return true;
}

void EnemyAppearMgr::Factor::draw() {
    SetBlendRule(BLEND_ALPHA, 6 * frame);
    // The position comes from the enemy script, which may place it beyond the int range.
    DrawImageRotated(saturatingInt(x), saturatingInt(y), 1, 0, Image::getInstance().enemyAppear, 1, 0);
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

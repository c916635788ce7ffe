/*
 * Runs the player: movement, shots, graze sparks, bomb, dress laser and drawing. update moves
 * first and fires afterwards, so new shots start from this frame's position and get their first
 * update at once. The player owns body, laser and bomb as raw pointers; bomb is null while none is
 * running, and update both starts it and deletes it when it is done.
 */
#include "play/Player.h"

#include <cmath>

#include "app/DebugMode.h"
#include "app/GameData.h"
#include "app/Image.h"
#include "app/Pad.h"
#include "app/PadButton.h"
#include "app/Replayer.h"
#include "app/SE.h"
#include "app/SavedData.h"
#include "kit/draw.h"
#include "kit/image.h"
#include "play/Bomb.h"
#include "play/Boss.h"
#include "play/GrazeEffect.h"
#include "play/IOnPlayerDiedListener.h"
#include "play/IShakeListener.h"
#include "play/ITalkStatusGettable.h"
#include "play/PlayerBody.h"
#include "play/PlayerShot.h"
#include "play/PlayerShotLaser.h"

Player::Player(IOnPlayerDiedListener* diedListener, IShakeListener* shakeListener)
    : hitMarkImage(LoadImageToHandle("dat/image/player/hitMark.png", 0)),
      body(new PlayerBody(this)),
      diedListener(diedListener),
      shakeListener(shakeListener),
      laser(new PlayerShotLaser(this)) {}

Player::~Player() {
    FreeImageHandle(hitMarkImage, 0);
    delete body;
    delete laser;
    delete bomb;
}

int Player::getPressingCount(int button) const { return Pad::getInstance().getPressingCount(button); }

bool Player::talking() const { return talkStatus != nullptr && talkStatus->isTalking(); }

bool Player::update() {
    move();
    body->update();
    int shot = getPressingCount(PadButton::Shot);
    // Fires on frames 1, 5, 9 and so on of a held button; not during a talk, and not in the dress,
    // where the laser takes over.
    if (shot % 4 == 1 && !dress && !talking()) fire();
    for (auto it = shots.begin(); it != shots.end();) {
        if ((*it)->update()) {
            ++it;
        } else {
            it = shots.erase(it);
        }
    }
    for (auto it = grazeSparks.begin(); it != grazeSparks.end();) {
        if ((*it)->update()) {
            ++it;
        } else {
            it = grazeSparks.erase(it);
        }
    }
    // A bomb resets the count further down in this same update, so its 400 frames are counted from
    // the next one.
    if (invincible) {
        invincibleCount += 1;
        if (invincibleCount == invincibleFrames) invincible = false;
    }
    if (bomb == nullptr) startBombIfAsked();
    if (bomb != nullptr) {
        // This runs on each frame of the bomb, not just its first.
        if (boss != nullptr) boss->disableSpellcard();
        if (!bomb->update()) {
            delete bomb;
            bomb = nullptr;
        }
    }
    if (SavedData::getInstance().itemEquipped[StoreItem::LaserDress] && !talking() &&
        getPressingCount(PadButton::Dress) == 1) {
        dress = !dress;
        SE::getInstance().request[SeId::Dress] = true;
        // draw squeezes the picture by this counter; with the increment below, the toggle frame
        // itself shows step 1 of 10.
        dressFrame = 0;
    }
    dressFrame += 1;
    if (dress) {
        laser->update();
        laserFiring = getPressingCount(PadButton::Shot) > 0;
    } else {
        laserFiring = false;
    }
    bool slow = getPressingCount(PadButton::Slow) > 0;
    if (slow) {
        // slowFade climbs to 32 and falls back by one a frame, so the rings and the hit mark fade
        // instead of switching.
        if (slowFade < 32) slowFade += 1;
    } else if (slowFade > 0) {
        slowFade -= 1;
    }
    float e = slow ? 0.7f : 1.0f;
    optionOffsetX = -40 * e;
    // The two options bob by up to 10 pixels once every 60 frames and move in to 0.7 of their
    // distance in slow mode.
    optionOffsetY = 10 * e * std::sin(frame * 0.10471976f) + 40 * e;
    frame += 1;
    return true;
}

void Player::move() {
    float dx = 0, dy = 0;
    if (getPressingCount(PadButton::Left) > 0) dx = -9;
    if (getPressingCount(PadButton::Right) > 0) dx += 9;
    if (getPressingCount(PadButton::Down) > 0) dy = 9;
    if (getPressingCount(PadButton::Up) > 0) dy -= 9;
    // Keeps the diagonal at the same speed: 9 / 1.414 is about 6.36 on each axis, which together
    // make 9 again.
    if (dx != 0 && dy != 0) {
        dx /= std::sqrt(2.0f);
        dy /= std::sqrt(2.0f);
    }
    if (getPressingCount(PadButton::Slow) > 0) {
        dx /= 3;
        dy /= 3;
    }
    x += dx;
    if (x < 63) x = 63;
    if (x > 833) x = 833;
    y += dy;
    if (y < 40) y = 40;
    if (y > 920) y = 920;
}

// A fresh press only; the stock pays first, then an emergency bomb of the store (the better one first).
void Player::startBombIfAsked() {
    if (getPressingCount(PadButton::Bomb) != 1 || talking()) return;
    auto& data = GameData::getInstance();
    auto& saved = SavedData::getInstance();
    bool blessing = saved.itemEquipped[StoreItem::Blessing];
    bool blessingPlus = saved.itemEquipped[StoreItem::BlessingPlus];
    // A bomb costs three from the stock; with fewer, only an equipped store bomb can stand in.
    if (data.bombs < 3 && !blessing && !blessingPlus) return;
    if (data.bombs >= 3) {
        data.bombs -= 3;
    } else {
        int item = blessingPlus ? StoreItem::BlessingPlus : StoreItem::Blessing;
        saved.itemEquipped[item] = 0;
        saved.itemOwned[item] = 0;
        // Leaves the mark that Pause::restoreStoreBombs reads to give the item back after a death.
        data.markStoreBombUsed(item);
    }
    invincible = true;
    invincibleCount = 0;
    invincibleFrames = 400;
    Replayer::getInstance().header.bombs += 1;
    bomb = new Bomb(this);
    shakeListener->shake(0);
}

// Only tells the bomb; the object goes when its update returns false.
void Player::cancelBomb() {
    if (bomb != nullptr) bomb->cancel();
}

// Adds two straight and two tail shots, and a wider straight pair from 100 power. Slow mode
// narrows the spread: the inner pair goes from 25 to about 8.3 pixels off centre, the tails from
// 40 to 28.
void Player::fire() {
    bool slow = getPressingCount(PadButton::Slow) > 0;
    float s = slow ? 3.0f : 1.0f;
    float f = slow ? 0.7f : 1.0f;
    auto& data = GameData::getInstance();
    int level = data.getPowerLevel();
    // The level has to stay within 0 to 5, the size of these tables.
    static const float straightTable[6] = {54, 28, 29, 30, 31, 32};
    static const float tailTable[6] = {21, 23, 26, 28, 31, 32};
    float straight = straightTable[level];
    float tail = tailTable[level];
    const auto& saved = SavedData::getInstance();
    // Both items stack: a straight value of 30 becomes 30.9 and then 31.827.
    for (int item : {(int)StoreItem::Guts, (int)StoreItem::GutsPlus}) {
        if (!saved.itemEquipped[item]) continue;
        straight = (float)(straight * 1.03);
        tail = (float)(tail * 1.02);
    }
    shots.push_back(std::make_shared<PlayerShotStraight>(x - 25 / s, y - 25, straight));
    shots.push_back(std::make_shared<PlayerShotStraight>(x + 25 / s, y - 25, straight));
    shots.push_back(std::make_shared<PlayerShotTail>(x - 40 * f, y + 40 * f, tail));
    shots.push_back(std::make_shared<PlayerShotTail>(x + 40 * f, y + 40 * f, tail));
    if (data.power >= 100) {
        shots.push_back(std::make_shared<PlayerShotStraight>(x - 70 / s, y - 5, straight));
        shots.push_back(std::make_shared<PlayerShotStraight>(x + 70 / s, y - 5, straight));
    }
    SE::getInstance().request[SeId::PlayerShot] = true;
}

// The player itself does not change: the game scene opens the after-death menu.
void Player::hit() {
    Replayer::getInstance().header.misses += 1;
    SE::getInstance().request[SeId::PlayerDead] = true;
    // The debug switch stops only the report; the miss is still counted and heard.
    if (!DebugMode::getInstance().invincible) diedListener->onPlayerDied();
}

void Player::graze() {
    grazeSparks.push_back(std::make_shared<GrazeEffect>(x, y));
    SE::getInstance().request[SeId::Graze] = true;
}

float Player::getHitRadius() {
    const auto& saved = SavedData::getInstance();
    float r = 4.85f;
    if (saved.itemEquipped[StoreItem::Jacket]) r = 4.365f;
    // With both jackets the radius is 4.365 * 0.9, about 3.93; the second alone gives 4.85 * 0.9 =
    // 4.365.
    if (saved.itemEquipped[StoreItem::JacketPlus]) r = r * 0.9f;
    return r;
}

float Player::getBombHalfWidth() { return bomb != nullptr ? bomb->getHalfWidth() : 0.0f; }

void Player::draw() {
    const Image& image = Image::getInstance();
    if (laserFiring) laser->draw();
    SetBlendRule(1, slowFade * 4);
    // Two copies turn against each other, one full turn in 240 frames.
    DrawImageRotatedFloat(x, y, 1, frame * 0.02617994f, image.playerRing, 1);
    DrawImageRotatedFloat(x, y, 1, frame * -0.02617994f, image.playerRing, 1);
    SetBlendRule(0, 0);
    for (auto& g : grazeSparks) g->draw();
    for (auto& s : shots) s->draw();
    // Returning here makes only the options and the body blink; laser, rings, sparks and shots are
    // already drawn.
    if (invincible && frame % 2 == 0) return;  // blink
    DrawImageRotatedFloat(x + optionOffsetX, y + optionOffsetY, 1, 0, image.playerBulletBall, 1);
    DrawImageRotatedFloat(x - optionOffsetX, y + optionOffsetY, 1, 0, image.playerBulletBall, 1);
    int picture = body->getImage();
    if (dressFrame >= 10) {
        DrawImageRotatedFloat(x, y, 1, 0, picture, 1);
        return;
    }
    // Squeezed sideways for the first frames after a dress toggle.
    int w = 0, h = 0;
    QueryImageSize(picture, &w, &h);
    // Multiplying before dividing keeps the steps: for a picture 64 wide at frame 5, 32 * 5 / 10
    // is 16.
    int half = (w / 2 * dressFrame) / 10;
    int hh = h / 2;
    DrawImageQuad((int)(x - half), (int)(y - hh), (int)(x + half), (int)(y - hh), (int)(x + half),
                  (int)(y + hh), (int)(x - half), (int)(y + hh), picture, 1);
}

void Player::drawTop() {
    // Halving before multiplying gives steps of 16, one every second frame of the fade.
    SetBlendRule(1, (slowFade / 2) * 16);
    DrawImageRotated((int)x, (int)y, 1, frame * 0.034906585f, hitMarkImage, 1);
    SetBlendRule(0, 0);
    if (bomb != nullptr) bomb->draw();
}

/*
 * Spawns, runs and damages the enemies of one chapter. The script table is loaded by initialize,
 * and update then resolves hits on the enemies already present, spawns those due at the current
 * counter value, and moves them all, erasing the ones that report themselves dead. The kill paths
 * of shots, bomb and laser share destroy for burst, sound and drop, while each caller scores and
 * removes the enemy itself. The enemy list is also published to Calculator for as long as this
 * object lives.
 */
#include "play/EnemyMgr.h"

#include "app/GameCounter.h"
#include "app/GameData.h"
#include "app/Helpers.h"
#include "app/PadButton.h"
#include "app/SE.h"
#include "app/SavedData.h"
#include "play/BulletEffectRegistable.h"
#include "play/Calculator.h"
#include "play/ItemRegistable.h"
#include "play/Player.h"
#include "play/PlayerShot.h"

EnemyMgr::EnemyMgr(BarrageRegistable* barrageRegistable, Player* player, ItemRegistable* itemRegistable,
                   BulletEffectRegistable* bulletEffectRegistable)
    : barrageRegistable(barrageRegistable),
      player(player),
      itemRegistable(itemRegistable),
      bulletEffectRegistable(bulletEffectRegistable) {
    Calculator::getInstance().enemies = &enemies;
}

EnemyMgr::~EnemyMgr() {
    // The target finder must not keep reading a list that is gone.
    auto& calculator = Calculator::getInstance();
    // Cleared only if it still points here, so a list registered later by another manager is left
    // alone.
    if (calculator.enemies == &enemies) calculator.enemies = nullptr;
}

bool EnemyMgr::initialize() {
    const GameData& data = GameData::getInstance();
    records = loadEnemyScript(data.level, data.stage);
    return records != nullptr;
}

void EnemyMgr::finalize() { records.reset(); }

bool EnemyMgr::update() {
    // Runs before the moves below, so hits are judged at the positions left by the previous
    // update.
    checkCollisions();
    int t = GameCounter::getInstance().get();
    if (records) {
        for (const EnemyAppearRecord& r : *records) {
            // Compared in 64 bits: a spawn frame near the top of the range cannot overflow the test.
            if (static_cast<long long>(r.spawnFrame) == static_cast<long long>(t) + 64) {
                appearMgr.add(static_cast<float>(static_cast<long long>(r.x) + r.xSpread),
                              static_cast<float>(static_cast<long long>(r.y) + r.ySpread));
            }
            // The whole table is scanned each update, so records need no time order and several
            // may share a frame. A new enemy already gets its first update in the loop below.
            if (r.spawnFrame == t) enemies.push_back(std::make_shared<Enemy>(r, barrageRegistable));
        }
    }
    for (auto it = enemies.begin(); it != enemies.end();) {
        if ((*it)->update()) {
            ++it;
        } else {
            it = enemies.erase(it);
        }
    }
    disappearEffects.update();
    appearMgr.update();
    return true;
}

void EnemyMgr::draw() {
    appearMgr.draw();
    for (auto& e : enemies) e->draw();
    disappearEffects.draw();
}

void EnemyMgr::drawGauges() {
    for (auto& e : enemies) e->drawGauge();
}

void EnemyMgr::killAll() {
    for (auto& e : enemies) {
        disappearEffects.add(e->x, e->y);
        // A barrage may still hold the enemy after the list is cleared, so the flag must tell it.
        e->alive = false;
    }
    enemies.clear();
}

void EnemyMgr::checkCollisions() {
    checkShots();
    checkBomb();
    checkDressLaser();
    checkContact();
}

// Leaves the list untouched because the callers are iterating over it and must take the next
// position from erase themselves.
void EnemyMgr::destroy(Enemy& e) {
    disappearEffects.add(e.x, e.y);
    SE::getInstance().request[SeId::Disappear] = true;
    itemRegistable->registerItem(e.x, e.y, e.record.itemDrop);
    e.alive = false;
}

void EnemyMgr::checkShots() {
    const auto& saved = SavedData::getInstance();
    // Multiplies a hitSize the items have already enlarged: with both equipped, 60 + 40 = 100
    // becomes 144 here.
    float factor = 1;
    if (saved.itemEquipped[StoreItem::Pheromone]) factor *= 1.2f;
    if (saved.itemEquipped[StoreItem::PheromonePlus]) factor *= 1.2f;
    auto& shots = player->getShotList();
    auto& se = SE::getInstance();
    GameData& data = GameData::getInstance();
    for (auto shotIt = shots.begin(); shotIt != shots.end();) {
        PlayerShot& shot = **shotIt;
        bool struck = false;
        for (auto it = enemies.begin(); it != enemies.end(); ++it) {
            Enemy& e = **it;
            if (e.notYetEntered) continue;
            if (!isSweptHit(shot.x, shot.y, shot.speed, shot.angle, shot.size, e.x, e.y, e.hitSize * factor))
                continue;
            // Erasing may drop the last other reference, and e.x and e.y are still read after
            // that.
            std::shared_ptr<Enemy> keep = *it;  // the enemy may leave the list below
            e.hp -= shot.damage;
            int percent = saturatingInt(e.hp * 100 / e.maxHp);
            int max = saturatingInt(e.maxHp);  // a script's hp of 2^31 - 1 is 2^31 as a float
            if (e.hp <= 0) {
                destroy(e);
                enemies.erase(it);
                data.addScore(1, ScoreCategory::EnemyKill);
            }
            shotIt = shots.erase(shotIt);
            bulletEffectRegistable->registerDisappearEffect(e.x, e.y);
            // With 70 of 600 hit points left the final sound plays; 7 of 60 is the same share, but
            // max is under 500, so the normal one does.
            se.request[percent < 15 && max >= 500 ? SeId::HitFinal : SeId::Hit] = true;
            data.addScore(1, ScoreCategory::EnemyHit);
            struck = true;
            // A shot strikes one enemy at most, the first match in list order. Leaving here is
            // also required, since both iterators may have been erased.
            break;
        }
        if (!struck) ++shotIt;
    }
}

void EnemyMgr::checkBomb() {
    if (!player->isBombing()) return;
    float px = player->getX(), py = player->getY();
    float w = player->getBombHalfWidth();
    GameData& data = GameData::getInstance();
    for (auto it = enemies.begin(); it != enemies.end();) {
        Enemy& e = **it;
        // The bomb covers a column of half width w from the player's height upwards, and damages
        // everything in it on each update while it lasts.
        if (e.notYetEntered || e.x < px - w || e.x > px + w || e.y > py) {
            ++it;
            continue;
        }
        e.hp -= player->getBombDamage();
        data.addScore(1, ScoreCategory::EnemyHit);
        if (e.hp <= 0) {
            data.addScore(1, ScoreCategory::EnemyKill);
            destroy(e);
            it = enemies.erase(it);
        } else {
            ++it;
        }
    }
}

void EnemyMgr::checkDressLaser() {
    if (!player->laserFiring) return;
    float px = player->getX(), py = player->getY();
    float d = player->getPressingCount(PadButton::Slow) > 0 ? 20.0f : 38.0f;
    const float beams[2] = {px + d, px - d};  // right first
    auto& se = SE::getInstance();
    for (auto it = enemies.begin(); it != enemies.end();) {
        Enemy& e = **it;
        bool struck = false;
        for (float c : beams) {
            // Here hitSize is a half width, so both beams can strike one enemy in the same update
            // and deal double damage. With beams at 280 and 320, an enemy at 310 with hitSize 60
            // spans 250 to 370 and takes both.
            if (py > e.y && e.x - e.hitSize < c && c < e.x + e.hitSize) {
                e.hp -= getShotDamageFactor();
                bulletEffectRegistable->registerDisappearEffect(c, e.y);
                struck = true;
            }
        }
        if (e.hp <= 0) {
            GameData::getInstance().addScore(1, ScoreCategory::EnemyKill);
            destroy(e);
            it = enemies.erase(it);
            continue;
        }
        if (struck) se.request[saturatingInt(e.hp * 100 / e.maxHp) < 15 ? SeId::HitFinal : SeId::Hit] = true;
        ++it;
    }
}

void EnemyMgr::checkContact() {
    float r = player->getHitRadius() + 10;
    for (auto& e : enemies) {
        // Asked again for each enemy, so invincibility that begins during the loop stops further
        // hits.
        if (!e->alive || player->isInvincible()) continue;
        float dx = e->x - player->getX(), dy = e->y - player->getY();
        // Squared distances avoid a root; exactly touching does not count.
        if (r * r > dx * dx + dy * dy) player->hit();
    }
}

/*
 * Folds the play state into one 64-bit number, step by step: run values, counter, player,
 * barrages, boss. Each step builds on the hash so far, so the order of the values matters, and
 * reordering or adding one makes new digests incomparable with stored ones. countsOf walks the
 * same scene for plain numbers.
 */
#include "play/PlayStateHash.h"

#include <cstring>

#include "app/GameCounter.h"
#include "app/GameData.h"
#include "barrage/Barrage.h"
#include "barrage/BarrageBoss.h"
#include "play/Boss.h"
#include "play/BulletKilledEffectMgr.h"
#include "play/GameScene.h"
#include "play/Player.h"
#include "play/PlayerShot.h"

// Takes the eight bytes from the lowest up by shifting, so the result does not depend on the byte
// order of the machine.
uint64_t PlayStateHash::mix(uint64_t hash, uint64_t value) {
    for (int i = 0; i < 8; i++) {
        hash ^= (value >> (8 * i)) & 0xFF;
        hash *= 1099511628211ull;
    }
    return hash;
}

uint64_t PlayStateHash::mixFloat(uint64_t hash, float value) {
    // Hashes the exact bits, so the smallest difference counts, and 0.0 and -0.0 differ.
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return mix(hash, bits);
}

uint64_t PlayStateHash::mixBarrage(uint64_t h, Barrage& barrage) {
    h = mix(h, static_cast<uint32_t>(barrage.frameCount));
    // Dead bullets still in the list go in too, and the order of the list matters.
    for (const Bullet* b : barrage.bullets) {
        const BulletPrm& q = b->prm;
        for (int v : {q.count, q.type, q.color, q.state, static_cast<int>(q.alive)})
            h = mix(h, static_cast<uint32_t>(v));
        for (float f : {q.x, q.y, q.speed, q.angle}) h = mixFloat(h, f);
    }
    return h;
}

uint64_t PlayStateHash::of(const GameScene& scene) {
    uint64_t h = START;
    const GameData& d = GameData::getInstance();
    // The cast to 32 bits stops a negative value from being sign-extended: -1 goes in as
    // 0xFFFFFFFF.
    for (int v :
         {d.score, d.power, d.graze, d.pointItems, d.bombs, d.money, d.stage, d.level, d.storeBombsUsed})
        h = mix(h, static_cast<uint32_t>(v));
    for (int v : d.categoryScore) h = mix(h, static_cast<uint32_t>(v));
    h = mix(h, static_cast<uint32_t>(GameCounter::getInstance().get()));

    const Player& p = *scene.getPlayer();
    h = mixFloat(h, p.x);
    h = mixFloat(h, p.y);
    for (int v : {p.frame, p.invincibleCount, p.invincibleFrames, p.invincible ? 1 : 0, p.bomb ? 1 : 0,
                  p.dress ? 1 : 0, static_cast<int>(p.shots.size()), static_cast<int>(p.grazeSparks.size())})
        h = mix(h, static_cast<uint32_t>(v));
    for (const auto& shot : p.shots) {
        h = mixFloat(h, shot->x);
        h = mixFloat(h, shot->y);
    }

    for (Barrage* barrage : scene.getBarrages()) h = mixBarrage(h, *barrage);

    // The scene must have a boss object here, even an inactive one; countsOf accepts a null one.
    const Boss& boss = *scene.getBoss();
    for (float f : {boss.x, boss.y, boss.hp}) h = mixFloat(h, f);
    h = mix(h, boss.active ? 1 : 0);
    if (boss.barrage) h = mixBarrage(h, *boss.barrage);
    return h;
}

PlayStateCounts PlayStateHash::countsOf(const GameScene& scene) {
    PlayStateCounts c;
    for (Barrage* barrage : scene.getBarrages()) {
        for (const Bullet* b : barrage->bullets) c.bullets += b->prm.alive ? 1 : 0;
    }
    if (const Boss* boss = scene.getBoss(); boss && boss->barrage) {
        for (const Bullet* b : boss->barrage->bullets) c.bullets += b->prm.alive ? 1 : 0;
    }
    c.shots = static_cast<int>(scene.getPlayer()->shots.size());
    c.effects = static_cast<int>(scene.getBulletEffects().size() +
                                 BulletKilledEffectMgr::getInstance().getEffects().size());
    return c;
}

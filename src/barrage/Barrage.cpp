/*
 * Runs the part of a barrage's frame that is the same for all difficulties, and owns the fired
 * bullets. BarrageBoss runs one pattern through runPattern, then moveBullets, then the update
 * here, which tests graze, hit and bomb and leaves the list sorted for drawBullets. The bullet
 * list is the shared state: a step that drops a bullet from it also deletes the bullet. Bomb
 * clearing differs, as it only marks bullets and leaves them in the list.
 */
#include "barrage/Barrage.h"

#include "app/BulletType.h"
#include "app/GameData.h"
#include "app/Helpers.h"
#include "play/BulletEffectRegistable.h"
#include "play/BulletKilledEffectMgr.h"
#include "play/IPlayerInfoGettable.h"

namespace {
// Bucket of each kind for the draw-order sort, biggest draw-order size first; an unknown kind sorts last.
constexpr int bucketCount = 10;
// The table must stay in step with bulletDrawOrderSizes: kind 12 has size 32 and gets bucket 0,
// kinds 0 and 13 both have size 3 and share bucket 8, and bucket 9 is left for unknown kinds.
int bucketOf(int type) {
    static const int buckets[BulletType::Count] = {8, 7, 7, 7, 6, 6, 5, 5, 4, 3, 2, 1, 0, 8, 6, 6, 5};
    return (type >= 0 && type < BulletType::Count) ? buckets[type] : bucketCount - 1;
}
}  // namespace

namespace {
// An unknown kind gets -1, below the smallest real size of 3, so it lands last here just as it
// does in bucketOf.
float drawOrderSize(int type) {
    return (type >= 0 && type < BulletType::Count) ? bulletDrawOrderSizes[type] : -1.0f;
}
}  // namespace

// Strictly greater, so two bullets of equal size compare false both ways, as a standard sort
// requires of its comparison.
bool compareBulletSize(const Bullet* a, const Bullet* b) {
    return drawOrderSize(a->prm.type) > drawOrderSize(b->prm.type);
}

// work2, work3 and frameCount are zeroed too, so a pattern never reads leftover memory.
Barrage::Barrage(IPlayerInfoGettable* player, BulletEffectRegistable* effects)
    : player(player), effects(effects) {
    // Only stores member pointers and calls no pattern, so it can run here although the derived
    // object is not built yet.
    registerBarrages();
}

// Bullets still in flight leave a killed effect. The effects are added first because they read
// position and colour from bullets that the second loop deletes.
Barrage::~Barrage() {
    auto& killed = BulletKilledEffectMgr::getInstance();
    for (Bullet* b : bullets) killed.add(b->prm.x, b->prm.y, b->prm.color);
    for (Bullet* b : bullets) delete b;
}

// The position in the list is the slot number that runPattern uses, without a bounds check, so the
// order must stay unbroken from 0 to 99. The constructor already calls this; another call would
// append a second hundred behind the first.
void Barrage::registerBarrages() {
    patterns.reserve(100);
    // The slots are virtual, so calling through this pointer reaches the difficulty class's
    // override, not a body in Barrage.
    patterns.push_back(&Barrage::Barrage000);
    patterns.push_back(&Barrage::Barrage001);
    patterns.push_back(&Barrage::Barrage002);
    patterns.push_back(&Barrage::Barrage003);
    patterns.push_back(&Barrage::Barrage004);
    patterns.push_back(&Barrage::Barrage005);
    patterns.push_back(&Barrage::Barrage006);
    patterns.push_back(&Barrage::Barrage007);
    patterns.push_back(&Barrage::Barrage008);
    patterns.push_back(&Barrage::Barrage009);
    patterns.push_back(&Barrage::Barrage010);
    patterns.push_back(&Barrage::Barrage011);
    patterns.push_back(&Barrage::Barrage012);
    patterns.push_back(&Barrage::Barrage013);
    patterns.push_back(&Barrage::Barrage014);
    patterns.push_back(&Barrage::Barrage015);
    patterns.push_back(&Barrage::Barrage016);
    patterns.push_back(&Barrage::Barrage017);
    patterns.push_back(&Barrage::Barrage018);
    patterns.push_back(&Barrage::Barrage019);
    patterns.push_back(&Barrage::Barrage020);
    patterns.push_back(&Barrage::Barrage021);
    patterns.push_back(&Barrage::Barrage022);
    patterns.push_back(&Barrage::Barrage023);
    patterns.push_back(&Barrage::Barrage024);
    patterns.push_back(&Barrage::Barrage025);
    patterns.push_back(&Barrage::Barrage026);
    patterns.push_back(&Barrage::Barrage027);
    patterns.push_back(&Barrage::Barrage028);
    patterns.push_back(&Barrage::Barrage029);
    patterns.push_back(&Barrage::Barrage030);
    patterns.push_back(&Barrage::Barrage031);
    patterns.push_back(&Barrage::Barrage032);
    patterns.push_back(&Barrage::Barrage033);
    patterns.push_back(&Barrage::Barrage034);
    patterns.push_back(&Barrage::Barrage035);
    patterns.push_back(&Barrage::Barrage036);
    patterns.push_back(&Barrage::Barrage037);
    patterns.push_back(&Barrage::Barrage038);
    patterns.push_back(&Barrage::Barrage039);
    patterns.push_back(&Barrage::Barrage040);
    patterns.push_back(&Barrage::Barrage041);
    patterns.push_back(&Barrage::Barrage042);
    patterns.push_back(&Barrage::Barrage043);
    patterns.push_back(&Barrage::Barrage044);
    patterns.push_back(&Barrage::Barrage045);
    patterns.push_back(&Barrage::Barrage046);
    patterns.push_back(&Barrage::Barrage047);
    patterns.push_back(&Barrage::Barrage048);
    patterns.push_back(&Barrage::Barrage049);
    patterns.push_back(&Barrage::Barrage050);
    patterns.push_back(&Barrage::Barrage051);
    patterns.push_back(&Barrage::Barrage052);
    patterns.push_back(&Barrage::Barrage053);
    patterns.push_back(&Barrage::Barrage054);
    patterns.push_back(&Barrage::Barrage055);
    patterns.push_back(&Barrage::Barrage056);
    patterns.push_back(&Barrage::Barrage057);
    patterns.push_back(&Barrage::Barrage058);
    patterns.push_back(&Barrage::Barrage059);
    patterns.push_back(&Barrage::Barrage060);
    patterns.push_back(&Barrage::Barrage061);
    patterns.push_back(&Barrage::Barrage062);
    patterns.push_back(&Barrage::Barrage063);
    patterns.push_back(&Barrage::Barrage064);
    patterns.push_back(&Barrage::Barrage065);
    patterns.push_back(&Barrage::Barrage066);
    patterns.push_back(&Barrage::Barrage067);
    patterns.push_back(&Barrage::Barrage068);
    patterns.push_back(&Barrage::Barrage069);
    patterns.push_back(&Barrage::Barrage070);
    patterns.push_back(&Barrage::Barrage071);
    patterns.push_back(&Barrage::Barrage072);
    patterns.push_back(&Barrage::Barrage073);
    patterns.push_back(&Barrage::Barrage074);
    patterns.push_back(&Barrage::Barrage075);
    patterns.push_back(&Barrage::Barrage076);
    patterns.push_back(&Barrage::Barrage077);
    patterns.push_back(&Barrage::Barrage078);
    patterns.push_back(&Barrage::Barrage079);
    patterns.push_back(&Barrage::Barrage080);
    patterns.push_back(&Barrage::Barrage081);
    patterns.push_back(&Barrage::Barrage082);
    patterns.push_back(&Barrage::Barrage083);
    patterns.push_back(&Barrage::Barrage084);
    patterns.push_back(&Barrage::Barrage085);
    patterns.push_back(&Barrage::Barrage086);
    patterns.push_back(&Barrage::Barrage087);
    patterns.push_back(&Barrage::Barrage088);
    patterns.push_back(&Barrage::Barrage089);
    patterns.push_back(&Barrage::Barrage090);
    patterns.push_back(&Barrage::Barrage091);
    patterns.push_back(&Barrage::Barrage092);
    patterns.push_back(&Barrage::Barrage093);
    patterns.push_back(&Barrage::Barrage094);
    patterns.push_back(&Barrage::Barrage095);
    patterns.push_back(&Barrage::Barrage096);
    patterns.push_back(&Barrage::Barrage097);
    patterns.push_back(&Barrage::Barrage098);
    patterns.push_back(&Barrage::Barrage099);
}

// Graze comes before hit because checkHit may delete the bullet: one that touches the player this
// frame can still score its graze. Hit also comes before bomb, so a bullet inside the bomb's strip
// can still strike in the frame that marks it. Sorting last spares it the bullets just deleted.
bool Barrage::update() {
    checkGraze();
    checkHit();
    checkBomb();
    sortBullets();
    return true;
}

void Barrage::checkGraze() {
    for (Bullet* b : bullets) {
        BulletPrm& p = b->prm;
        if (!p.hittable || !p.grazable) continue;
        // Both radii are doubled for the call, here and in checkHit, so the two tests differ only
        // in which player radius they use.
        if (isSweptHit(p.x, p.y, p.speed, p.angle, 2 * p.hitRadius, player->getX(), player->getY(),
                       2 * player->getGrazeRadius())) {
            GameData::getInstance().addGraze();
            // Clearing the flag keeps a bullet that stays near the player from scoring a graze on
            // each following frame.
            p.grazable = 0;
            player->graze();
        }
    }
}

// A bullet that reaches the player goes, invincible or not, unless it is persistent.
void Barrage::checkHit() {
    // The callback's answer decides the bullet's place in the list: false drops the pointer, so
    // that path must delete the bullet, and the paths returning true must not.
    bullets.compact([this](Bullet* b) {
        const BulletPrm& p = b->prm;
        if (!p.hittable) return true;
        if (!isSweptHit(p.x, p.y, p.speed, p.angle, 2 * p.hitRadius, player->getX(), player->getY(),
                        2 * player->getHitRadius()))
            return true;
        // Invincibility is asked again for each bullet that touches, so a change made by hit()
        // already counts for the next one in the same walk.
        if (!player->isInvincible()) player->hit();
        // A persistent bullet stays in the list and is tested again next frame.
        if (p.persistent) return true;
        delete b;
        return false;
    });
}

// The bomb's strip: its width about the player, from the player up to the top of the field, edges included.
void Barrage::checkBomb() {
    // Hittable is not consulted, so bullets that cannot hit are erased as well; only persistent
    // ones are exempt.
    for (Bullet* b : bullets) {
        BulletPrm& p = b->prm;
        if (p.persistent) continue;
        if (!player->isBombing()) continue;
        float px = player->getX(), py = player->getY(), h = player->getBombHalfWidth();
        // With the player at x 200 and a half width of 50, bullets from x 150 to 250 are taken.
        // There is no upper limit on height, so bullets above the field's top edge count too.
        if (px - h <= p.x && p.x <= px + h && p.y <= py) {
            // Only a mark: the bullet stays in the list, so the walk and the later sort still see
            // it.
            p.alive = 0;
            if (effects != nullptr) effects->registerBulletEffect(p.x, p.y, 1);
            GameData::getInstance().addScore(1.0, ScoreCategory::BulletErase);
        }
    }
}

// Stable bucket sort by draw-order size, biggest first: O(n), allocation-free once warmed up.
void Barrage::sortBullets() {
    std::vector<Bullet*>& items = bullets.storage();
    size_t n = items.size();
    if (n < 2) return;
    // One entry more than there are buckets, because counts are stored one place up; after the
    // summing, start[k] is the number of bullets in buckets before k.
    size_t start[bucketCount + 1] = {};
    for (Bullet* b : items) start[bucketOf(b->prm.type) + 1]++;
    // Example: kinds 0, 12 and 6 fall in buckets 8, 0 and 5. The sums give start[0] = 0, start[5]
    // = 1 and start[8] = 2, so the order becomes 12, 6, 0.
    for (int k = 0; k < bucketCount; k++) start[k + 1] += start[k];
    sortScratch.resize(n);
    // Walking in list order and advancing the bucket's start after each placement keeps bullets of
    // one bucket in their former order.
    for (Bullet* b : items) sortScratch[start[bucketOf(b->prm.type)]++] = b;
    // The swap leaves the old order in sortScratch as plain leftover pointers. They own nothing
    // and are overwritten at the next sort before being read.
    items.swap(sortScratch);
}

// Unlike the destructor, this leaves the barrage usable. The effect must be added before the
// delete, which ends the bullet's data.
void Barrage::clearBullets() {
    auto& killed = BulletKilledEffectMgr::getInstance();
    for (Bullet* b : bullets) {
        killed.add(b->prm.x, b->prm.y, b->prm.color);
        delete b;
    }
    // The list holds pointers to deleted bullets until this line, so nothing may walk it in
    // between.
    bullets.clear();
}

// BarrageBoss calls this after the pattern, so bullets fired this frame move once before they are
// tested. Bullets appended during the walk are moved in the same pass.
void Barrage::moveBullets() {
    bullets.compact([](Bullet* b) {
        if (b->update()) return true;
        delete b;
        return false;
    });
}

// Draws in list order, so after a sort the small bullets come last and are painted over the big
// ones.
void Barrage::drawBullets() {
    for (Bullet* b : bullets) b->draw();
}

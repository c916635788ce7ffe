/*
 * Emits and owns the sparks: start only arms the counter, and update creates, moves and deletes
 * them.
 */
#include "play/BossDeathParticleMgr.h"

BossDeathParticleMgr::~BossDeathParticleMgr() {
    for (BossDeathParticle* p : particles) delete p;
}

void BossDeathParticleMgr::start(float cx, float cy) {
    x = cx;
    y = cy;
    count = 1;
}

bool BossDeathParticleMgr::update() {
    // Counting comes before the test, so after start sets 1 the sparks appear at counts 2 to 30.
    if (count > 0) count += 1;
    if (count > 0 && count <= 30) {
        for (int i = 0; i < 20; i++) particles.push_back(new BossDeathParticle(x, y));
    }
    for (auto it = particles.begin(); it != particles.end();) {
        if ((*it)->update()) {
            ++it;
        } else {
            delete *it;
            it = particles.erase(it);
        }
    }
    return true;
}

void BossDeathParticleMgr::draw() {
    for (BossDeathParticle* p : particles) p->draw();
}

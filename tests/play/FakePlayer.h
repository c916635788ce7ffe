// A scripted stand-in for the player, for tests of everything that reads it.
#pragma once
#include "play/IPlayerInfoGettable.h"

// The fields are the answers: a test changes one and the next getter call returns it. hit and
// graze only count, without looking at invincible.
struct FakePlayer : IPlayerInfoGettable {
    float x = 448, y = 768;
    float hitRadius = 4.85f, grazeRadius = 35;
    bool invincible = false, bombing = false;
    float bombHalfWidth = 0;
    int hits = 0, grazes = 0;
    std::list<std::shared_ptr<PlayerShot>> shots;

    void hit() override { hits++; }
    void graze() override { grazes++; }
    // Hands out the list itself, so a shot erased by the caller is gone from shots too.
    std::list<std::shared_ptr<PlayerShot>>& getShotList() override { return shots; }
    float getX() override { return x; }
    float getY() override { return y; }
    float getHitRadius() override { return hitRadius; }
    float getGrazeRadius() override { return grazeRadius; }
    bool isInvincible() override { return invincible; }
    bool isBombing() override { return bombing; }
    // Fixed, unlike the width, which starts at 0 and has to be set along with bombing.
    float getBombDamage() override { return 100; }
    float getBombHalfWidth() override { return bombHalfWidth; }
};

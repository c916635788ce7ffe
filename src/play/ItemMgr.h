// The items on the field (stand-in: drops are counted, no item appears yet).
#pragma once
#include "Task.h"

class Player;

class ItemMgr : public Task {
  public:
    explicit ItemMgr(Player* player) : player(player) {}
    void addItems(float, float, int) { drops += 1; }
    bool update() override { return true; }
    void draw() override {}

    Player* player;
    int drops = 0;
};

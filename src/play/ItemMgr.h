// The items on the field (stand-in: each drop is kept as its code; nothing moves or is drawn yet).
#pragma once
#include <list>

#include "Task.h"

class Player;

class ItemMgr : public Task {
  public:
    explicit ItemMgr(Player* player) : player(player) {}
    void addItems(float, float, int itemDrop) { items.push_back(itemDrop); }
    bool update() override { return true; }
    void draw() override {}

    Player* player;
    std::list<int> items;
};

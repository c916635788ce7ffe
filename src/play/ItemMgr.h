// The items on the field: drops by code, attraction and auto-collection, pick-up and its effects.
#pragma once
#include <list>
#include <memory>

#include "app/Task.h"
#include "play/Item.h"

class Player;

class ItemMgr : public Task {
  public:
    explicit ItemMgr(Player* player) : player(player) {}
    void addItems(float x, float y, int itemDrop);  // an unknown code drops nothing
    bool update() override;
    void draw() override;

    Player* player;
    std::list<std::unique_ptr<Item>> items;

  private:
    void pickUp(const Item& item);
};

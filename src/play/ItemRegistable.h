// Item drops by drop code, handed to the game scene.
#pragma once

class ItemRegistable {
  public:
    virtual void registerItem(float x, float y, int itemDrop) = 0;

  protected:
    ~ItemRegistable() = default;
};

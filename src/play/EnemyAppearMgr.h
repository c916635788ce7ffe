// Warning signs that rise to where an enemy is about to appear.
#pragma once
#include <list>
#include <memory>

#include "app/Task.h"

class EnemyAppearMgr : public Task {
  public:
    // One sign; it lives 64 updates and rises 2 pixels a frame.
    class Factor : public Task {
      public:
        Factor(float x, float y) : x(x), y(y) {}
        bool update() override;
        void draw() override;

        int frame = 0;
        float x, y;
    };

    // A sign for an enemy appearing at (x, y); it starts 128 pixels below that point.
    void add(float x, float y) { factors.push_back(std::make_unique<Factor>(x, y + 128)); }
    bool update() override;
    void draw() override;

    std::list<std::unique_ptr<Factor>> factors;
};

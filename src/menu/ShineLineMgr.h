// The title menu's shine: lines born around a point that run into it, over a flickering glow.
#pragma once
#include <list>
#include <memory>

#include "menu/ShineLine.h"

class ShineLineMgr {
  public:
    ShineLineMgr();  // loads the glow
    ~ShineLineMgr();
    ShineLineMgr(const ShineLineMgr&) = delete;
    ShineLineMgr& operator=(const ShineLineMgr&) = delete;

    void update();  // three new lines, then every line; finished lines are deleted
    void draw();
    void spawn();  // one inward line somewhere in the 500 x 500 square around the centre
    int getCount() const { return count; }

  private:
    std::list<std::unique_ptr<ShineLine>> lines;
    int count = 0;
    int glow = -1;
};

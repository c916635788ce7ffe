// What the game scene plays: chapter, difficulty, single-chapter run, practised spell card.
#pragma once
#include "app/ScenePrmBase.h"

class GameScenePrm : public ScenePrmBase {
  public:
    GameScenePrm();  // the caller fills all four fields
    GameScenePrm(int stage, int level);

    int stage = 0;        // chapter 0..6
    int level = 0;        // difficulty
    int singleStage = 0;  // 1: play this one chapter and go back
    int spellId = -1;     // -1 ordinary play, else the spell card to practise
};

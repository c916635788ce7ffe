/*
 * Prepares ordinary play, with no single-chapter run or practised spell.
 */
#include "app/GameScenePrm.h"

GameScenePrm::GameScenePrm() = default;

GameScenePrm::GameScenePrm(int stage, int level) : stage(stage), level(level), singleStage(0), spellId(-1) {}

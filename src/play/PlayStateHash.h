// A digest of the state of one chapter of play (run values, game counter, player, every barrage's
// bullets, boss), with the counts beside it. Same seed and same input must give the same digests.
#pragma once
#include <cstdint>

class GameScene;

struct PlayStateCounts {
    int bullets = 0;  // alive bullets of every barrage
    int shots = 0;    // the player's shots
    int effects = 0;  // bullet appear and vanish effects and vanishing-bullet pictures
};

class PlayStateHash {
  public:
    static uint64_t of(const GameScene& scene);
    static PlayStateCounts countsOf(const GameScene& scene);

    // FNV-1a steps, for callers that fold digests together.
    static constexpr uint64_t START = 1469598103934665603ull;
    static uint64_t mix(uint64_t hash, uint64_t value);
    static uint64_t mixFloat(uint64_t hash, float value);
};

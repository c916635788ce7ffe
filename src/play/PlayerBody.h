// The player's body pictures (normal and dress sets) and the lean counters that pick one.
#pragma once

class Player;

class PlayerBody {
  public:
    explicit PlayerBody(Player* player);
    ~PlayerBody();
    PlayerBody(const PlayerBody&) = delete;
    PlayerBody& operator=(const PlayerBody&) = delete;

    void update();
    int getIndex() const;  // 0..22 into either set
    int getImage() const;

    static constexpr int ImageCount = 23;
    int normal[ImageCount];
    int dress[ImageCount];
    // Above 0: frames the direction is held; at or below 0: frames since release, counting down.
    int rightCount = -999;
    int leftCount = -999;
    int downCount = -999;
    int upCount = -999;
    int idleCount = 0;
    Player* player;
};

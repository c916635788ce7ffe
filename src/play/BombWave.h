// The bomb's eight swaying columns of light pieces; its half width is also the width of the strip that acts.
#pragma once
#include <array>

class BombWave {
  public:
    struct Piece {
        int image;  // a random cell of the player's laser sheet
        float x = 0;
        float y;  // height above the player: 0, -10 ... -990
        float scale = 1;
    };
    static constexpr int Columns = 8;
    static constexpr int PiecesPerColumn = 100;

    BombWave();
    void update();
    void draw(float px, float py);

    int count = 0;
    std::array<std::array<Piece, PiecesPerColumn>, Columns> columns;
    float halfWidth = 0;
    float rootScale = 1.5f;
};

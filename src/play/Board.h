// The status panel right of the play field: high score and score, bombs, power, point items, money,
// graze, difficulty and chapter, the climb towards the final boss, the equipped store items, the
// version, the auto-collect line and the frame of the player's movement area. Its update keeps the
// saved high score up to date.
#pragma once
#include <string>

#include "app/Task.h"

class Board : public Task {
  public:
    static constexpr int ICON_COUNT = 13;

    Board();
    ~Board() override;
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    bool update() override;
    void draw() override;
    // A non-negative value in digit cells, most significant first, 14 pixels apart.
    static void drawNumber(int x, int y, int value);
    // The saved high-score column of a chapter: the main part (0..4) shares column 0.
    static int highScoreColumn(int chapter);
    // The progress marker's y for a game counter value.
    int markerY(int counter) const;

    int bossAppearFrame = 0;
    int font;
    int frame = 0;
    int icons[ICON_COUNT];

  private:
    void drawItemRow(const int* cells, float y) const;
    void drawItemIcons() const;
    std::string versionText;  // made once: the draw allocates nothing
};

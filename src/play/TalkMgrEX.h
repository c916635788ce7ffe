// The talks of the extra chapter: four opponents on screen at once, and short blocks whenever the
// opponent changes between the boss's phases.
#pragma once
#include "play/TalkMgr.h"

constexpr int EX_OPPONENTS = 4;

class TalkMgrEX : public TalkMgr {
  public:
    TalkMgrEX(GameEnding* ending, MusicMgr* music, Boss* boss);
    ~TalkMgrEX() override;

    bool update() override;
    void draw() override;
    int getCutInFace() override;
    void startTalk() override;
    void restartPreBattleTalk() override;

    // The face each opponent 1..4 shows besides faces 0 and 1.
    static const int specialFaces[EX_OPPONENTS];

    std::vector<int> exOpponentFaces[EX_OPPONENTS];
    TalkEnemy exOpponents[EX_OPPONENTS];

  private:
    void setSpeaker();
    void clearSpeaking();
};

// The dialogue of one chapter (stand-in: nobody talks yet). Every talk ends as soon as it starts, and
// the chapter's closing talk hands over to the ending at once, so play goes on as it will after a talk.
#pragma once
#include "Task.h"

class Boss;
class GameEnding;
class MusicMgr;

class TalkMgr : public Task {
  public:
    TalkMgr(GameEnding* ending, MusicMgr* music, Boss* boss) : ending(ending), music(music), boss(boss) {}
    bool update() override { return true; }
    void draw() override {}
    int getCutInFace() const { return 0; }
    void skipPreBattleTalk() { talking = false; }
    virtual void startTalk();

    GameEnding* ending;
    MusicMgr* music;
    Boss* boss;
    bool talking = false;
};

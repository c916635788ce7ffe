// The talks of one chapter during play: the block before the boss's last encounter, the block after its
// last phase. While a talk runs the game counter stands still and the player holds back.
#pragma once
#include <vector>

#include "app/Task.h"
#include "play/DialogueLine.h"
#include "play/TalkEnemy.h"
#include "play/TalkLirna.h"

class Boss;
class GameEnding;
class MusicMgr;

class TalkMgr : public Task {
  public:
    TalkMgr(GameEnding* ending, MusicMgr* music, Boss* boss);
    ~TalkMgr() override;
    TalkMgr(const TalkMgr&) = delete;
    TalkMgr& operator=(const TalkMgr&) = delete;

    bool update() override;  // always false; the owner ignores it
    void draw() override;    // only while talking
    virtual int getCutInFace();
    // Begins the next block (the boss at its last phase's end).
    virtual void startTalk();
    // Jumps past the first block (a run resumed at the boss's last encounter).
    void skipPreBattleTalk();
    // Back to the state before the first block, as built: the boss's last encounter restarts from the
    // record made as it began (the talk's frame), so the first block shows again when the counter is
    // there, and the battle follows.
    virtual void restartPreBattleTalk();

    // The script line at the index, or null outside the chapter's table.
    const DialogueLine* lineAt(int index) const;
    bool hasText(int index) const;

    TalkEnemy opponent;
    int chapter = 0;
    // The chapter's DIALOGUE_LINES lines of the script table (null outside the table); a test may hand a
    // manager other lines and rewind it with restartPreBattleTalk.
    const DialogueLine* script = nullptr;
    int line = 0;
    int font = -1;
    int typedLength = 0;
    int lineFrame = 0;
    bool talking = false;
    bool afterBattle = false;
    int textBackBlue = -1;
    int textBackRed = -1;
    std::vector<int> heroineFaces;
    std::vector<int> opponentFaces;
    TalkLirna heroine;
    GameEnding* ending;
    MusicMgr* music;
    Boss* boss;

  protected:
    void setSpeaker();
    // Shot pressed this frame, or Dress held (one line a frame).
    static bool advancePressed();
    // Confirming the talk's last line: the chapter's closing fade starts and the music stops.
    void startEnding();
    // The end of a block: play goes on one frame past the talk's start frame.
    void releaseCounter(bool startedThisFrame);
    // The talk-start frame: the chapter music stops and the first block begins.
    bool startsNow();
    void typeNextCharacter();
    // The text box, the speaker's name and the typed part of the line.
    void drawTextBox();
    static int loadFace(const char* folder, int expression);
    // A portrait as built, showing the face.
    static void resetPortrait(TalkBase& portrait, int face);
    // Line, typing and flags as built.
    void rewindScript();
};

// The key configuration screen: pressing a pad button assigns it to the action button of the cursor row
// (two buttons that would share a bit swap); on Exit, Z keeps and saves, X discards. The screen also
// watches for the hidden key sequence that makes the debug mode available.
#pragma once
#include "app/Pad.h"
#include "app/PadButton.h"
#include "app/Scene.h"
#include "app/ScenePrmBase.h"
#include "menu/SelectScreen.h"

class ConfigScene : public Scene {
  public:
    ConfigScene(ISceneChangedListener* listener, const ScenePrmBase* prm);
    ~ConfigScene() override;
    bool update() override;
    void draw() override;

    // The edited configuration goes to the pad and its file.
    void applyKeyConfig();
    // One frame of the hidden sequence; sets the debug mode's allowed flag when it completes.
    void checkDebugSequence();
    // One frame of pad input on the edited configuration (bits: the first pad's buttons).
    void readPad(int bits);

    static constexpr int ROW_COUNT = 6;  // shot, bomb, slow, start, dress, Exit
    static constexpr int EXIT_ROW = 5;
    static constexpr int LEAVE_WAIT = 32;
    static constexpr int SEQUENCE_LENGTH = 8;
    static int sequenceKey(int index);  // the scan code of the sequence at index

    int getRow() const { return row; }
    const int* getEdited() const { return edited; }
    bool isLeaving() const { return leaving; }
    int getProgress() const { return progress; }
    const int* getHighlights() const { return highlight; }

  private:
    int background = -1, heading = -1, panel = -1;
    int rowFont = -1, helpFont = -1;
    unsigned int white, grey;
    int row = 0;
    int highlight[ROW_COUNT] = {};
    int edited[PAD_BUTTON_COUNT];
    int held[PAD_BIT_COUNT] = {};
    bool leaving = false;
    SelectScreen screen;  // the frame counter and the leave counter (as the cancel counter)
    int progress = 0;
};

// The pause and after-death menu (stand-in: the after-death form only, no pictures; the shot button
// goes back to the checkpoint).
#pragma once

class ChapterData;
class IResetChapterListener;
class ISceneChangedListener;

class Pause {
  public:
    Pause(bool singleStage, bool spellPractice, ISceneChangedListener* listener,
          IResetChapterListener* resetListener)
        : singleStage(singleStage),
          spellPractice(spellPractice),
          listener(listener),
          resetListener(resetListener) {}
    bool update(ChapterData* checkpoint);
    void openAfterDeath();
    void draw();

    bool open = false;
    bool singleStage;
    bool spellPractice;
    bool afterDeath = false;
    int openFrames = 0;
    ISceneChangedListener* listener;
    IResetChapterListener* resetListener;
};

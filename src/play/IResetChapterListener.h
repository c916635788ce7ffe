// Restart from the chapter's checkpoint, or make a new checkpoint.
#pragma once

class IResetChapterListener {
  public:
    virtual void resetChapter() = 0;
    virtual void saveCheckpoint() = 0;

  protected:
    ~IResetChapterListener() = default;
};

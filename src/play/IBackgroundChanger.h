// Spell-card background, cut-in and final-spell pictures.
#pragma once

class IBackgroundChanger {
  public:
    virtual void changeBackground(bool spell, bool theLast) = 0;

  protected:
    ~IBackgroundChanger() = default;
};

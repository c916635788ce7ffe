// The running spell card can no longer be captured (a bomb was used).
#pragma once

class ISpellcardDisablable {
  public:
    virtual void disableSpellcard() = 0;

  protected:
    ~ISpellcardDisablable() = default;
};

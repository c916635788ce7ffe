// The heroine's portrait, at the left of the play field; it slides in from the left.
#pragma once
#include "play/TalkBase.h"

class TalkLirna : public TalkBase {
  public:
    bool update() override;
    void draw() override;
};

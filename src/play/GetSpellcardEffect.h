// The "BONUS" display after a captured spell card: the card picture, the points and the lettering.
#pragma once
#include "app/Task.h"

class GetSpellcardEffect : public Task {
  public:
    GetSpellcardEffect(int bonus, int picture);  // picture 0..4 a chapter's card, 5 the extra card
    ~GetSpellcardEffect() override;
    GetSpellcardEffect(const GetSpellcardEffect&) = delete;
    GetSpellcardEffect& operator=(const GetSpellcardEffect&) = delete;

    bool update() override;  // false after 112 updates
    void draw() override;

    int count = 0;
    int bonus;
    int font;
    int picture;
};

// A boss of chapter 0 whose drawing is recorded: the fixture of the tests that read what the boss hands
// to the kit (its status, statistics and bonus texts).
#pragma once

#include "kit/draw.h"
#include "play/BossFixture.h"
#include "play/NullKitFixture.h"

class BossDrawFixture : public BossFixture {
  public:
    static void SetUpTestSuite() { NullKitSuite::SetUpTestSuite(); }
    static void TearDownTestSuite() { NullKitSuite::TearDownTestSuite(); }

  protected:
    void SetUp() override {
        BossFixture::SetUp();
        SetBlendRule(0, 0);
        kit::ClearDrawRecords();
        kit::SetDrawRecording(true);
    }
    void TearDown() override {
        kit::SetDrawRecording(false);
        kit::ClearDrawRecords();
        BossFixture::TearDown();
    }
    // A boss of chapter 0 (the fixture's level) fighting the first phase of the encounter that starts at
    // `appear`.
    void fightFrom(int appear) {
        counter.set(appear - 1);
        makeBoss(0);
        ASSERT_GT(runUntilBarrage(), 0);
    }
};

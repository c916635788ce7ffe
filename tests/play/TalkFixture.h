// A talk manager on its own, with a boss, a music manager and an ending of its chapter, run frame by
// frame as the game scene runs it, on the null kit with the built data.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "NullKitFixture.h"
#include "app/DebugMode.h"
#include "app/GameCounter.h"
#include "app/GameData.h"
#include "app/MusicMgr.h"
#include "app/Pad.h"
#include "play/Boss.h"
#include "play/GameEnding.h"
#include "play/TalkMgr.h"
#include "play/TalkMgrEX.h"

class TalkFixture : public NullKitSuite {
  protected:
    void SetUp() override {
        NullKitSuite::SetUp();
        resetWorld();
    }
    void TearDown() override {
        talk.reset();
        music.reset();
        resetWorld();
        NullKitSuite::TearDown();
    }
    static void resetWorld() {
        GameData::getInstance().resetForTest();
        Pad::getInstance().resetForTest();
        GameCounter::getInstance().reset();
        GameCounter::getInstance().cancelHold();
        DebugMode& debug = DebugMode::getInstance();
        debug.enabled = debug.allowed = debug.invincible = false;
    }
    void make(int chapter) {
        GameData::getInstance().stage = chapter;
        boss.stage = chapter;
        music = std::make_unique<MusicMgr>(chapter);
        if (chapter == 5) {
            talk = std::make_unique<TalkMgrEX>(&ending, music.get(), &boss);
        } else {
            talk = std::make_unique<TalkMgr>(&ending, music.get(), &boss);
        }
    }
    // One frame: the pad, the manager, its picture (the records hold this frame's only), the counter, as
    // the game scene orders them.
    void frame(std::initializer_list<int> held = {}) {
        const int* config = Pad::getInstance().getKeyConfig();
        int bits = 0;
        for (int b : held) bits |= 1 << config[b];
        Pad::getInstance().update(bits);
        talk->update();
        kit::ClearDrawRecords();
        talk->draw();
        GameCounter::getInstance().update();
    }
    // Up to the talk-start frame; the talk begins there (the first frame of the talk has run).
    void reachTalk() {
        GameCounter::getInstance().set(boss.getTalkStartFrame() - 1);
        frame();
        frame();
        ASSERT_TRUE(talk->talking);
    }
    Boss boss;
    GameEnding ending;
    std::unique_ptr<MusicMgr> music;
    std::unique_ptr<TalkMgr> talk;
};

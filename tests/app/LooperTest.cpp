/*
 * Drives the scene stack with probe scenes that write what happens to them into a journal, then
 * compares the journal with the expected order of events. A test may give a scene id an action,
 * which the probe runs in the middle of its update to request a scene change, as a real scene
 * would. Requests are also made directly on the looper, outside any update. The cases cover
 * pushing, replacing, going back, exiting, fast forwarding and destruction, including scenes that
 * remove themselves while still running.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/GameScenePrm.h"
#include "app/Looper.h"
#include "app/SceneId.h"

namespace {

// Everything the probe scenes do, in order: "ctor 9", "init 9", "update 9", "updated 9", "draw 9", "dtor 9".
struct Journal {
    std::vector<std::string> events;
    // What the scene of an id does in its update, with the listener it was built with.
    std::map<int, std::function<void(ISceneChangedListener*)>> actions;
    // Stays -1 until a scene is created with a GameScenePrm.
    int lastStage = -1;

    int count(const std::string& event) const {
        int n = 0;
        for (const std::string& e : events) n += e == event;
        return n;
    }
    // Gives the position of the first matching event, or -1 if there is none.
    int indexOf(const std::string& event) const {
        for (size_t i = 0; i < events.size(); i++)
            if (events[i] == event) return static_cast<int>(i);
        return -1;
    }
};

// Stands in for real scenes and logs each call. It does not own the journal, and its destructor
// writes to it, so the journal must outlive the scenes.
class ProbeScene : public Scene {
  public:
    ProbeScene(ISceneChangedListener* listener, int id, Journal* journal)
        : Scene(listener), tag(std::to_string(id)), id(id), journal(journal) {
        journal->events.push_back("ctor " + tag);
    }
    ~ProbeScene() override { journal->events.push_back("dtor " + tag); }
    bool initialize() override {
        journal->events.push_back("init " + tag);
        return true;
    }
    bool update() override {
        journal->events.push_back("update " + tag);
        auto action = journal->actions.find(id);
        // The action may take this very scene off the stack, so the object has to stay alive until
        // update returns.
        if (action != journal->actions.end()) action->second(listener);
        journal->events.push_back("updated " + tag);  // reads a member after the request
        return true;
    }
    void draw() override { journal->events.push_back("draw " + tag); }

  private:
    std::string tag;
    int id;
    Journal* journal;
};

class TestLooper : public Looper {
  public:
    explicit TestLooper(Journal* journal)
        : Looper([journal](int id, ISceneChangedListener* listener, const ScenePrmBase* prm) {
              // An empty pointer is how the factory says that an id has no scene; the death test
              // at the end relies on it.
              if (id == SceneId::Reserved) return std::shared_ptr<Scene>();
              // The cast of a null parameter gives null, so requests without a parameter object
              // leave lastStage alone.
              if (const auto* game = dynamic_cast<const GameScenePrm*>(prm)) journal->lastStage = game->stage;
              return std::shared_ptr<Scene>(std::make_shared<ProbeScene>(listener, id, journal));
          }) {}
    using Looper::runSceneUpdates;
};

// The order of the members matters: the looper builds its first scene in its constructor and
// destroys its scenes in its destructor, and both write to the journal, which therefore has to be
// declared first.
class LooperTest : public ::testing::Test {
  protected:
    Journal journal;
    TestLooper looper{&journal};
};

}  // namespace

// The numbers in the journal are scene ids: 0 is Logo, 8 Game, 9 Menu, 19 Config and 24 Store.
TEST_F(LooperTest, StartsWithTheLogoInitialised) {
    EXPECT_EQ(looper.getTopSceneId(), SceneId::Logo);
    EXPECT_EQ(looper.getStackDepth(), 1);
    EXPECT_EQ(journal.events, (std::vector<std::string>{"ctor 0", "init 0"}));
}

TEST_F(LooperTest, OnlyTheTopSceneIsUpdatedAndDrawn) {
    looper.onSceneChanged(SceneId::Menu, true, nullptr, 0);
    // Drops the events of the set-up, so that the comparison sees just the one frame.
    journal.events.clear();
    ASSERT_TRUE(looper.loop());
    EXPECT_EQ(journal.events, (std::vector<std::string>{"update 9", "updated 9", "draw 9"}));
    EXPECT_EQ(looper.getStackDepth(), 2);
}

TEST_F(LooperTest, ParameterObjectReachesTheNewScene) {
    // The object lives on the test's stack, and the factory reads it before onSceneChanged
    // returns.
    GameScenePrm prm(3, 1);
    looper.onSceneChanged(SceneId::Game, true, &prm, 0);
    EXPECT_EQ(journal.lastStage, 3);
    EXPECT_EQ(looper.getTopSceneId(), SceneId::Game);
}

TEST_F(LooperTest, BackRemovesTheTopAndReinitialisesTheSceneBelow) {
    // Without keepStack the menu replaces the logo, so Config on top of it makes a depth of 2.
    looper.onSceneChanged(SceneId::Menu, false, nullptr, 0);
    looper.onSceneChanged(SceneId::Config, true, nullptr, 0);
    ASSERT_EQ(looper.getStackDepth(), 2);
    journal.actions[SceneId::Config] = [](ISceneChangedListener* l) {
        l->onSceneChanged(SceneId::Back, true, nullptr, 0);
    };
    journal.events.clear();
    ASSERT_TRUE(looper.loop());
    EXPECT_EQ(looper.getTopSceneId(), SceneId::Menu);
    EXPECT_EQ(looper.getStackDepth(), 1);
    // The menu is initialised again inside the request, before its next update, and the removed scene
    // finishes its update before it is destroyed.
    EXPECT_EQ(journal.events,
              (std::vector<std::string>{"update 19", "init 9", "updated 19", "dtor 19", "draw 9"}));
}

TEST_F(LooperTest, BackOnTheLastSceneEmptiesTheStack) {
    journal.actions[SceneId::Logo] = [](ISceneChangedListener* l) {
        l->onSceneChanged(SceneId::Back, true, nullptr, 0);
    };
    // The frame ends with false as soon as the stack is empty, and no draw follows.
    EXPECT_FALSE(looper.loop());
    EXPECT_EQ(looper.getStackDepth(), 0);
    EXPECT_EQ(journal.count("draw 0"), 0);
    looper.onSceneChanged(SceneId::Back, true, nullptr, 0);  // nothing left: nothing happens
    EXPECT_EQ(looper.getStackDepth(), 0);
}

TEST_F(LooperTest, ExitWithoutKeepStackEndsTheFrameUndrawn) {
    looper.onSceneChanged(SceneId::Menu, true, nullptr, 0);
    journal.actions[SceneId::Menu] = [](ISceneChangedListener* l) {
        l->onSceneChanged(SceneId::Exit, false, nullptr, 0);
    };
    journal.events.clear();
    EXPECT_FALSE(looper.loop());
    EXPECT_EQ(looper.getStackDepth(), 0);
    // An empty stack reports -1 as its top id.
    EXPECT_EQ(looper.getTopSceneId(), -1);
    EXPECT_EQ(journal.count("draw 9"), 0);
    EXPECT_EQ(journal.count("dtor 0"), 1);
    EXPECT_EQ(journal.count("dtor 9"), 1);
    // The menu's destructor has to wait until its update is over, even though the exit request
    // cleared the stack in the middle of it.
    EXPECT_LT(journal.indexOf("updated 9"), journal.indexOf("dtor 9"));
}

TEST_F(LooperTest, ExitKeepingTheStackChangesNothing) {
    journal.actions[SceneId::Logo] = [](ISceneChangedListener* l) {
        l->onSceneChanged(SceneId::Exit, true, nullptr, 0);
    };
    EXPECT_TRUE(looper.loop());
    EXPECT_EQ(looper.getTopSceneId(), SceneId::Logo);
    EXPECT_EQ(looper.getStackDepth(), 1);
    // The single init is the one from the start; unlike Back, this request does not initialise the
    // scene again.
    EXPECT_EQ(journal.count("init 0"), 1);
}

TEST_F(LooperTest, StackChangesByKeepStackAndPopCount) {
    struct Case {
        bool keepStack;
        int popCount;
        int depth;  // after pushing Store over Logo, Menu, Config
    };
    // With keepStack, popCount scenes leave the three on the stack before Store is added: popping
    // 1 gives 3 - 1 + 1 = 3. A count beyond the stack, such as 10, just empties it. Without
    // keepStack all three go and popCount has no effect.
    const Case cases[] = {{true, 0, 4},  {true, 1, 3},  {true, 2, 2}, {true, 3, 1},
                          {true, 10, 1}, {false, 0, 1}, {false, 5, 1}};
    for (const Case& c : cases) {
        // Each case gets its own journal and looper, so the stack starts from the logo again.
        Journal j;
        TestLooper l(&j);
        l.onSceneChanged(SceneId::Menu, true, nullptr, 0);
        l.onSceneChanged(SceneId::Config, true, nullptr, 0);
        j.events.clear();
        l.onSceneChanged(SceneId::Store, c.keepStack, nullptr, c.popCount);
        EXPECT_EQ(l.getStackDepth(), c.depth) << c.keepStack << " " << c.popCount;
        EXPECT_EQ(l.getTopSceneId(), SceneId::Store);
        // Removed scenes are gone before the new one is built; nothing below is initialised again.
        EXPECT_EQ(j.events.back(), "init 24");
        EXPECT_EQ(j.events[j.events.size() - 2], "ctor 24");
        EXPECT_EQ(j.count("init 9") + j.count("init 0"), 0);
    }
}

TEST_F(LooperTest, RemovedScenesAreDestroyedBottomFirst) {
    looper.onSceneChanged(SceneId::Menu, true, nullptr, 0);
    looper.onSceneChanged(SceneId::Config, true, nullptr, 0);
    journal.events.clear();
    // No update is running here, so the old scenes are destroyed within the request, before the
    // new one is built.
    looper.onSceneChanged(SceneId::Store, false, nullptr, 0);
    EXPECT_EQ(journal.events,
              (std::vector<std::string>{"dtor 0", "dtor 9", "dtor 19", "ctor 24", "init 24"}));
}

TEST_F(LooperTest, ASceneThatRemovesItselfFinishesItsUpdateFirst) {
    journal.actions[SceneId::Logo] = [](ISceneChangedListener* l) {
        l->onSceneChanged(SceneId::Menu, false, nullptr, 0);
    };
    ASSERT_TRUE(looper.loop());
    // The menu is built and initialised while the logo's update is still on the call stack. The
    // logo is destroyed after that update returns, and the same frame already draws the menu.
    EXPECT_EQ(journal.events, (std::vector<std::string>{"ctor 0", "init 0", "update 0", "ctor 9", "init 9",
                                                        "updated 0", "dtor 0", "draw 9"}));
    EXPECT_EQ(looper.getTopSceneId(), SceneId::Menu);
}

TEST_F(LooperTest, FastForwardStopsWhenTheSceneChanges) {
    journal.actions[SceneId::Logo] = [](ISceneChangedListener* l) {
        l->onSceneChanged(SceneId::Game, true, nullptr, 0);
    };
    // Four updates are asked for, but the first one changes the top scene, which ends the batch
    // early.
    EXPECT_TRUE(looper.runSceneUpdates(4));
    EXPECT_EQ(journal.count("update 0"), 1);
    EXPECT_EQ(journal.count("update 8"), 0);  // the new scene starts on the next frame
    // Game has no action, so nothing interrupts this batch and all four updates run.
    EXPECT_TRUE(looper.runSceneUpdates(4));
    EXPECT_EQ(journal.count("update 8"), 4);
}

TEST_F(LooperTest, FastForwardStopsWhenTheStackEmpties) {
    journal.actions[SceneId::Logo] = [](ISceneChangedListener* l) {
        l->onSceneChanged(SceneId::Exit, false, nullptr, 0);
    };
    // Going on after the first update would mean updating a scene on an empty stack; false reports
    // that none is left.
    EXPECT_FALSE(looper.runSceneUpdates(3));
    EXPECT_EQ(journal.count("update 0"), 1);
}

TEST_F(LooperTest, DestroysItsScenesBottomFirst) {
    {
        Journal j;
        {
            // The inner block destroys the looper while the journal is still there to be read.
            TestLooper l(&j);
            l.onSceneChanged(SceneId::Menu, true, nullptr, 0);
            l.onSceneChanged(SceneId::Config, true, nullptr, 0);
            j.events.clear();
        }
        EXPECT_EQ(j.events, (std::vector<std::string>{"dtor 0", "dtor 9", "dtor 19"}));
    }
}

TEST(LooperDeathTest, AnIdWithoutASceneIsAFatalError) {
    // The factory returns no scene for Reserved alone. It would build a probe for the other ids,
    // so the looper has to refuse those by itself.
    for (int id : {static_cast<int>(SceneId::Reserved), -1, SceneId::Count, 1000}) {
        // The fatal error ends the process, so the statement runs in a child process, which must
        // exit with 99 and name the function in its error output.
        EXPECT_EXIT(
            {
                Journal journal;
                TestLooper looper(&journal);
                looper.onSceneChanged(id, true, nullptr, 0);
            },
            ::testing::ExitedWithCode(99), "Looper::onSceneChanged")
            << "id " << id;
    }
}

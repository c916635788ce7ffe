// The null kit with a scripted mouse and keyboard: each frame() sets the mouse and keys, counts the
// keys as the game does once per frame, then updates (and draws) what the test gives it.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "app/Keyboard.h"
#include "app/Task.h"
#include "kit/draw.h"
#include "kit/draw3d.h"
#include "kit/input.h"
#include "kit/system.h"

class EditorFixture : public ::testing::Test {
  public:
    static void SetUpTestSuite() {
        kit::SelectBackend(kit::BackendKind::Null);
        ASSERT_EQ(InitializeKit(), 0);
    }
    static void TearDownTestSuite() {
        kit::SetDrawRecording(false);
        kit::ClearDrawRecords();
        ShutdownKit();
        kit::SelectBackend(kit::BackendKind::Gl);
    }

  protected:
    void SetUp() override {
        kit::ClearInjectedInput();
        kit::ResetTextInputs();
        kit::ResetDrawState();
        Keyboard::getInstance().resetForTest();
        mouse(0, 0, false);
        kit::ClearDrawRecords();
        kit::SetDrawRecording(true);
    }
    void TearDown() override {
        kit::SetDrawRecording(false);
        kit::ClearDrawRecords();
        kit::ClearInjectedInput();
        kit::ResetTextInputs();
        kit::ResetDrawState();
        Keyboard::getInstance().resetForTest();
    }

    static void mouse(int x, int y, bool left) { kit::InjectMouse(x, y, left ? 1 : 0); }
    static void keys(std::initializer_list<int> held) {
        for (int k = 0; k < 256; k++) kit::InjectKey(k, false);
        for (int k : held) kit::InjectKey(k, true);
    }
    // One frame: the keyboard is counted, then each task is updated, then drawn (records cleared first).
    static void frame(std::initializer_list<Task*> tasks, bool draw = false) {
        Keyboard::getInstance().update();
        for (Task* t : tasks) t->update();
        if (draw) {
            kit::ClearDrawRecords();
            for (Task* t : tasks) t->draw();
        }
    }
    // Colours of the filled rectangles drawn in the last frame, in order.
    static std::vector<unsigned int> rectColours() {
        std::vector<unsigned int> out;
        for (const kit::DrawRecord& r : kit::DrawRecords())
            if (std::string(r.op) == "DrawRectShape") out.push_back(r.color);
        return out;
    }
};

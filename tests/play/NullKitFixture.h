// The null kit with the built data tree, kept for a whole test suite, and draw-call recording.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Image.h"
#include "app/ImageBullet.h"
#include "kit/draw.h"
#include "kit/file.h"
#include "kit/system.h"

class NullKitSuite : public ::testing::Test {
  public:
    static void SetUpTestSuite() {
        kit::SelectBackend(kit::BackendKind::Null);
        ASSERT_EQ(InitializeKit(), 0);
        kit::SetDataRoot(TALVESK_GAME_DIR);
        // The shared pictures, loaded in this kit session whatever an earlier suite left behind.
        Image::getInstance().reloadForTest();
        ImageBullet::getInstance().reloadForTest();
    }
    static void TearDownTestSuite() {
        kit::SetDrawRecording(false);
        kit::ClearDrawRecords();
        ShutdownKit();
        kit::SelectBackend(kit::BackendKind::Gl);
        kit::SetDataRoot("");  // the working folder again, as for a test that starts no kit
    }

  protected:
    void SetUp() override {
        kit::ResetDrawState();
        SetBlendRule(0, 0);
        SetDrawTint(255, 255, 255);
        kit::ClearDrawRecords();
        kit::SetDrawRecording(true);
    }
    void TearDown() override {
        kit::SetDrawRecording(false);
        kit::ClearDrawRecords();
    }
    // The records of one operation, in order.
    static std::vector<kit::DrawRecord> recordsOf(const std::string& op) {
        std::vector<kit::DrawRecord> out;
        for (const auto& r : kit::DrawRecords()) {
            if (op == r.op) out.push_back(r);
        }
        return out;
    }
    // The first record of an operation at (x, y), or null.
    static const kit::DrawRecord* recordAt(const std::string& op, float x, float y) {
        for (const auto& r : kit::DrawRecords()) {
            if (op == r.op && r.x == x && r.y == y) return &r;
        }
        return nullptr;
    }
};

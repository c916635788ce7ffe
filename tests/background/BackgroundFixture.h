// The null kit over the small stage files of tests/fixtures/background, with 2D and 3D draw recording
// and the kit's 3D state put back before every test.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/draw.h"
#include "kit/draw3d.h"
#include "kit/file.h"
#include "kit/system.h"

class BackgroundFixture : public ::testing::Test {
  public:
    static void SetUpTestSuite() {
        kit::SelectBackend(kit::BackendKind::Null);
        ASSERT_EQ(InitializeKit(), 0);
    }
    static void TearDownTestSuite() {
        kit::SetDrawRecording(false);
        kit::ClearDrawRecords();
        kit::ClearDraw3DRecords();
        ShutdownKit();
        kit::SelectBackend(kit::BackendKind::Gl);
    }

  protected:
    void SetUp() override {
        oldRoot = kit::DataRoot();
        kit::SetDataRoot(TALVESK_FIXTURES "/background");
        kit::ResetDrawState();
        kit::ClearDrawRecords();
        kit::ClearDraw3DRecords();
        kit::SetDrawRecording(true);
    }
    void TearDown() override {
        kit::SetDrawRecording(false);
        kit::ClearDrawRecords();
        kit::ClearDraw3DRecords();
        kit::ResetDrawState();
        kit::SetDataRoot(oldRoot);
    }
    static void clearRecords() {
        kit::ClearDrawRecords();
        kit::ClearDraw3DRecords();
    }
    // The images (or models) of the recorded 3D calls, in order.
    static std::vector<int> drawn3D() {
        std::vector<int> out;
        for (const auto& r : kit::Draw3DRecords()) out.push_back(r.handle);
        return out;
    }
    std::string oldRoot;
};

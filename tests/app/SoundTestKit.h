// Null kit with the built data tree as data root, for tests of the game's sounds and music.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "kit/draw.h"
#include "kit/file.h"
#include "kit/sound.h"
#include "kit/system.h"

class SoundKitTest : public ::testing::Test {
  protected:
    void SetUp() override {
        kit::SelectBackend(kit::BackendKind::Null);
        ASSERT_EQ(InitializeKit(), 0);
        kit::SetDataRoot(TALVESK_GAME_DIR);
    }
    void TearDown() override {
        kit::SetDrawRecording(false);
        kit::ClearDrawRecords();
        ShutdownKit();
        kit::SelectBackend(kit::BackendKind::Gl);
        kit::SetDataRoot("");  // the working folder again, as for a test that starts no kit
    }
    // Sum of absolute sample values over `frames` mixed stereo frames.
    static long long mixedEnergy(int frames) {
        std::vector<int16_t> buf(static_cast<size_t>(frames) * 2);
        kit::MixAudio(buf.data(), frames);
        long long sum = 0;
        for (int16_t v : buf) sum += std::abs(static_cast<int>(v));
        return sum;
    }
};

// Set-up shared by the tests drawn on an offscreen GL 3.3 core context.
#pragma once
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "../../kit/src/internal/Hooks.h"
#include "DrawTestSupport.h"
#include "kit/kit.h"

namespace drawtest {

// Why a GL test skips: the one thing it needs that a developer's machine may lack. make test counts the
// skip as a failure (CI installs software GL).
inline constexpr const char* NO_GL33_REASON =
    "this machine makes no OpenGL 3.3 core context (no GL driver, nor software GL, is installed)";

// Whether this machine can make an OpenGL 3.3 core context at all (without the kit).
inline bool CanMakeGl33() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    bool ok = false;
    if (SDL_Window* w = SDL_CreateWindow("probe", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN)) {
        if (SDL_GLContext c = SDL_GL_CreateContext(w)) {
            ok = true;
            SDL_GL_DeleteContext(c);
        }
        SDL_DestroyWindow(w);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return ok;
}

struct Rgba {
    int r, g, b, a;
};

// The kit's renderer started on its own hidden GL context, with the default draw rules, the screen
// selected and cleared, and a temporary data root for the pictures a test writes.
class GlScreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            GTEST_SKIP() << NO_GL33_REASON << ": no SDL video: " << SDL_GetError();
        videoUp_ = true;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        window_ = SDL_CreateWindow("draw test", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (window_ == nullptr) GTEST_SKIP() << NO_GL33_REASON << ": no GL window: " << SDL_GetError();
        context_ = SDL_GL_CreateContext(window_);
        if (context_ == nullptr) GTEST_SKIP() << NO_GL33_REASON << ": " << SDL_GetError();
        SDL_GL_MakeCurrent(window_, context_);
        ASSERT_TRUE(kit::RendererStartup(1280, 960));
        ClearDebugText();
        Reset();
        kit::RendererClear();
    }
    void TearDown() override {
        if (context_ != nullptr) {
            kit::RendererShutdown();
            SDL_GL_DeleteContext(context_);
        }
        if (window_ != nullptr) SDL_DestroyWindow(window_);
        if (videoUp_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // Whether SetUp got as far as a running renderer (a derived SetUp adds to it only then).
    bool Running() const { return !IsSkipped() && !HasFatalFailure(); }
    static void Reset() {
        SetBlendRule(BLEND_NONE, 255);
        SetDrawTint(255, 255, 255);
        SetSamplingFilter(0);
        SetAlphaTestRule(-1, 0);
        SelectDrawTarget(DRAW_TARGET_SCREEN);
    }
    // Reads the screen once; Px then looks up pixels of that reading.
    void Snap() {
        int w = 0, h = 0;
        ASSERT_TRUE(kit::ReadScreenPixels(pixels_, w, h));
        ASSERT_EQ(w, 1280);
        ASSERT_EQ(h, 960);
    }
    Rgba Px(int x, int y) const {
        const unsigned char* p = &pixels_[(static_cast<size_t>(y) * 1280 + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    static void Near(const Rgba& got, int r, int g, int b, int tolerance, const char* what) {
        EXPECT_NEAR(got.r, r, tolerance) << what;
        EXPECT_NEAR(got.g, g, tolerance) << what;
        EXPECT_NEAR(got.b, b, tolerance) << what;
    }
    int Image(const char* name, int w, int h, const std::vector<unsigned char>& rgba) {
        EXPECT_TRUE(WritePng(root_.Path(name), w, h, rgba));
        int handle = LoadImageToHandle(name, 0);
        EXPECT_GT(handle, 0) << name;
        return handle;
    }

    TempDataRoot root_;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool videoUp_ = false;
    std::vector<unsigned char> pixels_;
};

}  // namespace drawtest

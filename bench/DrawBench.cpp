// Drawing figures on the GL backend (offscreen): rotated sprites from one sheet with alpha and
// additive groups, and a 200-character Japanese text once its glyphs are cached.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <png.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../kit/src/internal/Hooks.h"
#include "../kit/src/render/GlFunctions.h"
#include "kit/kit.h"

namespace {

struct GlScene {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    int tiles[64] = {};
    int font = -1;
    bool ready = false;
    std::string error;

    GlScene() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = SDL_GetError();
            return;
        }
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        window = SDL_CreateWindow("draw bench", 0, 0, 1280, 960, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        context = window ? SDL_GL_CreateContext(window) : nullptr;
        if (context == nullptr || !kit::RendererStartup(1280, 960)) {
            error = "no GL 3.3 core context";
            return;
        }
        // A 256 x 256 sheet of 64 tiles of 32 x 32, each a soft disc of its own colour.
        std::string dir =
            (std::filesystem::temp_directory_path() / ("talvesk-bench-" + std::to_string(getpid()))).string();
        std::filesystem::create_directories(dir);
        std::vector<unsigned char> px(256 * 256 * 4);
        for (int y = 0; y < 256; y++)
            for (int x = 0; x < 256; x++) {
                int tx = x % 32, ty = y % 32, tile = (y / 32) * 8 + x / 32;
                int d2 = (tx - 16) * (tx - 16) + (ty - 16) * (ty - 16);
                unsigned char* p = &px[(y * 256 + x) * 4];
                p[0] = static_cast<unsigned char>(tile * 4);
                p[1] = static_cast<unsigned char>(255 - tile * 3);
                p[2] = 200;
                p[3] = static_cast<unsigned char>(d2 < 256 ? 255 - d2 : 0);
            }
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = image.height = 256;
        image.format = PNG_FORMAT_RGBA;
        png_image_write_to_file(&image, (dir + "/sheet.png").c_str(), 0, px.data(), 0, nullptr);
        std::string oldRoot = kit::DataRoot();
        std::filesystem::path oldDir = std::filesystem::current_path();
        kit::SetDataRoot(dir);
        std::filesystem::current_path(dir);
        int loaded = LoadImageTiles("sheet.png", 64, 8, 8, 32, 32, tiles, 0);
        std::filesystem::current_path(oldDir);
        kit::SetDataRoot(oldRoot);
        std::filesystem::remove_all(dir);
        if (loaded != 0) {
            error = "sheet not loaded";
            return;
        }
        font = MakeFontHandle("メイリオ", 20, 3, FONT_TYPE_ANTIALIASING_EDGE);
        ready = font > 0;
        if (!ready) error = "font not made";
    }
};

GlScene& Scene() {
    static GlScene scene;
    return scene;
}

// Ends the frame and waits for the GPU, so the time covers the drawing itself.
void EndFrame() {
    kit::RendererPresent(1280, 960);
    kit::render::gl.Finish();
}

void BM_RotatedSprites(benchmark::State& state) {
    GlScene& scene = Scene();
    if (!scene.ready) {
        state.SkipWithError(scene.error.c_str());
        return;
    }
    const int count = static_cast<int>(state.range(0));
    const int group = static_cast<int>(state.range(1));  // sprites per blend group
    const double scale = state.range(2) / 100.0;  // 25: 8 x 8 pixels, to tell fill from per-sprite cost
    int frame = 0;
    for (auto _ : state) {
        kit::RendererClear();
        for (int i = 0; i < count; i++) {
            if (i % group == 0) SetBlendRule((i / group) % 2 ? BLEND_ADD : BLEND_ALPHA, 200);
            float x = static_cast<float>((i * 37 + frame) % 1280), y = static_cast<float>((i * 53) % 960);
            DrawImageRotatedFloat(x, y, scale, 0.01 * (i + frame), scene.tiles[i % 64], 1);
        }
        SetBlendRule(BLEND_NONE, 255);
        EndFrame();
        frame++;
    }
    state.counters["draw_calls"] = kit::LastFrameBatchCount();
}
BENCHMARK(BM_RotatedSprites)
    ->ArgNames({"sprites", "group", "scale%"})
    ->Args({1000, 100, 100})
    ->Args({5000, 100, 100})
    ->Args({20000, 100, 100})
    ->Args({20000, 1, 100})
    ->Args({20000, 100, 25})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_JapaneseText200(benchmark::State& state) {
    GlScene& scene = Scene();
    if (!scene.ready) {
        state.SkipWithError(scene.error.c_str());
        return;
    }
    // Five lines of forty full-width characters.
    const std::string line =
        "弾幕の中を抜けて進め。敵の攻撃は激しさを増していく。表示速度の計測とソフトな描画の確認をしています"
        "。";
    std::vector<std::string> lines;
    for (int i = 0; i < 5; i++) lines.push_back(line.substr(0, 80));
    auto draw = [&] {
        kit::RendererClear();
        SetBlendRule(BLEND_ALPHA, 255);
        for (int i = 0; i < 5; i++)
            DrawTextWithFont(20, 20 + 30 * i, lines[i].c_str(), PackColor(255, 255, 255), scene.font,
                             PackColor(0, 0, 0));
        SetBlendRule(BLEND_NONE, 255);
        EndFrame();
    };
    draw();  // the first frame puts the glyphs into the atlas
    for (auto _ : state) draw();
    state.counters["draw_calls"] = kit::LastFrameBatchCount();
}
BENCHMARK(BM_JapaneseText200)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

// Drawing figures on the GL backend (offscreen): rotated sprites from one sheet with alpha and
// additive groups, and a 200-character Japanese text once its glyphs are cached. The sprite figures
// alternate, frame by frame, with a minimal raw GL 3.3 sprite renderer drawing the same sprites, so the
// kit's cost is reported as a ratio to it from the same run (the machine's load hits both alike).
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <png.h>
#include <unistd.h>

#include <sys/resource.h>
#include <time.h>
#include <cmath>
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
    std::vector<unsigned char> sheet;  // the 256 x 256 sheet's pixels, for the reference renderer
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
        sheet = px;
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

// The reference: one shader, one texture, one vertex buffer written at a running offset, a draw call
// per blend group, the corners of each rotated sprite computed on the CPU. Nothing else.
struct ReferenceRenderer {
    struct V {
        float x, y, u, v;
        unsigned char r, g, b, a;
    };
    GLuint program = 0, vao = 0, vbo = 0, texture = 0, fbo = 0, colour = 0;
    int offset = 0;
    static constexpr int kCapacity = 6 * 8192 * 8;
    std::vector<V> batch;

    explicit ReferenceRenderer(const std::vector<unsigned char>& sheet) {
        auto& gl = kit::render::gl;
        const char* vs =
            "#version 330 core\nlayout(location=0) in vec2 p; layout(location=1) in vec2 t;"
            "layout(location=2) in vec4 c; out vec2 vt; out vec4 vc;"
            "void main(){ gl_Position = vec4(p.x / 640.0 - 1.0, p.y / 480.0 - 1.0, 0.0, 1.0); vt = t; vc = "
            "c; }";
        const char* fs =
            "#version 330 core\nin vec2 vt; in vec4 vc; uniform sampler2D s; out vec4 o;"
            "void main(){ o = texture(s, vt) * vc; }";
        GLuint v = gl.CreateShader(GL_VERTEX_SHADER), f = gl.CreateShader(GL_FRAGMENT_SHADER);
        gl.ShaderSource(v, 1, &vs, nullptr);
        gl.CompileShader(v);
        gl.ShaderSource(f, 1, &fs, nullptr);
        gl.CompileShader(f);
        program = gl.CreateProgram();
        gl.AttachShader(program, v);
        gl.AttachShader(program, f);
        gl.LinkProgram(program);
        gl.DeleteShader(v);
        gl.DeleteShader(f);
        gl.GenVertexArrays(1, &vao);
        gl.BindVertexArray(vao);
        gl.GenBuffers(1, &vbo);
        gl.BindBuffer(GL_ARRAY_BUFFER, vbo);
        gl.BufferData(GL_ARRAY_BUFFER, kCapacity * sizeof(V), nullptr, GL_STREAM_DRAW);
        gl.EnableVertexAttribArray(0);
        gl.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(V), reinterpret_cast<void*>(0));
        gl.EnableVertexAttribArray(1);
        gl.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(V), reinterpret_cast<void*>(8));
        gl.EnableVertexAttribArray(2);
        gl.VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(V), reinterpret_cast<void*>(16));
        gl.GenTextures(1, &texture);
        gl.BindTexture(GL_TEXTURE_2D, texture);
        gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 256, 256, 0, GL_RGBA, GL_UNSIGNED_BYTE, sheet.data());
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        gl.GenTextures(1, &colour);
        gl.BindTexture(GL_TEXTURE_2D, colour);
        gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1280, 960, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        gl.GenFramebuffers(1, &fbo);
        gl.BindFramebuffer(GL_FRAMEBUFFER, fbo);
        gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
        batch.reserve(kCapacity / 8);
    }

    void flush(bool additive) {
        if (batch.empty()) return;
        auto& gl = kit::render::gl;
        gl.BlendFuncSeparate(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                             GL_ONE_MINUS_SRC_ALPHA);
        int n = static_cast<int>(batch.size());
        if (offset + n > kCapacity) offset = 0;
        gl.BufferSubData(GL_ARRAY_BUFFER, offset * sizeof(V), n * sizeof(V), batch.data());
        gl.DrawArrays(GL_TRIANGLES, offset, n);
        offset += n;
        batch.clear();
    }

    void frame(int count, int group, double scale, int frameNumber) {
        auto& gl = kit::render::gl;
        // The kit keeps its own vertex array and buffer bound between frames: leave them as found.
        static auto getIntegerv =
            reinterpret_cast<PFNGLGETINTEGERVPROC>(SDL_GL_GetProcAddress("glGetIntegerv"));
        GLint kitArray = 0, kitBuffer = 0;
        getIntegerv(GL_VERTEX_ARRAY_BINDING, &kitArray);
        getIntegerv(GL_ARRAY_BUFFER_BINDING, &kitBuffer);
        gl.BindFramebuffer(GL_FRAMEBUFFER, fbo);
        gl.Viewport(0, 0, 1280, 960);
        gl.Disable(GL_SCISSOR_TEST);
        gl.ClearColor(0, 0, 0, 1);
        gl.Clear(GL_COLOR_BUFFER_BIT);
        gl.UseProgram(program);
        gl.BindVertexArray(vao);
        gl.BindBuffer(GL_ARRAY_BUFFER, vbo);
        gl.BindSampler(0, 0);
        gl.BindTexture(GL_TEXTURE_2D, texture);
        gl.Enable(GL_BLEND);
        bool additive = false;
        for (int i = 0; i < count; i++) {
            if (i % group == 0) {
                flush(additive);
                additive = (i / group) % 2 != 0;
            }
            float x = static_cast<float>((i * 37 + frameNumber) % 1280),
                  y = static_cast<float>((i * 53) % 960);
            double a = 0.01 * (i + frameNumber);
            float c = static_cast<float>(std::cos(a) * 16 * scale),
                  sn = static_cast<float>(std::sin(a) * 16 * scale);
            int tile = i % 64;
            float u0 = (tile % 8) / 8.0f, v0 = (tile / 8) / 8.0f, u1 = u0 + 0.125f, v1 = v0 + 0.125f;
            V tl{x - c + sn, y - sn - c, u0, v0, 255, 255, 255, 200};
            V tr{x + c + sn, y + sn - c, u1, v0, 255, 255, 255, 200};
            V br{x + c - sn, y + sn + c, u1, v1, 255, 255, 255, 200};
            V bl{x - c - sn, y - sn + c, u0, v1, 255, 255, 255, 200};
            V quad[6] = {tl, tr, br, tl, br, bl};
            batch.insert(batch.end(), quad, quad + 6);
            if (batch.size() + 6 > kCapacity / 8) flush(additive);
        }
        flush(additive);
        gl.BindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
        gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        gl.BlitFramebuffer(0, 0, 1280, 960, 0, 960, 1280, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
        gl.BindVertexArray(static_cast<GLuint>(kitArray));
        gl.BindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(kitBuffer));
        gl.Finish();
    }
};

void DrawKitSprites(GlScene& scene, int count, int group, double scale, int frame) {
    kit::RendererClear();
    for (int i = 0; i < count; i++) {
        if (i % group == 0) SetBlendRule((i / group) % 2 ? BLEND_ADD : BLEND_ALPHA, 200);
        float x = static_cast<float>((i * 37 + frame) % 1280), y = static_cast<float>((i * 53) % 960);
        DrawImageRotatedFloat(x, y, scale, 0.01 * (i + frame), scene.tiles[i % 64], 1);
    }
    SetBlendRule(BLEND_NONE, 255);
    EndFrame();
}

// <chrono> does not build under the cp932 execution charset; the monotonic clock is read directly.
long MinorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

double Now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
}

// The kit's frame is the timed one; the reference frame drawn right after it is timed on the side and
// reported as ref_ms, with ratio = kit / reference over the whole run.
void BM_RotatedSprites(benchmark::State& state) {
    GlScene& scene = Scene();
    if (!scene.ready) {
        state.SkipWithError(scene.error.c_str());
        return;
    }
    static ReferenceRenderer* reference = new ReferenceRenderer(scene.sheet);
    const int count = static_cast<int>(state.range(0));
    const int group = static_cast<int>(state.range(1));  // sprites per blend group
    const double scale = state.range(2) / 100.0;  // 25: 8 x 8 pixels, to tell fill from per-sprite cost
    int frame = 0;
    // Warm up both: the first frames compile shader variants and grow the driver's buffers.
    for (; frame < 3; frame++) {
        DrawKitSprites(scene, count, group, scale, frame);
        reference->frame(count, group, scale, frame);
    }
    double kitTotal = 0, referenceTotal = 0;
    long kitFaults = 0;  // page faults while the kit drew: memory the process gave back and took again
    for (auto _ : state) {
        long faultsBefore = MinorFaults();
        double start = Now();
        DrawKitSprites(scene, count, group, scale, frame);
        double kitSeconds = Now() - start;
        kitFaults += MinorFaults() - faultsBefore;
        state.SetIterationTime(kitSeconds);
        kitTotal += kitSeconds;
        start = Now();
        reference->frame(count, group, scale, frame);
        referenceTotal += Now() - start;
        frame++;
    }
    state.counters["draw_calls"] = kit::LastFrameBatchCount();
    state.counters["ref_ms"] = benchmark::Counter(referenceTotal * 1000, benchmark::Counter::kAvgIterations);
    state.counters["kit_faults"] =
        benchmark::Counter(static_cast<double>(kitFaults), benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = referenceTotal > 0 ? kitTotal / referenceTotal : 0;
}
BENCHMARK(BM_RotatedSprites)
    ->ArgNames({"sprites", "group", "scale%"})
    ->Args({1000, 100, 100})
    ->Args({5000, 100, 100})
    ->Args({20000, 100, 100})
    ->Args({20000, 1, 100})
    ->Args({20000, 100, 25})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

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

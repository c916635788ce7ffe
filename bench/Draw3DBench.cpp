// A stage-like frame on the GL backend (offscreen, 1280 x 960): 2,000 textured lit quads in fog
// and three models of 5,000 triangles each, with a 2D layer of 2,000 sprites on top; beside it the
// same 2D layer alone and the 3D layer alone, measured in the same run.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <png.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "../kit/src/internal/Hooks.h"
#include "../kit/src/render/GlFunctions.h"
#include "kit/kit.h"

namespace {

constexpr int kQuads = 2000;
constexpr int kSprites = 2000;
constexpr int kModels = 3;

// Writes a square RGBA gradient as a PNG and returns false if libpng cannot save it. With soft
// set, the picture is cut to a disc by its alpha.
bool WritePicture(const std::string& path, int size, bool soft) {
    std::vector<unsigned char> px(static_cast<size_t>(size) * size * 4);
    for (int y = 0; y < size; y++)
        for (int x = 0; x < size; x++) {
            unsigned char* p = &px[(static_cast<size_t>(y) * size + x) * 4];
            // Squared distance from the centre, compared with the squared radius size * size / 4.
            // At size 64 the limit is 1024: pixel (0, 0) gives 2048 and is transparent, pixel (32,
            // 32) gives 0 and is opaque.
            int d2 = (x - size / 2) * (x - size / 2) + (y - size / 2) * (y - size / 2);
            p[0] = static_cast<unsigned char>(x * 255 / size);
            p[1] = static_cast<unsigned char>(y * 255 / size);
            p[2] = 160;
            p[3] = soft ? static_cast<unsigned char>(d2 < size * size / 4 ? 255 : 0) : 255;
        }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = image.height = static_cast<png_uint_32>(size);
    image.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&image, path.c_str(), 0, px.data(), 0, nullptr) != 0;
}

// A rolling terrain of 50 x 50 quads: 5,000 triangles, smooth-shaded and textured.
bool WriteTerrain(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return false;
    const int n = 50;
    std::fprintf(f, "Metasequoia Document\r\nFormat Text Ver 1.0\r\n\r\n");
    std::fprintf(f,
                 "Material 1 {\r\n\t\"ground\" shader(3) col(0.9 0.8 0.7 1.0) dif(0.8) amb(0.6) emi(0.0) "
                 "spc(0.3) power(8.0) tex(\"ground.png\")\r\n}\r\n");
    std::fprintf(f,
                 "Object \"terrain\" {\r\n\tvisible 15\r\n\tshading 1\r\n\tfacet 59.5\r\n\tvertex %d {\r\n",
                 (n + 1) * (n + 1));
    // Vertices go out row by row, so vertex (i, j) has index j * 51 + i, which the faces below
    // rely on. The grid spans -200 to 200 on both ground axes, with heights within 20 of zero.
    for (int j = 0; j <= n; j++)
        for (int i = 0; i <= n; i++)
            std::fprintf(f, "\t\t%.4f %.4f %.4f\r\n", (i - n / 2) * 8.0,
                         20.0 * std::sin(i * 0.3) * std::cos(j * 0.2), (j - n / 2) * 8.0);
    std::fprintf(f, "\t}\r\n\tface %d {\r\n", n * n);
    for (int j = 0; j < n; j++)
        for (int i = 0; i < n; i++) {
            // Index of the cell's first corner. For i = 2, j = 1 it is 53, and the face joins 104,
            // 105, 54 and 53: two vertices of the next row, then two of this one.
            int a = j * (n + 1) + i;
            std::fprintf(f, "\t\t4 V(%d %d %d %d) M(0) UV(%.3f %.3f %.3f %.3f %.3f %.3f %.3f %.3f)\r\n",
                         a + n + 1, a + n + 2, a + 1, a, i / 50.0, j / 50.0, (i + 1) / 50.0, j / 50.0,
                         (i + 1) / 50.0, (j + 1) / 50.0, i / 50.0, (j + 1) / 50.0);
        }
    std::fprintf(f, "\t}\r\n}\r\nEof\r\n");
    return std::fclose(f) == 0;
}

// Everything the benchmark draws, built once and shared by all its layer combinations. If set-up
// stops early, ready stays false and error says why.
struct Stage {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    int quadImage = -1, spriteImage = -1;
    int models[kModels] = {-1, -1, -1};
    std::vector<LitVertex3D> corners;  // kQuads x 4, world space
    bool ready = false;
    std::string error;

    Stage() {
        // The drawing benchmarks may have started the renderer already: share their context.
        if (SDL_GL_GetCurrentContext() == nullptr) {
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
                error = SDL_GetError();
                return;
            }
            // The attributes must be set before the window and context are created, as SDL applies
            // them at creation.
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
            window = SDL_CreateWindow("3d bench", 0, 0, 1280, 960, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
            context = window ? SDL_GL_CreateContext(window) : nullptr;
            if (context == nullptr || !kit::RendererStartup(1280, 960)) {
                error = "no GL 3.3 core context";
                return;
            }
        }
        // The process id keeps two runs at the same time from writing into, or deleting, each
        // other's directory.
        std::string dir =
            (std::filesystem::temp_directory_path() / ("talvesk-bench3d-" + std::to_string(getpid())))
                .string();
        std::filesystem::create_directories(dir);
        // The first failure skips the remaining writes. The result is not acted on until the check
        // below, so the data root is restored and the directory removed on failure too.
        bool written = WritePicture(dir + "/leaf.png", 64, true) &&
                       WritePicture(dir + "/sprite.png", 32, true) &&
                       WritePicture(dir + "/ground.png", 128, false) && WriteTerrain(dir + "/terrain.mqo");
        std::string oldRoot = kit::DataRoot();
        kit::SetDataRoot(dir);
        quadImage = LoadImageToHandle("leaf.png", 0);
        spriteImage = LoadImageToHandle("sprite.png", 0);
        models[0] = LoadModelToHandle("terrain.mqo");
        // Each copy has its own handle, so the three models can be placed and turned separately.
        for (int i = 1; i < kModels; i++) models[i] = CopyModelHandle(models[0]);
        kit::SetDataRoot(oldRoot);
        std::filesystem::remove_all(dir);
        kit::ModelInfo info{};
        // Model 2 is the last copy, so reading it tests the copying as well as the loading. The
        // expected 5000 is 50 x 50 quads of two triangles each.
        if (!written || quadImage <= 0 || spriteImage <= 0 || !kit::ReadModelInfo(models[2], info) ||
            info.triangles != 5000) {
            error = "stage data not made";
            return;
        }
        for (int i = 0; i < kModels; i++)
            SetModelPosition(models[i], {-250.0f + 250.0f * i, -150.0f, 700.0f});
        // Quads standing on a field in front of the camera, 40 units wide, each facing it.
        for (int i = 0; i < kQuads; i++) {
            // The multipliers spread the quads without random numbers, so each run draws the same
            // scene. Quad 100 lands at x = 900 - 700 = 200, z = 300 + 800 = 1100 and y = 500 - 300
            // = 200.
            float x = static_cast<float>((i * 37) % 1400) - 700.0f;
            float z = 300.0f + static_cast<float>((i * 53) % 1500);
            float y = static_cast<float>((i * 29) % 600) - 300.0f;
            // Each row is an x offset, a y offset, u and v, going round from the top left; the
            // index list in Draw3DLayer depends on this order.
            const float c[4][4] = {{-20, 20, 0, 0}, {20, 20, 1, 0}, {20, -20, 1, 1}, {-20, -20, 0, 1}};
            for (const auto& k : c) {
                LitVertex3D v{};
                v.pos = {x + k[0], y + k[1], z};
                v.norm = {0, 0, -1};
                v.dif = MakeByteColor(255, 255, 255, 255);
                v.spc = MakeByteColor(0, 0, 0, 0);
                v.u = k[2];
                v.v = k[3];
                corners.push_back(v);
            }
        }
        ready = true;
    }
};

// Built on the first call, so GL is not started until a stage benchmark runs. A failed set-up is
// kept and not tried again.
Stage& TheStage() {
    static Stage stage;
    return stage;
}

// Sets the whole 3D state anew on each call, then draws the chosen parts.
void Draw3DLayer(Stage& s, int frame, bool quads, bool models) {
    UseDepthTest3D(1);
    UseDepthWrite3D(1);
    SetCameraClipRange(1.0f, 5000.0f);
    // The middle of an 896 x 960 area, the same width the sprites wrap in, not the middle of the
    // 1280-wide window.
    SetCameraViewCenter(448.0f, 480.0f);
    PlaceCameraLookAt({0.0f, 200.0f, -600.0f}, {0.0f, 0.0f, 600.0f});
    EnableFog(1);
    SetFogRgb(40, 40, 60);
    // The camera stands at z = -600 and the quads at z 300 to 1799, so they lie roughly 900 to
    // 2400 ahead: nearly all are partly fogged and the farthest pass the end of the range.
    SetFogRange(800.0f, 2200.0f);
    SetSamplingFilter(1);
    // Two triangles sharing the diagonal from corner 0 to corner 2.
    static const std::uint16_t idx[6] = {0, 1, 2, 3, 0, 2};
    const SurfaceMaterial material{
        {0.2f, 0.2f, 0.2f, 1}, {0.5f, 0.4f, 0.5f, 1}, {0, 0, 0, 1}, {0, 0, 0, 0}, 20.0f};
    for (int i = 0; i < (quads ? kQuads : 0); i++) {
        // Set again for every quad, so the cost of these state calls is part of the figure.
        SetSurfaceMaterial(material);
        UseVertexDiffuse(0);
        UseVertexSpecular(0);
        // Four corners per quad: quad 3 starts at corner 12.
        DrawIndexedTriangles3D(&s.corners[static_cast<size_t>(i) * 4], 4, idx, 2, s.quadImage, 1);
    }
    for (int i = 0; i < (models ? kModels : 0); i++) {
        // Neighbouring models are 0.4 radians apart: at frame 10, model 1 is at 0.01 * 50 = 0.5.
        SetModelRotation(s.models[i], {0.0f, 0.01f * static_cast<float>(frame + i * 40), 0.0f});
        DrawModelHandle(s.models[i]);
    }
    // Put back so that the sprites drawn afterwards do not inherit the filter.
    SetSamplingFilter(0);
}

void Draw2DLayer(Stage& s, int frame) {
    SetBlendRule(BLEND_ALPHA, 255);
    for (int i = 0; i < kSprites; i++) {
        // Sprites drift one pixel a frame and wrap at 896. Sprite 30 starts at 1110 % 896 = 214.
        float x = static_cast<float>((i * 37 + frame) % 896), y = static_cast<float>((i * 53) % 960);
        DrawImageRotatedFloat(x, y, 1.0, 0.01 * (i + frame), s.spriteImage, 1);
    }
    SetBlendRule(BLEND_NONE, 255);
}

// layers, added: 1 the 2D sprites, 2 the 3D quads, 4 the models. 1 is the 2D-only frame, 6 the 3D
// layer alone, 7 the whole stage-like frame.
void BM_StageFrame(benchmark::State& state) {
    Stage& s = TheStage();
    if (!s.ready) {
        state.SkipWithError(s.error.c_str());
        return;
    }
    const int layers = static_cast<int>(state.range(0));
    int frame = 0;
    auto draw = [&] {
        kit::RendererClear();
        // The mask 6 is 2 + 4, so the 2D-only frame skips the 3D set-up as well. The sprites come
        // second, to lie on top.
        if (layers & 6) Draw3DLayer(s, frame, (layers & 2) != 0, (layers & 4) != 0);
        if (layers & 1) Draw2DLayer(s, frame);
        kit::RendererPresent(1280, 960);
        // Waits for the GPU, so the time covers the drawing and not just the queuing of commands.
        kit::render::gl.Finish();
        frame++;
    };
    for (int i = 0; i < 3; i++) draw();  // warm up: shaders and buffers are made on first use
    for (auto _ : state) draw();
    state.counters["draw_calls"] = kit::LastFrameBatchCount();
    // The renderer may be shared with other benchmarks in this process, so the camera, fog and
    // depth settings must not outlast this one.
    kit::Reset3DState();
}
BENCHMARK(BM_StageFrame)
    ->ArgName("layers")
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(6)
    ->Arg(7)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

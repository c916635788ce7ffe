// The headless harness: runs the game from the logo for a number of frames without frame pacing and
// prints, as its last line, one JSON object with the frame count, the top scene and a state hash.
#include <cerrno>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "App.h"
#include "kit/kit.h"

namespace {

struct Screenshot {
    int frame;
    std::string path;
    bool taken = false;
};

struct Options {
    kit::BackendKind backend = kit::BackendKind::Null;
    long frames = -1;
    long seed = 0;
    bool seedGiven = false;
    std::string saveRoot;
    std::string dataRoot;
    std::vector<Screenshot> screenshots;
};

void usage() {
    std::fprintf(stderr,
                 "usage: playtest --backend null|gl --frames N --seed S --save-root DIR\n"
                 "                [--screenshot FRAME:PATH]... [--data DIR]\n");
}

bool parseLong(const char* text, long min, long max, long& out) {
    if (!text || !*text) return false;
    char* end = nullptr;
    errno = 0;
    long value = std::strtol(text, &end, 10);
    if (errno != 0 || *end != '\0' || value < min || value > max) return false;
    out = value;
    return true;
}

bool parseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; i++) {
        std::string arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (!value) {
            std::fprintf(stderr, "playtest: %s needs a value\n", arg.c_str());
            return false;
        }
        i++;
        if (arg == "--backend") {
            if (std::strcmp(value, "null") == 0) {
                o.backend = kit::BackendKind::Null;
            } else if (std::strcmp(value, "gl") == 0) {
                o.backend = kit::BackendKind::Gl;
            } else {
                std::fprintf(stderr, "playtest: unknown backend '%s'\n", value);
                return false;
            }
        } else if (arg == "--frames") {
            if (!parseLong(value, 0, 100000000, o.frames)) {
                std::fprintf(stderr, "playtest: bad frame count '%s'\n", value);
                return false;
            }
        } else if (arg == "--seed") {
            if (!parseLong(value, INT32_MIN, INT32_MAX, o.seed)) {
                std::fprintf(stderr, "playtest: bad seed '%s'\n", value);
                return false;
            }
            o.seedGiven = true;
        } else if (arg == "--save-root") {
            o.saveRoot = value;
        } else if (arg == "--data") {
            o.dataRoot = value;
        } else if (arg == "--screenshot") {
            const char* colon = std::strchr(value, ':');
            long frame = 0;
            if (!colon || colon[1] == '\0' ||
                !parseLong(std::string(value, colon).c_str(), 1, 100000000, frame)) {
                std::fprintf(stderr, "playtest: bad screenshot '%s' (want FRAME:PATH)\n", value);
                return false;
            }
            o.screenshots.push_back({static_cast<int>(frame), colon + 1});
        } else {
            std::fprintf(stderr, "playtest: unknown option '%s'\n", arg.c_str());
            return false;
        }
    }
    if (o.frames < 0 || !o.seedGiven || o.saveRoot.empty()) {
        std::fprintf(stderr, "playtest: --frames, --seed and --save-root are required\n");
        return false;
    }
    return true;
}

// FNV-1a over the values that exist so far: top scene id, stack depth, frame counter.
uint64_t stateHash(int sceneId, int depth, long frames) {
    uint64_t hash = 1469598103934665603ull;
    auto mix = [&hash](int64_t value) {
        for (int i = 0; i < 8; i++) {
            hash ^= static_cast<uint64_t>(value >> (8 * i)) & 0xFF;
            hash *= 1099511628211ull;
        }
    };
    mix(sceneId);
    mix(depth);
    mix(frames);
    return hash;
}

// The harness's clock: exactly one 60th of a second per frame, so nothing ever sleeps.
int g_virtualMs = 0;

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) {
        usage();
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::error_code ec;
    std::filesystem::create_directories(options.saveRoot, ec);
    if (ec) {
        std::fprintf(stderr, "playtest: cannot create the save root %s: %s\n", options.saveRoot.c_str(),
                     ec.message().c_str());
        return 2;
    }
    setenv("TALVESK_SAVE_ROOT", options.saveRoot.c_str(), 1);
    if (!options.dataRoot.empty()) kit::SetDataRoot(options.dataRoot);
    kit::SetClockSource([] { return g_virtualMs; });
    kit::SetSleepFunction([](int) {});

    App app(options.backend);
    if (app.isInitFailed()) return 1;
    SeedRandom(static_cast<int>(options.seed));
    SeedCRandom(static_cast<unsigned int>(options.seed));

    app.startLoop();
    long frames = 0;
    bool ended = false;
    bool screenshotFailed = false;
    while (frames < options.frames) {
        g_virtualMs = static_cast<int>(frames * 1000 / 60);
        if (!app.runPass()) {
            ended = true;
            break;
        }
        frames++;
        for (Screenshot& shot : options.screenshots) {
            if (shot.frame != frames) continue;
            shot.taken = true;
            if (kit::SaveScreenshotPng(shot.path.c_str()) != 0) {
                std::fprintf(stderr, "playtest: screenshot of frame %d to %s failed\n", shot.frame,
                             shot.path.c_str());
                screenshotFailed = true;
            }
        }
    }
    for (const Screenshot& shot : options.screenshots) {
        if (!shot.taken) {
            std::fprintf(stderr, "playtest: frame %d of screenshot %s was never reached\n", shot.frame,
                         shot.path.c_str());
            screenshotFailed = true;
        }
    }
    const Looper* looper = app.getLooper();
    int sceneId = looper->getTopSceneId();
    int depth = looper->getStackDepth();
    float shownFps = looper->getFps().getShownFps();
    app.finishLoop();

    std::printf(
        "{\"frames\":%ld,\"scene\":%d,\"depth\":%d,\"ended\":%s,\"fps\":%.1f,\"hash\":\"%016" PRIx64 "\"}\n",
        frames, sceneId, depth, ended ? "true" : "false", shownFps, stateHash(sceneId, depth, frames));
    return screenshotFailed ? 1 : 0;
}

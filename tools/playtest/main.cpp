// The headless harness: runs the game without frame pacing for a number of frames, either from the logo
// or straight into one chapter of play, fed by a scripted or seeded-random pad. It prints, per K frames,
// one JSON line with the state digest and counts of the play, and as its last line one JSON object that
// sums the run (frame count, top scene, a state digest, the fold of every sampled digest) with per-frame
// figures: process CPU, pixels covered by draws, and on gl wall time and draw calls.
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/BossTables.h"
#include "app/DebugMode.h"
#include "app/GameCounter.h"
#include "app/GameData.h"
#include "app/GameScenePrm.h"
#include "app/Helpers.h"
#include "app/Pad.h"
#include "app/PadButton.h"
#include "app/SavedBarrageData.h"
#include "app/SceneId.h"
#include "app/SceneStoryParam.h"
#include "app/SpellNameTable.h"
#include "kit/kit.h"
#include "kit/measure.h"
#include "play/Boss.h"
#include "play/GameScene.h"
#include "play/PlayStateHash.h"
#include "play/TalkMgr.h"
#include "program/App.h"
#include "program/DataFolder.h"

namespace {

struct Screenshot {
    int frame;
    std::string path;
    bool taken = false;
};

// One line of a pad script: from this frame on, exactly these logical buttons are held.
struct InputChange {
    long frame;
    int buttons;  // bit b = PadButton b
};

struct Options {
    kit::BackendKind backend = kit::BackendKind::Null;
    long frames = -1;
    long seed = 1;
    std::string saveRoot;
    std::string dataRoot;
    std::vector<Screenshot> screenshots;
    bool startGame = false;
    int startScene = -1;  // --start op / scene:N: a scene of its own instead of the logo
    App::ToolScene tool = App::ToolScene::None;
    std::string mouseFile;
    long chapter = 0;
    long level = 1;
    long spell = -1;
    std::string inputFile;
    bool randomInput = false;
    long randomSeed = 0;
    long hashEvery = 0;
    bool invincible = false;
    long counter = -1;
    long story = 12;
    bool afterGame = false;  // --after-game: the scene started with --start scene:ID comes after play
    bool trace = false;
    bool spellsMet = false;  // --spells-met: every attack never tried counts as tried once on Normal
    int untilScene = -1;     // --until ID:N: the run ends when scene ID comes to the top for the N-th time
    long untilCount = 0;  // --trace: a line for every change of scene and of the talking state  // --story:
                          // the story page a scene started with --start scene:ID shows  // --counter: the
                          // game counter set once play has started
};

void usage() {
    std::fprintf(
        stderr,
        "usage: playtest --frames N [--backend null|gl] [--seed S] [--save-root DIR] [--data DIR]\n"
        "                [--screenshot FRAME:PATH]... [--start logo|game|op|exop|scene:ID|editor|modeltest]\n"
        "                [--chapter C] [--level L] [--spell ID] [--input FILE|random:SEED] [--hash-every K]\n"
        "                [--invincible] [--counter FRAME] [--story INDEX] [--after-game] [--trace]\n"
        "                [--until SCENE:COUNT] [--mouse FILE] [--spells-met]\n");
}

// The spell-card practice offers only attacks met in play: the save's statistics count every attack
// never tried as tried once on Normal, so that a pad script can practise any of them.
void markSpellsMet() {
    std::filesystem::create_directories(kit::Cp932ToUtf8(getSaveFolderPath() + "SavedData"));
    SavedBarrageData& stats = SavedBarrageData::getInstance();
    stats.load();
    for (int chapter = 0; chapter < SPELL_NAME_CHAPTERS; chapter++) {
        for (int i = 0; i < spellNameCounts[chapter]; i++) {
            const char* title = spellNameTable[chapter][i];
            bool met = false;
            for (int level = 0; level < 3; level++) met = met || stats.get(title, Tried, level) > 0;
            if (!met) stats.set(title, Tried, 1, 1);
        }
    }
    stats.save();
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

bool parseNumberOption(const std::string& arg, const char* value, long min, long max, long& out) {
    if (parseLong(value, min, max, out)) return true;
    std::fprintf(stderr, "playtest: bad value '%s' for %s (%ld..%ld)\n", value, arg.c_str(), min, max);
    return false;
}

bool parseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; i++) {
        std::string arg = argv[i];
        if (arg == "--invincible") {
            o.invincible = true;
            continue;
        }
        if (arg == "--after-game") {
            o.afterGame = true;
            continue;
        }
        if (arg == "--trace") {
            o.trace = true;
            continue;
        }
        if (arg == "--spells-met") {
            o.spellsMet = true;
            continue;
        }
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
            if (!parseNumberOption(arg, value, 0, 100000000, o.frames)) return false;
        } else if (arg == "--seed") {
            if (!parseNumberOption(arg, value, INT32_MIN, INT32_MAX, o.seed)) return false;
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
        } else if (arg == "--start") {
            long id = 0;
            o.startGame = false;
            o.startScene = -1;
            o.tool = App::ToolScene::None;
            if (std::strcmp(value, "game") == 0) {
                o.startGame = true;
            } else if (std::strcmp(value, "logo") == 0) {
            } else if (std::strcmp(value, "op") == 0) {
                o.startScene = SceneId::Op;
            } else if (std::strcmp(value, "exop") == 0) {
                o.startScene = SceneId::ExOp;
            } else if (std::strcmp(value, "editor") == 0) {
                o.tool = App::ToolScene::Editor;
            } else if (std::strcmp(value, "modeltest") == 0) {
                o.tool = App::ToolScene::ModelTest;
            } else if (std::strncmp(value, "scene:", 6) == 0 &&
                       parseLong(value + 6, 0, SceneId::Count - 1, id) && id != SceneId::Back &&
                       id != SceneId::Exit && id != SceneId::Reserved) {
                o.startScene = static_cast<int>(id);
            } else {
                std::fprintf(
                    stderr,
                    "playtest: unknown start '%s' (logo, game, op, exop, scene:ID, editor or modeltest)\n",
                    value);
                return false;
            }
        } else if (arg == "--chapter") {
            if (!parseNumberOption(arg, value, 0, 6, o.chapter)) return false;
        } else if (arg == "--level") {
            if (!parseNumberOption(arg, value, 0, 2, o.level)) return false;
        } else if (arg == "--spell") {
            if (!parseNumberOption(arg, value, 0, 1000, o.spell)) return false;
        } else if (arg == "--input") {
            if (std::strncmp(value, "random:", 7) == 0) {
                if (!parseNumberOption(arg, value + 7, 0, UINT32_MAX, o.randomSeed)) return false;
                o.randomInput = true;
            } else {
                o.inputFile = value;
            }
        } else if (arg == "--story") {
            if (!parseNumberOption(arg, value, 0, 12, o.story)) return false;
        } else if (arg == "--until") {
            const char* colon = std::strchr(value, ':');
            long id = 0;
            if (!colon || !parseLong(std::string(value, colon).c_str(), 0, SceneId::Count - 1, id) ||
                !parseLong(colon + 1, 1, 1000000, o.untilCount)) {
                std::fprintf(stderr, "playtest: bad --until '%s' (want SCENE:COUNT)\n", value);
                return false;
            }
            o.untilScene = static_cast<int>(id);
        } else if (arg == "--counter") {
            if (!parseNumberOption(arg, value, 0, 100000, o.counter)) return false;
        } else if (arg == "--mouse") {
            o.mouseFile = value;
        } else if (arg == "--hash-every") {
            if (!parseNumberOption(arg, value, 1, 100000000, o.hashEvery)) return false;
        } else {
            std::fprintf(stderr, "playtest: unknown option '%s'\n", arg.c_str());
            return false;
        }
    }
    if (o.frames < 0) {
        std::fprintf(stderr, "playtest: --frames is required\n");
        return false;
    }
    // A phase past the chapter's own would run a later chapter's attack, or none there is.
    if (o.spell >= bossPhaseCounts[o.chapter]) {
        std::fprintf(stderr, "playtest: chapter %ld has boss phases 0..%d, not --spell %ld\n", o.chapter,
                     bossPhaseCounts[o.chapter] - 1, o.spell);
        return false;
    }
    return true;
}

int buttonOf(const std::string& name) {
    static const char* const names[PAD_BUTTON_COUNT] = {"left", "up",   "right", "down", "shot",
                                                        "bomb", "slow", "start", "dress"};
    for (int b = 0; b < PAD_BUTTON_COUNT; b++) {
        if (name == names[b]) return b;
    }
    return -1;
}

// Reads a script file line by line: a trailing CR is dropped, blank lines and lines starting with # are
// skipped, and each other line goes to perLine with its words (the first one already read) and its number.
template <class PerLine>
bool readScriptLines(const std::string& path, const char* what, PerLine perLine) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "playtest: cannot read the %s script %s\n", what, path.c_str());
        return false;
    }
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        lineNumber++;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        std::string first;
        if (!(words >> first) || first[0] == '#') continue;
        if (!perLine(words, first, lineNumber)) return false;
    }
    return true;
}

// Lines "FRAME button...": from FRAME on (the first frame is 1) exactly those buttons are held. Blank
// lines and lines starting with # are skipped; frames must not go down.
bool readInputScript(const std::string& path, std::vector<InputChange>& out) {
    return readScriptLines(path, "input", [&](std::istringstream& words, std::string word, int lineNumber) {
        long frame = 0;
        if (!parseLong(word.c_str(), 0, 100000000, frame) || (!out.empty() && frame < out.back().frame)) {
            std::fprintf(stderr, "playtest: %s:%d: bad frame '%s'\n", path.c_str(), lineNumber, word.c_str());
            return false;
        }
        int buttons = 0;
        while (words >> word) {
            int b = buttonOf(word);
            if (b < 0) {
                std::fprintf(stderr, "playtest: %s:%d: unknown button '%s'\n", path.c_str(), lineNumber,
                             word.c_str());
                return false;
            }
            buttons |= 1 << b;
        }
        out.push_back({frame, buttons});
        return true;
    });
}

// One line of a mouse script: from this frame on the mouse is at (x, y), the left button and these keys
// are held; typed text and an Enter for the text entry happen once, on that frame.
struct MouseChange {
    long frame;
    int x, y;
    bool button;
    std::vector<int> keys;
    std::string typed;
    bool commit = false;
};

int keyOf(const std::string& name) {
    static const struct {
        const char* name;
        int code;
    } keys[] = {{"esc", KEY_ESCAPE},
                {"enter", KEY_RETURN},
                {"shift", KEY_LSHIFT},
                {"z", KEY_Z},
                {"up", KEY_UP},
                {"down", KEY_DOWN},
                {"left", KEY_LEFT},
                {"right", KEY_RIGHT},
                {"7", 8},
                {"8", 9},
                {"9", 10}};
    for (const auto& k : keys) {
        if (name == k.name) return k.code;
    }
    long code = 0;
    if (name.size() > 1 && name[0] == 'k' && parseLong(name.c_str() + 1, 1, 255, code))
        return static_cast<int>(code);
    return -1;
}

// Lines "FRAME X Y [button] [KEY...] [type:TEXT] [commit]": the mouse in virtual-screen pixels, "button"
// holds the left button, keys by name (esc enter shift z up down left right 7 8 9) or kN for scan code
// N; "type:TEXT" types TEXT (no blanks) into the text entry and "commit" ends the entry as Enter does.
bool readMouseScript(const std::string& path, std::vector<MouseChange>& out) {
    return readScriptLines(path, "mouse", [&](std::istringstream& words, std::string word, int lineNumber) {
        std::string xs, ys;
        long frame = 0, x = 0, y = 0;
        if (!parseLong(word.c_str(), 0, 100000000, frame) || (!out.empty() && frame < out.back().frame) ||
            !(words >> xs >> ys) || !parseLong(xs.c_str(), -10000, 10000, x) ||
            !parseLong(ys.c_str(), -10000, 10000, y)) {
            std::fprintf(stderr, "playtest: %s:%d: want FRAME X Y ...\n", path.c_str(), lineNumber);
            return false;
        }
        MouseChange change{frame, static_cast<int>(x), static_cast<int>(y), false, {}, {}, false};
        while (words >> word) {
            if (word == "button") {
                change.button = true;
            } else if (word == "commit") {
                change.commit = true;
            } else if (word.rfind("type:", 0) == 0) {
                change.typed = word.substr(5);
            } else if (int code = keyOf(word); code > 0) {
                change.keys.push_back(code);
            } else {
                std::fprintf(stderr, "playtest: %s:%d: unknown word '%s'\n", path.c_str(), lineNumber,
                             word.c_str());
                return false;
            }
        }
        out.push_back(change);
        return true;
    });
}

void applyMouseChange(const MouseChange& change) {
    kit::InjectMouse(change.x, change.y, change.button ? 1 : 0);
    for (int k = 1; k < 256; k++) kit::InjectKey(k, false);
    for (int k : change.keys) kit::InjectKey(k, true);
    if (!change.typed.empty()) kit::TypeText(change.typed.c_str());
    if (change.commit) kit::PressTextKey(KEY_RETURN);
}

// A player that moves, shoots, slows down, now and then bombs, and holds Dress through talks. It draws only
// from its own generator, never from the game's.
class RandomPlayer {
  public:
    explicit RandomPlayer(uint32_t seed) : rng(seed) {}
    int next() {
        if (framesLeft <= 0) {
            direction = static_cast<int>(rng() % 9);
            framesLeft = 10 + static_cast<int>(rng() % 40);
            shot = rng() % 10 != 0;
            slow = rng() % 4 == 0;
        }
        framesLeft--;
        bool bomb = rng() % 1500 == 0;
        static const int directions[9] = {0,
                                          1 << PadButton::Up,
                                          1 << PadButton::Down,
                                          1 << PadButton::Left,
                                          1 << PadButton::Right,
                                          (1 << PadButton::Up) | (1 << PadButton::Left),
                                          (1 << PadButton::Up) | (1 << PadButton::Right),
                                          (1 << PadButton::Down) | (1 << PadButton::Left),
                                          (1 << PadButton::Down) | (1 << PadButton::Right)};
        int buttons = directions[direction];
        if (shot) buttons |= 1 << PadButton::Shot;
        if (slow) buttons |= 1 << PadButton::Slow;
        if (bomb) buttons |= 1 << PadButton::Bomb;
        // Dress held: a talk passes one line a frame (the dress itself needs the shop's item).
        buttons |= 1 << PadButton::Dress;
        return buttons;
    }

  private:
    std::mt19937 rng;
    int framesLeft = 0;
    int direction = 0;
    bool shot = false;
    bool slow = false;
};

// Logical buttons to pad bits through the key configuration in force.
int padBitsOf(int buttons) {
    const int* config = Pad::getInstance().getKeyConfig();
    int bits = 0;
    for (int b = 0; b < PAD_BUTTON_COUNT; b++) {
        if (buttons & (1 << b)) bits |= 1 << config[b];
    }
    return bits;
}

// Wall time of each frame on the gl backend, the GPU's drawing included (the harness waits for it), so
// a user can find and measure the densest frame of a run.
// <chrono> does not build under the cp932 execution charset; the monotonic clock is read directly.
double nowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + t.tv_nsec * 1e-6;
}

// CPU time of the whole process (every thread: the game, the software GL driver's, the sound's), which
// depends far less on the machine's load than wall time does.
double processCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + t.tv_nsec * 1e-6;
}

// One figure per frame: its median and its worst frame. Space for every frame is reserved up front.
struct FrameTimes {
    std::vector<float> ms;
    float worst = 0;
    long worstFrame = 0;

    void add(long frame, float value) {
        ms.push_back(value);
        if (value > worst) worst = value, worstFrame = frame;
    }
    float median() {
        if (ms.empty()) return 0;
        auto middle = ms.begin() + static_cast<long>(ms.size() / 2);
        std::nth_element(ms.begin(), middle, ms.end());
        return *middle;
    }
};

// FNV-1a over the values the frame knows outside play: top scene id, stack depth, frame counter.
uint64_t frameHash(int sceneId, int depth, long frames) {
    uint64_t hash = PlayStateHash::START;
    hash = PlayStateHash::mix(hash, static_cast<uint64_t>(static_cast<int64_t>(sceneId)));
    hash = PlayStateHash::mix(hash, static_cast<uint64_t>(static_cast<int64_t>(depth)));
    hash = PlayStateHash::mix(hash, static_cast<uint64_t>(static_cast<int64_t>(frames)));
    return hash;
}

// The harness's clock: exactly one 60th of a second per frame, so nothing ever sleeps. It starts at the
// seed, so a chapter started by the harness seeds its generators with it.
uint32_t g_clockBase = 0;
int g_virtualMs = 0;
void setClock(long frames) {
    g_virtualMs = static_cast<int>(g_clockBase + static_cast<uint32_t>(frames * 1000 / 60));
}

// The save root made for a run that was given none, in TMPDIR; removed when the program ends, whether
// main returns or the game stops it with exit() (a fatal report).
std::string g_tempRoot;
void removeTempRoot() {
    std::error_code ec;
    std::filesystem::remove_all(g_tempRoot, ec);
}

}  // namespace

// What the boss went through during the run: phases fought, spell cards captured and failed.
struct BossProgress {
    int phasesFought = 0, spellsCaptured = 0, spellsFailed = 0;
    int lastPhase = -1;  // phase whose barrage was seen last
    bool lastWasSpell = false;
    void observe(const Boss& boss) {
        if (boss.barrage != nullptr && boss.phase != lastPhase) {
            phasesFought++;
            lastPhase = boss.phase;
            lastWasSpell = boss.isSpellPhase();
        }
        // A phase ends when the phase number moves past the one fought (a continue restarts it instead).
        if (lastPhase >= 0 && boss.phase > lastPhase && lastWasSpell) {
            (boss.capturable ? spellsCaptured : spellsFailed)++;
            lastWasSpell = false;
        }
    }
};

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) {
        usage();
        return 2;
    }
    std::vector<InputChange> script;
    if (!options.inputFile.empty() && !readInputScript(options.inputFile, script)) return 2;
    std::vector<MouseChange> mouseScript;
    if (!options.mouseFile.empty() && !readMouseScript(options.mouseFile, mouseScript)) return 2;
    // Without --data, the data set as the game finds it. A folder named with --data is taken as it is (a
    // test's fixture may hold part of a data set), but it has to exist.
    if (options.dataRoot.empty()) {
        std::string problem;
        if (!DataFolder::chooseForThisProgram("", options.dataRoot, problem)) {
            std::fprintf(stderr, "playtest: %s\n", problem.c_str());
            return 1;
        }
    } else if (std::error_code missing; !std::filesystem::is_directory(options.dataRoot, missing)) {
        std::fprintf(stderr, "playtest: --data %s is not a folder\n", options.dataRoot.c_str());
        return 2;
    }

    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (options.saveRoot.empty()) {
        std::error_code tmpError;
        const std::filesystem::path tmp = std::filesystem::temp_directory_path(tmpError);
        std::string pattern = (tmp / "talvesk-playtest-XXXXXX").string();
        if (tmpError || !mkdtemp(pattern.data())) {
            std::fprintf(stderr, "playtest: cannot make a temporary save root: %s\n",
                         tmpError ? tmpError.message().c_str() : std::strerror(errno));
            return 2;
        }
        g_tempRoot = options.saveRoot = pattern;
        std::atexit(removeTempRoot);
    }
    std::error_code ec;
    std::filesystem::create_directories(options.saveRoot, ec);
    if (ec) {
        std::fprintf(stderr, "playtest: cannot create the save root %s: %s\n", options.saveRoot.c_str(),
                     ec.message().c_str());
        return 2;
    }
    setenv("TALVESK_SAVE_ROOT", options.saveRoot.c_str(), 1);
    if (!options.dataRoot.empty()) kit::SetDataRoot(options.dataRoot);
    if (options.spellsMet) markSpellsMet();
    g_clockBase = static_cast<uint32_t>(options.seed);
    setClock(0);
    kit::SetClockSource([] { return g_virtualMs; });
    kit::SetSleepFunction([](int) {});
    kit::SetFillCounting(true);  // the summary's fill figure

    int exitCode = 0;
    {
        App app(options.backend);
        if (app.isInitFailed()) return 1;
        SeedRandom(static_cast<int>(options.seed));
        SeedCRandom(static_cast<unsigned int>(options.seed));
        if (options.invincible) DebugMode::getInstance().invincible = true;

        app.startLoop(options.tool);
        Looper* looper = app.getLooper();
        if (options.startScene == SceneId::Op || options.startScene == SceneId::ExOp) {
            // The story road after the difficulty choice: the opening comic, then the chosen chapter.
            GameScenePrm prm(static_cast<int>(options.chapter), static_cast<int>(options.level));
            looper->onSceneChanged(options.startScene, false, &prm, 0);
        } else if (options.startScene >= 0) {
            // As the story list opens its entries.
            SceneStoryParam prm;
            prm.fromStorySelect = !options.afterGame;
            prm.afterGame = options.afterGame;
            prm.storyIndex = static_cast<int>(options.story);
            looper->onSceneChanged(options.startScene, false, &prm, 0);
        } else if (options.startGame) {
            GameScenePrm prm(static_cast<int>(options.chapter), static_cast<int>(options.level));
            if (options.spell != -1) {
                prm.singleStage = 1;
                prm.spellId = static_cast<int>(options.spell);
                GameData::getInstance().spellPractice = true;
            }
            looper->onSceneChanged(SceneId::Game, false, &prm, 0);
        }

        RandomPlayer randomPlayer(static_cast<uint32_t>(options.randomSeed));
        bool fedInput = options.randomInput || !script.empty();
        size_t nextChange = 0, nextMouse = 0;
        int scriptButtons = 0;
        long frames = 0;
        bool ended = false;
        bool screenshotFailed = false;
        uint64_t runHash = PlayStateHash::START;
        int samples = 0, maxBullets = 0;
        auto gameScene = [looper]() { return dynamic_cast<GameScene*>(looper->getTopScene()); };
        BossProgress bossProgress;
        const bool timeFrames = options.backend == kit::BackendKind::Gl;
        // Per frame: wall time (gl), process CPU, fill (pixels covered by its draws) and draw calls (gl).
        FrameTimes frameTimes, cpuTimes, fill, drawCalls;
        for (FrameTimes* f : {&frameTimes, &cpuTimes, &fill, &drawCalls})
            if (timeFrames || f == &cpuTimes || f == &fill)
                f->ms.reserve(static_cast<size_t>(options.frames));
        const Scene* lastTop = nullptr;
        bool counterSet = false;
        // Straight to a later point of the first chapter played: the enemies and boss encounters before it
        // never come, and the boss fights the next encounter as itself.
        auto jumpCounter = [&options, &counterSet](const GameScene* game) {
            GameCounter::getInstance().set(static_cast<int>(options.counter));
            if (game->getBoss() != nullptr) game->getBoss()->followCounter();
            counterSet = true;
        };
        if (gameScene() != nullptr && options.counter >= 0) jumpCounter(gameScene());
        bool talking = false;
        while (frames < options.frames) {
            setClock(frames);
            if (options.randomInput) {
                kit::InjectPadButtons(padBitsOf(randomPlayer.next()));
            } else if (fedInput) {
                while (nextChange < script.size() && script[nextChange].frame <= frames + 1)
                    scriptButtons = script[nextChange++].buttons;
                kit::InjectPadButtons(padBitsOf(scriptButtons));
            }
            while (nextMouse < mouseScript.size() && mouseScript[nextMouse].frame <= frames + 1)
                applyMouseChange(mouseScript[nextMouse++]);
            double frameStart = nowMs(), cpuStart = processCpuMs();
            if (!app.runPass()) {
                ended = true;
                break;
            }
            frames++;
            // Read before the next present, which draws the debug text over the frame: that is not counted.
            fill.add(frames, static_cast<float>(kit::CurrentFrameFillPixels() * 1e-6));
            if (timeFrames) {
                kit::FinishDrawing();
                frameTimes.add(frames, static_cast<float>(nowMs() - frameStart));
                drawCalls.add(frames, static_cast<float>(kit::CurrentFrameBatchCount()));
            }
            cpuTimes.add(frames, static_cast<float>(processCpuMs() - cpuStart));
            const Scene* top = looper->getTopScene();
            bool untilReached = false;
            if (top != lastTop) {
                lastTop = top;
                if (looper->getTopSceneId() == options.untilScene && --options.untilCount == 0)
                    untilReached = true;
                const GameScene* game = gameScene();
                if (game != nullptr && options.counter >= 0 && !counterSet) jumpCounter(game);
                if (options.trace)
                    std::printf(
                        "{\"frame\":%ld,\"sceneChange\":%d,\"depth\":%d,\"chapter\":%d,\"level\":%d}\n",
                        frames, looper->getTopSceneId(), looper->getStackDepth(),
                        game != nullptr ? GameData::getInstance().stage : -1,
                        game != nullptr ? GameData::getInstance().level : -1);
            }
            if (const GameScene* game = gameScene(); game != nullptr && options.trace) {
                const bool talkingNow = game->getTalkMgr() != nullptr && game->getTalkMgr()->talking;
                if (talkingNow != talking) {
                    talking = talkingNow;
                    std::printf("{\"frame\":%ld,\"talking\":%s,\"line\":%d,\"chapter\":%d}\n", frames,
                                talking ? "true" : "false", game->getTalkMgr()->line,
                                GameData::getInstance().stage);
                }
            }
            if (const GameScene* game = gameScene()) {
                if (game->getBoss() != nullptr) bossProgress.observe(*game->getBoss());
                PlayStateCounts counts = PlayStateHash::countsOf(*game);
                if (counts.bullets > maxBullets) maxBullets = counts.bullets;
                if (options.hashEvery > 0 && frames % options.hashEvery == 0) {
                    uint64_t hash = PlayStateHash::of(*game);
                    runHash = PlayStateHash::mix(runHash, hash);
                    samples++;
                    std::printf("{\"frame\":%ld,\"hash\":\"%016" PRIx64
                                "\",\"bullets\":%d,\"shots\":%d,\"effects\":%d}\n",
                                frames, hash, counts.bullets, counts.shots, counts.effects);
                }
            } else if (options.hashEvery > 0 && frames % options.hashEvery == 0) {
                uint64_t hash = frameHash(looper->getTopSceneId(), looper->getStackDepth(), frames);
                runHash = PlayStateHash::mix(runHash, hash);
                samples++;
                std::printf("{\"frame\":%ld,\"scene\":%d,\"hash\":\"%016" PRIx64 "\"}\n", frames,
                            looper->getTopSceneId(), hash);
            }
            for (Screenshot& shot : options.screenshots) {
                if (shot.frame != frames) continue;
                shot.taken = true;
                if (kit::SaveScreenshotPng(shot.path.c_str()) != 0) {
                    std::fprintf(stderr, "playtest: screenshot of frame %d to %s failed\n", shot.frame,
                                 shot.path.c_str());
                    screenshotFailed = true;
                }
            }
            if (untilReached) break;
        }
        if (fedInput) kit::InjectPadButtons(-1);
        if (!mouseScript.empty()) kit::ClearInjectedInput();
        for (const Screenshot& shot : options.screenshots) {
            if (!shot.taken) {
                std::fprintf(stderr, "playtest: frame %d of screenshot %s was never reached\n", shot.frame,
                             shot.path.c_str());
                screenshotFailed = true;
            }
        }
        int sceneId = looper->getTopSceneId();
        int depth = looper->getStackDepth();
        float shownFps = looper->getFps().getShownFps();
        const GameScene* game = gameScene();
        uint64_t hash = game ? PlayStateHash::of(*game) : frameHash(sceneId, depth, frames);
        const GameData& data = GameData::getInstance();
        const Boss* boss = game ? game->getBoss() : nullptr;
        int bossEncounter = boss ? boss->encounter : -1, bossPhase = boss ? boss->phase : -1;
        bool bossActive = boss && boss->active;
        // The chapter and level being played now: a run may have moved on from the one it started in.
        int chapter = game ? game->getStage() : -1, level = game ? game->getLevel() : -1;
        app.finishLoop();

        std::printf(
            "{\"frames\":%ld,\"scene\":%d,\"depth\":%d,\"chapter\":%d,\"level\":%d,\"ended\":%s,\"fps\":%.1f,"
            "\"hash\":\"%016" PRIx64 "\",\"samples\":%d,\"runHash\":\"%016" PRIx64
            "\",\"maxBullets\":%d,\"score\":%d,\"bombs\":%d,\"power\":%d,\"graze\":%d,\"bossEncounter\":%d,"
            "\"bossPhase\":%d,\"bossActive\":%s,\"bossPhasesFought\":%d,\"spellsCaptured\":%d,"
            "\"spellsFailed\":%d",
            frames, sceneId, depth, chapter, level, ended ? "true" : "false", shownFps, hash, samples,
            runHash, maxBullets, data.score, data.bombs, data.power, data.graze, bossEncounter, bossPhase,
            bossActive ? "true" : "false", bossProgress.phasesFought, bossProgress.spellsCaptured,
            bossProgress.spellsFailed);
        std::printf(
            ",\"cpuMsMedian\":%.2f,\"cpuMsWorst\":%.2f,\"cpuWorstFrame\":%ld,\"fillMpxWorst\":%.3f,"
            "\"fillWorstFrame\":%ld",
            cpuTimes.median(), cpuTimes.worst, cpuTimes.worstFrame, fill.worst, fill.worstFrame);
        if (timeFrames)
            std::printf(
                ",\"drawMsMedian\":%.2f,\"drawMsWorst\":%.2f,\"drawWorstFrame\":%ld,\"drawCallsMedian\":%.0f",
                frameTimes.median(), frameTimes.worst, frameTimes.worstFrame, drawCalls.median());
        std::printf("}\n");
        exitCode = screenshotFailed ? 1 : 0;
    }
    return exitCode;
}

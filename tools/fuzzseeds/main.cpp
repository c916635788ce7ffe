// Writes the seed inputs of the fuzz targets with the game's own writers: the settings, key
// configuration, saved progress, statistics, checkpoint, level and replay files as the game saves them,
// the game's own cp932 texts, a small JPEG (the data set's pictures are PNG) and a stage editor map.
// Usage: fuzzseeds OUTDIR (one folder per target under it).
#include <stdlib.h>

#include <cstdio>
// jpeglib needs FILE and size_t declared first.
#include <jpeglib.h>

#include <filesystem>
#include <random>
#include <string>

#include "app/ChapterData.h"
#include "app/ConfigData.h"
#include "app/GameData.h"
#include "app/Helpers.h"
#include "app/Pad.h"
#include "app/Replayer.h"
#include "app/SaveFile.h"
#include "app/SavedBarrageData.h"
#include "app/SavedData.h"
#include "app/SelectedData.h"
#include "app/SpellNameTable.h"
#include "background/ModelRenderer.h"
#include "background/SpriteRenderer.h"
#include "editor/BGEditorScene.h"
#include "kit/system.h"

namespace fs = std::filesystem;

namespace {
fs::path g_out;

// Copies a file the game just wrote (relative to the save folder) into a target's seed folder.
void keep(const std::string& relative, const char* target, const std::string& name) {
    fs::path from = SaveFile::fileSystemPath(getSaveFolderPath() + relative);
    fs::create_directories(g_out / target);
    fs::copy_file(from, g_out / target / name, fs::copy_options::overwrite_existing);
}

void settings() {
    std::string path = "SavedData/Config.dat";
    loadConfig();  // a missing file is written with the defaults
    keep(path, "settings", "defaults");
    ConfigData c;
    c.windowMode = 3;
    c.moveHp = false;
    c.bgmVolume = 55;
    c.seVolume = -7;
    saveConfig(c);
    keep(path, "settings", "changed");
}

void keyConfig() {
    Pad& pad = Pad::getInstance();
    pad.save();
    keep("SavedData/Keyconfig.dat", "keyconfig", "defaults");
    const int swapped[PAD_BUTTON_COUNT] = {3, 2, 1, 0, 8, 7, 6, 5, 4};
    pad.setKeyConfig(swapped);
    pad.save();
    keep("SavedData/Keyconfig.dat", "keyconfig", "changed");
    pad.setKeyConfig(Pad::DEFAULT_KEY_CONFIG);
}

void savedProgress() {
    SavedData& saved = SavedData::getInstance();
    saved.reset();
    saved.save();
    keep("SavedData/SavedData.dat", "savedprogress", "fresh");
    saved.chapterCleared[1][2] = 1;
    saved.chapterReached[3] = 1;
    saved.musicUnlocked[5] = 1;
    saved.playFrames = 123456;
    saved.highScore[2][5] = 99999;
    GameData::getInstance().setMoney(4321);
    saved.save();
    keep("SavedData/SavedData.dat", "savedprogress", "played");
}

void statistics() {
    SavedBarrageData& stats = SavedBarrageData::getInstance();
    stats.counts.clear();
    stats.set(spellNameTable[1][2], Tried, 1, 7);
    stats.set(spellNameTable[1][2], Cleared, 1, 2);
    stats.save();
    keep("SavedData/SavedDataBarrage.dat", "statistics", "small");
    stats.counts.clear();
    stats.initDefaults();
    stats.set(spellNameTable[4][16], Tried, 2, 31);
    stats.save();
    keep("SavedData/SavedDataBarrage.dat", "statistics", "every-key");
}

void checkpoints() {
    const int categories[ChapterData::CATEGORY_COUNT] = {10, 20, 30, 40, 50, 60, 70, 80, 90};
    const struct {
        const char* name;
        ChapterData record;
    } records[] = {
        {"opening", ChapterData(0, 1, false, 0, 9, 0, 0, 0, 0, categories, 0)},
        {"after-encounter", ChapterData(2, 1, false, 240, 7, 5000, 33, 44, 4151, categories, 0)},
        {"boss-phase", ChapterData(4, 1, true, 500, 12, 99999, 77, 88, 8300, categories, 5)},
    };
    for (const auto& r : records) {
        r.record.save();
        keep("SavedData/ChapterNormal1.dat", "checkpoint", r.name);
    }
}

void levelFile() {
    for (int level = 0; level < 3; level++) {
        SelectedData::save(level);
        keep("SavedData/level.dat", "levelfile", "level" + std::to_string(level));
    }
}

// A recording of a seeded random player, written in the replay file's layout.
void replays() {
    for (int run = 0; run < 3; run++) {
        Replayer& replayer = Replayer::getInstance();
        Pad& pad = Pad::getInstance();
        pad.resetForTest();
        replayer.startRecording(1000 + run, run);
        replayer.header.startChapter = uint8_t(run * 2);
        replayer.header.level = uint8_t(run);
        std::mt19937 rng{static_cast<unsigned>(run)};
        int bits = 0;
        for (int frame = 0; frame < 600 + 400 * run; frame++) {
            if (rng() % 8 == 0) bits ^= 1 << (rng() % 9);
            pad.update(bits);
            replayer.recordFrame();
        }
        std::vector<uint8_t> bytes = replayer.recording().encode();
        replayer.stopRecording();
        fs::create_directories(g_out / "replay");
        std::string name = "run" + std::to_string(run);
        if (FILE* f = std::fopen((g_out / "replay" / name).c_str(), "wb")) {
            std::fwrite(bytes.data(), 1, bytes.size(), f);
            std::fclose(f);
        }
    }
}
void writeFile(const char* target, const std::string& name, const std::string& bytes) {
    fs::create_directories(g_out / target);
    if (FILE* f = std::fopen((g_out / target / name).c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
}

// The spell-card names of each chapter, one text per chapter, as the game holds them (cp932).
void texts() {
    for (int chapter = 0; chapter < SPELL_NAME_CHAPTERS; chapter++) {
        std::string text;
        for (int i = 0; i < spellNameCounts[chapter]; i++)
            text += std::string(spellNameTable[chapter][i]) + "\n";
        writeFile("cp932text", "names" + std::to_string(chapter), text);
    }
}

void jpeg() {
    fs::create_directories(g_out / "image");
    FILE* f = std::fopen((g_out / "image" / "small.jpg").c_str(), "wb");
    if (f == nullptr) return;
    jpeg_compress_struct info;
    jpeg_error_mgr err;
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, f);
    info.image_width = 24;
    info.image_height = 16;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    unsigned char row[24 * 3];
    for (int y = 0; y < 16; y++) {
        for (int x = 0; x < 24 * 3; x++) row[x] = (unsigned char)(x * 5 + y * 9);
        JSAMPROW rows[1] = {row};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(f);
}
// A map as the stage editor saves it: textures and a model named, the editor's sprite, plane and model
// objects moved about, and its camera (null kit: nothing is loaded, the names stay).
void editorMap() {
    kit::SelectBackend(kit::BackendKind::Null);
    if (InitializeKit() != 0) return;
    {
        BGEditorScene scene(nullptr, nullptr);
        for (const char* name : {"path", "gravel", "lantern", "tree", "fence", "stone"})
            scene.images.push_back({-1, std::string("dat/image/background/02/") + name + ".png"});
        scene.models.push_back({-1, "dat/image/background/03/Object1.mqo"});
        scene.runCommand(BGEditorScene::CreateSprite);
        scene.runCommand(BGEditorScene::CreatePlane);
        scene.addObject(new ModelRenderer(-1));
        float step = 0.0f;
        for (Object* o : scene.objects) {
            step += 1.0f;
            o->setPosition({-512.0f * step, 256.25f, 10.0f / step});
            o->setAngle({0.0f, 0.5f * step, 0.0f});
        }
        scene.objects.back()->setObjectId(0);
        fs::create_directories(g_out / "editormap");
        scene.mapPath = (g_out / "editormap" / "editor-written").string();
        scene.saveMap();
    }
    ShutdownKit();
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzzseeds OUTDIR\n");
        return 2;
    }
    g_out = fs::absolute(argv[1]);
    std::error_code ec;
    std::string pattern = (fs::temp_directory_path(ec) / "talvesk-seeds-XXXXXX").string();
    if (ec || mkdtemp(pattern.data()) == nullptr) {
        std::fprintf(stderr, "fuzzseeds: cannot make a temporary save root in TMPDIR\n");
        return 1;
    }
    setenv("TALVESK_SAVE_ROOT", pattern.c_str(), 1);
    settings();
    keyConfig();
    savedProgress();
    statistics();
    checkpoints();
    levelFile();
    replays();
    texts();
    jpeg();
    editorMap();
    fs::remove_all(pattern, ec);
    return 0;
}

/*
 * Runs a real game scene one frame at a time, with the buttons, the clock and the data root under
 * the test's control. A test calls start once the set-up is done, then step for each frame, and
 * reads the scene changes the listener has stored. The scene works through singletons, so the same
 * reset runs before and after each test.
 */
#include "GameSceneFixture.h"

#include <filesystem>

#include "app/Helpers.h"
#include "app/SceneStoryParam.h"
#include "kit/file.h"
#include "kit/shell.h"

void RecordingSceneListener::onSceneChanged(int sceneId, bool keepStack, const ScenePrmBase* prm,
                                            int popCount) {
    // The cast gives null for a null prm or another parameter type, and afterGame is then recorded
    // as false.
    const auto* story = dynamic_cast<const SceneStoryParam*>(prm);
    requests.push_back({sceneId, keepStack, popCount, story != nullptr && story->afterGame});
}

void GameSceneFixture::SetUp() {
    std::filesystem::create_directories(kit::Cp932ToUtf8(getSaveFolderPath() + "SavedData"));
    resetWorld();
    // The lambda reads clockMs through this, so adding to clockMs moves time on; TearDown has to
    // remove it before the fixture is destroyed.
    kit::SetClockSource([this] { return clockMs; });
    // The scene's backgrounds need their stage files: small ones, with no pictures or scripts beside them.
    oldDataRoot = kit::DataRoot();
    kit::SetDataRoot(TALVESK_FIXTURES "/background");
}

void GameSceneFixture::TearDown() {
    // The scene goes first, while the data root, clock and singletons it ran with are still in
    // place.
    scene.reset();
    kit::SetDataRoot(oldDataRoot);
    kit::SetClockSource(nullptr);
    resetWorld();
}

void GameSceneFixture::resetWorld() {
    GameData::getInstance().resetForTest();
    Pad::getInstance().resetForTest();
    GameCounter::getInstance().reset();
    GameCounter::getInstance().cancelHold();
    Replayer::getInstance().stopRecording(false);
    DebugMode& debug = DebugMode::getInstance();
    debug.enabled = debug.allowed = debug.invincible = false;
    SavedData& saved = SavedData::getInstance();
    for (int i = 0; i < StoreItem::Count; i++) saved.itemEquipped[i] = saved.itemOwned[i] = 0;
    for (int chapter = 0; chapter < 7; chapter++) {
        for (int level = 0; level < 3; level++) ChapterData::remove(chapter, level);
    }
    for (bool& r : SE::getInstance().request) r = false;
}

void GameSceneFixture::start(int chapter, int level, bool single, int spell) {
    GameScenePrm prm(chapter, level);
    // Spell practice also counts as a single stage. Only -1 means no spell; 0 is a real phase.
    prm.singleStage = single || spell != -1 ? 1 : 0;
    prm.spellId = spell;
    GameData::getInstance().spellPractice = spell != -1;
    scene = std::make_unique<GameScene>(&listener, &prm);
    scene->initialize();
}

void GameSceneFixture::step(std::initializer_list<int> held) {
    const int* config = Pad::getInstance().getKeyConfig();
    int bits = 0;
    // A button sets the bit its key configuration names: a configured 5 gives 1 << 5 = 32. Buttons
    // left out read as released this frame.
    for (int b : held) bits |= 1 << config[b];
    Pad::getInstance().update(bits);
    scene->update();
    scene->draw();
}

void GameSceneFixture::steps(int n, std::initializer_list<int> held) {
    for (int i = 0; i < n; i++) step(held);
}

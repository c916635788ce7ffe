/*
 * Runs the scene on top of a stack, frame by frame, and changes the stack when a scene asks for
 * it. A request usually arrives from inside the running scene's own update, so the stack can
 * change, or become empty, in the middle of a frame. The update step reports an empty stack as
 * false, which ends the loop before anything is drawn.
 */
#include "app/Looper.h"

#include "app/DebugMode.h"
#include "app/FatalError.h"
#include "app/Replayer.h"
#include "app/SE.h"
#include "app/SceneId.h"
#include "app/Toast.h"
#include "kit/draw.h"
#include "kit/image.h"
#include "kit/system.h"

Looper::Looper(SceneBuilder builder) : builder(std::move(builder)), fps(std::make_unique<Fps>()) {
    // The plain name builder means the parameter here, which has already been moved from, so the
    // member needs this->.
    std::shared_ptr<Scene> logo = this->builder(SceneId::Logo, this, nullptr);
    if (logo) {
        scenes.push_back({SceneId::Logo, logo});
        logo->initialize();
    }
}

Looper::~Looper() {
    fps.reset();
    while (!scenes.empty()) scenes.pop_front();
}

bool Looper::loop() {
    if (!updateScenes()) return false;
    // Fetched after the updates: when the scene has just changed, the new one is drawn in this
    // frame, initialized but not yet updated.
    std::shared_ptr<Scene> top = scenes.back().scene;
    top->draw();
    fps->draw();
    fps->wait();
    Toast::getInstance().update();
    Toast::getInstance().draw();
    DebugMode::getInstance().update();
    SE::getInstance().update();
    return true;
}

bool Looper::updateScenes() {
    Replayer& replayer = Replayer::getInstance();
    replayer.updateSpeed();
    int n = replayer.getSpeed();
    replayer.frameRate = fps->getShownFps();
    return runSceneUpdates(n);
}

bool Looper::runSceneUpdates(int n) {
    // With n = 3 and a scene change in the first update, the other two updates are dropped.
    for (int i = 0; i < n; i++) {
        if (scenes.empty()) return false;
        // The local copy keeps a scene that removes itself alive until its update returns.
        std::shared_ptr<Scene> running = scenes.back().scene;
        running->update();
        if (scenes.empty()) return false;
        // A fast-forwarded frame ends where its scene changed: the new scene starts on the next frame.
        if (scenes.back().scene != running) break;
    }
    return true;
}

void Looper::onSceneChanged(int sceneId, bool keepStack, const ScenePrmBase* prm, int popCount) {
    switch (sceneId) {
        case SceneId::Op:
        case SceneId::Ed:
        case SceneId::ExOp:
        case SceneId::StoryPreGame:
        case SceneId::Game:
            drawNowLoading();
            break;
        default:
            break;
    }
    if (!keepStack) {
        while (!scenes.empty()) scenes.pop_front();
    }
    // Has an effect only when the stack was kept; popCount may exceed the depth, since the loop
    // stops at an empty stack.
    for (int i = 0; i < popCount && !scenes.empty(); i++) scenes.pop_back();

    // Going back removes one scene beyond popCount: with popCount 1, two scenes leave. The scene
    // uncovered is initialized again, so its initialize must cope with repeated calls.
    if (sceneId == SceneId::Back) {
        if (!scenes.empty()) scenes.pop_back();
        if (!scenes.empty()) scenes.back().scene->initialize();
        return;
    }
    // Pushes nothing. The loop ends only if the steps above emptied the stack.
    if (sceneId == SceneId::Exit) return;

    std::shared_ptr<Scene> scene;
    if (sceneId >= 0 && sceneId < SceneId::Count && sceneId != SceneId::Reserved) {
        scene = builder(sceneId, this, prm);
    }
    if (!scene) reportFatalError("Looper::onSceneChangedで不明なscene", "Looper::onSceneChanged", 181);
    // Pushed before initialize, so a scene change requested from inside initialize finds this
    // scene on the stack.
    scenes.push_back({sceneId, scene});
    scene->initialize();
}

void Looper::startToolScene(std::shared_ptr<Scene> scene) {
    while (!scenes.empty()) scenes.pop_front();
    // A null scene leaves the stack empty.
    if (!scene) return;
    scenes.push_back({TOOL_SCENE_ID, scene});
    scene->initialize();
}

int Looper::getTopSceneId() const { return scenes.empty() ? -1 : scenes.back().id; }

void Looper::drawNowLoading() {
    // Presented at once, because the next regular frame comes only after the new scene has been
    // built and initialized.
    ClearDrawTarget(nullptr);
    DrawImageFile(478, 781, "dat/image/common/nowloading.png", 1);
    PresentFrame();
}

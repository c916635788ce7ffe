// The scene stack: runs one frame of the top scene and carries out scene changes.
#pragma once
#include <functional>
#include <list>
#include <memory>

#include "app/Fps.h"
#include "app/ISceneChangedListener.h"
#include "app/Scene.h"

class Looper : public ISceneChangedListener {
  public:
    // Builds the scene of an id; null for an id that names no scene.
    using SceneBuilder = std::function<std::shared_ptr<Scene>(int sceneId, ISceneChangedListener* listener,
                                                              const ScenePrmBase* prm)>;

    // Starts with the scene the builder makes for the logo id (the game hands in SceneCatalog::build).
    explicit Looper(SceneBuilder builder);
    ~Looper() override;
    Looper(const Looper&) = delete;
    Looper& operator=(const Looper&) = delete;

    bool loop();          // one frame; false when the stack became empty
    bool updateScenes();  // the update half of a frame
    void onSceneChanged(int sceneId, bool keepStack, const ScenePrmBase* prm, int popCount) override;

    // Id of a scene that no scene id leads to (the stage editor, the model test scene).
    static constexpr int TOOL_SCENE_ID = -2;
    // Replaces the whole stack with this scene (the command line's tool scenes).
    void startToolScene(std::shared_ptr<Scene> scene);

    int getTopSceneId() const;  // -1 when the stack is empty
    Scene* getTopScene() const { return scenes.empty() ? nullptr : scenes.back().scene.get(); }
    int getStackDepth() const { return static_cast<int>(scenes.size()); }
    const Fps& getFps() const { return *fps; }

  protected:
    // Updates the top scene n times; stops early when the stack empties (false) or the top scene changes.
    bool runSceneUpdates(int n);

  private:
    struct Entry {
        int id;
        std::shared_ptr<Scene> scene;
    };

    void drawNowLoading();

    SceneBuilder builder;
    std::list<Entry> scenes;  // back = top; the only lasting owner of each scene
    std::unique_ptr<Fps> fps;
};

// The one way a scene asks for another scene: implemented by the Looper.
#pragma once

class ScenePrmBase;

class ISceneChangedListener {
  public:
    virtual ~ISceneChangedListener() = default;
    // sceneId: a SceneId; keepStack false removes every scene first; prm may be null and is read only
    // during the call; popCount scenes are removed from the top before the new one is pushed.
    virtual void onSceneChanged(int sceneId, bool keepStack, const ScenePrmBase* prm, int popCount) {
        (void)sceneId;
        (void)keepStack;
        (void)prm;
        (void)popCount;
    }
};

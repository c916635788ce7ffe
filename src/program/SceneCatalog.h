// Every scene of the game by its id: the builder the game hands to its Looper. It sits above the
// subsystems whose scenes it builds (menus, play, story, editor), so none of them needs to know the others.
#pragma once
#include <memory>

#include "app/ISceneChangedListener.h"
#include "app/Scene.h"

class SceneCatalog {
  public:
    // The scene of an id; null for an id that names no scene (Back, Reserved, Exit, out of range).
    static std::shared_ptr<Scene> build(int sceneId, ISceneChangedListener* listener,
                                        const ScenePrmBase* prm);
};

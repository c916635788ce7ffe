// The music room (a placeholder until the scene itself is built).
#pragma once
#include "PlaceholderScene.h"

class MusicRoomScene : public PlaceholderScene {
  public:
    MusicRoomScene(ISceneChangedListener* listener, const ScenePrmBase* prm);
};

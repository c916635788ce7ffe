#include "MusicRoomScene.h"

MusicRoomScene::MusicRoomScene(ISceneChangedListener* listener, const ScenePrmBase*)
    : PlaceholderScene(listener, "MusicRoomScene") {}

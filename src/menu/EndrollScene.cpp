#include "EndrollScene.h"

EndrollScene::EndrollScene(ISceneChangedListener* listener, const ScenePrmBase*)
    : PlaceholderScene(listener, "EndrollScene") {}

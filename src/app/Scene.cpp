#include "Scene.h"

Scene::Scene(ISceneChangedListener* listener) : listener(listener) {}

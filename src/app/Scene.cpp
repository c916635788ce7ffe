/*
 * Stores the listener through which a scene asks for scene changes.
 */
#include "app/Scene.h"

Scene::Scene(ISceneChangedListener* listener) : listener(listener) {}

// A task run by the scene stack; it changes scenes only through its listener.
#pragma once
#include "app/ISceneChangedListener.h"
#include "app/Task.h"

class Scene : public Task {
  public:
    explicit Scene(ISceneChangedListener* listener);

  protected:
    ISceneChangedListener* listener;
};

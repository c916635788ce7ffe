// Base of the parameter objects a scene hands to the scene it requests; the new scene copies what
// it needs after a run-time type check and keeps no pointer to it.
#pragma once

class ScenePrmBase {
  public:
    virtual ~ScenePrmBase();
};

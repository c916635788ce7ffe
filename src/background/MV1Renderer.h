// A 3D model of a stage tile: its own copy of a model its owner loaded, placed by the object's values.
#pragma once
#include "Object.h"

class MV1Renderer : public Object {
  public:
    MV1Renderer() = default;
    explicit MV1Renderer(int modelHandle);
    // A fresh copy of the other object's model and its placement; the name stays "noname".
    MV1Renderer(const MV1Renderer& other);
    MV1Renderer& operator=(const MV1Renderer&) = delete;
    ~MV1Renderer() override;

    // Frees the current copy and takes a copy of this model (-1: no model).
    void setModel(int modelHandle);
    int getModel() const { return model; }
    bool update() override;
    void draw() override;

    int model = -1;

  private:
    void copyFrom(int modelHandle);
};

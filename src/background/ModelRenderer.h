// A 3D model of a stage tile: its own copy of a model its owner loaded, placed by the object's values.
#pragma once
#include "background/Object.h"

class ModelRenderer : public Object {
  public:
    ModelRenderer() = default;
    explicit ModelRenderer(int modelHandle);
    // A fresh copy of the other object's model and its placement; the name stays "noname".
    ModelRenderer(const ModelRenderer& other);
    ModelRenderer& operator=(const ModelRenderer&) = delete;
    ~ModelRenderer() override;

    // Frees the current copy and takes a copy of this model (-1: no model).
    void setModel(int modelHandle);
    int getModel() const { return model; }
    bool update() override;
    void draw() override;

    int model = -1;

  private:
    void copyFrom(int modelHandle);
};

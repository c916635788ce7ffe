// A textured quad of a stage tile, drawn with the kit's lit 3D triangles.
#pragma once
#include <cstdint>

#include "background/Object.h"

class SpriteRenderer : public Object {
  public:
    SpriteRenderer();
    // Copies the picture, the quad and the material and the placement; the name stays "noname".
    SpriteRenderer(const SpriteRenderer& other);
    SpriteRenderer& operator=(const SpriteRenderer&) = delete;

    using Object::load;
    tinyxml2::XMLElement* save(const char* elementName, tinyxml2::XMLElement* parent,
                               tinyxml2::XMLDocument* document) override;
    void load(const tinyxml2::XMLElement* element) override;
    bool update() override;  // builds the world matrix
    void draw() override;

    void setTexture(int handle) { image = handle; }
    int getTexture() const { return image; }
    void setTransFlag(int flag) { transFlag = flag; }
    bool getTransFlag() const { return transFlag == 1; }
    void setSize(float width, float height);
    Vec3f getSize() const { return size; }
    // Diffuse, ambient, specular, emissive and power, in that order.
    SurfaceMaterial& getMaterial() { return material; }
    const SurfaceMaterial& getMaterial() const { return material; }
    const Mat4f& getWorldMatrix() const { return world; }
    const LitVertex3D* getCorners() const { return corners; }

  protected:
    SurfaceMaterial material{{1.0f, 1.0f, 1.0f, 1.0f},
                             {0.5f, 0.4f, 0.5f, 1.0f},
                             {0.0f, 0.0f, 0.0f, 1.0f},
                             {0.0f, 0.0f, 0.0f, 0.0f},
                             20.0f};
    LitVertex3D corners[4];
    std::uint16_t indices[6] = {0, 1, 2, 3, 0, 2};
    Mat4f world = MakeIdentityMatrix();
    int image = IMAGE_UNTEXTURED;
    int transFlag = 1;
    Vec3f size{1.0f, 1.0f, 0.0f};
};

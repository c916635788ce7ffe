// Base of the stages built from a ModelRoot description (chapters 2, 3, 4 and the extra chapter): the
// texture and model lists, the camera, and tiles in a row that scroll along y and wrap.
#pragma once
#include <vector>

#include "background/Background.h"
#include "background/Camera.h"
#include "background/StageTile.h"

class ModelTileBackground : public Background {
  public:
    struct Layout {
        const char* path;           // the description file
        const char* source;         // reported with a broken file
        const char* rootCondition;  // condition texts of the two checks
        const char* cameraCondition;
        StageTile::Kind kind;
        std::vector<Vec3f> origins;  // tile origins, in order
        float step;                  // the position's y falls by this much per update
        float wrapAt;                // when y is at or below this after the step...
        float wrapTo;                // ...it becomes this
    };

    explicit ModelTileBackground(const Layout& layout);
    ~ModelTileBackground() override;

    bool update() override;  // shakes, tiles, scroll, camera
    void draw() override;    // every tile with bilinear sampling

    std::vector<StageTile*> tiles;
    std::vector<int> textures;
    std::vector<int> models;
    Camera* camera = nullptr;

  protected:
    void updateTiles();
    void scroll();
    void drawTiles();

  private:
    float step, wrapAt, wrapTo;
};

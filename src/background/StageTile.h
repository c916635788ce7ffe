// One scrolling tile of a stage built from a ModelRoot description: every sprite (and, for the model
// stages, every model) of the document, placed at the file's position plus the tile's origin plus the
// background's offset of the frame.
#pragma once
#include <tinyxml2.h>

#include <vector>

#include "app/Task.h"
#include "background/Object.h"

class StageTile : public Task {
  public:
    enum class Kind {
        Lights,  // chapter 2: fully lit sprites, "effect_light" sprites animate textures 6 to 9, no models
        Models,  // chapters 3, 4 and the extra chapter: dim sprites and models
    };

    StageTile(Kind kind, const std::vector<int>& textures, const std::vector<int>& models,
              const tinyxml2::XMLElement* root, Vec3f origin);
    ~StageTile() override;
    StageTile(const StageTile&) = delete;
    StageTile& operator=(const StageTile&) = delete;

    bool update() override;  // every renderer at file position + origin + offset, then its update
    void draw() override;    // every renderer in document order

    void setOffset(Vec3f o) { offset = o; }

    std::vector<int> textures;
    std::vector<int> models;
    std::vector<Object*> renderers;
    std::vector<Vec3f> filePositions;
    Vec3f origin;
    Vec3f offset{0.0f, 0.0f, 0.0f};

  private:
    // An index outside the list gives -1 (no picture, no model) and one line of debug text.
    static int pick(const std::vector<int>& list, int index, const char* what);
};

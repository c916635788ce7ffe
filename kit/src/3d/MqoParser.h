// Reads a Metasequoia text model (.mqo) into plain lists, checking every count and index.
#pragma once
#include <string>
#include <vector>

#include "kit/draw3d.h"

namespace kit::d3 {

struct MqoMaterial {
    std::string name;
    ColorF4 color{1, 1, 1, 1};
    float diffuse = 0.8f, ambient = 0.6f, emissive = 0.0f, specular = 0.0f, power = 5.0f;
    std::string texture;  // as written (cp932), empty when none
};

struct MqoFace {
    int count = 0;  // 3 or 4 (lines of 2 points are dropped when read)
    int v[4] = {0, 0, 0, 0};
    int material = -1;  // -1: none
    float uv[4][2] = {};
};

struct MqoObject {
    std::string name;
    bool visible = true;
    bool smooth = true;   // shading 1
    float facet = 59.5f;  // degrees: faces meeting at a sharper angle keep their own normals
    std::vector<Vec3f> vertices;
    std::vector<MqoFace> faces;
};

struct MqoModel {
    std::vector<MqoMaterial> materials;
    std::vector<MqoObject> objects;
};

// Largest counts accepted: anything above is taken for a damaged file.
constexpr int kMqoMaxMaterials = 4096;
constexpr int kMqoMaxObjects = 4096;
constexpr int kMqoMaxRows = 4 * 1024 * 1024;  // vertices or faces of one object

// Parses the whole text; false with a short reason (and the line) in `error`.
bool ParseMqo(const std::string& text, MqoModel& model, std::string& error);

}  // namespace kit::d3

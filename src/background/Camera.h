// The kit's 3D camera, clip range, view centre and fog for one user of 3D drawing. It takes the kit's
// state when made, puts its own settings into the kit on every update, and puts the state it found
// back when deleted.
#pragma once
#include <tinyxml2.h>

#include "app/Task.h"
#include "kit/draw3d.h"

struct CameraSettings {
    Vec3f viewCenter{0.0f, 0.0f, 0.0f};
    Vec3f position{0.0f, 0.0f, 0.0f};
    Vec3f target{0.0f, 0.0f, 0.0f};
    float nearZ = 0.0f, farZ = 0.0f;
    int fogEnable = 0;
    int fogR = 0, fogG = 0, fogB = 0;
    float fogStart = 0.0f, fogEnd = 0.0f;
    float angleV = 0.0f, angleH = 0.0f, angleT = 0.0f;
};

class Camera : public Task {
  public:
    explicit Camera(int type);
    explicit Camera(const tinyxml2::XMLElement* element);
    ~Camera() override;
    Camera(const Camera&) = delete;
    Camera& operator=(const Camera&) = delete;

    // Stores the type and takes the kit's current state as the initial and the current settings.
    void init(int type);
    // Type, then every child that is present (missing attributes 0); a missing element stops the program.
    void load(const tinyxml2::XMLElement* element);
    tinyxml2::XMLElement* save(const char* elementName, tinyxml2::XMLElement* parent,
                               tinyxml2::XMLDocument* document) const;
    void apply(const CameraSettings& settings) const;
    bool update() override;  // puts the current settings into the kit
    void reset() const;      // puts the initial settings into the kit; the current ones stay

    Vec3f getViewCenter() const { return current.viewCenter; }
    Vec3f getPosition() const { return current.position; }
    float getAngleV() const { return current.angleV; }
    float getAngleH() const { return current.angleH; }
    float getAngleT() const { return current.angleT; }
    void setViewCenter(float x, float y) { current.viewCenter = {x, y, 0.0f}; }
    void setPosition(float x, float y, float z) { current.position = {x, y, z}; }
    void setAngle(float v, float h, float t) {
        current.angleV = v;
        current.angleH = h;
        current.angleT = t;
    }
    int getType() const { return type; }

    CameraSettings initial;
    CameraSettings current;
    int type = 0;
};

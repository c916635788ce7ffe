// Base of every play-field background: the scroll position, the screen-shake offset and the running
// shake requests. createBackground builds a chapter's stage and spell-card backgrounds.
#pragma once
#include <list>

#include "app/Task.h"
#include "kit/draw3d.h"

class ShakeTask;

class Background : public Task {
  public:
    Background() = default;
    ~Background() override;
    Background(const Background&) = delete;
    Background& operator=(const Background&) = delete;

    bool update() override;  // runs the shakes; always true
    Vec3f getPosition() const { return {x, y, z}; }
    void setPosition(float px, float py, float pz) {
        x = px;
        y = py;
        z = pz;
    }
    Vec3f getPositionWithShake() const { return {x + shakeX, y + shakeY, z + shakeZ}; }
    // A shake of these amplitudes that shrinks to nothing over `frames` frames.
    void addShake(int frames, float ax, float ay, float az);

    float x = 0, y = 0, z = 0;
    float shakeX = 0, shakeY = 0, shakeZ = 0;
    std::list<ShakeTask*> shakes;
    std::list<ShakeTask*> finishedShakes;
};

// Builds the chapter's stage background and the spell-card background; the caller owns both.
void createBackground(int stage, Background** background, Background** spellBackground);

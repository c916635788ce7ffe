// One staff-roll picture: fades in, stays, fades out; 510 frames in all.
#pragma once
#include "app/Task.h"

class EndrollImage : public Task {
  public:
    EndrollImage(const char* path, bool last);
    ~EndrollImage() override;
    EndrollImage(const EndrollImage&) = delete;
    EndrollImage& operator=(const EndrollImage&) = delete;

    static constexpr int LENGTH = 510;

    bool update() override;  // false on the update that reaches LENGTH
    void draw() override;

    int image = -1;
    int frame = 0;
    bool last = false;  // the closing picture, placed lower
};

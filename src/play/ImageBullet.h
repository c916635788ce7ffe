// The bullet sheets, loaded once at start-up.
#pragma once
#include "Singleton.h"

class ImageBullet : public Singleton<ImageBullet> {
  private:
    friend class Singleton<ImageBullet>;
    ImageBullet() = default;
};

// The bullet sheets, cut into colour cells once at start-up.
#pragma once
#include <array>

#include "app/BulletType.h"
#include "app/Singleton.h"

struct wh_t {
    int w;
    int h;
};

class ImageBullet : public Singleton<ImageBullet> {
  public:
    int getHandle(int type, int color) const;
    wh_t getSize(int type) const;  // {0, 0} (with a debug line) for a bad type
    // Tests only: the sheets cut again in the kit session now running.
    void reloadForTest();

  private:
    friend class Singleton<ImageBullet>;
    ImageBullet();
    void loadAll();
    wh_t sizes[BulletType::Count];
    std::array<int, 8> handles[BulletType::Count];
};

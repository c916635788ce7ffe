// Screen shake by type: 0 long and normal, 1 and 2 short and stronger (2 also starts the boss-death burst).
#pragma once

class IShakeListener {
  public:
    virtual void shake(int type) = 0;

  protected:
    ~IShakeListener() = default;
};

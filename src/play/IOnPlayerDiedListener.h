// Told when the player was hit.
#pragma once

class IOnPlayerDiedListener {
  public:
    virtual void onPlayerDied() = 0;

  protected:
    ~IOnPlayerDiedListener() = default;
};

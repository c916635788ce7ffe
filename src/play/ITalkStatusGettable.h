// Whether a dialogue is running.
#pragma once

class ITalkStatusGettable {
  public:
    virtual ~ITalkStatusGettable() = default;
    virtual bool isTalking() = 0;
};

// The images shared by the play field, loaded once at start-up.
#pragma once
#include "Singleton.h"

class Image : public Singleton<Image> {
public:
    static void load() { getInstance(); }

private:
    friend class Singleton<Image>;
    Image() = default;
};

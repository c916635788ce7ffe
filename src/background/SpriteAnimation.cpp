#include "background/SpriteAnimation.h"

bool SpriteAnimation::update() {
    // Without frames the picture stays as it is.
    if (!frames.empty()) {
        int step = interval > 0 ? counter / interval : counter;
        image = frames[static_cast<size_t>(step) % frames.size()];
    }
    counter += 1;
    return SpriteRenderer::update();
}

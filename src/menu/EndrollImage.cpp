/*
 * Holds one picture and derives its opacity and place from a frame counter that update advances.
 */
#include "menu/EndrollImage.h"

#include "kit/draw.h"
#include "kit/image.h"

EndrollImage::EndrollImage(const char* path, bool last) : image(LoadImageToHandle(path)), last(last) {}

EndrollImage::~EndrollImage() { FreeImageHandle(image); }

bool EndrollImage::update() {
    frame += 1;
    return frame < LENGTH;
}

void EndrollImage::draw() {
    bool blended = false;
    if (frame < 200) {
        SetBlendRule(1, frame * 256 / 200);
        blended = true;
    }
    if (frame > 320 && frame < LENGTH) {
        // 255 / 190 is about 1.3421053, so the alpha runs out over the 190 frames from 320 to 510;
        // frame 509 still gives 1.
        SetBlendRule(1, static_cast<int>(255.0f - static_cast<float>(frame - 320) * 1.3421053f));
        blended = true;
    }
    if (last) {
        DrawImageAt(571, 463, image, 1);
    } else {
        DrawImageAt(620, 360, image, 1);
    }
    // Restores plain drawing so that whatever is drawn next does not fade too.
    if (blended) SetBlendRule(0, 0);
}

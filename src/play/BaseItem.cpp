/*
 * Turns the centre into the top left corner once, at construction, then counts frames from select
 * until deselect or setSelected puts the counter back to -1.
 */
#include "play/BaseItem.h"

#include "kit/image.h"

BaseItem::BaseItem(double cx, double cy, int image, bool selected) : image(image), selected(selected) {
    int w = 0, h = 0;
    QueryImageSize(image, &w, &h);
    // Integer halves: a picture 75 wide centred on 100 starts at 63.
    x = cx - w / 2;
    y = cy - h / 2;
}

bool BaseItem::update() {
    if (selectFrames >= 0) selectFrames++;
    return true;
}

void BaseItem::draw() { DrawImageAt((int)x, (int)y, image, 1); }

void BaseItem::select() {
    selectFrames = 0;
    selected = true;
}

void BaseItem::deselect() {
    selectFrames = -1;
    selected = false;
}

void BaseItem::setSelected(bool value) {
    selectFrames = -1;
    selected = value;
}

void BaseItem::setPosition(float px, float py) {
    x = px;
    y = py;
}

/*
 * Feeds the shine with three new lines a frame, moves them all and drops those whose update()
 * returns false. A new line takes its first step in the frame it is born.
 */
#include "menu/ShineLineMgr.h"

#include "app/Helpers.h"
#include "kit/draw.h"
#include "kit/image.h"
#include "kit/random.h"
#include "menu/ShineLineIn.h"

ShineLineMgr::ShineLineMgr() { glow = LoadImageToHandle("dat/image/menu/shine.png"); }

ShineLineMgr::~ShineLineMgr() {
    lines.clear();
    FreeImageHandle(glow);
}

// count mirrors the size of the list, so each insertion here and each erase in update() must
// adjust it.
void ShineLineMgr::spawn() {
    float x = ShineLine::CENTER_X - (float)RandomUpTo(50000) / 100.0f + 250.0f;
    float y = ShineLine::CENTER_Y - (float)RandomUpTo(50000) / 100.0f + 250.0f;
    lines.push_back(std::make_unique<ShineLineIn>(x, y));
    count++;
}

void ShineLineMgr::update() {
    for (int i = 0; i < 3; i++) spawn();
    for (auto it = lines.begin(); it != lines.end();) {
        if ((*it)->update()) {
            ++it;
        } else {
            it = lines.erase(it);
            count--;
        }
    }
}

void ShineLineMgr::draw() {
    SetBlendRule(BLEND_ADD, 64);
    // Four copies at fresh random sizes every frame make the glow flicker.
    for (int i = 0; i < 4; i++)
        DrawImageRotated((int)ShineLine::CENTER_X, (int)ShineLine::CENTER_Y, 0.2 + randZeroTo(0.8f), 0.0,
                         glow, 1, 0);
    SetBlendRule(BLEND_NONE, 0);
    for (auto& line : lines) line->draw();
}

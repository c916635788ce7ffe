#include "Pad.h"

#include "Keyboard.h"
#include "kit/input.h"

// Placeholder until key configuration and the full merge land.
void Pad::update() {
    int bits = ReadPadButtons(1);
    for (int i = 0; i < 16; i++) count[i] = (bits >> i) & 1 ? count[i] + 1 : 0;
}
int Pad::getPressingCount(int button) const {
    if (button < 0 || button >= PAD_BUTTON_COUNT) return 0;
    return count[keyConfig[button]];
}
void Pad::setKeyConfig(const int* config) {
    for (int i = 0; i < PAD_BUTTON_COUNT; i++) keyConfig[i] = config[i];
}
void Pad::setCounts(const int* counts) {
    for (int i = 0; i < 16; i++) count[i] = counts[i];
}
void Pad::save() const {}

/*
 * Turns the state of each key into frame counts, of which at most one per key is nonzero.
 */
#include "app/Keyboard.h"

#include "kit/input.h"

void Keyboard::update() {
    char keys[256];
    ReadKeyboardState(keys);
    update(keys);
}

void Keyboard::update(const char* keys) {
    for (int i = 0; i < 256; i++) {
        if (keys[i]) {
            // A change of state clears the opposite counter: after three frames down, the first
            // frame up gives pressing 0 and releasing 1.
            if (releasingCount[i] > 0) releasingCount[i] = 0;
            pressingCount[i]++;
        } else {
            if (pressingCount[i] > 0) pressingCount[i] = 0;
            releasingCount[i]++;
        }
    }
}

int Keyboard::getPressingCount(int code) const { return code >= 0 && code < 256 ? pressingCount[code] : -1; }
int Keyboard::getReleasingCount(int code) const {
    return code >= 0 && code < 256 ? releasingCount[code] : -1;
}

void Keyboard::resetForTest() {
    for (int i = 0; i < 256; i++) pressingCount[i] = releasingCount[i] = 0;
}

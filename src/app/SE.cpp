/*
 * Loads the sound effects and plays them from request flags. Callers set a slot's flag during the
 * frame; update plays each flagged slot and clears all flags, so many requests for one effect in a
 * frame give a single sound. load has to run first, because update plays whatever handle the slot
 * holds.
 */
#include "app/SE.h"

#include "kit/sound.h"

namespace {

// The position is the slot number, so entries must follow the order of SeId.
const char* const kFiles[SeId::Count] = {
    "dat/sound/game/hit.wav",
    "dat/sound/game/hitFinal.wav",
    "dat/sound/game/disappear.wav",
    "dat/sound/game/enemyShot.wav",
    "dat/sound/game/enemyShotSmall.wav",
    "dat/sound/game/laser.wav",
    "dat/sound/game/getItem.wav",
    "dat/sound/game/playerShot.wav",
    "dat/sound/game/playerDead.wav",
    "dat/sound/game/dieBoss.wav",
    "dat/sound/game/spell.wav",
    "dat/sound/game/theLast.wav",
    "dat/sound/game/hanabiShot.wav",
    "dat/sound/game/hanabiExplosion.wav",
    "dat/sound/game/hanabiFukidashi.wav",
    "dat/sound/game/hanabiFukidashi.wav",  // a second copy: its own three play buffers
    "dat/sound/game/freeze.wav",
    "dat/sound/game/rain.wav",
    "dat/sound/game/rainbow.wav",
    "dat/sound/game/bom.wav",
    "dat/sound/game/スペルカード取得.wav",
    "dat/sound/game/大弾ぶつかり.wav",
    "dat/sound/menu/selectDetail.wav",
    "dat/sound/menu/select.wav",
    "dat/sound/menu/cancel.wav",
    "dat/sound/menu/error.wav",
    "dat/sound/menu/bought.wav",
    "dat/sound/op/page.wav",
    "dat/sound/menu/updown.wav",
    "dat/sound/game/graze.wav",
    "dat/sound/game/time.wav",
    "dat/sound/game/dress.wav",
};

// The cursor sound first, then the slots in order, then the three added last.
const int kLoadOrder[SeId::Count] = {28, 0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                     15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 29, 30, 31};

}  // namespace

const char* SE::fileOf(int slot) { return slot >= 0 && slot < SeId::Count ? kFiles[slot] : nullptr; }

void SE::load(int volumePercent) {
    volume = volumePercent;
    // Each slot must appear exactly once in the load order: one left out would keep handle 0.
    for (int slot : kLoadOrder) {
        int h = LoadSoundToHandle(kFiles[slot], 3, -1);
        // Multiplied before dividing to keep the integer precision: 80 percent gives 204 of 255.
        SetSoundLevel(volume * 255 / 100, h);
        handles.push_back(h);
        handle[slot] = h;
        for (bool& r : request) r = false;
    }
}

void SE::update() {
    for (int slot = 0; slot < SeId::Count; ++slot)
        if (request[slot]) PlaySoundHandle(handle[slot], PLAY_ONCE, 1);
    for (bool& r : request) r = false;
}

void SE::freeAll() {
    for (int h : handles) FreeSoundHandle(h);
    // Emptying the list lets the destructor run after resetForTest without freeing a handle twice.
    handles.clear();
}

void SE::resetForTest() {
    freeAll();
    // freeAll leaves the slot table alone, so its stale handles are cleared here.
    for (int& h : handle) h = 0;
    for (bool& r : request) r = false;
    volume = 0;
}

SE::~SE() { freeAll(); }

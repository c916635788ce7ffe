/*
 * Loads the menu track on first use and keeps it looping.
 */
#include "BGM.h"

#include "kit/sound.h"

void BGM::playMenu() {
    if (handle == 0) {
        handle = LoadSoundToHandle("dat/bgm/menu/bgm.ogg", 3, -1);
        // Percent to 0..255, rounded down: 50 gives 127. Later changes of volume do not reach the
        // loaded track.
        SetSoundLevel(volume * 255 / 100, handle);
    }
    if (IsSoundPlaying(handle) != 0) return;
    SetSoundLoopStartMs(19459, handle);
    PlaySoundHandle(handle, PLAY_LOOP, 1);
}

/*
 * Starts the looping menu music, loading it when handle is 0 and leaving a playing track alone.
 */
#include "app/BGM.h"

#include "kit/sound.h"

void BGM::playMenu() {
    if (handle == 0) {
        handle = LoadSoundToHandle(PATH, 3, -1);
        SetSoundLevel(volume * 255 / 100, handle);
    } else if (IsSoundPlaying(handle) != 0) {
        return;
    }
    SetSoundLoopStartMs(LOOP_START_MS, handle);
    PlaySoundHandle(handle, PLAY_LOOP, 1);
}

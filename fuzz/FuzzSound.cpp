// Sounds: WAV read by the kit, Ogg Vorbis through vorbisfile, loaded whole or streamed, then mixed; a
// sound loads and plays or is refused.
#include <cstring>
#include <vector>

#include "FuzzSupport.h"
#include "kit/sound.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool started = [] {
        fuzz::folder();
        kit::SelectBackend(kit::BackendKind::Null);
        return InitializeKit() == 0;
    }();
    fuzz::require(started, "the kit did not start");
    bool ogg = size >= 4 && std::memcmp(data, "OggS", 4) == 0;
    std::string path = fuzz::writeDataFile(ogg ? "fuzz.ogg" : "fuzz.wav", data, size);
    SetSoundStorageKind(size % 2 == 0 ? 0 : 1);
    int sound = LoadSoundToHandle(path.c_str(), 1, -1);
    if (sound > 0) {
        PlaySoundHandle(sound, PLAY_LOOP, 1);
        std::vector<int16_t> buffer(2 * 4096);
        for (int i = 0; i < 4; i++) kit::MixAudio(buffer.data(), 4096);
        FreeSoundHandle(sound);
    }
    ClearDebugText();
    return 0;
}

// Decoded or streamable sound data: WAV read by hand, Ogg Vorbis through vorbisfile.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace kit {

// One loaded sound file. Samples are 16-bit interleaved, 1 or 2 channels, at the file's own rate.
// A streamed sound keeps only its description; each playing voice decodes it from the file.
struct SoundData {
    int channels = 0;
    int rate = 0;
    int64_t frames = 0;        // length in frames
    bool streamed = false;     // decoded as it plays (Ogg only)
    std::string filePath;      // file-system path (for streaming and messages)
    std::vector<int16_t> pcm;  // whole sound when not streamed
};

// Reads a RIFF/WAVE file (PCM 8/16/24/32-bit or 32-bit float, mono or stereo). False with `error` set
// when the file is missing, truncated or corrupt.
bool LoadWav(const std::string& path, SoundData& out, std::string& error);

// Opens an Ogg Vorbis file; decodes it whole unless `stream` is true (then only the header is read).
bool LoadOgg(const std::string& path, bool stream, SoundData& out, std::string& error);

// Lowest and highest sample rate accepted.
constexpr int MIN_SOUND_RATE = 1000;
constexpr int MAX_SOUND_RATE = 192000;

}  // namespace kit

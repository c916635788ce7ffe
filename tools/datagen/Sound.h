// Synthesized sound effects and chapter music, with WAV and Ogg Vorbis output.
#pragma once
#include <string>
#include <vector>

namespace datagen {

constexpr int kSampleRate = 44100;

// The effect of one sound-effect slot, mono samples in -1..1.
std::vector<float> synthEffect(int slot);
// Track `index` (0..6 chapter themes, 7..13 boss themes, 14 the chapter-4 extra) lasting past its loop start.
std::vector<float> synthMusic(int index, int loopStartMs);

bool writeWav(const std::string& path, const std::vector<float>& samples);
bool writeOgg(const std::string& path, const std::vector<float>& samples, int serial);

}  // namespace datagen

// The replay file layout, little-endian: a 112-byte header, the frame-rate samples, the pad counts and
// the key configuration at the start, then the input events to the end of the file. The game only
// reads replay files; the encoder below serves the tools and tests that make them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The kind of run a recording holds.
namespace ReplayMode {
enum Id : int { Story = 0, SingleChapter = 1, Spell = 2 };
}

struct ReplayHeader {
    static constexpr int SIZE = 112;
    struct Offset {
        static constexpr int version = 1, text = 11, startChapter = 76, flag = 77, level = 78, seed = 88,
                             misses = 92, bombs = 94, score = 96, chaptersCleared = 100, playTimeMs = 104,
                             mode = 108;
    };

    char version[10] = {};
    char text[65] = {};  // zero-terminated
    uint8_t startChapter = 0;
    uint8_t flag = 0;
    uint8_t level = 0;
    uint32_t seed = 0;
    uint16_t misses = 0;
    uint16_t bombs = 0;
    int32_t score = 0;
    uint8_t chaptersCleared = 0;
    uint32_t playTimeMs = 0;
    int32_t mode = 0;

    void toBytes(uint8_t out[SIZE]) const;
    static ReplayHeader fromBytes(const uint8_t in[SIZE]);
    // The fields that choose a chapter, a level or a kind of run lie in range.
    bool isValid() const;
};

// One change of one pad bit: frames since the previous event, the bit 0..15. 4 bytes on disk.
struct ReplayEvent {
    static constexpr int SIZE = 4;
    uint16_t frames;
    uint8_t bit;
    uint8_t unused;
};

struct ReplayFile {
    static constexpr int PAD_BITS = 16;
    static constexpr int KEY_CONFIG_SIZE = 9;

    ReplayHeader header;
    std::vector<uint16_t> frameRateSamples;  // frame rate x 10, one per 180 updates
    int32_t startCounts[PAD_BITS] = {};
    int32_t keyConfig[KEY_CONFIG_SIZE] = {};
    std::vector<ReplayEvent> events;

    // False, with the reason, when the bytes are too short or a field is out of range.
    static bool decode(const uint8_t* data, size_t size, ReplayFile& out, std::string* why);
    std::vector<uint8_t> encode() const;
};

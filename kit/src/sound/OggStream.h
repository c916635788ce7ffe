// One playing voice's Ogg Vorbis decoder and the ring of decoded frames it feeds to the mixer.
#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "sound/SoundData.h"

namespace kit {

// Single producer (the decoding side: the stream worker, or MixAudio before each block when no device is
// open), single consumer (the mixer). The game thread only opens the file and asks for a restart while the
// voice is not mixed; the decoding side seeks and decodes. The consumer never blocks: it reads what is
// there and treats an empty ring as a short silence until the producer catches up.
class OggStream {
  public:
    static constexpr int RING_FRAMES = 16384;  // power of two; about 0.37 s at 44.1 kHz

    OggStream(const SoundData& data, const std::atomic<int64_t>& loopStart);
    ~OggStream();
    OggStream(const OggStream&) = delete;
    OggStream& operator=(const OggStream&) = delete;

    // Opens the file. False when it can no longer be opened.
    bool open();
    // Empties the ring and asks the decoding side to go back to the start. Only while not mixed and with
    // the decoding side kept out (the caller holds the lock it fills under).
    void restart(bool looping);
    // Producer side. Seeks first when a restart was asked for, then decodes until the ring is full or the
    // stream has ended.
    void fill();

    // Consumer side.
    const int16_t* ring() const { return ring_.get(); }
    int channels() const { return channels_; }
    uint64_t readIndex() const { return read_.load(std::memory_order_relaxed); }
    uint64_t writeIndex() const { return write_.load(std::memory_order_acquire); }
    void setReadIndex(uint64_t r) { read_.store(r, std::memory_order_release); }
    bool finished() const { return finished_.load(std::memory_order_acquire); }
    // The stream has ended and the mixer has used every decoded frame.
    bool drained() const { return finished() && writeIndex() == readIndex(); }

    // Set by the game thread while the voice plays; the worker decodes only live streams.
    std::atomic<bool> live{false};
    // Set when the stream turned out corrupt during play; the game thread reports it once.
    std::atomic<bool> failed{false};
    bool reported = false;

    size_t bytesHeld() const { return size_t(RING_FRAMES) * size_t(channels_) * sizeof(int16_t); }

  private:
    void fail();

    const SoundData& data_;
    const std::atomic<int64_t>& loopStart_;
    int channels_;
    struct Decoder;
    std::unique_ptr<Decoder> decoder_;
    std::unique_ptr<int16_t[]> ring_;
    std::atomic<uint64_t> read_{0};
    std::atomic<uint64_t> write_{0};
    std::atomic<bool> finished_{false};
    bool looping_ = false;
    bool seekPending_ = false;  // restart asked for; seeking is left to the decoding side
};

}  // namespace kit

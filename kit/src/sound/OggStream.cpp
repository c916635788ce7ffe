/*
 * Decodes one Ogg Vorbis file into a ring of 16-bit frames for a single reader. open() has to
 * succeed before restart() can start anything; restart() resets the indexes and leaves a seek
 * pending, and fill() then seeks and decodes until the ring is full or the stream ends. The
 * producer moves write_, the consumer moves read_, and finished_ says that no more frames will
 * come.
 */
#include "sound/OggStream.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace kit {

struct OggStream::Decoder {
    OggVorbis_File vf;
    bool open = false;
    ~Decoder() {
        if (open) ov_clear(&vf);
    }
};

OggStream::OggStream(const SoundData& data, const std::atomic<int64_t>& loopStart)
    : data_(data), loopStart_(loopStart), channels_(data.channels) {}

OggStream::~OggStream() = default;

bool OggStream::open() {
    decoder_ = std::make_unique<Decoder>();
    if (ov_fopen(data_.filePath.c_str(), &decoder_->vf) != 0) {
        decoder_.reset();
        return false;
    }
    // Set once ov_fopen has succeeded, so that ~Decoder does not clear a file that was not opened.
    decoder_->open = true;
    vorbis_info* info = ov_info(&decoder_->vf, -1);
    // The ring has one fixed layout, so the file must still match the channels and rate in data_.
    if (!info || info->channels != channels_ || info->rate != data_.rate) {
        decoder_.reset();
        return false;
    }
    ring_ = std::make_unique<int16_t[]>(size_t(RING_FRAMES) * size_t(channels_));
    return true;
}

void OggStream::fail() {
    // failed is stored first: a reader that sees finished_ through its acquire load then sees
    // failed too.
    failed.store(true, std::memory_order_relaxed);
    finished_.store(true, std::memory_order_release);
}

void OggStream::restart(bool looping) {
    looping_ = looping;
    read_.store(0, std::memory_order_relaxed);
    write_.store(0, std::memory_order_relaxed);
    finished_.store(false, std::memory_order_relaxed);
    if (!decoder_ || failed.load(std::memory_order_relaxed)) {
        fail();
        return;
    }
    seekPending_ = true;
}

void OggStream::fill() {
    if (!decoder_ || finished_.load(std::memory_order_relaxed)) return;
    if (seekPending_) {
        seekPending_ = false;
        if (ov_pcm_seek(&decoder_->vf, 0) != 0) {
            fail();
            return;
        }
    }
    uint64_t w = write_.load(std::memory_order_relaxed);
    bool producedSinceSeek = true;
    int holes = 0;
    for (;;) {
        uint64_t r = read_.load(std::memory_order_acquire);
        uint64_t room = uint64_t(RING_FRAMES) - (w - r);
        if (room == 0) break;
        // Both counters keep growing and the mask gives the slot. With r = 10000 and w = 20000,
        // room is 6384, at is 3616, and the 12768 slots up to the ring's end are cut to 6384.
        uint64_t at = w & uint64_t(RING_FRAMES - 1);
        uint64_t run = uint64_t(RING_FRAMES) - at;
        if (run > room) run = room;
        int bitstream = 0;
        long got = ov_read(&decoder_->vf, reinterpret_cast<char*>(ring_.get() + at * uint64_t(channels_)),
                           int(run * uint64_t(channels_) * sizeof(int16_t)), 0, 2, 1, &bitstream);
        // Up to 63 gaps in the data are skipped per call; the 64th falls through to the failure
        // below.
        if (got == OV_HOLE && ++holes < 64) continue;
        if (got < 0) {
            fail();
            break;
        }
        if (got == 0) {
            // End of the file: a looping voice goes on at its loop start, sample-exact.
            if (!looping_) {
                finished_.store(true, std::memory_order_release);
                break;
            }
            if (!producedSinceSeek) {  // the loop yields nothing: give up instead of spinning
                fail();
                break;
            }
            int64_t loop = loopStart_.load(std::memory_order_relaxed);
            if (loop < 0 || loop >= data_.frames) loop = 0;
            if (ov_pcm_seek(&decoder_->vf, loop) != 0) {
                fail();
                break;
            }
            producedSinceSeek = false;
            continue;
        }
        vorbis_info* info = ov_info(&decoder_->vf, bitstream);
        if (!info || info->channels != channels_ || info->rate != data_.rate) {
            fail();
            break;
        }
        w += uint64_t(got) / (sizeof(int16_t) * uint64_t(channels_));
        producedSinceSeek = true;
        // Published once the samples are in place; the release pairs with the acquire in
        // writeIndex().
        write_.store(w, std::memory_order_release);
    }
}

}  // namespace kit

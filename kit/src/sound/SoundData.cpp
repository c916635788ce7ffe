/*
 * Turns sound files into 16-bit interleaved samples plus a description. The WAV path reads the
 * whole file into memory, walks its chunks to find format and data, checks them and converts
 * sample by sample. The Ogg path lets vorbisfile decode, or stops after the description when the
 * sound is to be streamed. Both return false with an error text on failure, and the caller should
 * then ignore the output, since the Ogg path may have filled part of it.
 */
#include "sound/SoundData.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace kit {

namespace {

// Little-endian read: 44 AC 00 00 (hex) gives 172 * 256 + 68 = 44100. The top byte is made
// unsigned before the shift because 0x80 and above would not fit a signed int.
uint32_t ReadU32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24);
}
uint16_t ReadU16(const unsigned char* p) { return uint16_t(p[0] | (p[1] << 8)); }

struct FileCloser {
    void operator()(FILE* f) const {
        if (f) fclose(f);
    }
};

constexpr uint64_t MAX_WAV_BYTES = 1u << 30;  // refuse anything absurd before allocating

}  // namespace

bool LoadWav(const std::string& path, SoundData& out, std::string& error) {
    std::unique_ptr<FILE, FileCloser> file(fopen(path.c_str(), "rb"));
    if (!file) {
        error = "cannot open";
        return false;
    }
    if (fseek(file.get(), 0, SEEK_END) != 0) {
        error = "cannot read";
        return false;
    }
    long size = ftell(file.get());
    // The 12 bytes are the RIFF tag, its size and the WAVE tag, which are compared below. A failed
    // ftell gives -1 and so ends here too.
    if (size < 12 || uint64_t(size) > MAX_WAV_BYTES) {
        error = size < 12 ? "truncated header" : "file too large";
        return false;
    }
    rewind(file.get());
    std::vector<unsigned char> bytes(static_cast<size_t>(size));
    if (fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) {
        error = "cannot read";
        return false;
    }
    if (memcmp(bytes.data(), "RIFF", 4) != 0 || memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        error = "not a RIFF/WAVE file";
        return false;
    }
    // Walk the chunks; the RIFF size is not trusted (writers often get it wrong), the chunk sizes are.
    size_t at = 12;
    bool haveFormat = false;
    int format = 0, channels = 0, bits = 0, blockAlign = 0;
    uint32_t rate = 0;
    const unsigned char* data = nullptr;
    size_t dataBytes = 0;
    while (at + 8 <= bytes.size()) {
        const unsigned char* chunk = bytes.data() + at;
        uint64_t chunkSize = ReadU32(chunk + 4);
        size_t body = at + 8;
        // The loop condition keeps body within the file, so this subtraction cannot wrap.
        if (chunkSize > bytes.size() - body) {
            error = "truncated chunk";
            return false;
        }
        if (memcmp(chunk, "fmt ", 4) == 0) {
            // 16 bytes reach to the end of the bit depth at offset 14; the extensible form needs
            // 26 to reach the sub-format at 24.
            if (chunkSize < 16) {
                error = "bad format chunk";
                return false;
            }
            const unsigned char* f = bytes.data() + body;
            format = ReadU16(f);
            channels = ReadU16(f + 2);
            rate = ReadU32(f + 4);
            blockAlign = ReadU16(f + 12);
            bits = ReadU16(f + 14);
            if (format == 0xFFFE) {  // extensible: the sub-format's first two bytes give the real one
                if (chunkSize < 26) {
                    error = "bad format chunk";
                    return false;
                }
                format = ReadU16(f + 24);
            }
            haveFormat = true;
        } else if (memcmp(chunk, "data", 4) == 0) {
            data = bytes.data() + body;
            dataBytes = size_t(chunkSize);
            // The walk ends at the first data chunk, so a format chunk that comes after it is not
            // found and the file is refused.
            break;
        }
        // Chunks are padded to an even length: one of 5 bytes moves on by 8 + 6 = 14.
        at = body + size_t(chunkSize) + (chunkSize & 1);
    }
    if (!haveFormat) {
        error = "no format chunk";
        return false;
    }
    if (!data) {
        error = "no data chunk";
        return false;
    }
    bool isInt = format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    bool isFloat = format == 3 && bits == 32;
    if (!isInt && !isFloat) {
        error = "unsupported sample format";
        return false;
    }
    if (channels < 1 || channels > 2 || rate < uint32_t(MIN_SOUND_RATE) || rate > uint32_t(MAX_SOUND_RATE)) {
        error = "unsupported channels or rate";
        return false;
    }
    int bytesPerSample = bits / 8;
    // The conversion loop steps by bytesPerSample, so frames must be tightly packed: 24-bit stereo
    // needs 3 * 2 = 6. It also keeps the divisor below from being 0.
    if (blockAlign != bytesPerSample * channels) {
        error = "bad block size";
        return false;
    }
    // A partial frame at the end is dropped: 1003 bytes of 16-bit stereo give 250 frames.
    size_t frames = dataBytes / size_t(blockAlign);
    if (frames == 0) {
        error = "no samples";
        return false;
    }
    out.channels = channels;
    out.rate = int(rate);
    out.frames = int64_t(frames);
    out.streamed = false;
    out.filePath = path;
    out.pcm.resize(frames * size_t(channels));
    const unsigned char* s = data;
    for (size_t i = 0; i < out.pcm.size(); i++, s += bytesPerSample) {
        int16_t v = 0;
        if (isFloat) {
            float f;
            memcpy(&f, s, 4);
            // NaN is the one value unequal to itself; it becomes silence, because converting it to
            // an integer is undefined. The clamp then keeps the result within -32767..32767.
            if (!(f == f)) f = 0.0f;
            f = f > 1.0f ? 1.0f : (f < -1.0f ? -1.0f : f);
            v = int16_t(f * 32767.0f);
        } else if (bits == 8) {
            // 8-bit WAV samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255
            // becomes 32512.
            v = int16_t((int(s[0]) - 128) << 8);
        } else {
            // The top two bytes of a little-endian sample are its 16-bit value.
            v = int16_t(ReadU16(s + bytesPerSample - 2));
        }
        out.pcm[i] = v;
    }
    return true;
}

bool LoadOgg(const std::string& path, bool stream, SoundData& out, std::string& error) {
    OggVorbis_File vf;
    int rc = ov_fopen(path.c_str(), &vf);
    if (rc != 0) {
        error = rc == OV_ENOTVORBIS ? "not an Ogg Vorbis file"
                                    : (rc == OV_EREAD ? "cannot open" : "corrupt header");
        return false;
    }
    // Declared after ov_fopen has succeeded, so each return from here on clears the decoder and
    // closes the file.
    struct Closer {
        OggVorbis_File* vf;
        ~Closer() { ov_clear(vf); }
    } closer{&vf};
    vorbis_info* info = ov_info(&vf, -1);
    if (!info || info->channels < 1 || info->channels > 2 || info->rate < MIN_SOUND_RATE ||
        info->rate > MAX_SOUND_RATE) {
        error = "unsupported channels or rate";
        return false;
    }
    // The length is known just for a seekable file; others get -1 and are refused as having no
    // samples.
    int64_t total = ov_seekable(&vf) ? int64_t(ov_pcm_total(&vf, -1)) : -1;
    if (total <= 0) {
        error = "no samples";
        return false;
    }
    out.channels = info->channels;
    out.rate = int(info->rate);
    out.frames = total;
    out.streamed = stream;
    out.filePath = path;
    if (stream) return true;

    out.pcm.resize(size_t(total) * size_t(out.channels));
    size_t have = 0;  // samples decoded
    int bitstream = 0;
    int holes = 0;
    while (have < out.pcm.size()) {
        size_t room = (out.pcm.size() - have) * sizeof(int16_t);
        // room is a size_t and may exceed an int, so one request is capped at 65536 bytes. ov_read
        // may return less, hence the loop.
        long got = ov_read(&vf, reinterpret_cast<char*>(out.pcm.data() + have),
                           int(room > 65536 ? 65536 : room), 0, 2, 1, &bitstream);
        if (got == 0) break;
        if (got == OV_HOLE && ++holes < 64) continue;
        if (got < 0) {
            error = "corrupt audio data";
            return false;
        }
        vorbis_info* now = ov_info(&vf, bitstream);
        // A chained file can switch format between its links, while pcm has a single layout and
        // rate.
        if (!now || now->channels != out.channels || now->rate != out.rate) {
            error = "stream changes format";
            return false;
        }
        have += size_t(got) / sizeof(int16_t);
    }
    if (have == 0) {
        error = "no samples";
        return false;
    }
    // The file may end before its stated length. If 1000 stereo frames were promised and 1800
    // samples came, frames becomes 900 and the unused tail of pcm is cut.
    out.frames = int64_t(have / size_t(out.channels));
    out.pcm.resize(have);
    out.pcm.shrink_to_fit();
    return true;
}

}  // namespace kit

// Sound files written by tests and benchmarks: WAV by hand, Ogg Vorbis through libvorbisenc.
#pragma once
#include <vorbis/vorbisenc.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace soundfiles {

// Little-endian, as WAV wants it: 0x1234 becomes 34 12. Bits above the sixteenth are dropped.
inline void Put16(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
inline void Put32(std::vector<uint8_t>& b, uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

// A PCM WAV of interleaved 16-bit samples, stored with `bits` 8 or 16.
inline std::vector<uint8_t> WavBytes(int rate, int channels, int bits, const std::vector<int16_t>& samples) {
    std::vector<uint8_t> body;
    for (int16_t s : samples) {
        // 8-bit WAV samples are unsigned around 128: -32768 becomes 0, 0 becomes 128 and 32767
        // becomes 255. The low byte of the sample is lost.
        if (bits == 8)
            body.push_back(uint8_t((s >> 8) + 128));
        else
            Put16(body, uint16_t(s));
    }
    // The header is 44 bytes with fixed places: the format's length at 16, channels at 22, rate at
    // 24, bits at 34 and the data chunk at 36. SoundTest patches and cuts files at these offsets,
    // so they must not move. The RIFF size leaves out its own first 8 bytes, hence 36 plus the
    // samples.
    std::vector<uint8_t> b = {'R', 'I', 'F', 'F'};
    Put32(b, uint32_t(36 + body.size()));
    // Going through std::string keeps the literal's closing zero byte out of the file.
    for (char c : std::string("WAVEfmt ")) b.push_back(uint8_t(c));
    Put32(b, 16);
    Put16(b, 1);
    Put16(b, uint32_t(channels));
    Put32(b, uint32_t(rate));
    // Bytes per second, then bytes per frame: 44100 Hz stereo at 16 bits gives 176400 and 4.
    Put32(b, uint32_t(rate * channels * bits / 8));
    Put16(b, uint32_t(channels * bits / 8));
    Put16(b, uint32_t(bits));
    for (char c : std::string("data")) b.push_back(uint8_t(c));
    Put32(b, uint32_t(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

// Replaces an existing file. An empty vector leaves an empty file, and a path that can't be opened
// ends the test program.
inline void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) abort();
    if (!bytes.empty()) fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
}

// A file that can't be opened gives the same empty vector as an empty file.
inline std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::vector<uint8_t> b;
    FILE* f = fopen(path.c_str(), "rb");
    if (!f) return b;
    int c;
    while ((c = fgetc(f)) != EOF) b.push_back(uint8_t(c));
    fclose(f);
    return b;
}

inline void WriteWav(const std::string& path, int rate, int channels, int bits,
                     const std::vector<int16_t>& samples) {
    WriteBytes(path, WavBytes(rate, channels, bits, samples));
}

// Encodes `frames` frames whose sample (frame, channel) is `sample` (in -1..1) as Ogg Vorbis.
inline void WriteOgg(const std::string& path, int rate, int channels, long frames,
                     const std::function<float(long, int)>& sample, float quality = 0.3f) {
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) abort();
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, channels, rate, quality) != 0) abort();
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 1234);
    ogg_packet header, comment, code;
    vorbis_analysis_headerout(&vd, &vc, &header, &comment, &code);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comment);
    ogg_stream_packetin(&os, &code);
    ogg_page page;
    // Flushing closes the pages holding the three header packets, so that audio begins on a fresh
    // page as Ogg Vorbis requires.
    while (ogg_stream_flush(&os, &page)) {
        fwrite(page.header, 1, size_t(page.header_len), f);
        fwrite(page.body, 1, size_t(page.body_len), f);
    }
    long done = 0;
    bool eos = false;
    while (!eos) {
        // Blocks of up to 4096 frames: 88200 frames make 21 full blocks and one of 2184. The
        // sample function gets the frame number in the whole track, so the wave runs on across
        // blocks.
        long n = frames - done < 4096 ? frames - done : 4096;
        if (n > 0) {
            float** buf = vorbis_analysis_buffer(&vd, int(n));
            for (long i = 0; i < n; i++)
                for (int c = 0; c < channels; c++) buf[c][i] = sample(done + i, c);
            vorbis_analysis_wrote(&vd, int(n));
            done += n;
        } else {
            // Zero frames tells the encoder that the input is over. It then marks its last packet,
            // and the page carrying that mark ends the outer loop.
            vorbis_analysis_wrote(&vd, 0);
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                // Pages come out only when full, or at the end of the stream, so a packet may wait
                // here through several rounds.
                while (ogg_stream_pageout(&os, &page)) {
                    fwrite(page.header, 1, size_t(page.header_len), f);
                    fwrite(page.body, 1, size_t(page.body_len), f);
                    if (ogg_page_eos(&page)) eos = true;
                }
            }
        }
    }
    // The vorbis_info goes last because the encoder state points to it.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    fclose(f);
}

}  // namespace soundfiles

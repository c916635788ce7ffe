/*
 * Synthesises sound effects and music as mono float samples and writes them out as WAV or Ogg
 * Vorbis. tone and noise add layers into one growing buffer, so parts may overlap and come in any
 * order; finish then scales the sum once, which is why it has to run last. synthEffect and
 * synthMusic are built from these helpers and return finished buffers, which writeWav and writeOgg
 * take as plain input. Randomness comes from Rng with fixed seeds, so the same slot or track gives
 * the same samples on each run.
 */
#include "Sound.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace datagen {

namespace {

constexpr float kTau = 6.28318531f;

// Small deterministic generator for noise and melodies.
struct Rng {
    uint32_t s;
    // A zero state would stay zero through the shifts in next(); the added constant turns seed 0
    // into 12345. The multiplication spreads neighbouring seeds far apart.
    explicit Rng(uint32_t seed) : s(seed * 2654435761u + 12345u) {}
    uint32_t next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
    // Keeps the top 24 bits, which a float holds exactly, so the result can be 0 but never reaches
    // 1.
    float uni() { return (next() >> 8) * (1.0f / 16777216.0f); }  // 0..1
    float noise() { return uni() * 2.0f - 1.0f; }
};

int samples(float seconds) { return static_cast<int>(seconds * kSampleRate); }

// Adds a tone whose frequency slides from f0 to f1 with an attack/decay envelope.
void tone(std::vector<float>& out, float start, float dur, float f0, float f1, float amp, int wave = 0,
          float attack = 0.005f, float decayPow = 1.5f) {
    int a = samples(start), n = samples(dur);
    // Grows the buffer with silence when the tone ends beyond it and leaves earlier layers alone,
    // so callers can start from an empty vector.
    if (static_cast<int>(out.size()) < a + n) out.resize(a + n, 0.0f);
    float phase = 0.0f;
    for (int i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / n;
        // Slides by equal ratios, which the ear hears as an even glide: from 900 to 2400 Hz the
        // midpoint is about 1470, not 1650. Both ends must be above zero.
        float f = f0 == f1 ? f0 : f0 * std::pow(f1 / f0, t);
        // Adds up the phase in cycles instead of computing it from i * f, which would bend the
        // pitch wrongly while f changes.
        phase += f / kSampleRate;
        // Keeps the phase between 0 and 1, so precision does not fade in long tones and the
        // triangle formula below holds.
        phase -= std::floor(phase);
        float v;
        switch (wave) {
            case 1:  // soft square
                v = std::tanh(std::sin(kTau * phase) * 3.0f) * 0.6f;
                break;
            case 2:  // triangle
                // Gives -1 at phase 0, 0 at 0.25 and 1 at 0.5, then falls back.
                v = 1.0f - 4.0f * std::fabs(phase - 0.5f);
                break;
            case 3:  // bell: a few inharmonic partials
                v = std::sin(kTau * phase) + 0.4f * std::sin(kTau * phase * 2.76f) +
                    0.2f * std::sin(kTau * phase * 5.4f);
                v *= 0.6f;
                break;
            default:
                v = std::sin(kTau * phase);
        }
        // The + 1 prevents division by zero when attack is 0. The decay reaches zero at the end of
        // the tone, and a smaller power stays loud longer: halfway through, 0.6 leaves 0.66 and
        // 2.0 leaves 0.25.
        float env = std::min(1.0f, i / (attack * kSampleRate + 1.0f)) * std::pow(1.0f - t, decayPow);
        out[a + i] += v * env * amp;
    }
}

// Adds filtered noise (one-pole low pass with cutoff sliding c0 -> c1, 0..1).
void noise(std::vector<float>& out, float start, float dur, float c0, float c1, float amp, uint32_t seed,
           float decayPow = 1.5f) {
    int a = samples(start), n = samples(dur);
    if (static_cast<int>(out.size()) < a + n) out.resize(a + n, 0.0f);
    Rng r(seed);
    float lp = 0.0f;
    for (int i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / n;
        float c = c0 + (c1 - c0) * t;
        // Moves a fraction c of the way to each new random value: near 1 the noise stays bright,
        // near 0 only a dull rumble is left.
        lp += (r.noise() - lp) * c;
        float env = std::min(1.0f, i / 80.0f) * std::pow(1.0f - t, decayPow);
        out[a + i] += lp * env * amp;
    }
}

void finish(std::vector<float>& s, float peak) {
    float m = 0.0f;
    for (float v : s) m = std::max(m, std::fabs(v));
    // A silent buffer is left as it is; dividing by its peak of 0 would fill it with invalid
    // numbers.
    if (m > 0.0f)
        for (float& v : s) v *= peak / m;
    // Short fade at both ends: no clicks.
    int f = std::min<int>(64, static_cast<int>(s.size()) / 4);
    // At most a quarter of the samples is faded at each end, so the two ramps never meet, and an
    // empty buffer gives f = 0 and no loop.
    for (int i = 0; i < f; ++i) {
        s[i] *= static_cast<float>(i) / f;
        s[s.size() - 1 - i] *= static_cast<float>(i) / f;
    }
}

float midi(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

}  // namespace

// The slots are the param values of the "se" rows in the manifest. Each case layers its parts at
// free volume and only sets peak, since finish brings the sum to that level; the amplitudes matter
// only relative to each other.
std::vector<float> synthEffect(int slot) {
    std::vector<float> s;
    float peak = 0.6f;
    switch (slot) {
        case 0:  // hit: a light tick
            noise(s, 0, 0.045f, 0.9f, 0.5f, 1.0f, 1);
            tone(s, 0, 0.04f, 1800, 1200, 0.3f);
            peak = 0.35f;
            break;
        case 1:  // hit, nearly dead: lower, sharper tick
            noise(s, 0, 0.06f, 0.8f, 0.3f, 1.0f, 2);
            tone(s, 0, 0.06f, 900, 500, 0.5f, 1);
            peak = 0.4f;
            break;
        case 2:  // enemy gone: a soft pop
            noise(s, 0, 0.25f, 0.5f, 0.05f, 1.0f, 3);
            tone(s, 0, 0.18f, 500, 90, 0.6f);
            peak = 0.55f;
            break;
        case 3:  // enemy shot
            tone(s, 0, 0.09f, 1100, 500, 0.8f, 1);
            peak = 0.3f;
            break;
        case 4:  // small enemy shot
            tone(s, 0, 0.05f, 1600, 900, 0.8f, 1);
            peak = 0.25f;
            break;
        case 5:  // laser: a rising hum
            tone(s, 0, 0.5f, 200, 900, 0.6f, 1, 0.05f, 0.8f);
            // Slightly off from the 200 Hz tone above, so the two beat against each other, about 3
            // times a second at first and 10 at the end.
            tone(s, 0, 0.5f, 203, 910, 0.4f, 2, 0.05f, 0.8f);
            peak = 0.4f;
            break;
        case 6:  // item
            tone(s, 0, 0.06f, 1760, 1760, 0.8f, 0, 0.002f);
            peak = 0.2f;
            break;
        case 7:  // player shot: very soft puff
            noise(s, 0, 0.03f, 0.6f, 0.3f, 1.0f, 7);
            peak = 0.12f;
            break;
        case 8:  // player hit
            tone(s, 0, 0.7f, 1200, 80, 0.7f, 1, 0.002f, 1.2f);
            noise(s, 0, 0.6f, 0.4f, 0.02f, 0.8f, 8);
            peak = 0.6f;
            break;
        case 9:  // boss destroyed: long rumble
            noise(s, 0, 1.6f, 0.3f, 0.01f, 1.0f, 9, 1.2f);
            tone(s, 0, 1.2f, 120, 35, 0.8f, 0, 0.002f, 1.5f);
            noise(s, 0.25f, 1.0f, 0.2f, 0.01f, 0.6f, 90);
            peak = 0.75f;
            break;
        case 10:  // spell card declared: rising chime
            // Notes 72, 76, 80, 84 and 88 start 0.07 seconds apart but last 0.6, so they pile up
            // into a chord.
            for (int i = 0; i < 5; ++i) tone(s, i * 0.07f, 0.6f, midi(72 + i * 4), midi(72 + i * 4), 0.5f, 3);
            noise(s, 0, 0.6f, 0.05f, 0.6f, 0.3f, 10, 1.0f);
            peak = 0.5f;
            break;
        case 11:  // last spell: deep bell
            tone(s, 0, 1.4f, 110, 110, 0.8f, 3, 0.002f, 1.2f);
            tone(s, 0, 1.4f, 165, 164, 0.5f, 3, 0.002f, 1.4f);
            peak = 0.6f;
            break;
        case 12:  // firework launch: thump and whistle
            tone(s, 0, 0.12f, 160, 60, 1.0f);
            tone(s, 0.03f, 0.45f, 900, 2400, 0.25f, 0, 0.02f, 1.0f);
            peak = 0.45f;
            break;
        case 13:  // firework burst: crackle
            noise(s, 0, 0.7f, 0.6f, 0.05f, 1.0f, 13, 2.0f);
            // Each crackle has its own seed; with a shared one all ten would be the same burst.
            for (int i = 0; i < 10; ++i) noise(s, 0.1f + i * 0.05f, 0.03f, 0.9f, 0.6f, 0.5f, 130 + i);
            peak = 0.55f;
            break;
        case 14:  // firework spray: hiss
            noise(s, 0, 0.35f, 0.95f, 0.7f, 1.0f, 14, 1.0f);
            peak = 0.25f;
            break;
        case 16:  // freeze: glassy descending chord
            // Each voice falls 12 notes, an octave: 96 to 84, 91 to 79 and 86 to 74.
            for (int i = 0; i < 3; ++i) tone(s, i * 0.02f, 0.7f, midi(96 - i * 5), midi(84 - i * 5), 0.4f, 3);
            peak = 0.4f;
            break;
        case 17:  // rain
            for (int i = 0; i < 8; ++i) noise(s, i * 0.04f, 0.05f, 0.7f, 0.4f, 0.6f, 170 + i);
            peak = 0.3f;
            break;
        case 18:  // rainbow: arpeggio up
            for (int i = 0; i < 7; ++i) tone(s, i * 0.04f, 0.2f, midi(74 + i * 3), midi(74 + i * 3), 0.4f, 0);
            peak = 0.35f;
            break;
        case 19:  // bomb: whoosh
            noise(s, 0, 0.9f, 0.05f, 0.5f, 1.0f, 19, 1.0f);
            tone(s, 0, 0.9f, 70, 220, 0.6f, 2, 0.05f, 1.0f);
            peak = 0.6f;
            break;
        case 20:  // spell card captured: fanfare
            for (int i = 0; i < 4; ++i)
                tone(s, i * 0.09f, 0.35f, midi(72 + i * 4 - (i == 3) * 1), midi(72 + i * 4 - (i == 3)), 0.5f,
                     1);
            // Starts at 0.36, the next 0.09 step after the four short notes 72, 76, 80 and 83, and
            // rises one semitone to 84.
            tone(s, 0.36f, 0.8f, midi(84), midi(84), 0.5f, 3);
            peak = 0.5f;
            break;
        case 21:  // big bullets collide: thud
            tone(s, 0, 0.25f, 140, 50, 1.0f);
            noise(s, 0, 0.15f, 0.3f, 0.05f, 0.5f, 21);
            peak = 0.5f;
            break;
        case 22:  // menu decide
            tone(s, 0, 0.12f, midi(81), midi(81), 0.6f, 1);
            tone(s, 0.08f, 0.2f, midi(88), midi(88), 0.6f, 1);
            peak = 0.35f;
            break;
        case 23:  // menu select
            tone(s, 0, 0.12f, midi(84), midi(84), 0.6f, 0);
            peak = 0.3f;
            break;
        case 24:  // cancel
            tone(s, 0, 0.1f, midi(79), midi(79), 0.6f, 1);
            tone(s, 0.07f, 0.15f, midi(72), midi(72), 0.6f, 1);
            peak = 0.3f;
            break;
        case 25:  // error: low buzz
            tone(s, 0, 0.22f, 180, 170, 0.6f, 1, 0.005f, 0.6f);
            peak = 0.3f;
            break;
        case 26:  // bought: coin
            tone(s, 0, 0.08f, midi(88), midi(88), 0.5f, 1);
            tone(s, 0.07f, 0.35f, midi(93), midi(93), 0.5f, 1);
            peak = 0.35f;
            break;
        case 27:  // page turn
            noise(s, 0, 0.25f, 0.15f, 0.6f, 1.0f, 27, 1.0f);
            peak = 0.35f;
            break;
        case 28:  // cursor
            tone(s, 0, 0.04f, 2400, 2200, 0.6f, 0);
            peak = 0.2f;
            break;
        case 29:  // graze: a short scratch
            noise(s, 0, 0.05f, 0.95f, 0.9f, 1.0f, 29);
            peak = 0.18f;
            break;
        case 30:  // time: clock beep
            tone(s, 0, 0.12f, 1320, 1320, 0.6f, 0, 0.002f, 0.8f);
            peak = 0.3f;
            break;
        case 31:  // dress: shimmer
            for (int i = 0; i < 6; ++i)
                tone(s, i * 0.05f, 0.35f, midi(88 + (i % 3) * 4), midi(90 + (i % 3) * 4), 0.4f, 3);
            peak = 0.35f;
            break;
        // A slot without a case, such as 15, gets a plain beep at the initial peak of 0.6.
        default:
            tone(s, 0, 0.1f, 440, 440, 0.5f);
            break;
    }
    finish(s, peak);
    return s;
}

// index must be from 0 to 14, as it is used on the tables below unchecked.
std::vector<float> synthMusic(int index, int loopStartMs) {
    // Each track: a key, mode, tempo and chord loop; melody drawn from its own seed.
    static const int kRoots[15] = {57, 50, 52, 55, 53, 57, 48, 57, 50, 52, 55, 53, 57, 48, 53};
    static const float kTempo[15] = {150, 138, 96,  120, 144, 160, 110, 168,
                                     156, 132, 150, 164, 172, 126, 176};
    const int root = kRoots[index];
    const float bpm = kTempo[index];
    // Tracks 7 to 14 are the boss themes in the manifest; they get the arpeggio in every bar and a
    // harder lead sound.
    const bool boss = index >= 7;
    // Leaves at least 10 seconds after the loop start: 30857 gives 40.857 seconds, and 1500 gives
    // the minimum of 20.
    const float seconds = std::max(20.0f, loopStartMs / 1000.0f + 10.0f);
    const float beat = 60.0f / bpm;
    std::vector<float> out(static_cast<size_t>(samples(seconds)) + kSampleRate, 0.0f);
    // Used only for the melody motif; the drums seed their own noise.
    Rng rng(1000u + index);
    // Minor-key progression pool (scale degrees of the chord roots) and the scale.
    static const int kProg[4][4] = {{0, 8, 3, 10}, {0, 5, 8, 7}, {0, 3, 8, 10}, {0, 10, 8, 7}};
    static const int kScale[7] = {0, 2, 3, 5, 7, 8, 10};
    const int* prog = kProg[index % 4];
    const int beatsPerBar = 4;
    // Rounds up so the last bar covers the end. Track 1 at 138 bpm has bars of about 1.74 seconds,
    // so 40.857 seconds need 24.
    const int bars = static_cast<int>(seconds / (beat * beatsPerBar)) + 1;
    // A two-bar melody motif, repeated with variation.
    int motif[16];
    int deg = 4;
    for (int& m : motif) {
        // Walks at most two scale degrees up or down per note and stays within 0 to 9.
        deg = std::clamp(deg + static_cast<int>(rng.next() % 5) - 2, 0, 9);
        // About one note in five becomes a rest, marked -1, while deg keeps its place for the next
        // note.
        m = (rng.uni() < 0.2f) ? -1 : deg;
    }
    for (int bar = 0; bar < bars; ++bar) {
        float t0 = bar * beat * beatsPerBar;
        int chord = root + prog[bar % 4];
        // Bass on every beat, octave jumps on the off-beats.
        for (int b = 0; b < beatsPerBar * 2; ++b) {
            // Two octaves below the chord, and one on the odd half beats: chord 57 gives 33 and
            // 45.
            float n = chord - 24 + ((b % 2) ? 12 : 0);
            tone(out, t0 + b * beat / 2, beat / 2 * 0.95f, midi(n), midi(n), 0.22f, 2, 0.005f, 0.6f);
        }
        // Pad chord: root, third, fifth, softly.
        for (int k : {0, 3, 7})
            tone(out, t0, beat * beatsPerBar, midi(chord + k), midi(chord + k), 0.05f, 0, 0.15f, 0.3f);
        // Arpeggio in sixteenths during the loop's busier half.
        if (boss || bar % 8 >= 2) {
            static const int arp[4] = {0, 7, 12, 3};
            for (int st = 0; st < 16; ++st) {
                float n = chord + arp[st % 4] + 12;
                tone(out, t0 + st * beat / 4, beat / 4, midi(n), midi(n), 0.05f, 1, 0.002f, 2.0f);
            }
        }
        // Lead melody in eighths, after the two-bar intro.
        if (bar >= 2) {
            for (int st = 0; st < 8; ++st) {
                // The motif covers two bars: even bars play entries 0 to 7, odd bars 8 to 15.
                int m = motif[(bar % 2) * 8 + st];
                if (m < 0) continue;
                // Every second group of four bars plays the motif two scale degrees higher, so d
                // can reach 11.
                int d = m + ((bar / 4) % 2 ? 2 : 0);
                // Seven degrees make an octave: d = 11 is scale entry 4 (7 semitones) plus 12, so
                // root 57 gives 57 + 12 + 7 + 12 = 88.
                float n = root + 12 + kScale[d % 7] + 12 * (d / 7);
                tone(out, t0 + st * beat / 2, beat / 2 * 0.9f, midi(n), midi(n), 0.12f, boss ? 1 : 0, 0.01f,
                     0.7f);
            }
        }
        // Drums: kick on beats 1 and 3, snare on 2 and 4, hats on eighths.
        for (int b = 0; b < beatsPerBar; ++b) {
            float tb = t0 + b * beat;
            if (b % 2 == 0)
                tone(out, tb, 0.15f, 140, 45, 0.35f, 0, 0.001f, 2.0f);
            else
                noise(out, tb, 0.12f, 0.5f, 0.2f, 0.25f, 5000u + bar * 8 + b, 2.0f);
            // bar * 8 + b differs for every beat, so each hit gets noise of its own.
            noise(out, tb, 0.03f, 0.98f, 0.95f, 0.06f, 9000u + bar * 8 + b);
            noise(out, tb + beat / 2, 0.03f, 0.98f, 0.95f, 0.05f, 9500u + bar * 8 + b);
        }
    }
    // Cuts off the spare second and the notes running past the end. It must come before finish, or
    // the fade-out would be cut away.
    out.resize(static_cast<size_t>(samples(seconds)));
    finish(out, 0.4f);
    return out;
}

bool writeWav(const std::string& path, const std::vector<float>& s) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    // Writes byte by byte, lowest first, as WAV requires, whatever the byte order of the machine.
    auto u32 = [&](uint32_t v) {
        unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                              static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
        std::fwrite(b, 1, 4, f);
    };
    auto u16 = [&](uint16_t v) {
        unsigned char b[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
        std::fwrite(b, 1, 2, f);
    };
    uint32_t bytes = static_cast<uint32_t>(s.size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36.
    u32(36 + bytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    // The format chunk is 16 bytes: PCM, one channel, sample rate, bytes per second, 2 bytes per
    // frame, 16 bits. A change to the channels or sample width must also reach the byte rate and
    // the data size.
    u32(16);
    u16(1);
    u16(1);
    u32(kSampleRate);
    u32(kSampleRate * 2);
    u16(2);
    u16(16);
    std::fwrite("data", 1, 4, f);
    u32(bytes);
    // Clamping comes before scaling, because a value beyond full level would not fit 16 bits; 1.0
    // becomes 32767 and -1.0 becomes -32767.
    for (float v : s)
        u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f))));
    return std::fclose(f) == 0;
}

// The serial is the number that marks the pages of this stream in the Ogg container. Write errors
// are gathered in ok and do not end the function early, so the cleanup at the end still runs.
bool writeOgg(const std::string& path, const std::vector<float>& s, int serial) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    vorbis_info vi;
    vorbis_info_init(&vi);
    // One channel at variable bitrate. On failure only vi and the file exist yet, so only these
    // two are released.
    if (vorbis_encode_init_vbr(&vi, 1, kSampleRate, 0.0f) != 0) {
        vorbis_info_clear(&vi);
        std::fclose(f);
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "TITLE", "Talvesk stand-in track");
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, serial);
    ogg_packet header, comm, code;
    vorbis_analysis_headerout(&vd, &vc, &header, &comm, &code);
    // Decoders need the three header packets first and in this order: identification, comments,
    // setup.
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comm);
    ogg_stream_packetin(&os, &code);
    ogg_page og;
    bool ok = true;
    // Forces the headers out even if their page is not full, because Vorbis audio has to begin on
    // a fresh page.
    while (ogg_stream_flush(&os, &og)) {
        ok &= std::fwrite(og.header, 1, og.header_len, f) == static_cast<size_t>(og.header_len);
        ok &= std::fwrite(og.body, 1, og.body_len, f) == static_cast<size_t>(og.body_len);
    }
    const size_t chunk = 4096;
    bool eos = false;
    // Has no length test: after the last samples, one more pass with n == 0 ends the stream and
    // sets eos. Empty input goes straight to that pass.
    for (size_t pos = 0; !eos;) {
        size_t n = std::min(chunk, s.size() - pos);
        if (n == 0) {
            // Writing zero samples tells the encoder that the input is over, so it releases what
            // it holds back and marks the last packet.
            vorbis_analysis_wrote(&vd, 0);
        } else {
            float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            std::copy(s.begin() + pos, s.begin() + pos + n, buf[0]);
            vorbis_analysis_wrote(&vd, static_cast<int>(n));
            pos += n;
        }
        // The encoder collects samples until a block is full, so a chunk may yield no block or
        // several.
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                // Hands out a page only once enough packets have gathered; the page with the end
                // mark stops both loops.
                while (!eos && ogg_stream_pageout(&os, &og)) {
                    ok &= std::fwrite(og.header, 1, og.header_len, f) == static_cast<size_t>(og.header_len);
                    ok &= std::fwrite(og.body, 1, og.body_len, f) == static_cast<size_t>(og.body_len);
                    if (ogg_page_eos(&og)) eos = true;
                }
            }
        }
        if (n == 0 && !eos) {
            // Everything was handed over; pages still queued end the stream.
            while (ogg_stream_flush(&os, &og)) {
                ok &= std::fwrite(og.header, 1, og.header_len, f) == static_cast<size_t>(og.header_len);
                ok &= std::fwrite(og.body, 1, og.body_len, f) == static_cast<size_t>(og.body_len);
            }
            // Without this the outer loop would go on with n == 0 forever if no page had carried
            // the end mark.
            eos = true;
        }
    }
    // Released in reverse order of dependence: the block uses the encoder state, and that uses vi,
    // so vi goes last.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    // fclose stands first so the file is closed even when ok is already false.
    return (std::fclose(f) == 0) && ok;
}

}  // namespace datagen

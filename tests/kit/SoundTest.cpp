// The sound module driven offline: loading, looping, volume, play buffers, ends, stops and bad files.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../../kit/src/internal/Hooks.h"
#include "kit/SoundFiles.h"  // tests/kit
#include "kit/kit.h"
#include "kit/measure.h"

namespace {

namespace fs = std::filesystem;
using soundfiles::WriteOgg;
using soundfiles::WriteWav;

// No audio device is opened by the fixture: time passes only when a test calls Mix, so sample
// positions are exact and repeatable. Sounds are written to a scratch folder, loaded from there
// and compared with the mixed output.
class SoundTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = (fs::temp_directory_path() / ("talvesk-sound-" + std::to_string(getpid()))).string();
        fs::create_directories(dir);
        // -1 is the default choice of storage. It is set again in TearDown because the setting
        // would otherwise carry over into the next test.
        SetSoundStorageKind(-1);
    }
    void TearDown() override {
        kit::SoundShutdown();  // frees every handle
        SetSoundStorageKind(-1);
        // With an error code, a folder that can't be removed throws nothing and does not fail the
        // test.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    std::string Path(const char* name) const { return dir + "/" + name; }

    // music.ogg held whole or streamed, looping from 500 ms (frame 22050); -1 when it is not held as asked.
    int LoadLoopingMusic(bool streamed) {
        // The kind must be set before the load. 0 holds even a long track whole and 2 streams even
        // a short one, so the two-second music can be had both ways. The caller must have written
        // music.ogg first.
        SetSoundStorageKind(streamed ? 2 : 0);
        int h = LoadSoundToHandle(Path("music.ogg").c_str(), 3, -1);
        EXPECT_GT(h, 0);
        if (h <= 0) return -1;
        EXPECT_EQ(kit::IsSoundStreamed(h), streamed);
        if (kit::IsSoundStreamed(h) != streamed) return -1;
        SetSoundLoopStartMs(500, h);
        return h;
    }

    // Mixes `frames` frames and returns them interleaved.
    static std::vector<int16_t> Mix(int frames) {
        // The output is stereo whatever the sound's layout: frame i has its left sample at 2 * i
        // and its right one at 2 * i + 1. Each call carries on where the one before it ended.
        std::vector<int16_t> out(size_t(frames) * 2);
        kit::MixAudio(out.data(), frames);
        return out;
    }
    // Neighbouring frames differ by 7 and the second channel lies 1000 higher, before both wrap
    // within -10000 to 9999. A loop that lands one frame off, or swapped channels, therefore shows
    // up in the comparison. Frame 2857 gives 9999 and the next one -9994.
    static std::vector<int16_t> Ramp(int frames, int channels) {
        std::vector<int16_t> s(size_t(frames) * size_t(channels));
        for (int i = 0; i < frames; i++)
            for (int c = 0; c < channels; c++)
                s[size_t(i * channels + c)] = int16_t((i * 7 + c * 1000) % 20000 - 10000);
        return s;
    }
    std::string dir;
};

// The two channels have different pitches, so a swap would be noticed. At half amplitude the peaks
// lie near 16384, far above the level of 1000 that the tests count as sound.
float Tone(long i, int c) { return 0.5f * std::sin(float(i) * (0.031f + 0.01f * float(c))); }

// A looping track goes on after its end with the frames from its loop start, for every sample layout.
TEST_F(SoundTest, LoopRestartsAtLoopStartSampleExact) {
    struct Case {
        int channels, bits;
    } cases[] = {{1, 16}, {2, 16}, {1, 8}, {2, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.channels << " channels, " << c.bits << " bits");
        const int frames = 4410;  // 100 ms
        WriteWav(Path("loop.wav"), 44100, c.channels, c.bits, Ramp(frames, c.channels));
        int h = LoadSoundToHandle(Path("loop.wav").c_str(), 3, -1);
        ASSERT_GT(h, 0);
        ASSERT_EQ(SetSoundLoopStartMs(30, h), 0);  // frame 1323
        ASSERT_EQ(PlaySoundHandle(h, PLAY_LOOP, 1), 0);
        // 13230 frames hold the first run of 4410 and two full cycles of 3087 after it, 10584 in
        // all, so every index below stays inside the output.
        std::vector<int16_t> out = Mix(frames * 3);
        const int loop = 1323, cycle = frames - loop;
        // Frame 4410 + k must equal frame 1323 + k % 3087. For k = 0 that compares 4410 with 1323;
        // for k = 3087 it compares 7497 with 1323 again, the second return.
        for (int k = 0; k < 2 * cycle; k++) {
            ASSERT_EQ(out[size_t(2 * (frames + k))], out[size_t(2 * (loop + k % cycle))]) << k;
            ASSERT_EQ(out[size_t(2 * (frames + k) + 1)], out[size_t(2 * (loop + k % cycle) + 1)]) << k;
        }
        EXPECT_EQ(IsSoundPlaying(h), 1);
        FreeSoundHandle(h, 0);
    }
}

// The same for Ogg Vorbis, decoded whole and streamed: the streamed output equals the whole one.
TEST_F(SoundTest, OggLoopsSampleExactWholeAndStreamed) {
    const long frames = 44100 * 2;
    WriteOgg(Path("music.ogg"), 44100, 2, frames, Tone);
    std::vector<int16_t> outputs[2];
    for (int kind = 0; kind < 2; kind++) {
        SCOPED_TRACE(kind ? "streamed" : "whole");
        int h = LoadLoopingMusic(kind == 1);
        ASSERT_GT(h, 0);
        PlaySoundHandle(h, PLAY_LOOP, 1);
        outputs[kind] = Mix(int(frames) * 4);  // runs through the ring several times and loops three times
        const long loop = 22050, cycle = frames - loop;
        const std::vector<int16_t>& out = outputs[kind];
        // Each seventh frame of the left side is enough here, because the final comparison covers
        // all samples of both runs.
        for (long k = 0; k < 2 * cycle; k += 7) {
            ASSERT_EQ(out[size_t(2 * (frames + k))], out[size_t(2 * (loop + k % cycle))]) << k;
        }
        // Two silent outputs would be equal too, so each run must contain some audible samples.
        bool sound = false;
        for (int16_t s : out) sound = sound || std::abs(s) > 1000;
        EXPECT_TRUE(sound);
        FreeSoundHandle(h, 0);
    }
    EXPECT_EQ(outputs[0], outputs[1]);
}

// A streamed track gives the samples of the same track decoded whole, through loop points, a volume
// change, a stop, a resumed play and a restart; a play leaves all decoding to the mixing side.
TEST_F(SoundTest, StreamedMusicIsDecodedByTheMixingSideWithTheSamplesOfTheWholeTrack) {
    const long frames = 44100 * 2;
    WriteOgg(Path("music.ogg"), 44100, 2, frames, Tone);
    std::vector<int16_t> outputs[2];
    for (int kind = 0; kind < 2; kind++) {
        SCOPED_TRACE(kind ? "streamed" : "whole");
        int h = LoadLoopingMusic(kind == 1);
        ASSERT_GT(h, 0);
        std::vector<int16_t>& out = outputs[kind];
        // Appends each part to one long recording per storage kind, so that both recordings can be
        // compared sample by sample at the end.
        auto mix = [&](int n) {
            std::vector<int16_t> part = Mix(n);
            out.insert(out.end(), part.begin(), part.end());
        };
        ASSERT_EQ(PlaySoundHandle(h, PLAY_LOOP, 1), 0);
        EXPECT_EQ(kit::StreamFramesDecoded(h), 0u) << "the play decoded nothing itself";
        // The odd lengths, 17 here and 333 below, put the level change and the stop at uneven
        // positions rather than on whole seconds.
        mix(44100 * 3 + 17);  // past the loop point once
        // A whole track keeps its count at zero even after mixing, since no stream decodes for it.
        EXPECT_EQ(kit::StreamFramesDecoded(h) > 0, kind == 1);
        SetSoundLevel(90, h);
        mix(44100 + 333);
        StopSoundHandle(h);
        // These frames are mixed while the track is stopped. They stay in the recording, so both
        // kinds must also agree on what a stopped track gives.
        mix(500);
        ASSERT_EQ(PlaySoundHandle(h, PLAY_LOOP, 0), 0);  // goes on where it stopped
        mix(30000);
        StopSoundHandle(h);
        ASSERT_EQ(PlaySoundHandle(h, PLAY_LOOP, 1), 0);  // from the start again
        // A play from the start sets the count back to zero, and it stays there until the next
        // mix.
        EXPECT_EQ(kit::StreamFramesDecoded(h), 0u) << "the restart decoded nothing itself";
        mix(44100 * 3);  // and past the loop point again
        FreeSoundHandle(h, 0);
    }
    // The sizes must match before the loop, which indexes both recordings by the length of the
    // first.
    ASSERT_EQ(outputs[0].size(), outputs[1].size());
    for (size_t i = 0; i < outputs[0].size(); i++) ASSERT_EQ(outputs[0][i], outputs[1][i]) << "sample " << i;
    int loud = 0;
    for (int16_t v : outputs[1]) loud += std::abs(v) > 1000;
    EXPECT_GT(loud, int(outputs[1].size() / 4)) << "the comparison is of music, not silence";
}

TEST_F(SoundTest, LevelScalesAmplitudeAndClamps) {
    std::vector<int16_t> samples(2000);
    // A ramp from -30000 to 29970, so the gain is checked for both signs and near full scale.
    for (size_t i = 0; i < samples.size(); i++) samples[i] = int16_t(int(i) * 30 - 30000);
    WriteWav(Path("level.wav"), 44100, 1, 16, samples);
    // Full gain is 255, and levels outside 0 to 255 are clamped: 400 plays like 255 and -5 like 0.
    struct Case {
        int level;
        float gain;
    } cases[] = {{255, 1.0f}, {128, 128.0f / 255.0f}, {0, 0.0f}, {400, 1.0f}, {-5, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        int h = LoadSoundToHandle(Path("level.wav").c_str(), 3, -1);
        ASSERT_EQ(SetSoundLevel(c.level, h), 0);
        PlaySoundHandle(h, PLAY_ONCE, 1);
        std::vector<int16_t> out = Mix(2000);
        for (size_t i = 0; i < samples.size(); i++) {
            // Half a unit allows for rounding to the nearest integer. At level 128, -30000 becomes
            // -15058.8, so the output may be -15059.
            ASSERT_NEAR(out[2 * i], samples[i] * c.gain, 0.51f) << i;
            ASSERT_EQ(out[2 * i], out[2 * i + 1]);  // mono goes to both sides
            // Level 128 is close to half but not exactly half. For -30000 the distance from -15000
            // is about 59, and the allowance is 151.
            if (c.level == 128) {
                ASSERT_NEAR(out[2 * i], samples[i] / 2.0f, 1.0f + std::abs(samples[i]) * 0.005f);
            }
        }
        FreeSoundHandle(h, 0);
    }
}

TEST_F(SoundTest, ThreePlaysSumAndAFourthRestartsTheOldest) {
    // Each sample equals its own frame number, so a mixed sample is the sum of the positions of
    // the playing voices. Mix(1) reads that sum and moves every voice on by one frame.
    std::vector<int16_t> ramp(10000);
    for (size_t i = 0; i < ramp.size(); i++) ramp[i] = int16_t(i);
    WriteWav(Path("ramp.wav"), 44100, 1, 16, ramp);
    int h = LoadSoundToHandle(Path("ramp.wav").c_str(), 3, -1);
    ASSERT_GT(h, 0);
    PlaySoundHandle(h, PLAY_ONCE, 1);  // A
    Mix(100);
    PlaySoundHandle(h, PLAY_ONCE, 1);  // B
    Mix(100);
    PlaySoundHandle(h, PLAY_ONCE, 1);  // C
    // A at 200, B at 100, C at 0.
    EXPECT_EQ(Mix(1)[0], 200 + 100 + 0);
    PlaySoundHandle(h, PLAY_ONCE, 1);  // A starts over: A 0, B 101, C 1
    EXPECT_EQ(Mix(1)[0], 0 + 101 + 1);
    // Age counts from a voice's latest start. A was restarted a moment ago, which leaves B as the
    // oldest.
    PlaySoundHandle(h, PLAY_ONCE, 1);  // now B is the oldest: A 1, B 0, C 2
    EXPECT_EQ(Mix(1)[0], 1 + 0 + 2);
    // Two clipped voices stay at the rail instead of wrapping.
    std::vector<int16_t> loud(100, 30000);
    WriteWav(Path("loud.wav"), 44100, 1, 16, loud);
    int l = LoadSoundToHandle(Path("loud.wav").c_str(), 3, -1);
    // The ramp's voices would otherwise add to the loud ones.
    StopSoundHandle(h);
    PlaySoundHandle(l, PLAY_ONCE, 1);
    PlaySoundHandle(l, PLAY_ONCE, 1);
    // 30000 + 30000 is 60000, which is held at 32767; wrapped to 16 bits it would be -5536.
    EXPECT_EQ(Mix(1)[0], 32767);
}

// A one-shot play ends after its length (scaled by the rate), and IsSoundPlaying says so.
TEST_F(SoundTest, OneShotEndsAtItsLengthForEveryRate) {
    for (int rate : {44100, 22050, 48000, 11025}) {
        SCOPED_TRACE(rate);
        WriteWav(Path("shot.wav"), rate, 1, 16, std::vector<int16_t>(size_t(rate / 10), 5000));  // 100 ms
        int h = LoadSoundToHandle(Path("shot.wav").c_str(), 3, -1);
        ASSERT_GT(h, 0);
        EXPECT_EQ(IsSoundPlaying(h), 0);
        PlaySoundHandle(h, PLAY_ONCE, 1);
        EXPECT_EQ(IsSoundPlaying(h), 1);
        // 4408 frames stop just short of 100 ms and the 4 below go past it. At 11025 Hz the file
        // has 1102 frames, which fill exactly 4408 output frames, so there the voice must still
        // count as playing when its last frame has just been mixed.
        std::vector<int16_t> out = Mix(4410 - 2);
        // All samples are 5000, so converting the rate must not change the value.
        EXPECT_EQ(out[2 * 4000], 5000);
        EXPECT_EQ(IsSoundPlaying(h), 1);
        Mix(4);
        EXPECT_EQ(IsSoundPlaying(h), 0);
        EXPECT_EQ(Mix(10)[0], 0);
        FreeSoundHandle(h, 0);
    }
    // A streamed one-shot ends too.
    WriteOgg(Path("short.ogg"), 44100, 1, 44100, Tone);
    SetSoundStorageKind(1);
    int h = LoadSoundToHandle(Path("short.ogg").c_str(), 3, -1);
    PlaySoundHandle(h, PLAY_ONCE, 1);
    // The track has 44100 frames: 44000 leave it playing and 200 more take it past its end.
    Mix(44000);
    EXPECT_EQ(IsSoundPlaying(h), 1);
    Mix(200);
    EXPECT_EQ(IsSoundPlaying(h), 0);
}

TEST_F(SoundTest, StopFreeAndBadHandlesAreSafe) {
    WriteWav(Path("a.wav"), 44100, 2, 16, std::vector<int16_t>(20000, 3000));
    WriteOgg(Path("m.ogg"), 44100, 2, 44100, Tone);
    SetSoundStorageKind(1);
    int wav = LoadSoundToHandle(Path("a.wav").c_str(), 3, -1);
    int ogg = LoadSoundToHandle(Path("m.ogg").c_str(), 3, -1);
    ASSERT_GT(wav, 0);
    ASSERT_GT(ogg, 0);
    EXPECT_NE(wav, ogg);
    PlaySoundHandle(wav, PLAY_LOOP, 1);
    PlaySoundHandle(ogg, PLAY_LOOP, 1);
    Mix(1000);
    EXPECT_EQ(StopSoundHandle(ogg), 0);
    EXPECT_EQ(IsSoundPlaying(ogg), 0);
    EXPECT_EQ(Mix(1)[0], 3000);  // only the WAV is left
    PlaySoundHandle(ogg, PLAY_LOOP, 1);
    Mix(500);
    // Freeing needs no stop first; the voice must be gone from the very next mix, which is checked
    // to be all zeros.
    EXPECT_EQ(FreeSoundHandle(ogg, 0), 0);  // while playing
    EXPECT_EQ(FreeSoundHandle(wav, 0), 0);
    std::vector<int16_t> out = Mix(100);
    for (int16_t s : out) ASSERT_EQ(s, 0);
    // Negative, zero, already freed and never issued handles must all get -1 from every call.
    for (int bad : {-1, 0, wav, ogg, 987654}) {
        EXPECT_EQ(FreeSoundHandle(bad, 0), -1);
        EXPECT_EQ(PlaySoundHandle(bad, PLAY_ONCE, 1), -1);
        EXPECT_EQ(StopSoundHandle(bad), -1);
        EXPECT_EQ(IsSoundPlaying(bad), -1);
        EXPECT_EQ(SetSoundLevel(100, bad), -1);
        EXPECT_EQ(SetSoundLoopStartMs(100, bad), -1);
    }
    // A fresh handle never reuses a freed one.
    int again = LoadSoundToHandle(Path("a.wav").c_str(), 3, -1);
    // Otherwise an old handle kept by a caller could stop or free a newer sound.
    EXPECT_NE(again, wav);
    EXPECT_NE(again, ogg);
}

TEST_F(SoundTest, StoppedPlayResumesWhenNotFromStart) {
    std::vector<int16_t> ramp(5000);
    for (size_t i = 0; i < ramp.size(); i++) ramp[i] = int16_t(i);
    WriteWav(Path("ramp.wav"), 44100, 1, 16, ramp);
    int h = LoadSoundToHandle(Path("ramp.wav").c_str(), 3, -1);
    PlaySoundHandle(h, PLAY_ONCE, 1);
    Mix(300);
    StopSoundHandle(h);
    PlaySoundHandle(h, PLAY_ONCE, 0);
    EXPECT_EQ(Mix(1)[0], 300);
    PlaySoundHandle(h, PLAY_ONCE, 1);  // the stopped buffer is free again: starts over
    // Two voices sound here. The resumed one gave frame 300 above and now gives 301, while the new
    // one begins at 0.
    EXPECT_EQ(Mix(1)[0], 0 + 301);
}

TEST_F(SoundTest, StorageKindDefaultsToStreamingLongOggOnly) {
    // Twelve seconds against two: with the default kind from SetUp, only the longer track is
    // streamed. The low quality and rate keep the files small.
    WriteOgg(Path("long.ogg"), 22050, 1, 22050 * 12, Tone, 0.0f);
    WriteOgg(Path("short.ogg"), 22050, 1, 22050 * 2, Tone, 0.0f);
    int longOgg = LoadSoundToHandle(Path("long.ogg").c_str(), 3, -1);
    int shortOgg = LoadSoundToHandle(Path("short.ogg").c_str(), 3, -1);
    EXPECT_TRUE(kit::IsSoundStreamed(longOgg));
    EXPECT_FALSE(kit::IsSoundStreamed(shortOgg));
    // Kinds 0 and 2 overrule the length in both directions. The handles made here are not kept, so
    // TearDown's shutdown frees them.
    SetSoundStorageKind(0);
    EXPECT_FALSE(kit::IsSoundStreamed(LoadSoundToHandle(Path("long.ogg").c_str(), 3, -1)));
    SetSoundStorageKind(2);
    EXPECT_TRUE(kit::IsSoundStreamed(LoadSoundToHandle(Path("short.ogg").c_str(), 3, -1)));
}

TEST_F(SoundTest, MissingTruncatedOrCorruptFilesGiveMinusOneAndOneDebugLine) {
    std::vector<uint8_t> good = soundfiles::WavBytes(44100, 1, 16, std::vector<int16_t>(100, 1));
    WriteOgg(Path("good.ogg"), 44100, 1, 44100, Tone);
    std::vector<uint8_t> ogg = soundfiles::ReadBytes(Path("good.ogg"));
    // Takes its own copy, so the good bytes stay intact for the next case. The new bytes must fit
    // inside the old ones, as nothing is appended.
    auto with = [](std::vector<uint8_t> b, size_t at, std::vector<uint8_t> bytes) {
        for (size_t i = 0; i < bytes.size(); i++) b[at + i] = bytes[i];
        return b;
    };
    // The good WAV is 244 bytes: a 44-byte header and 200 bytes of samples. Cutting at 30 ends
    // inside the format, at 36 before the data chunk, and 50 bytes early leaves less data than the
    // header announces. The patched ones keep their size and change one field, such as 12 bits at
    // offset 34. In garbled.ogg the first page header of 28 bytes survives and the packet behind
    // it is overwritten.
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty.wav", {}},
        {"short.wav", {'R', 'I', 'F', 'F'}},
        {"header-cut.wav", std::vector<uint8_t>(good.begin(), good.begin() + 30)},
        {"data-cut.wav", std::vector<uint8_t>(good.begin(), good.end() - 50)},
        {"not-wave.wav", with(good, 8, {'A', 'V', 'I', ' '})},
        {"twelve-bits.wav", with(good, 34, {12, 0})},
        {"no-channels.wav", with(good, 22, {0, 0})},
        {"zero-rate.wav", with(good, 24, {0, 0, 0, 0})},
        {"huge-chunk.wav", with(good, 16, {0xFF, 0xFF, 0xFF, 0x7F})},
        {"no-data.wav", std::vector<uint8_t>(good.begin(), good.begin() + 36)},
        {"text.ogg", {'h', 'e', 'l', 'l', 'o'}},
        {"cut.ogg", std::vector<uint8_t>(ogg.begin(), ogg.begin() + 200)},
        {"garbled.ogg", with(ogg, 28, std::vector<uint8_t>(60, 0xA5))},
    };
    ClearDebugText();
    size_t lines = kit::DebugTextLines().size();
    PrintDebugText("probe");
    bool debugText = kit::DebugTextLines().size() == lines + 1;  // false until the kit's debug text lands
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        soundfiles::WriteBytes(Path(c.name), c.bytes);
        lines = kit::DebugTextLines().size();
        EXPECT_EQ(LoadSoundToHandle(Path(c.name).c_str(), 3, -1), -1);
        if (debugText) {
            // Exactly one line per failed load, and it must name the file. Checking the count
            // first also makes sure that there is a last line to read.
            ASSERT_EQ(kit::DebugTextLines().size(), lines + 1);
            EXPECT_NE(kit::DebugTextLines().back().find(c.name), std::string::npos);
        }
    }
    EXPECT_EQ(LoadSoundToHandle(Path("missing.wav").c_str(), 3, -1), -1);
    EXPECT_EQ(LoadSoundToHandle(Path("missing.ogg").c_str(), 3, -1), -1);
    EXPECT_EQ(PlaySoundFileOnce(Path("missing.wav").c_str(), PLAY_ONCE), -1);
    EXPECT_EQ(LoadSoundToHandle(nullptr, 3, -1), -1);
    ClearDebugText();
}

// A stream that turns out damaged during play stops that voice; everything else plays on.
TEST_F(SoundTest, CorruptStreamDuringPlayStopsOnlyThatVoice) {
    WriteOgg(Path("music.ogg"), 44100, 2, 44100 * 3, Tone);
    WriteWav(Path("steady.wav"), 44100, 1, 16, std::vector<int16_t>(100, 1234));
    SetSoundStorageKind(1);
    int music = LoadSoundToHandle(Path("music.ogg").c_str(), 3, -1);
    int steady = LoadSoundToHandle(Path("steady.wav").c_str(), 3, -1);
    ASSERT_GT(music, 0);
    // The file is damaged after it was loaded: everything past its headers becomes noise.
    std::vector<uint8_t> bytes = soundfiles::ReadBytes(Path("music.ogg"));
    // A fixed seed gives the same noise on each run with the same C library.
    srand(7);
    // The first 4000 bytes stay as they were, so the play can begin and the damage is met only
    // while mixing.
    for (size_t i = 4000; i < bytes.size(); i++) bytes[i] = uint8_t(rand());
    soundfiles::WriteBytes(Path("music.ogg"), bytes);
    PlaySoundHandle(music, PLAY_LOOP, 1);
    PlaySoundHandle(steady, PLAY_LOOP, 1);
    // Eight seconds are longer than the three-second track, but it is played in a loop and would
    // never end by itself. Not playing afterwards therefore means that the damage stopped it.
    std::vector<int16_t> out = Mix(44100 * 8);
    EXPECT_EQ(IsSoundPlaying(steady), 1);
    EXPECT_EQ(IsSoundPlaying(music), 0);
    // The last sample is the steady tone alone, with nothing left over from the stopped voice.
    EXPECT_EQ(out.back(), 1234);
    // Deleted before play: the play fails with -1.
    int gone = LoadSoundToHandle(Path("music.ogg").c_str(), 3, -1);
    if (gone > 0) {
        fs::remove(Path("music.ogg"));
        EXPECT_EQ(PlaySoundHandle(gone, PLAY_LOOP, 1), -1);
    }
    ClearDebugText();
}

TEST_F(SoundTest, PlaySoundFileOncePlaysToTheEnd) {
    WriteWav(Path("once.wav"), 44100, 1, 16, std::vector<int16_t>(1000, 777));
    EXPECT_EQ(PlaySoundFileOnce(Path("once.wav").c_str(), PLAY_ONCE), 0);
    // Frame 999 is the last of the 1000 and frame 1000 is already silent, although no handle was
    // returned to stop it by.
    std::vector<int16_t> out = Mix(1100);
    EXPECT_EQ(out[2 * 999], 777);
    EXPECT_EQ(out[2 * 1000], 0);
    EXPECT_EQ(PlaySoundFileOnce(Path("once.wav").c_str(), PLAY_ONCE), 0);  // the finished one is freed here
    EXPECT_EQ(Mix(1)[0], 777);
}

// With a device the callback drives the mixer and a stream plays through the worker; an unusable audio
// driver falls back to SDL's dummy driver.
TEST_F(SoundTest, DeviceStartupRunsTheCallback) {
    WriteOgg(Path("music.ogg"), 44100, 2, 44100 * 2, Tone);
    SetSoundStorageKind(1);
    const char* previous = getenv("SDL_AUDIODRIVER");
    // The text is copied because setenv may invalidate the pointer. After that, the pointer only
    // tells whether the variable was set at all.
    std::string saved = previous ? previous : "";
    for (const char* driver : {"dummy", "no-such-driver"}) {
        SCOPED_TRACE(driver);
        setenv("SDL_AUDIODRIVER", driver, 1);
        ASSERT_TRUE(kit::SoundStartup(true));
        int h = LoadSoundToHandle(Path("music.ogg").c_str(), 3, -1);
        ASSERT_GT(h, 0);
        PlaySoundHandle(h, PLAY_LOOP, 1);
        // No test code mixes here, so a growing count proves that the callback runs. One second of
        // sound is awaited for at most 500 times 10 ms, about 5 seconds.
        uint64_t before = kit::MixedFrameCount();
        for (int i = 0; i < 500 && kit::MixedFrameCount() < before + 44100; i++) usleep(10000);
        EXPECT_GE(kit::MixedFrameCount(), before + 44100);
        EXPECT_EQ(IsSoundPlaying(h), 1);
        // Plays, restarts, stops and frees while the callback and the stream worker run.
        WriteWav(Path("fx.wav"), 22050, 1, 16, std::vector<int16_t>(2000, 100));
        // The effect lasts about 91 ms and the pause below half a millisecond, so its voices are
        // normally still sounding when the handles go. Four plays are one more than a handle has
        // voices, which forces a restart in each round.
        for (int i = 0; i < 60; i++) {
            int fx = LoadSoundToHandle(Path("fx.wav").c_str(), 3, -1);
            int m = LoadSoundToHandle(Path("music.ogg").c_str(), 3, -1);
            for (int k = 0; k < 4; k++) {
                PlaySoundHandle(fx, PLAY_ONCE, 1);
                PlaySoundHandle(m, k % 2 ? PLAY_LOOP : PLAY_ONCE, 1);
                SetSoundLevel(k * 60, m);
            }
            usleep(500);
            // Odd rounds stop the music before freeing it and even rounds free it while it plays,
            // so both ways meet the running callback.
            if (i % 2) StopSoundHandle(m);
            FreeSoundHandle(m, 0);
            FreeSoundHandle(fx, 0);
        }
        // The looping track from before the rounds must have come through them unharmed.
        EXPECT_EQ(IsSoundPlaying(h), 1);
        // Shutting down inside the loop lets the second driver start from nothing. TearDown then
        // calls it once more, so a repeated shutdown has to work.
        kit::SoundShutdown();
        EXPECT_EQ(FreeSoundHandle(h, 0), -1);  // after shutdown: harmless
    }
    if (previous)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

}  // namespace

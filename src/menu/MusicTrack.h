// One track of the music room: its title, its file and where its loop restarts.
#pragma once

struct MusicTrack {
    char title[64];  // cp932
    char path[64];
    int loopStartMs;
};

constexpr int MUSIC_TRACKS = 17;
extern const MusicTrack musicTracks[MUSIC_TRACKS];

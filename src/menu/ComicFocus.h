// One point of a comic page the camera shows: relative to the page picture's centre, in units of 1093
// pixels across and 1547 down, with the picture's drawing scale while the point is in view.
#pragma once

struct ComicFocus {
    float x = 0.0f;
    float y = 0.0f;
    float zoom = 0.0f;
};

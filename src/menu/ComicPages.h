// The comics' pages: for every page of every comic, its focus points as whole-pixel offsets from the
// page picture's centre (right and down positive) and the drawing scale while the point is in view.
// Shared by the comic scenes and the data build that draws the stand-in pages around the points.
#pragma once

struct ComicPagePoint {
    int x, y;
    float zoom;
};

// The page pictures are drawn at this size; a focus offset is stored in units of half of it.
inline constexpr int COMIC_PAGE_WIDTH = 2186;
inline constexpr int COMIC_PAGE_HEIGHT = 3094;
inline constexpr float COMIC_UNIT_X = 1093.0f;
inline constexpr float COMIC_UNIT_Y = 1547.0f;

// clang-format off
inline constexpr ComicPagePoint opPoints[] = {
    // page 00
    {0, -937, 0.82f}, {331, -435, 1.35f}, {-357, -435, 1.35f}, {0, 80, 0.82f}, {0, 807, 0.82f},
    // page 01
    {0, -669, 0.85f}, {0, 293, 0.85f}, {0, 972, 0.85f},
    // page 02
    {269, -858, 1.3f}, {-498, -870, 1.3f}, {0, -302, 0.85f}, {423, 557, 0.7f}, {-369, 302, 1.2f}, {-324, 880, 1.3f},
    // page 03
    {331, -872, 1.2f}, {-451, -905, 1.3f}, {0, -334, 0.82f}, {331, 542, 0.7f}, {-451, 195, 1.3f}, {-431, 771, 1.1f},
    // page 04
    {0, -527, 0.65f}, {0, 282, 0.82f}, {328, 853, 1.2f}, {-386, 860, 1.3f},
    // page 05
    {244, -694, 0.9f}, {-493, -694, 0.9f}, {0, 89, 0.82f}, {353, 787, 1.1f}, {-363, 787, 1.1f},
    // page 06
    {258, -717, 0.9f}, {-475, -717, 0.9f}, {0, 26, 0.82f}, {477, 735, 1.0f}, {-218, 714, 1.0f},
};
inline constexpr int opPointCounts[] = {5, 3, 6, 6, 4, 5, 5};

inline constexpr ComicPagePoint edPoints[] = {
    // page 00
    {0, -756, 0.8f}, {0, 3, 0.8f}, {283, 741, 0.9f}, {-674, 843, 1.0f},
    // page 01
    {511, -789, 1.0f}, {-344, -738, 1.0f}, {0, -36, 0.8f}, {0, 537, 0.8f}, {0, 1131, 0.8f},
    // page 02
    {0, -642, 0.7f}, {0, 180, 0.8f}, {0, 1038, 0.7f},
    // page 03
    {0, -1092, 0.7f}, {0, -363, 0.8f}, {613, 300, 1.0f}, {-2, 348, 1.2f}, {-710, 403, 1.3f}, {0, 1128, 0.8f},
    // page 04
    {0, -900, 0.8f}, {0, -18, 0.7f}, {0, 855, 0.8f},
    // page 05
    {415, -741, 0.9f}, {-323, -708, 0.9f}, {529, -54, 1.2f}, {-224, -48, 1.1f}, {412, 675, 0.8f}, {-347, 711, 0.8f},
    // page 06
    {349, -756, 0.9f}, {-521, -717, 0.9f}, {34, 210, 0.8f}, {373, 909, 1.3f}, {-524, 1047, 1.0f},
    // page 07
    {550, -654, 0.8f}, {-206, -594, 0.8f}, {0, 153, 0.8f}, {0, 813, 0.8f},
    // page 08
    {0, -672, 0.7f}, {0, 141, 0.85f}, {490, 813, 0.95f}, {-266, 816, 0.95f},
    // page 09
    {0, -726, 0.75f}, {0, 84, 0.8f}, {0, 501, 1.0f}, {0, 792, 1.3f}, {0, 1035, 1.1f},
};
inline constexpr int edPointCounts[] = {4, 5, 3, 6, 3, 6, 5, 4, 4, 5};

inline constexpr ComicPagePoint exOpPoints[] = {
    // page 00
    {0, -862, 0.82f}, {0, -303, 0.82f}, {423, 337, 1.0f}, {-358, 319, 1.0f}, {0, 929, 0.82f},
    // page 01
    {0, -835, 0.82f}, {276, -210, 1.1f}, {-514, -231, 1.1f}, {0, 394, 0.82f}, {393, 919, 1.3f}, {-331, 919, 1.3f},
    // page 02
    {0, -808, 0.82f}, {354, -186, 1.2f}, {-565, -186, 1.1f}, {0, 436, 0.82f}, {0, 929, 0.82f},
    // page 03
    {0, -850, 0.82f}, {0, -291, 0.82f}, {0, 156, 0.82f}, {0, 919, 0.6f},
};
inline constexpr int exOpPointCounts[] = {5, 6, 5, 4};

inline constexpr ComicPagePoint exEdPoints[] = {
    // page 00
    {0, -715, 0.82f}, {0, 33, 0.82f}, {0, 583, 0.82f}, {0, 1166, 0.82f},
    // page 01
    {0, -933, 0.82f}, {386, -400, 1.2f}, {-387, -389, 1.2f}, {0, 291, 0.82f}, {0, 1105, 0.8f},
    // page 02
    {0, -680, 0.6f}, {0, 173, 0.82f}, {257, 815, 1.1f}, {-668, 966, 0.8f},
    // page 03
    {0, -709, 0.8f}, {0, 26, 0.82f}, {432, 835, 0.8f}, {-436, 823, 0.75f},
    // page 04
    {462, -746, 1.0f}, {-265, -751, 1.0f}, {0, 29, 0.82f}, {204, 731, 0.75f}, {-587, 763, 1.0f},
    // page 05
    {0, -1056, 1.4f}, {528, -370, 0.7f}, {-340, -370, 0.7f}, {0, 367, 0.82f}, {0, 988, 0.75f},
    // page 06
    {369, -761, 1.0f}, {-384, -753, 1.0f}, {0, -67, 0.82f}, {0, 673, 0.75f},
    // page 07
    {398, -795, 0.9f}, {-359, -823, 1.0f}, {0, 341, 0.5f},
    // page 08
    {0, -788, 0.8f}, {0, -212, 0.8f}, {465, 649, 0.75f}, {-304, 659, 0.75f},
    // page 09
    {0, -16, 0.4f},
};
inline constexpr int exEdPointCounts[] = {4, 5, 4, 4, 5, 5, 4, 3, 4, 1};

inline constexpr ComicPagePoint phOpPoints[] = {
    // page 00
    {0, -915, 0.82f}, {0, -477, 0.82f}, {0, -111, 0.82f}, {0, 709, 0.6f},
    // page 01
    {0, -828, 0.77f}, {523, 15, 1.3f}, {-248, 24, 1.1f}, {0, 927, 0.65f},
    // page 02
    {319, -768, 0.9f}, {-437, -759, 1.1f}, {0, -45, 0.82f}, {0, 891, 0.6f},
    // page 03
    {0, -813, 0.82f}, {0, -183, 0.82f}, {466, 708, 0.9f}, {-296, 705, 0.9f},
    // page 04
    {0, -729, 0.82f}, {0, -141, 0.82f}, {253, 258, 1.0f}, {502, 810, 1.3f}, {-248, 858, 1.1f},
    // page 05
    {0, -774, 0.7f}, {637, 534, 0.5f}, {-533, 670, 0.6f},
    // page 06
    {367, -792, 0.8f}, {-386, -699, 0.9f}, {0, 69, 0.82f}, {406, 771, 1.2f}, {-392, 813, 1.2f},
    // page 07
    {0, -597, 0.82f}, {0, 159, 0.82f}, {0, 825, 0.82f},
    // page 08
    {0, -852, 0.82f}, {0, -324, 0.82f}, {0, 630, 0.62f},
    // page 09
    {0, -774, 0.82f}, {0, 156, 0.82f}, {0, 900, 0.82f},
    // page 10
    {301, -624, 0.8f}, {-434, -624, 0.8f}, {0, 255, 0.82f}, {0, 927, 0.82f},
    // page 11
    {352, -792, 1.2f}, {-377, -792, 1.3f}, {0, -222, 0.82f}, {0, 553, 0.82f},
    // page 12
    {0, -964, 0.82f}, {0, 188, 0.5f},
};
inline constexpr int phOpPointCounts[] = {4, 4, 4, 4, 5, 3, 5, 3, 3, 3, 4, 4, 2};

inline constexpr ComicPagePoint phEdPoints[] = {
    // page 00
    {0, -889, 0.7f}, {430, -44, 1.2f}, {-344, -120, 1.1f}, {279, 538, 0.75f}, {0, 1117, 0.68f},
    // page 01
    {473, -608, 0.8f}, {-387, -713, 0.9f}, {0, -16, 0.82f}, {0, 916, 0.6f},
    // page 02
    {299, -682, 0.8f}, {-515, -702, 0.9f}, {0, 622, 0.5f},
    // page 03
    {0, -561, 0.5f}, {0, 503, 0.82f}, {0, 1047, 0.82f},
    // page 04
    {434, -702, 0.85f}, {-415, -738, 0.85f}, {0, 156, 0.68f}, {418, 985, 1.0f}, {-583, 945, 1.1f},
    // page 05
    {0, -851, 0.82f}, {465, -169, 0.9f}, {-285, -158, 0.9f}, {0, 909, 0.68f},
    // page 06
    {0, -630, 0.8f}, {0, 153, 0.82f}, {379, 863, 0.9f}, {-446, 852, 0.9f},
    // page 07
    {0, -585, 0.55f}, {0, 717, 0.75f},
    // page 08
    {0, -672, 0.8f}, {562, 294, 0.7f}, {-146, 294, 0.7f}, {0, 1095, 0.82f},
    // page 09
    {0, -1038, 0.82f}, {0, -444, 0.82f}, {0, 87, 0.82f}, {0, 765, 0.82f},
    // page 10
    {0, -801, 0.82f}, {427, 96, 0.82f}, {-350, 87, 0.82f}, {0, 954, 0.82f},
    // page 11
    {247, -696, 0.9f}, {-497, -705, 0.9f}, {433, -9, 1.2f}, {-320, 0, 1.2f}, {247, 705, 0.9f}, {-557, 696, 1.2f},
    // page 12
    {322, -714, 1.0f}, {-443, -702, 1.0f}, {0, 60, 0.82f}, {517, 705, 0.9f}, {-299, 741, 0.9f},
    // page 13
    {0, -735, 0.82f}, {400, -246, 1.2f}, {457, 267, 1.2f}, {-308, 102, 1.0f}, {0, 864, 0.9f}, {424, 1353, 1.6f},
};
inline constexpr int phEdPointCounts[] = {5, 4, 3, 3, 5, 4, 4, 2, 4, 4, 4, 6, 5, 6};
// clang-format on

struct ComicBook {
    const char* folder;  // under dat/image/comic/
    int pageCount;
    const int* pointCounts;        // per page
    const ComicPagePoint* points;  // every page's points, in page order
};

// By comic: opening, ending, the extra chapter's opening and ending, the further chapter's.
inline constexpr int COMIC_BOOKS = 6;
inline constexpr ComicBook comicBooks[COMIC_BOOKS] = {
    {"00.op", 7, opPointCounts, opPoints},        {"01.ed", 10, edPointCounts, edPoints},
    {"02.exop", 4, exOpPointCounts, exOpPoints},  {"03.exed", 10, exEdPointCounts, exEdPoints},
    {"04.phop", 13, phOpPointCounts, phOpPoints}, {"05.phed", 14, phEdPointCounts, phEdPoints},
};

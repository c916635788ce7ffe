/*
 * Checks the free helper functions against values worked out by hand or by a second calculation:
 * random numbers, easing, geometry, swept collision, rounding, Bezier curves, version numbers,
 * text splitting and folders. The tests that draw random numbers share the kit's global generator,
 * so they call SeedRandom themselves before the first draw. Most of the others are tables of cases
 * run through one loop, with the input or a label streamed into the failure message. Exact
 * comparisons mark results that must match to the last bit, tolerances those that may round.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <random>

#include "app/Helpers.h"
#include "kit/random.h"

namespace {
// The kit's generator as the design sheet writes it down: mt19937 seeded with the value,
// RandomUpTo(max) = (next output x (max + 1)) >> 32.
int expectedDraw(std::mt19937& mt, int max) { return (int)(((uint64_t)mt() * (uint64_t)(max + 1)) >> 32); }
}  // namespace

// Both generators start from the same seed and must stay in step: each helper call takes exactly
// one draw, so expectedDraw runs once before it. An extra draw, or the two helpers swapped, would
// shift the comparisons that follow.
TEST(Helpers, RandomValuesFollowTheSeededGenerator) {
    const int seed = 20261217;
    SeedRandom(seed);
    std::mt19937 mt((uint32_t)seed);
    for (int i = 0; i < 200; i++) {
        // Cycles through seven scales from 1.0 to 22.0, so the results are checked for more than
        // the unit range.
        float x = 1.0f + (float)(i % 7) * 3.5f;
        int d1 = expectedDraw(mt, 1000000);
        EXPECT_EQ(randPlusMinus(x), (float)d1 / 500000.0f * x - x) << i;
        int d2 = expectedDraw(mt, 1000000);
        float z = randZeroTo(x);
        EXPECT_EQ(z, (float)d2 / 1000000.0f * x) << i;
        EXPECT_GE(z, 0.0f);
        EXPECT_LE(z, x);
    }
}

TEST(Helpers, RandPlusMinusEndsAndMiddleOfTheDrawRange) {
    // The formula itself, on the draws the edge cases name.
    EXPECT_EQ((float)0 / 500000.0f * 1.0f - 1.0f, -1.0f);
    // The draw runs from 0 to 1000000 inclusive, so dividing by 500000 gives 0 to 2, and
    // subtracting the scale centres it: 500000 gives 1 - 1 = 0.
    EXPECT_EQ((float)500000 / 500000.0f * 1.0f - 1.0f, 0.0f);
    EXPECT_EQ((float)1000000 / 500000.0f * 1.0f - 1.0f, 1.0f);
    SeedRandom(7);
    for (int i = 0; i < 1000; i++) {
        float v = randPlusMinus(2.0f);
        ASSERT_GE(v, -2.0f);
        ASSERT_LE(v, 2.0f);
    }
}

TEST(Helpers, EasingCurves) {
    struct Case {
        float t, out, in, down;
    };
    // Values are for an amplitude of 1, and times outside 0 to 1 act like the nearer end. Halfway,
    // easeOut is the sine of 45 degrees, 0.7071, easeIn is 1 minus that cosine, 0.2929, and
    // easeDown is the cosine itself.
    const Case cases[] = {
        {-1.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 0.0f, 1.0f}, {0.5f, 0.70710677f, 0.29289323f, 0.70710677f},
        {1.0f, 1.0f, 1.0f, 0.0f},  {2.0f, 1.0f, 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(easeOut(c.t, 3.0f), c.out * 3.0f, 1e-5f) << c.t;
        EXPECT_NEAR(easeIn(c.t, 3.0f), c.in * 3.0f, 1e-5f) << c.t;
        EXPECT_NEAR(easeDown(c.t, 3.0f), c.down * 3.0f, 1e-5f) << c.t;
    }
    // Monotone over the whole range.
    for (int i = 0; i < 100; i++) {
        float a = (float)i / 100.0f, b = (float)(i + 1) / 100.0f;
        EXPECT_LE(easeOut(a, 1.0f), easeOut(b, 1.0f));
        EXPECT_LE(easeIn(a, 1.0f), easeIn(b, 1.0f));
        EXPECT_GE(easeDown(a, 1.0f), easeDown(b, 1.0f));
    }
}

TEST(Helpers, DistanceAngleAndRotation) {
    EXPECT_FLOAT_EQ(getDistance(1, 2, 4, 6), 5.0f);
    // Two equal points have no direction, and the agreed answer is 0.
    EXPECT_EQ(getAngle(5, 5, 5, 5), 0.0f);
    EXPECT_FLOAT_EQ(getAngle(0, 0, 0, 1), 1.5707964f);
    // Straight left must come out as plus pi, not minus pi.
    EXPECT_FLOAT_EQ(getAngle(0, 0, -1, 0), 3.1415927f);

    float x, y;
    rotatePoint(&x, &y, 1, 0, 0, 0, 1.5707964f);  // a quarter turn counter-clockwise on the screen
    EXPECT_NEAR(x, 0.0f, 1e-6f);
    EXPECT_NEAR(y, -1.0f, 1e-6f);
    rotatePoint(&x, &y, 12, 10, 10, 10, 3.1415927f);  // half a turn about (10, 10)
    EXPECT_NEAR(x, 8.0f, 1e-5f);
    EXPECT_NEAR(y, 10.0f, 1e-5f);

    float px = 12, py = 10;
    // The angle comes before the centre here, while rotatePoint takes it last; swapping them
    // compiles without complaint because they are all floats.
    rotatePointInPlace(&px, &py, 0.7f, 10, 10);
    // The point starts 2 to the right of the centre, so the offset (2, 0) turns into (2 cos, -2
    // sin); y shrinks because it grows downwards on the screen.
    EXPECT_NEAR(px, x = 10 + 2 * std::cos(0.7f), 1e-5f);
    EXPECT_NEAR(py, y = 10 - 2 * std::sin(0.7f), 1e-5f);
    EXPECT_NEAR(getDistance(px, py, 10, 10), 2.0f, 1e-5f);
}

// The in-place turn takes its sine and cosine in double of the float angle and sums in double, so a
// point turned by a boss's wheel frame after frame lands where the double sum puts it; the float
// formula of rotatePoint lands elsewhere for some of these points.
TEST(Helpers, RotatePointInPlaceSumsInDouble) {
    int differsFromFloat = 0;
    for (int i = 0; i < 200; i++) {
        float angle = 0.0157f * float(i) - 1.3f;
        float x0 = 431.7f + float(i) * 3.3f, y0 = 217.9f - float(i) * 1.7f, cx = 448.25f, cy = 240.5f;
        float x = x0, y = y0;
        rotatePointInPlace(&x, &y, angle, cx, cy);
        double s = std::sin(double(angle)), c = std::cos(double(angle));
        // The offsets are subtracted in float before they are widened, and the centre is added
        // inside the double sum, so the result is rounded to float just once.
        float dx = x0 - cx, dy = y0 - cy;
        EXPECT_EQ(x, float(c * dx + s * dy + cx)) << i;
        EXPECT_EQ(y, float(c * dy - s * dx + cy)) << i;
        float fx, fy;
        rotatePoint(&fx, &fy, x0, y0, cx, cy, angle);
        if (fx != x || fy != y) differsFromFloat++;
    }
    // Shows that the chosen points can tell the two formulas apart; if none differed, the exact
    // comparisons above would also accept a float sum.
    EXPECT_GT(differsFromFloat, 0);
}

TEST(Helpers, Hypotrochoid) {
    double x, y;
    hypotrochoid(&x, &y, 5.0, 3.0, 5.0, 0.0);
    // The long constant is half pi rounded to float and widened again. Its cosine is about -4.4e-8
    // rather than 0, which the tolerance of 1e-12 can see, so a more precise half pi would fail
    // here.
    EXPECT_NEAR(x, 2.0 * std::cos(1.5707963705062866) + 5.0, 1e-12);
    EXPECT_NEAR(y, 2.0, 1e-12);
}

TEST(Helpers, SweptHit) {
    // The numbers stand in the order of isSweptHit's parameters.
    struct Case {
        const char* what;
        float x1, y1, travel, angle, size1, x2, y2, size2;
        bool hit;
    };
    // Sizes act as diameters and a hit needs a distance strictly below half their sum: sizes 10
    // and 10 hit at 9 but not at 10. For "sample 5 ahead" the reach is (10 + 6) / 2 = 8; the start
    // is 9.01 away and misses, the sample at 5 is 7.5 away and hits. Sizes of 0 or below must
    // still end the sweep.
    const Case cases[] = {
        {"overlap at the centre", 0, 0, 0, 0, 10, 9, 0, 10, true},
        {"touching is no hit", 0, 0, 0, 0, 10, 10, 0, 10, false},
        {"slow circle is not swept", 0, 0, 5, 0, 10, 11, 0, 2, false},
        {"sample 5 ahead", 0, 0, 30, 0, 10, 5, 7.5f, 6, true},
        {"sample 25 ahead", 0, 0, 30, 0, 10, 25, 7.5f, 6, true},
        {"no sample at 30 (travel reached)", 0, 0, 30, 0, 10, 30, 7.5f, 6, false},
        {"between samples still inside", 0, 0, 30, 0, 10, 12.5f, 0, 2, true},
        {"the direction counts", 0, 0, 30, 3.1415927f, 10, 20, 0, 2, false},
        {"straight down on the screen", 0, 0, 30, 1.5707964f, 10, 0, 20, 2, true},
        {"size 0 moving: centre only, a miss", 0, 0, 100, 0, 0, 50, 0, 2, false},
        {"size 0 moving: centre only, a hit", 0, 0, 100, 0, 0, 0.5f, 0, 2, true},
        {"negative size moving ends too", 0, 0, 100, 0, -4, 50, 0, 2, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isSweptHit(c.x1, c.y1, c.travel, c.angle, c.size1, c.x2, c.y2, c.size2), c.hit) << c.what;
    }
}

TEST(Helpers, Rounding) {
    // The second argument is one more than the number of decimals kept: 2 keeps one, 1 gives whole
    // numbers, 3 keeps two.
    EXPECT_EQ(roundTo(59.96f, 2), 60.0f);
    EXPECT_EQ(roundTo(59.94f, 2), 59.9f);
    EXPECT_EQ(roundTo(59.95f, 2), 60.0f);
    EXPECT_EQ(roundTo(2.4f, 1), 2.0f);
    EXPECT_EQ(roundTo(2.5f, 1), 3.0f);
    EXPECT_NEAR(roundTo(1.2345f, 3), 1.23f, 1e-6f);
    // Milliseconds are cut down to whole seconds, not rounded.
    EXPECT_EQ(toSeconds(1999), 1);
    EXPECT_EQ(toSeconds(2000), 2);
}

TEST(Helpers, GetBeje) {
    EXPECT_EQ(GetBeje(1, 0, 0.0), 0.0f);
    EXPECT_FLOAT_EQ(GetBeje(1, 0, 1.0), 1.0f);
    // Matches a cubic with controls 0, 1, 1, 1, which at the middle is 1 - 0.5 cubed = 0.875.
    EXPECT_FLOAT_EQ(GetBeje(1, 0, 0.5), 0.875f);
    EXPECT_FLOAT_EQ(GetBeje(1, 1, 0.5), 0.5f);    // controls 0, 0, 1, 1
    EXPECT_FLOAT_EQ(GetBeje(1, 2, 0.5), 0.125f);  // only the end point
    EXPECT_FLOAT_EQ(GetBeje(1, 0, 2.0), 1.0f);    // clamped
    EXPECT_EQ(GetBeje(1, 0, -1.0), 0.0f);
    // Levels outside 1 to 5 and move types outside 0 to 2 give 0 at any time.
    EXPECT_EQ(GetBeje(6, 0, 0.5), 0.0f);
    EXPECT_EQ(GetBeje(0, 0, 0.5), 0.0f);
    EXPECT_EQ(GetBeje(1, 3, 0.5), 0.0f);
    // Every level ends at 0 and 1 and its moveType 1 curve is symmetric about the middle.
    for (int lv = 1; lv <= 5; lv++) {
        for (int type = 0; type <= 2; type++) {
            EXPECT_EQ(GetBeje(lv, type, 0.0), 0.0f);
            EXPECT_NEAR(GetBeje(lv, type, 1.0), 1.0f, 1e-6f);
            float prev = 0.0f;
            for (int i = 1; i <= 20; i++) {
                float v = GetBeje(lv, type, i / 20.0);
                // The curve may not fall from one step to the next; the small allowance covers
                // float rounding.
                EXPECT_GE(v, prev - 1e-6f) << lv << " " << type << " " << i;
                prev = v;
            }
        }
        EXPECT_NEAR(GetBeje(lv, 1, 0.5), 0.5f, 1e-5f);
        EXPECT_NEAR(GetBeje(lv, 1, 0.25) + GetBeje(lv, 1, 0.75), 1.0f, 1e-5f);
    }
}

TEST(Helpers, Versions) {
    struct Case {
        const char* text;
        int value;
    };
    // A version is major x 10000 + minor x 100 + patch, so 00.09.06 is 906. Exactly two dots are
    // required, an empty part counts as 0, any other character, even a trailing line end, gives
    // -1, and a number too large stops at the int maximum.
    const Case cases[] = {
        {"00.09.06", 906},  {"0.9.6", 906},
        {"00.10.00", 1000}, {"01.00.00", 10000},
        {"1..3", 10003},    {"1.2", -1},
        {"1.2.3.4", -1},    {"", -1},
        {"00.09.06\n", -1}, {"00.09.06\r\n", -1},
        {"v1.2.3", -1},     {"<html>", -1},
        {" 1.2.3", -1},     {"..", 0},
        {"-1.2.3", -1},     {"99999999999999999999.0.0", 2147483647},
    };
    for (const Case& c : cases) EXPECT_EQ(versionToInt(c.text), c.value) << c.text;
    EXPECT_EQ(normalizeVersion("00.10.00"), "0.10.0");
    EXPECT_EQ(normalizeVersion("1..3"), "1.0.3");
    EXPECT_EQ(getVersionString(), "0.9.6");
    EXPECT_EQ(std::string(VERSION_TEXT), "00.09.06");
}

TEST(Helpers, Split) {
    struct Case {
        const char* text;
        std::vector<std::string> pieces;
    };
    // There is always one piece more than there are separators, so empty pieces are kept and an
    // empty text yields one empty piece.
    const Case cases[] = {
        {"a,b", {"a", "b"}},
        {"a,", {"a", ""}},
        {",b", {"", "b"}},
        {"abc", {"abc"}},
        {"", {""}},
        {",", {"", ""}},
        {"a,b,,c", {"a", "b", "", "c"}},
    };
    for (const Case& c : cases) EXPECT_EQ(splitText(c.text, ","), c.pieces) << c.text;
    EXPECT_EQ(splitText("a::b", "::"), (std::vector<std::string>{"a", "b"}));
    // An empty separator leaves the text whole.
    EXPECT_EQ(splitText("a,b", ""), (std::vector<std::string>{"a,b"}));

    // Starts filled, so that appending and refilling give different results.
    std::vector<std::string> out{"x"};
    split("a,b", ",", out);  // appends
    EXPECT_EQ(out, (std::vector<std::string>{"x", "a", "b"}));
    splitString("c", ",", out);  // refills
    EXPECT_EQ(out, (std::vector<std::string>{"c"}));
}

TEST(Helpers, SaveFolderAndFolderTest) {
    std::string path = getSaveFolderPath();
    // 18 is the length of the expected ending. A shorter path would make the unsigned subtraction
    // below wrap around.
    ASSERT_GE(path.size(), 18u);
    EXPECT_EQ(path.substr(path.size() - 18), "/Kestrune/Talvesk/");

    // The process id keeps test runs going on at the same time out of each other's folder.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("talvesk-isdir-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(isDirectory(dir.string().c_str()));
    std::filesystem::path file = dir / "file.txt";
    FILE* f = std::fopen(file.string().c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    EXPECT_FALSE(isDirectory(file.string().c_str()));
    EXPECT_FALSE(isDirectory((dir / "missing").string().c_str()));
    std::filesystem::remove_all(dir);
}

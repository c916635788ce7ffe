/*
 * Stateless calculations and text helpers that the rest of the game calls directly. Random values
 * and easing curves are scaled by their caller, and the geometry works on plain coordinates.
 * Version handling builds on split: versionToInt checks the text before reading its pieces, while
 * normalizeVersion reads them unchecked.
 */
#include "app/Helpers.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "kit/random.h"
#include "kit/shell.h"
#include "kit/system.h"

namespace {
float clamp01(float t) { return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t); }
}  // namespace

// A draw of 500000 gives 0 and one of 1000000 gives x.
float randPlusMinus(float x) { return (float)RandomUpTo(1000000) / 500000.0f * x - x; }
float randZeroTo(float x) { return (float)RandomUpTo(1000000) / 1000000.0f * x; }
float randPlusMinusCoarse(float x) { return (float)CRandom() / 16383.0f * x - x; }
float randZeroToCoarse(float x) { return (float)CRandom() / 32767.0f * x; }

float easeOut(float t, float s) { return std::sin(clamp01(t) * HALF_PI) * s; }
// The quarter sine from -HALF_PI to 0 is lifted by 1, so t = 0 gives 0, t = 0.5 about 0.29 * s and
// t = 1 gives s.
float easeIn(float t, float s) { return (std::sin((1.0f - clamp01(t)) * -HALF_PI) + 1.0f) * s; }
float easeDown(float t, float s) { return std::cos(clamp01(t) * HALF_PI) * s; }

float getDistance(float x1, float y1, float x2, float y2) {
    float dy = y2 - y1;
    float dx = x2 - x1;
    return std::sqrt(dy * dy + dx * dx);
}

float getAngle(float x1, float y1, float x2, float y2) {
    float dy = y2 - y1;
    float dx = x2 - x1;
    // Equal points have no direction, so the result is fixed at 0.
    if (dx == 0.0f && dy == 0.0f) return 0.0f;
    return std::atan2(dy, dx);
}

// A positive angle turns the point counter-clockwise as seen with y downwards: (1, 0) about the
// origin by HALF_PI lands near (0, -1), above the centre.
void rotatePoint(float* outX, float* outY, float x, float y, float cx, float cy, float angle) {
    float s = std::sin(angle);
    float c = std::cos(angle);
    float dx = x - cx;
    float dy = y - cy;
    *outX = c * dx + s * dy + cx;
    *outY = c * dy - s * dx + cy;
}

// The sine and cosine are taken in double of the float angle, and the turn is summed in double.
void rotatePointInPlace(float* x, float* y, float angle, float cx, float cy) {
    double s = std::sin(static_cast<double>(angle));
    double c = std::cos(static_cast<double>(angle));
    // Both offsets are taken before the outputs overwrite x and y; otherwise the new x would leak
    // into the new y.
    float dx = *x - cx;
    float dy = *y - cy;
    *x = static_cast<float>(c * dx + s * dy + cx);
    *y = static_cast<float>(c * dy - s * dx + cy);
}

// At theta 0 the point is about (d, R - r). r divides, so it must not be 0.
void hypotrochoid(double* outX, double* outY, double R, double r, double d, double theta) {
    // This is the single-precision half pi widened to double, slightly above the true value; a
    // more exact constant would shift the curve.
    const double halfPi = 1.5707963705062866;
    *outX = (R - r) * std::cos(theta + halfPi) + d * std::cos((R / r - 1.0) * theta);
    *outY = (R - r) * std::sin(theta + halfPi) - d * std::sin((R / r - 1.0) * theta);
}

// Touching is no hit: two circles of diameter 10 give rr = 100, and centres exactly 10 apart fail
// the strict comparison.
bool isSweptHit(float x1, float y1, float travel, float angle, float size1, float x2, float y2, float size2) {
    float r = size2 * 0.5f + size1 * 0.5f;
    float rr = r * r;
    if (rr > (y1 - y2) * (y1 - y2) + (x1 - x2) * (x1 - x2)) return true;
    // A move of at most half a diameter is tested at the starting centre only.
    if (!(travel > size1 * 0.5f)) return false;
    // A circle without size would sample its own centre forever: its centre is all there is to test.
    if (!(size1 > 0.0f)) return false;
    // The vector points backwards, one diameter long, and is subtracted below, so the samples run
    // forwards.
    float c = std::cos(angle + PI) * size1;
    float s = std::sin(angle + PI) * size1;
    float k = 0.5f;
    // With size1 10 and travel 20 the samples lie 5, 10 and 15 ahead; the loop stops before 20
    // itself.
    do {
        float px = x1 - c * k;
        float py = y1 - s * k;
        if (rr > (py - y2) * (py - y2) + (px - x2) * (px - x2)) return true;
        k += 0.5f;
    } while (k * size1 < travel);
    return false;
}

namespace {
// 10^e as the rounding takes it: the float 100 for e == 2, else the double power made float.
float powerOfTen(int e) { return e == 2 ? 100.0f : (float)std::pow(10.0, (double)e); }
}  // namespace

// digits - 1 decimals are kept: roundTo(59.84, 2) scales to 598.4, truncates 598.9 to 598 and
// gives 59.8.
float roundTo(float x, int digits) {
    float m = powerOfTen(digits - 1);
    return std::trunc(x * m + 0.5f) * powerOfTen(1 - digits);
}

int saturatingInt(float x) {
    if (std::isnan(x)) return 0;
    // INT32_MAX has no exact float, so the upper test uses 2^31 with >=. The lower limit is exact
    // and still converts, hence the strict comparison below.
    if (x >= 2147483648.0f) return INT32_MAX;
    if (x < -2147483648.0f) return INT32_MIN;
    return static_cast<int>(x);
}

int toSeconds(int ms) { return ms / 1000; }

namespace {
// Row n holds C(n, 0..n).
const int BINOMIAL[12][12] = {
    {1},
    {1, 1},
    {1, 2, 1},
    {1, 3, 3, 1},
    {1, 4, 6, 4, 1},
    {1, 5, 10, 10, 5, 1},
    {1, 6, 15, 20, 15, 6, 1},
    {1, 7, 21, 35, 35, 21, 7, 1},
    {1, 8, 28, 56, 70, 56, 28, 8, 1},
    {1, 9, 36, 84, 126, 126, 84, 36, 9, 1},
    {1, 10, 45, 120, 210, 252, 210, 120, 45, 10, 1},
    {1, 11, 55, 165, 330, 462, 462, 330, 165, 55, 11, 1},
};

// An exponent of 0 gives 1 even for base 0, which GetBeje needs at t = 0 and t = 1 to keep its end
// terms.
float power(float base, int e) {
    if (e == 2) return base * base;
    return (float)std::pow((double)base, (double)e);
}
}  // namespace

// Sums a Bezier polynomial whose end controls are 0 and 1, while moveType sets the inner ones. For
// LV 1 at t = 0.5, types 0, 1 and 2 give 7/8, 1/2 and 1/8.
float GetBeje(int LV, int moveType, double t) {
    if (LV < 1 || LV > 5) {
        PrintDebugText("不正なLV（GetBeje）");
        return 0.0f;
    }
    float p1, p2;
    switch (moveType) {
        case 0:
            p1 = 1.0f, p2 = 1.0f;
            break;
        case 1:
            p1 = 0.0f, p2 = 1.0f;
            break;
        case 2:
            p1 = 0.0f, p2 = 0.0f;
            break;
        default:
            PrintDebugText("不正なmoveType（GetBeje）");
            return 0.0f;
    }
    // The degree is odd, so the inner controls split evenly into p1 and p2. LV 5 gives 11, the
    // last row of BINOMIAL; a higher LV needs more rows.
    int n = 2 * LV + 1;
    float tf = clamp01((float)t);
    float sum = 0.0f;
    for (int i = 0; i <= n; i++) {
        float control = i == 0 ? 0.0f : (i == n ? 1.0f : (i <= n / 2 ? p1 : p2));
        sum += (float)BINOMIAL[n][i] * power(1.0f - tf, n - i) * power(tf, i) * control;
    }
    return sum;
}

std::string getSaveFolderPath() {
    // The save root stands in for the documents folder (tests point it at a temporary folder).
    const char* root = std::getenv("TALVESK_SAVE_ROOT");
    // A variable that is set but empty counts as unset, so the path never starts at the file
    // system's root by accident.
    std::string documents = root != nullptr && root[0] != '\0' ? std::string(root) : GetDocumentsFolder();
    return documents + "/Kestrune/Talvesk/";
}

bool isDirectory(const char* path) {
    struct stat st;
    if (path == nullptr || stat(kit::Cp932ToUtf8(path).c_str(), &st) != 0) return false;
    return S_ISDIR(st.st_mode);
}

namespace {
bool versionCharsOk(const std::string& text) {
    if (text.empty()) return false;
    return std::all_of(text.begin(), text.end(),
                       [](char ch) { return (ch >= '0' && ch <= '9') || ch == '.'; });
}

// A decimal piece (digits only); an empty piece reads 0. Saturates far above any real version part.
int64_t pieceValue(const std::string& piece) {
    int64_t v = 0;
    // Capping at each digit keeps v * 10 within 64 bits however long the piece is.
    for (char ch : piece) v = std::min<int64_t>(v * 10 + (ch - '0'), 1000000000);
    return v;
}
}  // namespace

int versionToInt(const std::string& text) {
    if (!versionCharsOk(text)) return -1;
    std::vector<std::string> pieces = splitText(text, ".");
    if (pieces.size() != 3) return -1;
    // "1.02.3" gives 10203. Order holds only while the last two parts stay below 100: "0.100.0"
    // equals "1.0.0".
    int64_t v = pieceValue(pieces[0]) * 10000 + pieceValue(pieces[1]) * 100 + pieceValue(pieces[2]);
    return (int)std::min<int64_t>(v, INT32_MAX);
}

// Keeps the number of pieces and turns an empty one into 0. The text should hold only digits and
// dots, since pieceValue subtracts '0' from whatever it gets.
std::string normalizeVersion(const std::string& text) {
    std::vector<std::string> pieces = splitText(text, ".");
    std::string out;
    for (size_t i = 0; i < pieces.size(); i++) {
        if (i > 0) out += ".";
        out += std::to_string(pieceValue(pieces[i]));
    }
    return out;
}

std::string getVersionString() { return normalizeVersion(VERSION_TEXT); }

void split(const std::string& text, const std::string& delimiter, std::vector<std::string>& out) {
    if (delimiter.empty()) {  // nothing to split at (searching for it would never move on)
        out.push_back(text);
        return;
    }
    size_t pos = 0;
    for (;;) {
        size_t found = text.find(delimiter, pos);
        if (found == std::string::npos) break;
        out.push_back(text.substr(pos, found - pos));
        pos = found + delimiter.size();
    }
    // The rest is added even when empty, so "a,,b" gives three pieces and "a," gives two.
    out.push_back(text.substr(pos));
}

std::vector<std::string> splitText(const std::string& text, const std::string& delimiter) {
    std::vector<std::string> out;
    split(text, delimiter, out);
    return out;
}

void splitString(const std::string& text, const std::string& delimiter, std::vector<std::string>& out) {
    // Clearing comes first, so text must not refer to an element of out.
    out.clear();
    split(text, delimiter, out);
}

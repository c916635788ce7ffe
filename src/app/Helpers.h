// Free helpers shared by every part of the game: random values, easing curves, geometry, rounding,
// the saved-data folder, text splitting and the version text. Single precision unless noted; angles in
// radians, positive turning clockwise on the screen (y grows downwards).
#pragma once
#include <string>
#include <vector>

// The program's own version, as stored (two digits per part); the build sets it from the project's version.
constexpr const char* VERSION_TEXT = TALVESK_VERSION_TEXT;

// Pi and its half in single precision: the values every angle of play is computed with.
inline constexpr float PI = 3.1415927f;
inline constexpr float HALF_PI = 1.5707964f;

// Random values from the kit's seeded generator (everything that affects play).
float randPlusMinus(float x);  // [-x, x] in steps of x/500000
float randZeroTo(float x);     // [0, x]
// Coarse variants from the C-library-style generator: visual effects only.
float randPlusMinusCoarse(float x);  // CRandom / 16383 * x - x
float randZeroToCoarse(float x);     // CRandom / 32767 * x

// Easing curves of a progress t (clamped to [0, 1]) and a scale s.
float easeOut(float t, float s);   // fast start, slow end
float easeIn(float t, float s);    // slow start, fast end
float easeDown(float t, float s);  // falls from s to 0

// Geometry.
float getDistance(float x1, float y1, float x2, float y2);
float getAngle(float x1, float y1, float x2, float y2);  // from the first point to the second; 0 when equal
void rotatePoint(float* outX, float* outY, float x, float y, float cx, float cy, float angle);
void rotatePointInPlace(float* x, float* y, float angle, float cx, float cy);
void hypotrochoid(double* outX, double* outY, double R, double r, double d,
                  double theta);  // double precision
// Circle 1 (diameter size1, moving travel pixels per frame towards angle) against circle 2 (diameter size2):
// tested at its centre and at every half diameter ahead of it up to its travel.
bool isSweptHit(float x1, float y1, float travel, float angle, float size1, float x2, float y2, float size2);

// Rounding and time.
float roundTo(float x, int digits);  // roundTo(x, 2): half up to one decimal
// Truncated toward zero and held inside the int range; not-a-number gives 0. For values fed by data files
// (enemy-script positions and hit points), which may lie beyond what a plain conversion can hold.
int saturatingInt(float x);
int toSeconds(int ms);

// Bezier-style blend of the boss movements: LV 1..5, moveType 0..2, t in [0, 1]; 0 and a debug line
// otherwise.
float GetBeje(int LV, int moveType, double t);

// The save folder (cp932, ending in a separator): documents folder, maker's folder, title folder. Creates
// nothing.
std::string getSaveFolderPath();
bool isDirectory(const char* path);  // true for an existing folder (cp932 path)

// Version text.
int versionToInt(const std::string& text);  // a*10000 + b*100 + c of "a.b.c"; -1 for anything else
std::string normalizeVersion(const std::string& text);  // "00.09.06" -> "0.9.6"
std::string getVersionString();                         // the own version, normalised

// Text splitting: empty pieces stay; a text without the delimiter gives itself; an empty text one empty
// piece.
void split(const std::string& text, const std::string& delimiter, std::vector<std::string>& out);  // appends
std::vector<std::string> splitText(const std::string& text, const std::string& delimiter);
void splitString(const std::string& text, const std::string& delimiter,
                 std::vector<std::string>& out);  // refills

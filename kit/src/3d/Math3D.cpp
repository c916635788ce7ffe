// Matrices and colours of the 3D layer (row vectors, translation in the fourth row).
#include <algorithm>
#include <cmath>

#include "kit/draw3d.h"

// Builds 4x4 matrices and applies them to row vectors, so in MultiplyMatrices(a, b) the transform
// a acts first and b after it. The translation, rotation and scale builders start from the
// identity and overwrite only the cells they need, which leaves the fourth column at 0, 0, 0, 1.
// TransformPoint and TransformDirection rely on that column: they compute no w.
Mat4f MakeIdentityMatrix() {
    Mat4f r{};
    for (int i = 0; i < 4; i++) r.m[i][i] = 1.0f;
    return r;
}

Mat4f MakeTranslationMatrix(Vec3f offset) {
    Mat4f r = MakeIdentityMatrix();
    r.m[3][0] = offset.x;
    r.m[3][1] = offset.y;
    r.m[3][2] = offset.z;
    return r;
}

// Radians. A quarter turn takes +y to +z: the row vector (0, 1, 0) picks out row 1, which is then
// (0, 0, 1).
Mat4f MakeRotationMatrixX(float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    Mat4f r = MakeIdentityMatrix();
    r.m[1][1] = c;
    r.m[1][2] = s;
    r.m[2][1] = -s;
    r.m[2][2] = c;
    return r;
}

Mat4f MakeRotationMatrixY(float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    Mat4f r = MakeIdentityMatrix();
    r.m[0][0] = c;
    r.m[0][2] = -s;
    r.m[2][0] = s;
    r.m[2][2] = c;
    return r;
}

Mat4f MakeRotationMatrixZ(float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    Mat4f r = MakeIdentityMatrix();
    r.m[0][0] = c;
    r.m[0][1] = s;
    r.m[1][0] = -s;
    r.m[1][1] = c;
    return r;
}

Mat4f MakeScaleMatrix(Vec3f scale) {
    Mat4f r = MakeIdentityMatrix();
    r.m[0][0] = scale.x;
    r.m[1][1] = scale.y;
    r.m[2][2] = scale.z;
    return r;
}

Mat4f MultiplyMatrices(const Mat4f& a, const Mat4f& b) {
    Mat4f r{};
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 4; j++) {
            float sum = 0.0f;
            for (int k = 0; k < 4; k++) sum += a.m[i][k] * b.m[k][j];
            r.m[i][j] = sum;
        }
    return r;
}

Vec3f TransformPoint(Vec3f p, const Mat4f& m) {
    return {p.x * m.m[0][0] + p.y * m.m[1][0] + p.z * m.m[2][0] + m.m[3][0],
            p.x * m.m[0][1] + p.y * m.m[1][1] + p.z * m.m[2][1] + m.m[3][1],
            p.x * m.m[0][2] + p.y * m.m[1][2] + p.z * m.m[2][2] + m.m[3][2]};
}

// Leaves out the fourth row, so a translation does not move a direction; a scale still changes its
// length.
Vec3f TransformDirection(Vec3f d, const Mat4f& m) {
    return {d.x * m.m[0][0] + d.y * m.m[1][0] + d.z * m.m[2][0],
            d.x * m.m[0][1] + d.y * m.m[1][1] + d.z * m.m[2][1],
            d.x * m.m[0][2] + d.y * m.m[1][2] + d.z * m.m[2][2]};
}

ColorB4 MakeByteColor(int r, int g, int b, int a) {
    // Out-of-range channels stop at the ends instead of wrapping: r = 300 gives 255, not 44.
    auto clamp = [](int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); };
    return {clamp(b), clamp(g), clamp(r), clamp(a)};
}

ColorF4 MakeFloatColor(float r, float g, float b, float a) { return {r, g, b, a}; }

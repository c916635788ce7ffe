/*
 * Keeps one square of the tube as four corner vertices. update and moveZ change only their z, and
 * draw tilts and shifts a copy, so the stored corners stay in the straight tube, where z alone
 * tells how far the panel has come.
 */
#include "background/CorridorPanel.h"

namespace {
// Corner positions of each face before the panel's shift.
const float kFaces[4][4][3] = {
    {{0, 40, 0}, {0, 40, 40}, {0, 0, 40}, {0, 0, 0}},      // left wall
    {{0, 0, 0}, {0, 0, 40}, {40, 0, 40}, {40, 0, 0}},      // floor
    {{40, 40, 0}, {40, 40, 40}, {40, 0, 40}, {40, 0, 0}},  // right wall
    {{0, 40, 0}, {0, 40, 40}, {40, 40, 40}, {40, 40, 0}},  // ceiling
};
const float kNormals[4][3] = {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}};
const float kUv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
}  // namespace

// face indexes the corner table unchecked and must be 0 to 3.
CorridorPanel::CorridorPanel(int index, int panelImage, int face) : image(panelImage) {
    for (int k = 0; k < 4; k++) {
        LitVertex3D& c = corners[k];
        // Centres the tube on the z axis, x and y from -20 to 20; index 2 covers z 80 to 120.
        c.pos = {kFaces[face][k][0] - 20.0f, kFaces[face][k][1] - 20.0f,
                 kFaces[face][k][2] + 40.0f * static_cast<float>(index)};
        c.norm = {kNormals[k][0], kNormals[k][1], kNormals[k][2]};
        c.dif = MakeByteColor(255, 255, 255, 255);
        c.spc = MakeByteColor(0, 0, 0, 0);
        c.u = kUv[k][0];
        c.v = kUv[k][1];
        c.su = c.sv = 0.0f;
    }
}

bool CorridorPanel::update() {
    // A panel takes about 400 updates to travel its own length of 40.
    for (LitVertex3D& c : corners) c.pos.z -= 0.1f;
    return true;
}

void CorridorPanel::moveZ(float dz) {
    for (LitVertex3D& c : corners) c.pos.z += dz;
}

// The tube is turned by -pi/5 about x and moved to (0, 5, -50), plus the shake.
void CorridorPanel::draw(float shakeX, float shakeY, float shakeZ) const {
    const Mat4f r = MakeRotationMatrixX(-0.62831855f);
    LitVertex3D moved[4];
    for (int k = 0; k < 4; k++) {
        moved[k] = corners[k];
        // Turned first, then moved: the other way round, the offset and the shake would be turned
        // as well.
        Vec3f p = TransformPoint(corners[k].pos, r);
        moved[k].pos = {p.x + (0.0f + shakeX), p.y + (5.0f + shakeY), p.z + (-50.0f + shakeZ)};
    }
    DrawIndexedTriangles3D(moved, 4, indices, 2, image, 1);
}

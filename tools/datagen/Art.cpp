/*
 * Draws game pictures from shapes computed in code, with no image files read here. The way in is
 * drawPicture, which compares an entry's look string with the names it knows and lets the entry's
 * param, text and size choose the variant. For a sheet it sets the canvas to one cell after
 * another and calls a cell routine, whose coordinates then count from that cell's corner. The
 * routines keep no state between calls, so the canvas and its current tile are all they share.
 * Shapes are laid over each other in call order, mostly glow, body, lighter inside and white core,
 * so moving a line changes what is covered.
 */
#include "Art.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace datagen {

namespace {

const Rgb kBlack{0, 0, 0};

// The eight bullet colours, by colour cell.
const Rgb kBulletColors[8] = {
    {1.00f, 0.16f, 0.16f},  // red
    {0.85f, 0.25f, 1.00f},  // purple
    {0.20f, 0.35f, 1.00f},  // blue
    {0.15f, 0.85f, 1.00f},  // cyan
    {0.20f, 0.95f, 0.25f},  // green
    {1.00f, 0.92f, 0.15f},  // yellow
    {1.00f, 0.55f, 0.10f},  // orange
    {0.80f, 0.80f, 0.85f},  // white
};

// Splits at each bar and keeps empty pieces, so "A||B" gives "A", "" and "B", and an empty text
// gives one empty piece. The result therefore has at least one element. Text must not be null.
// Comparing single bytes works for UTF-8 labels too, because the bar's byte never occurs inside a
// multi-byte character.
std::vector<std::string> cells(const char* text) {
    std::vector<std::string> out;
    std::string cur;
    for (const char* p = text; *p; ++p) {
        if (*p == '|') {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += *p;
        }
    }
    // The last piece has no bar after it to push it out, so it is added here.
    out.push_back(cur);
    return out;
}

// Nested discs, each smaller and lighter than the one before, all scaled by r. With r = 6.5 the
// coloured disc has radius 5.5, the light one 3.9 and the white core 2.7. The glow's two lengths,
// 0.7 r and 0.3 r, add up to r.
void glowBall(Canvas& c, float cx, float cy, float r, Rgb col) {
    c.glow(circle(cx, cy, r * 0.7f), col, r * 0.3f, 0.8f);
    c.fill(circle(cx, cy, r * 0.85f), col);
    c.fill(circle(cx, cy, r * 0.6f), light(col, 0.75f));
    c.fill(circle(cx, cy, r * 0.42f), kWhite);
}

// ---- bullets -----------------------------------------------------------------------------------

void bulletCell(Canvas& c, int type, Rgb col) {
    // The centre follows the current tile, so the tile has to be set before the call. Many shapes
    // below have fixed pixel sizes all the same and need a cell that holds them: the ball of
    // radius 27 in type 10 takes 54 pixels a side, the one of 48 in type 11 takes 96.
    const float w = static_cast<float>(c.tileW()), h = static_cast<float>(c.tileH());
    const float cx = w / 2, cy = h / 2;
    // There is no default case: a type outside 0 to 16 leaves the cell as it was.
    switch (type) {
        case 0:  // small round
            glowBall(c, cx, cy, 6.5f, col);
            break;
        case 1: {  // barrier: a pointed scale
            // The corners are x, y pairs running round the outline from the top point. Glow and
            // fill share the one shape, so their outlines cannot drift apart.
            auto s =
                polygon({cx, 2.5f, w - 3.5f, cy - 2, w - 6, h - 5, cx, h - 2.5f, 6, h - 5, 3.5f, cy - 2});
            c.glow(s, col, 2.5f, 0.8f);
            c.fill(s, col);
            c.fill(ellipse(cx, cy - 1, 6, 8), light(col, 0.6f));
            c.fill(ellipse(cx, cy - 2, 3, 5), kWhite);
            break;
        }
        case 2:
        // Both types share this drawing because it scales with the cell: a cell 32 wide gives r =
        // 14. The height is not looked at beyond the centre, so the cell should be at least as
        // tall as it is wide.
        case 5: {  // sparks: a four-point flare
            float r = w / 2 - 2;
            c.glow(circle(cx, cy, r * 0.25f), col, r * 0.3f, 0.9f);
            c.fill(starShape(cx, cy, 4, r, r * 0.22f), col, 0.9f);
            // Turned by an eighth of a circle, the smaller star's four points fall between the
            // points of the larger one.
            c.fill(starShape(cx, cy, 4, r * 0.6f, r * 0.15f, kPi / 4), light(col, 0.4f), 0.8f);
            c.fill(circle(cx, cy, r * 0.22f), kWhite);
            break;
        }
        case 3:  // rice grain
            c.glow(ellipse(cx, cy, 5.5f, 12), col, 2.0f, 0.8f);
            c.fill(ellipse(cx, cy, 7, 14), col);
            c.fill(ellipse(cx, cy, 4, 10), light(col, 0.7f));
            c.fill(ellipse(cx, cy, 2, 7), kWhite);
            break;
        case 4:  // stick
            c.glow(capsule(cx, 8, cx, h - 8, 4), col, 4.0f, 0.8f);
            c.fill(capsule(cx, 6, cx, h - 6, 6), col);
            c.fill(capsule(cx, 8, cx, h - 8, 3.5f), light(col, 0.7f));
            c.fill(capsule(cx, 10, cx, h - 10, 1.8f), kWhite);
            break;
        case 6: {  // spirit: orb with a wisp
            c.glow(circle(cx, cy + 2, 8), col, 4.0f, 0.8f);
            c.fill(unite(circle(cx, cy + 3, 10), ellipse(cx, cy - 6, 4, 9)), col, 0.95f);
            c.fill(circle(cx, cy + 3, 7), light(col, 0.6f));
            c.fill(circle(cx, cy + 3, 4.5f), kWhite);
            break;
        }
        case 7: {  // fairy-shaped bullet
            c.glow(circle(cx, cy, 10), col, 5.0f, 0.7f);
            c.fill(ellipse(cx - 11, cy - 4, 10, 6, -0.5f), light(col, 0.3f), 0.75f);
            c.fill(ellipse(cx + 11, cy - 4, 10, 6, 0.5f), light(col, 0.3f), 0.75f);
            c.fill(ellipse(cx, cy + 6, 7, 11), col);
            c.fill(circle(cx, cy - 7, 7), light(col, 0.75f));
            c.fill(circle(cx, cy - 7, 4), kWhite);
            break;
        }
        case 8:  // ring
            c.glow(ringShape(cx, cy, 13, 2), col, 2.5f, 0.9f);
            c.fill(ringShape(cx, cy, 13, 3.5f), col);
            c.fill(ringShape(cx, cy, 13, 1.5f), light(col, 0.8f));
            break;
        case 9: {  // drop: round head up, tail down
            // The head is pinned near the top while the tail's tip follows the cell height. The
            // triangle starts 3 pixels below the head's centre, where a circle of radius 11 is
            // about 10.6 wide to either side, so a half width of 10.5 joins it without a step.
            auto s = unite(circle(cx, 16, 11), polygon({cx - 10.5f, 19, cx + 10.5f, 19, cx, h - 3}));
            c.glow(s, col, 3.0f, 0.7f);
            c.fill(s, col);
            c.fill(unite(circle(cx, 16, 7), polygon({cx - 6, 19, cx + 6, 19, cx, h - 14})), light(col, 0.6f));
            c.fill(circle(cx, 15, 4), kWhite);
            break;
        }
        case 10:  // large ball
            glowBall(c, cx, cy, 27, col);
            break;
        case 11:  // very large ball
            glowBall(c, cx, cy, 48, col);
            break;
        case 12:  // beam segment, drawn additively
            // u runs from 0 on the beam's axis to 1 at the cell's side, and the alpha falls off
            // evenly with it. Halfway out, u = 0.5 gives alpha 0.5 and the plain colour, since the
            // white core has faded out by u = 0.45. Where the alpha is zero the callback returns
            // false.
            c.paint([&](float x, float y, Rgb& out, float& a) {
                float u = std::fabs(x - cx) / (w / 2);
                // Fades the segment in and out over 12 pixels at its top and bottom: a row 6
                // pixels from an end has half the alpha.
                float v = std::min(y, h - y) / 12.0f;
                float k = std::max(0.0f, 1.0f - u) * std::min(1.0f, v);
                out = mix(col, kWhite, std::max(0.0f, 1.0f - 2.2f * u));
                a = k;
                return k > 0.0f;
            });
            break;
        case 13:  // talisman
            c.glow(box(cx, cy, 9, 12), col, 2.0f, 0.7f);
            c.fill(box(cx, cy, 10, 13.5f, 1.5f), light(col, 0.85f));
            c.fill(box(cx, cy, 7, 10.5f), col);
            c.fill(box(cx, cy, 5, 8.5f), light(col, 0.85f));
            c.fill(circle(cx, cy - 2, 3), col);
            c.fill(capsule(cx, cy + 1, cx, cy + 7, 1.2f), col);
            break;
        case 14:  // star
            c.glow(starShape(cx, cy, 5, 13, 6), col, 2.5f, 0.8f);
            c.fill(starShape(cx, cy, 5, 15, 6.5f), col);
            c.fill(starShape(cx, cy, 5, 9, 4), light(col, 0.75f));
            c.fill(circle(cx, cy, 2.5f), kWhite);
            break;
        case 15:  // rain streak
            c.glow(ellipse(cx, cy, 3, 13), col, 2.5f, 0.7f);
            c.fill(ellipse(cx, cy, 5, 15), col, 0.9f);
            c.fill(ellipse(cx, cy - 3, 2.2f, 10), kWhite);
            break;
        case 16:  // small sparkle
            c.glow(circle(cx, cy, 3), col, 3.0f, 0.8f);
            c.fill(starShape(cx, cy, 4, 9, 3), col);
            c.fill(circle(cx, cy, 3), kWhite);
            break;
    }
}

// ---- figures -----------------------------------------------------------------------------------

struct FigureStyle {
    // One colour serves several parts: shoes are a darker dress colour, eyes a darker hair colour,
    // and trim colours the front panel, the hair ornament and, lightened, the hem. The styles
    // below are filled by position, so reordering these fields would silently swap colours.
    Rgb hair, dress, trim, skin;
    bool wings;
    // Read only when wings is true; the wingless styles put kWhite here to fill the place.
    Rgb wing;
};

// A standing girl seen from the front; lean tilts her left (<0) or right (>0), sway moves the hem.
void figure(Canvas& c, float cx, float top, float s, float lean, float sway, float vertical,
            const FigureStyle& st) {
    // The parts follow the tilt by different shares of lx, which bends the body instead of sliding
    // it. With lean 2 and s 1, lx is 6: the shoulders move 6 right, the head 7.8, the hands 3, and
    // the feet 1.2 to the left.
    float lx = lean * 3.0f * s;
    // All heights below count from the head's centre. The shoes end 69.2 s under it, so with
    // vertical 0 a figure takes about 85 s pixels below top, or 170 at scale 2.
    float headY = top + 16 * s + vertical * 2 * s;
    if (st.wings) {
        // The wings come first so that the body covers their inner ends. Sway enters the two
        // angles with opposite signs, which makes the wings beat as mirror images.
        c.fill(ellipse(cx - 20 * s - lx * 0.3f, headY + 22 * s, 18 * s, 9 * s, -0.6f + sway * 0.1f), st.wing,
               0.6f);
        c.fill(ellipse(cx + 20 * s - lx * 0.3f, headY + 22 * s, 18 * s, 9 * s, 0.6f - sway * 0.1f), st.wing,
               0.6f);
    }
    // Legs, then the dress over them.
    c.fill(capsule(cx - 5 * s, headY + 48 * s, cx - 5 * s - lx * 0.2f, headY + 66 * s, 2.6f * s), st.skin);
    c.fill(capsule(cx + 5 * s, headY + 48 * s, cx + 5 * s - lx * 0.2f, headY + 66 * s, 2.6f * s), st.skin);
    c.fill(ellipse(cx - 5 * s - lx * 0.2f, headY + 67 * s, 3.5f * s, 2.2f * s), dark(st.dress, 0.6f));
    c.fill(ellipse(cx + 5 * s - lx * 0.2f, headY + 67 * s, 3.5f * s, 2.2f * s), dark(st.dress, 0.6f));
    // The hem's height is shared by the dress, the front panel and the band, which keeps the three
    // lined up.
    float hem = headY + 54 * s;
    // The waist moves with the lean and the hem against the sway. For a player pose with lean 2
    // and sway 1.6 the top goes 6 pixels right and the hem 3.2 left, so the skirt trails behind
    // the movement.
    auto dress = polygon({cx - 7 * s + lx, headY + 12 * s, cx + 7 * s + lx, headY + 12 * s,
                          cx + 20 * s - sway * 2 * s, hem, cx - 20 * s - sway * 2 * s, hem});
    c.fill(dress, st.dress);
    c.fill(polygon({cx - 4 * s + lx, headY + 20 * s, cx + 4 * s + lx, headY + 20 * s, cx + 9 * s - sway * s,
                    hem - 2 * s, cx - 9 * s - sway * s, hem - 2 * s}),
           st.trim);
    // Uses the same shift as the dress's lower corners, 2 s for each unit of sway, or the band
    // would slide off the hem.
    c.fill(box(cx - sway * 2 * s, hem - 1.5f * s, 20 * s, 1.6f * s), light(st.trim, 0.3f));
    // Arms.
    c.fill(capsule(cx - 8 * s + lx, headY + 15 * s, cx - 15 * s + lx * 0.5f, headY + 34 * s, 2.8f * s),
           st.dress);
    c.fill(capsule(cx + 8 * s + lx, headY + 15 * s, cx + 15 * s + lx * 0.5f, headY + 34 * s, 2.8f * s),
           st.dress);
    c.fill(circle(cx - 15 * s + lx * 0.5f, headY + 35 * s, 2.6f * s), st.skin);
    c.fill(circle(cx + 15 * s + lx * 0.5f, headY + 35 * s, 2.6f * s), st.skin);
    // Head, hair and face.
    float hx = cx + lx * 1.3f;
    // The order makes the hairstyle: back hair, then the face over it, then the fringe over the
    // forehead.
    c.fill(ellipse(hx, headY + 4 * s, 14 * s, 15 * s), st.hair);
    c.fill(circle(hx, headY, 10.5f * s), st.skin);
    c.fill(ellipse(hx, headY - 7 * s, 12 * s, 6 * s), st.hair);
    // Poses with vertical -1 are drawn without eyes; 0 and 1 have them.
    if (vertical > -0.5f) {
        // The eyes move a little further than the head, so she looks the way she leans.
        float ex = lean * 1.5f * s;
        c.fill(ellipse(hx - 4 * s + ex, headY + 1 * s, 1.6f * s, 2.4f * s), dark(st.hair, 0.3f));
        c.fill(ellipse(hx + 4 * s + ex, headY + 1 * s, 1.6f * s, 2.4f * s), dark(st.hair, 0.3f));
        c.fill(circle(hx - 3.5f * s + ex, headY + 0.2f * s, 0.6f * s), kWhite);
        c.fill(circle(hx + 4.5f * s + ex, headY + 0.2f * s, 0.6f * s), kWhite);
    }
    c.fill(ellipse(hx + 9 * s, headY - 9 * s, 5 * s, 3 * s, 0.5f), st.trim);
    c.fill(ellipse(hx + 14 * s, headY - 11 * s, 4 * s, 2.5f * s, -0.4f), st.trim);
}

FigureStyle playerStyle(bool dress) {
    return dress ? FigureStyle{{0.95f, 0.85f, 0.55f},
                               {0.75f, 0.25f, 0.85f},
                               {1.0f, 0.8f, 0.95f},
                               {1.0f, 0.87f, 0.78f},
                               true,
                               {0.7f, 0.9f, 1.0f}}
                 : FigureStyle{{0.30f, 0.18f, 0.12f},
                               {0.85f, 0.15f, 0.20f},
                               {0.97f, 0.97f, 1.0f},
                               {1.0f, 0.87f, 0.78f},
                               false,
                               kWhite};
}

// Param packs two things: 100 and up selects the dress form, and the remainder is the pose. So 104
// is the dress form in pose 4, with lean 2 and animation frame 1. Param must not be negative,
// since the remainder then indexes in front of the lean table.
void playerBody(Canvas& c, int param) {
    bool dress = param >= 100;
    int pose = param % 100;
    float lean = 0, sway = 0, vertical = 0;
    int frame = 0;
    // Poses 0 to 5 lean right, 6 to 11 left, 12 to 15 have vertical -1, 16 to 19 have vertical 1,
    // and the rest stand upright.
    if (pose <= 5) {
        // The first three entries tilt her over step by step, and the last three hold the full
        // tilt while the skirt moves.
        static const float l[6] = {0.5f, 1.0f, 1.5f, 2.0f, 2.0f, 2.0f};
        lean = l[pose];
        // The frame counts only in the held part, so poses 3, 4 and 5 give frames 0, 1 and 2 and
        // the tilting poses stay at 0.
        frame = pose >= 3 ? pose - 3 : 0;
    } else if (pose <= 11) {
        static const float l[6] = {0.5f, 1.0f, 1.5f, 2.0f, 2.0f, 2.0f};
        lean = -l[pose - 6];
        frame = pose >= 9 ? pose - 9 : 0;
    } else if (pose <= 15) {
        vertical = -1;
        frame = pose - 12;
    } else if (pose <= 19) {
        vertical = 1;
        frame = pose - 16;
    } else {
        frame = pose - 20;
    }
    // A step of 2.1 radians is close to a third of a circle, so frames 0, 1 and 2 add about 0,
    // 0.52 and -0.52, and frame 3 is nearly back at 0. The lean's share pulls the skirt along with
    // the tilt.
    sway = lean * 0.8f + std::sin(frame * 2.1f) * 0.6f;
    FigureStyle st = playerStyle(dress);
    if (dress) c.glow(ellipse(32, 48, 14, 30), {1.0f, 0.6f, 1.0f}, 4.0f, 0.35f);
    // The shift of top cancels the one figure makes for vertical at scale 1: 8 + 16 - 2, 6 + 16
    // and 4 + 16 + 2 all put the head at y 22. Changing one of the two shifts alone makes her jump
    // between poses.
    figure(c, 32, 6 + vertical * -2, 1.0f, lean, sway, vertical, st);
}

// Rows 0, 1 and 2 lean left, not at all and right; columns 0, 1 and 2 set the wing angle, with the
// middle column at rest. The centre is fixed at 27, 27 and does not follow the cell size.
void enemySmall(Canvas& c, int row, int col) {
    float lean = (row - 1) * 1.6f;
    float flap = (col - 1) * 0.35f;
    Rgb body{0.25f, 0.45f, 0.95f}, wing{0.75f, 0.95f, 1.0f};
    float cx = 27, cy = 27;
    c.glow(circle(cx, cy, 10), {0.5f, 0.8f, 1.0f}, 4.0f, 0.35f);
    c.fill(ellipse(cx - 13, cy - 2, 11, 5.5f, -0.45f - flap), wing, 0.65f);
    c.fill(ellipse(cx + 13, cy - 2, 11, 5.5f, 0.45f + flap), wing, 0.65f);
    // The lean moves the shoulders one way and the hem the other, so a tilt of 1.6 slants the body
    // by 3.2 pixels.
    c.fill(polygon({cx - 4 + lean, cy - 2, cx + 4 + lean, cy - 2, cx + 9 - lean, cy + 17, cx - 9 - lean,
                    cy + 17}),
           body);
    c.fill(box(cx - lean, cy + 15.5f, 9, 1.5f), kWhite);
    float hx = cx + lean * 1.5f;
    c.fill(circle(hx, cy - 9, 8.5f), {0.98f, 0.85f, 0.45f});
    c.fill(circle(hx, cy - 8, 6.5f), {1.0f, 0.88f, 0.8f});
    c.fill(ellipse(hx, cy - 14, 8, 3.5f), {0.98f, 0.85f, 0.45f});
    c.fill(circle(hx - 2.5f + lean, cy - 8, 1.2f), {0.1f, 0.2f, 0.5f});
    c.fill(circle(hx + 2.5f + lean, cy - 8, 1.2f), {0.1f, 0.2f, 0.5f});
}

// Takes the same row and column meaning as enemySmall, but puts large wings behind the shared
// figure.
void enemyLarge(Canvas& c, int row, int col) {
    float lean = (row - 1) * 4.0f;
    float flap = (col - 1) * 0.25f;
    Rgb body{0.75f, 0.2f, 0.35f}, wing{1.0f, 0.6f, 0.4f};
    float cx = 80, cy = 62;
    c.glow(circle(cx, cy, 24), {1.0f, 0.5f, 0.4f}, 10.0f, 0.3f);
    for (int side = -1; side <= 1; side += 2) {
        // The sign of side mirrors the angle, so in column 2 the upper wings turn by -0.6 and 0.6
        // and beat together.
        float a = side * (0.35f + flap);
        c.fill(ellipse(cx + side * 40, cy - 14, 38, 18, a), wing, 0.7f);
        c.fill(ellipse(cx + side * 34, cy + 14, 26, 12, -a * 0.8f), light(wing, 0.3f), 0.7f);
        c.fill(circle(cx + side * 52, cy - 20, 7), light(wing, 0.8f), 0.8f);
        c.fill(circle(cx + side * 52, cy - 20, 4), dark(body, 0.2f), 0.8f);
    }
    FigureStyle st{{0.55f, 0.1f, 0.2f}, body, {1.0f, 0.85f, 0.6f}, {1.0f, 0.87f, 0.78f}, false, kWhite};
    // Dividing by 4 gives row - 1 back, so row 2, column 2 passes lean 1.5 and sway 1 + 0.5 = 1.5.
    figure(c, cx, 6, 1.35f, lean / 4.0f * 1.5f, lean / 4.0f + (col - 1) * 0.5f, 0, st);
}

void bossFigure(Canvas& c, int chapter) {
    static const FigureStyle styles[7] = {
        {{0.15f, 0.12f, 0.2f},
         {0.15f, 0.1f, 0.25f},
         {0.95f, 0.8f, 0.3f},
         {1, 0.88f, 0.8f},
         true,
         {0.3f, 0.2f, 0.5f}},
        {{1.0f, 0.55f, 0.2f}, {0.9f, 0.35f, 0.1f}, {1.0f, 0.9f, 0.5f}, {1, 0.88f, 0.8f}, false, kWhite},
        {{0.75f, 0.85f, 0.95f},
         {0.5f, 0.6f, 0.85f},
         {0.95f, 0.95f, 1.0f},
         {0.95f, 0.93f, 1.0f},
         true,
         {0.8f, 0.9f, 1}},
        {{0.95f, 0.9f, 0.4f}, {0.15f, 0.2f, 0.55f}, {0.95f, 0.9f, 0.4f}, {1, 0.88f, 0.8f}, false, kWhite},
        {{0.7f, 0.1f, 0.15f},
         {0.85f, 0.2f, 0.2f},
         {0.2f, 0.75f, 0.4f},
         {1, 0.88f, 0.8f},
         true,
         {1.0f, 0.4f, 0.3f}},
        {{0.9f, 0.9f, 0.95f},
         {0.45f, 0.15f, 0.6f},
         {0.9f, 0.75f, 1.0f},
         {1, 0.9f, 0.85f},
         true,
         {0.9f, 0.6f, 1.0f}},
        {{0.4f, 0.3f, 0.25f}, {0.3f, 0.5f, 0.45f}, {0.85f, 0.75f, 0.5f}, {1, 0.88f, 0.8f}, false, kWhite},
    };
    // Chapters past the table wrap round, so 7 looks like 0. A negative chapter would index in
    // front of the table.
    const FigureStyle& st = styles[chapter % 7];
    c.glow(ellipse(80, 100, 40, 70), light(st.dress, 0.4f), 10.0f, 0.35f);
    // At scale 2 from y 10 the shoes end at about 180, and the wings reach about 72 pixels to
    // either side of x 80, so the sizes suit a picture 160 wide and a little over 180 high.
    figure(c, 80, 10, 2.0f, 0, 0.3f, 0, st);
}

// The program's icon, at any size: the player character from the chest up on a night-sky badge, with a
// few of the game's bullets around her. Drawn on a 64-unit grid scaled to the canvas.
void appIcon(Canvas& c) {
    // The unit comes from the width alone, so the canvas has to be square. At 256 pixels u is 4.
    const float u = static_cast<float>(c.width()) / 64.0f;
    const Sdf badge = box(32 * u, 32 * u, 29 * u, 29 * u, 12 * u);
    c.paint([&](float x, float y, Rgb& out, float& a) {
        // The badge function gives the distance to its edge in pixels, negative inside. A pixel
        // centre on the edge gets alpha 0.5 and one half a pixel inside gets 1, which smooths the
        // outline at any icon size.
        a = std::clamp(0.5f - badge(x, y), 0.0f, 1.0f);
        out = mix({0.16f, 0.12f, 0.42f}, {0.03f, 0.04f, 0.14f}, std::clamp(y / (60 * u), 0.0f, 1.0f));
        return a > 0.0f;
    });
    c.glow(circle(32 * u, 30 * u, 14 * u), {0.45f, 0.35f, 0.9f}, 9 * u, 0.5f);
    c.fill(ringShape(32 * u, 30 * u, 23 * u, 0.7f * u), {0.7f, 0.8f, 1.0f}, 0.45f);
    glowBall(c, 12 * u, 14 * u, 5 * u, kBulletColors[0]);
    glowBall(c, 52 * u, 13 * u, 4 * u, kBulletColors[2]);
    glowBall(c, 54 * u, 27 * u, 3 * u, kBulletColors[5]);
    glowBall(c, 9 * u, 28 * u, 3 * u, kBulletColors[4]);
    const FigureStyle st = playerStyle(false);
    // Repeats figure's own formula for the head's centre, with top at 6 u and vertical 0. If that
    // formula changes, this one must follow, or the neck and collar drawn below leave the body.
    const float s = 1.25f * u, cx = 32 * u, headY = 6 * u + 16 * s;
    figure(c, cx, 6 * u, s, 0, 0, 0, st);
    // Up close her hair falls behind the shoulders: the neck and the dress's top come back in front of it.
    c.fill(polygon({cx - 7 * s, headY + 12 * s, cx + 7 * s, headY + 12 * s, cx + 7.4f * s, headY + 20 * s,
                    cx - 7.4f * s, headY + 20 * s}),
           st.dress);
    c.fill(polygon({cx - 4 * s, headY + 12 * s, cx + 4 * s, headY + 12 * s, cx, headY + 17 * s}), st.trim);
    c.fill(capsule(cx, headY + 9 * s, cx, headY + 12 * s, 3 * s), st.skin);
    // At this scale the figure's hem lies at 93.5 u, far below the badge's edge at 61 u, so the
    // cut has to come after the figure. The rim follows it and stays whole.
    c.keepInside(badge);
    // The badge less a box one unit smaller leaves an even frame one unit wide. The inner corner
    // radius is one unit smaller too, which keeps the width the same round the corners.
    c.fill(subtract(badge, box(32 * u, 32 * u, 28 * u, 28 * u, 11 * u)), {0.75f, 0.8f, 1.0f}, 0.8f);
}

// ---- magic circles, rings and effects -----------------------------------------------------------

void magicCircle(Canvas& c, float cx, float cy, float r, int points, Rgb col) {
    c.glow(ringShape(cx, cy, r * 0.92f, 1.0f), col, r * 0.05f, 0.7f);
    c.fill(ringShape(cx, cy, r * 0.92f, r * 0.03f), col);
    c.fill(ringShape(cx, cy, r * 0.8f, r * 0.015f), light(col, 0.5f));
    c.fill(ringShape(cx, cy, r * 0.45f, r * 0.02f), col);
    std::vector<float> v;
    for (int i = 0; i < points; ++i) {
        // The first corner is at the top, because y grows downwards.
        float a = -kPi / 2 + 2 * kPi * i / points;
        // Joins each corner to the one (points - 1) / 2 further on, in whole numbers: 5 points
        // step by 2 and make a pentagram, 6 also step by 2 and make two triangles, 7 and 8 step by
        // 3. Running past the last corner needs no wrap, since sine and cosine repeat. Fewer than
        // 3 points would give lines of no length.
        float b = -kPi / 2 + 2 * kPi * (i + (points - 1) / 2) / points;
        // The added 0.6 keeps the lines visible in small circles: r = 44 gives about 1.1, r = 124
        // about 2.1.
        c.fill(capsule(cx + std::cos(a) * r * 0.8f, cy + std::sin(a) * r * 0.8f, cx + std::cos(b) * r * 0.8f,
                       cy + std::sin(b) * r * 0.8f, r * 0.012f + 0.6f),
               light(col, 0.3f), 0.9f);
    }
    // Rune marks between the rings make the rotation visible.
    for (int i = 0; i < 16; ++i) {
        float a = 2 * kPi * i / 16;
        // The extra turn cycles through three values, which does not go evenly into 16 marks, so
        // the pattern has no smaller repeat.
        c.fill(box(cx + std::cos(a) * r * 0.86f, cy + std::sin(a) * r * 0.86f, r * 0.025f + 0.5f,
                   r * 0.04f + 0.5f, 0, a + (i % 3) * 0.5f),
               light(col, 0.6f), 0.9f);
    }
}

void launcher(Canvas& c, int variant) {
    float r = 62;
    // Variants 0 and 2 to 5 are magic circles told apart by colour and number of points; 1 and
    // anything else fall to the firework.
    switch (variant) {
        case 0:
            magicCircle(c, 64, 64, r, 5, {1.0f, 0.3f, 0.3f});
            break;
        case 2:
            magicCircle(c, 64, 64, r, 6, {1.0f, 0.85f, 0.3f});
            c.fill(circle(64, 64, 14), {1.0f, 0.95f, 0.7f});
            break;
        case 3:
            magicCircle(c, 64, 64, r, 7, {0.3f, 0.6f, 1.0f});
            break;
        case 4:
            magicCircle(c, 64, 64, r, 8, {0.3f, 1.0f, 0.5f});
            break;
        case 5:
            magicCircle(c, 64, 64, r, 5, {0.8f, 0.4f, 1.0f});
            break;
        default: {  // firework: petals
            Rgb col{1.0f, 0.6f, 0.2f};
            for (int i = 0; i < 8; ++i) {
                float a = 2 * kPi * i / 8;
                // Turned by its own angle, each petal points outwards. Its centre is 34 from the
                // middle and its half length 24, so its tip ends at 58, right on the ring drawn
                // afterwards.
                c.fill(ellipse(64 + std::cos(a) * 34, 64 + std::sin(a) * 34, 24, 9, a),
                       mix(col, {1, 0.3f, 0.5f}, (i % 2) * 0.6f), 0.8f);
            }
            c.glow(circle(64, 64, 12), {1.0f, 0.9f, 0.5f}, 8.0f, 0.8f);
            c.fill(ringShape(64, 64, 58, 2), col);
            break;
        }
    }
}

void itemCell(Canvas& c, int kind, int cell, const std::string& letter) {
    static const Rgb cols[6] = {{1.0f, 0.2f, 0.2f}, {0.25f, 0.45f, 1.0f}, {1.0f, 0.8f, 0.15f},
                                {0.7f, 0.9f, 1.0f}, {0.2f, 0.85f, 0.35f}, {0.3f, 0.8f, 0.6f}};
    // Kind is not checked and must be 0 to 5.
    Rgb col = cols[kind];
    float w = static_cast<float>(c.tileW()), cx = w / 2;
    // Cell 0 is the item itself and other cells are a ring in its colour. The cell is taken to be
    // square, as cx serves for both directions.
    if (cell == 0) {
        // Kind 3 is a small diamond without a letter, so it leaves before the box and the text.
        if (kind == 3) {
            c.glow(circle(cx, cx, 5), col, 3.0f, 0.8f);
            c.fill(box(cx, cx, 6, 6, 1.5f, kPi / 4), col);
            c.fill(box(cx, cx, 3, 3, 1, kPi / 4), kWhite);
            return;
        }
        c.fill(box(cx, cx, 17, 17, 4), dark(col, 0.35f));
        c.fill(box(cx, cx, 15, 15, 3), col);
        c.fill(box(cx, cx - 5, 12, 8, 3), light(col, 0.35f), 0.6f);
        c.text(letter, cx, cx + 1, 24, kWhite, 28, dark(col, 0.6f), 1.5f);
    } else {
        float r = w / 2 - 3;
        c.glow(ringShape(cx, cx, r * 0.8f, 1), col, 2.0f, 0.6f);
        c.fill(ringShape(cx, cx, r * 0.8f, r * 0.06f + 0.5f), light(col, 0.4f), 0.9f);
        for (int i = 0; i < 4; ++i) {
            float a = kPi / 2 * i;
            // The squares sit at the four compass points and are turned by a further eighth of a
            // circle, so they stand on their corners as diamonds.
            c.fill(box(cx + std::cos(a) * r * 0.8f, cx + std::sin(a) * r * 0.8f, r * 0.12f, r * 0.12f, 0,
                       a + kPi / 4),
                   kWhite, 0.9f);
        }
    }
}

void board(Canvas& c) {
    // The layout is fixed to this size; the entry's own size is not consulted.
    const float w = 384, h = 960;
    c.paint([&](float x, float y, Rgb& out, float& a) {
        // Deep blue panel with a faint diagonal weave.
        float t = y / h;
        // Two crossing sine waves give a change of at most 0.03, doubled for blue. The darkest
        // green at the bottom is 0.04, so the result stays above zero; a stronger weave would take
        // it below.
        float weave = 0.03f * std::sin((x + y) * 0.12f) * std::sin((x - y) * 0.12f);
        out = mix(Rgb{0.10f, 0.10f, 0.24f}, Rgb{0.05f, 0.04f, 0.12f}, t);
        out = {out.r + weave, out.g + weave, out.b + weave * 2};
        a = 1.0f;
        return true;
    });
    c.fill(subtract(box(w / 2, h / 2, w / 2 - 6, h / 2 - 6), box(w / 2, h / 2, w / 2 - 10, h / 2 - 10)),
           {0.75f, 0.65f, 0.35f});
    c.fill(subtract(box(w / 2, h / 2, w / 2 - 13, h / 2 - 13), box(w / 2, h / 2, w / 2 - 14, h / 2 - 14)),
           {0.45f, 0.4f, 0.6f});
    // Recessed rows behind the score lines: high score, score, bombs, power, points, money, graze.
    static const float rows[7] = {80, 122, 212, 258, 304, 350, 395};
    // Each recess is 36 high around its row's centre, so the closest pair, 80 and 122, keeps a gap
    // of 6 pixels.
    for (int i = 0; i < 7; ++i)
        c.fill(box(w / 2 + 10, rows[i], w / 2 - 30, 18, 6), {0.0f, 0.0f, 0.05f}, 0.45f);
    // This label and the next stand at y 80 and 122, the first two entries of rows, and have to
    // move with them.
    c.text("ハイスコア", 110, 80, 22, {0.85f, 0.85f, 1.0f}, 120, {0.05f, 0.05f, 0.2f}, 2.0f);
    c.text("スコア", 110, 122, 22, {0.85f, 0.85f, 1.0f}, 120, {0.05f, 0.05f, 0.2f}, 2.0f);
    c.fill(box(w / 2 + 10, 916, w / 2 - 30, 20, 6), {0.0f, 0.0f, 0.05f}, 0.45f);
    c.text("TALVESK", w / 2, 640, 44, {0.8f, 0.75f, 1.0f}, w - 60, {0.1f, 0.05f, 0.25f}, 3.0f);
    c.text("弾幕の夜", w / 2, 700, 30, {0.9f, 0.8f, 0.55f}, w - 60, {0.1f, 0.05f, 0.2f}, 2.0f);
    // Corner ornaments.
    for (int i = 0; i < 4; ++i) {
        // The low bit of i picks left or right and the high bit top or bottom, so 1 is the top
        // right corner and 2 the bottom left.
        float x = (i % 2) ? w - 24 : 24, y = (i / 2) ? h - 24 : 24;
        c.fill(starShape(x, y, 4, 10, 3), {0.85f, 0.75f, 0.4f});
    }
    // Progress rail on the left edge.
    c.fill(box(27, 480, 2, 450), {0.6f, 0.6f, 0.8f}, 0.5f);
}

}  // namespace

// Returns true once a known look has been drawn and false for an unknown one, in which case the
// canvas has not been touched.
bool drawPicture(const Entry& e, Canvas& c) {
    const std::string look = e.look;
    // Whole-number division: across and down must not be zero, and when they do not divide the
    // size evenly the leftover pixels at the right and bottom belong to no cell.
    const int tw = e.width / e.across, th = e.height / e.down;
    // Calls fn with column, row and running index, counted along the rows: with 4 across, column 2
    // of row 1 is index 6.
    auto eachTile = [&](auto&& fn) {
        for (int j = 0; j < e.down; ++j)
            for (int i = 0; i < e.across; ++i) {
                // Has to come before fn, which reads the tile's size and draws relative to its
                // corner.
                c.setTile(i * tw, j * th, tw, th);
                fn(i, j, j * e.across + i);
            }
        // Back to the whole picture, so that whatever is drawn next is not confined to the last
        // cell.
        c.setTile(0, 0, e.width, e.height);
    };
    if (look == "bullet") {
        // The cell index picks the colour, so a bullet sheet may have at most eight cells.
        eachTile([&](int, int, int k) { bulletCell(c, e.param, kBulletColors[k]); });
    } else if (look == "body") {
        playerBody(c, e.param);
    } else if (look == "enemySmall") {
        // The tile loop hands over the column first, while the enemy routines take the row first.
        eachTile([&](int col, int row, int) { enemySmall(c, row, col); });
    } else if (look == "enemyLarge") {
        eachTile([&](int col, int row, int) { enemyLarge(c, row, col); });
    } else if (look == "boss") {
        bossFigure(c, e.param);
    } else if (look == "enemyRotate") {
        eachTile([&](int, int, int k) {
            if (k == 0) {
                c.glow(ringShape(16, 16, 12, 1), {0.5f, 0.8f, 1.0f}, 2.0f, 0.6f);
                c.fill(ringShape(16, 16, 12, 2.5f), {0.3f, 0.6f, 1.0f});
                for (int i = 0; i < 6; ++i) {
                    float a = 2 * kPi * i / 6;
                    c.fill(capsule(16, 16, 16 + std::cos(a) * 12, 16 + std::sin(a) * 12, 1.2f),
                           {0.7f, 0.9f, 1.0f});
                }
            } else {
                c.fill(starShape(16, 16, 3, 11, 4), {1.0f, 0.5f, 0.8f}, 0.9f);
                c.fill(circle(16, 16, 3.5f), kWhite);
            }
        });
    } else if (look == "burst") {
        eachTile([&](int, int, int k) {
            // The index over 4 runs from 0 to 1 across five cells, turning the colour from orange
            // to pale blue. Meanwhile the streak widens and shortens: the light layer goes from
            // 2.5 by 60 to 7.5 by 44.
            Rgb col = mix({1.0f, 0.7f, 0.3f}, {0.6f, 0.8f, 1.0f}, k / 4.0f);
            float rx = 5.0f + k * 2.5f;
            c.glow(ellipse(20, 70, rx * 0.6f, 50), col, 5.0f, 0.8f);
            c.fill(ellipse(20, 70, rx * 0.5f, 60 - k * 4.0f), light(col, 0.6f), 0.8f);
            c.fill(ellipse(20, 70, rx * 0.2f, 40), kWhite, 0.9f);
        });
    } else if (look == "gauge") {
        // Param 0 is the bar's filling, shaded over 4 rows; other values give the frame, a light
        // box with a dark one a pixel smaller on top.
        if (e.param == 0) {
            c.paint([](float, float y, Rgb& out, float& a) {
                out = mix({0.6f, 1.0f, 0.6f}, {0.1f, 0.7f, 0.2f}, y / 4);
                a = 1;
                return true;
            });
        } else {
            float w = static_cast<float>(e.width);
            c.fill(box(w / 2, 3, w / 2, 3), {0.9f, 0.9f, 0.95f});
            c.fill(box(w / 2, 3, w / 2 - 1, 2), {0.1f, 0.1f, 0.15f});
        }
    } else if (look == "appear") {
        Rgb col{1.0f, 0.35f, 0.3f};
        magicCircle(c, 48, 48, 44, 6, col);
        c.text("!", 48, 48, 34, kWhite, 40, dark(col, 0.4f), 2.0f);
    } else if (look == "flash") {
        c.glow(circle(32, 32, 6), kWhite, 8.0f, 0.9f);
        c.fill(starShape(32, 32, 8, 30, 6), kWhite, 0.5f);
    } else if (look == "laserRoot") {
        eachTile([&](int, int, int k) {
            Rgb col = k == 0 ? Rgb{1.0f, 0.35f, 0.5f} : Rgb{0.35f, 0.6f, 1.0f};
            c.glow(circle(70, 70, 20), col, 14.0f, 0.8f);
            c.fill(ringShape(70, 70, 48, 2.5f), light(col, 0.4f), 0.9f);
            // The turn by k makes the second cell's star stand differently from the first's.
            c.fill(starShape(70, 70, 6, 46, 20, k * 0.3f), col, 0.4f);
            c.fill(circle(70, 70, 16), kWhite);
        });
    } else if (look == "laserBody") {
        eachTile([&](int, int, int k) {
            // The same two colours as in laserRoot, so a body matches the root with the same cell
            // index. Change them together.
            Rgb col = k == 0 ? Rgb{1.0f, 0.35f, 0.5f} : Rgb{0.35f, 0.6f, 1.0f};
            c.paint([&](float x, float y, Rgb& out, float& a) {
                float u = std::fabs(x - 30) / 30;
                // Fades both ends over 20 pixels. The 920 and the half width of 30 are the cell's
                // expected size, not read from the entry.
                float ends = std::min(1.0f, std::min(y, 920 - y) / 20);
                // A curve that stays full near the axis: 15 pixels out, u = 0.5 still leaves 0.75.
                // The white core is gone by 12 pixels.
                a = std::max(0.0f, 1.0f - u * u) * ends;
                out = mix(col, kWhite, std::max(0.0f, 1.0f - 2.5f * u));
                return a > 0;
            });
        });
    } else if (look == "playerRing") {
        Rgb col{0.6f, 0.9f, 1.0f};
        c.glow(ringShape(64, 64, 56, 1), col, 3.0f, 0.6f);
        c.fill(ringShape(64, 64, 56, 1.5f), col, 0.9f);
        c.fill(ringShape(64, 64, 46, 0.8f), col, 0.6f);
        for (int i = 0; i < 12; ++i) {
            float a = 2 * kPi * i / 12;
            // Radius 51 lies midway between the rings at 46 and 56.
            c.fill(starShape(64 + std::cos(a) * 51, 64 + std::sin(a) * 51, 4, 4, 1.3f, a), kWhite, 0.9f);
        }
    } else if (look == "hitMark") {
        c.glow(circle(32, 32, 4), {1.0f, 0.3f, 0.3f}, 4.0f, 0.7f);
        c.fill(ringShape(32, 32, 10, 1.2f), {1.0f, 0.3f, 0.3f});
        c.fill(circle(32, 32, 5.5f), {1.0f, 0.2f, 0.2f});
        c.fill(circle(32, 32, 4), kWhite);
        for (int i = 0; i < 4; ++i) {
            float a = kPi / 2 * i + kPi / 4;
            c.fill(capsule(32 + std::cos(a) * 15, 32 + std::sin(a) * 15, 32 + std::cos(a) * 26,
                           32 + std::sin(a) * 26, 1.2f),
                   {1.0f, 0.5f, 0.5f}, 0.8f);
        }
    } else if (look == "graze") {
        c.glow(circle(8, 8, 1.5f), kWhite, 2.0f, 0.9f);
        c.fill(starShape(8, 8, 4, 7, 1.5f), kWhite, 0.8f);
    } else if (look == "shot") {
        Rgb col = e.param == 0 ? Rgb{1.0f, 0.4f, 0.5f} : Rgb{0.5f, 0.8f, 1.0f};
        float h = static_cast<float>(e.height);
        c.glow(capsule(12, 8, 12, h - 8, 3), col, 3.0f, 0.7f);
        c.fill(capsule(12, 6, 12, h - 6, 5), col, 0.85f);
        c.fill(capsule(12, 9, 12, h - 12, 2.5f), kWhite);
    } else if (look == "orb") {
        Rgb col{0.9f, 0.3f, 0.3f};
        c.glow(circle(16, 16, 9), col, 3.0f, 0.6f);
        c.fill(circle(16, 16, 11), col);
        // A two-tone orb: a white half swirled into the red.
        c.fill(subtract(unite(subtract(circle(16, 16, 11), box(16, 22, 12, 6)), circle(16, 21.5f, 5.5f)),
                        circle(16, 10.5f, 5.5f)),
               kWhite);
        // Each dot marks the centre of a lobe. The upper lobe was cut out of the white and shows
        // red, so its dot is white; the lower lobe is white and takes a red one.
        c.fill(circle(16, 10.5f, 1.8f), kWhite);
        c.fill(circle(16, 21.5f, 1.8f), col);
    } else if (look == "beamCells") {
        eachTile([&](int, int, int k) {
            Rgb col = e.param == 0 ? Rgb{0.9f, 0.4f, 1.0f} : Rgb{1.0f, 0.85f, 0.4f};
            float cw = static_cast<float>(tw), ch = static_cast<float>(th);
            // Varies the beam's width from cell to cell, so the half width stays between 0.65 and
            // 0.95 of the cell's. Cell 0 has 0.8, cell 1 about 0.94.
            float wob = 0.15f * std::sin(k * 1.3f);
            c.paint([&](float x, float y, Rgb& out, float& a) {
                float u = std::fabs(x - cw / 2) / (cw / 2 * (0.8f + wob));
                // Zero at the top and bottom of a cell and 1 in the middle, so the brightness
                // factor goes from 0.6 up to 1 and back.
                float v = std::sin(kPi * y / ch);
                a = std::max(0.0f, 1.0f - u * u) * (0.6f + 0.4f * v);
                out = mix(col, kWhite, std::max(0.0f, 1.0f - 2.0f * u));
                return a > 0;
            });
        });
    } else if (look == "glowBall") {
        // Drawn here at the picture's own scale; the glowBall function is not used for this look.
        float r = e.width / 2.0f;
        Rgb col = e.param == 0 ? Rgb{1.0f, 0.85f, 0.4f} : Rgb{1.0f, 0.9f, 0.95f};
        c.glow(circle(r, r, r * 0.15f), col, r * 0.25f, 1.0f);
        c.fill(circle(r, r, r * 0.2f), kWhite);
    } else if (look == "laserMain") {
        c.paint([](float x, float y, Rgb& out, float& a) {
            float u = std::fabs(x - 32) / 32;
            // The strength ripples along the beam between 0.7 and 1, repeating about every 63
            // pixels.
            a = std::max(0.0f, 1.0f - u * u) * (0.85f + 0.15f * std::sin(y * 0.1f));
            out = mix({1.0f, 0.8f, 0.3f}, kWhite, std::max(0.0f, 1.0f - 2.0f * u));
            return a > 0;
        });
    } else if (look == "hpRing") {
        // Param holds two choices: 0 and 1 are the blue back and front, 2 and 3 the red ones. Back
        // and front share radius 88, so they line up when laid over each other.
        bool spell = e.param >= 2, front = e.param % 2 == 1;
        Rgb col = spell ? Rgb{1.0f, 0.35f, 0.45f} : Rgb{0.45f, 0.7f, 1.0f};
        if (front) {
            c.glow(ringShape(96, 96, 88, 1.5f), col, 2.5f, 0.7f);
            c.fill(ringShape(96, 96, 88, 3), light(col, 0.5f));
        } else {
            c.fill(ringShape(96, 96, 88, 5), {0.05f, 0.05f, 0.1f}, 0.6f);
            c.fill(ringShape(96, 96, 88, 5), dark(col, 0.5f), 0.35f);
        }
    } else if (look == "bossPos") {
        Rgb col{1.0f, 0.3f, 0.35f};
        c.fill(polygon({40, 4, 58, 22, 22, 22}), col);
        c.text("BOSS", 40, 31, 14, kWhite, 76, dark(col, 0.5f), 1.5f);
    } else if (look == "bossRing") {
        if (e.param == 0) {
            magicCircle(c, 128, 128, 124, 6, {0.9f, 0.3f, 0.5f});
        } else {
            Rgb col{0.6f, 0.5f, 1.0f};
            c.glow(ringShape(128, 128, 112, 2), col, 6.0f, 0.8f);
            c.fill(starShape(128, 128, 12, 118, 90), col, 0.25f);
        }
    } else if (look == "launcher") {
        launcher(c, e.param);
    } else if (look == "item") {
        // The letter goes to all cells, but itemCell uses it in cell 0 alone.
        eachTile([&](int, int, int k) { itemCell(c, e.param, k, e.text); });
    } else if (look == "board") {
        board(c);
    } else if (look == "star") {
        Rgb col = e.param ? Rgb{1.0f, 0.4f, 0.45f} : Rgb{1.0f, 0.9f, 0.4f};
        c.fill(starShape(8, 8.5f, 5, 7.5f, 3.2f), dark(col, 0.5f));
        c.fill(starShape(8, 8.5f, 5, 6, 2.5f), col);
    } else if (look == "labels" || look == "digits") {
        std::vector<std::string> t = cells(e.text);
        static const Rgb tints[3] = {{1.0f, 0.85f, 0.5f}, {0.7f, 1.0f, 0.8f}, {0.85f, 0.8f, 1.0f}};
        eachTile([&](int, int, int k) {
            Rgb col = look == "digits" ? Rgb{1.0f, 1.0f, 1.0f} : tints[e.param % 3];
            // Labels with param 1 take a colour by cell, green, light blue and then red, in place
            // of the tint shared by the whole sheet.
            if (e.param == 1 && look == "labels")
                col = k == 0 ? Rgb{0.5f, 1.0f, 0.6f} : k == 1 ? Rgb{0.5f, 0.8f, 1.0f} : Rgb{1.0f, 0.5f, 0.5f};
            float size = th * 0.82f;
            // Cells beyond the last piece of text get an empty string, so a short list leaves them
            // blank, and surplus pieces are ignored.
            c.text(k < static_cast<int>(t.size()) ? t[k] : "", tw / 2.0f, th / 2.0f, size, col, tw - 2.0f,
                   {0.05f, 0.05f, 0.15f}, th >= 30 ? 2.0f : 1.5f);
        });
    } else if (look == "appIcon") {
        appIcon(c);
    } else if (look == "icon") {
        Rgb col = e.param ? Rgb{1.0f, 0.75f, 0.3f} : Rgb{0.5f, 0.75f, 1.0f};
        c.fill(box(16, 16, 15, 15, 5), dark(col, 0.6f));
        c.fill(box(16, 16, 13, 13, 4), dark(col, 0.2f));
        c.text(e.text, 16, 16, 20, kWhite, 26, dark(col, 0.7f), 1.5f);
        if (e.param) c.fill(starShape(26, 6, 4, 5, 1.5f), {1.0f, 1.0f, 0.8f});
    } else if (look == "spellcard") {
        static const Rgb cols[6] = {{0.45f, 0.3f, 0.75f}, {1.0f, 0.5f, 0.2f},  {0.5f, 0.7f, 0.95f},
                                    {0.2f, 0.35f, 0.8f},  {0.9f, 0.25f, 0.3f}, {0.7f, 0.3f, 0.9f}};
        Rgb col = cols[e.param % 6];
        c.glow(box(200, 200, 120, 170, 12), col, 8.0f, 0.5f);
        c.fill(box(200, 200, 125, 175, 14), light(col, 0.8f));
        c.fill(box(200, 200, 118, 168, 10), dark(col, 0.3f));
        // Params 0, 1 and 2 give 5, 6 and 7 points and then repeat. As the colours repeat every
        // six, a colour always comes with the same star.
        magicCircle(c, 200, 180, 100, 5 + e.param % 3, light(col, 0.5f));
        c.text(e.text, 200, 330, 40, kWhite, 220, dark(col, 0.7f), 2.5f);
    } else if (look == "banner" || look == "menuLabel" || look == "borderLine") {
        float w = static_cast<float>(e.width), h = static_cast<float>(e.height);
        Rgb col{0.3f, 0.5f, 1.0f};
        Rgb textCol = kWhite;
        if (look == "borderLine") {
            col = {1.0f, 0.85f, 0.3f};
            // The picture is placed with its top edge on the collection line.
            c.fill(box(w / 2, 1.5f, w / 2, 1.2f), col, 0.8f);
            c.glow(box(w / 2, 1.5f, w / 2, 0.5f), col, 3.0f, 0.4f);
            c.text(e.text, w / 2, h / 2 + 3, h * 0.6f, light(col, 0.5f), w * 0.6f, {0.2f, 0.1f, 0.0f}, 1.5f);
            // Leaves before the banner code, which would otherwise draw a second glow and text
            // over this one.
            return true;
        }
        if (look == "menuLabel") {
            c.fill(box(w / 2, h / 2, w / 2 - 2, h / 2 - 6, 8), {0.05f, 0.05f, 0.2f}, 0.55f);
            c.text(e.text, w / 2, h / 2, h * 0.62f, kWhite, w - 24, {0.1f, 0.1f, 0.35f}, 2.0f);
            return true;
        }
        // The backing plates are drawn inside the switch because the glow and lettering that
        // follow must lie on top of them. Other params keep the blue glow and white text set
        // above.
        switch (e.param) {
            case 1:  // spell card lettering
                col = {1.0f, 0.3f, 0.3f};
                textCol = {1.0f, 0.92f, 0.5f};
                break;
            case 2:  // last spell
                col = {0.9f, 0.1f, 0.2f};
                c.fill(box(w / 2, h / 2, w / 2, h * 0.36f), {0.3f, 0.0f, 0.05f}, 0.65f);
                // The two bars border the plate: at a height of 100 the plate covers 14 to 86, and
                // the bars 10 to 14 and 86 to 90.
                c.fill(box(w / 2, h * 0.12f, w / 2, 2), col);
                c.fill(box(w / 2, h * 0.88f, w / 2, 2), col);
                break;
            case 3:  // chapter clear
                col = {0.3f, 0.6f, 1.0f};
                c.fill(box(w / 2, h / 2, w / 2, h * 0.4f, h * 0.2f), {0.0f, 0.05f, 0.2f}, 0.6f);
                break;
            case 4:  // continue
                col = {0.9f, 0.6f, 1.0f};
                break;
            default:
                break;
        }
        c.glow(box(w / 2, h / 2, w * 0.3f, h * 0.15f), col, h * 0.2f, 0.35f);
        c.text(e.text, w / 2, h / 2, h * 0.62f, textCol, w - 16, dark(col, 0.5f), h > 80 ? 3.0f : 2.0f);
    } else {
        return false;
    }
    return true;
}

}  // namespace datagen

/*
 * Paints the story pictures from simple shapes and lists the files they belong to. storyEntries()
 * builds the table once, giving each row a path, a size, a look name and a packed number;
 * drawStoryPicture() matches the look, unpacks the number and hands the canvas to one of the
 * painters above it. Painters work back to front, so the order of fills decides what stays
 * visible. Those that narrow the drawing tile set it back to the whole canvas before they return.
 * The speaker table supplies colours to the portraits and also to the small figures in comics and
 * framed pictures.
 */
#include "StoryArt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <string>

#include "menu/ComicPages.h"

namespace datagen {

namespace {

const Rgb kInk{0.08f, 0.08f, 0.1f};

// ---- the talk portraits ------------------------------------------------------------------------

struct Speaker {
    // Becomes a directory name under dat/image/talk/, while name is drawn on the portrait's plate.
    const char* folder;
    const char* name;
    Rgb hair, dress, eyes;
    bool ears;  // the fox has ears on her head
};

// The row number is the speaker index packed into the face entries. Scenes and framed pictures
// also pick a row with seed % 7, so a change in the row count has to reach those places and the
// loop in storyEntries().
const Speaker kSpeakers[7] = {
    {"00.lirna", "リルナ", {0.95f, 0.82f, 0.45f}, {0.3f, 0.45f, 0.9f}, {0.2f, 0.4f, 0.8f}, false},
    {"01.mirte", "ミルテ", {0.95f, 0.55f, 0.2f}, {0.85f, 0.3f, 0.25f}, {0.7f, 0.35f, 0.1f}, true},
    {"02.seren", "セレン", {0.55f, 0.8f, 0.95f}, {0.25f, 0.6f, 0.75f}, {0.1f, 0.45f, 0.6f}, false},
    {"03.kagura", "カグラ", {0.15f, 0.12f, 0.2f}, {0.9f, 0.9f, 0.95f}, {0.6f, 0.1f, 0.2f}, false},
    {"04.noa", "ノア", {0.45f, 0.3f, 0.2f}, {0.2f, 0.3f, 0.5f}, {0.3f, 0.5f, 0.3f}, false},
    {"05.verda", "ヴェルダ", {0.5f, 0.35f, 0.8f}, {0.2f, 0.12f, 0.3f}, {0.75f, 0.2f, 0.6f}, false},
    {"06.orca", "オルカ", {0.85f, 0.85f, 0.9f}, {0.15f, 0.15f, 0.2f}, {0.3f, 0.3f, 0.9f}, false},
};

// Shares its index with kFaceWords and kExpressions: row n names the file, supplies the caption
// and sets the features of the same face. Reorder all three together.
const char* const kFaceFiles[16] = {
    "00.default", "01.ikari",    "02.komatta",       "03.mu",
    "04.odoroki", "05.niconico", "06.kiri",          "07.kyoton",
    "08.akire",   "09.ehhen",    "10.shobon",        "11.doya",
    "12.keikai",  "13.aseri",    "14.aseriCloseEye", "15.defaultCloseEye",
};
const char* const kFaceWords[16] = {
    "ふつう", "怒り",     "困った",   "むっ",   "驚き", "にこにこ", "きりっ",       "きょとん",
    "呆れ",   "えっへん", "しょぼん", "ドヤ顔", "警戒", "焦り",     "焦り・目閉じ", "ふつう・目閉じ"};

// How an expression sets the eyes, brows and mouth.
struct Expression {
    float eyeOpen;   // 0 closed line, 1 normal, 1.4 wide
    float brow;      // tilt of the brows: + angry (inner end down), - worried
    int mouth;       // 0 small smile, 1 flat, 2 open o, 3 wide smile, 4 frown, 5 wavy
    bool happyEyes;  // closed upward arcs
    bool sweat;
};
// Rows 14 and 15 have eyeOpen 0 and so get closed lines. Rows 5 and 9 set happyEyes, which
// portrait() tests first, so their eyeOpen has no effect.
const Expression kExpressions[16] = {
    {1.0f, 0.0f, 0, false, false},   {1.0f, 0.45f, 4, false, false},  {1.0f, -0.4f, 5, false, false},
    {0.5f, 0.15f, 1, false, false},  {1.4f, -0.2f, 2, false, false},  {1.0f, 0.0f, 3, true, false},
    {0.7f, 0.25f, 1, false, false},  {0.6f, 0.0f, 2, false, false},   {0.45f, 0.0f, 1, false, false},
    {1.0f, 0.1f, 3, true, false},    {0.8f, -0.45f, 4, false, false}, {0.6f, 0.2f, 3, false, false},
    {0.55f, 0.35f, 1, false, false}, {1.1f, -0.3f, 5, false, true},   {0.0f, -0.3f, 5, false, true},
    {0.0f, 0.0f, 0, false, false},
};

// Coordinates are fixed for the 480 by 640 canvas that the face entries ask for. Both indices go
// straight into the tables, so speaker must be 0..6 and face 0..15.
void portrait(Canvas& c, int speaker, int face) {
    const Speaker& s = kSpeakers[speaker];
    const Expression& x = kExpressions[face];
    const Rgb skin{1.0f, 0.88f, 0.8f};
    const float cx = 240.0f, hy = 250.0f;
    // Hair at the back, shoulders and dress, neck.
    c.fill(ellipse(cx, hy + 70, 150, 200), dark(s.hair, 0.1f));
    c.fill(ellipse(cx, 620, 200, 150), s.dress);
    c.fill(polygon({cx - 60, 470, cx + 60, 470, cx + 25, 560, cx - 25, 560}), light(s.dress, 0.5f));
    c.fill(box(cx, 400, 32, 60, 10), skin);
    // Head, fringe, ears.
    c.fill(ellipse(cx, hy, 118, 130), skin);
    // The fringe spans hy - 150 to hy - 10 and goes over the head, leaving the face bare below it.
    // Eyes and brows come later because the brows, at hy - 32, would otherwise vanish under this
    // hair.
    c.fill(ellipse(cx, hy - 80, 135, 70), s.hair);
    c.fill(ellipse(cx - 95, hy - 10, 40, 110, 0.15f), s.hair);
    c.fill(ellipse(cx + 95, hy - 10, 40, 110, -0.15f), s.hair);
    if (s.ears) {
        c.fill(polygon({cx - 110, hy - 110, cx - 60, hy - 130, cx - 110, hy - 210}), s.hair);
        c.fill(polygon({cx + 110, hy - 110, cx + 60, hy - 130, cx + 110, hy - 210}), s.hair);
    }
    // Eyes.
    for (int side = -1; side <= 1; side += 2) {
        // side is -1 for the left eye and 1 for the right, so one set of offsets serves both.
        const float ex = cx + side * 45.0f, ey = hy + 10.0f;
        if (x.happyEyes) {
            // Cutting away the same ellipse moved 8 lower leaves a thin crescent along the top,
            // which reads as an upward arc.
            c.fill(subtract(ellipse(ex, ey + 6, 24, 18), ellipse(ex, ey + 14, 24, 18)), kInk);
        } else if (x.eyeOpen <= 0.0f) {
            c.fill(box(ex, ey + 6, 22, 3, 3), kInk);
        } else {
            // Only the height follows eyeOpen: 1.0 gives 26, 1.4 gives 36.4 and 0.45 gives 11.7.
            const float ry = 26.0f * x.eyeOpen;
            c.fill(ellipse(ex, ey, 20, ry), kWhite);
            // Iris and pupil shrink with the eye, and the floors keep their radii positive. At
            // eyeOpen 0.45 the iris is 5.7 high and the pupil 4.68; the iris floor of 4 would take
            // over below about 0.38.
            c.fill(ellipse(ex, ey + 2, 14, std::max(4.0f, ry - 6)), s.eyes);
            c.fill(ellipse(ex, ey + 2, 6, std::max(2.0f, ry * 0.4f)), kInk);
            c.fill(circle(ex - 5, ey - ry * 0.35f, 4), kWhite);
            // Narrowed eyes get a lid bar along the upper rim. Of the open eyes, those at 1.0 and
            // above go without it.
            if (x.eyeOpen < 0.9f) c.fill(box(ex, ey - ry, 24, 4, 2), dark(s.hair, 0.4f));
        }
        // Brow: the inner end drops for anger, rises for worry.
        const float tilt = -x.brow * static_cast<float>(side);
        c.fill(box(ex, ey - 42, 24, 4, 3, tilt), dark(s.hair, 0.45f));
    }
    // Mouth.
    const float my = hy + 75.0f;
    const Rgb mouth{0.75f, 0.3f, 0.35f};
    switch (x.mouth) {
        case 0:
            // The ellipse cut away sits 5 higher, so the lower rim remains and the mouth curves up
            // at the ends. Case 4 cuts from below instead and keeps the upper rim.
            c.fill(subtract(ellipse(cx, my - 4, 16, 10), ellipse(cx, my - 9, 16, 10)), mouth);
            break;
        case 1:
            c.fill(box(cx, my, 14, 2.5f, 2), mouth);
            break;
        case 2:
            c.fill(ellipse(cx, my, 10, 13), mouth);
            break;
        case 3:
            // The box removes everything above my, leaving a flat-topped open mouth about 16 deep.
            c.fill(subtract(ellipse(cx, my - 2, 26, 18), box(cx, my - 14, 30, 14)), mouth);
            break;
        case 4:
            c.fill(subtract(ellipse(cx, my + 8, 16, 10), ellipse(cx, my + 13, 16, 10)), mouth);
            break;
        default:
            // Three short strokes form a zigzag. Each starts where the last one ended: the first
            // runs from my - 3 to my + 3, the second back up, the third down again.
            for (int k = 0; k < 3; ++k)
                c.fill(capsule(cx - 18 + k * 12, my + (k % 2 ? 3 : -3), cx - 6 + k * 12,
                               my + (k % 2 ? -3 : 3), 2.2f),
                       mouth);
            break;
    }
    // A circle joined with a triangle above it makes one drop shape. Filling the union once keeps
    // the 0.9 opacity even where the two overlap.
    if (x.sweat)
        c.fill(unite(circle(cx + 110, hy - 40, 14),
                     polygon({cx + 97, hy - 44, cx + 123, hy - 44, cx + 110, hy - 75})),
               {0.6f, 0.85f, 1.0f}, 0.9f);
    // Who and which face, for whoever looks at the stand-in.
    c.fill(box(cx, 612, 170, 22, 8), {0, 0, 0}, 0.5f);
    c.text(std::string(s.name) + "　" + kFaceWords[face], cx, 612, 26, kWhite, 330, {0, 0, 0}, 1.5f);
}

// Sizes itself to the canvas, as it serves both the 772 by 140 talk boxes and the 1200 by 90 slide
// caption. heroine selects blue over red.
void talkBox(Canvas& c, bool heroine, bool nameLine) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const Rgb col = heroine ? Rgb{0.15f, 0.3f, 0.8f} : Rgb{0.8f, 0.18f, 0.2f};
    c.fill(box(w / 2, h / 2, w / 2 - 2, h / 2 - 2, 16), dark(col, 0.55f), 0.78f);
    // Subtracting a box 4 smaller on each side leaves a border ring 4 pixels wide; its inner
    // corner radius shrinks too.
    c.fill(subtract(box(w / 2, h / 2, w / 2 - 4, h / 2 - 4, 14), box(w / 2, h / 2, w / 2 - 8, h / 2 - 8, 12)),
           light(col, 0.4f), 0.9f);
    // The rule under the name has fixed coordinates, x 24..216 and y 56..60, which suit the talk
    // boxes but not the caption strip, so that one turns it off.
    if (nameLine) c.fill(box(120, 58, 96, 2, 1.0f), light(col, 0.5f), 0.7f);
}

// ---- comic pages ---------------------------------------------------------------------------------

const char* const kComicTitles[COMIC_BOOKS] = {"オープニング",    "エンディング",       "6章オープニング",
                                               "6章エンディング", "最終章オープニング", "最終章エンディング"};

// A small scene inside a panel: a horizon, a figure and a speech bubble.
void panelScene(Canvas& c, float w, float h, int seed, float scale, const std::string& words) {
    // seed % 5 gives five steps from 0 to 0.8, so the sky never quite reaches the darker colour.
    const Rgb sky = mix({0.75f, 0.85f, 0.95f}, {0.25f, 0.3f, 0.5f}, static_cast<float>(seed % 5) / 5.0f);
    c.fill(box(w / 2, h * 0.35f, w / 2, h * 0.35f), sky);
    c.fill(box(w / 2, h * 0.85f, w / 2, h * 0.15f), {0.55f, 0.65f, 0.45f});
    // Places the figure at one of ten positions between 0.3 and 0.66 of the width. Seed 3 gives
    // 111 % 10 = 1, hence 0.34.
    const float fx = w * (0.3f + 0.4f * static_cast<float>((seed * 37) % 10) / 10.0f);
    // Figure sizes are written for a panel whose shorter side is 420 and scale from there, so the
    // figure keeps its proportions in wide or narrow panels.
    const float s = std::min(w, h) / 420.0f;
    const Rgb dress = kSpeakers[seed % 7].dress;
    c.fill(ellipse(fx, h * 0.72f, 60 * s, 110 * s), dress);
    c.fill(circle(fx, h * 0.72f - 150 * s, 55 * s), {1.0f, 0.88f, 0.8f});
    c.fill(ellipse(fx, h * 0.72f - 185 * s, 62 * s, 32 * s), kSpeakers[seed % 7].hair);
    // The bubble goes to the half away from the figure: a figure at 0.34 of the width gets its
    // bubble at 0.7.
    const float bx = fx < w / 2 ? w * 0.7f : w * 0.3f, by = h * 0.25f;
    c.fill(ellipse(bx, by, w * 0.26f, h * 0.14f), kWhite);
    c.fill(subtract(ellipse(bx, by, w * 0.26f, h * 0.14f), ellipse(bx, by, w * 0.26f - 4, h * 0.14f - 4)),
           kInk);
    // Dividing by the zoom offsets the camera's magnification. At zoom 2 the letters are 19.8 high
    // on the page and so about 39.6 when magnified, the same as at zoom 1.
    c.text(words, bx, by, 44.0f / scale * 0.9f, kInk, w * 0.45f, kWhite, 0.0f);
}

// Paints the paper, then one panel per camera point in reading order, so a later panel covers an
// earlier one where they overlap. The book must be a valid index and the page lie within its page
// count.
void comicPage(Canvas& c, int book, int page) {
    const ComicBook& b = comicBooks[book];
    const float W = static_cast<float>(c.width()), H = static_cast<float>(c.height());
    c.paint([&](float, float y, Rgb& col, float& a) {
        col = mix({0.97f, 0.95f, 0.9f}, {0.9f, 0.87f, 0.8f}, y / H);
        a = 1.0f;
        return true;
    });
    // The points of a whole book lie in one flat array, so a page's first point is the sum of the
    // counts before it. With counts 3, 4 and 5, page 2 starts at point 7.
    int first = 0;
    for (int p = 0; p < page; ++p) first += b.pointCounts[p];
    const int count = b.pointCounts[page];
    for (int i = 0; i < count; ++i) {
        const ComicPagePoint& pt = b.points[first + i];
        // The panel is what the camera shows at this point, a little inset, kept on the page.
        const float cx = W / 2 + static_cast<float>(pt.x), cy = H / 2 + static_cast<float>(pt.y);
        // Half the visible area: 860 by 620 at zoom 1, 430 by 310 at zoom 2.
        const float hw = 430.0f / pt.zoom, hh = 310.0f / pt.zoom;
        // Clamping keeps a 30 pixel margin on the page. With cx 200 at zoom 1 the left edge would
        // be -230 and becomes 30, while the right edge stays at 630, so the panel gets narrower
        // rather than shifting.
        const int x0 = std::max(30, static_cast<int>(cx - hw)), y0 = std::max(30, static_cast<int>(cy - hh));
        const int x1 = std::min(c.width() - 30, static_cast<int>(cx + hw));
        const int y1 = std::min(c.height() - 30, static_cast<int>(cy + hh));
        // Panels clamped to a sliver are dropped along with their number. The later ones keep
        // theirs, since the number comes from i. This test also ensures that the 8 pixel inset
        // below leaves a positive size.
        if (x1 - x0 < 40 || y1 - y0 < 40) continue;
        const float pw = static_cast<float>(x1 - x0), ph = static_cast<float>(y1 - y0);
        // Inside a tile coordinates start at its corner, so the panel is drawn from 0 to pw and
        // ph.
        c.setTile(x0, y0, x1 - x0, y1 - y0);
        c.fill(box(pw / 2, ph / 2, pw / 2, ph / 2), kInk);
        // The inner tile is 8 smaller on each side, and the ink left uncovered around it becomes
        // the panel's frame.
        c.setTile(x0 + 8, y0 + 8, x1 - x0 - 16, y1 - y0 - 16);
        char words[128];
        std::snprintf(words, sizeof words, "%s %dページ", kComicTitles[book], page + 1);
        // The seed mixes book, page and panel, so neighbouring panels differ while repeated runs
        // give the same picture.
        panelScene(c, pw - 16, ph - 16, book * 31 + page * 7 + i, pt.zoom, words);
        // The panel's number sits where the camera centres.
        c.setTile(0, 0, c.width(), c.height());
        char number[32];
        std::snprintf(number, sizeof number, "コマ %d", i + 1);
        // Uses the unclamped cx and cy, so the badge marks the camera's true target even when the
        // panel was cut at the margin. Its size is divided by the zoom for the same reason as the
        // bubble text.
        c.fill(circle(cx, cy, 70.0f / pt.zoom), {1.0f, 0.95f, 0.6f}, 0.85f);
        c.text(number, cx, cy, 40.0f / pt.zoom, kInk, 130.0f / pt.zoom, kWhite, 2.0f);
    }
    c.setTile(0, 0, c.width(), c.height());
    char label[64];
    std::snprintf(label, sizeof label, "%s — %02d", b.folder, page);
    c.text(label, W - 200, H - 16, 24, {0.4f, 0.4f, 0.4f}, 380, kWhite, 0.0f);
}

// ---- backgrounds and pictures ----------------------------------------------------------------------

void starrySky(Canvas& c, Rgb top, Rgb bottom, int seed) {
    const float H = static_cast<float>(c.height());
    c.paint([&](float, float y, Rgb& col, float& a) {
        col = mix(top, bottom, y / H);
        a = 1.0f;
        return true;
    });
    // A small linear congruential generator. Unsigned arithmetic wraps by definition, so the
    // sequence does not depend on the platform's rand().
    unsigned s = 12345u + static_cast<unsigned>(seed) * 7919u;
    auto next = [&s] {
        s = s * 1103515245u + 12345u;
        // Takes bits 8 to 23, because the lowest bits of such a generator repeat after very few
        // steps. The result runs from 0 to 1 inclusive.
        return static_cast<float>((s >> 8) & 0xFFFF) / 65535.0f;
    };
    for (int i = 0; i < 60; ++i) {
        // The order of the next() calls is part of the picture: x, y and radius here, then opacity
        // at the fill. Moving one changes all stars after it. The 0.7 keeps them out of the lowest
        // part of the sky.
        const float x = next() * static_cast<float>(c.width()), y = next() * H * 0.7f,
                    r = 1.0f + next() * 2.0f;
        // A 16 by 16 tile surrounds each star. Away from the edges the star sits 8 to 9 pixels in,
        // so its radius of at most 3 fits. At the left and top the corner clamps to 0; at the
        // right the tile is cut to the canvas.
        const int ix = std::max(0, static_cast<int>(x - 8)), iy = std::max(0, static_cast<int>(y - 8));
        const int tw = std::min(16, c.width() - ix), th = std::min(16, c.height() - iy);
        if (tw <= 0 || th <= 0) continue;
        c.setTile(ix, iy, tw, th);
        c.fill(circle(x - static_cast<float>(ix), y - static_cast<float>(iy), r), {1.0f, 1.0f, 0.9f},
               0.4f + 0.5f * next());
    }
    // Callers go on drawing in canvas coordinates, so the last star's tile must not stay in force.
    c.setTile(0, 0, c.width(), c.height());
}

// Laid out for 1280 by 960. The text area covers x 22..913 and y 64..888; the picture frame is 352
// by 452 outside and 344 by 444 inside, enough for a 330 by 440 story picture.
void storyBoard(Canvas& c) {
    starrySky(c, {0.02f, 0.02f, 0.08f}, {0.06f, 0.05f, 0.15f}, 3);
    // The text area and the picture frame of a story page.
    c.fill(box(467.5f, 476, 445.5f, 412, 10), {0.0f, 0.0f, 0.05f}, 0.75f);
    c.fill(subtract(box(467.5f, 476, 445.5f, 412, 10), box(467.5f, 476, 441.5f, 408, 8)),
           {0.5f, 0.55f, 0.8f});
    c.fill(box(1093, 286, 176, 226, 6), {0.0f, 0.0f, 0.05f}, 0.75f);
    c.fill(subtract(box(1093, 286, 176, 226, 6), box(1093, 286, 172, 222, 5)), {0.5f, 0.55f, 0.8f});
}

void arrow(Canvas& c) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    // The third point lies at 0.65 of the height, above the two lower corners, which notches the
    // base of this upward arrow.
    c.fill(polygon({w / 2, 2, w - 2, h - 2, w / 2, h * 0.65f, 2, h - 2}), {0.9f, 0.9f, 1.0f});
}

// Positions are fractions of the canvas, so one painter serves portrait pages, wide slides and
// end-roll pictures. The seed varies sky, stars, houses and figure, while the label is passed
// separately.
void framedPicture(Canvas& c, int seed, const std::string& label, bool opaque) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const Rgb top = mix({0.1f, 0.12f, 0.35f}, {0.35f, 0.15f, 0.3f}, static_cast<float>(seed % 7) / 7.0f);
    starrySky(c, top, light(top, 0.3f), seed);
    // Hills and a few houses with lit windows.
    c.fill(ellipse(w * 0.3f, h * 1.05f, w * 0.6f, h * 0.3f), {0.08f, 0.12f, 0.1f});
    c.fill(ellipse(w * 0.8f, h * 1.1f, w * 0.5f, h * 0.3f), {0.05f, 0.09f, 0.08f});
    for (int k = 0; k < 3; ++k) {
        // Stepping by 3 modulo 4 gives three different slots out of four, so houses never share a
        // place. Seed 0 picks slots 0, 3 and 2, at 0.2, 0.95 and 0.7 of the width.
        const float hx = w * (0.2f + 0.25f * static_cast<float>((seed + k * 3) % 4)), hy = h * 0.86f;
        c.fill(box(hx, hy, w * 0.05f, h * 0.05f), {0.12f, 0.1f, 0.1f});
        c.fill(
            polygon({hx - w * 0.065f, hy - h * 0.045f, hx + w * 0.065f, hy - h * 0.045f, hx, hy - h * 0.11f}),
            {0.18f, 0.1f, 0.1f});
        c.fill(box(hx, hy, w * 0.012f, h * 0.015f), {1.0f, 0.85f, 0.4f});
    }
    const Speaker& s = kSpeakers[seed % 7];
    c.fill(ellipse(w * 0.5f, h * 0.62f, w * 0.07f, h * 0.13f), s.dress);
    c.fill(circle(w * 0.5f, h * 0.45f, w * 0.06f), {1.0f, 0.88f, 0.8f});
    c.fill(ellipse(w * 0.5f, h * 0.42f, w * 0.07f, w * 0.04f), s.hair);
    c.fill(box(w / 2, h * 0.12f, w * 0.45f, h * 0.06f, 6), {0, 0, 0}, 0.45f);
    c.text(label, w / 2, h * 0.12f, h * 0.07f, kWhite, w * 0.85f, {0, 0, 0}, 1.5f);
    // Slides pass true and fill the canvas to its edge; the other pictures get a 4 pixel light
    // border.
    if (!opaque)
        c.fill(subtract(box(w / 2, h / 2, w / 2, h / 2), box(w / 2, h / 2, w / 2 - 4, h / 2 - 4)),
               {0.8f, 0.8f, 0.95f});
}

// Kind 1 is the brighter row for the selected entry, kind 2 the brown title row, and other values
// give the plain row.
void replayCell(Canvas& c, int kind) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const Rgb col = kind == 1   ? Rgb{0.35f, 0.45f, 0.9f}
                    : kind == 2 ? Rgb{0.5f, 0.35f, 0.2f}
                                : Rgb{0.2f, 0.2f, 0.3f};
    c.fill(box(w / 2, h / 2, w / 2 - 1, h / 2 - 1, 4), dark(col, 0.3f), 0.8f);
    c.fill(subtract(box(w / 2, h / 2, w / 2 - 1, h / 2 - 1, 4), box(w / 2, h / 2, w / 2 - 3, h / 2 - 3, 3)),
           light(col, 0.4f));
    if (kind != 2) return;
    // The column heads over the cells' fields.
    struct Head {
        float x;
        const char* text;
    };
    // The x positions are pixels for the 1252 wide cell and do not scale with the canvas, unlike
    // the height and text size.
    const Head heads[] = {{20, "No."},   {190, "コメント"}, {360, "1"},    {391, "2"},      {422, "3"},
                          {453, "4"},    {484, "5"},        {515, "6"},    {546, "7"},      {577, "他"},
                          {630, "時間"}, {694, "ミス"},     {738, "ボム"}, {850, "スコア"}, {1200, "ver"}};
    for (const Head& hd : heads) c.text(hd.text, hd.x, h / 2, h * 0.6f, kWhite, 140, {0, 0, 0}, 1.0f);
}

// ---- the table ----------------------------------------------------------------------------------------

std::deque<std::string> gPaths;  // storage of the paths of storyEntries()
std::deque<std::string> gTexts;

// Returns a pointer that outlives the caller's string. push_back on a deque leaves existing
// elements where they are, so earlier pointers stay valid; a vector could move its strings and
// break them. Stored strings must not be changed or removed while entries are in use.
const char* keep(std::deque<std::string>& store, const std::string& s) {
    store.push_back(s);
    return store.back().c_str();
}

// Path and text pass through keep(), so callers may build them in local buffers. look does not,
// which is why callers give it a string literal.
Entry image(const std::string& path, int w, int h, const char* look, int param,
            const std::string& text = "") {
    return {keep(gPaths, path), Kind::Image, w, h, 1, 1, 0, look, param, keep(gTexts, text)};
}

}  // namespace

// Base names of the story pages and the labels on their pictures.
const char* const kStoryNames[12] = {"world", "nerisa", "breed", "lirna", "mayor", "1",
                                     "2",     "3",      "4",     "5",     "ex",    "ph"};
// Matched to kStoryNames by index, so both lists need the same order and length.
const char* const kStoryLabels[12] = {"世界",   "ネリサ星系", "種族", "リルナ",   "村長",       "ミルテ",
                                      "セレン", "カグラ",     "ノア", "ヴェルダ", "六章の四人", "オルカ"};

const std::vector<Entry>& storyEntries() {
    // The lambda runs once, on the first call, and later calls return the same vector. Building it
    // again would also append second copies to gPaths and gTexts.
    static const std::vector<Entry> entries = [] {
        std::vector<Entry> e;
        e.push_back(image("dat/image/talk/textBackBlue.png", 772, 140, "talkBox", 0));
        e.push_back(image("dat/image/talk/textBackRed.png", 772, 140, "talkBox", 1));
        // Speaker and face share one number: speaker 3 with face 5 gives 53, and
        // drawStoryPicture() gets them back as 53 / 16 = 3 and 53 % 16 = 5.
        for (int s = 0; s < 7; ++s)
            for (int f = 0; f < 16; ++f)
                e.push_back(
                    image(std::string("dat/image/talk/") + kSpeakers[s].folder + "/" + kFaceFiles[f] + ".png",
                          480, 640, "face", s * 16 + f));
        // Book and page are packed in base 100, so book 2 page 7 is 207. A book must stay at 100
        // pages or fewer, or its numbers would run into the next book's.
        for (int b = 0; b < COMIC_BOOKS; ++b)
            for (int p = 0; p < comicBooks[b].pageCount; ++p) {
                char path[96];
                std::snprintf(path, sizeof path, "dat/image/comic/%s/%02d.jpg", comicBooks[b].folder, p);
                e.push_back(image(path, COMIC_PAGE_WIDTH, COMIC_PAGE_HEIGHT, "comicPage", b * 100 + p));
            }
        e.push_back(image("dat/image/menu/back_dark_board.png", 1280, 960, "storyBoard", 0));
        e.push_back(image("dat/image/story/back.jpg", 1280, 960, "storyBack", 1));
        e.push_back(image("dat/image/story/arrow.png", 64, 40, "arrow", 0));
        // Starting at 40 gives these pages other seeds than the end-roll pictures, which use 20 to
        // 32.
        for (int i = 0; i < 12; ++i)
            e.push_back(image(std::string("dat/image/story/") + kStoryNames[i] + ".png", 330, 440, "picture",
                              40 + i, kStoryLabels[i]));
        // File numbers start at 00 and the labels at 1, so 00.jpg carries the number 1.
        for (int i = 0; i < 31; ++i) {
            char path[64], label[32];
            std::snprintf(path, sizeof path, "dat/image/storyPreGame/%02d.jpg", i);
            std::snprintf(label, sizeof label, "むかしむかし　%d", i + 1);
            e.push_back(image(path, 960, 720, "slide", i, label));
        }
        // Param 2 asks talkBox for the blue box without the name rule.
        e.push_back(image("dat/image/storyPreGame/txtBack.png", 1200, 90, "talkBox", 2));
        for (int i = 0; i < 13; ++i) {
            char path[64], label[32];
            std::snprintf(path, sizeof path, "dat/image/endroll/%02d.png", i);
            std::snprintf(label, sizeof label, "その後のひとこま　%d", i + 1);
            e.push_back(image(path, 600, 450, "picture", 20 + i, label));
        }
        e.push_back(
            image("dat/image/endroll/tobecontinued.png", 640, 160, "banner", 4, "つづく　To be continued"));
        // The music rows hold literals, which last for the whole program, so they need no keep().
        // They have no picture size, and drawStoryPicture() answers false for them.
        e.push_back({"dat/bgm/endroll/endroll.ogg", Kind::Music, 0, 0, 0, 0, 0, "music", 12, ""});
        e.push_back(image("dat/image/musicroom/title.png", 600, 120, "banner", 0, "ミュージックルーム"));
        e.push_back({"dat/bgm/game/7_0.ogg", Kind::Music, 0, 0, 0, 0, 0, "music", 6, ""});
        e.push_back(image("dat/image/menu/replay/cell.png", 1252, 34, "replayCell", 0));
        e.push_back(image("dat/image/menu/replay/cellSelected.png", 1252, 34, "replayCell", 1));
        e.push_back(image("dat/image/menu/replay/titleCell.png", 1252, 34, "replayCell", 2));
        return e;
    }();
    return entries;
}

// Returns true once a painter has run. For a look it does not know, such as "music" or "banner",
// it returns false and leaves the canvas untouched. Params are not range-checked, so entries
// should come from storyEntries().
bool drawStoryPicture(const Entry& e, Canvas& c) {
    // Copying into a string makes the comparisons below test the text rather than pointer values.
    const std::string look = e.look;
    if (look == "face") {
        portrait(c, e.param / 16, e.param % 16);
    } else if (look == "talkBox") {
        // Param 0 gives blue with the name rule, 1 red with it, and 2 blue without it.
        talkBox(c, e.param != 1, e.param != 2);
    } else if (look == "comicPage") {
        comicPage(c, e.param / 100, e.param % 100);
    } else if (look == "storyBack") {
        // The param picks the colour pair and also seeds the stars. The table's entry uses 1, the
        // brighter pair.
        starrySky(c, e.param ? Rgb{0.04f, 0.03f, 0.1f} : Rgb{0.02f, 0.02f, 0.06f},
                  e.param ? Rgb{0.12f, 0.08f, 0.2f} : Rgb{0.06f, 0.06f, 0.14f}, e.param);
    } else if (look == "storyBoard") {
        storyBoard(c);
    } else if (look == "arrow") {
        arrow(c);
    } else if (look == "picture" || look == "slide") {
        framedPicture(c, e.param, e.text, look == "slide");
    } else if (look == "replayCell") {
        replayCell(c, e.param);
    } else {
        return false;
    }
    return true;
}

}  // namespace datagen

#!/usr/bin/env python3
"""Writes the stand-in stage description files and models under data/.

The files it writes are committed; run it again after changing a layout:
    python3 scripts/make-stage-data.py
World: +x right, +y far (up the screen), +z into the ground; the ground is the plane z = 0 and things
stand towards -z. Tiles are 1024 units long along y; the backgrounds repeat and scroll them.
"""
import math
import os
import random

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
STAND = -math.pi / 3  # a standing picture leans back 30 degrees, towards the camera's view
UPRIGHT = -math.pi / 2  # a model's +y turned to -z: it stands on the ground


def f(v):
    return "%.8g" % v


def write(rel, text):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", newline="\n") as out:
        out.write(text)


# ---- XML ------------------------------------------------------------------------------------------


def vec(tag, x, y, z, ind):
    return '%s<%s x="%s" y="%s" z="%s" />\n' % (ind, tag, f(x), f(y), f(z))


def sprite(tag, oid, name, pos, angle=(0, 0, 0), scale=(1, 1, 1), size=(1, 1), trans=1, ind="    "):
    s = '%s<%s objectId="%d" name="%s">\n' % (ind, tag, oid, name)
    s += vec("Pos", *pos, ind=ind + "    ")
    s += vec("Angle", *angle, ind=ind + "    ")
    s += vec("Scale", *scale, ind=ind + "    ")
    s += '%s    <Size x="%s" y="%s" />\n' % (ind, f(size[0]), f(size[1]))
    s += "%s    <TransFlag>%d</TransFlag>\n" % (ind, trans)
    s += "%s</%s>\n" % (ind, tag)
    return s


def model(oid, name, pos, angle=(UPRIGHT, 0, 0), scale=(1, 1, 1), ind="    "):
    s = '%s<ModelRenderer objectId="%d" name="%s">\n' % (ind, oid, name)
    s += vec("Pos", *pos, ind=ind + "    ")
    s += vec("Angle", *angle, ind=ind + "    ")
    s += vec("Scale", *scale, ind=ind + "    ")
    s += "%s</ModelRenderer>\n" % ind
    return s


def camera(pos, target, fog, fog_range, center=(448, 480), near_far=(10, 6000), ind="    ", ctype=0,
           angles=(0, 0, 0)):
    s = "%s<Camera>\n" % ind
    i = ind + "    "
    s += "%s<Type>%d</Type>\n" % (i, ctype)
    s += vec("Pos", *pos, ind=i)
    s += vec("Target", *target, ind=i)
    s += '%s<Center x="%s" y="%s" />\n' % (i, f(center[0]), f(center[1]))
    s += '%s<Angle V="%s" H="%s" T="%s" />\n' % (i, f(angles[0]), f(angles[1]), f(angles[2]))
    s += '%s<Fog enable="1" r="%d" g="%d" b="%d" start="%s" end="%s" />\n' % (
        i, fog[0], fog[1], fog[2], f(fog_range[0]), f(fog_range[1]))
    s += '%s<NearFar near="%s" far="%s" />\n' % (i, f(near_far[0]), f(near_far[1]))
    s += "%s</Camera>\n" % ind
    return s


def standing(height, base_x, base_y):
    """Centre of a picture of this height standing on the ground at (x, y), leaning back by STAND."""
    up_y, up_z = math.cos(STAND), math.sin(STAND)
    return (base_x, base_y + up_y * height / 2, up_z * height / 2)


# The shared camera: 1100 above the ground, pitched 60 degrees down, looking up the scroll direction.
# The bottom of the view meets the ground under the camera, the top 1905 units further on.
def slant_camera(x, fog, fog_range, y=-500.0, height=1100.0, pitch=60.0):
    ahead = height / math.tan(math.radians(pitch))
    return camera((x, y, -height), (x, y + ahead, 0), fog, fog_range)


def chapter1():
    rnd = random.Random(1)
    s = "<Root>\n"
    s += slant_camera(0, (150, 165, 190), (1000, 1900))
    s += "    <MapRoot>\n"
    # The program sizes the floor 1024 x 1024; the file widens it to reach the far corners of the view.
    s += sprite("floor", 0, "floor", (0, 0, 0), scale=(1.7, 1, 1), size=(512, 512), trans=0, ind="        ")
    # Forty trees: ten rows, two on each side of the path.
    columns = (-700, -420, 420, 700)
    for i in range(40):
        row, col = divmod(i, 4)
        bx = columns[col] + rnd.uniform(-40, 40)
        by = -512 + row * 102.4 + rnd.uniform(0, 60)
        s += sprite("wood_%d" % i, 0, "wood_%d" % i, standing(400, bx, by), angle=(STAND, 0, 0),
                    size=(300, 400), ind="        ")
    s += "    </MapRoot>\n"
    s += "</Root>\n"
    write("dat2/xml/background/01/stage01.xml", s)


def chapter2():
    rnd = random.Random(2)
    tex = ["path", "gravel", "lantern", "tree", "fence", "stone", "light0", "light1", "light2", "light3"]
    s = "<ModelRoot>\n"
    for t in tex:
        s += "    <Texture>dat/image/background/02/%s.png</Texture>\n" % t
    s += slant_camera(0, (8, 10, 32), (1000, 1900))
    for gx in (-1024, 0, 1024):  # gravel on both sides reaches past the view's edges
        s += sprite("SpriteRenderer", 1, "gravel", (gx, 0, 0), size=(1024, 1024), trans=0)
    for k in range(4):  # the paved path, four square stones' worth per tile
        s += sprite("SpriteRenderer", 0, "path", (0, -384 + 256 * k, -0.5), size=(256, 256), trans=0)
    for k in range(8):  # stepping stones beside the path
        side = -1 if k % 2 == 0 else 1
        s += sprite("SpriteRenderer", 5, "stone", (side * 170 + rnd.uniform(-10, 10), -448 + 128 * k, -1),
                    size=(64, 48))
    for k in range(4):  # lanterns on both sides, each with its flickering light
        for side in (-1, 1):
            bx, by = side * 210, -400 + 256 * k
            s += sprite("SpriteRenderer", 2, "lantern", standing(192, bx, by), angle=(STAND, 0, 0), size=(96, 192))
            cx, cy, cz = standing(192, bx, by)
            # The window of the fire box sits 0.63 of the way up; the light floats just in front of it.
            up_y, up_z = math.cos(STAND), math.sin(STAND)
            lx, ly, lz = bx, by + up_y * 192 * 0.63 - 4, up_z * 192 * 0.63 - 4
            s += sprite("SpriteRenderer", 2, "effect_light", (lx, ly, lz), angle=(STAND, 0, 0), size=(72, 72))
    for k in range(8):  # fences behind the lanterns
        for side in (-1, 1):
            s += sprite("SpriteRenderer", 4, "fence", standing(48, side * 300, -448 + 128 * k),
                        angle=(STAND, 0, math.pi / 2 * 0), size=(128, 48))
    for k in range(16):  # dark trees further out
        side = -1 if k % 2 == 0 else 1
        bx = side * (430 + rnd.uniform(0, 150))
        by = -512 + 64 * k + rnd.uniform(0, 30)
        s += sprite("SpriteRenderer", 3, "tree", standing(360, bx, by), angle=(STAND, 0, 0), size=(270, 360))
    s += "</ModelRoot>\n"
    write("dat2/xml/background/02/stage.txt", s)


def chapter3():
    rnd = random.Random(3)
    s = "<ModelRoot>\n"
    s += "    <Texture>dat/image/background/03/ground.png</Texture>\n"
    s += "    <Model>dat/image/background/03/Object1.mqo</Model>\n"
    s += "    <Model>dat/image/background/03/Object2.mqo</Model>\n"
    # Two columns of tiles (x 0 and -1024): the camera looks down the middle, at x = -512.
    s += slant_camera(-512, (40, 60, 80), (1000, 1900))
    s += sprite("SpriteRenderer", 0, "ground", (0, 0, 0), size=(1024, 1024), trans=0)
    for k in range(7):  # boulders
        x, y = rnd.uniform(-480, 480), rnd.uniform(-480, 480)
        sc = rnd.uniform(0.5, 1.0)
        s += model(0, "rock", (x, y, 0), angle=(UPRIGHT, rnd.uniform(0, 6.28), 0), scale=(sc, sc * 0.8, sc))
    for k in range(3):  # rock spires
        x, y = rnd.uniform(-460, 460), rnd.uniform(-460, 460)
        sc = rnd.uniform(0.5, 0.85)
        s += model(1, "spire", (x, y, 0), angle=(UPRIGHT, rnd.uniform(0, 6.28), 0), scale=(sc, sc, sc))
    s += "</ModelRoot>\n"
    write("dat2/xml/background/03/stage.txt", s)


def chapter4():
    s = "<ModelRoot>\n"
    s += "    <Texture>dat/image/background/04/floor.png</Texture>\n"
    s += "    <Model>dat/image/background/04/pillar.mqo</Model>\n"
    s += "    <Model>dat/image/background/04/block.mqo</Model>\n"
    s += slant_camera(0, (40, 36, 30), (1000, 1900))
    for gx in (-1024, 0, 1024):
        s += sprite("SpriteRenderer", 0, "floor", (gx, 0, 0), size=(1024, 1024), trans=0)
    for k in range(4):  # two rows of columns along the way, 256 apart
        for side in (-1, 1):
            s += model(0, "pillar", (side * 380, -384 + 256 * k, 0))
    rnd = random.Random(4)
    for k in range(5):  # fallen blocks
        x, y = rnd.choice((-1, 1)) * rnd.uniform(200, 480), rnd.uniform(-480, 480)
        s += model(1, "block", (x, y, 0), angle=(UPRIGHT, rnd.uniform(0, 6.28), 0))
    s += "</ModelRoot>\n"
    write("dat2/xml/background/04/stage.txt", s)


def extra():
    rnd = random.Random(6)
    s = "<ModelRoot>\n"
    s += "    <Texture>dat/image/background/06/cloud.png</Texture>\n"
    s += "    <Texture>dat/image/background/06/sky.png</Texture>\n"
    s += "    <Model>dat/image/background/06/Object1.mqo</Model>\n"
    # The background moves this camera 500 further along y and 200 further from the ground and sways it;
    # placed by angles (type 1): V -35 degrees tips the view from straight down (+z) towards +y, so the
    # ground is seen 55 degrees from above. The sky lies 400 below the islands' ground.
    s += camera((0, -1060, -700), (0, 0, 0), (14, 16, 46), (700, 1900), ctype=1,
                angles=(-math.radians(35), 0, 0))
    # A sea of clouds far below, and floating islands with clouds drifting between them.
    for gx in (-1024, 0, 1024):
        s += sprite("SpriteRenderer", 1, "sky", (gx, 0, 400), size=(1024, 1024), trans=0)
    for k in range(8):
        x, y = rnd.uniform(-700, 700), rnd.uniform(-512, 512)
        z = rnd.uniform(150, 350)
        sz = rnd.uniform(300, 520)
        s += sprite("SpriteRenderer", 0, "cloud", (x, y, z), size=(sz, sz * 0.7))
    for k in range(3):
        x, y = rnd.choice((-1, 1)) * rnd.uniform(150, 480), rnd.uniform(-480, 480)
        sc = rnd.uniform(0.5, 0.9)
        s += model(0, "island", (x, y, rnd.uniform(-60, 40)), angle=(UPRIGHT, rnd.uniform(0, 6.28), 0),
                   scale=(sc, sc, sc))
    for k in range(3):
        x, y = rnd.uniform(-600, 600), rnd.uniform(-512, 512)
        sz = rnd.uniform(220, 380)
        s += sprite("SpriteRenderer", 0, "cloud", (x, y, rnd.uniform(-200, -120)), size=(sz, sz * 0.6))
    s += "</ModelRoot>\n"
    write("dat2/xml/background/06/stage.txt", s)


# ---- models (Metasequoia text: y up; the kit turns its z over) -------------------------------------


def mqo(rel, materials, objects):
    s = "Metasequoia Document\nFormat Text Ver 1.0\n\n"
    s += "Material %d {\n" % len(materials)
    for m in materials:
        s += '\t"%s" col(%.3f %.3f %.3f 1.000) dif(%.3f) amb(%.3f) emi(%.3f) spc(%.3f) power(%.2f)' % (
            m["name"], *m["col"], m["dif"], m["amb"], m["emi"], m["spc"], m["power"])
        if m.get("tex"):
            s += ' tex("%s")' % m["tex"]
        s += "\n"
    s += "}\n"
    for name, verts, faces in objects:
        s += 'Object "%s" {\n\tvisible 15\n\tshading 1\n' % name
        s += "\tvertex %d {\n" % len(verts)
        for v in verts:
            s += "\t\t%.4f %.4f %.4f\n" % v
        s += "\t}\n"
        s += "\tface %d {\n" % len(faces)
        for idx, mat, uv in faces:
            s += "\t\t%d V(%s) M(%d) UV(%s)\n" % (len(idx), " ".join(str(i) for i in idx), mat,
                                                  " ".join("%.5f %.5f" % p for p in uv))
        s += "\t}\n}\n"
    s += "Eof\n"
    write(rel, s)


def lathe(profile, sides, rnd=None, jitter=0.0, mat=0, cap_mat=None):
    """A solid of revolution about y: profile is [(radius, y)] from the bottom up."""
    verts, faces = [], []
    rings = len(profile)
    for j, (r, y) in enumerate(profile):
        for i in range(sides):
            a = 2 * math.pi * i / sides
            rr = r * (1 + (rnd.uniform(-jitter, jitter) if rnd else 0))
            verts.append((rr * math.cos(a), y + (rnd.uniform(-jitter, jitter) * 10 if rnd and 0 < j < rings - 1 else 0),
                          rr * math.sin(a)))
    for j in range(rings - 1):
        for i in range(sides):
            i2 = (i + 1) % sides
            a, b, c, d = j * sides + i, j * sides + i2, (j + 1) * sides + i2, (j + 1) * sides + i
            u0, u1 = i / sides, (i + 1) / sides
            v0, v1 = 1 - j / (rings - 1), 1 - (j + 1) / (rings - 1)
            faces.append(([a, b, c, d], mat, [(u0, v0), (u1, v0), (u1, v1), (u0, v1)]))
    # Caps: a fan around a centre point at each end.
    for end, ring in ((0, 0), (1, rings - 1)):
        r, y = profile[ring]
        if r <= 0:
            continue
        centre = len(verts)
        verts.append((0.0, y, 0.0))
        for i in range(sides):
            i2 = (i + 1) % sides
            a, b = ring * sides + i, ring * sides + i2
            idx = [centre, a, b] if end == 0 else [centre, b, a]
            ua = (0.5 + 0.5 * math.cos(2 * math.pi * i / sides), 0.5 + 0.5 * math.sin(2 * math.pi * i / sides))
            ub = (0.5 + 0.5 * math.cos(2 * math.pi * i2 / sides), 0.5 + 0.5 * math.sin(2 * math.pi * i2 / sides))
            faces.append((idx, cap_mat if cap_mat is not None else mat, [(0.5, 0.5), ua, ub] if end == 0 else [(0.5, 0.5), ub, ua]))
    return verts, faces


def box(w, h, d, y0=0.0, mat=0):
    x, z = w / 2, d / 2
    verts = [(-x, y0, -z), (x, y0, -z), (x, y0 + h, -z), (-x, y0 + h, -z),
             (-x, y0, z), (x, y0, z), (x, y0 + h, z), (-x, y0 + h, z)]
    quads = [(0, 1, 2, 3), (5, 4, 7, 6), (4, 0, 3, 7), (1, 5, 6, 2), (3, 2, 6, 7), (4, 5, 1, 0)]
    uv = [(0, 1), (1, 1), (1, 0), (0, 0)]
    return verts, [(list(q), mat, uv) for q in quads]


def merge(*parts):
    verts, faces = [], []
    for v, fs in parts:
        base = len(verts)
        verts += v
        faces += [([i + base for i in idx], m, uv) for idx, m, uv in fs]
    return verts, faces


ROCK = {"name": "rock", "col": (0.85, 0.80, 0.74), "dif": 0.9, "amb": 0.6, "emi": 0.05, "spc": 0.0,
        "power": 5.0, "tex": "rock.png"}


def models():
    rnd = random.Random(30)
    # Chapter 3: a boulder and a rock spire.
    boulder = lathe([(0.0, -10), (70, 0), (95, 40), (85, 80), (50, 110), (0.0, 120)], 9, rnd, 0.18)
    mqo("dat/image/background/03/Object1.mqo", [ROCK], [("boulder",) + boulder])
    spire = lathe([(70, 0), (55, 90), (42, 180), (26, 270), (10, 340), (0.0, 360)], 7, rnd, 0.15)
    mqo("dat/image/background/03/Object2.mqo", [ROCK], [("spire",) + spire])
    # Chapter 4: a column with a base and a capital, and a fallen block.
    stone = {"name": "stone", "col": (0.85, 0.83, 0.78), "dif": 0.7, "amb": 0.5, "emi": 0.05, "spc": 0.1,
             "power": 10.0, "tex": "pillar.png"}
    column = merge(box(90, 24, 90), lathe([(32, 24), (28, 230)], 12), box(96, 24, 96, 230))
    mqo("dat/image/background/04/pillar.mqo", [stone], [("column",) + column])
    mqo("dat/image/background/04/block.mqo", [stone], [("block",) + box(90, 40, 60)])
    # Extra chapter: a floating island, grass on top and rock hanging beneath.
    grass = {"name": "grass", "col": (0.35, 0.60, 0.30), "dif": 0.9, "amb": 0.7, "emi": 0.1, "spc": 0.0,
             "power": 5.0}
    island = lathe([(0.0, -220), (40, -160), (90, -80), (140, -10), (150, 10)], 10, rnd, 0.12, mat=0, cap_mat=1)
    mqo("dat/image/background/06/Object1.mqo", [ROCK, grass], [("island",) + island])


if __name__ == "__main__":
    chapter1()
    chapter2()
    chapter3()
    chapter4()
    extra()
    models()

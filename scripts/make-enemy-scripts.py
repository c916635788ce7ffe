#!/usr/bin/env python3
"""Writes the stand-in enemy scripts data/dat/script/{easy_,normal_,hard_}N.csv.

Waves of ordinary enemies fill the time from the chapter's start to the first boss encounter and
between the encounters; the 300 frames before each encounter and the first 80 after it stay free, so
no spawn frame equals an encounter's frame (the counter stands still there while the boss fights) or
that frame + 64 (a warning sign every frame). The ordinary-enemy pattern types cycle through the
level's list across the chapters, so every type is used; the third level has no patterns 23-29, 31,
32. Higher levels give tougher enemies, more of them and shorter gaps. Run again only to change the
scripts; the output is fixed for a fixed seed."""
import itertools
import os
import random

APPEAR = [(2150, 3700, 6120), (1850, 4580, 5850), (2200, 4150, 6150), (2300, 4750, 7420),
          (2300, 5000, 8300), (3080, 6700, 9200), (10000, 10000, 10000)]
LEVELS = ["easy_", "normal_", "hard_"]
HP_SCALE = [0.8, 1.0, 1.3]
BULLETS = [0, 3, 6, 8, 10, 13, 14, 1, 9, 15]
# Pattern types each level has (the third level's slots 23-29, 31 and 32 are empty).
PATTERNS = [list(range(1, 33)), list(range(1, 33)), list(range(1, 23)) + [30]]
HEAD = "spawnFrame,moveType,graphic,x,xSpread,y,ySpread,extra,barrageFrame,barrageType,bulletColor,bulletType,hp,moveWait,itemDrop"


def rec(f, move, gfx, x, xs, y, ys, bf, bt, col, btype, hp, wait, drop):
    return f"{f},{move},{gfx},{x},{xs},{y},{ys},0,{bf},{bt},{col},{btype},{hp},{wait},{drop}"


def wave(rng, t, level, chapter, bt):
    """Returns (records, length in frames) of one wave starting at t, firing pattern type bt."""
    hp = lambda base: int(base * HP_SCALE[level] * (1 + 0.15 * chapter))
    col = rng.randrange(8)
    btype = rng.choice(BULLETS)
    kind = rng.randrange(7)
    out = []
    if kind == 0:  # a line of small fairies straight down
        x0 = rng.randrange(120, 500)
        for i in range(5 + level):
            out.append(rec(t + i * 12, 5, 0, x0 + i * 60, 0, -40, 0, 40, bt, col, btype, hp(40), 0,
                           0 if i % 2 else 3))
        return out, 160
    if kind == 1:  # a large enemy that stops, fires and leaves
        x = rng.randrange(250, 650)
        out.append(rec(t, 0, 1, x, 40, -60, 0, 70, bt, col, btype, hp(700), 150, rng.choice([2, 5, 8])))
        for i in range(2):
            out.append(rec(t + 30, 0, 0, x - 180 + i * 360, 20, -40, 0, 60, bt, (col + 2) % 8, btype, hp(60), 90, 3))
        return out, 320
    if kind == 2:  # swoops across with a loop
        right = rng.randrange(2) == 0
        for i in range(6 + level):
            out.append(rec(t + i * 10, 3 if right else 4, 0, 940 if right else -40, 0, 140 + rng.randrange(80), 0,
                           30, bt, col, btype, hp(30), 0, 0 if i % 3 else 6))
        return out, 200
    if kind == 3:  # diagonal pairs from the top corners
        for i in range(4):
            out.append(rec(t + i * 20, 2, 0, 60 + i * 30, 0, -40, 0, 20, bt, col, btype, hp(35), 0, 3))
            out.append(rec(t + i * 20, 1, 0, 836 - i * 30, 0, -40, 0, 20, bt, col, btype, hp(35), 0, 0))
        return out, 180
    if kind == 4:  # spinning turrets that rise away after a while
        for i in range(3):
            out.append(rec(t + i * 25, 6, 2, 200 + i * 250, 30, 120 + (i % 2) * 80, 20, 30, bt, col, btype, hp(120),
                           200, rng.choice([1, 4])))
        return out, 260
    if kind == 5:  # fast loops from both sides
        for i in range(4):
            out.append(rec(t + i * 8, 7, 0, 940, 0, 200 + i * 10, 0, 10, bt, col, btype, hp(25), 0, 3))
            out.append(rec(t + 40 + i * 8, 8, 0, -40, 0, 320 + i * 10, 0, 10, bt, (col + 4) % 8, btype, hp(25), 0, 0))
        return out, 200
    # standing fairies that speed away upwards
    for i in range(5):
        out.append(rec(t + i * 6, 9, 0, 150 + i * 150, 20, 90 + (i % 2) * 60, 10, 20, bt, col, btype, hp(50), 180,
                       rng.choice([0, 3, 10 if i == 2 else 6])))
    return out, 240


def script(level, chapter, patterns):
    """patterns: an iterator over the level's pattern types, shared by the level's chapters."""
    rng = random.Random(7919 * chapter + 31 * level + 5)
    a = APPEAR[chapter]
    windows = [(200, a[0] - 300)]
    if a[1] > a[0]:
        windows.append((a[0] + 80, a[1] - 300))
    if a[2] > a[1]:
        windows.append((a[1] + 80, a[2] - 300))
    lines = []
    for start, end in windows:
        lines.append(f"// from frame {start}")
        t = start
        while True:
            bt = next(patterns)
            recs, length = wave(rng, t, level, chapter, bt)
            last = max(int(r.split(",")[0]) for r in recs)
            if last >= end:
                break
            for r in recs:
                f = int(r.split(",")[0])
                assert all(f != e and f != e + 64 for e in a), r
            lines.extend(recs)
            t += length + rng.randrange(0, 40) - 20 * level
    head = f"stand-in enemy script: chapter {chapter}, {LEVELS[level][:-1]}\n{HEAD}\n"
    return head + "\n".join(lines) + "\n"


def main():
    out = os.path.join(os.path.dirname(__file__), "..", "data", "dat", "script")
    os.makedirs(out, exist_ok=True)
    for level in range(3):
        patterns = itertools.cycle(PATTERNS[level])
        used = set()
        for chapter in range(7):
            text = script(level, chapter, patterns)
            for line in text.splitlines()[2:]:
                if line and not line.startswith("/"):
                    used.add(int(line.split(",")[9]))
            with open(os.path.join(out, f"{LEVELS[level]}{chapter}.csv"), "w", newline="\n") as f:
                f.write(text)
        assert used == set(PATTERNS[level]), (level, sorted(set(PATTERNS[level]) - used))


if __name__ == "__main__":
    main()

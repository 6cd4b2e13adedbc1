"""Street atlas: the road with its two lanes, curb and sidewalk, street furniture and the cars.

The street piece spans the world from x = -1 to 11 and y = -0.4 to 3 (the building's front);
its pivot is world (0, 0). The lanes are centred on y = 0.55 (cars driving right) and y = 1.45
(cars driving left), the sidewalk runs from 2.05 to 3.
"""

from __future__ import annotations

import random

from . import geom
from .svg import *  # noqa: F401,F403
from .svg import Piece, _n

PPU = 80

ASPHALT = "#625B58"
PAVING = "#DDCFB8"
CURB = "#CBBFAE"


def street_piece():
    x0, x1, y0, y1 = -1.0, 11.0, -0.4, 3.0
    w, h = x1 - x0, y1 - y0
    rng = random.Random("street")

    def ly(world_y):
        return y1 - world_y

    def lx(world_x):
        return world_x - x0

    parts = []
    # road
    parts.append(rect(0, ly(1.95), w, ly(y0) - ly(1.95), fill=vshade(ASPHALT, 0.06, 0.08)))
    for _ in range(500):
        x, y = rng.uniform(0.02, w - 0.02), rng.uniform(ly(1.93), ly(0.1))
        parts.append(circle(x, y, rng.uniform(0.008, 0.018), fill=rng.choice(["#736B67", "#544E4B", "#7C7470"]), opacity=0.8))
    # a few patched cracks
    for _ in range(6):
        x, y = rng.uniform(0.5, w - 1), rng.uniform(ly(1.8), ly(0.2))
        pts = [(x, y)]
        for _ in range(3):
            x, y = x + rng.uniform(0.1, 0.25), y + rng.uniform(-0.06, 0.06)
            pts.append((x, y))
        parts.append(polyline(pts, "#4E4845", 0.014, opacity=0.7))
    # lane markings: dashed centre line, solid edge lines
    x = 0.1
    while x < w - 0.3:
        parts.append(rect(x, ly(1.0) - 0.035, 0.5, 0.07, rx=0.03, fill="#F3E4B8"))
        x += 0.9
    parts.append(rect(0, ly(1.86) - 0.02, w, 0.04, fill="#EDE3CF", opacity=0.8))
    parts.append(rect(0, ly(0.14) - 0.02, w, 0.04, fill="#EDE3CF", opacity=0.8))
    # near curb and verge (bottom of the screen)
    parts.append(rect(0, ly(0.05), w, 0.1, fill=vshade(CURB, 0.15, 0.1)))
    parts.append(rect(0, ly(-0.05), w, ly(y0) - ly(-0.05), fill=vshade("#7DAA5E", 0.05, 0.1)))
    # far curb: a top and a face
    parts.append(rect(0, ly(2.05), w, 0.06, fill=light(CURB, 0.25)))
    parts.append(rect(0, ly(2.05) + 0.06, w, 0.08, fill=vshade(dark(CURB, 0.12), 0.05, 0.12)))
    parts.append(rect(0, ly(1.95) - 0.005, w, 0.04, fill=SHADOW, opacity=0.25))
    # sidewalk paving
    parts.append(rect(0, 0, w, ly(2.05), fill=PAVING))
    slab = 0.5
    rows = [0.0, 0.47]
    for r, top in enumerate(rows):
        bottom = ly(2.05) if r == len(rows) - 1 else rows[r + 1]
        x = -(slab / 2 if r % 2 else 0)
        while x < w:
            c = light(PAVING, rng.uniform(0.0, 0.12))
            cr = geom.clip_rect(x + 0.012, top + 0.012, slab - 0.024, bottom - top - 0.024, 0, 0, w, h)
            if cr:
                parts.append(rect(*cr, rx=0.02, fill=vshade(c, 0.05, 0.06)))
            x += slab
    # the wall's shadow on the sidewalk
    parts.append(rect(0, 0, w, 0.14, fill=linear([(0, SHADOW, 0.22), (1, SHADOW, 0.0)])))
    return Piece("street/road", w, h, "".join(parts), pivot=(-x0 / w, -y0 / h))


def lamp_piece():
    w, h = 0.5, 1.7
    cx = w / 2
    ground = h - 0.06
    parts = [
        shadow(cx, ground, 0.18, 0.05, 0.3),
        rect(cx - 0.08, ground - 0.12, 0.16, 0.12, rx=0.03, fill=vshade(CHARCOAL, 0.2, 0.1), stroke=OUTLINE, sw=0.02),
        rect(cx - 0.035, 0.32, 0.07, ground - 0.44, fill=hshade(TEAL_DARK, 0.25, 0.1), stroke=OUTLINE, sw=0.018),
        rect(cx - 0.06, 0.5, 0.12, 0.05, rx=0.02, fill=TEAL_DARK, stroke=OUTLINE, sw=0.014),
        # lantern head
        path("M%s %s h0.22 l-0.04 0.22 h-0.14 Z" % (_n(cx - 0.11), _n(0.1)), fill=vshade(MUSTARD_LIGHT, 0.35, 0.05), stroke=OUTLINE, sw=0.02),
        line(cx, 0.12, cx, 0.3, "#FFFFFF", 0.02, opacity=0.6),
        path("M%s %s l0.15 -0.09 l0.15 0.09 Z" % (_n(cx - 0.15), _n(0.11)), fill=vshade(TEAL_DARK, 0.2, 0.1), stroke=OUTLINE, sw=0.02),
        circle(cx, 0.015 + 0.0, 0.015, fill=TEAL_DARK),
        rect(cx - 0.07, 0.31, 0.14, 0.03, rx=0.01, fill=TEAL_DARK, stroke=OUTLINE, sw=0.012),
    ]
    return Piece("street/lamp", w, h, "".join(parts), pivot=(0.5, 0.06 / h))


def planter_piece():
    w, h = 0.7, 0.75
    cx = w / 2
    parts = [
        shadow(cx, h - 0.06, 0.3, 0.06, 0.3),
        path("M%s %s h0.5 l-0.06 0.28 h-0.38 Z" % (_n(cx - 0.25), _n(h - 0.36)), fill=vshade(TERRACOTTA, 0.15, 0.15), stroke=OUTLINE, sw=0.02),
        rect(cx - 0.28, h - 0.4, 0.56, 0.07, rx=0.03, fill=vshade(TERRACOTTA, 0.25, 0.05), stroke=OUTLINE, sw=0.018),
        circle(cx - 0.13, h - 0.5, 0.15, fill=sheen(LEAF), stroke=LEAF_DARK, sw=0.018),
        circle(cx + 0.13, h - 0.5, 0.14, fill=sheen(LEAF), stroke=LEAF_DARK, sw=0.018),
        circle(cx, h - 0.58, 0.17, fill=sheen(light(LEAF, 0.1)), stroke=LEAF_DARK, sw=0.018),
        circle(cx - 0.06, h - 0.64, 0.03, fill=MUSTARD_LIGHT),
        circle(cx + 0.08, h - 0.52, 0.03, fill="#F2A3A0"),
        circle(cx - 0.16, h - 0.48, 0.025, fill="#F2A3A0"),
    ]
    return Piece("street/planter", w, h, "".join(parts), pivot=(0.5, 0.06 / h))


def bench_piece():
    w, h = 1.1, 0.6
    parts = [
        shadow(w / 2, h - 0.05, 0.5, 0.05, 0.28),
        rect(0.1, h - 0.25, 0.06, 0.2, fill=CHARCOAL), rect(w - 0.16, h - 0.25, 0.06, 0.2, fill=CHARCOAL),
        block(0.05, h - 0.34, w - 0.1, 0.08, 0.05, WOOD, rx=0.02, sw=0.018),
        rect(0.05, 0.06, w - 0.1, 0.09, rx=0.02, fill=vshade(WOOD, 0.15, 0.1), stroke=OUTLINE, sw=0.018),
        rect(0.05, 0.17, w - 0.1, 0.07, rx=0.02, fill=vshade(WOOD, 0.15, 0.1), stroke=OUTLINE, sw=0.018),
        rect(0.12, 0.06, 0.05, h - 0.4, fill=CHARCOAL), rect(w - 0.17, 0.06, 0.05, h - 0.4, fill=CHARCOAL),
    ]
    return Piece("street/bench", w, h, "".join(parts), pivot=(0.5, 0.05 / h))


def hydrant_piece():
    w, h = 0.3, 0.45
    cx = w / 2
    parts = [
        shadow(cx, h - 0.04, 0.13, 0.04, 0.3),
        rect(cx - 0.08, 0.14, 0.16, h - 0.2, rx=0.03, fill=hshade(RED, 0.25, 0.1), stroke=OUTLINE, sw=0.018),
        path("M%s %s a0.09 0.09 0 0 1 0.18 0 Z" % (_n(cx - 0.09), _n(0.15)), fill=sheen(RED), stroke=OUTLINE, sw=0.018),
        rect(cx - 0.13, 0.2, 0.26, 0.06, rx=0.03, fill=vshade(RED, 0.2, 0.1), stroke=OUTLINE, sw=0.016),
        rect(cx - 0.1, h - 0.1, 0.2, 0.05, rx=0.02, fill=dark(RED, 0.2), stroke=OUTLINE, sw=0.014),
    ]
    return Piece("street/hydrant", w, h, "".join(parts), pivot=(0.5, 0.05 / h))


# ---------------------------------------------------------------------------------------------
# Cars (drawn facing left; the right-facing ones are mirrored)


def wheel(cx, cy, r):
    return "".join([
        circle(cx, cy, r, fill=vshade("#3B3433", 0.1, 0.1), stroke=OUTLINE, sw=0.02),
        circle(cx, cy, r * 0.55, fill=vshade(METAL, 0.25, 0.1), stroke="#6F7A80", sw=0.012),
        circle(cx, cy, r * 0.18, fill="#8C979D"),
    ])


def glass(points):
    return poly(points, fill=linear([(0, "#D7F1FA"), (0.5, "#9FD3E6"), (1, "#6FB3CC")]), stroke=OUTLINE, sw=0.018)


def car_sedan(body=TERRACOTTA):
    w, h = 1.8, 0.9
    parts = [shadow(w / 2, h - 0.1, 0.86, 0.1, 0.35)]
    # roof seen from above (oblique) and the cabin
    parts.append(path("M0.5 0.12 Q0.62 0.04 0.82 0.04 H1.22 Q1.36 0.04 1.44 0.14 L1.56 0.36 H0.32 Z", fill=vshade(body, 0.2, 0.05), stroke=OUTLINE, sw=0.022))
    parts.append(glass([(0.44, 0.34), (0.58, 0.15), (0.86, 0.13), (0.86, 0.34)]))
    parts.append(glass([(0.94, 0.34), (0.94, 0.13), (1.26, 0.13), (1.38, 0.34)]))
    # body
    parts.append(path("M0.06 0.5 Q0.08 0.36 0.3 0.34 H1.5 Q1.72 0.36 1.76 0.5 L1.76 0.64 Q1.76 0.72 1.68 0.72 H0.12 Q0.04 0.72 0.05 0.64 Z", fill=vshade(body, 0.2, 0.2), stroke=OUTLINE, sw=0.024))
    parts.append(line(0.14, 0.47, 1.7, 0.47, light(body, 0.45), 0.02, opacity=0.8))
    parts.append(line(0.9, 0.38, 0.9, 0.68, dark(body, 0.3), 0.012))
    parts.append(rect(0.66, 0.46, 0.12, 0.03, rx=0.015, fill=dark(body, 0.35)))
    parts.append(rect(1.04, 0.46, 0.12, 0.03, rx=0.015, fill=dark(body, 0.35)))
    # lights and bumpers
    parts.append(path("M0.05 0.5 Q0.06 0.42 0.16 0.41 L0.18 0.5 Z", fill=MUSTARD_LIGHT, stroke=OUTLINE, sw=0.014))
    parts.append(rect(1.7, 0.42, 0.06, 0.08, rx=0.02, fill=RED, stroke=OUTLINE, sw=0.014))
    parts.append(rect(0.02, 0.62, 0.24, 0.07, rx=0.03, fill=vshade(METAL, 0.3, 0.1), stroke=OUTLINE, sw=0.014))
    parts.append(rect(1.58, 0.62, 0.22, 0.07, rx=0.03, fill=vshade(METAL, 0.3, 0.1), stroke=OUTLINE, sw=0.014))
    parts.append(wheel(0.4, 0.72, 0.13))
    parts.append(wheel(1.42, 0.72, 0.13))
    return w, h, "".join(parts)


def car_van(body=TEAL):
    w, h = 1.9, 1.05
    parts = [shadow(w / 2, h - 0.1, 0.9, 0.1, 0.35)]
    parts.append(path("M0.3 0.1 Q0.36 0.04 0.5 0.04 H1.78 Q1.86 0.04 1.86 0.12 V0.3 H0.2 Z", fill=vshade(light(body, 0.1), 0.2, 0.05), stroke=OUTLINE, sw=0.022))
    parts.append(path("M0.06 0.56 L0.2 0.22 Q0.24 0.16 0.32 0.16 H1.82 Q1.86 0.16 1.86 0.22 V0.8 Q1.86 0.86 1.8 0.86 H0.1 Q0.05 0.86 0.05 0.8 Z", fill=vshade(body, 0.22, 0.2), stroke=OUTLINE, sw=0.024))
    parts.append(glass([(0.16, 0.46), (0.27, 0.24), (0.56, 0.24), (0.56, 0.46)]))
    parts.append(rect(0.64, 0.24, 0.36, 0.22, rx=0.02, fill=linear([(0, "#D7F1FA"), (1, "#6FB3CC")]), stroke=OUTLINE, sw=0.018))
    # a side stripe and a painted burger sign (a friendly delivery van)
    parts.append(rect(0.05, 0.58, 1.81, 0.07, fill=MUSTARD))
    parts.append(circle(1.38, 0.4, 0.16, fill=CREAM, stroke=OUTLINE, sw=0.016))
    parts.append(path("M1.26 0.38 Q1.38 0.25 1.5 0.38 Z", fill=WOOD_LIGHT, stroke=OUTLINE, sw=0.01))
    parts.append(rect(1.25, 0.39, 0.26, 0.04, rx=0.02, fill=LEAF))
    parts.append(rect(1.26, 0.43, 0.24, 0.04, rx=0.02, fill=WOOD_DARK))
    parts.append(path("M1.26 0.47 H1.5 Q1.48 0.54 1.38 0.54 Q1.28 0.54 1.26 0.47 Z", fill=WOOD_LIGHT, stroke=OUTLINE, sw=0.01))
    parts.append(line(0.6, 0.5, 0.6, 0.84, dark(body, 0.3), 0.012))
    parts.append(path("M0.05 0.62 Q0.06 0.55 0.16 0.55 L0.17 0.64 Z", fill=MUSTARD_LIGHT, stroke=OUTLINE, sw=0.014))
    parts.append(rect(1.8, 0.62, 0.06, 0.1, rx=0.02, fill=RED, stroke=OUTLINE, sw=0.014))
    parts.append(rect(0.02, 0.78, 0.22, 0.07, rx=0.03, fill=vshade(METAL, 0.3, 0.1), stroke=OUTLINE, sw=0.014))
    parts.append(wheel(0.42, 0.86, 0.14))
    parts.append(wheel(1.5, 0.86, 0.14))
    return w, h, "".join(parts)


def car_compact(body=MUSTARD):
    w, h = 1.45, 0.92
    parts = [shadow(w / 2, h - 0.1, 0.68, 0.1, 0.35)]
    parts.append(path("M0.3 0.2 Q0.42 0.04 0.72 0.04 Q1.02 0.04 1.14 0.2 L1.24 0.4 H0.2 Z", fill=vshade(body, 0.25, 0.05), stroke=OUTLINE, sw=0.022))
    parts.append(glass([(0.28, 0.4), (0.42, 0.18), (0.68, 0.15), (0.68, 0.4)]))
    parts.append(glass([(0.76, 0.4), (0.76, 0.15), (1.0, 0.18), (1.12, 0.4)]))
    parts.append(path("M0.06 0.58 Q0.06 0.4 0.26 0.39 H1.18 Q1.38 0.4 1.4 0.58 V0.68 Q1.4 0.76 1.32 0.76 H0.12 Q0.05 0.76 0.05 0.68 Z", fill=vshade(body, 0.2, 0.2), stroke=OUTLINE, sw=0.024))
    parts.append(circle(0.18, 0.52, 0.06, fill=MUSTARD_LIGHT, stroke=OUTLINE, sw=0.014))
    parts.append(line(0.72, 0.42, 0.72, 0.72, dark(body, 0.3), 0.012))
    parts.append(rect(0.52, 0.5, 0.1, 0.03, rx=0.015, fill=dark(body, 0.35)))
    parts.append(rect(1.34, 0.48, 0.06, 0.08, rx=0.02, fill=RED, stroke=OUTLINE, sw=0.014))
    parts.append(line(0.12, 0.62, 1.34, 0.62, CREAM, 0.04))
    parts.append(wheel(0.34, 0.76, 0.13))
    parts.append(wheel(1.1, 0.76, 0.13))
    return w, h, "".join(parts)


def car_pickup(body="#7FA7D6"):
    w, h = 1.95, 0.92
    parts = [shadow(w / 2, h - 0.1, 0.92, 0.1, 0.35)]
    parts.append(path("M0.5 0.14 Q0.56 0.06 0.7 0.06 H1.02 Q1.1 0.06 1.12 0.14 L1.16 0.36 H0.4 Z", fill=vshade(body, 0.25, 0.05), stroke=OUTLINE, sw=0.022))
    parts.append(glass([(0.46, 0.36), (0.58, 0.16), (0.78, 0.15), (0.78, 0.36)]))
    parts.append(glass([(0.86, 0.36), (0.86, 0.15), (1.04, 0.15), (1.08, 0.36)]))
    # the load bed with crates of vegetables
    parts.append(rect(1.24, 0.24, 0.26, 0.16, rx=0.02, fill=vshade(WOOD, 0.2, 0.1), stroke=OUTLINE, sw=0.016))
    parts.append(circle(1.31, 0.22, 0.05, fill=RED, stroke=OUTLINE, sw=0.01))
    parts.append(circle(1.42, 0.21, 0.05, fill=LEAF, stroke=OUTLINE, sw=0.01))
    parts.append(rect(1.54, 0.28, 0.26, 0.12, rx=0.02, fill=vshade(WOOD_LIGHT, 0.2, 0.1), stroke=OUTLINE, sw=0.016))
    parts.append(circle(1.62, 0.26, 0.045, fill=MUSTARD, stroke=OUTLINE, sw=0.01))
    parts.append(path("M0.06 0.52 Q0.08 0.38 0.28 0.36 H1.2 V0.4 H1.88 V0.66 Q1.88 0.74 1.8 0.74 H0.12 Q0.05 0.74 0.05 0.66 Z", fill=vshade(body, 0.2, 0.2), stroke=OUTLINE, sw=0.024))
    parts.append(line(1.2, 0.4, 1.2, 0.72, dark(body, 0.3), 0.014))
    parts.append(line(0.82, 0.4, 0.82, 0.7, dark(body, 0.3), 0.012))
    parts.append(path("M0.05 0.52 Q0.06 0.45 0.16 0.44 L0.17 0.53 Z", fill=MUSTARD_LIGHT, stroke=OUTLINE, sw=0.014))
    parts.append(rect(1.82, 0.44, 0.06, 0.08, rx=0.02, fill=RED, stroke=OUTLINE, sw=0.014))
    parts.append(rect(0.02, 0.64, 0.24, 0.07, rx=0.03, fill=vshade(METAL, 0.3, 0.1), stroke=OUTLINE, sw=0.014))
    parts.append(rect(1.7, 0.64, 0.22, 0.07, rx=0.03, fill=vshade(METAL, 0.3, 0.1), stroke=OUTLINE, sw=0.014))
    parts.append(wheel(0.42, 0.74, 0.14))
    parts.append(wheel(1.52, 0.74, 0.14))
    return w, h, "".join(parts)


CARS = {
    "sedan": car_sedan,
    "van": car_van,
    "compact": car_compact,
    "pickup": car_pickup,
}

# How far the footprint's centre lies above the sprite's bottom (the pivot): cars placed at a
# lane's y stand in the middle of it.
CAR_PIVOT_UP = 0.36


def car_pieces():
    out = []
    for name, draw in CARS.items():
        w, h, body = draw()
        pivot = (0.5, CAR_PIVOT_UP / h)
        out.append(Piece("car/%s_left" % name, w, h, body, pivot=pivot))
        out.append(Piece("car/%s_right" % name, w, h, g(body, transform=mirror_x(w)), pivot=pivot))
    return out


def pieces():
    return [street_piece(), lamp_piece(), planter_piece(), bench_piece(), hydrant_piece()] + car_pieces()

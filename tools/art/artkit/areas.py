"""Furniture of the kitchen, lobby, restroom, cleaning room, generator room and office.

World units, drawn for people at skeleton scale 0.6. A floor piece's pivot is the centre of its
footprint; a wall piece's pivot is the middle of its bottom edge; a piece that stands on a desk
or counter has its pivot where it rests. Lit from the top-left.
"""

from __future__ import annotations

import random

from .svg import *  # noqa: F401,F403
from .svg import Piece, _n

PPU = 80


def ground(name, w, h, gy, parts):
    return Piece(name, w, h, "".join(parts), pivot=(0.5, round((h - gy) / h, 4)))


def wall_item(name, w, h, parts):
    return Piece(name, w, h, "".join(parts), pivot=(0.5, 0.0))


def knob(x, y, r=0.025, c=CHARCOAL):
    return circle(x, y, r, fill=sheen(c), stroke=OUTLINE, sw=0.01)


def pot(cx, y, w, h, c=TERRACOTTA):
    return "".join([
        path("M%s %s h%s l-%s %s h-%s Z" % (_n(cx - w / 2), _n(y), _n(w), _n(w * 0.12), _n(h), _n(w * 0.76)), fill=vshade(c, 0.2, 0.15), stroke=OUTLINE, sw=0.016),
        rect(cx - w / 2 - 0.02, y - 0.02, w + 0.04, 0.06, rx=0.02, fill=vshade(c, 0.3, 0.05), stroke=OUTLINE, sw=0.014),
    ])


def leaf(x, y, rx, ry, angle, c=LEAF):
    return g(ellipse(0, 0, rx, ry, fill=sheen(c), stroke=LEAF_DARK, sw=0.012), line(0, -ry * 0.8, 0, ry * 0.8, LEAF_DARK, 0.007),
             transform="translate(%s %s) rotate(%s)" % (_n(x), _n(y), _n(angle)))


def bush(cx, cy, r, c=LEAF, flowers=None, rng=None):
    out = [circle(cx - r * 0.55, cy + r * 0.15, r * 0.65, fill=sheen(c), stroke=LEAF_DARK, sw=0.014),
           circle(cx + r * 0.55, cy + r * 0.15, r * 0.62, fill=sheen(c), stroke=LEAF_DARK, sw=0.014),
           circle(cx, cy - r * 0.15, r * 0.72, fill=sheen(light(c, 0.08)), stroke=LEAF_DARK, sw=0.014)]
    if flowers:
        rng = rng or random.Random(1)
        for i in range(5):
            a, b = rng.uniform(-0.8, 0.8), rng.uniform(-0.6, 0.5)
            out.append(circle(cx + a * r, cy + b * r, r * 0.14, fill=flowers, stroke=OUTLINE, sw=0.006))
    return "".join(out)


# =============================================================================================
# Kitchen

STOVE_LOOKS = {
    1: dict(body="#E9E4DA", trim=METAL_DARK, top=CHARCOAL, style="basic"),
    2: dict(body=TEAL, trim=METAL, top="#3A3533", style="oven"),
    3: dict(body=METAL, trim=METAL_DARK, top="#34302E", style="steel"),
    4: dict(body=TERRACOTTA, trim=MUSTARD, top="#2F2B29", style="range"),
}


def oven(look):
    """A stove with an oven against the back wall; a cook stands in front of it facing up."""
    spec = STOVE_LOOKS[look]
    fw, fd, fh = 0.84, 0.3, 0.46
    w, h = fw + 0.08, fd + fh + 0.3
    gy = h - fd / 2 - 0.04
    cx = w / 2
    x0 = cx - fw / 2
    top_y = gy - fd / 2 - fh
    parts = [shadow(cx, gy + 0.03, fw * 0.55, 0.07, 0.3)]
    # backsplash with the knobs
    parts.append(rect(x0 + 0.02, top_y - 0.17, fw - 0.04, 0.2, rx=0.03, fill=vshade(spec["trim"], 0.2, 0.1), stroke=OUTLINE, sw=0.016))
    for i in range(4):
        parts.append(knob(x0 + 0.14 + i * 0.19, top_y - 0.07, 0.025, spec["body"] if look != 1 else CHARCOAL))
    # body: top face and front
    parts.append(block(x0, top_y, fw, fd * 0.9, fh + 0.04, spec["body"], rx=0.04, sw=0.02, top_colour=spec["top"]))
    # burners on the top
    for i, bx in enumerate((x0 + 0.22, x0 + fw - 0.22)):
        parts.append(ellipse(bx, top_y + fd * 0.45, 0.13, 0.06, fill="#2A2624", stroke="#5C5653", sw=0.012))
        parts.append(ellipse(bx, top_y + fd * 0.45, 0.08, 0.035, fill="none", stroke="#6B6460", sw=0.012))
    if look >= 3:
        # a pan on one burner and a pot on the other
        parts.append(ellipse(x0 + 0.22, top_y + fd * 0.4, 0.11, 0.05, fill=vshade("#4A4442", 0.2, 0.1), stroke=OUTLINE, sw=0.014))
        parts.append(line(x0 + 0.1, top_y + fd * 0.4, x0 - 0.02, top_y + fd * 0.45, "#4A4442", 0.03))
        parts.append(rect(x0 + fw - 0.33, top_y - 0.03, 0.22, 0.14, rx=0.03, fill=hshade(METAL, 0.3, 0.1), stroke=OUTLINE, sw=0.014))
        parts.append(ellipse(x0 + fw - 0.22, top_y - 0.03, 0.11, 0.03, fill=METAL_DARK, stroke=OUTLINE, sw=0.012))
    front = top_y + fd * 0.9
    if spec["style"] in ("oven", "steel", "range"):
        # oven door with a window
        parts.append(rect(x0 + 0.1, front + 0.08, fw - 0.2, fh - 0.14, rx=0.03, fill=vshade(dark(spec["body"], 0.08), 0.1, 0.1), stroke=OUTLINE, sw=0.014))
        parts.append(rect(x0 + 0.18, front + 0.14, fw - 0.36, fh - 0.3, rx=0.02, fill=linear([(0, "#5B4A40"), (1, "#E39A4C")]), stroke=OUTLINE, sw=0.012))
        parts.append(rect(x0 + 0.2, front + 0.05, fw - 0.4, 0.03, rx=0.015, fill=spec["trim"], stroke=OUTLINE, sw=0.01))
    else:
        for i in range(2):
            parts.append(rect(x0 + 0.08 + i * (fw / 2 - 0.04), front + 0.08, fw / 2 - 0.12, fh - 0.14, rx=0.03, fill="none", stroke=dark(spec["body"], 0.25), sw=0.014))
            parts.append(knob(x0 + fw / 2 + (-0.08 if i == 0 else 0.08), front + fh * 0.45, 0.018, METAL_DARK))
    if spec["style"] == "range":
        parts.append(rect(x0, front + fh - 0.06, fw, 0.05, fill=spec["trim"], opacity=0.9))
    return ground("kitchen/oven_%d" % look, w, h, gy, parts)


def chopping_station(look):
    fw, fd, fh = 1.5, 0.5, 0.44
    w, h = fw + 0.1, fd + fh + 0.34
    gy = h - fd / 2 - 0.04
    cx = w / 2
    x0 = cx - fw / 2
    top_y = gy - fd / 2 - fh
    body = {1: WOOD, 2: TEAL, 3: METAL, 4: WOOD_DARK}[look]
    top = {1: WOOD_LIGHT, 2: WOOD_LIGHT, 3: "#E8EDEE", 4: "#EFE8DC"}[look]
    parts = [shadow(cx, gy + 0.03, fw * 0.55, 0.08, 0.3)]
    parts.append(block(x0, top_y, fw, fd * 0.9, fh + 0.04, body, rx=0.04, sw=0.02, top_colour=top))
    front = top_y + fd * 0.9
    # cupboard doors
    n = 3
    for i in range(n):
        dx = x0 + 0.06 + i * (fw - 0.12) / n
        parts.append(rect(dx + 0.02, front + 0.07, (fw - 0.12) / n - 0.04, fh - 0.12, rx=0.03, fill="none", stroke=dark(body, 0.25), sw=0.014))
        parts.append(circle(dx + (fw - 0.12) / n / 2, front + 0.13, 0.018, fill=MUSTARD if look == 4 else METAL_DARK))
    # what is on the board
    parts.append(rect(x0 + 0.12, top_y + 0.06, 0.46, 0.26, rx=0.04, fill=vshade(WOOD_LIGHT, 0.3, 0.05), stroke=OUTLINE, sw=0.014))
    parts.append(circle(x0 + 0.28, top_y + 0.18, 0.06, fill=sheen(RED), stroke=OUTLINE, sw=0.01))
    parts.append(path("M%s %s h0.1 v-0.03 q-0.05 -0.03 -0.1 0 Z" % (_n(x0 + 0.38), _n(top_y + 0.24)), fill=CREAM, stroke=OUTLINE, sw=0.01))
    parts.append(line(x0 + 0.46, top_y + 0.12, x0 + 0.66, top_y + 0.08, METAL_DARK, 0.018))
    parts.append(line(x0 + 0.66, top_y + 0.08, x0 + 0.74, top_y + 0.065, CHARCOAL, 0.03))
    if look >= 2:
        parts.append(ellipse(x0 + 0.95, top_y + 0.18, 0.16, 0.07, fill=vshade(WHITE, 0.0, 0.1), stroke=OUTLINE, sw=0.012))
        for i, c in enumerate((LEAF, RED, MUSTARD, LEAF_DARK)):
            parts.append(circle(x0 + 0.86 + i * 0.06, top_y + 0.17 + (i % 2) * 0.02, 0.03, fill=sheen(c), stroke=OUTLINE, sw=0.008))
    if look >= 3:
        # a knife block and a stack of buns
        parts.append(rect(x0 + fw - 0.3, top_y - 0.08, 0.14, 0.2, rx=0.02, fill=vshade(WOOD_DARK, 0.2, 0.1), stroke=OUTLINE, sw=0.012))
        for i in range(3):
            parts.append(line(x0 + fw - 0.27 + i * 0.04, top_y - 0.08, x0 + fw - 0.28 + i * 0.04, top_y - 0.17, CHARCOAL, 0.02))
    if look >= 4:
        parts.append(path("M%s %s q0.08 -0.1 0.16 0 Z" % (_n(x0 + 1.17), _n(top_y + 0.3)), fill=sheen(WOOD_LIGHT), stroke=OUTLINE, sw=0.012))
        parts.append(path("M%s %s q0.08 -0.1 0.16 0 Z" % (_n(x0 + 1.19), _n(top_y + 0.22)), fill=sheen(WOOD_LIGHT), stroke=OUTLINE, sw=0.012))
    return ground("kitchen/choppingStation_%d" % look, w, h, gy, parts)


def fridge(look):
    fw, fd, fh = 0.56, 0.36, 1.0 if look < 4 else 1.06
    w, h = fw + 0.1, fd + fh + 0.12
    gy = h - fd / 2 - 0.04
    cx = w / 2
    x0 = cx - fw / 2
    top_y = gy - fd / 2 - fh
    body = {1: "#E9E4DA", 2: "#9CCFC6", 3: METAL, 4: MUSTARD_LIGHT}[look]
    parts = [shadow(cx, gy + 0.03, fw * 0.6, 0.08, 0.3)]
    parts.append(block(x0, top_y, fw, fd * 0.75, fh, body, rx=0.07, sw=0.02))
    front = top_y + fd * 0.75
    split = front + fh * (0.36 if look != 2 else 0.5)
    parts.append(line(x0 + 0.02, split, x0 + fw - 0.02, split, dark(body, 0.35), 0.016))
    for y0, y1 in ((front + 0.06, split - 0.04), (split + 0.05, front + fh - 0.08)):
        parts.append(rect(x0 + fw - 0.1, y0, 0.04, min(0.22, y1 - y0), rx=0.02, fill=METAL_DARK if look != 3 else CHARCOAL, stroke=OUTLINE, sw=0.01))
    parts.append(line(x0 + 0.08, front + 0.08, x0 + 0.08, front + fh - 0.12, "#FFFFFF", 0.025, opacity=0.45))
    if look == 3:
        # a glass door showing what is inside
        parts.append(rect(x0 + 0.12, split + 0.06, fw - 0.28, fh * 0.5, rx=0.02, fill=linear([(0, "#D5F0F8"), (1, "#8CC6DA")]), stroke=OUTLINE, sw=0.012))
        for i in range(3):
            yy = split + 0.12 + i * 0.14
            parts.append(line(x0 + 0.14, yy + 0.08, x0 + fw - 0.18, yy + 0.08, METAL_DARK, 0.01))
            for j, c in enumerate((RED, LEAF, MUSTARD)):
                parts.append(circle(x0 + 0.18 + j * 0.07, yy + 0.05, 0.025, fill=c, stroke=OUTLINE, sw=0.006))
    if look >= 2:
        # a magnet and a note
        parts.append(rect(x0 + 0.14, front + 0.1, 0.12, 0.1, fill=WHITE, stroke="#C9C1B5", sw=0.006))
        parts.append(circle(x0 + 0.2, front + 0.1, 0.02, fill=RED, stroke=OUTLINE, sw=0.006))
    if look == 4:
        parts.append(rect(x0 + 0.12, split + 0.1, 0.16, 0.2, rx=0.02, fill=CHARCOAL, stroke=OUTLINE, sw=0.01))
        parts.append(rect(x0 + 0.15, split + 0.13, 0.1, 0.06, rx=0.01, fill=TEAL_LIGHT))
    return ground("kitchen/fridge_%d" % look, w, h, gy, parts)


def cupboard(look):
    fw, fd, fh = 1.0, 0.32, 0.46
    w, h = fw + 0.1, fd + fh + 0.42
    gy = h - fd / 2 - 0.04
    cx = w / 2
    x0 = cx - fw / 2
    top_y = gy - fd / 2 - fh
    body = {1: WOOD_LIGHT, 2: "#9CCFC6", 3: WOOD, 4: TERRACOTTA}[look]
    parts = [shadow(cx, gy + 0.03, fw * 0.55, 0.07, 0.3)]
    parts.append(block(x0, top_y, fw, fd * 0.85, fh, body, rx=0.04, sw=0.02, top_colour="#EDE6DA" if look >= 3 else None))
    front = top_y + fd * 0.85
    for i in range(2):
        dx = x0 + 0.05 + i * (fw - 0.1) / 2
        parts.append(rect(dx + 0.02, front + 0.05, (fw - 0.1) / 2 - 0.04, fh - 0.1, rx=0.03, fill=vshade(light(body, 0.06), 0.1, 0.05), stroke=dark(body, 0.3), sw=0.012))
        parts.append(circle(dx + ((fw - 0.1) / 2 - 0.08 if i == 0 else 0.08), front + fh * 0.4, 0.02, fill=MUSTARD if look == 4 else METAL_DARK))
    # things stored on top, more with each look
    items = [(0.15, "jar", MUSTARD), (0.34, "jar", RED)]
    if look >= 2:
        items += [(0.55, "box", "#E6D3B0")]
    if look >= 3:
        items += [(0.75, "jar", LEAF), (0.88, "bottle", TEAL_DARK)]
    for dx, kind, c in items:
        x = x0 + dx
        base = top_y + fd * 0.55
        if kind == "jar":
            parts.append(rect(x - 0.05, base - 0.14, 0.1, 0.14, rx=0.03, fill=hshade("#DDF1F6", 0.2, 0.1), stroke=OUTLINE, sw=0.01))
            parts.append(rect(x - 0.045, base - 0.09, 0.09, 0.08, rx=0.02, fill=c, opacity=0.85))
            parts.append(rect(x - 0.055, base - 0.17, 0.11, 0.04, rx=0.01, fill=c, stroke=OUTLINE, sw=0.01))
        elif kind == "box":
            parts.append(rect(x - 0.08, base - 0.18, 0.16, 0.18, rx=0.01, fill=vshade(c, 0.15, 0.1), stroke=OUTLINE, sw=0.01))
            parts.append(rect(x - 0.05, base - 0.13, 0.1, 0.05, fill=RED, opacity=0.8))
        else:
            parts.append(rect(x - 0.03, base - 0.22, 0.06, 0.22, rx=0.02, fill=hshade(c, 0.25, 0.1), stroke=OUTLINE, sw=0.01))
    return ground("kitchen/cupboard_%d" % look, w, h, gy, parts)


def kitchen_sink(look):
    fw, fd, fh = 0.8, 0.5, 0.44
    w, h = fw + 0.1, fd + fh + 0.36
    gy = h - fd / 2 - 0.04
    cx = w / 2
    x0 = cx - fw / 2
    top_y = gy - fd / 2 - fh
    body = {1: "#E9E4DA", 2: TEAL, 3: METAL}[look]
    parts = [shadow(cx, gy + 0.03, fw * 0.55, 0.08, 0.3)]
    parts.append(block(x0, top_y, fw, fd * 0.9, fh + 0.04, body, rx=0.04, sw=0.02, top_colour="#E6ECEE"))
    basins = 1 if look == 1 else 2
    bw = (fw - 0.2) / basins
    for i in range(basins):
        bx = x0 + 0.1 + i * bw
        parts.append(rect(bx + 0.02, top_y + 0.07, bw - 0.04, fd * 0.9 - 0.14, rx=0.05, fill=linear([(0, "#8E9BA4"), (1, "#C8D3D8")]), stroke=OUTLINE, sw=0.012))
    # tap
    parts.append(path("M%s %s v-0.14 q0 -0.05 0.06 -0.05 h0.08" % (_n(cx - 0.03), _n(top_y + 0.06)), stroke=METAL_DARK, sw=0.03))
    parts.append(path("M%s %s v-0.14 q0 -0.05 0.06 -0.05 h0.08" % (_n(cx - 0.03), _n(top_y + 0.06)), stroke=METAL, sw=0.014))
    if look >= 2:
        parts.append(ellipse(x0 + 0.2, top_y + 0.2, 0.07, 0.03, fill=WHITE, stroke=OUTLINE, sw=0.01))
        parts.append(ellipse(x0 + 0.2, top_y + 0.18, 0.07, 0.03, fill=WHITE, stroke=OUTLINE, sw=0.01))
    if look >= 3:
        parts.append(rect(x0 + fw - 0.16, top_y - 0.08, 0.06, 0.14, rx=0.02, fill=hshade(LEAF, 0.3, 0.1), stroke=OUTLINE, sw=0.01))
    front = top_y + fd * 0.9
    parts.append(rect(x0 + 0.08, front + 0.07, fw - 0.16, fh - 0.12, rx=0.03, fill="none", stroke=dark(body, 0.3), sw=0.014))
    parts.append(line(cx, front + 0.07, cx, front + fh - 0.05, dark(body, 0.3), 0.012))
    return ground("kitchen/sink_%d" % look, w, h, gy, parts)


def herb_garden(look):
    w, h = 0.8, 0.86
    cx, gy = w / 2, h - 0.08
    parts = [shadow(cx, gy + 0.02, 0.34, 0.06, 0.3)]
    if look == 1:
        for dx in (-0.18, 0.0, 0.18):
            parts.append(pot(cx + dx, gy - 0.16, 0.14, 0.15))
            parts.append(bush(cx + dx, gy - 0.24, 0.07))
    elif look == 2:
        parts.append(block(cx - 0.34, gy - 0.3, 0.68, 0.08, 0.22, WOOD, rx=0.03, sw=0.018))
        for i in range(4):
            parts.append(bush(cx - 0.25 + i * 0.17, gy - 0.36, 0.08, LEAF if i % 2 else light(LEAF, 0.15)))
    else:
        # a planter on legs with herbs and tomatoes
        for dx in (-0.28, 0.28):
            parts.append(rect(cx + dx - 0.025, gy - 0.3, 0.05, 0.3, fill=WOOD_DARK, stroke=OUTLINE, sw=0.012))
        parts.append(block(cx - 0.36, gy - 0.5, 0.72, 0.1, 0.22, WOOD_LIGHT, rx=0.03, sw=0.018))
        for i in range(4):
            parts.append(bush(cx - 0.26 + i * 0.17, gy - 0.56, 0.09, LEAF if i % 2 else light(LEAF, 0.15), flowers=RED if i == 1 else None, rng=random.Random(i)))
        parts.append(line(cx + 0.25, gy - 0.5, cx + 0.25, gy - 0.76, WOOD, 0.02))
    return ground("kitchen/herbGarden_%d" % look, w, h, gy, parts)


def roof_vent(look):
    """Ventilation on the roof edge over the kitchen (the cut-away walls hide any hood)."""
    w, h = 0.9, 0.42
    cx, gy = w / 2, h - 0.04
    parts = [shadow(cx, gy, 0.36, 0.05, 0.3)]
    if look == 1:
        parts.append(rect(cx - 0.06, gy - 0.3, 0.12, 0.28, rx=0.02, fill=hshade(METAL, 0.3, 0.1), stroke=OUTLINE, sw=0.016))
        parts.append(path("M%s %s h0.24 l-0.04 -0.08 h-0.16 Z" % (_n(cx - 0.12), _n(gy - 0.29)), fill=METAL_DARK, stroke=OUTLINE, sw=0.014))
    elif look == 2:
        parts.append(block(cx - 0.22, gy - 0.3, 0.44, 0.08, 0.22, METAL, rx=0.03, sw=0.016))
        for i in range(3):
            parts.append(line(cx - 0.16, gy - 0.17 + i * 0.05, cx + 0.16, gy - 0.17 + i * 0.05, METAL_DARK, 0.014))
    elif look == 3:
        parts.append(rect(cx - 0.05, gy - 0.14, 0.1, 0.13, fill=METAL_DARK, stroke=OUTLINE, sw=0.014))
        parts.append(ellipse(cx, gy - 0.24, 0.18, 0.12, fill=sheen(METAL), stroke=OUTLINE, sw=0.016))
        for i in range(-2, 3):
            parts.append(line(cx + i * 0.06, gy - 0.34, cx + i * 0.07, gy - 0.14, METAL_DARK, 0.012))
    else:
        for dx in (-0.2, 0.2):
            parts.append(rect(cx + dx - 0.05, gy - 0.14, 0.1, 0.13, fill=TEAL_DARK, stroke=OUTLINE, sw=0.014))
            parts.append(ellipse(cx + dx, gy - 0.24, 0.16, 0.11, fill=sheen(TEAL), stroke=OUTLINE, sw=0.016))
            for i in range(-1, 2):
                parts.append(line(cx + dx + i * 0.06, gy - 0.33, cx + dx + i * 0.065, gy - 0.15, TEAL_DARK, 0.012))
    return ground("kitchen/ventilation_%d" % look, w, h, gy, parts)


def kitchen_pieces():
    out = []
    for look in STOVE_LOOKS:
        out.append(oven(look))
    for look in range(1, 5):
        out += [chopping_station(look), fridge(look), cupboard(look), roof_vent(look)]
    for look in range(1, 4):
        out += [kitchen_sink(look), herb_garden(look)]
    return out


# =============================================================================================
# Lobby

DESK_LOOKS = {1: (WOOD_LIGHT, WOOD), 2: (WOOD, TEAL), 3: ("#EFE8DC", WOOD_DARK), 4: (MUSTARD_LIGHT, TERRACOTTA)}


def host_desk(look):
    """A host's stand, one per host spot: the host stands on its right, facing left."""
    top, front = DESK_LOOKS[look]
    fw, fd, fh = 0.44, 0.42, 0.5
    w, h = fw + 0.16, fd + fh + 0.16
    gy = h - fd / 2 - 0.05
    cx = w / 2
    x0 = cx - fw / 2
    top_y = gy - fd / 2 - fh
    parts = [shadow(cx, gy + 0.03, fw * 0.65, 0.08, 0.3)]
    parts.append(block(x0, top_y, fw, fd * 0.85, fh, front, rx=0.05, sw=0.02, top_colour=top))
    face = top_y + fd * 0.85
    parts.append(rect(x0 + 0.06, face + 0.06, fw - 0.12, fh - 0.14, rx=0.03, fill="none", stroke=dark(front, 0.3), sw=0.014))
    if look >= 2:
        parts.append(rect(x0, face + 0.02, fw, 0.04, fill=light(front, 0.3)))
    if look >= 3:
        parts.append(circle(cx, face + fh * 0.45, 0.06, fill=sheen(MUSTARD), stroke=OUTLINE, sw=0.012))
        parts.append(poly(star_points(cx, face + fh * 0.45, 0.04, 0.018), fill=WHITE))
    if look >= 4:
        parts.append(rect(x0 - 0.02, top_y - 0.02, fw + 0.04, 0.05, rx=0.02, fill=vshade(MUSTARD, 0.3, 0.1), stroke=OUTLINE, sw=0.012))
    # a guest book on top
    parts.append(rect(cx - 0.1, top_y + 0.07, 0.17, 0.12, rx=0.01, fill=TERRACOTTA if look % 2 else TEAL_DARK, stroke=OUTLINE, sw=0.01))
    parts.append(rect(cx - 0.085, top_y + 0.08, 0.14, 0.1, rx=0.01, fill=WHITE))
    parts.append(line(cx - 0.015, top_y + 0.08, cx - 0.015, top_y + 0.18, "#C9C1B5", 0.008))
    return ground("lobby/desk_%d" % look, w, h, gy, parts)


def computer(look):
    w, h = 0.36, 0.36
    cx, rest = w / 2, h - 0.03
    parts = [ellipse(cx, rest, 0.12, 0.025, fill=SHADOW, opacity=0.2)]
    if look == 1:  # an old cash register
        parts.append(block(cx - 0.13, rest - 0.2, 0.26, 0.06, 0.14, "#B9B2AA", rx=0.02, sw=0.014))
        parts.append(rect(cx - 0.08, rest - 0.3, 0.16, 0.1, rx=0.02, fill=vshade(CHARCOAL, 0.2, 0.1), stroke=OUTLINE, sw=0.012))
        parts.append(rect(cx - 0.06, rest - 0.28, 0.12, 0.04, fill="#8FE0A8"))
        for i in range(3):
            parts.append(rect(cx - 0.1 + i * 0.07, rest - 0.17, 0.05, 0.03, rx=0.01, fill=WHITE, stroke=OUTLINE, sw=0.006))
    else:
        body = {2: "#E9E4DA", 3: CHARCOAL, 4: "#3C3A44"}[look]
        screen = {2: "#9ED8F0", 3: "#7FD1C5", 4: "#A9C8F5"}[look]
        sw_ = 0.26 if look < 4 else 0.32
        parts.append(rect(cx - 0.03, rest - 0.1, 0.06, 0.09, fill=dark(body, 0.1), stroke=OUTLINE, sw=0.01))
        parts.append(ellipse(cx, rest - 0.01, 0.07, 0.02, fill=dark(body, 0.1), stroke=OUTLINE, sw=0.01))
        parts.append(rect(cx - sw_ / 2, rest - 0.3, sw_, 0.2, rx=0.02, fill=vshade(body, 0.2, 0.1), stroke=OUTLINE, sw=0.014))
        parts.append(rect(cx - sw_ / 2 + 0.025, rest - 0.28, sw_ - 0.05, 0.15, rx=0.01, fill=linear([(0, light(screen, 0.3)), (1, screen)])))
        parts.append(rect(cx - sw_ / 2 + 0.05, rest - 0.25, 0.08, 0.02, fill=WHITE, opacity=0.8))
        parts.append(rect(cx - sw_ / 2 + 0.05, rest - 0.21, 0.12, 0.02, fill=WHITE, opacity=0.6))
        if look >= 3:
            parts.append(path("M%s %s l0.04 0.04 l0.07 -0.08" % (_n(cx + 0.02), _n(rest - 0.2)), stroke=LEAF, sw=0.02))
    return Piece("lobby/computer_%d" % look, w, h, "".join(parts), pivot=(0.5, round(0.03 / h, 4)))


def phone(look):
    w, h = 0.26, 0.22
    cx, rest = w / 2, h - 0.03
    parts = [ellipse(cx, rest, 0.09, 0.02, fill=SHADOW, opacity=0.2)]
    if look == 1:  # a rotary phone
        parts.append(path("M%s %s q0.01 -0.1 0.09 -0.1 q0.08 0 0.09 0.1 Z" % (_n(cx - 0.09), _n(rest)), fill=sheen(RED), stroke=OUTLINE, sw=0.012))
        parts.append(path("M%s %s q0.12 -0.07 0.24 0 l-0.02 0.03 h-0.2 Z" % (_n(cx - 0.12), _n(rest - 0.1)), fill=vshade(RED, 0.2, 0.1), stroke=OUTLINE, sw=0.012))
        parts.append(circle(cx, rest - 0.045, 0.035, fill=WHITE, stroke=OUTLINE, sw=0.008))
    elif look == 2:  # a desk phone with buttons
        parts.append(block(cx - 0.1, rest - 0.09, 0.2, 0.05, 0.04, "#E9E4DA", rx=0.02, sw=0.012))
        parts.append(rect(cx - 0.11, rest - 0.14, 0.08, 0.05, rx=0.02, fill=CHARCOAL, stroke=OUTLINE, sw=0.01))
        for i in range(3):
            parts.append(circle(cx + 0.01 + i * 0.03, rest - 0.07, 0.01, fill=TEAL))
    else:  # a tablet on a stand
        parts.append(line(cx, rest, cx + 0.02, rest - 0.06, METAL_DARK, 0.02))
        parts.append(g(rect(-0.09, -0.06, 0.18, 0.12, rx=0.02, fill=CHARCOAL, stroke=OUTLINE, sw=0.01),
                       rect(-0.075, -0.048, 0.15, 0.096, rx=0.01, fill=linear([(0, "#CDEFF6"), (1, "#74C2D8")])),
                       transform="translate(%s %s) rotate(-8)" % (_n(cx), _n(rest - 0.11))))
    return Piece("lobby/phone_%d" % look, w, h, "".join(parts), pivot=(0.5, round(0.03 / h, 4)))


def lobby_plant(look):
    w, h = 0.84, 1.2
    cx, gy = w / 2, h - 0.06
    parts = [shadow(cx, gy, 0.22, 0.05, 0.3)]
    rng = random.Random(look)
    if look == 1:
        parts.append(pot(cx, gy - 0.2, 0.26, 0.2))
        parts.append(bush(cx, gy - 0.32, 0.14))
    elif look == 2:
        parts.append(pot(cx, gy - 0.26, 0.3, 0.26, TEAL))
        for dx, up, ang in ((-0.12, 0.45, -30), (0.12, 0.48, 30), (0.0, 0.58, 0), (-0.18, 0.36, -60), (0.18, 0.36, 60)):
            parts.append(leaf(cx + dx, gy - up, 0.06, 0.15, ang))
    elif look == 3:
        parts.append(pot(cx, gy - 0.28, 0.32, 0.28, MUSTARD))
        parts.append(rect(cx - 0.02, gy - 0.62, 0.04, 0.34, fill=WOOD_DARK))
        parts.append(bush(cx, gy - 0.74, 0.2, flowers=WHITE, rng=rng))
    else:
        parts.append(pot(cx, gy - 0.3, 0.34, 0.3, TERRACOTTA))
        parts.append(path("M%s %s q0.02 -0.35 0.05 -0.6" % (_n(cx - 0.02), _n(gy - 0.3)), stroke=WOOD, sw=0.05))
        for ang, dx in ((-70, -0.16), (-30, -0.1), (10, 0.0), (45, 0.12), (80, 0.17)):
            parts.append(leaf(cx + dx, gy - 0.86 + abs(dx) * 0.5, 0.06, 0.2, ang, light(LEAF, 0.05)))
    return ground("lobby/decoration_%d" % look, w, h, gy, parts)


def tv(look):
    """A TV on the back wall (pivot: the middle of its bottom edge)."""
    w, h = {1: (0.5, 0.36), 2: (0.62, 0.4), 3: (0.78, 0.46)}[look]
    cx = w / 2
    parts = []
    if look == 1:
        parts.append(rect(0.04, 0.04, w - 0.08, h - 0.08, rx=0.05, fill=vshade(WOOD, 0.2, 0.1), stroke=OUTLINE, sw=0.016))
        parts.append(rect(0.08, 0.08, w - 0.22, h - 0.16, rx=0.05, fill=linear([(0, "#9FB8A8"), (1, "#5F7A6A")]), stroke=OUTLINE, sw=0.012))
        parts.append(circle(w - 0.09, 0.12, 0.02, fill=CHARCOAL))
        parts.append(circle(w - 0.09, 0.19, 0.02, fill=CHARCOAL))
    else:
        parts.append(rect(0.02, 0.02, w - 0.04, h - 0.06, rx=0.03, fill=vshade("#2F2B2A", 0.2, 0.0), stroke=OUTLINE, sw=0.016))
        parts.append(rect(0.05, 0.05, w - 0.1, h - 0.12, rx=0.015, fill=linear([(0, "#8FD0E8"), (1, "#4D8FB8")])))
        # a cooking show on the screen: a burger
        parts.append(path("M%s %s q0.07 -0.1 0.14 0 Z" % (_n(cx - 0.07), _n(h * 0.52)), fill=WOOD_LIGHT, stroke=OUTLINE, sw=0.008))
        parts.append(rect(cx - 0.075, h * 0.52, 0.15, 0.025, rx=0.01, fill=LEAF))
        parts.append(rect(cx - 0.07, h * 0.52 + 0.025, 0.14, 0.03, rx=0.01, fill="#7A4527"))
        if look == 3:
            parts.append(rect(0.08, 0.08, 0.12, 0.03, fill=RED))
        parts.append(rect(cx - 0.04, h - 0.04, 0.08, 0.03, fill=CHARCOAL))
    return wall_item("lobby/tv_%d" % look, w, h, parts)


def jukebox(look):
    w, h = 0.62, 1.0
    cx, gy = w / 2, h - 0.06
    body = {1: WOOD, 2: TERRACOTTA, 3: TEAL}[look]
    parts = [shadow(cx, gy, 0.26, 0.05, 0.3)]
    outline = "M%s %s V%s Q%s %s %s %s Q%s %s %s %s V%s Z" % (
        _n(cx - 0.24), _n(gy), _n(gy - 0.55), _n(cx - 0.24), _n(gy - 0.88), _n(cx), _n(gy - 0.88),
        _n(cx + 0.24), _n(gy - 0.88), _n(cx + 0.24), _n(gy - 0.55), _n(gy))
    parts.append(path(outline, fill=vshade(body, 0.2, 0.15), stroke=OUTLINE, sw=0.02))
    parts.append(path("M%s %s V%s Q%s %s %s %s Q%s %s %s %s V%s Z" % (
        _n(cx - 0.16), _n(gy - 0.45), _n(gy - 0.58), _n(cx - 0.16), _n(gy - 0.79), _n(cx), _n(gy - 0.79),
        _n(cx + 0.16), _n(gy - 0.79), _n(cx + 0.16), _n(gy - 0.58), _n(gy - 0.45)),
        fill=linear([(0, MUSTARD_LIGHT), (1, "#F19A4A")]), stroke=OUTLINE, sw=0.014))
    if look >= 2:
        for i in range(5):
            x = cx - 0.12 + i * 0.06
            parts.append(line(x, gy - 0.5, x, gy - 0.7 + abs(2 - i) * 0.03, WHITE, 0.014, opacity=0.7))
    parts.append(rect(cx - 0.18, gy - 0.4, 0.36, 0.12, rx=0.02, fill=vshade(CHARCOAL, 0.2, 0.1), stroke=OUTLINE, sw=0.012))
    for i in range(4):
        parts.append(rect(cx - 0.15 + i * 0.08, gy - 0.37, 0.06, 0.06, rx=0.01, fill=[RED, MUSTARD, TEAL_LIGHT, LEAF][i]))
    parts.append(rect(cx - 0.18, gy - 0.24, 0.36, 0.18, rx=0.02, fill="none", stroke=dark(body, 0.3), sw=0.012))
    for i in range(4):
        parts.append(line(cx - 0.14, gy - 0.21 + i * 0.04, cx + 0.14, gy - 0.21 + i * 0.04, dark(body, 0.3), 0.01))
    if look == 3:
        for sx in (-1, 1):
            parts.append(line(cx + sx * 0.2, gy - 0.05, cx + sx * 0.2, gy - 0.6, TEAL_LIGHT, 0.025, opacity=0.9))
    return ground("lobby/jukebox_%d" % look, w, h, gy, parts)


def lobby_pieces():
    out = []
    for look in range(1, 5):
        out += [host_desk(look), computer(look), scaled(lobby_plant(look), 0.72)]
    for look in range(1, 4):
        out += [phone(look), tv(look), scaled(jukebox(look), 0.8)]
    return out


# =============================================================================================
# Restroom

STALL_LOOKS = {1: ("#D6DADB", WHITE), 2: (TEAL_LIGHT, WHITE), 3: (WOOD, WHITE), 4: (WOOD_DARK, "#FFF7E6")}


def stall(look):
    """A toilet between two partition panels; a guest stands in front of it facing down."""
    panel, bowl = STALL_LOOKS[look]
    w, h = 1.24, 1.1
    cx, gy = w / 2, h - 0.05
    parts = [shadow(cx, gy - 0.35, 0.3, 0.08, 0.25)]
    # the toilet: tank against the back, bowl towards the viewer
    ty = gy - 0.62
    parts.append(rect(cx - 0.14, ty - 0.12, 0.28, 0.24, rx=0.04, fill=vshade(bowl, 0.0, 0.12), stroke=OUTLINE, sw=0.016))
    parts.append(rect(cx - 0.16, ty - 0.15, 0.32, 0.05, rx=0.02, fill=vshade(bowl, 0.0, 0.08), stroke=OUTLINE, sw=0.014))
    parts.append(circle(cx + 0.09, ty - 0.05, 0.018, fill=MUSTARD if look == 4 else METAL_DARK))
    parts.append(path("M%s %s h0.28 l-0.04 0.16 q-0.1 0.06 -0.2 0 Z" % (_n(cx - 0.14), _n(ty + 0.17)), fill=vshade(bowl, 0.0, 0.15), stroke=OUTLINE, sw=0.016))
    parts.append(ellipse(cx, ty + 0.17, 0.16, 0.07, fill=vshade(bowl if look < 3 else (TEAL if look == 3 else MUSTARD), 0.1, 0.1), stroke=OUTLINE, sw=0.016))
    parts.append(ellipse(cx, ty + 0.17, 0.1, 0.04, fill="#CFE6EC", stroke=OUTLINE, sw=0.01))
    if look >= 3:
        parts.append(rect(cx + 0.2, ty - 0.05, 0.08, 0.1, rx=0.02, fill=WHITE, stroke=OUTLINE, sw=0.01))  # a paper roll
    # partitions: thin panels seen from above-front
    for sx in (-1, 1):
        px = cx + sx * 0.55
        parts.append(rect(px - 0.035, gy - 0.96, 0.07, 0.9, rx=0.02, fill=hshade(panel, 0.2, 0.15), stroke=OUTLINE, sw=0.016))
        parts.append(rect(px - 0.045, gy - 0.12, 0.09, 0.08, rx=0.02, fill=dark(panel, 0.3), stroke=OUTLINE, sw=0.012))
    # the back panel above the tank
    parts.append(rect(cx - 0.52, gy - 0.96, 1.04, 0.12, rx=0.02, fill=vshade(panel, 0.2, 0.1), stroke=OUTLINE, sw=0.014))
    if look == 4:
        parts.append(rect(cx - 0.52, gy - 0.9, 1.04, 0.03, fill=MUSTARD))
    return ground("bathroom/stall_%d" % look, w, h, gy, parts)


def washbasin(look):
    """A basin on the left wall, facing right (a guest at it faces left)."""
    w, h = 0.44, 0.7
    x0, gy = 0.04, h - 0.05
    c = {1: WHITE, 2: WHITE, 3: "#F2F7F7", 4: "#FFF7E6"}[look]
    parts = [shadow(0.2, gy, 0.14, 0.04, 0.25)]
    if look in (1, 3):
        # pedestal
        parts.append(path("M%s %s h0.1 l-0.015 %s h-0.07 Z" % (_n(x0 + 0.08), _n(gy - 0.34), _n(0.33)), fill=hshade(c, 0.0, 0.15), stroke=OUTLINE, sw=0.014))
    else:
        # a cabinet under the basin
        body = TEAL if look == 2 else WOOD_DARK
        parts.append(block(x0 + 0.01, gy - 0.36, 0.28, 0.05, 0.31, body, rx=0.02, sw=0.014))
        parts.append(circle(x0 + 0.2, gy - 0.2, 0.015, fill=MUSTARD))
    # bowl
    parts.append(path("M%s %s h0.34 q-0.02 0.12 -0.17 0.12 q-0.15 0 -0.17 -0.12 Z" % (_n(x0), _n(gy - 0.44)), fill=vshade(c, 0.0, 0.15), stroke=OUTLINE, sw=0.016))
    parts.append(ellipse(x0 + 0.17, gy - 0.44, 0.17, 0.04, fill=c, stroke=OUTLINE, sw=0.014))
    parts.append(ellipse(x0 + 0.17, gy - 0.44, 0.11, 0.022, fill="#CFE6EC"))
    # tap from the wall on the left
    tap = MUSTARD if look == 4 else METAL_DARK
    parts.append(path("M%s %s h0.08 q0.03 0 0.03 0.03" % (_n(x0 - 0.02), _n(gy - 0.52)), stroke=tap, sw=0.026))
    if look >= 3:
        parts.append(rect(x0 + 0.24, gy - 0.56, 0.05, 0.1, rx=0.015, fill=hshade(TEAL if look == 3 else TERRACOTTA, 0.3, 0.1), stroke=OUTLINE, sw=0.01))
    return Piece("bathroom/sink_%d" % look, w, h, "".join(parts), pivot=(0.5, round(0.05 / h, 4)))


def mirror(look):
    w, h = {1: (0.34, 0.28), 2: (0.36, 0.3), 3: (0.4, 0.32)}[look]
    cx = w / 2
    frame = {1: METAL, 2: WOOD, 3: MUSTARD}[look]
    glass_fill = linear([(0, "#E6F6FA"), (0.6, "#A9D8E6"), (1, "#8CC6DA")], 0, 0, 1, 1)
    if look == 3:
        parts = [ellipse(cx, h / 2, w / 2 - 0.01, h / 2 - 0.01, fill=vshade(frame, 0.3, 0.1), stroke=OUTLINE, sw=0.014),
                 ellipse(cx, h / 2, w / 2 - 0.04, h / 2 - 0.04, fill=glass_fill)]
    else:
        parts = [rect(0.01, 0.01, w - 0.02, h - 0.02, rx=0.05 if look == 2 else 0.02, fill=vshade(frame, 0.3, 0.1), stroke=OUTLINE, sw=0.014),
                 rect(0.035, 0.035, w - 0.07, h - 0.07, rx=0.03 if look == 2 else 0.01, fill=glass_fill)]
    parts.append(line(cx - 0.06, h * 0.3, cx - 0.01, h * 0.2, "#FFFFFF", 0.02, opacity=0.8))
    parts.append(line(cx - 0.04, h * 0.45, cx + 0.04, h * 0.3, "#FFFFFF", 0.012, opacity=0.6))
    return wall_item("bathroom/mirror_%d" % look, w, h, parts)


def hand_towels(look):
    w, h = 0.3, 0.3
    cx = w / 2
    if look == 1:  # a paper towel box
        parts = [rect(0.04, 0.03, w - 0.08, h - 0.08, rx=0.03, fill=vshade(WHITE, 0.0, 0.12), stroke=OUTLINE, sw=0.014),
                 rect(0.08, h - 0.08, w - 0.16, 0.05, fill=WHITE, stroke="#C9C1B5", sw=0.008)]
    elif look == 2:  # a towel on a rail
        parts = [line(0.03, 0.06, w - 0.03, 0.06, METAL_DARK, 0.025),
                 path("M0.07 0.06 h0.16 v0.19 l-0.02 -0.02 l-0.03 0.02 l-0.03 -0.02 l-0.03 0.02 l-0.03 -0.02 l-0.02 0.02 Z", fill=vshade(TEAL_LIGHT, 0.2, 0.1), stroke=OUTLINE, sw=0.012),
                 line(0.07, 0.2, 0.23, 0.2, WHITE, 0.012)]
    else:  # rolled towels in a basket
        parts = [path("M0.03 0.14 h0.24 l-0.03 0.13 h-0.18 Z", fill=vshade(WOOD_LIGHT, 0.2, 0.1), stroke=OUTLINE, sw=0.014)]
        for i, c in enumerate((WHITE, TEAL_LIGHT, WHITE)):
            parts.append(circle(0.08 + i * 0.07, 0.12, 0.04, fill=sheen(c), stroke=OUTLINE, sw=0.01))
            parts.append(circle(0.08 + i * 0.07, 0.12, 0.015, fill="none", stroke="#B7C6C9", sw=0.008))
        for i in range(3):
            parts.append(line(0.05 + i * 0.1, 0.17, 0.06 + i * 0.1, 0.25, WOOD_DARK, 0.01))
    return wall_item("bathroom/handTowels_%d" % look, w, h, parts)


def vent_grille(look):
    w, h = 0.3, 0.26
    cx = w / 2
    if look == 1:
        parts = [rect(0.03, 0.03, w - 0.06, h - 0.06, rx=0.02, fill=vshade("#D9DEDF", 0.2, 0.1), stroke=OUTLINE, sw=0.014)]
        for i in range(4):
            parts.append(line(0.06, 0.07 + i * 0.04, w - 0.06, 0.07 + i * 0.04, "#8E9BA4", 0.016))
    elif look == 2:
        parts = [circle(cx, h / 2, 0.11, fill=vshade(METAL, 0.2, 0.1), stroke=OUTLINE, sw=0.014)]
        for a in range(0, 360, 90):
            parts.append(g(ellipse(0.05, 0, 0.05, 0.02, fill=METAL_DARK), transform="translate(%s %s) rotate(%s)" % (_n(cx), _n(h / 2), a + 20)))
        parts.append(circle(cx, h / 2, 0.02, fill=CHARCOAL))
    else:
        parts = [rect(0.02, 0.02, w - 0.04, h - 0.04, rx=0.05, fill=vshade(TEAL, 0.25, 0.1), stroke=OUTLINE, sw=0.014),
                 circle(cx, h / 2, 0.085, fill=vshade(TEAL_DARK, 0.1, 0.1), stroke=OUTLINE, sw=0.012)]
        for a in range(0, 360, 72):
            parts.append(g(ellipse(0.04, 0, 0.04, 0.016, fill=TEAL_LIGHT), transform="translate(%s %s) rotate(%s)" % (_n(cx), _n(h / 2), a)))
        parts.append(circle(w - 0.05, 0.05, 0.012, fill=LEAF))
    return wall_item("bathroom/ventilation_%d" % look, w, h, parts)


def hand_dryer(look):
    w, h = 0.3, 0.3
    cx = w / 2
    body = {1: WHITE, 2: METAL, 3: TEAL}[look]
    parts = [rect(0.04, 0.03, w - 0.08, 0.18, rx=0.06, fill=vshade(body, 0.15, 0.15), stroke=OUTLINE, sw=0.014),
             rect(cx - 0.04, 0.2, 0.08, 0.05, rx=0.02, fill=dark(body, 0.2), stroke=OUTLINE, sw=0.012)]
    if look >= 2:
        parts.append(circle(cx, 0.1, 0.025, fill=LEAF if look == 3 else RED, stroke=OUTLINE, sw=0.008))
    if look == 3:
        for i in range(3):
            parts.append(path("M%s %s q0.01 0.02 0 0.04" % (_n(cx - 0.03 + i * 0.03), _n(0.26)), stroke=TEAL_LIGHT, sw=0.01))
    return wall_item("bathroom/handDryer_%d" % look, w, h, parts)


def bathroom_decoration(look):
    w, h = 0.5, 0.8
    cx, gy = w / 2, h - 0.05
    parts = [shadow(cx, gy, 0.17, 0.04, 0.3)]
    if look == 1:
        parts.append(pot(cx, gy - 0.18, 0.2, 0.18))
        parts.append(bush(cx, gy - 0.28, 0.1))
    elif look == 2:
        parts.append(pot(cx, gy - 0.22, 0.24, 0.22, TEAL))
        for dx, up, ang in ((-0.08, 0.4, -25), (0.08, 0.42, 25), (0.0, 0.5, 0)):
            parts.append(leaf(cx + dx, gy - up, 0.045, 0.14, ang))
    elif look == 3:
        # a little table with a vase and a candle
        parts.append(rect(cx - 0.14, gy - 0.3, 0.03, 0.3, fill=WOOD_DARK))
        parts.append(rect(cx + 0.11, gy - 0.3, 0.03, 0.3, fill=WOOD_DARK))
        parts.append(block(cx - 0.17, gy - 0.36, 0.34, 0.06, 0.04, WOOD, rx=0.02, sw=0.012))
        parts.append(path("M%s %s q-0.04 -0.05 -0.01 -0.1 h0.06 q0.03 0.05 -0.01 0.1 Z" % (_n(cx - 0.05), _n(gy - 0.34)), fill=TEAL, stroke=OUTLINE, sw=0.01))
        for dx, c in ((-0.06, "#F2A3A0"), (-0.02, MUSTARD), (-0.1, WHITE)):
            parts.append(circle(cx + dx, gy - 0.5, 0.03, fill=sheen(c), stroke=OUTLINE, sw=0.006))
            parts.append(line(cx - 0.04, gy - 0.44, cx + dx, gy - 0.48, LEAF_DARK, 0.008))
        parts.append(rect(cx + 0.05, gy - 0.44, 0.05, 0.08, rx=0.01, fill=CREAM, stroke=OUTLINE, sw=0.008))
        parts.append(path("M%s %s q0.012 -0.025 0 -0.04 q-0.012 0.015 0 0.04 Z" % (_n(cx + 0.075), _n(gy - 0.445)), fill=MUSTARD_LIGHT))
    else:
        parts.append(pot(cx, gy - 0.24, 0.26, 0.24, MUSTARD))
        parts.append(bush(cx, gy - 0.42, 0.16, flowers="#F2A3A0", rng=random.Random(4)))
    return ground("bathroom/decoration_%d" % look, w, h, gy, parts)


def bathroom_pieces():
    out = []
    for look in range(1, 5):
        out += [stall(look), washbasin(look), bathroom_decoration(look)]
    for look in range(1, 4):
        out += [mirror(look), hand_towels(look), vent_grille(look), hand_dryer(look)]
    return out


# =============================================================================================
# Cleaning room


def vacuum(look):
    w, h = 0.5, 0.7
    cx, gy = w / 2, h - 0.05
    parts = [shadow(cx, gy, 0.2, 0.045, 0.3)]
    c = {1: RED, 2: MUSTARD, 3: TEAL, 4: "#7FA7D6"}[look]
    if look in (1, 2):  # canister vacuum with hose
        parts.append(ellipse(cx - 0.05, gy - 0.12, 0.15, 0.11, fill=sheen(c), stroke=OUTLINE, sw=0.016))
        parts.append(circle(cx - 0.13, gy - 0.03, 0.035, fill=CHARCOAL, stroke=OUTLINE, sw=0.01))
        parts.append(circle(cx + 0.04, gy - 0.03, 0.035, fill=CHARCOAL, stroke=OUTLINE, sw=0.01))
        parts.append(path("M%s %s q0.15 -0.05 0.15 -0.25 q0 -0.15 -0.05 -0.2" % (_n(cx + 0.07), _n(gy - 0.15)), stroke=CHARCOAL, sw=0.03))
        parts.append(rect(cx + 0.12, gy - 0.62, 0.04, 0.08, rx=0.01, fill=METAL_DARK, stroke=OUTLINE, sw=0.01))
        if look == 2:
            parts.append(ellipse(cx - 0.08, gy - 0.16, 0.06, 0.03, fill=WHITE, opacity=0.5))
    elif look == 3:  # upright vacuum
        parts.append(rect(cx - 0.13, gy - 0.1, 0.26, 0.09, rx=0.03, fill=vshade(c, 0.2, 0.1), stroke=OUTLINE, sw=0.016))
        parts.append(rect(cx - 0.08, gy - 0.42, 0.16, 0.33, rx=0.05, fill=hshade(c, 0.3, 0.1), stroke=OUTLINE, sw=0.016))
        parts.append(rect(cx - 0.05, gy - 0.36, 0.1, 0.14, rx=0.03, fill=linear([(0, "#DDF1F6"), (1, "#9CC8D6")]), stroke=OUTLINE, sw=0.01))
        parts.append(line(cx, gy - 0.42, cx, gy - 0.62, METAL_DARK, 0.03))
        parts.append(line(cx - 0.06, gy - 0.62, cx + 0.06, gy - 0.62, CHARCOAL, 0.04))
    else:  # robot vacuum on its dock
        parts.append(block(cx - 0.1, gy - 0.34, 0.2, 0.05, 0.28, "#E9E4DA", rx=0.03, sw=0.014))
        parts.append(circle(cx, gy - 0.24, 0.02, fill=LEAF))
        parts.append(ellipse(cx, gy - 0.06, 0.19, 0.075, fill=sheen(c), stroke=OUTLINE, sw=0.016))
        parts.append(ellipse(cx, gy - 0.08, 0.08, 0.03, fill=dark(c, 0.25)))
        parts.append(circle(cx + 0.1, gy - 0.08, 0.012, fill=LEAF))
    return ground("cleaning/vacuum_%d" % look, w, h, gy, parts)


def trolley(look):
    w, h = 0.8, 0.95
    cx, gy = w / 2, h - 0.05
    parts = [shadow(cx, gy, 0.32, 0.06, 0.3)]
    if look == 1:  # a bucket and a mop
        parts.append(path("M%s %s h0.34 l-0.04 0.26 h-0.26 Z" % (_n(cx - 0.17), _n(gy - 0.28)), fill=hshade(MUSTARD, 0.3, 0.1), stroke=OUTLINE, sw=0.016))
        parts.append(ellipse(cx, gy - 0.28, 0.17, 0.04, fill="#9ED8F0", stroke=OUTLINE, sw=0.014))
        parts.append(path("M%s %s q0.17 -0.2 0.34 0" % (_n(cx - 0.17), _n(gy - 0.28)), stroke=METAL_DARK, sw=0.012))
        parts.append(line(cx + 0.05, gy - 0.26, cx + 0.2, gy - 0.86, WOOD_LIGHT, 0.03))
        parts.append(path("M%s %s l-0.06 0.1 l0.12 0.02 Z" % (_n(cx + 0.05), _n(gy - 0.34)), fill="#F1ECE2", stroke=OUTLINE, sw=0.01))
    else:
        body = {2: TEAL, 3: "#7FA7D6", 4: TERRACOTTA}[look]
        # frame and two shelves
        parts.append(rect(cx - 0.34, gy - 0.55, 0.04, 0.5, fill=METAL_DARK, stroke=OUTLINE, sw=0.01))
        parts.append(rect(cx + 0.3, gy - 0.55, 0.04, 0.5, fill=METAL_DARK, stroke=OUTLINE, sw=0.01))
        parts.append(block(cx - 0.34, gy - 0.2, 0.68, 0.06, 0.06, body, rx=0.02, sw=0.014))
        parts.append(block(cx - 0.34, gy - 0.58, 0.68, 0.06, 0.06, body, rx=0.02, sw=0.014))
        for wx in (-0.28, 0.28):
            parts.append(circle(cx + wx, gy - 0.03, 0.04, fill=CHARCOAL, stroke=OUTLINE, sw=0.01))
        # bucket on the lower shelf, bottles on the top
        parts.append(path("M%s %s h0.2 l-0.02 0.14 h-0.16 Z" % (_n(cx - 0.26), _n(gy - 0.34)), fill=hshade(MUSTARD, 0.3, 0.1), stroke=OUTLINE, sw=0.012))
        parts.append(rect(cx + 0.02, gy - 0.34, 0.22, 0.14, rx=0.02, fill=vshade(WHITE, 0.0, 0.1), stroke=OUTLINE, sw=0.012))
        for i, c in enumerate((LEAF, "#9ED8F0", "#F2A3A0")[: look]):
            parts.append(rect(cx - 0.24 + i * 0.12, gy - 0.76, 0.07, 0.18, rx=0.02, fill=hshade(c, 0.3, 0.1), stroke=OUTLINE, sw=0.01))
            parts.append(rect(cx - 0.23 + i * 0.12, gy - 0.8, 0.05, 0.04, fill=WHITE, stroke=OUTLINE, sw=0.008))
        if look >= 3:
            parts.append(line(cx + 0.28, gy - 0.6, cx + 0.36, gy - 0.92, WOOD_LIGHT, 0.03))
        if look == 4:
            parts.append(path("M%s %s h0.24 v0.2 h-0.24 Z" % (_n(cx + 0.04), _n(gy - 0.52 + 0.0)), fill=LEAF_DARK, opacity=0.0))
            parts.append(rect(cx + 0.06, gy - 0.76, 0.2, 0.16, rx=0.02, fill=vshade(MUSTARD_LIGHT, 0.2, 0.1), stroke=OUTLINE, sw=0.01))
    return ground("cleaning/trolley_%d" % look, w, h, gy, parts)


def products(look):
    """A shelf of cleaning products against the back wall."""
    w, h = 0.9, 1.05
    cx, gy = w / 2, h - 0.04
    parts = [shadow(cx, gy, 0.38, 0.05, 0.28)]
    shelves = 2 if look == 1 else 3
    frame = {1: WOOD_LIGHT, 2: WOOD, 3: METAL, 4: TEAL}[look]
    parts.append(rect(cx - 0.4, gy - 0.95, 0.05, 0.95, fill=hshade(frame, 0.2, 0.1), stroke=OUTLINE, sw=0.012))
    parts.append(rect(cx + 0.35, gy - 0.95, 0.05, 0.95, fill=hshade(frame, 0.2, 0.1), stroke=OUTLINE, sw=0.012))
    rng = random.Random(look)
    colours = [LEAF, "#9ED8F0", "#F2A3A0", MUSTARD, TEAL_LIGHT, "#B98AD1", WHITE]
    for s in range(shelves):
        y = gy - 0.08 - s * 0.32
        parts.append(rect(cx - 0.42, y, 0.84, 0.05, rx=0.01, fill=vshade(frame, 0.25, 0.1), stroke=OUTLINE, sw=0.012))
        n = 3 + look
        x = cx - 0.32
        for i in range(n):
            bw = rng.uniform(0.06, 0.1)
            bh = rng.uniform(0.13, 0.22)
            c = rng.choice(colours)
            if x + bw > cx + 0.32:
                break
            parts.append(rect(x, y - bh, bw, bh, rx=0.02, fill=hshade(c, 0.3, 0.1), stroke=OUTLINE, sw=0.009))
            parts.append(rect(x + bw * 0.25, y - bh - 0.03, bw * 0.5, 0.035, fill=WHITE, stroke=OUTLINE, sw=0.007))
            x += bw + 0.025
    return ground("cleaning/products_%d" % look, w, h, gy, parts)


def washing_machine():
    w, h = 0.7, 0.95
    cx, gy = w / 2, h - 0.05
    parts = [shadow(cx, gy, 0.3, 0.05, 0.3)]
    parts.append(block(cx - 0.28, gy - 0.82, 0.56, 0.1, 0.72, "#F1F1EC", rx=0.05, sw=0.018))
    parts.append(rect(cx - 0.24, gy - 0.7, 0.48, 0.08, rx=0.02, fill="#DDE1E0", stroke="#9AA4A8", sw=0.01))
    parts.append(circle(cx + 0.16, gy - 0.66, 0.025, fill=TEAL))
    parts.append(circle(cx, gy - 0.33, 0.18, fill=vshade(METAL, 0.2, 0.1), stroke=OUTLINE, sw=0.016))
    parts.append(circle(cx, gy - 0.33, 0.13, fill=linear([(0, "#BFE8F5"), (1, "#6FA9C4")]), stroke=OUTLINE, sw=0.012))
    parts.append(path("M%s %s q0.1 0.06 0.2 0" % (_n(cx - 0.1), _n(gy - 0.3)), fill=WHITE, opacity=0.7))
    parts.append(line(cx - 0.07, gy - 0.4, cx - 0.02, gy - 0.43, WHITE, 0.015, opacity=0.8))
    return ground("cleaning/washingMachine", w, h, gy, parts)


def mop_bucket():
    w, h = 0.5, 0.9
    cx, gy = w / 2, h - 0.05
    parts = [shadow(cx, gy, 0.18, 0.04, 0.3)]
    parts.append(path("M%s %s h0.28 l-0.03 0.24 h-0.22 Z" % (_n(cx - 0.14), _n(gy - 0.25)), fill=hshade(TEAL, 0.3, 0.1), stroke=OUTLINE, sw=0.016))
    parts.append(ellipse(cx, gy - 0.25, 0.14, 0.035, fill="#9ED8F0", stroke=OUTLINE, sw=0.012))
    parts.append(line(cx - 0.02, gy - 0.24, cx - 0.12, gy - 0.82, WOOD_LIGHT, 0.03))
    return ground("cleaning/mopBucket", w, h, gy, parts)


def cleaning_pieces():
    out = []
    for look in range(1, 5):
        out += [vacuum(look), trolley(look), products(look)]
    out += [washing_machine(), mop_bucket()]
    return out


# =============================================================================================
# Generator room


def generator(size, look):
    """Generators grow with their looks: a portable one first, a power plant last."""
    big = size == "Big"
    scale = (1.0 if big else 0.55) * (0.78 + 0.06 * look)
    fw, fd, fh = 1.4 * scale, 0.6 * scale, 0.8 * scale
    w, h = fw + 0.2, fd + fh + 0.5 * scale + 0.2
    gy = h - fd / 2 - 0.06
    cx = w / 2
    x0 = cx - fw / 2
    top_y = gy - fd / 2 - fh
    body = {1: RED, 2: MUSTARD, 3: "#6E9F5D", 4: TEAL, 5: "#5D6E8C"}[look]
    parts = [shadow(cx, gy + 0.03, fw * 0.58, fd * 0.35, 0.32)]
    if look == 1:
        # portable: frame with wheels
        parts.append(block(x0 + fw * 0.1, top_y + fh * 0.25, fw * 0.8, fd * 0.6, fh * 0.6, body, rx=0.05 * scale, sw=0.02))
        parts.append(path("M%s %s V%s H%s V%s" % (_n(x0 + fw * 0.05), _n(gy), _n(top_y + fh * 0.2), _n(x0 + fw * 0.95), _n(gy)), stroke=CHARCOAL, sw=0.035))
        for wx in (0.18, 0.82):
            parts.append(circle(x0 + fw * wx, gy - 0.02, 0.06 * scale + 0.02, fill=CHARCOAL, stroke=OUTLINE, sw=0.012))
        parts.append(rect(x0 + fw * 0.25, top_y + fh * 0.5, fw * 0.2, fh * 0.2, rx=0.02, fill=CHARCOAL))
        parts.append(circle(x0 + fw * 0.65, top_y + fh * 0.58, 0.04, fill=METAL_DARK, stroke=OUTLINE, sw=0.01))
    else:
        parts.append(block(x0, top_y, fw, fd * 0.8, fh, body, rx=0.06 * scale, sw=0.022))
        face = top_y + fd * 0.8
        # vents
        nv = 3 + look
        for i in range(nv):
            vy = face + fh * 0.18 + i * fh * 0.6 / nv
            parts.append(rect(x0 + fw * 0.08, vy, fw * 0.42, fh * 0.035, rx=0.01, fill=dark(body, 0.35)))
        # control panel with gauges
        px, py, pw, ph = x0 + fw * 0.6, face + fh * 0.15, fw * 0.32, fh * 0.45
        parts.append(rect(px, py, pw, ph, rx=0.03, fill=vshade("#E9E4DA", 0.1, 0.1), stroke=OUTLINE, sw=0.014))
        parts.append(circle(px + pw * 0.3, py + ph * 0.32, min(pw, ph) * 0.2, fill=WHITE, stroke=OUTLINE, sw=0.01))
        parts.append(line(px + pw * 0.3, py + ph * 0.32, px + pw * 0.4, py + ph * 0.2, RED, 0.012))
        parts.append(circle(px + pw * 0.72, py + ph * 0.3, 0.025, fill=LEAF))
        parts.append(circle(px + pw * 0.72, py + ph * 0.6, 0.025, fill=MUSTARD if look < 5 else TEAL_LIGHT))
        parts.append(rect(px + pw * 0.15, py + ph * 0.65, pw * 0.35, ph * 0.15, rx=0.01, fill=CHARCOAL))
        # skids under it
        parts.append(rect(x0 - 0.03, gy + fd * 0.2 - 0.05, fw + 0.06, 0.06, rx=0.02, fill=CHARCOAL, stroke=OUTLINE, sw=0.012))
        # exhaust pipe(s) on top
        pipes = 1 if look < 4 else 2
        for i in range(pipes):
            ex = x0 + fw * (0.22 + 0.2 * i)
            parts.append(rect(ex - 0.04 * scale - 0.01, top_y - 0.28 * scale, 0.08 * scale + 0.02, 0.32 * scale + 0.02, fill=hshade(METAL_DARK, 0.3, 0.1), stroke=OUTLINE, sw=0.014))
            parts.append(ellipse(ex, top_y - 0.28 * scale, 0.05 * scale + 0.012, 0.02, fill=CHARCOAL, stroke=OUTLINE, sw=0.01))
        if look == 5:
            # a glowing power core window
            parts.append(rect(x0 + fw * 0.1, face + fh * 0.18, fw * 0.4, fh * 0.62, rx=0.04, fill=linear([(0, "#CFF8F0"), (1, "#4FC3B4")]), stroke=OUTLINE, sw=0.014))
            for i in range(3):
                parts.append(line(x0 + fw * 0.15, face + fh * (0.3 + i * 0.17), x0 + fw * 0.45, face + fh * (0.3 + i * 0.17), WHITE, 0.014, opacity=0.7))
        if look >= 3:
            # hazard stripe along the top edge
            k = x0 + 0.04
            while k < x0 + fw - 0.1:
                parts.append(poly([(k, face - 0.005), (k + 0.05, face - 0.005), (k + 0.08, face - fd * 0.2), (k + 0.03, face - fd * 0.2)], fill=CHARCOAL, opacity=0.5))
                k += 0.12
    return ground("power/generator%s_%d" % (size, look), w, h, gy, parts)


def fuse_box():
    w, h = 0.4, 0.36
    parts = [rect(0.02, 0.02, w - 0.04, h - 0.06, rx=0.03, fill=vshade("#D9DEDF", 0.15, 0.15), stroke=OUTLINE, sw=0.014),
             rect(0.08, 0.08, w - 0.16, 0.08, rx=0.01, fill=CHARCOAL)]
    for i in range(4):
        parts.append(rect(0.09 + i * 0.06, 0.09, 0.03, 0.05, fill=[LEAF, LEAF, MUSTARD, LEAF][i]))
    parts.append(path("M%s 0.2 l-0.04 0.06 h0.05 l-0.04 0.06" % _n(w / 2 + 0.01), stroke=MUSTARD_DARK, sw=0.02))
    return wall_item("power/fuseBox", w, h, parts)


def power_pieces():
    out = []
    for look in range(1, 6):
        out.append(generator("Big", look))
        out.append(generator("Small", look))
    out.append(fuse_box())
    return out


# =============================================================================================
# Office (no upgrades: one look each)


def office_desk():
    fw, fd, fh = 1.2, 0.5, 0.46
    w, h = fw + 0.1, fd + fh + 0.14
    gy = h - fd / 2 - 0.04
    cx = w / 2
    x0 = cx - fw / 2
    top_y = gy - fd / 2 - fh
    parts = [shadow(cx, gy + 0.03, fw * 0.55, 0.08, 0.3)]
    parts.append(block(x0, top_y, fw, fd * 0.85, fh, WOOD_DARK, rx=0.04, sw=0.02, top_colour=WOOD))
    face = top_y + fd * 0.85
    parts.append(rect(x0 + 0.06, face + 0.05, 0.36, fh - 0.1, rx=0.03, fill="none", stroke=dark(WOOD_DARK, 0.3), sw=0.014))
    parts.append(rect(x0 + fw - 0.42, face + 0.05, 0.36, fh - 0.1, rx=0.03, fill="none", stroke=dark(WOOD_DARK, 0.3), sw=0.014))
    for x in (x0 + 0.24, x0 + fw - 0.24):
        parts.append(rect(x - 0.05, face + 0.12, 0.1, 0.025, rx=0.01, fill=MUSTARD))
    # papers and a lamp on top
    parts.append(g(rect(-0.1, -0.07, 0.2, 0.14, fill=WHITE, stroke="#C9C1B5", sw=0.008), transform="translate(%s %s) rotate(-8)" % (_n(x0 + 0.85), _n(top_y + 0.2))))
    parts.append(line(x0 + 0.78, top_y + 0.17, x0 + 0.9, top_y + 0.15, "#9A9088", 0.01))
    parts.append(ellipse(x0 + 1.06, top_y + 0.3, 0.06, 0.02, fill=MUSTARD_DARK, stroke=OUTLINE, sw=0.01))
    parts.append(path("M%s %s l0.03 -0.22 l-0.1 -0.05" % (_n(x0 + 1.06), _n(top_y + 0.3)), stroke=MUSTARD_DARK, sw=0.018))
    parts.append(path("M%s %s l0.1 0.06 l-0.06 0.08 Z" % (_n(x0 + 0.92), _n(top_y + 0.0)), fill=MUSTARD, stroke=OUTLINE, sw=0.012))
    return ground("office/desk", w, h, gy, parts)


def office_chair():
    w, h = 0.5, 0.9
    cx, gy = w / 2, h - 0.06
    parts = [shadow(cx, gy, 0.2, 0.05, 0.3)]
    for dx in (-0.14, 0.0, 0.14):
        parts.append(line(cx, gy - 0.05, cx + dx, gy, CHARCOAL, 0.025))
    parts.append(rect(cx - 0.02, gy - 0.3, 0.04, 0.26, fill=METAL_DARK))
    parts.append(path(rrect_path(cx - 0.17, gy - 0.8, 0.34, 0.42, 0.08), fill=vshade(TERRACOTTA_DARK, 0.2, 0.15), stroke=OUTLINE, sw=0.018))
    parts.append(path(rrect_path(cx - 0.18, gy - 0.38, 0.36, 0.1, 0.04), fill=vshade(TERRACOTTA, 0.2, 0.1), stroke=OUTLINE, sw=0.016))
    return ground("office/chair", w, h, gy, parts)


def office_cabinet():
    fw, fd, fh = 0.5, 0.32, 0.56
    w, h = fw + 0.1, fd + fh + 0.1
    gy = h - fd / 2 - 0.04
    cx = w / 2
    x0 = cx - fw / 2
    top_y = gy - fd / 2 - fh
    parts = [shadow(cx, gy + 0.02, fw * 0.6, 0.07, 0.3)]
    parts.append(block(x0, top_y, fw, fd * 0.8, fh, "#8E9BA4", rx=0.03, sw=0.02))
    face = top_y + fd * 0.8
    for i in range(2):
        y = face + 0.04 + i * (fh - 0.06) / 2
        parts.append(rect(x0 + 0.05, y, fw - 0.1, (fh - 0.06) / 2 - 0.04, rx=0.02, fill=vshade("#A4B0B8", 0.15, 0.1), stroke=OUTLINE, sw=0.012))
        parts.append(rect(cx - 0.06, y + 0.04, 0.12, 0.025, rx=0.01, fill=CHARCOAL))
    return ground("office/cabinet", w, h, gy, parts)


def office_board():
    w, h = 0.7, 0.36
    parts = [rect(0.02, 0.02, w - 0.04, h - 0.05, rx=0.02, fill=vshade("#C98C52", 0.15, 0.1), stroke=OUTLINE, sw=0.016),
             rect(0.05, 0.05, w - 0.1, h - 0.11, rx=0.01, fill=vshade("#D9B27C", 0.1, 0.1))]
    for x, y, c in ((0.1, 0.08, MUSTARD_LIGHT), (0.3, 0.1, WHITE), (0.48, 0.08, "#F2A3A0"), (0.2, 0.18, TEAL_LIGHT)):
        parts.append(rect(x, y, 0.12, 0.1, fill=c, stroke="#B9A58A", sw=0.006))
        parts.append(circle(x + 0.06, y + 0.01, 0.012, fill=RED))
    parts.append(polyline([(0.38, 0.24), (0.44, 0.2), (0.5, 0.22), (0.58, 0.14)], LEAF_DARK, 0.014))
    return wall_item("office/board", w, h, parts)


def office_plant():
    w, h = 0.6, 0.95
    cx, gy = w / 2, h - 0.05
    parts = [shadow(cx, gy, 0.2, 0.05, 0.3), pot(cx, gy - 0.24, 0.28, 0.24, TEAL)]
    for dx, up, ang in ((-0.14, 0.4, -40), (0.14, 0.42, 40), (-0.06, 0.56, -15), (0.07, 0.6, 15), (0.0, 0.7, 0)):
        parts.append(leaf(cx + dx, gy - up, 0.055, 0.17, ang))
    return ground("office/plant", w, h, gy, parts)


def bookshelf():
    fw, fd, fh = 0.8, 0.3, 0.9
    w, h = fw + 0.1, fd + fh + 0.1
    gy = h - fd / 2 - 0.04
    cx = w / 2
    x0 = cx - fw / 2
    top_y = gy - fd / 2 - fh
    parts = [shadow(cx, gy + 0.02, fw * 0.55, 0.07, 0.3)]
    parts.append(block(x0, top_y, fw, fd * 0.7, fh, WOOD, rx=0.03, sw=0.02))
    face = top_y + fd * 0.7
    rng = random.Random("books")
    for s in range(3):
        y0 = face + 0.05 + s * 0.28
        parts.append(rect(x0 + 0.05, y0, fw - 0.1, 0.24, fill=dark(WOOD, 0.35)))
        x = x0 + 0.07
        while x < x0 + fw - 0.12:
            bw = rng.uniform(0.04, 0.07)
            bh = rng.uniform(0.15, 0.22)
            parts.append(rect(x, y0 + 0.24 - bh, bw, bh, rx=0.008, fill=rng.choice([TERRACOTTA, TEAL, MUSTARD, CREAM, LEAF, "#7FA7D6"]), stroke=OUTLINE, sw=0.007))
            x += bw + 0.008
    return ground("office/bookshelf", w, h, gy, parts)


def office_computer():
    p = computer(3)
    p.name = "office/computer"
    return p


def office_pieces():
    return [office_computer(), office_desk(), office_chair(), office_cabinet(), office_board(), office_plant(), bookshelf()]


def pieces():
    return kitchen_pieces() + lobby_pieces() + bathroom_pieces() + cleaning_pieces() + power_pieces() + office_pieces()

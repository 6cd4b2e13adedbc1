"""Rooms atlas: each area's floor and walls, the locked-area overlays, the building's shell and
the entrance door.

A room piece covers its area's bounds from layout.json exactly (plus a 2-pixel bleed on every
side so neighbouring rooms never show a seam); its pivot is the bounds' bottom-left corner.
Inside it: the floor, the back wall's face along the top edge (cut-away walls: low enough that
doors are plain gaps), the wall caps along the sides and the front edge, and soft shadows the
walls throw on the floor (light from the top-left).
"""

from __future__ import annotations

import random

from . import geom
from .svg import *  # noqa: F401,F403  (the house vocabulary)
from .svg import Piece, _n

PPU = 80
BLEED = 2.0 / PPU
CAP = 0.065  # half the thickness of a wall cap between two rooms
CAP_COLOUR = "#8E5C44"
LOCKED_PPU = 40

# Per area: wall face height, doors in the back wall and gaps in the front cap (centre x, width),
# in world units.
ROOMS = {
    "Bathroom": dict(key="bathroom", wall=0.42, back_doors=[(1.6, 0.72)], front_gaps=[]),
    "Lobby": dict(key="lobby", wall=0.42, back_doors=[(5.0, 1.0)], front_gaps=[]),
    "Office": dict(key="office", wall=0.42, back_doors=[(8.4, 0.72)], front_gaps=[]),
    "Dining": dict(key="dining", wall=0.36, back_doors=[(1.4, 0.72), (3.0, 0.72), (8.6, 0.72)],
                   front_gaps=[(1.6, 0.72), (5.0, 1.0), (8.4, 0.72)], pass_counter=(3.55, 6.45)),
    "Cleaning": dict(key="cleaning", wall=0.62, back_doors=[], front_gaps=[(1.4, 0.72)]),
    "Kitchen": dict(key="kitchen", wall=0.62, back_doors=[], front_gaps=[(3.0, 0.72)], pass_counter=(3.55, 6.45)),
    "Power": dict(key="power", wall=0.62, back_doors=[], front_gaps=[(8.6, 0.72)]),
}


# ---------------------------------------------------------------------------------------------
# Floors


def floor_planks(w, h, base, rng, row=0.26, ox=0.0):
    out = [rect(0, 0, w, h, fill=base)]
    y = 0.0
    r = 0
    while y < h:
        x = -rng.uniform(0.2, 1.0) + ox * 0
        rh = min(row, h - y)
        while x < w:
            length = rng.uniform(0.9, 1.7)
            tone = rng.uniform(-0.08, 0.08)
            c = light(base, tone) if tone > 0 else dark(base, -tone)
            c0 = geom.clip_rect(x + 0.01, y + 0.008, length - 0.02, rh - 0.016, 0, 0, w, h)
            if c0:
                out.append(rect(*c0, fill=vshade(c, 0.06, 0.06)))
                # a little grain
                gy = y + rh * rng.uniform(0.3, 0.7)
                gx0, gx1 = max(0, x + 0.1), min(w, x + length * rng.uniform(0.4, 0.8))
                if gx1 > gx0 + 0.05:
                    out.append(line(gx0, gy, gx1, gy, dark(c, 0.12), 0.012, opacity=0.5))
            x += length
        y += row
        r += 1
    return "".join(out)


def floor_checker(w, h, size, c1, c2, grout=None, diamond=False):
    out = [rect(0, 0, w, h, fill=c1)]
    if diamond:
        n = int(w / size) + int(h / size) + 4
        for i in range(-n, n):
            for j in range(-n, n):
                if (i + j) % 2:
                    continue
                cx, cy = i * size, j * size
                pts = [(cx, cy - size / 2), (cx + size / 2, cy), (cx, cy + size / 2), (cx - size / 2, cy)]
                c = geom.clip_polygon(pts, 0, 0, w, h)
                if len(c) >= 3:
                    out.append(poly(c, fill=c2))
    else:
        ny, nx = int(h / size) + 2, int(w / size) + 2
        for j in range(ny):
            for i in range(nx):
                if (i + j) % 2:
                    r = geom.clip_rect(i * size, j * size, size, size, 0, 0, w, h)
                    if r:
                        out.append(rect(*r, fill=c2))
    if grout:
        x = size
        while x < w:
            out.append(line(x, 0, x, h, grout, 0.01, opacity=0.6, cap="butt"))
            x += size
        y = size
        while y < h:
            out.append(line(0, y, w, y, grout, 0.01, opacity=0.6, cap="butt"))
            y += size
    return "".join(out)


def floor_tiles(w, h, size, base, rng, grout, accent=None, every=0):
    out = [rect(0, 0, w, h, fill=grout)]
    ny, nx = int(h / size) + 1, int(w / size) + 1
    for j in range(ny):
        for i in range(nx):
            c = base
            if accent and every and (i * 7 + j * 3) % every == 0:
                c = accent
            c = light(c, rng.uniform(0, 0.06))
            r = geom.clip_rect(i * size + 0.008, j * size + 0.008, size - 0.016, size - 0.016, 0, 0, w, h)
            if r:
                out.append(rect(*r, rx=0.015, fill=c))
    return "".join(out)


def floor_speckle(w, h, base, rng, dots, colours):
    out = [rect(0, 0, w, h, fill=vshade(base, 0.04, 0.04))]
    for _ in range(dots):
        x, y = rng.uniform(0.02, w - 0.02), rng.uniform(0.02, h - 0.02)
        out.append(circle(x, y, rng.uniform(0.006, 0.014), fill=rng.choice(colours), opacity=0.7))
    return "".join(out)


def rug(x, y, w, h, base, border, inner=None):
    inner = inner or light(base, 0.15)
    return "".join([
        rect(x, y, w, h, rx=0.06, fill=shade(base, 0.08), stroke=dark(base, 0.3), sw=0.02),
        rect(x + 0.07, y + 0.07, w - 0.14, h - 0.14, rx=0.04, fill="none", stroke=border, sw=0.035),
        rect(x + 0.16, y + 0.16, w - 0.32, h - 0.32, rx=0.03, fill="none", stroke=inner, sw=0.015),
    ])


# ---------------------------------------------------------------------------------------------
# Walls


def wall_face(x0, x1, hgt, upper, lower, trim, pattern=None):
    """The face of a back wall between x0 and x1, hgt high, from y = 0 down."""
    w = x1 - x0
    split = hgt * 0.48
    out = [
        rect(x0, 0, w, hgt, fill=vshade(upper, 0.05, 0.1)),
    ]
    if pattern:
        out.append(pattern(x0, x1, 0.03, split))
    out += [
        rect(x0, split, w, hgt - split, fill=vshade(lower, 0.08, 0.12)),
        rect(x0, split - 0.012, w, 0.03, fill=vshade(trim, 0.2, 0.1)),
        rect(x0, hgt - 0.035, w, 0.035, fill=dark(trim, 0.15)),
        rect(x0, 0, w, 0.03, fill=light(trim, 0.1)),
        line(x0, hgt, x1, hgt, OUTLINE, 0.014, opacity=0.6, cap="butt"),
    ]
    return "".join(out)


def panel_lines(colour, step=0.34):
    def draw(x0, x1, y0, y1):
        out = []
        x = x0 + step / 2
        while x < x1 - 0.05:
            r = geom.clip_rect(x - step / 2 + 0.04, y0 + 0.03, step - 0.08, y1 - y0 - 0.06, x0, y0, x1, y1)
            if r:
                out.append(rect(*r, rx=0.01, fill="none", stroke=colour, sw=0.012))
            x += step
        return "".join(out)
    return draw


def stripes(colour, step=0.12, width=0.05, opacity=0.35):
    def draw(x0, x1, y0, y1):
        out = []
        x = x0 + step / 2
        while x < x1:
            r = geom.clip_rect(x - width / 2, y0, width, y1 - y0, x0, y0, x1, y1)
            if r:
                out.append(rect(*r, fill=colour, opacity=opacity))
            x += step
        return "".join(out)
    return draw


def subway_tiles(colour, size=0.1):
    def draw(x0, x1, y0, y1):
        out = []
        row = 0
        y = y0
        while y < y1 - 0.01:
            x = x0 - (size if row % 2 else size / 2)
            while x < x1:
                r = geom.clip_rect(x + 0.005, y + 0.005, size * 2 - 0.01, size * 0.5 - 0.01, x0, y0, x1, y1)
                if r:
                    out.append(rect(*r, rx=0.008, fill="none", stroke=colour, sw=0.008))
                x += size * 2
            y += size * 0.5
            row += 1
        return "".join(out)
    return draw


WALLS = {
    "lobby": dict(upper=CREAM, lower=TEAL, trim=WOOD, pattern=None, lower_pattern=panel_lines(TEAL_DARK)),
    "dining": dict(upper=CREAM, lower=TERRACOTTA, trim=WOOD, pattern=None, lower_pattern=panel_lines(TERRACOTTA_DARK, 0.4)),
    "office": dict(upper="#F3DFB8", lower=WOOD, trim=WOOD_DARK, pattern=stripes(MUSTARD, 0.1, 0.04, 0.45), lower_pattern=panel_lines(WOOD_DARK, 0.3)),
    "bathroom": dict(upper="#EAF4F0", lower=TEAL_LIGHT, trim=TEAL_DARK, pattern=None, lower_pattern=subway_tiles(TEAL, 0.08)),
    "kitchen": dict(upper="#F7F3EA", lower="#E9EFEC", trim=TEAL, pattern=subway_tiles("#CFD8D4", 0.1), lower_pattern=subway_tiles("#BFCBC6", 0.1)),
    "cleaning": dict(upper="#DCE7EA", lower="#A9C3CB", trim="#6F8D98", pattern=None, lower_pattern=panel_lines("#86A4AE", 0.3)),
    "power": dict(upper="#C9C6BE", lower="#9C9890", trim="#6D6A64", pattern=subway_tiles("#B3AFA6", 0.16), lower_pattern=None),
}


def back_wall(key, left, right, hgt, doors, floor_colour):
    """The back wall's face over the piece's width, with doorways as gaps and jambs."""
    spec = WALLS[key]
    out = []
    local_doors = [(c - left, w) for c, w in doors]
    for a, b in geom.segments_without(0, right - left, local_doors):
        out.append(wall_face(a, b, hgt, spec["upper"], spec["lower"], spec["trim"], spec["pattern"]))
        if spec["lower_pattern"]:
            out.append(spec["lower_pattern"](a, b, hgt * 0.48 + 0.02, hgt - 0.04))
    for c, w in local_doors:
        x0, x1 = c - w / 2, c + w / 2
        # the next room's floor seen through the doorway, in shadow at the far side
        out.append(rect(x0, 0, w, hgt, fill=linear([(0, dark(floor_colour, 0.35)), (1, dark(floor_colour, 0.08))])))
        out.append(rect(x0, hgt - 0.05, w, 0.05, fill=vshade(WOOD_DARK, 0.15, 0.1)))  # threshold
        for jx in (x0 - 0.02, x1 - 0.03):
            out.append(rect(jx, 0, 0.05, hgt, fill=hshade(WOOD, 0.2, 0.15), stroke=dark(WOOD, 0.3), sw=0.01))
    return "".join(out)


def wall_shadows(w, h, hgt, left_wall=True):
    """Soft shadows on the floor under the back wall and beside the left wall (light top-left)."""
    out = [rect(0, hgt, w, 0.22, fill=linear([(0, SHADOW, 0.28), (1, SHADOW, 0.0)]))]
    if left_wall:
        out.append(rect(CAP, hgt, 0.16, h - hgt, fill=linear([(0, SHADOW, 0.18), (1, SHADOW, 0.0)], 0, 0, 1, 0)))
    return "".join(out)


def caps(w, h, front_gaps_local, top_cap=False):
    """Wall caps: the cut tops of the walls along the sides and the front edge."""
    out = []
    cap = vshade(CAP_COLOUR, 0.12, 0.08)
    out.append(rect(0, 0, CAP, h, fill=hshade(CAP_COLOUR, 0.18, 0.05)))
    out.append(rect(w - CAP, 0, CAP, h, fill=hshade(CAP_COLOUR, 0.1, 0.1)))
    for a, b in geom.segments_without(0, w, front_gaps_local):
        out.append(rect(a, h - CAP * 1.1, b - a, CAP * 1.1, fill=cap))
        out.append(line(a, h - CAP * 1.1, b, h - CAP * 1.1, light(CAP_COLOUR, 0.35), 0.01, opacity=0.9, cap="butt"))
    out.append(line(CAP, 0, CAP, h, dark(CAP_COLOUR, 0.3), 0.01, opacity=0.7, cap="butt"))
    out.append(line(w - CAP, 0, w - CAP, h, dark(CAP_COLOUR, 0.3), 0.01, opacity=0.7, cap="butt"))
    return "".join(out)


def pass_counter(x0, x1, hgt):
    """The food pass between dining room and kitchen: a counter in place of the wall."""
    w = x1 - x0
    return "".join([
        rect(x0, 0, w, hgt * 0.35, fill=linear([(0, "#5F4A3E"), (1, "#7D6254")])),  # the kitchen beyond
        rect(x0, hgt * 0.3, w, 0.09, rx=0.02, fill=vshade(METAL, 0.3, 0.1), stroke=OUTLINE, sw=0.014),  # steel top
        rect(x0, hgt * 0.3 + 0.09, w, hgt * 0.7 - 0.09, fill=vshade(WOOD, 0.1, 0.18)),
        panel_lines(WOOD_DARK, 0.48)(x0, x1, hgt * 0.3 + 0.1, hgt),
        line(x0, hgt, x1, hgt, OUTLINE, 0.014, opacity=0.6, cap="butt"),
        rect(x0 - 0.04, 0, 0.06, hgt, fill=hshade(WOOD, 0.2, 0.15)),
        rect(x1 - 0.02, 0, 0.06, hgt, fill=hshade(WOOD, 0.2, 0.15)),
    ])


# ---------------------------------------------------------------------------------------------
# Floors of each room


def lobby_floor(w, h, rng):
    out = floor_checker(w, h, 0.5, "#F2DDB6", "#E6B98C", diamond=True)
    out += rug(w / 2 - 0.55, 0.55, 1.1, h - 0.75, TEAL, MUSTARD)
    return out


def dining_floor(w, h, rng):
    return floor_planks(w, h, "#C99866", rng)


def office_floor(w, h, rng):
    out = [rect(0, 0, w, h, fill="#B98A5E")]
    step = 0.2
    y = 0.0
    j = 0
    while y < h:
        x = 0.0 if j % 2 else step / 2
        while x < w:
            r = geom.clip_rect(x, y, step * 0.5, step * 0.5, 0, 0, w, h)
            if r:
                out.append(rect(*r, rx=0.02, fill="#C9996A", opacity=0.8))
            x += step
        y += step / 2
        j += 1
    out.append(rug(0.5, 0.9, 1.9, 1.5, "#9C4B3A", MUSTARD, "#E7A47A"))
    return "".join(out)


def bathroom_floor(w, h, rng):
    return floor_tiles(w, h, 0.2, "#F4F8F6", rng, "#BFD6D2", accent=TEAL_LIGHT, every=5)


def kitchen_floor(w, h, rng):
    return floor_checker(w, h, 0.4, "#F6EEDF", "#9CCFC6", grout="#DCCFB9")


def cleaning_floor(w, h, rng):
    out = floor_speckle(w, h, "#B9C9CC", rng, 260, ["#8FA4A9", "#E7EEEF", "#7C9197"])
    # a floor drain
    out += circle(w * 0.62, h * 0.72, 0.12, fill=vshade(METAL_DARK, 0.1, 0.2), stroke=OUTLINE, sw=0.014)
    for i in range(-2, 3):
        out += line(w * 0.62 - 0.07, h * 0.72 + i * 0.035, w * 0.62 + 0.07, h * 0.72 + i * 0.035, "#4F5C63", 0.014)
    return out


def power_floor(w, h, rng):
    out = [rect(0, 0, w, h, fill=vshade("#8F8C86", 0.06, 0.06))]
    # diamond-plate panels
    for j in range(int(h / 0.8) + 1):
        for i in range(int(w / 0.8) + 1):
            r = geom.clip_rect(i * 0.8 + 0.02, j * 0.8 + 0.02, 0.76, 0.76, 0, 0, w, h)
            if r:
                out.append(rect(*r, rx=0.03, fill=vshade("#A29F98", 0.08, 0.08), stroke="#6E6B66", sw=0.012))
                x0, y0, rw, rh = r
                k = 0
                yy = y0 + 0.06
                while yy < y0 + rh - 0.04:
                    xx = x0 + (0.06 if k % 2 else 0.12)
                    while xx < x0 + rw - 0.06:
                        out.append(line(xx, yy, xx + 0.05, yy - 0.03, "#C2BFB8", 0.014))
                        xx += 0.12
                    yy += 0.08
                    k += 1
    return "".join(out)


def hazard_band(x, y, w, h):
    out = [rect(x, y, w, h, fill=MUSTARD)]
    step = h * 1.6
    k = x - h
    while k < x + w:
        pts = [(k, y + h), (k + h * 0.8, y + h), (k + h * 0.8 + h, y), (k + h, y)]
        c = geom.clip_polygon(pts, x, y, x + w, y + h)
        if len(c) >= 3:
            out.append(poly(c, fill=CHARCOAL))
        k += step
    out.append(rect(x, y, w, h, fill="none", stroke=OUTLINE, sw=0.012))
    return "".join(out)


def window(x, y, w, h, frame=WOOD):
    """A back-wall window onto the sky (the night overlay `night/window` darkens it)."""
    return "".join([
        rect(x, y, w, h, rx=0.02, fill=vshade(frame, 0.15, 0.15), stroke=OUTLINE, sw=0.014),
        rect(x + 0.035, y + 0.035, w - 0.07, h - 0.07, fill=linear([(0, "#CFEFFF"), (1, "#8FCFEA")])),
        path("M%s %s L%s %s L%s %s L%s %s Z" % (_n(x + 0.06), _n(y + h - 0.04), _n(x + 0.2), _n(y + 0.035),
                                                 _n(x + 0.28), _n(y + 0.035), _n(x + 0.14), _n(y + h - 0.04)),
             fill="#FFFFFF", opacity=0.45),
        line(x + w / 2, y + 0.035, x + w / 2, y + h - 0.035, frame, 0.03, cap="butt"),
        rect(x - 0.03, y + h - 0.02, w + 0.06, 0.05, rx=0.015, fill=vshade(frame, 0.2, 0.1), stroke=OUTLINE, sw=0.012),
    ])


# Back-wall windows per room: (x from the area's left, y from its top, width, height); the
# Night atlas has a matching "night/window_<room>" for the glass.
WINDOWS = {
    "cleaning": (0.9, 0.08, 0.6, 0.3),
    "office": (1.75, 0.06, 0.7, 0.22),
}
WINDOW_FRAMES = {"cleaning": "#6F8D98", "office": WOOD_DARK}
WINDOW_SIZES = [("night/window_%s" % k, w - 0.07, h - 0.07) for k, (x, y, w, h) in WINDOWS.items()]


def room_extras(key, w, h, hgt):
    out = []
    if key in WINDOWS:
        x, y, ww, wh = WINDOWS[key]
        out.append(window(x, y, ww, wh, WINDOW_FRAMES[key]))
    if key == "power":
        out.append(hazard_band(0, hgt - 0.12, w, 0.08))
        out.append(hazard_band(0.35, h - 0.7, w - 0.7, 0.1))
    elif key == "lobby":
        # a pair of warm wall lamps either side of the door to the dining room
        for x in (w / 2 - 0.85, w / 2 + 0.85):
            out.append(rect(x - 0.05, 0.06, 0.1, 0.05, rx=0.02, fill=WOOD_DARK))
            out.append(path("M%s %s h0.16 l-0.04 0.1 h-0.08 Z" % (_n(x - 0.08), _n(0.1)), fill=MUSTARD_LIGHT, stroke=OUTLINE, sw=0.012))
    return "".join(out)


FLOORS = {
    "lobby": (lobby_floor, "#E9C9A0"), "dining": (dining_floor, "#C99866"), "office": (office_floor, "#B98A5E"),
    "bathroom": (bathroom_floor, "#F4F8F6"), "kitchen": (kitchen_floor, "#F4EBDD"),
    "cleaning": (cleaning_floor, "#B9C9CC"), "power": (power_floor, "#8F8C86"),
}

# Which floor shows through each back-wall door (the room behind it).
DOOR_FLOORS = {"bathroom": "#C99866", "lobby": "#C99866", "office": "#C99866", "dining": "#D8CFC0"}


def room_piece(area, bounds):
    spec = ROOMS[area]
    key = spec["key"]
    left, bottom, right, top = bounds
    w, h = right - left, top - bottom
    rng = random.Random(key)
    floor_fn, floor_colour = FLOORS[key]
    hgt = spec["wall"]
    front_gaps = [(c - left, gw) for c, gw in spec["front_gaps"]]
    if "pass_counter" in spec and area == "Kitchen":
        a, b = spec["pass_counter"]
        front_gaps.append(((a + b) / 2 - left, b - a))
    parts = [
        floor_fn(w, h, rng),
        wall_shadows(w, h, hgt),
        back_wall(key, left, right, hgt, spec["back_doors"], DOOR_FLOORS.get(key, floor_colour)),
    ]
    if "pass_counter" in spec and area == "Dining":
        a, b = spec["pass_counter"]
        parts.append(pass_counter(a - left, b - left, hgt))
    if "pass_counter" in spec and area == "Kitchen":
        a, b = spec["pass_counter"]
        # the back of the pass: a steel shelf along the front edge
        parts.append(rect(a - left, h - 0.16, b - a, 0.16, rx=0.02, fill=vshade(METAL, 0.25, 0.1), stroke=OUTLINE, sw=0.014))
    parts.append(room_extras(key, w, h, hgt))
    parts.append(caps(w, h, front_gaps))
    body = g("".join(parts), transform="translate(%s %s)" % (_n(BLEED), _n(BLEED)))
    W, H = w + 2 * BLEED, h + 2 * BLEED
    return Piece("%s/room" % key, W, H, body, pivot=(BLEED / W, BLEED / H))


# ---------------------------------------------------------------------------------------------
# Locked looks


def stroke_letters(text, x, y, size, colour, sw):
    """Block capitals drawn as strokes (the art has no text elements). Supports F O R E N T A L C K."""
    glyphs = {
        "F": [[(0, 1), (0, 0), (0.7, 0)], [(0, 0.5), (0.55, 0.5)]],
        "O": [[(0.35, 0), (0.7, 0.2), (0.7, 0.8), (0.35, 1), (0, 0.8), (0, 0.2), (0.35, 0)]],
        "R": [[(0, 1), (0, 0), (0.5, 0), (0.7, 0.15), (0.7, 0.35), (0.5, 0.5), (0, 0.5)], [(0.35, 0.5), (0.7, 1)]],
        "E": [[(0.7, 0), (0, 0), (0, 1), (0.7, 1)], [(0, 0.5), (0.55, 0.5)]],
        "N": [[(0, 1), (0, 0), (0.7, 1), (0.7, 0)]],
        "T": [[(0, 0), (0.8, 0)], [(0.4, 0), (0.4, 1)]],
        " ": [],
    }
    out = []
    cx = x
    for ch in text:
        for stroke in glyphs[ch]:
            out.append(polyline([(cx + px * size, y + py * size) for px, py in stroke], colour, sw))
        cx += size * (1.0 if ch != " " else 0.6)
    return "".join(out)


def padlock(cx, cy, s):
    return "".join([
        path("M%s %s v-%s a%s %s 0 0 1 %s 0 v%s" % (_n(cx - s * 0.3), _n(cy), _n(s * 0.2), _n(s * 0.3), _n(s * 0.3), _n(s * 0.6), _n(s * 0.2)),
             stroke=OUTLINE, sw=s * 0.24),
        path("M%s %s v-%s a%s %s 0 0 1 %s 0 v%s" % (_n(cx - s * 0.3), _n(cy), _n(s * 0.2), _n(s * 0.3), _n(s * 0.3), _n(s * 0.6), _n(s * 0.2)),
             stroke="#B9C2C8", sw=s * 0.12),
        rect(cx - s * 0.5, cy - s * 0.05, s, s * 0.8, rx=s * 0.14, fill=sheen(MUSTARD), stroke=OUTLINE, sw=s * 0.08),
        circle(cx, cy + s * 0.3, s * 0.1, fill=OUTLINE),
        rect(cx - s * 0.04, cy + s * 0.33, s * 0.08, s * 0.2, fill=OUTLINE),
    ])


def board(x, y, length, angle, rng):
    th = 0.2
    c = rng.choice(["#B88452", "#A8743F", "#C39260"])
    return g(
        rect(-length / 2, -th / 2, length, th, rx=0.03, fill=vshade(c, 0.12, 0.15), stroke=OUTLINE, sw=0.02),
        line(-length / 2 + 0.1, -0.02, length / 2 - 0.3, -0.03, dark(c, 0.2), 0.012, opacity=0.6),
        circle(-length / 2 + 0.1, 0, 0.025, fill="#6E6E6E"),
        circle(length / 2 - 0.1, 0, 0.025, fill="#6E6E6E"),
        transform="translate(%s %s) rotate(%s)" % (_n(x), _n(y), _n(angle)),
    )


def for_rent_sign(cx, cy, s=1.0):
    w, h = 1.3 * s, 0.74 * s
    top = cy - h / 2
    size = 0.125 * s
    text_w = 7.6 * size - 0.25 * size
    return "".join([
        shadow(cx + 0.05 * s, cy + h / 2 + 0.06 * s, w * 0.5, 0.08 * s, 0.3),
        line(cx - w * 0.3, top, cx, top - 0.16 * s, OUTLINE, 0.02 * s),
        line(cx + w * 0.3, top, cx, top - 0.16 * s, OUTLINE, 0.02 * s),
        circle(cx, top - 0.16 * s, 0.03 * s, fill=METAL_DARK),
        rect(cx - w / 2, top, w, h, rx=0.06 * s, fill=vshade(WHITE, 0.0, 0.12), stroke=OUTLINE, sw=0.03 * s),
        rect(cx - w / 2 + 0.06 * s, top + 0.06 * s, w - 0.12 * s, 0.1 * s, rx=0.03 * s, fill=TERRACOTTA),
        stroke_letters("FOR RENT", cx - text_w / 2, top + 0.23 * s, size, TERRACOTTA_DARK, 0.03 * s),
        padlock(cx, top + 0.52 * s, 0.16 * s),
    ])


def locked_piece(area, bounds):
    spec = ROOMS[area]
    key = spec["key"]
    left, bottom, right, top = bounds
    w, h = right - left, top - bottom
    rng = random.Random("locked-" + key)
    parts = [
        # dust sheet over everything (the floor shows faintly through it)
        rect(0, 0, w, h, fill=linear([(0, "#7A6A5C", 0.78), (1, "#4E4038", 0.86)])),
    ]
    # diagonal hatching of the dust sheet
    k = -h
    while k < w:
        pts = [(k, h), (k + 0.08, h), (k + 0.08 + h, 0), (k + h, 0)]
        c = geom.clip_polygon(pts, 0, 0, w, h)
        if len(c) >= 3:
            parts.append(poly(c, fill="#FFFFFF", opacity=0.05))
        k += 0.4
    # boards across the room
    n = max(2, int(w / 1.1))
    for i in range(n):
        x = (i + 0.5) * w / n
        y = h * rng.uniform(0.25, 0.4)
        parts.append(board(x, y, min(1.2, w / n + 0.3), rng.uniform(-25, 25), rng))
    # boxes and a bucket left behind
    for i in range(2):
        bx = rng.uniform(0.3, w - 0.9)
        by = h * rng.uniform(0.62, 0.8)
        parts.append(shadow(bx + 0.3, by + 0.42, 0.36, 0.08, 0.3))
        parts.append(block(bx, by, 0.6, 0.16, 0.28, "#C8945C", rx=0.03, sw=0.02))
        parts.append(line(bx + 0.3, by, bx + 0.3, by + 0.16, "#E8C58E", 0.05, cap="butt"))
    parts.append(for_rent_sign(w / 2, h * 0.52, min(1.0, w / 2.2)))
    body = "".join(parts)
    scale = LOCKED_PPU
    return Piece("%s/locked" % key, w, h, body, pivot=(0.0, 0.0), scale=scale, ppu=scale)


# ---------------------------------------------------------------------------------------------
# The building's shell and the entrance door


def shell_pieces(layout):
    left, bottom, right, top = layout["building"]
    world_w, world_h = layout["size"]
    pieces = []
    # outer side walls: thick caps from the front wall to the back
    side_h = top - bottom + 0.12
    for name, x0, x1 in (("building/wallLeft", 0.0, left), ("building/wallRight", right, world_w)):
        w = x1 - x0 + CAP
        body = "".join([
            rect(0, 0, w, side_h, fill=hshade(CAP_COLOUR, 0.2, 0.05)),
            rect(0, 0, 0.04, side_h, fill=dark(CAP_COLOUR, 0.2)),
            # bricks
            "".join(line(0.02, y, w - 0.02, y, dark(CAP_COLOUR, 0.25), 0.01, opacity=0.6, cap="butt") for y in [i * 0.16 for i in range(1, int(side_h / 0.16))]),
        ])
        if name.endswith("Right"):
            body = g(body, transform=mirror_x(w))
        pivot_x = (left - x0) / w if name.endswith("Left") else CAP / w
        pieces.append(Piece(name, w, side_h, body, pivot=(pivot_x if name.endswith("Left") else CAP / w, 0.0)))
    # the back wall's cap along the top of the building
    w = world_w
    hh = world_h - top
    body = "".join([
        rect(0, 0, w, hh, fill=linear([(0, "#6FA05A"), (1, "#5E8E4C")])),  # the lawn behind
        rect(0, hh - 0.12, w, 0.12, fill=vshade(CAP_COLOUR, 0.2, 0.05)),
        line(0, hh - 0.12, w, hh - 0.12, light(CAP_COLOUR, 0.35), 0.012, cap="butt"),
    ])
    for i in range(13):
        x = 0.4 + i * 0.72
        body += ellipse(x, hh * 0.45, 0.3, 0.16, fill=sheen(LEAF), stroke=LEAF_DARK, sw=0.015)
    pieces.append(Piece("building/wallTop", w, hh, body, pivot=(0.0, 0.0)))
    return pieces


FRONT_Y = 3.0  # the front wall stands on this line
FRONT_FACE = 0.3  # how high the cut-away front wall is


def front_wall_pieces(layout):
    """The building's front wall (low, cut away) with the gap the entrance door fills."""
    world_w = layout["size"][0]
    door_x = layout["entranceDoor"][0]
    gap = 1.3
    base = 0.1  # the wall starts a little in front of the floor
    h = FRONT_FACE + CAP * 1.3 + base
    parts = []
    for a, b in geom.segments_without(0, world_w, [(door_x, gap)]):
        w = b - a
        parts.append(rect(a, 0, w, CAP * 1.3, fill=vshade(CAP_COLOUR, 0.2, 0.05)))
        parts.append(line(a, 0.005, b, 0.005, light(CAP_COLOUR, 0.35), 0.012, cap="butt"))
        fy = CAP * 1.3
        parts.append(rect(a, fy, w, h - fy, fill=vshade(TERRACOTTA, 0.08, 0.15)))
        # brick courses
        row = 0
        y = fy + 0.075
        while y < h - 0.02:
            parts.append(line(a, y, b, y, TERRACOTTA_DARK, 0.01, opacity=0.7, cap="butt"))
            x = a + (0.09 if row % 2 else 0.0)
            while x < b:
                if x > a:
                    parts.append(line(x, y - 0.075, x, y, TERRACOTTA_DARK, 0.01, opacity=0.5, cap="butt"))
                x += 0.18
            y += 0.075
            row += 1
        parts.append(rect(a, h - 0.04, w, 0.04, fill=dark(TERRACOTTA, 0.3)))
        parts.append(line(a, h, b, h, OUTLINE, 0.014, opacity=0.6, cap="butt"))
    # lanterns on the wall at the night lights' places
    for lx in (0.9, 3.0, 7.0, 9.1):
        ly = fy + 0.05
        parts.append(rect(lx - 0.05, ly - 0.02, 0.1, 0.035, rx=0.012, fill=CHARCOAL))
        parts.append(path("M%s %s h0.12 l-0.02 0.14 h-0.08 Z" % (_n(lx - 0.06), _n(ly)), fill=vshade(MUSTARD_LIGHT, 0.35, 0.05), stroke=OUTLINE, sw=0.012))
        parts.append(line(lx, ly + 0.02, lx, ly + 0.12, "#FFFFFF", 0.012, opacity=0.6))
        parts.append(rect(lx - 0.065, ly + 0.13, 0.13, 0.03, rx=0.01, fill=CHARCOAL, stroke=OUTLINE, sw=0.008))
    pieces = [Piece("building/frontWall", world_w, h, "".join(parts), pivot=(0.0, (h - CAP * 1.3 - FRONT_FACE) / h))]
    return pieces


def door_piece(name, open_):
    """The entrance: low café doors between two lantern posts (posts at +-0.65 of the door).

    The pivot is the door's ground line (place it at layout.json's entranceDoor); the lanterns
    sit about 0.3 above it, where the door's night lights are."""
    w, h = 1.52, 0.62
    cx = w / 2
    ground = h - 0.1
    parts = [shadow(cx, ground + 0.03, 0.72, 0.06, 0.25)]
    parts.append(rect(cx - 0.42, ground - 0.06, 0.84, 0.14, rx=0.04, fill=vshade("#A45A3C", 0.1, 0.1), stroke=OUTLINE, sw=0.014))
    door_h = 0.28
    top = ground - door_h - 0.02
    if open_:
        for sx in (-1, 1):
            x = cx + sx * 0.56
            leaf = [(x, top + 0.02), (x - sx * 0.16, top - 0.04), (x - sx * 0.16, top + door_h - 0.08), (x, top + door_h)]
            parts.append(poly(leaf, fill=vshade(TEAL, 0.15, 0.15), stroke=OUTLINE, sw=0.018))
            parts.append(line(x - sx * 0.08, top + 0.0, x - sx * 0.08, top + door_h - 0.06, TEAL_DARK, 0.012))
    else:
        for sx in (-1, 1):
            x0 = cx + 0.005 if sx > 0 else cx - 0.575
            parts.append(path(rrect_path(x0, top, 0.57, door_h, 0.05), fill=vshade(TEAL, 0.18, 0.14), stroke=OUTLINE, sw=0.018))
            parts.append(rect(x0 + 0.06, top + 0.05, 0.45, door_h * 0.42, rx=0.03, fill=vshade(TEAL_LIGHT, 0.2, 0.05), stroke=TEAL_DARK, sw=0.012))
            parts.append(circle(cx - sx * 0.05, top + door_h * 0.62, 0.02, fill=MUSTARD, stroke=OUTLINE, sw=0.008))
        # the hanging "closed" tag: a moon on a red board
        ty = top - 0.05
        parts.append(line(cx - 0.1, ty + 0.05, cx, ty - 0.03, OUTLINE, 0.012))
        parts.append(line(cx + 0.1, ty + 0.05, cx, ty - 0.03, OUTLINE, 0.012))
        parts.append(rect(cx - 0.14, ty + 0.03, 0.28, 0.15, rx=0.03, fill=vshade(RED, 0.15, 0.1), stroke=OUTLINE, sw=0.014))
        parts.append(path("M%s %s a0.05 0.05 0 1 0 0.06 0.07 a0.04 0.04 0 1 1 -0.06 -0.07 Z" % (_n(cx - 0.01), _n(ty + 0.055)), fill=MUSTARD_LIGHT))
    for sx in (-1, 1):
        x = cx + sx * 0.65
        post_top = ground - 0.24
        parts.append(rect(x - 0.065, post_top, 0.13, ground - post_top + 0.02, rx=0.03, fill=hshade(WOOD, 0.25, 0.15), stroke=OUTLINE, sw=0.018))
        parts.append(rect(x - 0.085, post_top - 0.03, 0.17, 0.05, rx=0.02, fill=vshade(WOOD_DARK, 0.2, 0.1), stroke=OUTLINE, sw=0.014))
        lt = post_top - 0.03
        parts.append(path("M%s %s h0.13 l-0.02 -0.15 h-0.09 Z" % (_n(x - 0.065), _n(lt)), fill=vshade(MUSTARD_LIGHT, 0.3, 0.05), stroke=OUTLINE, sw=0.014))
        parts.append(line(x, lt - 0.01, x, lt - 0.14, MUSTARD, 0.012, opacity=0.8))
        parts.append(path("M%s %s l0.075 -0.06 l0.075 0.06 Z" % (_n(x - 0.075), _n(lt - 0.15)), fill=CHARCOAL, stroke=OUTLINE, sw=0.012))
    return Piece(name, w, h, "".join(parts), pivot=(0.5, (h - ground) / h))


def pieces(layout):
    bounds = {a["area"]: tuple(a["bounds"]) for a in layout["areas"]}
    out = []
    for area in ROOMS:
        out.append(room_piece(area, bounds[area]))
    for area in ROOMS:
        out.append(locked_piece(area, bounds[area]))
    out += shell_pieces(layout)
    out += front_wall_pieces(layout)
    out.append(door_piece("entrance/door_open", True))
    out.append(door_piece("entrance/door_closed", False))
    return out

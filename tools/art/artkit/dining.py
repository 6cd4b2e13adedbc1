"""Dining room furniture: tables, seats and everything on the tables, per look.

All pieces are drawn in world units for people drawn at skeleton scale 0.6 (standing about one
unit tall, seated hips 0.28 above the floor). A floor-standing piece's pivot is the centre of
its footprint on the floor; a piece that stands on a table top has its pivot where it touches
the top. Chairs are drawn facing right (flip them for a guest facing left).
"""

from __future__ import annotations

from . import geom
from .svg import *  # noqa: F401,F403
from .svg import Piece, _n

PPU = 80

TABLE_H = 0.44  # table top height above the floor
SEAT_H = 0.26


def _ground_piece(name, w, h, ground_y, body):
    return Piece(name, w, h, body, pivot=(0.5, (h - ground_y) / h))


# ---------------------------------------------------------------------------------------------
# Tables


TABLE_LOOKS = {
    1: dict(top=WOOD_LIGHT, edge=WOOD, legs=WOOD, cloth=None, runner=None),
    2: dict(top=WOOD, edge=WOOD_DARK, legs=WOOD_DARK, cloth=WHITE, runner=None),
    3: dict(top=WOOD, edge=WOOD_DARK, legs=WOOD_DARK, cloth="gingham", runner=None),
    4: dict(top="#8A5234", edge="#6A3D27", legs=MUSTARD_DARK, cloth=None, runner=MUSTARD),
}


def gingham(x, y, w, h, colour=TEAL, base=WHITE, step=0.08):
    out = [rect(x, y, w, h, fill=base)]
    k = x
    while k < x + w:
        r = geom.clip_rect(k, y, step / 2, h, x, y, x + w, y + h)
        if r:
            out.append(rect(*r, fill=colour, opacity=0.35))
        k += step
    k = y
    while k < y + h:
        r = geom.clip_rect(x, k, w, step / 2 * 0.6, x, y, x + w, y + h)
        if r:
            out.append(rect(*r, fill=colour, opacity=0.35))
        k += step * 0.6
    return "".join(out)


def table_body(cx, gy, fw, fd, look):
    """A table whose footprint (fw x fd) is centred on (cx, gy)."""
    spec = TABLE_LOOKS[look]
    top_y = gy - fd / 2 - TABLE_H  # top face's back edge on screen
    td = fd * 0.9  # the top face as seen (a little foreshortened)
    parts = [shadow(cx, gy + 0.02, fw * 0.55, fd * 0.42, 0.3)]
    leg_w = 0.055
    # legs
    if look == 4:
        # a pedestal: brass column and foot
        parts.append(rect(cx - 0.045, top_y + td, 0.09, gy - (top_y + td), fill=hshade(spec["legs"], 0.3, 0.1), stroke=OUTLINE, sw=0.018))
        parts.append(ellipse(cx, gy - 0.01, fw * 0.22, 0.05, fill=vshade(spec["legs"], 0.25, 0.1), stroke=OUTLINE, sw=0.018))
        if fw > 1.0:
            for sx in (-1, 1):
                px = cx + sx * fw * 0.3
                parts.append(rect(px - 0.04, top_y + td, 0.08, gy - (top_y + td), fill=hshade(spec["legs"], 0.3, 0.1), stroke=OUTLINE, sw=0.018))
                parts.append(ellipse(px, gy - 0.01, 0.13, 0.04, fill=vshade(spec["legs"], 0.25, 0.1), stroke=OUTLINE, sw=0.018))
    else:
        for sx in (-1, 1):
            lx = cx + sx * (fw / 2 - 0.07) - leg_w / 2
            # back legs (shorter on screen, behind)
            parts.append(rect(lx, top_y + td, leg_w, gy - fd / 2 - (top_y + td) + 0.06, fill=dark(spec["legs"], 0.2), stroke=OUTLINE, sw=0.014))
        for sx in (-1, 1):
            lx = cx + sx * (fw / 2 - 0.05) - leg_w / 2
            parts.append(rect(lx, top_y + td, leg_w, gy + fd / 2 - 0.04 - (top_y + td), rx=0.015, fill=hshade(spec["legs"], 0.25, 0.1), stroke=OUTLINE, sw=0.016))
    # top
    apron = 0.07
    if spec["cloth"]:
        drop = 0.2
        outline = rrect_path(cx - fw / 2 - 0.03, top_y - 0.01, fw + 0.06, td + drop, 0.05)
        parts.append(path(outline, fill=vshade(WHITE if spec["cloth"] == WHITE else "#EAF3F1", 0.05, 0.15)))
        if spec["cloth"] == "gingham":
            parts.append(gingham(cx - fw / 2 - 0.02, top_y, fw + 0.04, td, TEAL))
            parts.append(gingham(cx - fw / 2 - 0.02, top_y + td, fw + 0.04, drop - 0.02, TEAL_DARK))
        else:
            parts.append(rect(cx - fw / 2 - 0.02, top_y, fw + 0.04, td, rx=0.04, fill=vshade(WHITE, 0.0, 0.06)))
            # the folds of the hanging cloth
            k = cx - fw / 2 + 0.08
            while k < cx + fw / 2:
                parts.append(line(k, top_y + td + 0.02, k - 0.01, top_y + td + drop - 0.03, "#D5DCE0", 0.014))
                k += 0.12
        # scalloped hem
        parts.append(line(cx - fw / 2 - 0.02, top_y + td, cx + fw / 2 + 0.02, top_y + td, "#C9D4D8", 0.012, opacity=0.8))
        parts.append(path(outline, stroke=OUTLINE, sw=0.02))
    else:
        parts.append(path(rrect_path(cx - fw / 2, top_y, fw, td + apron, 0.05), fill=vshade(spec["edge"], 0.1, 0.15)))
        parts.append(rect(cx - fw / 2, top_y, fw, td, rx=0.05, fill=shade(spec["top"], 0.12)))
        # wood grain
        for i in range(3):
            yy = top_y + td * (0.28 + 0.22 * i)
            parts.append(line(cx - fw / 2 + 0.1 + 0.05 * i, yy, cx + fw / 2 - 0.15 + 0.04 * i, yy, dark(spec["top"], 0.12), 0.01, opacity=0.6))
        parts.append(line(cx - fw / 2 + 0.06, top_y + 0.03, cx + fw / 2 - 0.2, top_y + 0.03, "#FFFFFF", 0.014, opacity=0.35))
        if spec["runner"]:
            parts.append(rect(cx - 0.12, top_y, 0.24, td + apron + 0.06, fill=vshade(spec["runner"], 0.15, 0.1), stroke=OUTLINE, sw=0.012))
            parts.append(line(cx - 0.09, top_y + 0.01, cx - 0.09, top_y + td + apron + 0.05, MUSTARD_LIGHT, 0.01))
            parts.append(line(cx + 0.09, top_y + 0.01, cx + 0.09, top_y + td + apron + 0.05, MUSTARD_LIGHT, 0.01))
        parts.append(path(rrect_path(cx - fw / 2, top_y, fw, td + apron, 0.05), stroke=OUTLINE, sw=0.02))
    return "".join(parts)


def table_piece(kind, look):
    fw, fd = (0.76, 0.5) if kind == "Small" else (1.36, 0.62)
    w = fw + 0.3
    h = fd + TABLE_H + 0.34
    gy = h - fd / 2 - 0.06
    return _ground_piece("dining/table%s_%d" % (kind, look), w, h, gy, table_body(w / 2, gy, fw, fd, look))


def table_spot_locked(kind):
    fw, fd = (0.76, 0.5) if kind == "Small" else (1.36, 0.62)
    w, h = fw + 1.4, fd + 0.6
    cx, gy = w / 2, h / 2
    parts = [
        rect(cx - w / 2 + 0.08, gy - h / 2 + 0.08, w - 0.16, h - 0.16, rx=0.12, fill=WHITE, opacity=0.28),
        path(rrect_path(cx - w / 2 + 0.08, gy - h / 2 + 0.08, w - 0.16, h - 0.16, 0.12), stroke="#FFFFFF", sw=0.04,
             extra='stroke-dasharray="0.12 0.08"'),
        circle(cx, gy, 0.2, fill=sheen(TEAL), stroke=OUTLINE, sw=0.025),
        line(cx - 0.1, gy, cx + 0.1, gy, "#FFFFFF", 0.05),
        line(cx, gy - 0.1, cx, gy + 0.1, "#FFFFFF", 0.05),
    ]
    return Piece("dining/tableSpotLocked%s" % kind, w, h, "".join(parts), pivot=(0.5, 0.5))


# ---------------------------------------------------------------------------------------------
# Seats


CHAIR_LOOKS = {
    1: dict(wood=WOOD_LIGHT, cushion=None, back="slats"),
    2: dict(wood=WOOD, cushion=TEAL, back="slats"),
    3: dict(wood=WOOD_DARK, cushion=MUSTARD, back="padded"),
    4: dict(wood=CHARCOAL, cushion=RED, back="padded"),
}


def chair_side(look):
    """A chair seen from the side, facing right: the guest sits on it facing the table."""
    spec = CHAIR_LOOKS[look]
    w, h = 0.56, 0.86
    gy = h - 0.08
    cx = w / 2
    seat_w, seat_y = 0.34, gy - SEAT_H
    parts = [shadow(cx, gy + 0.01, 0.22, 0.06, 0.3)]
    wood = spec["wood"]
    # legs
    for lx in (cx - seat_w / 2 + 0.02, cx + seat_w / 2 - 0.07):
        parts.append(rect(lx, seat_y, 0.05, SEAT_H + 0.01, rx=0.015, fill=hshade(wood, 0.25, 0.1), stroke=OUTLINE, sw=0.014))
    # back (on the left), rising from the seat
    bx = cx - seat_w / 2 - 0.01
    top = seat_y - 0.36
    if spec["back"] == "slats":
        parts.append(rect(bx, top, 0.06, 0.4, rx=0.02, fill=hshade(wood, 0.25, 0.1), stroke=OUTLINE, sw=0.016))
        parts.append(rect(bx - 0.005, top, 0.07, 0.08, rx=0.03, fill=vshade(wood, 0.2, 0.1), stroke=OUTLINE, sw=0.014))
    else:
        parts.append(rect(bx - 0.015, top, 0.1, 0.4, rx=0.045, fill=hshade(spec["cushion"], 0.25, 0.15), stroke=OUTLINE, sw=0.018))
        parts.append(circle(bx + 0.035, top + 0.14, 0.012, fill=dark(spec["cushion"], 0.3)))
        parts.append(circle(bx + 0.035, top + 0.26, 0.012, fill=dark(spec["cushion"], 0.3)))
    # seat
    parts.append(block(cx - seat_w / 2, seat_y - 0.09, seat_w, 0.08, 0.05, wood, rx=0.025, sw=0.016))
    if spec["cushion"]:
        parts.append(path(rrect_path(cx - seat_w / 2 + 0.02, seat_y - 0.13, seat_w - 0.03, 0.09, 0.04), fill=vshade(spec["cushion"], 0.25, 0.1), stroke=OUTLINE, sw=0.016))
    return _ground_piece("dining/chairSide_%d" % look, w, h, gy, "".join(parts))


def chair_facing(look, towards_viewer):
    """A chair of a big table seen from its front (towards_viewer: the guest behind the table
    faces down, the back rises behind them) or from its back (the guest in front of the table
    faces up; the low back is between them and the viewer, so draw it after them)."""
    spec = CHAIR_LOOKS[look]
    wood, cushion = spec["wood"], spec["cushion"]
    w, h = 0.5, 0.9 if towards_viewer else 0.62
    gy = h - 0.08
    cx = w / 2
    seat_w = 0.36
    seat_y = gy - SEAT_H
    parts = [shadow(cx, gy + 0.01, 0.21, 0.06, 0.3)]
    legs = [cx - seat_w / 2 + 0.02, cx + seat_w / 2 - 0.07]
    if towards_viewer:
        back_top = seat_y - 0.4
        for lx in legs:
            parts.append(rect(lx, back_top + 0.04, 0.05, seat_y - back_top, rx=0.015, fill=hshade(wood, 0.25, 0.1), stroke=OUTLINE, sw=0.014))
        if spec["back"] == "padded":
            parts.append(path(rrect_path(cx - seat_w / 2, back_top, seat_w, 0.3, 0.07), fill=vshade(cushion, 0.25, 0.12), stroke=OUTLINE, sw=0.018))
            parts.append(circle(cx, back_top + 0.13, 0.014, fill=dark(cushion, 0.3)))
        else:
            parts.append(rect(cx - seat_w / 2, back_top, seat_w, 0.08, rx=0.03, fill=vshade(wood, 0.2, 0.1), stroke=OUTLINE, sw=0.016))
            parts.append(rect(cx - seat_w / 2 + 0.04, back_top + 0.14, seat_w - 0.08, 0.06, rx=0.02, fill=vshade(wood, 0.2, 0.1), stroke=OUTLINE, sw=0.014))
        for lx in legs:
            parts.append(rect(lx, seat_y, 0.05, SEAT_H + 0.01, rx=0.015, fill=hshade(wood, 0.25, 0.1), stroke=OUTLINE, sw=0.014))
        parts.append(block(cx - seat_w / 2, seat_y - 0.1, seat_w, 0.09, 0.05, wood, rx=0.025, sw=0.016))
        if cushion:
            parts.append(path(rrect_path(cx - seat_w / 2 + 0.02, seat_y - 0.12, seat_w - 0.04, 0.08, 0.04), fill=vshade(cushion, 0.25, 0.1), stroke=OUTLINE, sw=0.016))
    else:
        back_top = seat_y - 0.2
        for lx in legs:
            parts.append(rect(lx, seat_y - 0.04, 0.05, SEAT_H + 0.05, rx=0.015, fill=hshade(wood, 0.25, 0.1), stroke=OUTLINE, sw=0.014))
        parts.append(rect(cx - seat_w / 2, seat_y - 0.06, seat_w, 0.05, rx=0.02, fill=vshade(wood, 0.1, 0.2), stroke=OUTLINE, sw=0.014))
        if spec["back"] == "padded":
            parts.append(path(rrect_path(cx - seat_w / 2, back_top, seat_w, 0.2, 0.06), fill=vshade(cushion, 0.2, 0.18), stroke=OUTLINE, sw=0.018))
            parts.append(line(cx - seat_w / 2 + 0.05, back_top + 0.04, cx + seat_w / 2 - 0.05, back_top + 0.04, light(cushion, 0.35), 0.014, opacity=0.8))
        else:
            for lx in (cx - seat_w / 2 + 0.01, cx + seat_w / 2 - 0.06):
                parts.append(rect(lx, back_top, 0.05, 0.2, rx=0.015, fill=hshade(wood, 0.25, 0.1), stroke=OUTLINE, sw=0.014))
            parts.append(rect(cx - seat_w / 2, back_top, seat_w, 0.07, rx=0.03, fill=vshade(wood, 0.2, 0.1), stroke=OUTLINE, sw=0.016))
    name = "dining/chairFront_%d" % look if towards_viewer else "dining/chairBack_%d" % look
    return _ground_piece(name, w, h, gy, "".join(parts))


# ---------------------------------------------------------------------------------------------
# On the table: pivots are where the item rests on the table top


def _top_piece(name, w, h, rest_y, body):
    return Piece(name, w, h, body, pivot=(0.5, (h - rest_y) / h))


def plate(look):
    w, h = 0.36, 0.2
    cx, cy = w / 2, h * 0.55
    parts = [ellipse(cx + 0.01, cy + 0.02, 0.13, 0.055, fill=SHADOW, opacity=0.18)]
    if look >= 4:
        parts.append(ellipse(cx, cy, 0.15, 0.065, fill=vshade(MUSTARD, 0.3, 0.1), stroke=OUTLINE, sw=0.012))
    if look >= 2:
        # napkin on the left, fork on it
        parts.append(rect(cx - 0.17, cy - 0.04, 0.06, 0.09, rx=0.01, fill=TERRACOTTA if look == 2 else TEAL, stroke=OUTLINE, sw=0.008))
        parts.append(line(cx - 0.14, cy - 0.05, cx - 0.14, cy + 0.05, METAL_DARK, 0.012))
    if look >= 3:
        parts.append(line(cx + 0.15, cy - 0.05, cx + 0.15, cy + 0.05, METAL_DARK, 0.012))
    parts.append(ellipse(cx, cy, 0.12, 0.05, fill=vshade(WHITE, 0.0, 0.08), stroke=OUTLINE, sw=0.012))
    parts.append(ellipse(cx, cy + 0.004, 0.075, 0.03, fill="#EEF2F2", stroke="#D6DEDF", sw=0.008))
    if look >= 4:
        parts.append(ellipse(cx, cy, 0.1, 0.04, fill="none", stroke=MUSTARD, sw=0.008))
    return _top_piece("dining/plate_%d" % look, w, h, cy, "".join(parts))


def bottle(x, y, w, h, colour, cap):
    return "".join([
        path(rrect_path(x - w / 2, y - h, w, h, w * 0.35), fill=hshade(colour, 0.3, 0.1), stroke=OUTLINE, sw=0.01),
        rect(x - w * 0.3, y - h - 0.025, w * 0.6, 0.03, rx=0.008, fill=cap, stroke=OUTLINE, sw=0.008),
        line(x - w * 0.2, y - h * 0.8, x - w * 0.2, y - h * 0.3, "#FFFFFF", 0.008, opacity=0.5),
    ])


def condiments(look):
    w, h = 0.36, 0.26
    cx, rest = w / 2, h - 0.04
    parts = [ellipse(cx, rest, 0.13, 0.03, fill=SHADOW, opacity=0.18)]
    if look >= 3:
        parts.append(block(cx - 0.14, rest - 0.09, 0.28, 0.04, 0.05, WOOD, rx=0.01, sw=0.01))
    # salt and pepper
    parts.append(bottle(cx - 0.04, rest - 0.01, 0.04, 0.07, WHITE, METAL))
    parts.append(bottle(cx + 0.01, rest - 0.01, 0.04, 0.07, "#3F3835", METAL))
    if look >= 2:
        parts.append(bottle(cx - 0.1, rest, 0.05, 0.13, RED, WHITE))
        parts.append(bottle(cx + 0.08, rest, 0.05, 0.13, MUSTARD, RED))
    if look >= 3:
        # napkin holder
        parts.append(path("M%s %s h0.08 v-0.06 l-0.02 -0.03 h-0.04 l-0.02 0.03 Z" % (_n(cx + 0.1), _n(rest - 0.02)), fill=METAL, stroke=OUTLINE, sw=0.008))
        parts.append(rect(cx + 0.115, rest - 0.1, 0.05, 0.05, fill=WHITE, stroke="#CBD3D6", sw=0.006))
    return _top_piece("dining/condiments_%d" % look, w, h, rest, "".join(parts))


def drink(look):
    w, h = 0.16, 0.3
    cx, rest = w / 2, h - 0.03
    parts = [ellipse(cx, rest, 0.05, 0.015, fill=SHADOW, opacity=0.2)]
    glass = "#DDF1F6"
    if look == 1:  # water
        parts.append(path("M%s %s l0.012 0.12 h0.066 l0.012 -0.12 Z" % (_n(cx - 0.045), _n(rest - 0.12)), fill=glass, stroke=OUTLINE, sw=0.01, opacity=0.95))
        parts.append(rect(cx - 0.036, rest - 0.08, 0.072, 0.07, fill="#9ED8F0", opacity=0.6))
    elif look == 2:  # soda with a straw
        parts.append(line(cx + 0.01, rest - 0.13, cx + 0.04, rest - 0.2, RED, 0.014))
        parts.append(path("M%s %s l0.01 0.13 h0.07 l0.01 -0.13 Z" % (_n(cx - 0.045), _n(rest - 0.13)), fill="#8C4A2E", stroke=OUTLINE, sw=0.01))
        parts.append(rect(cx - 0.04, rest - 0.125, 0.08, 0.02, fill="#E9C8A8"))
    elif look == 3:  # milkshake
        parts.append(path("M%s %s l0.02 0.12 h0.05 l0.02 -0.12 Z" % (_n(cx - 0.045), _n(rest - 0.14)), fill="#F6B7C4", stroke=OUTLINE, sw=0.01))
        parts.append(ellipse(cx, rest - 0.15, 0.05, 0.03, fill=WHITE, stroke=OUTLINE, sw=0.01))
        parts.append(circle(cx + 0.01, rest - 0.185, 0.018, fill=RED, stroke=OUTLINE, sw=0.006))
        parts.append(line(cx - 0.02, rest - 0.16, cx - 0.04, rest - 0.24, TEAL, 0.012))
        parts.append(rect(cx - 0.03, rest - 0.02, 0.06, 0.02, rx=0.005, fill=glass, stroke=OUTLINE, sw=0.006))
    else:  # sparkling glass on a stem
        parts.append(path("M%s %s q0.05 0.09 0.1 0 Z" % (_n(cx - 0.05), _n(rest - 0.19)), fill="#F4D98A", stroke=OUTLINE, sw=0.01))
        parts.append(line(cx, rest - 0.13, cx, rest - 0.02, OUTLINE, 0.01))
        parts.append(ellipse(cx, rest - 0.015, 0.035, 0.01, fill=glass, stroke=OUTLINE, sw=0.008))
        for dx, dy in ((-0.015, 0.16), (0.01, 0.175), (0.0, 0.15)):
            parts.append(circle(cx + dx, rest - dy, 0.006, fill=WHITE))
    return _top_piece("dining/drink_%d" % look, w, h, rest, "".join(parts))


def decoration(look):
    w, h = 0.3, 0.44
    cx, rest = w / 2, h - 0.04
    parts = [ellipse(cx, rest, 0.07, 0.02, fill=SHADOW, opacity=0.2)]
    if look == 1:  # a little succulent
        parts.append(path("M%s %s h0.1 l-0.015 0.07 h-0.07 Z" % (_n(cx - 0.05), _n(rest - 0.07)), fill=vshade(TERRACOTTA, 0.2, 0.1), stroke=OUTLINE, sw=0.01))
        for dx, r in ((-0.03, 0.03), (0.03, 0.03), (0.0, 0.035)):
            parts.append(circle(cx + dx, rest - 0.09, r, fill=sheen(LEAF), stroke=LEAF_DARK, sw=0.008))
    elif look == 2:  # a candle in a holder
        parts.append(ellipse(cx, rest - 0.01, 0.05, 0.015, fill=MUSTARD, stroke=OUTLINE, sw=0.008))
        parts.append(rect(cx - 0.025, rest - 0.12, 0.05, 0.11, rx=0.01, fill=hshade(CREAM, 0.2, 0.1), stroke=OUTLINE, sw=0.01))
        parts.append(path("M%s %s q0.025 -0.04 0 -0.07 q-0.025 0.03 0 0.07 Z" % (_n(cx), _n(rest - 0.13)), fill=MUSTARD_LIGHT, stroke="#E38B2C", sw=0.008))
    elif look == 3:  # a vase of tulips
        parts.append(path("M%s %s q-0.05 -0.05 -0.02 -0.11 h0.08 q0.03 0.06 -0.02 0.11 Z" % (_n(cx - 0.02), _n(rest)), fill=vshade(TEAL, 0.3, 0.1), stroke=OUTLINE, sw=0.01))
        for dx, c in ((-0.05, RED), (0.0, MUSTARD), (0.05, "#F2A3A0")):
            parts.append(line(cx + dx * 0.3, rest - 0.1, cx + dx, rest - 0.2, LEAF_DARK, 0.01))
            parts.append(path("M%s %s q0.025 0.05 0.05 0 l-0.012 -0.035 l-0.013 0.02 l-0.013 -0.02 Z" % (_n(cx + dx - 0.025), _n(rest - 0.22)), fill=c, stroke=OUTLINE, sw=0.008))
    else:  # a bouquet and two candles
        for dx in (-0.1, 0.1):
            parts.append(rect(cx + dx - 0.015, rest - 0.1, 0.03, 0.09, rx=0.008, fill=CREAM, stroke=OUTLINE, sw=0.008))
            parts.append(path("M%s %s q0.015 -0.03 0 -0.05 q-0.015 0.02 0 0.05 Z" % (_n(cx + dx), _n(rest - 0.105)), fill=MUSTARD_LIGHT))
        parts.append(path("M%s %s q-0.06 -0.07 -0.03 -0.14 h0.1 q0.04 0.07 -0.03 0.14 Z" % (_n(cx - 0.02), _n(rest)), fill=vshade(MUSTARD, 0.3, 0.1), stroke=OUTLINE, sw=0.01))
        for dx, dy, c in ((-0.06, 0.2, RED), (0.0, 0.24, "#F2A3A0"), (0.06, 0.2, WHITE), (-0.03, 0.28, MUSTARD_LIGHT), (0.04, 0.27, RED)):
            parts.append(line(cx, rest - 0.13, cx + dx, rest - dy, LEAF_DARK, 0.01))
            parts.append(circle(cx + dx, rest - dy, 0.03, fill=sheen(c), stroke=OUTLINE, sw=0.008))
        parts.append(circle(cx - 0.08, rest - 0.16, 0.025, fill=LEAF, stroke=LEAF_DARK, sw=0.006))
    return _top_piece("dining/decoration_%d" % look, w, h, rest, "".join(parts))


def drink_cooler(look):
    w, h = 0.5, 0.86
    cx, gy = w / 2, h - 0.06
    parts = [shadow(cx, gy, 0.2, 0.05, 0.3)]
    if look == 1:  # an ice bucket on the floor
        parts.append(path("M%s %s h0.26 l-0.03 0.22 h-0.2 Z" % (_n(cx - 0.13), _n(gy - 0.24)), fill=hshade(METAL, 0.3, 0.1), stroke=OUTLINE, sw=0.016))
        for dx, c in ((-0.06, LEAF_DARK), (0.04, "#8C4A2E")):
            parts.append(rect(cx + dx - 0.025, gy - 0.4, 0.05, 0.2, rx=0.02, fill=hshade(c, 0.3, 0.1), stroke=OUTLINE, sw=0.01))
        parts.append(ellipse(cx, gy - 0.24, 0.13, 0.03, fill="#E6F4F8", stroke=OUTLINE, sw=0.012))
    elif look == 2:  # a bucket on a stand
        for dx in (-0.1, 0.1):
            parts.append(line(cx + dx, gy - 0.36, cx + dx * 1.4, gy, MUSTARD_DARK, 0.025))
        parts.append(path("M%s %s h0.28 l-0.03 0.2 h-0.22 Z" % (_n(cx - 0.14), _n(gy - 0.56)), fill=hshade(MUSTARD, 0.3, 0.1), stroke=OUTLINE, sw=0.016))
        for dx, c in ((-0.06, LEAF_DARK), (0.05, "#B23A48")):
            parts.append(rect(cx + dx - 0.025, gy - 0.74, 0.05, 0.22, rx=0.02, fill=hshade(c, 0.3, 0.1), stroke=OUTLINE, sw=0.01))
        parts.append(ellipse(cx, gy - 0.56, 0.14, 0.03, fill="#E6F4F8", stroke=OUTLINE, sw=0.012))
    else:  # a small glass-door cooler
        parts.append(block(cx - 0.17, gy - 0.58, 0.34, 0.07, 0.51, "#D8E2E6", rx=0.04, sw=0.018))
        parts.append(rect(cx - 0.13, gy - 0.46, 0.26, 0.34, rx=0.03, fill=linear([(0, "#BFE8F5"), (1, "#7CC3DA")]), stroke=OUTLINE, sw=0.012))
        for i in range(2):
            yy = gy - 0.43 + i * 0.16
            parts.append(line(cx - 0.11, yy + 0.12, cx + 0.11, yy + 0.12, METAL_DARK, 0.012))
            for j, c in enumerate((RED, MUSTARD, LEAF)):
                parts.append(rect(cx - 0.1 + j * 0.07, yy, 0.045, 0.11, rx=0.012, fill=c, stroke=OUTLINE, sw=0.006))
        parts.append(rect(cx - 0.17, gy - 0.1, 0.34, 0.05, fill=TEAL, stroke=OUTLINE, sw=0.012))
        parts.append(line(cx + 0.09, gy - 0.43, cx + 0.09, gy - 0.2, "#FFFFFF", 0.02, opacity=0.5))
    return _ground_piece("dining/drinkCooler_%d" % look, w, h, gy, "".join(parts))


def mess(kind):
    """What guests leave on a table top: spills, crumbs, a crumpled napkin and a tipped cup."""
    w, h = (0.62, 0.26) if kind == "Small" else (1.1, 0.3)
    cx, rest = w / 2, h * 0.6
    parts = []
    # spills soaked into the top
    parts.append(ellipse(cx - w * 0.22, rest - 0.02, w * 0.12, 0.04, fill="#7A4A2E", opacity=0.45))
    parts.append(ellipse(cx + w * 0.18, rest + 0.01, w * 0.09, 0.03, fill="#A8532F", opacity=0.4))
    # crumbs
    for i, (dx, dy) in enumerate(((-0.05, -0.03), (0.02, 0.02), (0.09, -0.04), (-0.12, 0.03), (0.14, 0.03))):
        parts.append(circle(cx + dx * w / 0.62, rest + dy, 0.011 + 0.003 * (i % 2), fill="#C9954F", stroke=OUTLINE, sw=0.004))
    # a crumpled napkin
    nx, ny = cx - w * 0.05, rest - 0.03
    parts.append(path("M%s %s L%s %s L%s %s L%s %s L%s %s Z" % (
        _n(nx - 0.05), _n(ny + 0.02), _n(nx - 0.02), _n(ny - 0.04), _n(nx + 0.04), _n(ny - 0.03),
        _n(nx + 0.06), _n(ny + 0.02), _n(nx + 0.01), _n(ny + 0.04)), fill=vshade(WHITE, 0.0, 0.15), stroke=OUTLINE, sw=0.01))
    parts.append(line(nx - 0.02, ny - 0.01, nx + 0.03, ny + 0.01, "#D6DEDF", 0.008))
    # a tipped cup
    ux, uy = cx + w * 0.3, rest - 0.01
    parts.append(rect(ux - 0.06, uy - 0.035, 0.1, 0.06, rx=0.02, fill=vshade(WHITE, 0.0, 0.12), stroke=OUTLINE, sw=0.01))
    parts.append(ellipse(ux + 0.045, uy - 0.005, 0.015, 0.03, fill="#E6ECEC", stroke=OUTLINE, sw=0.008))
    return _top_piece("dining/mess%s" % kind, w, h, rest, "".join(parts))


def plant_tall():
    w, h = 0.7, 1.3
    cx, gy = w / 2, h - 0.06
    parts = [shadow(cx, gy, 0.24, 0.06, 0.3)]
    parts.append(path("M%s %s h0.34 l-0.05 0.3 h-0.24 Z" % (_n(cx - 0.17), _n(gy - 0.3)), fill=vshade(TERRACOTTA, 0.2, 0.15), stroke=OUTLINE, sw=0.018))
    parts.append(rect(cx - 0.19, gy - 0.34, 0.38, 0.07, rx=0.03, fill=vshade(TERRACOTTA, 0.3, 0.05), stroke=OUTLINE, sw=0.016))
    leaves = [(-0.2, 0.55, -40), (0.2, 0.58, 40), (-0.1, 0.8, -20), (0.12, 0.85, 25), (0.0, 1.0, 0), (-0.22, 0.78, -55), (0.22, 0.76, 55)]
    for dx, up, ang in leaves:
        x, y = cx + dx, gy - up
        parts.append(line(cx, gy - 0.33, x, y + 0.08, LEAF_DARK, 0.016))
        parts.append(g(ellipse(0, 0, 0.07, 0.17, fill=sheen(LEAF), stroke=LEAF_DARK, sw=0.014),
                       line(0, -0.14, 0, 0.14, LEAF_DARK, 0.008),
                       transform="translate(%s %s) rotate(%s)" % (_n(x), _n(y), _n(ang))))
    return _ground_piece("dining/plantTall", w, h, gy, "".join(parts))


def pieces():
    out = []
    for look in TABLE_LOOKS:
        out.append(table_piece("Small", look))
        out.append(table_piece("Big", look))
    out.append(table_spot_locked("Small"))
    out.append(table_spot_locked("Big"))
    out.append(mess("Small"))
    out.append(mess("Big"))
    for look in CHAIR_LOOKS:
        out.append(chair_side(look))
    for look in CHAIR_LOOKS:
        out.append(chair_facing(look, True))
        out.append(chair_facing(look, False))
    for look in range(1, 5):
        out.append(plate(look))
        out.append(drink(look))
        out.append(decoration(look))
    for look in range(1, 4):
        out.append(condiments(look))
        out.append(drink_cooler(look))
    out.append(plant_tall())
    return out

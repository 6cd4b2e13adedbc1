"""People atlas: every region the person skeleton's skins use, and the skins themselves.

Each base skin (Guest1, Waiter1, Chef1, ...) is a Look: skin tone, hair, clothes and extras.
Its regions are named "<skin in lower case>/<part>_<front|back>" (guest1/head_front). The
skins are written into data/art/skeletons/person.json in the skeleton's format; bones, slots
and animations there are left as they are.

Regions are drawn in skeleton units (y down inside a region), at the attachment sizes below;
the atlas stores them at 200 pixels per unit.
"""

from __future__ import annotations

import json
import os
import re
from dataclasses import dataclass, field
from typing import Optional

from .svg import *  # noqa: F401,F403
from .svg import Piece, _n

SCALE = 200

# Attachment geometry per part: width, height and centre y in the bone's space.
PARTS = {
    "leg": dict(w=0.16, h=0.8, y=-0.39),
    "torso": dict(w=0.42, h=0.56, y=0.26),
    "apron": dict(w=0.38, h=0.42, y=0.12),
    "head": dict(w=0.34, h=0.36, y=0.16),
    "hair": dict(w=0.38, h=0.2, y=0.27),
    "arm": dict(w=0.11, h=0.5, y=-0.23),
}
SKIRT = dict(w=0.44, h=0.34, y=0.02)
BIG_HAIR = dict(w=0.46, h=0.3, y=0.28)
BUN_HAIR = dict(w=0.38, h=0.28, y=0.31)
CHEF_HAT = dict(w=0.36, h=0.36, y=0.38)
TOP_HAT = dict(w=0.36, h=0.34, y=0.4)
CAP_HAT = dict(w=0.4, h=0.22, y=0.29)

SKIN_TONES = {
    "fair": "#F9DCC4", "light": "#F1C6A0", "warm": "#DDA47A", "tan": "#BF8156", "brown": "#925D3C", "deep": "#6A4129",
}
HAIR = {
    "black": "#2E2522", "dark": "#4E3326", "brown": "#87562F", "auburn": "#B5532F", "blonde": "#E7C06A",
    "grey": "#B9B2AA", "white": "#EEE9E1", "pink": "#E58FA8",
}
EYE = "#35261F"


@dataclass
class Look:
    name: str  # the base skin, e.g. "Guest1"
    skin: str
    hair: str
    hair_style: str  # short, spiky, bob, long, ponytail, bun, afro, curly, bald
    shirt: str
    shirt_style: str = "tee"  # tee, stripes, hoodie, jacket, sweater, buttoned, chef, overalls, vest, suit, dress
    shirt_accent: str = WHITE
    trousers: str = "#4F6A8F"
    shoes: str = CHARCOAL
    sleeves: str = "short"  # short, long
    skirt: Optional[str] = None  # a skirt or dress hem, drawn in the apron slot
    apron: Optional[str] = None  # an apron in the apron slot
    hat: Optional[str] = None  # chef, top, cap
    hat_colour: str = WHITE
    glasses: Optional[str] = None  # round, shades
    beard: bool = False
    earrings: Optional[str] = None
    bow: Optional[str] = None  # a bow tie of this colour
    tie: Optional[str] = None  # a necktie of this colour
    gloves: Optional[str] = None
    lipstick: bool = False
    extra: dict = field(default_factory=dict)

    @property
    def key(self) -> str:
        return self.name.lower()


# ---------------------------------------------------------------------------------------------
# The cast

LOOKS = [
    # Guests: varied skin tones, hair and clothes.
    Look("Guest1", SKIN_TONES["light"], HAIR["brown"], "short", TERRACOTTA, "tee", shirt_accent=MUSTARD_LIGHT, trousers="#4F6A8F"),
    Look("Guest2", SKIN_TONES["deep"], HAIR["black"], "afro", MUSTARD, "stripes", shirt_accent=CREAM, trousers="#3E4A5C", skirt=None, earrings=MUSTARD_LIGHT),
    Look("Guest3", SKIN_TONES["fair"], HAIR["auburn"], "long", TEAL, "buttoned", shirt_accent=WHITE, trousers="#F0E1C2", skirt=TEAL_DARK, shoes=TERRACOTTA_DARK, lipstick=True),
    Look("Guest4", SKIN_TONES["tan"], HAIR["dark"], "spiky", "#7FA7D6", "hoodie", shirt_accent=WHITE, trousers="#514A45", sleeves="long"),
    Look("Guest5", SKIN_TONES["warm"], HAIR["black"], "bob", "#F2A3A0", "dress", shirt_accent=WHITE, trousers=SKIN_TONES["warm"], skirt="#F2A3A0", shoes="#7A3B3B", glasses="round"),
    Look("Guest6", SKIN_TONES["brown"], HAIR["grey"], "bald", "#6E9F5D", "sweater", shirt_accent=CREAM, trousers="#7A6756", sleeves="long", beard=True, glasses="round"),
    Look("Guest7", SKIN_TONES["light"], HAIR["blonde"], "ponytail", "#B98AD1", "tee", shirt_accent=WHITE, trousers="#3F5E8C", shoes=WHITE),
    Look("Guest8", SKIN_TONES["warm"], HAIR["white"], "curly", "#C0653F", "jacket", shirt_accent=CREAM, trousers="#5C5147", sleeves="long", skirt="#5C5147", earrings="#E8B33C"),
    # Staff: each with a uniform of their work.
    Look("Waiter1", SKIN_TONES["warm"], HAIR["dark"], "short", WHITE, "vest", shirt_accent=TERRACOTTA, trousers="#3E3835", sleeves="long", apron=CREAM, bow=TERRACOTTA_DARK),
    Look("Waiter2", SKIN_TONES["fair"], HAIR["blonde"], "bun", WHITE, "vest", shirt_accent=TERRACOTTA, trousers="#3E3835", sleeves="long", apron=CREAM, bow=TERRACOTTA_DARK),
    Look("Chef1", SKIN_TONES["tan"], HAIR["black"], "short", WHITE, "chef", shirt_accent=TEAL, trousers="checks", sleeves="long", apron=WHITE, hat="chef"),
    Look("Chef2", SKIN_TONES["light"], HAIR["auburn"], "ponytail", WHITE, "chef", shirt_accent=MUSTARD, trousers="checks", sleeves="long", apron=WHITE, hat="chef"),
    Look("Host1", SKIN_TONES["brown"], HAIR["black"], "bun", CREAM, "suit", shirt_accent=TEAL, trousers=TEAL_DARK, sleeves="long", skirt=TEAL_DARK, bow=MUSTARD, earrings=MUSTARD_LIGHT, lipstick=True),
    Look("Host2", SKIN_TONES["fair"], HAIR["brown"], "short", CREAM, "suit", shirt_accent=TEAL, trousers=TEAL_DARK, sleeves="long", bow=MUSTARD),
    Look("Cleaner1", SKIN_TONES["warm"], HAIR["brown"], "short", TEAL, "overalls", shirt_accent=MUSTARD, trousers=TEAL, hat="cap", hat_colour=MUSTARD, gloves=MUSTARD),
    Look("Cleaner2", SKIN_TONES["deep"], HAIR["black"], "curly", TEAL, "overalls", shirt_accent=MUSTARD, trousers=TEAL, hat="cap", hat_colour=MUSTARD, gloves=MUSTARD),
    Look("Manager1", SKIN_TONES["light"], HAIR["grey"], "short", "#5D6E8C", "suit", shirt_accent=WHITE, trousers="#46536B", sleeves="long", tie=TERRACOTTA, glasses="round"),
    Look("Vip1", SKIN_TONES["tan"], HAIR["black"], "short", "#7B4A9E", "suit", shirt_accent=MUSTARD, trousers="#3C2A4D", sleeves="long", hat="top", hat_colour="#2F2A33", glasses="shades", bow=MUSTARD),
    Look("Vip2", SKIN_TONES["fair"], HAIR["blonde"], "long", "#C03A5A", "dress", shirt_accent=MUSTARD, trousers=SKIN_TONES["fair"], skirt="#C03A5A", shoes=MUSTARD_DARK, glasses="shades", earrings=MUSTARD_LIGHT, lipstick=True),
]

# Which skins each kind of actor wears (for the actor skin configuration).
SKIN_SETS = {
    "Customers": ["Guest%d" % i for i in range(1, 9)],
    "Manager": ["Manager1"],
    "VipGuest": ["Vip1", "Vip2"],
    "DiningStaff": ["Waiter1", "Waiter2"],
    "CleaningStaff": ["Cleaner1", "Cleaner2"],
    "KitchenStaff": ["Chef1", "Chef2"],
    "HostStaff": ["Host1", "Host2"],
}


# ---------------------------------------------------------------------------------------------
# Drawing helpers

def _sw(k=1.0):
    return 0.012 * k


def skin_line(look):
    return dark(look.skin, 0.42)


def region_name(look, part, side):
    return "%s/%s_%s" % (look.key, part, side)


# ---------------------------------------------------------------------------------------------
# Head and hair


def head_front(look):
    w, h = PARTS["head"]["w"], PARTS["head"]["h"]
    cx = w / 2
    out = []
    s, sl = look.skin, skin_line(look)
    # long hair and bobs frame the face from behind
    if look.hair_style in ("long", "bob"):
        bottom = h - 0.01 if look.hair_style == "long" else h - 0.07
        out.append(path("M0.015 0.1 Q0.0 %s 0.03 %s H%s Q%s %s %s 0.1 Z" % (_n(bottom - 0.05), _n(bottom), _n(w - 0.03), _n(w), _n(bottom - 0.05), _n(w - 0.015)),
                        fill=vshade(look.hair, 0.15, 0.15), stroke=dark(look.hair, 0.4), sw=_sw()))
    if look.hair_style == "afro":
        out.append(ellipse(cx, 0.16, 0.165, 0.15, fill=sheen(look.hair), stroke=dark(look.hair, 0.4), sw=_sw()))
    if look.hair_style == "curly":
        for x, y in ((0.04, 0.16), (0.3, 0.16), (0.038, 0.22), (0.302, 0.22)):
            out.append(circle(x, y, 0.035, fill=sheen(look.hair), stroke=dark(look.hair, 0.4), sw=_sw()))
    # ears
    for ex in (0.03, w - 0.03):
        out.append(ellipse(ex, 0.215, 0.028, 0.04, fill=s, stroke=sl, sw=_sw()))
        if look.earrings:
            out.append(circle(ex, 0.262, 0.014, fill=look.earrings, stroke=OUTLINE, sw=_sw(0.6)))
    # face
    out.append(ellipse(cx, 0.2, 0.142, 0.152, fill=sheen(s), stroke=sl, sw=_sw(1.1)))
    # cheeks
    blush = mix(s, "#EE7F6E", 0.4)
    out.append(soft_ellipse(cx - 0.085, 0.262, 0.03, 0.018, radial([(0, blush, 0.85), (1, blush, 0.0)])))
    out.append(soft_ellipse(cx + 0.085, 0.262, 0.03, 0.018, radial([(0, blush, 0.85), (1, blush, 0.0)])))
    # eyes
    if look.glasses == "shades":
        out.append(path("M%s 0.2 h0.22 v0.012 q-0.005 0.05 -0.05 0.05 q-0.04 0 -0.05 -0.04 h-0.02 q-0.01 0.04 -0.05 0.04 q-0.045 0 -0.05 -0.05 Z" % _n(cx - 0.11),
                        fill=vshade("#2B2630", 0.25, 0.0), stroke=OUTLINE, sw=_sw()))
        out.append(line(cx - 0.085, 0.215, cx - 0.06, 0.215, "#FFFFFF", 0.008, opacity=0.6))
    else:
        for ex in (cx - 0.062, cx + 0.062):
            out.append(ellipse(ex, 0.222, 0.019, 0.026, fill=EYE))
            out.append(circle(ex - 0.006, 0.213, 0.007, fill="#FFFFFF"))
        # brows
        bc = dark(look.hair, 0.2) if look.hair_style != "bald" else dark(look.skin, 0.45)
        out.append(path("M%s 0.182 q0.022 -0.016 0.044 -0.002" % _n(cx - 0.084), stroke=bc, sw=_sw(1.1)))
        out.append(path("M%s 0.18 q0.022 -0.014 0.044 0.002" % _n(cx + 0.04), stroke=bc, sw=_sw(1.1)))
        if look.glasses == "round":
            for ex in (cx - 0.062, cx + 0.062):
                out.append(circle(ex, 0.222, 0.04, fill="#FFFFFF", opacity=0.2))
                out.append(circle(ex, 0.222, 0.04, stroke="#4A3A34", sw=_sw(0.9)))
            out.append(line(cx - 0.022, 0.218, cx + 0.022, 0.218, "#4A3A34", _sw(0.9)))
    # nose and mouth
    out.append(path("M%s 0.255 q0.012 0.01 0.0 0.018" % _n(cx + 0.002), stroke=sl, sw=_sw(0.9), opacity=0.7))
    if look.beard:
        out.append(path("M%s 0.245 Q%s 0.39 %s 0.345 Q%s 0.39 %s 0.245 Q%s 0.29 %s 0.245 Z" % (
            _n(cx - 0.125), _n(cx - 0.08), _n(cx), _n(cx + 0.08), _n(cx + 0.125), _n(cx), _n(cx - 0.125)),
            fill=vshade(look.hair, 0.1, 0.2), stroke=dark(look.hair, 0.45), sw=_sw()))
        out.append(path("M%s 0.3 q0.03 0.022 0.06 0" % _n(cx - 0.03), fill=mix(s, "#B5533C", 0.5), stroke=sl, sw=_sw(0.8)))
    else:
        mouth = "#B5533C" if not look.lipstick else "#C8324A"
        out.append(path("M%s 0.292 q0.032 0.03 0.064 0 q-0.032 0.012 -0.064 0 Z" % _n(cx - 0.032), fill=mouth, stroke=dark(mouth, 0.3), sw=_sw(0.8)))
    return out


def head_back(look):
    w, h = PARTS["head"]["w"], PARTS["head"]["h"]
    cx = w / 2
    out = []
    s, sl = look.skin, skin_line(look)
    hair, hl = look.hair, dark(look.hair, 0.4)
    for ex in (0.03, w - 0.03):
        out.append(ellipse(ex, 0.215, 0.028, 0.04, fill=s, stroke=sl, sw=_sw()))
        if look.earrings:
            out.append(circle(ex, 0.262, 0.014, fill=look.earrings, stroke=OUTLINE, sw=_sw(0.6)))
    if look.hair_style == "bald":
        out.append(ellipse(cx, 0.2, 0.142, 0.152, fill=sheen(s), stroke=sl, sw=_sw(1.1)))
        out.append(path("M%s 0.2 Q%s 0.33 %s 0.2" % (_n(cx - 0.135), _n(cx), _n(cx + 0.135)), fill=vshade(hair, 0.1, 0.1), stroke=hl, sw=_sw()))
        return out
    bottom = {"long": h - 0.005, "bob": h - 0.06, "afro": h - 0.04}.get(look.hair_style, h - 0.04)
    width = {"afro": 0.165, "long": 0.16, "bob": 0.158}.get(look.hair_style, 0.145)
    out.append(path("M%s %s Q%s %s %s 0.06 Q%s -0.01 %s 0.06 Q%s %s %s %s Z" % (
        _n(cx - width), _n(bottom - 0.06), _n(cx - width - 0.005), _n(0.1), _n(cx - 0.06), _n(cx),
        _n(cx + 0.06), _n(cx + width + 0.005), _n(0.1), _n(cx + width), _n(bottom - 0.06)),
        fill=vshade(hair, 0.16, 0.12)))
    out.append(path("M%s %s Q%s %s %s %s" % (_n(cx - width), _n(bottom - 0.06), _n(cx), _n(bottom + 0.02), _n(cx + width), _n(bottom - 0.06)),
                    fill=vshade(hair, 0.05, 0.18)))
    if look.hair_style in ("curly", "afro"):
        for i in range(5):
            x = cx - width * 0.8 + i * width * 0.4
            out.append(circle(x, bottom - 0.05, 0.03, fill=vshade(hair, 0.1, 0.15), stroke=hl, sw=_sw(0.8)))
    # outline of the hair mass and a shine
    out.append(path("M%s %s Q%s %s %s 0.06 Q%s -0.01 %s 0.06 Q%s %s %s %s Q%s %s %s %s Z" % (
        _n(cx - width), _n(bottom - 0.06), _n(cx - width - 0.005), _n(0.1), _n(cx - 0.06), _n(cx),
        _n(cx + 0.06), _n(cx + width + 0.005), _n(0.1), _n(cx + width), _n(bottom - 0.06), _n(cx), _n(bottom + 0.02),
        _n(cx - width), _n(bottom - 0.06)), stroke=hl, sw=_sw(1.1)))
    out.append(path("M%s 0.12 q0.04 -0.05 0.1 -0.05" % _n(cx - 0.09), stroke=light(hair, 0.4), sw=_sw(1.4), opacity=0.7))
    if look.hair_style == "bun":
        pass  # the bun sits on top, in the hair region
    return out


def hair_region(look, side):
    """The hair (or hat) over the top of the head."""
    spec = _hair_geometry(look)
    w, h = spec["w"], spec["h"]
    cx = w / 2
    hair, hl = look.hair, dark(look.hair, 0.4)
    out = []
    if look.hat == "chef":
        out.append(path("M%s %s V%s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s V%s Z" % (
            _n(cx - 0.15), _n(h - 0.03), _n(h * 0.42),
            _n(cx - 0.19), _n(h * 0.12), _n(cx - 0.08), _n(h * 0.12),
            _n(cx - 0.04), _n(-0.01), _n(cx + 0.04), _n(h * 0.08),
            _n(cx + 0.16), _n(h * 0.02), _n(cx + 0.165), _n(h * 0.3),
            _n(cx + 0.19), _n(h * 0.42), _n(cx + 0.15), _n(h * 0.5), _n(h - 0.03)),
            fill=sheen(WHITE), stroke="#9AA7AD", sw=_sw(1.1)))
        out.append(rect(cx - 0.155, h - 0.1, 0.31, 0.08, rx=0.02, fill=vshade("#F1F4F4", 0.0, 0.1), stroke="#9AA7AD", sw=_sw()))
        out.append(line(cx - 0.05, h * 0.35, cx - 0.03, h - 0.12, "#D9E1E3", _sw()))
        out.append(line(cx + 0.06, h * 0.33, cx + 0.05, h - 0.12, "#D9E1E3", _sw()))
        return out
    if look.hat == "top":
        out.append(ellipse(cx, h - 0.05, 0.17, 0.04, fill=vshade(look.hat_colour, 0.2, 0.1), stroke=OUTLINE, sw=_sw()))
        out.append(rect(cx - 0.11, 0.02, 0.22, h - 0.09, rx=0.02, fill=hshade(look.hat_colour, 0.25, 0.1), stroke=OUTLINE, sw=_sw()))
        out.append(rect(cx - 0.11, h - 0.13, 0.22, 0.045, fill=look.shirt_accent, stroke=OUTLINE, sw=_sw(0.8)))
        out.append(ellipse(cx, 0.025, 0.11, 0.02, fill=light(look.hat_colour, 0.2), stroke=OUTLINE, sw=_sw(0.8)))
        return out
    if look.hat == "cap":
        front = side == "front"
        out.append(path("M%s %s Q%s 0.01 %s 0.01 Q%s 0.01 %s %s Z" % (_n(cx - 0.16), _n(h - 0.05), _n(cx - 0.16), _n(cx), _n(cx + 0.16), _n(cx + 0.16), _n(h - 0.05)),
                        fill=sheen(look.hat_colour), stroke=OUTLINE, sw=_sw()))
        if front:
            out.append(path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (_n(cx - 0.17), _n(h - 0.06), _n(cx), _n(h - 0.09), _n(cx + 0.19), _n(h - 0.06),
                                                                  _n(cx + 0.19), _n(h - 0.01), _n(cx - 0.17), _n(h - 0.04)),
                            fill=vshade(dark(look.hat_colour, 0.1), 0.1, 0.2), stroke=OUTLINE, sw=_sw()))
            out.append(circle(cx, h * 0.45, 0.03, fill=TEAL, stroke=OUTLINE, sw=_sw(0.7)))
        else:
            out.append(rect(cx - 0.05, h - 0.08, 0.1, 0.04, rx=0.01, fill=dark(look.hat_colour, 0.2)))
        out.append(circle(cx, 0.015, 0.015, fill=dark(look.hat_colour, 0.2)))
        return out
    style = look.hair_style
    fill = sheen(hair)
    if style == "bald":
        if side == "front":
            return []
        return []
    if style == "afro":
        out.append(ellipse(cx, h * 0.55, w / 2 - 0.01, h * 0.45 - 0.005, fill=fill, stroke=hl, sw=_sw()))
        for i in range(7):
            x = 0.05 + i * (w - 0.1) / 6
            out.append(circle(x, h * 0.22 + abs(3 - i) * 0.02, 0.02, fill=light(hair, 0.15), opacity=0.5))
        return out
    if style == "bun":
        out.append(circle(cx, 0.07, 0.065, fill=fill, stroke=hl, sw=_sw()))
        out.append(path("M%s %s Q%s 0.07 %s 0.07 Q%s 0.07 %s %s Q%s %s %s %s Z" % (
            _n(0.03), _n(h), _n(0.02), _n(cx), _n(w - 0.02), _n(w - 0.03), _n(h), _n(cx), _n(h - 0.05), _n(0.03), _n(h)),
            fill=fill, stroke=hl, sw=_sw()))
        out.append(path("M%s %s q0.05 -0.05 0.12 -0.06" % (_n(cx - 0.1), _n(h * 0.55)), stroke=light(hair, 0.35), sw=_sw(1.2), opacity=0.7))
        return out
    # cap of hair over the head, with a fringe that differs per style
    top = 0.02
    if side == "back":
        out.append(path("M0.03 %s Q0.02 %s %s %s Q%s %s %s %s Z" % (_n(h), _n(top), _n(cx), _n(top), _n(w - 0.02), _n(top), _n(w - 0.03), _n(h)),
                        fill=fill, stroke=hl, sw=_sw()))
        if style == "ponytail":
            out.append(circle(cx, h * 0.75, 0.03, fill=look.shirt_accent if look.shirt_accent != WHITE else TERRACOTTA, stroke=OUTLINE, sw=_sw(0.7)))
        if style == "spiky":
            for i in range(5):
                x = 0.06 + i * 0.065
                out.append(poly([(x - 0.03, 0.06), (x, -0.0 + 0.005), (x + 0.03, 0.06)], fill=hair, stroke=hl, sw=_sw(0.8)))
        return out
    if style == "spiky":
        pts = [(0.03, h)]
        for i in range(7):
            x = 0.04 + i * (w - 0.08) / 6
            pts += [(x, 0.04 + (i % 2) * 0.03), (x + (w - 0.08) / 12, 0.09)]
        pts += [(w - 0.03, h), (w * 0.7, h - 0.05), (w * 0.45, h - 0.02), (w * 0.2, h - 0.06)]
        out.append(poly(pts, fill=fill, stroke=hl, sw=_sw()))
        return out
    if style == "curly":
        out.append(path("M0.03 %s Q0.02 %s %s %s Q%s %s %s %s Z" % (_n(h), _n(top), _n(cx), _n(top), _n(w - 0.02), _n(top), _n(w - 0.03), _n(h)), fill=fill, stroke=hl, sw=_sw()))
        for i in range(6):
            x = 0.05 + i * (w - 0.1) / 5
            out.append(circle(x, h - 0.035 - (0.015 if i % 2 else 0), 0.032, fill=vshade(hair, 0.15, 0.1), stroke=hl, sw=_sw(0.8)))
        return out
    # short, long, bob, ponytail: a smooth cap with a side-swept fringe
    fringe = h - 0.01 if style in ("long", "bob") else h - 0.03
    out.append(path("M0.025 %s Q0.015 %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        _n(h), _n(top), _n(cx), _n(top), _n(w - 0.015), _n(top), _n(w - 0.025), _n(h),
        _n(w * 0.75), _n(h - 0.085), _n(w * 0.45), _n(fringe - 0.04),
        _n(w * 0.2), _n(fringe - 0.06), _n(0.025), _n(h)),
        fill=fill, stroke=hl, sw=_sw()))
    out.append(path("M%s %s q0.06 -0.07 0.15 -0.08" % (_n(cx - 0.12), _n(h * 0.55)), stroke=light(hair, 0.4), sw=_sw(1.4), opacity=0.7))
    if style == "ponytail":
        out.append(circle(w - 0.04, h * 0.55, 0.025, fill=look.shirt_accent if look.shirt_accent != WHITE else TERRACOTTA, stroke=OUTLINE, sw=_sw(0.7)))
    return out


def _hair_geometry(look):
    if look.hat == "chef":
        return CHEF_HAT
    if look.hat == "top":
        return TOP_HAT
    if look.hat == "cap":
        return CAP_HAT
    if look.hair_style == "afro":
        return BIG_HAIR
    if look.hair_style == "bun":
        return BUN_HAIR
    return PARTS["hair"]


# ---------------------------------------------------------------------------------------------
# Body


def torso_shape(w, h):
    return "M0.07 0.07 Q0.09 0.03 0.15 0.03 H%s Q%s 0.03 %s 0.07 L%s %s Q%s %s %s %s H0.08 Q0.045 %s 0.045 %s Z" % (
        _n(w - 0.15), _n(w - 0.09), _n(w - 0.07), _n(w - 0.045), _n(h - 0.06), _n(w - 0.045), _n(h - 0.01), _n(w - 0.08),
        _n(h - 0.01), _n(h - 0.01), _n(h - 0.06))


def torso(look, side):
    w, h = PARTS["torso"]["w"], PARTS["torso"]["h"]
    cx = w / 2
    front = side == "front"
    shirt, acc = look.shirt, look.shirt_accent
    line_c = dark(shirt, 0.45) if shirt not in (WHITE, CREAM) else "#9A8F86"
    out = []
    # long hair down the back
    # neck
    out.append(rect(cx - 0.05, 0.0, 0.1, 0.08, rx=0.02, fill=dark(look.skin, 0.12), stroke=skin_line(look), sw=_sw(0.8)))
    body = torso_shape(w, h)
    out.append(path(body, fill=vshade(shirt, 0.14, 0.16)))
    style = look.shirt_style
    if style == "stripes":
        for i in range(6):
            y = 0.1 + i * 0.075
            out.append(rect(0.05, y, w - 0.1, 0.03, fill=acc, opacity=0.85))
    elif style == "hoodie":
        out.append(path("M%s 0.03 Q%s 0.14 %s 0.03" % (_n(cx - 0.1), _n(cx), _n(cx + 0.1)), fill=dark(shirt, 0.15), stroke=line_c, sw=_sw()))
        if front:
            out.append(line(cx - 0.03, 0.06, cx - 0.035, 0.2, acc, _sw(1.2)))
            out.append(line(cx + 0.03, 0.06, cx + 0.035, 0.2, acc, _sw(1.2)))
            out.append(path(rrect_path(cx - 0.1, h * 0.62, 0.2, 0.1, 0.03), fill=dark(shirt, 0.08), stroke=line_c, sw=_sw(0.8)))
        else:
            out.append(path("M%s 0.03 Q%s 0.22 %s 0.03" % (_n(cx - 0.12), _n(cx), _n(cx + 0.12)), fill=dark(shirt, 0.1), stroke=line_c, sw=_sw()))
    elif style == "sweater":
        out.append(rect(0.05, h - 0.07, w - 0.1, 0.05, fill=dark(shirt, 0.12)))
        if front:
            for i in range(3):
                out.append(poly([(cx - 0.08 + i * 0.08, 0.28), (cx - 0.04 + i * 0.08, 0.24), (cx + i * 0.08, 0.28), (cx - 0.04 + i * 0.08, 0.32)], fill=acc, opacity=0.9))
    elif style == "buttoned":
        if front:
            out.append(line(cx, 0.1, cx, h - 0.03, line_c, _sw(0.8)))
            for i in range(4):
                out.append(circle(cx + 0.02, 0.14 + i * 0.1, 0.01, fill=acc))
            out.append(path("M%s 0.03 L%s 0.11 L%s 0.03" % (_n(cx - 0.07), _n(cx), _n(cx + 0.07)), fill=acc, stroke=line_c, sw=_sw(0.8)))
    elif style == "jacket":
        if front:
            out.append(path("M%s 0.04 L%s 0.3 L%s 0.04 Z" % (_n(cx - 0.06), _n(cx), _n(cx + 0.06)), fill=acc))
            out.append(path("M%s 0.04 L%s 0.2 L%s 0.32 M%s 0.04 L%s 0.2 L%s 0.32" % (_n(cx - 0.07), _n(cx - 0.1), _n(cx - 0.01), _n(cx + 0.07), _n(cx + 0.1), _n(cx + 0.01)), stroke=line_c, sw=_sw()))
            out.append(circle(cx - 0.02, 0.4, 0.012, fill=dark(shirt, 0.3)))
            out.append(rect(0.08, 0.36, 0.08, 0.02, fill=dark(shirt, 0.25)))
    elif style == "dress":
        out.append(rect(0.05, h * 0.55, w - 0.1, 0.04, fill=acc, opacity=0.9))
        if front:
            out.append(path("M%s 0.03 Q%s 0.12 %s 0.03" % (_n(cx - 0.08), _n(cx), _n(cx + 0.08)), fill=dark(look.skin, 0.05), stroke=skin_line(look), sw=_sw(0.8)))
            for i in range(3):
                out.append(circle(0.1 + i * 0.11, 0.2 + (i % 2) * 0.06, 0.015, fill=WHITE, opacity=0.8))
    elif style == "chef":
        if front:
            out.append(path("M%s 0.04 L%s 0.5 M%s 0.04 L%s 0.5" % (_n(cx - 0.06), _n(cx - 0.06), _n(cx + 0.06), _n(cx + 0.06)), stroke="#D2DADD", sw=_sw()))
            for i in range(3):
                for sx in (-1, 1):
                    out.append(circle(cx + sx * 0.09, 0.12 + i * 0.1, 0.012, fill=acc, stroke=OUTLINE, sw=_sw(0.5)))
            out.append(path("M%s 0.03 Q%s 0.09 %s 0.03" % (_n(cx - 0.08), _n(cx), _n(cx + 0.08)), fill=acc, stroke=OUTLINE, sw=_sw(0.8)))
        else:
            out.append(rect(cx - 0.09, 0.03, 0.18, 0.03, rx=0.01, fill=acc))
    elif style == "overalls":
        out.append(rect(0.04, 0.0, w - 0.08, 0.0001, fill=shirt))
        if front:
            out.append(path("M%s 0.03 Q%s 0.1 %s 0.03" % (_n(cx - 0.08), _n(cx), _n(cx + 0.08)), fill=acc, stroke=line_c, sw=_sw(0.8)))
            out.append(path(rrect_path(cx - 0.1, 0.2, 0.2, 0.14, 0.03), fill=dark(shirt, 0.08), stroke=line_c, sw=_sw(0.8)))
            out.append(rect(cx - 0.05, 0.24, 0.1, 0.03, rx=0.01, fill=acc))
            for sx in (-1, 1):
                out.append(circle(cx + sx * 0.09, 0.2, 0.014, fill=METAL, stroke=OUTLINE, sw=_sw(0.5)))
        else:
            out.append(path("M%s 0.04 L%s 0.22 L%s 0.04" % (_n(cx - 0.12), _n(cx), _n(cx + 0.12)), stroke=dark(shirt, 0.25), sw=_sw(2)))
    elif style in ("vest", "suit"):
        jacket = acc if style == "vest" else shirt
        inner = shirt if style == "vest" else acc
        if front:
            out.append(path(body, fill=vshade(jacket, 0.14, 0.16)))
            out.append(path("M%s 0.03 L%s %s L%s 0.03 Z" % (_n(cx - 0.08), _n(cx), _n(0.3 if style == "suit" else 0.24), _n(cx + 0.08)), fill=WHITE if style == "suit" else inner))
            out.append(path("M%s 0.03 L%s 0.18 L%s 0.34 M%s 0.03 L%s 0.18 L%s 0.34" % (_n(cx - 0.09), _n(cx - 0.12), _n(cx - 0.01), _n(cx + 0.09), _n(cx + 0.12), _n(cx + 0.01)),
                            stroke=dark(jacket, 0.4), sw=_sw()))
            for i in range(2):
                out.append(circle(cx, 0.36 + i * 0.08, 0.012, fill=light(jacket, 0.4) if style == "vest" else MUSTARD))
            if style == "suit" and look.tie is None and look.bow is None:
                out.append(rect(0.09, 0.14, 0.06, 0.015, fill=WHITE))
        else:
            out.append(path(body, fill=vshade(jacket, 0.14, 0.16)))
            out.append(line(cx, 0.12, cx, h - 0.05, dark(jacket, 0.3), _sw(0.8)))
    else:  # tee with a little print
        out.append(path("M%s 0.03 Q%s 0.11 %s 0.03" % (_n(cx - 0.08), _n(cx), _n(cx + 0.08)), fill=dark(look.skin, 0.05), stroke=line_c, sw=_sw(0.8)))
        if front:
            out.append(path("M%s 0.2 m-0.04 0 a0.02 0.02 0 0 1 0.04 0 a0.02 0.02 0 0 1 0.04 0 q0 0.03 -0.04 0.06 q-0.04 -0.03 -0.04 -0.06 Z" % _n(cx), fill=acc))
    if look.tie and front:
        out.append(poly([(cx - 0.025, 0.06), (cx + 0.025, 0.06), (cx + 0.015, 0.09), (cx + 0.035, 0.27), (cx, 0.31), (cx - 0.035, 0.27), (cx - 0.015, 0.09)],
                        fill=vshade(look.tie, 0.2, 0.1), stroke=OUTLINE, sw=_sw(0.8)))
    if look.bow and front:
        out.append(poly([(cx, 0.075), (cx - 0.06, 0.045), (cx - 0.06, 0.105)], fill=look.bow, stroke=OUTLINE, sw=_sw(0.7)))
        out.append(poly([(cx, 0.075), (cx + 0.06, 0.045), (cx + 0.06, 0.105)], fill=look.bow, stroke=OUTLINE, sw=_sw(0.7)))
        out.append(circle(cx, 0.075, 0.015, fill=dark(look.bow, 0.15), stroke=OUTLINE, sw=_sw(0.6)))
    if not front and look.hair_style in ("long",) and look.hat is None:
        out.append(path("M%s 0.0 V0.16 Q%s 0.22 %s 0.16 V0.0 Z" % (_n(cx - 0.12), _n(cx), _n(cx + 0.12)), fill=vshade(look.hair, 0.05, 0.2), stroke=dark(look.hair, 0.4), sw=_sw()))
    if not front and look.hair_style == "ponytail" and look.hat in (None, "chef"):
        out.append(path("M%s 0.0 Q%s 0.12 %s 0.2 Q%s 0.14 %s 0.0 Z" % (_n(cx - 0.035), _n(cx - 0.05), _n(cx), _n(cx + 0.05), _n(cx + 0.035)),
                        fill=vshade(look.hair, 0.1, 0.2), stroke=dark(look.hair, 0.4), sw=_sw()))
    # belt line and the outline of the body
    out.append(line(0.05, h - 0.05, w - 0.05, h - 0.05, dark(shirt, 0.25), _sw(0.8), opacity=0.6))
    out.append(path(body, stroke=OUTLINE, sw=_sw(1.2)))
    return out


def arm(look, side):
    w, h = PARTS["arm"]["w"], PARTS["arm"]["h"]
    cx = w / 2
    sleeve = look.shirt
    if look.shirt_style == "vest":
        sleeve = look.shirt
    elif look.shirt_style == "suit":
        sleeve = look.shirt
    elif look.shirt_style == "overalls":
        sleeve = look.shirt_accent if look.sleeves == "long" else look.shirt
    out = []
    sleeve_len = 0.42 if look.sleeves == "long" else 0.18
    arm_path = rrect_path(cx - 0.04, 0.01, 0.08, h - 0.07, 0.04)
    out.append(path(arm_path, fill=hshade(look.skin, 0.15, 0.1), stroke=skin_line(look), sw=_sw()))
    out.append(path(rrect_path(cx - 0.046, 0.005, 0.092, sleeve_len, 0.044), fill=hshade(sleeve, 0.16, 0.12), stroke=OUTLINE if sleeve not in (WHITE, CREAM) else "#8F857C", sw=_sw()))
    out.append(line(cx - 0.04, sleeve_len - 0.02, cx + 0.04, sleeve_len - 0.02, dark(sleeve, 0.2), _sw(0.8)))
    if look.shirt_style == "stripes" and look.sleeves == "short":
        out.append(rect(cx - 0.042, 0.08, 0.084, 0.025, fill=look.shirt_accent, opacity=0.85))
    hand = look.gloves or look.skin
    out.append(circle(cx, h - 0.055, 0.047, fill=sheen(hand), stroke=dark(hand, 0.42), sw=_sw()))
    if side == "front":
        out.append(path("M%s %s q0.02 0.02 0.035 0.0" % (_n(cx - 0.02), _n(h - 0.04)), stroke=dark(hand, 0.35), sw=_sw(0.7), opacity=0.7))
    return out


def leg(look, side):
    w, h = PARTS["leg"]["w"], PARTS["leg"]["h"]
    cx = w / 2
    out = []
    trousers = look.trousers
    shoe_top = h - 0.1
    if trousers == "checks":
        base = "#EDEFEF"
        out.append(path(rrect_path(0.015, 0.0, w - 0.03, shoe_top + 0.02, 0.03), fill=base))
        k = 0.0
        i = 0
        while k < shoe_top:
            for j in range(3):
                if (i + j) % 2 == 0:
                    out.append(rect(0.015 + j * (w - 0.03) / 3, k, (w - 0.03) / 3, 0.035, fill=CHARCOAL, opacity=0.75))
            k += 0.035
            i += 1
        out.append(path(rrect_path(0.015, 0.0, w - 0.03, shoe_top + 0.02, 0.03), stroke=OUTLINE, sw=_sw()))
    else:
        out.append(path(rrect_path(0.015, 0.0, w - 0.03, shoe_top + 0.02, 0.03), fill=hshade(trousers, 0.14, 0.12),
                        stroke=OUTLINE if trousers != look.skin else skin_line(look), sw=_sw()))
        if trousers != look.skin:
            out.append(line(cx + 0.01, 0.06, cx + 0.012, shoe_top - 0.02, dark(trousers, 0.2), _sw(0.7), opacity=0.6))
    # shoe
    if side == "front":
        out.append(path("M0.005 %s Q0.005 %s %s %s Q%s %s %s %s Z" % (_n(h - 0.005), _n(shoe_top - 0.01), _n(cx), _n(shoe_top - 0.01),
                                                                    _n(w - 0.005), _n(shoe_top - 0.01), _n(w - 0.005), _n(h - 0.005)),
                        fill=vshade(look.shoes, 0.25, 0.1), stroke=OUTLINE, sw=_sw()))
        out.append(line(0.03, shoe_top + 0.02, cx, shoe_top + 0.01, light(look.shoes, 0.5), _sw(0.9), opacity=0.7))
    else:
        out.append(rect(0.01, shoe_top, w - 0.02, 0.095, rx=0.03, fill=vshade(look.shoes, 0.15, 0.15), stroke=OUTLINE, sw=_sw()))
        out.append(rect(0.03, h - 0.035, w - 0.06, 0.025, rx=0.01, fill=dark(look.shoes, 0.3)))
    return out


def apron_region(look, side):
    """The apron slot: an apron for staff, a skirt or dress hem for guests."""
    if look.apron:
        w, h = PARTS["apron"]["w"], PARTS["apron"]["h"]
        cx = w / 2
        c = look.apron
        if side == "front":
            body = "M%s 0.0 H%s V0.12 Q%s 0.14 %s 0.18 L%s %s Q%s %s %s %s H%s Q%s %s %s %s L%s 0.18 Q%s 0.14 %s 0.12 Z" % (
                _n(cx - 0.07), _n(cx + 0.07), _n(cx + 0.14), _n(cx + 0.15), _n(cx + 0.16), _n(h - 0.04), _n(cx + 0.16), _n(h - 0.005),
                _n(cx + 0.12), _n(h - 0.005), _n(cx - 0.12), _n(cx - 0.16), _n(h - 0.005), _n(cx - 0.16), _n(h - 0.04), _n(cx - 0.15),
                _n(cx - 0.14), _n(cx - 0.07))
            out = [path(body, fill=vshade(c, 0.05, 0.14), stroke=dark(c, 0.4), sw=_sw())]
            out.append(path(rrect_path(cx - 0.07, 0.24, 0.14, 0.08, 0.02), fill=dark(c, 0.06), stroke=dark(c, 0.35), sw=_sw(0.8)))
            out.append(line(cx - 0.15, 0.18, cx + 0.15, 0.18, look.shirt_accent if look.shirt_accent != WHITE else TEAL, _sw(1.5)))
            return w, h, out
        # from behind: only the ties and the strap show
        out = [line(cx - 0.16, 0.18, cx + 0.16, 0.18, dark(c, 0.2), _sw(1.6)),
               path("M%s 0.18 l-0.04 0.1 M%s 0.18 l0.04 0.1" % (_n(cx), _n(cx)), stroke=dark(c, 0.2), sw=_sw(1.4)),
               circle(cx, 0.18, 0.02, fill=c, stroke=dark(c, 0.4), sw=_sw(0.8))]
        return w, h, out
    if look.skirt:
        w, h = SKIRT["w"], SKIRT["h"]
        cx = w / 2
        c = look.skirt
        body = "M%s 0.01 H%s L%s %s Q%s %s %s %s H%s Q%s %s %s %s Z" % (
            _n(cx - 0.15), _n(cx + 0.15), _n(w - 0.01), _n(h - 0.05), _n(w - 0.005), _n(h - 0.01), _n(w - 0.05), _n(h - 0.01),
            _n(0.05), _n(0.005), _n(h - 0.01), _n(0.01), _n(h - 0.05))
        out = [path(body, fill=vshade(c, 0.12, 0.18))]
        for i in range(1, 4):
            x = i * w / 4
            out.append(line(cx + (x - cx) * 0.5, 0.04, x, h - 0.03, dark(c, 0.2), _sw(0.8), opacity=0.7))
        if look.shirt_style == "dress":
            out.append(path("M0.02 %s Q%s %s %s %s" % (_n(h - 0.04), _n(cx), _n(h + 0.0), _n(w - 0.02), _n(h - 0.04)), stroke=light(c, 0.4), sw=_sw(1.2)))
        out.append(path(body, stroke=OUTLINE, sw=_sw(1.1)))
        return w, h, out
    return None


# ---------------------------------------------------------------------------------------------
# Props shared by every skin (the skeleton's default skin)

TRAY = dict(w=0.5, h=0.3, y=0.13)


def tray_piece():
    w, h = TRAY["w"], TRAY["h"]
    cx = w / 2
    out = [
        ellipse(cx, h - 0.05, 0.23, 0.035, fill=vshade(METAL, 0.3, 0.1), stroke=OUTLINE, sw=_sw()),
        # a burger
        path("M%s %s q0.08 -0.13 0.16 0 Z" % (_n(cx - 0.17), _n(h - 0.11)), fill=sheen(WOOD_LIGHT), stroke=OUTLINE, sw=_sw()),
        rect(cx - 0.18, h - 0.115, 0.18, 0.025, rx=0.01, fill=LEAF),
        rect(cx - 0.175, h - 0.095, 0.17, 0.025, rx=0.01, fill="#7A4527"),
        path("M%s %s h0.16 q-0.01 0.03 -0.08 0.03 q-0.07 0 -0.08 -0.03 Z" % (_n(cx - 0.17), _n(h - 0.075)), fill=WOOD_LIGHT, stroke=OUTLINE, sw=_sw(0.8)),
        circle(cx - 0.12, h - 0.155, 0.006, fill=CREAM), circle(cx - 0.08, h - 0.165, 0.006, fill=CREAM),
        # a drink with a straw
        line(cx + 0.12, h - 0.19, cx + 0.16, h - 0.26, RED, _sw(1.2)),
        path("M%s %s l0.012 0.13 h0.07 l0.012 -0.13 Z" % (_n(cx + 0.06), _n(h - 0.2)), fill=hshade(RED, 0.3, 0.1), stroke=OUTLINE, sw=_sw()),
        rect(cx + 0.06, h - 0.2, 0.094, 0.03, fill=WHITE, stroke=OUTLINE, sw=_sw(0.7)),
        # fries
        path("M%s %s h0.08 l-0.01 0.07 h-0.06 Z" % (_n(cx - 0.02), _n(h - 0.13)), fill=RED, stroke=OUTLINE, sw=_sw(0.8)),
    ]
    for i in range(4):
        out.insert(-1, line(cx - 0.01 + i * 0.02, h - 0.12, cx - 0.005 + i * 0.018, h - 0.17 - (i % 2) * 0.02, MUSTARD, _sw(1.2)))
    return _padded(Piece("props/tray", w, h, "".join(out)))


MOP = dict(w=0.3, h=1.3, y=-0.2)


def mop_piece():
    w, h = MOP["w"], MOP["h"]
    cx = w / 2
    out = [
        rect(cx - 0.018, 0.02, 0.036, h - 0.22, rx=0.018, fill=hshade(WOOD_LIGHT, 0.25, 0.15), stroke=OUTLINE, sw=_sw()),
        rect(cx - 0.06, h - 0.24, 0.12, 0.05, rx=0.02, fill=vshade(TEAL, 0.2, 0.1), stroke=OUTLINE, sw=_sw()),
    ]
    for i in range(7):
        x = cx - 0.11 + i * 0.037
        out.append(path("M%s %s Q%s %s %s %s" % (_n(cx - 0.04 + i * 0.013), _n(h - 0.2), _n(x - 0.01), _n(h - 0.1), _n(x), _n(h - 0.02)),
                        stroke="#F1ECE2", sw=_sw(2.2)))
        out.append(path("M%s %s Q%s %s %s %s" % (_n(cx - 0.04 + i * 0.013), _n(h - 0.2), _n(x - 0.01), _n(h - 0.1), _n(x), _n(h - 0.02)),
                        stroke="#CFC7B9", sw=_sw(0.6)))
    return _padded(Piece("props/mop", w, h, "".join(out)))


# ---------------------------------------------------------------------------------------------
# Regions and skins


PAD_U = 0.012  # transparent margin around every region, in skeleton units (outlines fit inside)


def _piece(name, geometry, parts):
    return _padded(Piece(name, geometry["w"], geometry["h"], "".join(parts)))


def _padded(piece):
    """Adds the margin; the skins' attachments grow by the same amount, so the art lands where
    it was drawn."""
    piece.body = g(piece.body, transform="translate(%s %s)" % (_n(PAD_U), _n(PAD_U)))
    piece.w += 2 * PAD_U
    piece.h += 2 * PAD_U
    piece.pad = 0
    return piece


def _size(value):
    return round(value + 2 * PAD_U, 4)


def look_pieces(look):
    out = []
    for side in ("front", "back"):
        out.append(_piece(region_name(look, "head", side), PARTS["head"], head_front(look) if side == "front" else head_back(look)))
        hair = hair_region(look, side)
        if hair:
            out.append(_piece(region_name(look, "hair", side), _hair_geometry(look), hair))
        out.append(_piece(region_name(look, "torso", side), PARTS["torso"], torso(look, side)))
        out.append(_piece(region_name(look, "arm", side), PARTS["arm"], arm(look, side)))
        out.append(_piece(region_name(look, "leg", side), PARTS["leg"], leg(look, side)))
        ap = apron_region(look, side)
        if ap:
            w, h, parts = ap
            part = "apron" if look.apron else "skirt"
            out.append(_padded(Piece(region_name(look, part, side), w, h, "".join(parts))))
    return out


def pieces():
    out = [tray_piece(), mop_piece()]
    for look in LOOKS:
        out += look_pieces(look)
    return out


def _attachment(region, geometry, extra=None):
    a = {"region": region}
    a.update(extra or {})
    a["y"] = geometry["y"]
    if extra and "scaleX" in extra:
        a["scaleX"] = extra["scaleX"]
    a["width"] = geometry["w"]
    a["height"] = geometry["h"]
    return a


def skin(look, side):
    """The skeleton skin of one look and side, in the slots of person.json."""
    s = {}
    leg_region = region_name(look, "leg", side)
    s["legLeft"] = {"leg": {"region": leg_region, "y": PARTS["leg"]["y"], "scaleX": -1, "width": _size(PARTS["leg"]["w"]), "height": _size(PARTS["leg"]["h"])}}
    s["legRight"] = {"leg": {"region": leg_region, "y": PARTS["leg"]["y"], "width": _size(PARTS["leg"]["w"]), "height": _size(PARTS["leg"]["h"])}}
    s["torso"] = {"torso": {"region": region_name(look, "torso", side), "y": PARTS["torso"]["y"], "width": _size(PARTS["torso"]["w"]), "height": _size(PARTS["torso"]["h"])}}
    if look.apron:
        g_ = PARTS["apron"]
        s["apron"] = {"apron": {"region": region_name(look, "apron", side), "y": g_["y"], "width": _size(g_["w"]), "height": _size(g_["h"])}}
    elif look.skirt:
        s["apron"] = {"apron": {"region": region_name(look, "skirt", side), "y": SKIRT["y"], "width": _size(SKIRT["w"]), "height": _size(SKIRT["h"])}}
    else:
        s["apron"] = None
    s["head"] = {"head": {"region": region_name(look, "head", side), "y": PARTS["head"]["y"], "width": _size(PARTS["head"]["w"]), "height": _size(PARTS["head"]["h"])}}
    hg = _hair_geometry(look)
    if look.hair_style == "bald" and look.hat is None:
        s["hair"] = None
    else:
        s["hair"] = {"hair": {"region": region_name(look, "hair", side), "y": hg["y"], "width": _size(hg["w"]), "height": _size(hg["h"])}}
    arm_region = region_name(look, "arm", side)
    s["armLeft"] = {"arm": {"region": arm_region, "y": PARTS["arm"]["y"], "scaleX": -1, "width": _size(PARTS["arm"]["w"]), "height": _size(PARTS["arm"]["h"])}}
    s["armRight"] = {"arm": {"region": arm_region, "y": PARTS["arm"]["y"], "width": _size(PARTS["arm"]["w"]), "height": _size(PARTS["arm"]["h"])}}
    return s


def _skin_text(name, slots) -> str:
    lines = ['    "%s": {' % name]
    items = list(slots.items())
    for i, (slot, attachments) in enumerate(items):
        comma = "," if i < len(items) - 1 else ""
        if attachments is None:
            lines.append('      "%s": null%s' % (slot, comma))
            continue
        lines.append('      "%s": {' % slot)
        (aname, a), = attachments.items()
        lines.append('        "%s": %s' % (aname, json.dumps(a, separators=(", ", ": "))))
        lines.append("      }" + comma)
    lines.append("    }")
    return "\n".join(lines)


def default_skin_text() -> str:
    tray = {"region": "props/tray", "y": TRAY["y"], "width": _size(TRAY["w"]), "height": _size(TRAY["h"])}
    mop = {"region": "props/mop", "y": MOP["y"], "width": _size(MOP["w"]), "height": _size(MOP["h"])}
    return "\n".join([
        '    "default": {',
        '      "mop": {',
        '        "mop": %s' % json.dumps(mop, separators=(", ", ": ")),
        "      },",
        '      "tray": {',
        '        "tray": %s' % json.dumps(tray, separators=(", ", ": ")),
        "      }",
        "    }",
    ])


def write_skins(skeleton_path: str) -> None:
    """Replaces the "skins" object of the skeleton file with the cast's skins."""
    with open(skeleton_path, encoding="utf-8") as f:
        text = f.read()
    start = text.index('  "skins": {')
    end = text.index('  "animations": {')
    blocks = [default_skin_text()]
    for look in LOOKS:
        for side in ("Front", "Back"):
            blocks.append(_skin_text(look.name + side, skin(look, side.lower())))
    section = '  "skins": {\n' + ",\n".join(blocks) + "\n  },\n"
    text = text[:start] + section + text[end:]
    json.loads(text)  # still valid JSON
    with open(skeleton_path, "w", encoding="utf-8") as f:
        f.write(text)


def write_skin_sets(path: str) -> None:
    """The base skins each kind of actor wears, for the actor skin configuration."""
    lines = ["{"]
    items = list(SKIN_SETS.items())
    for i, (kind, names) in enumerate(items):
        lines.append('  "%s": %s%s' % (kind, json.dumps(names), "," if i < len(items) - 1 else ""))
    lines.append("}")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")

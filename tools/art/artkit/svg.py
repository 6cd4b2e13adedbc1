"""Small SVG vocabulary for the game's art.

Everything here writes plain SVG text in the subset SDL_image rasterises well: paths, rects,
circles, ellipses, polygons, linear and radial gradients, groups with transforms and opacity.
No filters, no text, no clip paths, no <use>, no external references.

Pieces are drawn in their own coordinates (world units for world art, pixels for UI art); the
packer wraps each one in a translate/scale group. Gradients are collected in one registry per
atlas (reset by the packer) so identical gradients are written once.
"""

from __future__ import annotations

import math
from dataclasses import dataclass, field
from typing import Iterable, Optional, Sequence

# ---------------------------------------------------------------------------------------------
# Colours

Palette = dict


def _rgb(hex_colour: str) -> tuple:
    h = hex_colour.lstrip("#")
    return int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16)


def _hex(rgb: Sequence[float]) -> str:
    return "#%02X%02X%02X" % tuple(max(0, min(255, int(round(c)))) for c in rgb)


def mix(a: str, b: str, t: float) -> str:
    """Blend colour a towards b by t (0 gives a, 1 gives b)."""
    ra, rb = _rgb(a), _rgb(b)
    return _hex([ra[i] + (rb[i] - ra[i]) * t for i in range(3)])


def light(c: str, t: float = 0.2) -> str:
    return mix(c, "#FFF8EC", t)  # lighten towards a warm white, never a cold one


def dark(c: str, t: float = 0.2) -> str:
    return mix(c, "#3A2218", t)  # darken towards a warm brown, never a grey


OUTLINE = "#5B3A29"  # the soft warm outline every piece shares
SHADOW = "#3A2218"

# The restaurant's palette.
CREAM = "#F6E7C8"
CREAM_DARK = "#E9D3A8"
TERRACOTTA = "#D9694A"
TERRACOTTA_DARK = "#B4513A"
WOOD = "#C98C52"
WOOD_LIGHT = "#E2AE72"
WOOD_DARK = "#94603A"
TEAL = "#2FA39A"
TEAL_LIGHT = "#74D0C5"
TEAL_DARK = "#1E7A73"
MUSTARD = "#E8B33C"
MUSTARD_LIGHT = "#F5D27A"
MUSTARD_DARK = "#C08E22"
METAL = "#CAD3D8"
METAL_DARK = "#8E9BA4"
WHITE = "#FFFDF8"
PORCELAIN = "#F4F7F7"
LEAF = "#6DBE59"
LEAF_DARK = "#3F8A44"
RED = "#E0533D"
CHARCOAL = "#4A3F3A"
SKY = "#9ED8F0"

# ---------------------------------------------------------------------------------------------
# Gradient registry


class Defs:
    """Gradients of one atlas, written once each into its <defs>."""

    def __init__(self) -> None:
        self._ids: dict = {}
        self._xml: list = []

    def add(self, key: tuple, make_xml) -> str:
        if key not in self._ids:
            gid = "g%d" % len(self._ids)
            self._ids[key] = gid
            self._xml.append(make_xml(gid))
        return "url(#%s)" % self._ids[key]

    def xml(self) -> str:
        if not self._xml:
            return ""
        return "<defs>\n" + "\n".join(self._xml) + "\n</defs>\n"


_defs = Defs()


def reset_defs() -> Defs:
    global _defs
    _defs = Defs()
    return _defs


def _stops_xml(stops: Sequence[tuple]) -> str:
    out = []
    for stop in stops:
        offset, colour = stop[0], stop[1]
        opacity = stop[2] if len(stop) > 2 else 1.0
        attrs = 'offset="%s" stop-color="%s"' % (_n(offset), colour)
        if opacity < 1.0:
            attrs += ' stop-opacity="%s"' % _n(opacity)
        out.append("<stop %s/>" % attrs)
    return "".join(out)


def _pc(v) -> str:
    # Bounding-box gradient coordinates must be percentages: SDL_image's rasteriser reads a bare
    # number as user-space pixels.
    return _n(v * 100) + "%"


def linear(stops: Sequence[tuple], x1=0.0, y1=0.0, x2=0.0, y2=1.0) -> str:
    """A linear gradient over each shape's own bounding box; returns the fill reference."""
    key = ("l", tuple(tuple(s) for s in stops), x1, y1, x2, y2)
    return _defs.add(
        key,
        lambda gid: '<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
        % (gid, _pc(x1), _pc(y1), _pc(x2), _pc(y2), _stops_xml(stops)),
    )


def radial(stops: Sequence[tuple], cx=0.5, cy=0.5, r=0.5, fx=None, fy=None) -> str:
    """A radial gradient over each shape's bounding box. It stays circular on a wide shape (the
    radius is taken from the box's mean side), so round glows are drawn as scaled circles."""
    fx = cx if fx is None else fx
    fy = cy if fy is None else fy
    key = ("r", tuple(tuple(s) for s in stops), cx, cy, r, fx, fy)
    return _defs.add(
        key,
        lambda gid: '<radialGradient id="%s" cx="%s" cy="%s" r="%s" fx="%s" fy="%s">%s</radialGradient>'
        % (gid, _pc(cx), _pc(cy), _pc(r), _pc(fx), _pc(fy), _stops_xml(stops)),
    )


def shade(c: str, amount: float = 0.16) -> str:
    """The house shading: lit from the top-left, a little darker towards the bottom-right."""
    return linear([(0, light(c, amount)), (1, dark(c, amount * 0.8))], 0, 0, 0.55, 1)


def vshade(c: str, top: float = 0.16, bottom: float = 0.14) -> str:
    """Top-to-bottom shading (symmetric left and right: safe for mirrored art)."""
    return linear([(0, light(c, top)), (1, dark(c, bottom))], 0, 0, 0, 1)


def hshade(c: str, left: float = 0.14, right: float = 0.14) -> str:
    return linear([(0, light(c, left)), (1, dark(c, right))], 0, 0, 1, 0)


def sheen(c: str) -> str:
    """A rounded object's body: light spot at the top-left, darker rim."""
    return radial([(0, light(c, 0.35)), (0.55, c), (1, dark(c, 0.18))], cx=0.38, cy=0.32, r=0.75)


def soft_shadow(alpha: float = 0.35) -> str:
    return radial([(0, SHADOW, alpha), (0.6, SHADOW, alpha * 0.6), (1, SHADOW, 0.0)])


def glow(c: str, alpha: float = 1.0, core: float = 0.0) -> str:
    """A light for the additive pass: colour fading to nothing at the rim."""
    stops = [(0, c, alpha)]
    if core > 0:
        stops.append((core, c, alpha))
    stops += [(0.45, c, alpha * 0.45), (1, c, 0.0)]
    return radial(stops)


# ---------------------------------------------------------------------------------------------
# Shapes


def _n(v) -> str:
    if isinstance(v, str):
        return v
    s = "%.3f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def _attrs(fill=None, stroke=None, sw=None, opacity=None, extra: str = "", join="round", cap="round") -> str:
    parts = []
    parts.append('fill="%s"' % (fill if fill else "none"))
    if stroke:
        parts.append('stroke="%s" stroke-width="%s" stroke-linejoin="%s" stroke-linecap="%s"' % (stroke, _n(sw or 1), join, cap))
    if opacity is not None and opacity < 1:
        parts.append('opacity="%s"' % _n(opacity))
    if extra:
        parts.append(extra)
    return " ".join(parts)


def rect(x, y, w, h, rx=0, fill=None, stroke=None, sw=None, opacity=None, extra="") -> str:
    r = ' rx="%s"' % _n(rx) if rx else ""
    return '<rect x="%s" y="%s" width="%s" height="%s"%s %s/>' % (
        _n(x), _n(y), _n(w), _n(h), r, _attrs(fill, stroke, sw, opacity, extra))


def circle(cx, cy, r, fill=None, stroke=None, sw=None, opacity=None, extra="") -> str:
    return '<circle cx="%s" cy="%s" r="%s" %s/>' % (_n(cx), _n(cy), _n(r), _attrs(fill, stroke, sw, opacity, extra))


def ellipse(cx, cy, rx, ry, fill=None, stroke=None, sw=None, opacity=None, extra="") -> str:
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (
        _n(cx), _n(cy), _n(rx), _n(ry), _attrs(fill, stroke, sw, opacity, extra))


def path(d: str, fill=None, stroke=None, sw=None, opacity=None, extra="", join="round", cap="round") -> str:
    return '<path d="%s" %s/>' % (d, _attrs(fill, stroke, sw, opacity, extra, join, cap))


def poly(points: Iterable[tuple], fill=None, stroke=None, sw=None, opacity=None, extra="") -> str:
    pts = " ".join("%s,%s" % (_n(x), _n(y)) for x, y in points)
    return '<polygon points="%s" %s/>' % (pts, _attrs(fill, stroke, sw, opacity, extra))


def line(x1, y1, x2, y2, stroke, sw, opacity=None, cap="round") -> str:
    return path("M%s %s L%s %s" % (_n(x1), _n(y1), _n(x2), _n(y2)), None, stroke, sw, opacity, cap=cap)


def polyline(points: Iterable[tuple], stroke, sw, opacity=None, fill=None) -> str:
    pts = list(points)
    d = "M" + " L".join("%s %s" % (_n(x), _n(y)) for x, y in pts)
    return path(d, fill, stroke, sw, opacity)


def g(*children: str, transform: Optional[str] = None, opacity: Optional[float] = None) -> str:
    attrs = ""
    if transform:
        attrs += ' transform="%s"' % transform
    if opacity is not None and opacity < 1:
        attrs += ' opacity="%s"' % _n(opacity)
    return "<g%s>%s</g>" % (attrs, "".join(children))


def translate(x, y) -> str:
    return "translate(%s %s)" % (_n(x), _n(y))


def mirror_x(width) -> str:
    """Transform that mirrors a piece of the given width left to right."""
    return "translate(%s 0) scale(-1 1)" % _n(width)


def rrect_path(x, y, w, h, r) -> str:
    """A rounded rectangle as a path (for shapes that need to be combined with others)."""
    r = min(r, w / 2, h / 2)
    return ("M%s %s H%s A%s %s 0 0 1 %s %s V%s A%s %s 0 0 1 %s %s H%s A%s %s 0 0 1 %s %s V%s A%s %s 0 0 1 %s %s Z" % (
        _n(x + r), _n(y), _n(x + w - r), _n(r), _n(r), _n(x + w), _n(y + r), _n(y + h - r), _n(r), _n(r),
        _n(x + w - r), _n(y + h), _n(x + r), _n(r), _n(r), _n(x), _n(y + h - r), _n(y + r), _n(r), _n(r),
        _n(x + r), _n(y)))


def star_points(cx, cy, outer, inner, n=5, rotation=-90.0) -> list:
    pts = []
    for i in range(n * 2):
        radius = outer if i % 2 == 0 else inner
        a = math.radians(rotation + i * 180.0 / n)
        pts.append((cx + radius * math.cos(a), cy + radius * math.sin(a)))
    return pts


def rounded_star_path(cx, cy, outer, inner, n=5, rotation=-90.0, round_=0.18) -> str:
    """A star whose points are softened with quadratic curves (a friendlier cartoon star)."""
    pts = star_points(cx, cy, outer, inner, n, rotation)
    m = len(pts)
    d = []
    for i in range(m):
        p0, p1, p2 = pts[i - 1], pts[i], pts[(i + 1) % m]
        a = (p1[0] + (p0[0] - p1[0]) * round_, p1[1] + (p0[1] - p1[1]) * round_)
        b = (p1[0] + (p2[0] - p1[0]) * round_, p1[1] + (p2[1] - p1[1]) * round_)
        d.append(("M" if i == 0 else "L") + "%s %s Q%s %s %s %s" % (_n(a[0]), _n(a[1]), _n(p1[0]), _n(p1[1]), _n(b[0]), _n(b[1])))
    return " ".join(d) + " Z"


# ---------------------------------------------------------------------------------------------
# House shapes for world furniture (world units; y down inside a piece)


def soft_ellipse(cx, cy, rx, ry, fill) -> str:
    """An ellipse whose radial fill stretches with it (a scaled circle)."""
    return g(circle(0, 0, rx, fill=fill), transform="translate(%s %s) scale(1 %s)" % (_n(cx), _n(cy), _n(ry / rx)))


def shadow(cx, cy, rx, ry, alpha=0.28) -> str:
    """The soft contact shadow under an object."""
    return soft_ellipse(cx, cy, rx, ry, soft_shadow(alpha))


def block(x, y, w, top, front, colour, rx=0.04, sw=0.025, top_colour=None, front_colour=None) -> str:
    """An oblique box: a top face `top` deep above a front face `front` high, outlined as one.

    (x, y) is the top-left of the top face; the piece reads as lit from the top-left.
    """
    tc = top_colour or light(colour, 0.18)
    fc = front_colour or dark(colour, 0.12)
    body = rrect_path(x, y, w, top + front, rx)
    return "".join([
        path(body, fill=shade(fc, 0.12)),
        rect(x, y, w, top, rx=rx, fill=shade(tc, 0.1)),
        line(x + rx * 0.6, y + top, x + w - rx * 0.6, y + top, dark(colour, 0.35), sw * 0.6, opacity=0.6),
        path(body, stroke=OUTLINE, sw=sw),
    ])


def highlight_line(x1, y1, x2, y2, sw, opacity=0.55) -> str:
    return line(x1, y1, x2, y2, "#FFFFFF", sw, opacity)


@dataclass
class Piece:
    """One region of an atlas: its drawing, size and pivot.

    w and h are in the piece's own units (world units or pixels, see the atlas's scale). The
    pivot is normalised from the bottom-left corner, as the atlas format has it.
    """

    name: str
    w: float
    h: float
    body: str
    pivot: Optional[tuple] = None
    ppu: Optional[float] = None  # pixels per unit for this sprite, when not the atlas's
    border: Optional[tuple] = None  # nine-slice [left, bottom, right, top] in pixels
    scale: Optional[float] = None  # drawing scale when not the atlas's (pixels per piece unit)
    pad: Optional[int] = None  # transparent pixels kept around the drawing (default: the packer's)
    meta: dict = field(default_factory=dict)


def pivot_at(w, h, x, y_from_top) -> tuple:
    """The normalised pivot of the point (x, y) of a piece drawn with y down."""
    return (round(x / w, 4), round(1 - y_from_top / h, 4))


def scaled(piece: "Piece", k: float) -> "Piece":
    """The same piece drawn k times as large (its pivot stays where it was in the drawing)."""
    piece.body = g(piece.body, transform="scale(%s)" % _n(k))
    piece.w *= k
    piece.h *= k
    return piece

"""Geometry helpers: polygons clipped to a piece (the rasteriser has no clip paths)."""

from __future__ import annotations

from typing import List, Tuple

Point = Tuple[float, float]


def clip_polygon(points: List[Point], x0: float, y0: float, x1: float, y1: float) -> List[Point]:
    """Sutherland-Hodgman clip of a polygon to the rectangle [x0, x1] x [y0, y1]."""

    def clip(pts, inside, intersect):
        out = []
        for i in range(len(pts)):
            cur, prev = pts[i], pts[i - 1]
            if inside(cur):
                if not inside(prev):
                    out.append(intersect(prev, cur))
                out.append(cur)
            elif inside(prev):
                out.append(intersect(prev, cur))
        return out

    def ix(x):
        return lambda a, b: (x, a[1] + (b[1] - a[1]) * (x - a[0]) / (b[0] - a[0]))

    def iy(y):
        return lambda a, b: (a[0] + (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]), y)

    pts = list(points)
    for inside, inter in (
        (lambda p: p[0] >= x0, ix(x0)),
        (lambda p: p[0] <= x1, ix(x1)),
        (lambda p: p[1] >= y0, iy(y0)),
        (lambda p: p[1] <= y1, iy(y1)),
    ):
        if not pts:
            break
        pts = clip(pts, inside, inter)
    return pts


def clip_rect(x, y, w, h, x0, y0, x1, y1):
    """A rectangle clipped to bounds, or None when nothing is left."""
    ax, ay = max(x, x0), max(y, y0)
    bx, by = min(x + w, x1), min(y + h, y1)
    if bx <= ax or by <= ay:
        return None
    return ax, ay, bx - ax, by - ay


def segments_without(x0: float, x1: float, gaps) -> List[Tuple[float, float]]:
    """The parts of [x0, x1] outside the given (centre, width) gaps, left to right."""
    cuts = sorted((c - w / 2, c + w / 2) for c, w in gaps)
    out, start = [], x0
    for a, b in cuts:
        if a > start:
            out.append((start, min(a, x1)))
        start = max(start, b)
    if start < x1:
        out.append((start, x1))
    return [(a, b) for a, b in out if b - a > 1e-6]

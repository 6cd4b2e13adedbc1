"""Night atlas: lights for the additive pass (glows fading to nothing at their rim) and the
night look of the back-wall windows (an ordinary alpha overlay).

Draw the light sprites with the additive blend mode, tinted white, their alpha faded in at
night; each pivot is where the light stands (see the notes per piece).
"""

from __future__ import annotations

from .svg import *  # noqa: F401,F403
from .svg import Piece, _n

PPU = 40  # soft light needs few pixels
WARM = "#FFC266"
WARM_CORE = "#FFE3A8"


def glow_piece(name, w, h, colour=WARM, alpha=0.9, core=0.0, pivot=(0.5, 0.5)):
    body = soft_ellipse(w / 2, h / 2, w / 2, h / 2, glow(colour, alpha, core))
    return Piece(name, w, h, body, pivot=pivot)


def room_glow():
    """Warm light filling a room at night: an even plateau with a soft rim. Scale it to the
    room (its size is 2 x 2 units)."""
    w = h = 2.0
    body = soft_ellipse(1.0, 1.0, 1.0, 1.0, radial([(0, "#FFD59A", 0.42), (0.55, "#FFD59A", 0.38), (0.8, "#FFD59A", 0.16), (1, "#FFD59A", 0.0)]))
    return Piece("night/roomGlow", w, h, body)


def wall_lamp():
    """A sconce on the front wall with its pool of light on the sidewalk; pivot: the pool's
    centre at the foot of the wall (layout.json's nightLights at y 2.9)."""
    w, h = 1.6, 1.5
    pool_y = h - 0.45
    parts = [
        soft_ellipse(w / 2, pool_y, 0.78, 0.42, glow(WARM, 0.55)),
        soft_ellipse(w / 2, pool_y - 0.42, 0.42, 0.42, glow(WARM_CORE, 0.85, 0.1)),
    ]
    return Piece("night/wallLamp", w, h, "".join(parts), pivot=(0.5, round((h - pool_y) / h, 4)))


def door_lamp():
    """The halo of a lantern on the entrance door's posts; pivot: the lantern."""
    return glow_piece("night/doorLamp", 1.3, 1.3, WARM_CORE, 0.95, 0.08)


def street_lamp():
    """The cone of a street lamp from its head down to the pool on the ground; pivot: the
    lamp's foot (place it with street/lamp)."""
    w, h = 2.2, 2.2
    head_y = h - 1.72  # the lantern, 1.5 above the foot on screen
    foot_y = h - 0.2
    cone = "M%s %s L%s %s Q%s %s %s %s L%s %s Z" % (
        _n(w / 2 - 0.1), _n(head_y + 0.1), _n(w / 2 - 0.85), _n(foot_y), _n(w / 2), _n(foot_y + 0.2),
        _n(w / 2 + 0.85), _n(foot_y), _n(w / 2 + 0.1), _n(head_y + 0.1))
    parts = [
        path(cone, fill=linear([(0, WARM_CORE, 0.55), (0.7, WARM, 0.18), (1, WARM, 0.0)])),
        soft_ellipse(w / 2, foot_y - 0.05, 0.95, 0.3, glow(WARM, 0.5)),
        soft_ellipse(w / 2, head_y + 0.1, 0.4, 0.4, glow(WARM_CORE, 1.0, 0.12)),
    ]
    return Piece("night/streetLamp", w, h, "".join(parts), pivot=(0.5, round((h - foot_y) / h, 4)))


def headlights(facing_left):
    """A car's headlight beams; pivot: the car's pivot (see Street's cars)."""
    w, h = 3.2, 1.0
    lamp_x = 1.05 if facing_left else w - 1.05
    d = -1 if facing_left else 1
    y = 0.45
    beam = "M%s %s L%s %s L%s %s Z" % (_n(lamp_x), _n(y - 0.03), _n(lamp_x + d * 1.0), _n(y - 0.3), _n(lamp_x + d * 1.0), _n(y + 0.32))
    grad = linear([(0, WARM_CORE, 0.7), (1, WARM_CORE, 0.0)], 0 if not facing_left else 1, 0, 1 if not facing_left else 0, 0)
    parts = [path(beam, fill=grad), soft_ellipse(lamp_x, y, 0.12, 0.12, glow("#FFF4D6", 1.0, 0.2))]
    # the car's pivot sits 0.62 behind the lamp, 0.14 below it
    pivot_x = lamp_x - d * 0.82
    return Piece("night/headlights_%s" % ("left" if facing_left else "right"), w, h, "".join(parts),
                 pivot=(round(pivot_x / w, 4), round((h - y - 0.14) / h, 4)))


def window_night(w, h, name):
    """Laid over a back-wall window at night (alpha blend): the dark sky with a moon."""
    parts = [
        rect(0, 0, w, h, rx=0.01, fill=linear([(0, "#1E2A55"), (1, "#3A4C86")])),
        circle(w * 0.72, h * 0.32, min(w, h) * 0.16, fill="#FFF2C4"),
        circle(w * 0.76, h * 0.27, min(w, h) * 0.13, fill="#25346A"),
        circle(w * 0.2, h * 0.3, 0.015, fill="#FFFFFF"),
        circle(w * 0.4, h * 0.6, 0.012, fill="#FFFFFF"),
        circle(w * 0.15, h * 0.72, 0.01, fill="#FFFFFF"),
    ]
    return Piece(name, w, h, "".join(parts), pivot=(0.5, 0.0), scale=80, ppu=80)


def pieces():
    from . import rooms
    return [
        glow_piece("night/glowWarm", 2.0, 2.0, WARM, 0.8),
        glow_piece("night/glowSmall", 0.6, 0.6, WARM_CORE, 0.9, 0.1),
        room_glow(),
        wall_lamp(), door_lamp(), street_lamp(), headlights(True), headlights(False),
    ] + [window_night(w, h, name) for name, w, h in rooms.WINDOW_SIZES]

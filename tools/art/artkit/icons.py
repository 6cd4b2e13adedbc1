"""Icons, each drawn in a 100 x 100 box (pixels, y down), for the UI atlas and the text icons.

Outlined in the house brown, lit from the top-left, readable at 24 pixels.
"""

from __future__ import annotations

from .svg import *  # noqa: F401,F403
from .svg import _n

SW = 5.0  # outline width in the 100-pixel box


def coin(cx, cy, r, sw=SW):
    return "".join([
        circle(cx + r * 0.08, cy + r * 0.12, r, fill=SHADOW, opacity=0.25),
        circle(cx, cy, r, fill=sheen(MUSTARD), stroke=OUTLINE, sw=sw),
        circle(cx, cy, r * 0.68, fill="none", stroke=MUSTARD_DARK, sw=sw * 0.55),
        poly(star_points(cx, cy + r * 0.02, r * 0.42, r * 0.2), fill=MUSTARD_DARK),
        path("M%s %s a%s %s 0 0 1 %s -%s" % (_n(cx - r * 0.7), _n(cy - r * 0.05), _n(r * 0.7), _n(r * 0.7), _n(r * 0.55), _n(r * 0.62)), stroke="#FFFFFF", sw=sw * 0.7, opacity=0.7),
    ])


def cost_badge():
    """The little coin every "...Costs" icon wears in its top-right corner."""
    return coin(76, 24, 17, SW * 0.8)


def badge_x(cx=74, cy=74, r=18):
    return "".join([
        circle(cx, cy, r, fill=sheen(RED), stroke=OUTLINE, sw=SW * 0.8),
        line(cx - r * 0.4, cy - r * 0.4, cx + r * 0.4, cy + r * 0.4, "#FFFFFF", SW * 1.1),
        line(cx + r * 0.4, cy - r * 0.4, cx - r * 0.4, cy + r * 0.4, "#FFFFFF", SW * 1.1),
    ])


# ---------------------------------------------------------------------------------------------


def cash():
    return "".join([
        g(rect(-36, -22, 72, 44, rx=7, fill=vshade("#4FAF6B", 0.2, 0.15), stroke=OUTLINE, sw=SW),
          rect(-29, -15, 58, 30, rx=4, fill="none", stroke="#A8E6B8", sw=3),
          circle(0, 0, 10, fill="#A8E6B8", stroke="#2F7F4A", sw=2.5),
          transform="translate(44 46) rotate(-12)"),
        coin(68, 66, 20),
    ])


def check():
    return "".join([
        circle(50, 52, 40, fill=sheen("#3DBE5E"), stroke=OUTLINE, sw=SW),
        path("M30 52 L44 66 L70 36", stroke=OUTLINE, sw=SW * 3.2),
        path("M30 52 L44 66 L70 36", stroke="#FFFFFF", sw=SW * 1.9),
    ])


def upgrade():
    arrow = "M50 8 L88 48 L66 48 L66 90 L34 90 L34 48 L12 48 Z"
    return "".join([path(arrow, fill=vshade("#3DBE5E", 0.3, 0.1), stroke=OUTLINE, sw=SW),
                    path("M50 18 L76 44", stroke="#FFFFFF", sw=4, opacity=0.6)])


def attention():
    return "".join([
        path("M50 8 Q55 8 58 14 L92 80 Q95 88 86 90 H14 Q5 88 8 80 L42 14 Q45 8 50 8 Z", fill=vshade(MUSTARD, 0.25, 0.1), stroke=OUTLINE, sw=SW),
        rect(45, 30, 10, 32, rx=5, fill=OUTLINE),
        circle(50, 76, 6, fill=OUTLINE),
    ])


def attention_round():
    return "".join([
        circle(50, 52, 40, fill=sheen(RED), stroke=OUTLINE, sw=SW),
        rect(44.5, 24, 11, 34, rx=5.5, fill="#FFFFFF"),
        circle(50, 72, 6.5, fill="#FFFFFF"),
    ])


def gem():
    return "".join([
        path("M28 14 H72 L90 38 L50 90 L10 38 Z", fill=linear([(0, "#9FE3F5"), (1, "#2E9FD0")], 0, 0, 1, 1), stroke=OUTLINE, sw=SW),
        path("M10 38 H90 M28 14 L38 38 L50 90 L62 38 L72 14", stroke="#1F6F96", sw=2.5, opacity=0.8),
        path("M30 20 L26 32", stroke="#FFFFFF", sw=4, opacity=0.8),
    ])


def clock():
    return "".join([
        circle(50, 52, 40, fill=vshade(WHITE, 0.0, 0.1), stroke=OUTLINE, sw=SW),
        circle(50, 52, 33, fill="none", stroke=TEAL, sw=4),
        "".join(line(50 + 26 * c, 52 + 26 * s, 50 + 30 * c, 52 + 30 * s, OUTLINE, 3) for c, s in ((1, 0), (0, 1), (-1, 0), (0, -1))),
        path("M50 30 V52 L64 60", stroke=OUTLINE, sw=SW * 1.2),
        circle(50, 52, 4.5, fill=RED),
    ])


def table():
    return "".join([
        ellipse(50, 80, 36, 7, fill=SHADOW, opacity=0.2),
        rect(22, 44, 9, 36, rx=3, fill=hshade(WOOD_DARK, 0.2, 0.1), stroke=OUTLINE, sw=SW * 0.8),
        rect(69, 44, 9, 36, rx=3, fill=hshade(WOOD_DARK, 0.2, 0.1), stroke=OUTLINE, sw=SW * 0.8),
        rect(8, 28, 84, 22, rx=6, fill=vshade(WOOD, 0.2, 0.1), stroke=OUTLINE, sw=SW),
        rect(8, 28, 84, 9, rx=4, fill=light(WOOD, 0.35)),
        rect(8, 28, 84, 22, rx=6, fill="none", stroke=OUTLINE, sw=SW),
        ellipse(38, 26, 12, 4, fill=WHITE, stroke=OUTLINE, sw=2.5),
        rect(58, 14, 8, 13, rx=2, fill=RED, stroke=OUTLINE, sw=2.5),
    ])


def lobby():
    """The host's bell on its stand."""
    return "".join([
        ellipse(50, 82, 38, 7, fill=SHADOW, opacity=0.2),
        rect(14, 68, 72, 14, rx=6, fill=vshade(WOOD, 0.2, 0.1), stroke=OUTLINE, sw=SW),
        path("M22 68 Q22 30 50 30 Q78 30 78 68 Z", fill=sheen(MUSTARD), stroke=OUTLINE, sw=SW),
        rect(44, 18, 12, 13, rx=4, fill=MUSTARD_DARK, stroke=OUTLINE, sw=SW * 0.8),
        path("M32 58 Q33 42 46 38", stroke="#FFFFFF", sw=4, opacity=0.7),
    ])


def kitchen():
    """A chef's hat over a pan."""
    return "".join([
        path("M20 56 Q8 36 26 28 Q32 10 50 16 Q68 8 76 28 Q94 34 80 56 Z", fill=sheen(WHITE), stroke=OUTLINE, sw=SW),
        rect(24, 52, 52, 18, rx=4, fill=vshade("#EEF2F2", 0.0, 0.1), stroke=OUTLINE, sw=SW),
        path("M40 30 Q42 40 40 50 M58 28 Q60 40 58 50", stroke="#C9D3D6", sw=3),
        ellipse(50, 82, 30, 9, fill=vshade(CHARCOAL, 0.2, 0.1), stroke=OUTLINE, sw=SW),
        line(80, 80, 96, 74, CHARCOAL, SW * 1.6),
    ])


def bar():
    """A milkshake."""
    return "".join([
        line(56, 30, 70, 6, RED, SW * 1.4),
        path("M26 34 H74 L66 88 H34 Z", fill=vshade("#F6B7C4", 0.2, 0.1), stroke=OUTLINE, sw=SW),
        ellipse(50, 32, 28, 12, fill=sheen(WHITE), stroke=OUTLINE, sw=SW),
        circle(50, 20, 8, fill=sheen(RED), stroke=OUTLINE, sw=SW * 0.7),
        rect(34, 54, 32, 6, fill=WHITE, opacity=0.6),
    ])


def waiter():
    """A waiter's head with a bow tie."""
    return "".join([
        path("M18 96 Q18 66 50 66 Q82 66 82 96 Z", fill=vshade(WHITE, 0.0, 0.12), stroke=OUTLINE, sw=SW),
        poly([(50, 74), (36, 68), (36, 80)], fill=TERRACOTTA, stroke=OUTLINE, sw=SW * 0.6),
        poly([(50, 74), (64, 68), (64, 80)], fill=TERRACOTTA, stroke=OUTLINE, sw=SW * 0.6),
        circle(50, 40, 24, fill=sheen("#E8B48E"), stroke=OUTLINE, sw=SW),
        path("M26 36 Q28 14 50 14 Q72 14 74 36 Q64 26 50 28 Q36 24 26 36 Z", fill=sheen("#5A3A28"), stroke=OUTLINE, sw=SW * 0.8),
        circle(41, 42, 3.2, fill=EYE_DARK), circle(59, 42, 3.2, fill=EYE_DARK),
        path("M43 52 Q50 57 57 52", stroke=OUTLINE, sw=3),
    ])


EYE_DARK = "#35261F"


def car():
    return "".join([
        ellipse(50, 84, 42, 6, fill=SHADOW, opacity=0.2),
        path("M26 46 L34 26 Q36 22 42 22 H64 Q70 22 72 28 L80 46 Z", fill=vshade(light(TERRACOTTA, 0.1), 0.2, 0.05), stroke=OUTLINE, sw=SW),
        path("M33 44 L39 29 H50 V44 Z M55 44 V29 H66 L72 44 Z", fill=linear([(0, "#D7F1FA"), (1, "#6FB3CC")]), stroke=OUTLINE, sw=SW * 0.6),
        rect(8, 44, 84, 26, rx=10, fill=vshade(TERRACOTTA, 0.2, 0.15), stroke=OUTLINE, sw=SW),
        circle(28, 72, 11, fill=CHARCOAL, stroke=OUTLINE, sw=SW * 0.8), circle(28, 72, 4.5, fill=METAL),
        circle(72, 72, 11, fill=CHARCOAL, stroke=OUTLINE, sw=SW * 0.8), circle(72, 72, 4.5, fill=METAL),
        rect(12, 50, 10, 7, rx=3, fill=MUSTARD_LIGHT, stroke=OUTLINE, sw=2.5),
    ])


def parking():
    """A parking sign: a white P on a blue plate, with a car beneath."""
    return "".join([
        rect(20, 8, 54, 54, rx=10, fill=vshade("#3E7CC7", 0.2, 0.1), stroke=OUTLINE, sw=SW),
        path("M38 52 V20 H50 Q62 20 62 31 Q62 42 50 42 H38", stroke="#FFFFFF", sw=SW * 1.6),
        g(car(), transform="translate(30 48) scale(0.55)"),
    ])


def cleaning():
    """A bucket with a mop."""
    return "".join([
        line(62, 10, 46, 70, WOOD_LIGHT, SW * 1.5),
        line(62, 10, 46, 70, OUTLINE, 1.5, opacity=0.5),
        path("M20 44 H74 L66 90 H28 Z", fill=hshade(TEAL, 0.3, 0.1), stroke=OUTLINE, sw=SW),
        ellipse(47, 44, 27, 8, fill="#9ED8F0", stroke=OUTLINE, sw=SW),
        path("M20 44 Q47 14 74 44", stroke=METAL_DARK, sw=3.5),
        circle(30, 36, 5, fill="#DDF1F6", stroke=OUTLINE, sw=2), circle(40, 28, 4, fill="#DDF1F6", stroke=OUTLINE, sw=2),
    ])


def power():
    bolt = "M58 6 L22 56 H46 L38 94 L80 38 H54 Z"
    return "".join([path(bolt, fill=vshade(MUSTARD, 0.35, 0.05), stroke=OUTLINE, sw=SW),
                    path("M54 18 L34 48", stroke="#FFFFFF", sw=3.5, opacity=0.7)])


def sun():
    rays = "".join(
        g(rect(-4, -46, 8, 14, rx=4, fill=MUSTARD, stroke=OUTLINE, sw=2.5), transform="translate(50 50) rotate(%d)" % a)
        for a in range(0, 360, 45))
    return rays + circle(50, 50, 24, fill=sheen(MUSTARD_LIGHT), stroke=OUTLINE, sw=SW)


def moon():
    return "".join([
        path("M60 10 A40 40 0 1 0 90 64 A32 32 0 1 1 60 10 Z", fill=sheen("#F5D27A"), stroke=OUTLINE, sw=SW),
        circle(42, 62, 5, fill=MUSTARD_DARK, opacity=0.5), circle(32, 44, 3.5, fill=MUSTARD_DARK, opacity=0.5),
        poly(star_points(78, 22, 9, 4), fill="#FFF2C4", stroke=OUTLINE, sw=2),
    ])


def customer():
    return "".join([
        path("M16 96 Q16 62 50 62 Q84 62 84 96 Z", fill=vshade(TEAL, 0.2, 0.15), stroke=OUTLINE, sw=SW),
        circle(50, 38, 24, fill=sheen("#E8B48E"), stroke=OUTLINE, sw=SW),
        path("M26 34 Q26 12 50 12 Q74 12 74 34 Q60 22 44 26 Q34 28 26 34 Z", fill=sheen(HAIR_BROWN), stroke=OUTLINE, sw=SW * 0.8),
        circle(41, 40, 3.2, fill=EYE_DARK), circle(59, 40, 3.2, fill=EYE_DARK),
        path("M42 50 Q50 56 58 50", stroke=OUTLINE, sw=3),
    ])


HAIR_BROWN = "#87562F"


def ad_boost():
    """A play button with a speed arrow: watch a video to earn faster."""
    return "".join([
        rect(8, 18, 76, 60, rx=12, fill=vshade(TERRACOTTA, 0.25, 0.1), stroke=OUTLINE, sw=SW),
        path("M38 34 L62 48 L38 62 Z", fill="#FFFFFF", stroke=OUTLINE, sw=SW * 0.6),
        circle(78, 74, 18, fill=sheen("#3DBE5E"), stroke=OUTLINE, sw=SW * 0.8),
        path("M78 84 V66 M70 72 L78 63 L86 72", stroke="#FFFFFF", sw=SW * 0.9),
    ])


def star(full=True):
    p = rounded_star_path(50, 54, 44, 20)
    if full:
        return "".join([path(p, fill=vshade(MUSTARD, 0.35, 0.1), stroke=OUTLINE, sw=SW),
                        path("M34 42 L46 34", stroke="#FFFFFF", sw=4.5, opacity=0.7)])
    return path(p, fill=vshade("#CDBFA8", 0.1, 0.1), stroke="#8E7B68", sw=SW)


def lock():
    return "".join([
        path("M32 46 V32 A18 18 0 0 1 68 32 V46", stroke=OUTLINE, sw=SW * 3),
        path("M32 46 V32 A18 18 0 0 1 68 32 V46", stroke="#B9C2C8", sw=SW * 1.6),
        rect(20, 44, 60, 46, rx=10, fill=sheen(MUSTARD), stroke=OUTLINE, sw=SW),
        circle(50, 62, 7, fill=OUTLINE), rect(47, 64, 6, 14, rx=2, fill=OUTLINE),
    ])


def settings():
    teeth = "".join(g(rect(-8, -44, 16, 20, rx=4, fill=METAL, stroke=OUTLINE, sw=3), transform="translate(50 50) rotate(%d)" % a)
                    for a in range(0, 360, 45))
    return teeth + circle(50, 50, 30, fill=sheen(METAL), stroke=OUTLINE, sw=SW) + circle(50, 50, 12, fill=TEAL_DARK, stroke=OUTLINE, sw=SW * 0.8)


def build():
    """A hammer."""
    return "".join([
        g(rect(-6, -10, 12, 70, rx=5, fill=hshade(WOOD, 0.3, 0.1), stroke=OUTLINE, sw=SW),
          rect(-26, -30, 52, 24, rx=6, fill=vshade(METAL, 0.3, 0.1), stroke=OUTLINE, sw=SW),
          rect(14, -30, 12, 24, rx=4, fill=METAL_DARK, stroke=OUTLINE, sw=SW * 0.7),
          transform="translate(52 42) rotate(40)"),
    ])


def feedback():
    """An envelope with a heart."""
    return "".join([
        rect(10, 24, 80, 56, rx=8, fill=vshade(WHITE, 0.0, 0.12), stroke=OUTLINE, sw=SW),
        path("M12 28 L50 58 L88 28", stroke=OUTLINE, sw=SW * 0.8),
        path("M66 70 m-9 0 a5 5 0 0 1 9 -3 a5 5 0 0 1 9 3 q0 6 -9 12 q-9 -6 -9 -12 Z", fill=RED, stroke=OUTLINE, sw=2.5),
    ])


def debug():
    return "".join([
        ellipse(50, 56, 22, 30, fill=sheen("#7FBF5A"), stroke=OUTLINE, sw=SW),
        circle(50, 24, 12, fill=sheen("#5E9E44"), stroke=OUTLINE, sw=SW),
        line(50, 30, 50, 84, OUTLINE, 3),
        "".join(line(x1, y1, x2, y2, OUTLINE, SW) for x1, y1, x2, y2 in ((28, 46, 12, 38), (28, 62, 10, 64), (30, 76, 16, 88), (72, 46, 88, 38), (72, 62, 90, 64), (70, 76, 84, 88))),
    ])


def video():
    return "".join([
        rect(8, 22, 84, 58, rx=12, fill=vshade(TEAL, 0.25, 0.1), stroke=OUTLINE, sw=SW),
        path("M40 36 L64 51 L40 66 Z", fill="#FFFFFF", stroke=OUTLINE, sw=SW * 0.6),
    ])


def staff():
    return "".join([
        g(waiter(), transform="translate(28 6) scale(0.66)"),
        g(customer(), transform="translate(2 26) scale(0.7)"),
    ])


def stats():
    return "".join([
        rect(10, 84, 80, 6, rx=3, fill=OUTLINE),
        rect(16, 56, 16, 28, rx=3, fill=vshade(TEAL, 0.2, 0.1), stroke=OUTLINE, sw=SW * 0.8),
        rect(42, 36, 16, 48, rx=3, fill=vshade(MUSTARD, 0.2, 0.1), stroke=OUTLINE, sw=SW * 0.8),
        rect(68, 18, 16, 66, rx=3, fill=vshade(TERRACOTTA, 0.2, 0.1), stroke=OUTLINE, sw=SW * 0.8),
    ])


def plus():
    return "".join([circle(50, 50, 40, fill=sheen("#3DBE5E"), stroke=OUTLINE, sw=SW),
                    line(50, 30, 50, 70, "#FFFFFF", SW * 2), line(30, 50, 70, 50, "#FFFFFF", SW * 2)])


def info():
    return "".join([circle(50, 50, 40, fill=sheen(TEAL), stroke=OUTLINE, sw=SW),
                    circle(50, 30, 6, fill="#FFFFFF"), rect(44, 42, 12, 32, rx=5, fill="#FFFFFF")])


def sound(on=True):
    out = [path("M16 38 H32 L52 20 V80 L32 62 H16 Z", fill=vshade(METAL, 0.3, 0.1), stroke=OUTLINE, sw=SW)]
    if on:
        out.append(path("M62 36 Q72 50 62 64", stroke=OUTLINE, sw=SW))
        out.append(path("M72 26 Q88 50 72 74", stroke=OUTLINE, sw=SW))
    else:
        out.append(line(64, 38, 86, 62, RED, SW * 1.4))
        out.append(line(86, 38, 64, 62, RED, SW * 1.4))
    return "".join(out)


def music():
    return "".join([
        path("M38 74 V24 L80 14 V64", stroke=OUTLINE, sw=SW * 1.4),
        ellipse(30, 76, 12, 9, fill=sheen(TEAL), stroke=OUTLINE, sw=SW),
        ellipse(72, 66, 12, 9, fill=sheen(TEAL), stroke=OUTLINE, sw=SW),
        path("M38 30 L80 20", stroke=OUTLINE, sw=SW * 2.2),
    ])


def close_x():
    return "".join([circle(50, 50, 40, fill=sheen(RED), stroke=OUTLINE, sw=SW),
                    line(34, 34, 66, 66, "#FFFFFF", SW * 2.2), line(66, 34, 34, 66, "#FFFFFF", SW * 2.2)])


def office():
    """A desk with a lamp: the office."""
    return "".join([
        ellipse(50, 86, 40, 6, fill=SHADOW, opacity=0.2),
        rect(10, 46, 80, 40, rx=6, fill=vshade(WOOD_DARK, 0.15, 0.1), stroke=OUTLINE, sw=SW),
        rect(10, 46, 80, 12, rx=5, fill=light(WOOD, 0.2), stroke=OUTLINE, sw=SW * 0.8),
        rect(20, 64, 24, 16, rx=3, fill="none", stroke=dark(WOOD_DARK, 0.3), sw=3),
        rect(56, 64, 24, 16, rx=3, fill="none", stroke=dark(WOOD_DARK, 0.3), sw=3),
        path("M64 46 L70 22 L56 16", stroke=MUSTARD_DARK, sw=4),
        path("M44 12 L60 10 L58 24 Z", fill=MUSTARD, stroke=OUTLINE, sw=3),
        rect(22, 36, 26, 10, rx=2, fill=WHITE, stroke="#C9C1B5", sw=2),
    ])


def restroom():
    return "".join([
        rect(30, 10, 40, 30, rx=6, fill=vshade(WHITE, 0.0, 0.15), stroke=OUTLINE, sw=SW),
        path("M24 44 H76 Q74 74 50 76 Q26 74 24 44 Z", fill=vshade(WHITE, 0.0, 0.15), stroke=OUTLINE, sw=SW),
        ellipse(50, 46, 26, 8, fill="#CFE6EC", stroke=OUTLINE, sw=SW * 0.8),
        rect(40, 76, 20, 14, rx=3, fill=vshade(WHITE, 0.0, 0.15), stroke=OUTLINE, sw=SW * 0.8),
        circle(60, 22, 3.5, fill=METAL_DARK),
    ])


def sink():
    return "".join([
        path("M20 40 Q22 10 50 10 Q58 10 60 18", stroke=METAL_DARK, sw=SW * 1.6),
        path("M10 48 H90 Q86 80 50 80 Q14 80 10 48 Z", fill=vshade(WHITE, 0.0, 0.15), stroke=OUTLINE, sw=SW),
        ellipse(50, 50, 36, 8, fill="#CFE6EC", stroke=OUTLINE, sw=SW * 0.8),
        path("M60 24 q-4 8 0 10 q4 -2 0 -10 Z", fill="#6FC3E0", stroke=OUTLINE, sw=2),
    ])


def angry():
    return "".join([
        circle(50, 54, 36, fill=sheen("#F07A5A"), stroke=OUTLINE, sw=SW),
        path("M28 40 L44 48 M72 40 L56 48", stroke=OUTLINE, sw=SW),
        circle(40, 56, 4.5, fill=OUTLINE), circle(60, 56, 4.5, fill=OUTLINE),
        path("M38 74 Q50 64 62 74", stroke=OUTLINE, sw=SW),
        # steam
        path("M14 24 q6 -6 0 -12 M86 24 q-6 -6 0 -12", stroke="#FFFFFF", sw=SW * 1.6),
        path("M14 24 q6 -6 0 -12 M86 24 q-6 -6 0 -12", stroke=OUTLINE, sw=2),
    ])


def stanchion():
    """A queue rope between two posts: the lobby is full."""
    return "".join([
        path("M24 40 Q50 62 76 40", stroke=RED, sw=SW * 1.6),
        path("M24 40 Q50 62 76 40", stroke=OUTLINE, sw=1.5),
        rect(18, 30, 12, 50, rx=4, fill=hshade(MUSTARD, 0.3, 0.1), stroke=OUTLINE, sw=SW * 0.8),
        rect(70, 30, 12, 50, rx=4, fill=hshade(MUSTARD, 0.3, 0.1), stroke=OUTLINE, sw=SW * 0.8),
        circle(24, 26, 8, fill=sheen(MUSTARD), stroke=OUTLINE, sw=SW * 0.8),
        circle(76, 26, 8, fill=sheen(MUSTARD), stroke=OUTLINE, sw=SW * 0.8),
        rect(12, 78, 24, 8, rx=4, fill=MUSTARD_DARK, stroke=OUTLINE, sw=SW * 0.6),
        rect(64, 78, 24, 8, rx=4, fill=MUSTARD_DARK, stroke=OUTLINE, sw=SW * 0.6),
    ])


def burger():
    return "".join([
        path("M14 48 Q14 16 50 16 Q86 16 86 48 Z", fill=sheen(WOOD_LIGHT), stroke=OUTLINE, sw=SW),
        circle(36, 30, 2.5, fill=CREAM), circle(52, 26, 2.5, fill=CREAM), circle(64, 34, 2.5, fill=CREAM),
        path("M10 50 Q20 60 30 50 Q40 60 50 50 Q60 60 70 50 Q80 60 90 50 V56 H10 Z", fill=LEAF, stroke=OUTLINE, sw=SW * 0.6),
        rect(12, 56, 76, 12, rx=6, fill=vshade("#7A4527", 0.2, 0.1), stroke=OUTLINE, sw=SW * 0.8),
        path("M14 70 H86 Q84 86 50 86 Q16 86 14 70 Z", fill=vshade(WOOD_LIGHT, 0.15, 0.1), stroke=OUTLINE, sw=SW),
        rect(20, 52, 20, 6, fill=MUSTARD),
    ])


def bill():
    return "".join([
        path("M22 10 H70 L78 18 V90 L70 84 L62 90 L54 84 L46 90 L38 84 L30 90 L22 84 Z", fill=vshade(WHITE, 0.0, 0.12), stroke=OUTLINE, sw=SW),
        line(32, 28, 66, 28, "#B9AFA3", 4), line(32, 42, 60, 42, "#B9AFA3", 4), line(32, 56, 64, 56, "#B9AFA3", 4),
        coin(72, 70, 18),
    ])


def smoke_puff():
    return "".join([
        circle(34, 58, 22, fill=sheen("#F4EFE8"), stroke="#B9AFA3", sw=3),
        circle(62, 56, 24, fill=sheen("#F4EFE8"), stroke="#B9AFA3", sw=3),
        circle(48, 36, 24, fill=sheen("#FFFFFF"), stroke="#B9AFA3", sw=3),
        circle(50, 60, 20, fill="#F4EFE8"),
    ])


def sparkle():
    return "".join([
        path("M50 6 Q54 46 94 50 Q54 54 50 94 Q46 54 6 50 Q46 46 50 6 Z", fill=vshade("#FFF2C4", 0.3, 0.0), stroke=MUSTARD, sw=3),
        circle(50, 50, 8, fill="#FFFFFF"),
    ])


def vip_star():
    """The VIP guest's bubble icon: a gold top hat with a star."""
    return "".join([
        ellipse(50, 76, 40, 10, fill=vshade("#2F2A33", 0.3, 0.1), stroke=OUTLINE, sw=SW),
        rect(26, 20, 48, 56, rx=6, fill=hshade("#2F2A33", 0.3, 0.05), stroke=OUTLINE, sw=SW),
        rect(26, 56, 48, 10, fill=MUSTARD, stroke=OUTLINE, sw=SW * 0.6),
        poly(star_points(50, 40, 12, 5), fill=MUSTARD_LIGHT, stroke=OUTLINE, sw=2.5),
    ])


def vip_money():
    """The VIP guest's other icon: a money bag."""
    return "".join([
        path("M36 24 L30 12 H70 L64 24 Z", fill=vshade("#C8A060", 0.2, 0.1), stroke=OUTLINE, sw=SW),
        path("M36 24 Q10 44 14 72 Q18 90 50 90 Q82 90 86 72 Q90 44 64 24 Z", fill=sheen("#D9B070"), stroke=OUTLINE, sw=SW),
        rect(34, 22, 32, 7, rx=3, fill=TERRACOTTA, stroke=OUTLINE, sw=2.5),
        coin(50, 62, 17),
    ])


def sunrise():
    """The night skip: the sun coming up over the horizon."""
    rays = "".join(
        g(rect(-3.5, -40, 7, 12, rx=3.5, fill=MUSTARD, stroke=OUTLINE, sw=2.5), transform="translate(50 64) rotate(%d)" % a)
        for a in (-90, -60, -30, 0, 30, 60, 90))
    return "".join([
        rays,
        path("M28 64 A22 22 0 0 1 72 64 Z", fill=sheen(MUSTARD_LIGHT), stroke=OUTLINE, sw=SW),
        rect(8, 64, 84, 8, rx=4, fill=vshade(TEAL, 0.2, 0.1), stroke=OUTLINE, sw=SW * 0.8),
        path("M50 92 V78 M42 84 L50 76 L58 84", stroke=OUTLINE, sw=SW),
    ])


def pointer_hand():
    """A tapping hand for the tutorial."""
    return "".join([
        path("M40 92 Q24 80 22 62 Q20 52 28 52 Q34 52 36 60 V18 Q36 10 44 10 Q52 10 52 18 V44 Q60 40 64 46 Q72 44 74 52 Q82 52 82 62 V74 Q80 88 68 92 Z",
             fill=sheen("#F1C6A0"), stroke=OUTLINE, sw=SW),
        path("M52 44 V56 M64 46 V58 M74 52 V62", stroke=OUTLINE, sw=3),
        rect(38, 88, 34, 10, rx=3, fill=TEAL, stroke=OUTLINE, sw=SW * 0.8),
    ])

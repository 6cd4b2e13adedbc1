"""Ui atlas (pixels): HUD pieces, buttons, panels, bars, bubbles, pointers, reaction icons,
icons and small effects; and the InLineSpriteSheet of the icons inside texts.

Nine-slice pieces carry their border ([left, bottom, right, top] in pixels); their middle rows
and columns are plain so they stretch cleanly.
"""

from __future__ import annotations

from . import icons
from .svg import *  # noqa: F401,F403
from .svg import Piece, _n

SW = 4.0


def icon_piece(name, draw, size=96):
    k = size / 100.0
    return Piece(name, size, size, g(draw(), transform="scale(%s)" % _n(k)))


def sliced(name, w, h, border, body):
    return Piece(name, w, h, body, border=border)


# ---------------------------------------------------------------------------------------------
# Buttons and pills

BUTTON_COLOURS = {
    "green": "#4DBA5F",
    "teal": TEAL,
    "mustard": MUSTARD,
    "terracotta": TERRACOTTA,
    "grey": "#A9A39B",
}


def button(colour_name):
    c = BUTTON_COLOURS[colour_name]
    w, h = 120, 120
    r = 30
    body = "".join([
        rect(4, 12, w - 8, h - 14, rx=r, fill=dark(c, 0.45)),  # the raised edge below
        rect(4, 4, w - 8, h - 18, rx=r, fill=vshade(c, 0.25, 0.05)),
        rect(14, 10, w - 28, 20, rx=10, fill="#FFFFFF", opacity=0.28),  # gloss
        rect(4, 4, w - 8, h - 10, rx=r, fill="none", stroke=OUTLINE, sw=SW),
    ])
    return sliced("button/%s" % colour_name, w, h, [40, 40, 40, 40], body)


def round_button(colour_name):
    c = BUTTON_COLOURS[colour_name]
    w = h = 104
    body = "".join([
        circle(52, 56, 46, fill=dark(c, 0.45)),
        circle(52, 50, 46, fill=sheen(c)),
        ellipse(44, 30, 24, 12, fill="#FFFFFF", opacity=0.3),
        circle(52, 52, 47, fill="none", stroke=OUTLINE, sw=SW),
    ])
    return Piece("button/round_%s" % colour_name, w, h, body)


def pill(name, fill, edge):
    w, h = 112, 60
    body = "".join([
        rect(3, 7, w - 6, h - 8, rx=25, fill=SHADOW, opacity=0.25),
        rect(3, 3, w - 6, h - 9, rx=25, fill=vshade(fill, 0.1, 0.08)),
        rect(12, 8, w - 24, 10, rx=5, fill="#FFFFFF", opacity=0.35),
        rect(3, 3, w - 6, h - 9, rx=25, fill="none", stroke=edge, sw=SW),
    ])
    return sliced(name, w, h, [30, 30, 30, 30], body)


# ---------------------------------------------------------------------------------------------
# Panels


def panel_background():
    w = h = 180
    body = "".join([
        rect(4, 10, w - 8, h - 12, rx=34, fill=SHADOW, opacity=0.3),
        rect(4, 4, w - 8, h - 12, rx=34, fill=vshade(TERRACOTTA, 0.15, 0.1)),
        rect(16, 16, w - 32, h - 36, rx=24, fill=CREAM),
        rect(16, 16, w - 32, 14, rx=7, fill="#FFFFFF", opacity=0.35),
        rect(16, 16, w - 32, h - 36, rx=24, fill="none", stroke=dark(CREAM, 0.25), sw=3),
        rect(4, 4, w - 8, h - 12, rx=34, fill="none", stroke=OUTLINE, sw=SW),
    ])
    return sliced("panel/background", w, h, [60, 60, 60, 60], body)


def panel_header():
    w, h = 160, 80
    body = "".join([
        path("M4 20 L22 12 V62 L4 70 L14 45 Z", fill=dark(MUSTARD, 0.25), stroke=OUTLINE, sw=SW * 0.8),
        path("M156 20 L138 12 V62 L156 70 L146 45 Z", fill=dark(MUSTARD, 0.25), stroke=OUTLINE, sw=SW * 0.8),
        rect(18, 6, w - 36, 58, rx=12, fill=vshade(MUSTARD, 0.25, 0.1), stroke=OUTLINE, sw=SW),
        rect(28, 12, w - 56, 10, rx=5, fill="#FFFFFF", opacity=0.35),
    ])
    return sliced("panel/header", w, h, [48, 20, 48, 20], body)


def panel_inset():
    w = h = 96
    body = "".join([
        rect(2, 2, w - 4, h - 4, rx=18, fill=CREAM_DARK),
        rect(2, 2, w - 4, 10, rx=6, fill=dark(CREAM_DARK, 0.12), opacity=0.6),
        rect(2, 2, w - 4, h - 4, rx=18, fill="none", stroke=dark(CREAM_DARK, 0.25), sw=3),
    ])
    return sliced("panel/inset", w, h, [24, 24, 24, 24], body)


def panel_card():
    w = h = 112
    body = "".join([
        rect(4, 8, w - 8, h - 10, rx=20, fill=SHADOW, opacity=0.18),
        rect(4, 4, w - 8, h - 12, rx=20, fill=vshade(WHITE, 0.0, 0.05)),
        rect(4, 4, w - 8, h - 12, rx=20, fill="none", stroke=dark(CREAM, 0.3), sw=3),
    ])
    return sliced("panel/card", w, h, [32, 32, 32, 32], body)


def tab(active):
    w, h = 120, 80
    c = CREAM if active else dark(CREAM_DARK, 0.08)
    body = "".join([
        path("M4 %s V28 Q4 4 28 4 H92 Q116 4 116 28 V%s Z" % (_n(h), _n(h)), fill=vshade(c, 0.1, 0.05)),
        path("M4 %s V28 Q4 4 28 4 H92 Q116 4 116 28 V%s" % (_n(h - 2), _n(h - 2)), stroke=OUTLINE, sw=SW, cap="butt"),
    ])
    if active:
        body += rect(14, 10, 92, 10, rx=5, fill="#FFFFFF", opacity=0.4)
    return sliced("panel/tab_%s" % ("active" if active else "inactive"), w, h, [32, 8, 32, 32], body)


def divider():
    w, h = 64, 12
    body = "".join([rect(2, 3, w - 4, 3, rx=1.5, fill=dark(CREAM, 0.22)), rect(2, 6, w - 4, 3, rx=1.5, fill="#FFFFFF", opacity=0.7)])
    return sliced("panel/divider", w, h, [8, 0, 8, 0], body)


def dim():
    return Piece("panel/dim", 8, 8, rect(0, 0, 8, 8, fill="#FFFFFF"), border=[2, 2, 2, 2])


def toast():
    w, h = 112, 64
    body = "".join([
        rect(3, 7, w - 6, h - 8, rx=22, fill=SHADOW, opacity=0.3),
        rect(3, 3, w - 6, h - 9, rx=22, fill=vshade("#4A3A34", 0.1, 0.1)),
        rect(3, 3, w - 6, h - 9, rx=22, fill="none", stroke=OUTLINE, sw=SW * 0.75),
    ])
    return sliced("panel/toast", w, h, [28, 28, 28, 28], body)


def banner():
    """The feedback banner: a ribbon with folded ends."""
    w, h = 200, 84
    body = "".join([
        path("M4 26 H36 V70 H4 L18 48 Z", fill=dark(RED, 0.25), stroke=OUTLINE, sw=SW * 0.8),
        path("M196 26 H164 V70 H196 L182 48 Z", fill=dark(RED, 0.25), stroke=OUTLINE, sw=SW * 0.8),
        rect(22, 10, w - 44, 58, rx=10, fill=vshade(RED, 0.2, 0.1), stroke=OUTLINE, sw=SW),
        rect(32, 16, w - 64, 9, rx=4, fill="#FFFFFF", opacity=0.3),
    ])
    return sliced("panel/banner", w, h, [56, 22, 56, 22], body)


def toggle(on):
    w, h = 120, 64
    c = "#4DBA5F" if on else "#B9B2AA"
    knob_x = 88 if on else 32
    body = "".join([
        rect(4, 6, w - 8, h - 10, rx=27, fill=vshade(c, 0.05, 0.15), stroke=OUTLINE, sw=SW),
        circle(knob_x, 32, 22, fill=sheen(WHITE), stroke=OUTLINE, sw=SW * 0.8),
    ])
    return Piece("toggle/%s" % ("on" if on else "off"), w, h, body)


# ---------------------------------------------------------------------------------------------
# Bars, bubbles, pointers


def progress_frame():
    w, h = 96, 36
    body = "".join([
        rect(2, 2, w - 4, h - 4, rx=16, fill=vshade("#4A3A34", 0.15, 0.05)),
        rect(2, 2, w - 4, h - 4, rx=16, fill="none", stroke=OUTLINE, sw=SW),
    ])
    return sliced("progress/frame", w, h, [18, 18, 18, 18], body)


def progress_fill(colour_name, c):
    w, h = 88, 28
    body = "".join([
        rect(2, 2, w - 4, h - 4, rx=12, fill=vshade(c, 0.2, 0.1)),
        rect(10, 5, w - 20, 6, rx=3, fill="#FFFFFF", opacity=0.45),
    ])
    return sliced("progress/fill_%s" % colour_name, w, h, [14, 14, 14, 14], body)


def balance_bar(name, fill):
    """The idle-cash pop-up's total: a wide rounded bar, green for a profit, red for a loss."""
    w, h = 120, 96
    body = "".join([
        rect(3, 8, w - 6, h - 10, rx=22, fill=SHADOW, opacity=0.25),
        rect(3, 3, w - 6, h - 10, rx=22, fill=vshade(fill, 0.18, 0.12)),
        rect(14, 9, w - 28, 14, rx=7, fill="#FFFFFF", opacity=0.35),
        rect(3, 3, w - 6, h - 10, rx=22, fill="none", stroke=OUTLINE, sw=SW),
    ])
    return sliced(name, w, h, [30, 30, 30, 30], body)


def speech_bubble():
    """A speech bubble with its tail at the bottom left (the tail lies in the border)."""
    w, h = 160, 150
    outline = "M30 6 H130 Q154 6 154 30 V90 Q154 114 130 114 H58 L30 144 L36 114 H30 Q6 114 6 90 V30 Q6 6 30 6 Z"
    body = "".join([
        g(path(outline, fill=SHADOW, opacity=0.2), transform="translate(0 5)"),
        path(outline, fill=vshade(WHITE, 0.0, 0.06)),
        path(outline, stroke=OUTLINE, sw=SW),
    ])
    return sliced("bubble/speech", w, h, [64, 48, 40, 40], body)


def overhead_bubble():
    """The bubble over an actor's head that holds a reaction icon; the tail points down."""
    w, h = 112, 124
    outline = "M56 6 Q104 6 104 52 Q104 96 64 98 L56 116 L48 98 Q8 96 8 52 Q8 6 56 6 Z"
    body = "".join([
        g(path(outline, fill=SHADOW, opacity=0.22), transform="translate(0 4)"),
        path(outline, fill=vshade(WHITE, 0.0, 0.08)),
        path(outline, stroke=OUTLINE, sw=SW),
    ])
    return Piece("bubble/reaction", w, h, body, pivot=(0.5, round(8 / h, 4)))


def side_bubble():
    """The sliding bubble of the HUD (VIP guest, night skip): round, its tail to the left."""
    w, h = 128, 112
    outline = "M70 6 Q120 6 120 54 Q120 104 70 104 Q42 104 28 88 L6 92 L18 70 Q20 6 70 6 Z"
    body = "".join([
        g(path(outline, fill=SHADOW, opacity=0.22), transform="translate(0 4)"),
        path(outline, fill=vshade(WHITE, 0.0, 0.08)),
        path(outline, stroke=OUTLINE, sw=SW),
    ])
    return Piece("bubble/side", w, h, body)


def overhead_progress_frame():
    w, h = 72, 24
    body = "".join([rect(2, 2, w - 4, h - 4, rx=10, fill=vshade(WHITE, 0.0, 0.08)), rect(2, 2, w - 4, h - 4, rx=10, fill="none", stroke=OUTLINE, sw=SW * 0.8),
                    rect(7, 7, w - 14, h - 14, rx=5, fill="#E2D8C8")])
    return sliced("bubble/progressFrame", w, h, [12, 12, 12, 12], body)


def overhead_progress_fill():
    w, h = 60, 12
    body = "".join([rect(1, 1, w - 2, h - 2, rx=5, fill=vshade("#4DBA5F", 0.25, 0.05)), rect(5, 2.5, w - 10, 3, rx=1.5, fill="#FFFFFF", opacity=0.5)])
    return sliced("bubble/progressFill", w, h, [6, 6, 6, 6], body)


def arrow(wide):
    """The tutorial arrow, pointing down; its pivot is the tip."""
    w, h = (150, 110) if wide else (100, 120)
    if wide:
        shape = "M30 8 H120 Q130 8 130 18 V46 H146 L75 104 L4 46 H20 V18 Q20 8 30 8 Z"
    else:
        shape = "M34 8 H66 Q74 8 74 16 V56 H94 L50 112 L6 56 H26 V16 Q26 8 34 8 Z"
    body = "".join([
        g(path(shape, fill=SHADOW, opacity=0.25), transform="translate(3 5)"),
        path(shape, fill=vshade(MUSTARD, 0.3, 0.05)),
        path(shape, stroke=OUTLINE, sw=SW * 1.2),
        path("M%s 18 V%s" % (_n(w / 2 - 10), _n(h * 0.45)), stroke="#FFFFFF", sw=6, opacity=0.5),
    ])
    tip_y = 112 if not wide else 104
    return Piece("arrow/%s" % ("wide" if wide else "pointer"), w, h, body, pivot=(0.5, round((h - tip_y) / h, 4)))


def tap_ring():
    w = h = 96
    return Piece("effect/tapRing", w, h, "".join([
        circle(48, 48, 42, fill="none", stroke="#FFFFFF", sw=7, opacity=0.9),
        circle(48, 48, 42, fill="none", stroke=MUSTARD, sw=3),
    ]))


def flash():
    w = h = 64
    return Piece("effect/flash", w, h, soft_ellipse(32, 32, 32, 32, glow("#FFFFFF", 1.0, 0.3)))


# ---------------------------------------------------------------------------------------------
# HUD pieces


def clock_face():
    w = h = 120
    body = [circle(60, 64, 54, fill=SHADOW, opacity=0.25), circle(60, 60, 54, fill=vshade(WHITE, 0.0, 0.08), stroke=OUTLINE, sw=SW * 1.2)]
    # the day (mustard) and night (blue) halves of the dial
    body.append(path("M60 60 L60 14 A46 46 0 0 1 60 106 Z", fill=MUSTARD_LIGHT, opacity=0.55))
    body.append(path("M60 60 L60 106 A46 46 0 0 1 60 14 Z", fill="#A9C8F5", opacity=0.55))
    for i in range(12):
        a = i * 30
        body.append(g(rect(-2.5, -46, 5, 10 if i % 3 == 0 else 6, rx=2.5, fill=OUTLINE), transform="translate(60 60) rotate(%d)" % a))
    body.append(circle(60, 60, 54, fill="none", stroke=TEAL, sw=3))
    return Piece("hud/clockFace", w, h, "".join(body))


def clock_hand():
    """The hand of the clock; its pivot is the dial's centre (rotate it about the pivot)."""
    w, h = 20, 56
    body = "".join([path("M10 4 L16 44 Q16 52 10 52 Q4 52 4 44 Z", fill=vshade(TERRACOTTA, 0.2, 0.1), stroke=OUTLINE, sw=3),
                    circle(10, 46, 5, fill=MUSTARD, stroke=OUTLINE, sw=2)])
    return Piece("hud/clockHand", w, h, body, pivot=(0.5, round((h - 46) / h, 4)))


def alert_badge():
    w = h = 48
    return Piece("hud/alertBadge", w, h, "".join([
        circle(24, 26, 20, fill=SHADOW, opacity=0.25),
        circle(24, 24, 20, fill=sheen(RED), stroke=OUTLINE, sw=3.5),
        rect(21, 11, 6, 15, rx=3, fill="#FFFFFF"), circle(24, 32, 3.5, fill="#FFFFFF"),
    ]))


def tip_jar(level):
    """The tip jar on the lobby desk (world art, 100 pixels per unit): empty, some, full."""
    w, h = 60, 76
    body = [ellipse(30, 70, 22, 5, fill=SHADOW, opacity=0.25)]
    coins = {1: 0, 2: 1, 3: 2}[level]
    body.append(path("M10 20 H50 Q54 20 54 26 V62 Q54 70 46 70 H14 Q6 70 6 62 V26 Q6 20 10 20 Z", fill="#DDF1F6", opacity=0.7))
    if coins >= 1:
        body.append(path("M8 50 H52 V62 Q52 68 46 68 H14 Q8 68 8 62 Z", fill=vshade(MUSTARD, 0.2, 0.1)))
        for x in (16, 28, 40):
            body.append(ellipse(x, 50, 7, 3, fill=MUSTARD_LIGHT, stroke=MUSTARD_DARK, sw=1.5))
    if coins >= 2:
        body.append(path("M8 34 H52 V50 H8 Z", fill=vshade(MUSTARD, 0.2, 0.1)))
        for x in (14, 26, 38, 46):
            body.append(ellipse(x, 35, 7, 3, fill=MUSTARD_LIGHT, stroke=MUSTARD_DARK, sw=1.5))
        body.append(g(rect(-10, -6, 20, 12, rx=2, fill="#4FAF6B", stroke=OUTLINE, sw=1.5), transform="translate(34 20) rotate(-25)"))
    body.append(path("M10 20 H50 Q54 20 54 26 V62 Q54 70 46 70 H14 Q6 70 6 62 V26 Q6 20 10 20 Z", stroke=OUTLINE, sw=3))
    body.append(rect(8, 12, 44, 10, rx=4, fill=vshade(WOOD, 0.2, 0.1), stroke=OUTLINE, sw=2.5))
    body.append(path("M14 30 V56", stroke="#FFFFFF", sw=4, opacity=0.6))
    return Piece("lobby/tipJar_%d" % level, w, h, "".join(body), pivot=(0.5, round(6 / h, 4)))


# ---------------------------------------------------------------------------------------------

REACTIONS = {  # ActorReaction name -> drawing
    "LostPatienceInQueue": icons.angry,
    "FailedToGetLobby": lambda: icons.stanchion() + icons.badge_x(),
    "FailedToGetTable": lambda: icons.table() + icons.badge_x(),
    "FailedToGetToilet": lambda: icons.restroom() + icons.badge_x(),
    "FailedToGetSink": lambda: icons.sink() + icons.badge_x(),
    "WaitForFood": lambda: icons.burger() + "".join(circle(62 + i * 12, 10, 4.5, fill=TERRACOTTA, stroke=OUTLINE, sw=1.5) for i in range(3)),
    "WaitForBill": icons.bill,
}

UI_ICONS = {
    "icon/cash": icons.cash, "icon/check": icons.check, "icon/upgrade": icons.upgrade, "icon/attention": icons.attention,
    "icon/gem": icons.gem, "icon/clock": icons.clock, "icon/power": icons.power, "icon/sun": icons.sun, "icon/moon": icons.moon,
    "icon/customer": icons.customer, "icon/lock": icons.lock, "icon/settings": icons.settings, "icon/build": icons.build,
    "icon/feedback": icons.feedback, "icon/debug": icons.debug, "icon/video": icons.video, "icon/staff": icons.staff,
    "icon/stats": icons.stats, "icon/plus": icons.plus, "icon/info": icons.info, "icon/soundOn": lambda: icons.sound(True),
    "icon/soundOff": lambda: icons.sound(False), "icon/music": icons.music, "icon/close": icons.close_x,
    "icon/adBoost": icons.ad_boost, "icon/sunrise": icons.sunrise, "icon/vip_1": icons.vip_star, "icon/vip_2": icons.vip_money,
    "icon/hand": icons.pointer_hand,
    # build panel: one per area type and table type
    "area/Dining": icons.table, "area/Cleaning": icons.cleaning, "area/Kitchen": icons.kitchen, "area/Parking": icons.parking,
    "area/Lobby": icons.lobby, "area/Power": icons.power, "area/Office": icons.office, "area/Bathroom": icons.restroom,
    "area/MilkshakeBar": icons.bar, "table/Small": icons.table, "table/Big": lambda: g(icons.table(), transform="translate(-6 6) scale(1.12 0.9)"),
    # staff types
    "staff/Waiter": icons.waiter, "staff/Cleaner": icons.cleaning, "staff/Chef": icons.kitchen, "staff/Host": icons.lobby,
    # effects
    "effect/smoke": icons.smoke_puff, "effect/sparkle": icons.sparkle, "effect/coin": lambda: icons.coin(50, 50, 40),
}


def pieces():
    out = []
    for c in BUTTON_COLOURS:
        out.append(button(c))
        out.append(round_button(c))
    out += [pill("hud/pill", CREAM, OUTLINE), pill("hud/pillDark", "#4A3A34", OUTLINE)]
    out += [panel_background(), panel_header(), panel_inset(), panel_card(), tab(True), tab(False), divider(), dim(), toast(), banner(),
            toggle(True), toggle(False)]
    out += [progress_frame(), progress_fill("green", "#4DBA5F"), progress_fill("mustard", MUSTARD), progress_fill("teal", TEAL)]
    out += [balance_bar("bar/profit", "#4DBA5F"), balance_bar("bar/loss", "#D9584A")]
    out += [speech_bubble(), overhead_bubble(), side_bubble(), overhead_progress_frame(), overhead_progress_fill()]
    out += [arrow(False), arrow(True), tap_ring(), flash()]
    out += [clock_face(), clock_hand(), alert_badge()]
    out.append(icon_piece("hud/starFull", lambda: icons.star(True), 72))
    out.append(icon_piece("hud/starEmpty", lambda: icons.star(False), 72))
    out.append(icon_piece("hud/cash", icons.cash, 72))
    out.append(icon_piece("hud/power", icons.power, 72))
    out.append(icon_piece("button/close", icons.close_x, 80))
    for name, draw in REACTIONS.items():
        out.append(icon_piece("reaction/%s" % name, draw, 80))
    for name, draw in UI_ICONS.items():
        out.append(icon_piece(name, draw, 96))
    return out


def world_pieces():
    """Small world art drawn in pixels (100 per unit), kept with the UI's drawings."""
    return [tip_jar(i) for i in (1, 2, 3)]


# ---------------------------------------------------------------------------------------------
# Icons inside texts (names fixed by the texts that use them)

INLINE = [
    ("Cash", icons.cash), ("Check", icons.check), ("Upgrade", icons.upgrade), ("Attention", icons.attention),
    ("AttentionRound", icons.attention_round), ("BoothCosts", lambda: icons.table() + icons.cost_badge()), ("Gem", icons.gem),
    ("Clock", icons.clock), ("Booth", icons.table), ("LobbyCosts", lambda: icons.lobby() + icons.cost_badge()),
    ("KitchenCosts", lambda: icons.kitchen() + icons.cost_badge()), ("BarCosts", lambda: icons.bar() + icons.cost_badge()),
    ("WaiterCosts", lambda: icons.waiter() + icons.cost_badge()), ("AdBoost", icons.ad_boost), ("Parking", icons.car),
    ("ParkingCosts", lambda: icons.parking() + icons.cost_badge()), ("CleaningCosts", lambda: icons.cleaning() + icons.cost_badge()),
    ("PowerConsumption", icons.power), ("OpensAtSun", icons.sun), ("ClosesAtMoon", icons.moon), ("Customer", icons.customer),
]


def inline_pieces():
    return [icon_piece(name, draw, 64) for name, draw in INLINE]

"""Writes data/art/world/Dressing.json: where the art stands in the world.

This is the art's own suggestion of the world template: every room piece at its area, the
street, the building's shell, each component's sprites at their spots, the pieces around each
table (offsets from the table's position), and the night lights. World units; positions are
where each sprite's pivot goes.
"""

from __future__ import annotations

import json
import os

from . import layout as layout_file
from . import rooms

LOOKS = {}  # sprite base name -> number of looks, filled by build.py from the atlases


def _at(points, flip=None):
    out = []
    for i, p in enumerate(points):
        x, y = round(p[0], 3), round(p[1], 3)
        if flip and flip[i]:
            out.append([x, y, 1])
        else:
            out.append([x, y])
    return out


def component(area, cid, sprite, points, order=10, flip=None, note=None, sort_y=None):
    """One component's sprites; sort_y (when given) is the y they sort at instead of their own."""
    item = {"area": area, "component": cid, "sprite": sprite, "looks": LOOKS.get(sprite, 1), "at": _at(points, flip), "order": order}
    if sort_y is not None:
        item["sortY"] = sort_y
    if note:
        item["note"] = note
    return item


def build(lay) -> dict:
    bounds = layout_file.area_bounds(lay)
    static = []
    for area, spec in rooms.ROOMS.items():
        left, bottom, _, _ = bounds[area]
        static.append({"atlas": "Rooms", "sprite": "%s/room" % spec["key"], "at": [left, bottom], "layer": 0, "order": 0})
    b = lay["building"]
    static += [
        {"atlas": "Street", "sprite": "street/road", "at": [0, 0], "layer": 0, "order": 0},
        {"atlas": "Rooms", "sprite": "building/wallLeft", "at": [b[0], b[1]], "layer": 0, "order": 1},
        {"atlas": "Rooms", "sprite": "building/wallRight", "at": [b[2], b[1]], "layer": 0, "order": 1},
        {"atlas": "Rooms", "sprite": "building/wallTop", "at": [0, b[3]], "layer": 0, "order": 1},
        {"atlas": "Rooms", "sprite": "building/frontWall", "at": [0, rooms.FRONT_Y], "layer": 1, "order": 10, "sortY": rooms.FRONT_Y},
        {"atlas": "Rooms", "sprite": "entrance/door_open", "at": list(lay["entranceDoor"]), "layer": 1, "order": 10,
         "note": "the door renderer: entrance/door_open while the restaurant is open, entrance/door_closed otherwise"},
        {"atlas": "Street", "sprite": "street/lamp", "at": [2.15, 2.2], "layer": 1, "order": 10},
        {"atlas": "Street", "sprite": "street/lamp", "at": [7.85, 2.2], "layer": 1, "order": 10},
        {"atlas": "Street", "sprite": "street/planter", "at": [0.45, 2.75], "layer": 1, "order": 10},
        {"atlas": "Street", "sprite": "street/planter", "at": [9.55, 2.75], "layer": 1, "order": 10},
        {"atlas": "Street", "sprite": "street/bench", "at": [8.6, 2.75], "layer": 1, "order": 10},
        {"atlas": "Street", "sprite": "street/hydrant", "at": [1.2, 2.2], "layer": 1, "order": 10},
        {"atlas": "Furniture", "sprite": "dining/plantTall", "at": [0.55, 7.0], "layer": 1, "order": 10},
        {"atlas": "Furniture", "sprite": "dining/plantTall", "at": [9.45, 7.0], "layer": 1, "order": 10},
        {"atlas": "Furniture", "sprite": "dining/plantTall", "at": [9.45, 11.9], "layer": 1, "order": 10},
    ]
    locked = []
    for area, spec in rooms.ROOMS.items():
        left, bottom, _, _ = bounds[area]
        locked.append({"area": area, "sprite": "%s/locked" % spec["key"], "at": [left, bottom]})

    tables = {
        "Small": [
            {"component": 1, "sprite": "dining/tableSmall", "looks": LOOKS.get("dining/tableSmall", 1), "at": [[0, 0]], "order": 10},
            {"component": 2, "sprite": "dining/chairSide", "looks": LOOKS.get("dining/chairSide", 1), "at": [[-0.55, 0]], "order": 10, "sortFromTable": 0.01,
             "note": "the seat of the guest facing right"},
            {"component": 3, "sprite": "dining/chairSide", "looks": LOOKS.get("dining/chairSide", 1), "at": [[0.55, 0, 1]], "order": 10, "sortFromTable": 0.01,
             "note": "the seat of the guest facing left (flipped)"},
            {"component": 4, "sprite": "dining/plate", "looks": LOOKS.get("dining/plate", 1), "at": [[-0.2, 0.3], [0.2, 0.3]], "order": 10, "sortFromTable": -0.02},
            {"component": 5, "sprite": "dining/condiments", "looks": LOOKS.get("dining/condiments", 1), "at": [[0.0, 0.5]], "order": 10, "sortFromTable": -0.03},
            {"component": 6, "sprite": "dining/drink", "looks": LOOKS.get("dining/drink", 1), "at": [[-0.27, 0.42], [0.27, 0.42]], "order": 10, "sortFromTable": -0.04},
            {"component": 7, "sprite": "dining/decoration", "looks": LOOKS.get("dining/decoration", 1), "at": [[0.0, 0.38]], "order": 10, "sortFromTable": -0.05},
            {"component": 8, "sprite": "dining/drinkCooler", "looks": LOOKS.get("dining/drinkCooler", 1), "at": [[-0.95, 0.12]], "order": 10, "mirrorRightOfAisle": True},
        ],
        "Big": [
            {"component": 1, "sprite": "dining/tableBig", "looks": LOOKS.get("dining/tableBig", 1), "at": [[0, 0]], "order": 10},
            {"component": 2, "sprite": "dining/chairFront", "looks": LOOKS.get("dining/chairFront", 1), "at": [[-0.4, 0.5], [0.4, 0.5]], "order": 8,
             "note": "the seats of the two guests behind the table (facing down)"},
            {"component": 3, "sprite": "dining/chairBack", "looks": LOOKS.get("dining/chairBack", 1), "at": [[-0.4, -0.45], [0.4, -0.45]], "order": 12,
             "note": "the seats of the two guests in front of the table (facing up): their low backs are drawn over the guests"},
            {"component": 4, "sprite": "dining/plate", "looks": LOOKS.get("dining/plate", 1), "at": [[-0.4, 0.6], [0.4, 0.6], [-0.4, 0.24], [0.4, 0.24]], "order": 10, "sortFromTable": -0.02},
            {"component": 5, "sprite": "dining/condiments", "looks": LOOKS.get("dining/condiments", 1), "at": [[0.12, 0.5]], "order": 10, "sortFromTable": -0.03},
            {"component": 6, "sprite": "dining/drink", "looks": LOOKS.get("dining/drink", 1), "at": [[-0.62, 0.55], [0.62, 0.55], [-0.62, 0.28], [0.62, 0.28]], "order": 10, "sortFromTable": -0.04},
            {"component": 7, "sprite": "dining/decoration", "looks": LOOKS.get("dining/decoration", 1), "at": [[-0.1, 0.42]], "order": 10, "sortFromTable": -0.05},
            {"component": 8, "sprite": "dining/drinkCooler", "looks": LOOKS.get("dining/drinkCooler", 1), "at": [[-0.98, 0.1]], "order": 10, "mirrorRightOfAisle": True},
        ],
    }
    components = area_components(lay)
    static += office_static()
    night = night_lights(lay, bounds)
    return {
        "about": "Where the art stands in the world (world units; each position is the sprite's pivot). "
                 "Generated by tools/art/build.py; see data/art/README.md.",
        "personScale": 0.6,
        "nightTint": [104, 112, 170],
        "static": static,
        "locked": locked,
        "components": components,
        "tables": tables,
        "nightLights": night,
    }


def area_components(lay):
    host_y = [layout_file.waypoint(lay, "lobby.host.%d" % i)[1] for i in range(1, 6)]
    desk_x = 6.02
    c = component
    return [
        # Kitchen: stoves along the back wall at the five cook spots
        c("Kitchen", 1, "kitchen/oven", [(layout_file.waypoint(lay, "kitchen.stove.%d" % i)[0], 16.8) for i in (4, 2, 1, 3, 5)]),
        c("Kitchen", 2, "kitchen/choppingStation", [(4.35, 14.0)]),
        c("Kitchen", 3, "kitchen/fridge", [(7.05, 15.45)]),
        c("Kitchen", 4, "kitchen/fridge", [(7.05, 14.2)]),
        c("Kitchen", 5, "kitchen/cupboard", [(6.75, 12.95)]),
        c("Kitchen", 6, "kitchen/sink", [(5.85, 14.0)]),
        c("Kitchen", 7, "kitchen/ventilation", [(4.1, 17.62), (5.9, 17.62)], note="on the roof edge behind the kitchen"),
        c("Kitchen", 8, "kitchen/herbGarden", [(3.95, 12.95)]),
        # Lobby: a stand in front of each host spot, things on the stands, a TV on the wall
        c("Lobby", 1, "lobby/desk", [(desk_x, y) for y in host_y]),
        c("Lobby", 2, "lobby/computer", [(desk_x, host_y[1] + 0.5)], sort_y=round(host_y[1] - 0.01, 3), note="on the second stand"),
        c("Lobby", 3, "lobby/computer", [(desk_x, host_y[3] + 0.5)], sort_y=round(host_y[3] - 0.01, 3), note="on the fourth stand"),
        c("Lobby", 4, "lobby/phone", [(desk_x, host_y[2] + 0.5)], sort_y=round(host_y[2] - 0.01, 3), note="on the third stand"),
        c("Lobby", 5, "lobby/phone", [(desk_x, host_y[4] + 0.5)], sort_y=round(host_y[4] - 0.01, 3), note="on the fifth stand"),
        c("Lobby", 6, "lobby/decoration", [(4.3, 6.02), (5.7, 6.02)]),
        c("Lobby", 7, "lobby/tv", [(3.8, 6.22)], sort_y=6.6, note="on the back wall"),
        c("Lobby", 8, "lobby/jukebox", [(3.35, 6.02)]),
        # Restroom
        c("Bathroom", 1, "bathroom/stall", [(layout_file.waypoint(lay, "restroom.toilet.1")[0], 3.45)], sort_y=4.3),
        c("Bathroom", 2, "bathroom/stall", [(layout_file.waypoint(lay, "restroom.toilet.2")[0], 3.45)], sort_y=4.3),
        c("Bathroom", 3, "bathroom/sink", [(0.38, layout_file.waypoint(lay, "restroom.basin.1")[1])], sort_y=6.02),
        c("Bathroom", 4, "bathroom/sink", [(0.38, layout_file.waypoint(lay, "restroom.basin.2")[1])], sort_y=5.37),
        c("Bathroom", 5, "bathroom/sink", [(0.38, layout_file.waypoint(lay, "restroom.basin.3")[1])], sort_y=4.72),
        c("Bathroom", 3, "bathroom/mirror", [(0.6, 6.22)], sort_y=6.6, note="a second sprite of the first sink: the mirror on the back wall"),
        c("Bathroom", 6, "bathroom/handTowels", [(2.25, 6.24)], sort_y=6.6),
        c("Bathroom", 7, "bathroom/ventilation", [(1.0, 6.3)], sort_y=6.6),
        c("Bathroom", 8, "bathroom/decoration", [(2.75, 5.45)]),
        c("Bathroom", 9, "bathroom/handDryer", [(2.7, 6.24)], sort_y=6.6),
        # Cleaning room
        c("Cleaning", 1, "cleaning/vacuum", [(0.45, 14.35)]),
        c("Cleaning", 2, "cleaning/vacuum", [(2.35, 14.35)]),
        c("Cleaning", 3, "cleaning/trolley", [(2.15, 13.35)]),
        c("Cleaning", 4, "cleaning/products", [(0.65, 16.92), (2.15, 16.92)]),
        # Generator room
        c("Power", 1, "power/generatorBig", [(8.6, 16.3)]),
        c("Power", 2, "power/generatorSmall", [(7.95, 14.45)]),
        c("Power", 3, "power/generatorSmall", [(9.25, 14.45)]),
        c("Power", 4, "power/generatorSmall", [(8.6, 13.35)]),
    ]


def office_static():
    return [
        {"atlas": "Furniture", "sprite": "office/desk", "at": [7.7, 3.85], "layer": 1, "order": 10},
        {"atlas": "Furniture", "sprite": "office/chair", "at": [7.7, 4.55], "layer": 1, "order": 10},
        {"atlas": "Furniture", "sprite": "office/computer", "at": [7.45, 4.3], "layer": 1, "order": 10, "sortY": 3.84},
        {"atlas": "Furniture", "sprite": "office/cabinet", "at": [9.5, 6.0], "layer": 1, "order": 10},
        {"atlas": "Furniture", "sprite": "office/board", "at": [7.6, 6.22], "layer": 1, "order": 10, "sortY": 6.6},
        {"atlas": "Furniture", "sprite": "office/plant", "at": [9.5, 3.5], "layer": 1, "order": 10},
        {"atlas": "Furniture", "sprite": "cleaning/washingMachine", "at": [0.55, 13.4], "layer": 1, "order": 10},
        {"atlas": "Furniture", "sprite": "power/fuseBox", "at": [7.85, 17.05], "layer": 1, "order": 10, "sortY": 17.6},
    ]


def night_lights(lay, bounds):
    lights = []
    for x, y in lay["nightLights"]:
        sprite = "night/doorLamp" if y > rooms.FRONT_Y else "night/wallLamp"
        lights.append({"sprite": sprite, "at": [x, y], "additive": True, "fromLayout": True})
    for x, y in ((2.15, 2.2), (7.85, 2.2)):
        lights.append({"sprite": "night/streetLamp", "at": [x, y], "additive": True})
    for area, (left, bottom, right, top) in bounds.items():
        lights.append({"sprite": "night/roomGlow", "at": [round((left + right) / 2, 3), round((bottom + top) / 2, 3)],
                       "scale": [round((right - left) / 2.0 * 1.1, 3), round((top - bottom) / 2.0 * 1.1, 3)], "additive": True})
    for key, (wx, wy, ww, wh) in rooms.WINDOWS.items():
        area = [a for a, s in rooms.ROOMS.items() if s["key"] == key][0]
        left, _, _, top = bounds[area]
        lights.append({"sprite": "night/window_%s" % key, "at": [round(left + wx + ww / 2, 3), round(top - (wy + wh - 0.035), 3)], "additive": False})
    return lights


def write(lay, extra_components=(), extra_night=()):
    doc = build(lay)
    doc["components"] += list(extra_components)
    doc["nightLights"] += list(extra_night)
    path = os.path.join(layout_file.ROOT, "data", "art", "world", "Dressing.json")
    text = json.dumps(doc, indent=1)
    with open(path, "w", encoding="utf-8") as f:
        f.write(_compact(doc) + "\n")
    return path


def _compact(doc) -> str:
    """Readable JSON: one item per line inside the lists."""
    lines = ["{"]
    keys = list(doc.keys())
    for i, k in enumerate(keys):
        v = doc[k]
        comma = "," if i < len(keys) - 1 else ""
        if isinstance(v, list) and v and isinstance(v[0], dict):
            lines.append('  "%s": [' % k)
            lines.append(",\n".join("    " + json.dumps(item, separators=(", ", ": ")) for item in v))
            lines.append("  ]" + comma)
        elif isinstance(v, dict):
            lines.append('  "%s": {' % k)
            sub = list(v.keys())
            for j, sk in enumerate(sub):
                lines.append('    "%s": [' % sk)
                lines.append(",\n".join("      " + json.dumps(item, separators=(", ", ": ")) for item in v[sk]))
                lines.append("    ]" + ("," if j < len(sub) - 1 else ""))
            lines.append("  }" + comma)
        else:
            lines.append('  "%s": %s%s' % (k, json.dumps(v), comma))
    lines.append("}")
    return "\n".join(lines)

#!/usr/bin/env python3
"""Builds the game's atlases under data/art/ from the pieces drawn in tools/art/artkit/.

    python3 tools/art/build.py            # every atlas
    python3 tools/art/build.py Rooms Ui   # only these

Standard library only. The output (SVG images, the PNG each rasterises to, and their
.atlas.json) is committed. The game loads the PNGs: rasterising SVG at every start-up cost more
than a third of it. The PNGs come from tools/art/rasterise.cpp (SDL_image, the rasteriser the
game used), which this script compiles with g++ and pkg-config and runs on every SVG it wrote.
"""

import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from artkit import layout as layout_file  # noqa: E402
from artkit.pack import Atlas  # noqa: E402

ROOT = layout_file.ROOT


def build_rooms(lay):
    from artkit import rooms
    atlas = Atlas("Rooms", scale=rooms.PPU, comment="Rooms: floors and walls of every area, locked looks, the building, the entrance door.")
    atlas.extend(rooms.pieces(lay))
    return atlas, "world"


def build_street(lay):
    from artkit import street
    atlas = Atlas("Street", scale=street.PPU, comment="Street: road, sidewalk, street furniture and cars.")
    atlas.extend(street.pieces())
    return atlas, "world"


def build_furniture(lay):
    from artkit import areas, dining
    atlas = Atlas("Furniture", scale=dining.PPU, comment="Furniture: every area's components at each of their looks.")
    atlas.extend(dining.pieces())
    atlas.extend(areas.pieces())
    from artkit import ui
    for p in ui.world_pieces():  # drawn in pixels
        p.scale, p.ppu = 1, 160
        atlas.add(p)
    return atlas, "world"


def build_people(lay):
    from artkit import people
    atlas = Atlas("People", scale=people.SCALE, comment="People: every region the person skeleton's skins use.")
    atlas.extend(people.pieces())
    people.write_skins(os.path.join(ROOT, "data", "art", "skeletons", "person.json"))
    people.write_skin_sets(os.path.join(ROOT, "data", "art", "people", "SkinSets.json"))
    return atlas, "people"


def build_night(lay):
    from artkit import night
    atlas = Atlas("Night", scale=night.PPU, comment="Night: lights for the additive pass and the windows' night look.")
    atlas.extend(night.pieces())
    return atlas, "world"


def build_ui(lay):
    from artkit import ui
    atlas = Atlas("Ui", scale=1, ppu=100, comment="Ui: HUD, buttons, panels, bars, bubbles, pointers, reaction icons, icons.")
    atlas.extend(ui.pieces())
    return atlas, "ui"


def build_inline(lay):
    from artkit import ui
    atlas = Atlas("InLineSpriteSheet", scale=1, ppu=64, max_width=600,
                  comment="The icons inside texts, one per name the texts use.")
    atlas.extend(ui.inline_pieces())
    return atlas, "ui"


BUILDERS = {
    "People": build_people,
    "Rooms": build_rooms,
    "Street": build_street,
    "Furniture": build_furniture,
    "Night": build_night,
    "Ui": build_ui,
    "InLineSpriteSheet": build_inline,
}


def count_looks(atlases):
    """Sprite base name -> number of numbered looks (a_1, a_2, ... gives a: 2)."""
    looks = {}
    for atlas in atlases:
        for p in atlas.pieces:
            base, _, tail = p.name.rpartition("_")
            if base and tail.isdigit():
                looks[base] = max(looks.get(base, 0), int(tail))
    return looks


def rasterise(svg_files):
    """Writes the PNG beside each SVG; fails loudly when the rasteriser cannot be built or run."""
    source = os.path.join(os.path.dirname(os.path.abspath(__file__)), "rasterise.cpp")
    if shutil.which("g++") is None or shutil.which("pkg-config") is None:
        sys.exit("build.py: g++ and pkg-config are needed to rasterise the atlases to PNG")
    flags = subprocess.run(["pkg-config", "--cflags", "--libs", "sdl2", "SDL2_image"],
                           check=True, capture_output=True, text=True).stdout.split()
    with tempfile.TemporaryDirectory() as scratch:
        tool = os.path.join(scratch, "art-rasterise")
        subprocess.run(["g++", "-std=c++20", "-O1", source, "-o", tool] + flags, check=True)
        subprocess.run([tool] + svg_files, check=True)


def main(names):
    from artkit import dressing
    lay = layout_file.load()
    built = []
    images = []
    for name in names or BUILDERS:
        atlas, folder = BUILDERS[name](lay)
        info = atlas.write(os.path.join(ROOT, "data", "art", folder))
        built.append(atlas)
        images.append(os.path.join(ROOT, "data", "art", folder, atlas.name + ".svg"))
        print("%-18s %4d x %-4d %3d regions" % (info["name"], info["size"][0], info["size"][1], info["count"]))
    rasterise(images)
    if not names:
        dressing.LOOKS.update(count_looks(built))
        dressing.write(lay)


if __name__ == "__main__":
    main(sys.argv[1:])

"""The parts of data/world/layout.json the art is fitted to."""

from __future__ import annotations

import json
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))


def load() -> dict:
    with open(os.path.join(ROOT, "data", "world", "layout.json"), encoding="utf-8") as f:
        return json.load(f)


def area_bounds(layout: dict) -> dict:
    """Area name -> (left, bottom, right, top) in world units."""
    return {a["area"]: tuple(a["bounds"]) for a in layout["areas"]}


def waypoint(layout: dict, wid: str) -> tuple:
    for w in layout["waypoints"]:
        if w["id"] == wid:
            return tuple(w["at"])
    raise KeyError(wid)

#!/usr/bin/env python3
"""Writes the program's looping vector animations (bodymovin JSON, shape layers only).

Usage: python3 tools/assets/make_animations.py [output-dir]
The default output directory is assets/animation/ next to this tools/ folder.
"""
import json
import math
import os
import sys

FPS = 30
W = H = 400

BLACK = [0.0, 0.0, 0.0, 1]
DARK = [0.2, 0.2, 0.2, 1]
MID = [0.45, 0.45, 0.45, 1]
LIGHT = [0.75, 0.75, 0.75, 1]
PALE = [0.9, 0.9, 0.9, 1]


def r3(v):
    """Rounds numbers (recursively) to keep the files small."""
    if isinstance(v, float):
        return round(v, 2)
    if isinstance(v, list):
        return [r3(x) for x in v]
    return v


def static(v):
    return {"a": 0, "k": r3(v)}


def animated(frames):
    """frames: list of (time, value); each segment eases in and out."""
    keys = []
    for t, v in frames[:-1]:
        val = r3(v if isinstance(v, list) else [v])
        n = len(val)
        keys.append({"t": t, "s": val,
                     "i": {"x": [0.42] * n, "y": [1] * n},
                     "o": {"x": [0.58] * n, "y": [0] * n}})
    t, v = frames[-1]
    keys.append({"t": t, "s": r3(v if isinstance(v, list) else [v])})
    return {"a": 1, "k": keys}


def prop(v):
    return v if isinstance(v, dict) else static(v)


def transform(p=(0, 0), a=(0, 0), s=(100, 100), r=0, o=100):
    return {"ty": "tr", "p": prop(list(p) if isinstance(p, tuple) else p),
            "a": prop(list(a)), "s": prop(list(s) if isinstance(s, tuple) else s),
            "r": prop(r), "o": prop(o), "sk": static(0), "sa": static(0), "nm": "Transform"}


def rect(w, h, x=0, y=0, rad=0):
    return {"ty": "rc", "d": 1, "s": prop([w, h]), "p": prop([x, y]), "r": prop(rad), "nm": "Rect"}


def ellipse(w, h, x=0, y=0):
    return {"ty": "el", "d": 1, "s": prop(w if isinstance(w, dict) else [w, h]),
            "p": prop([x, y]), "nm": "Ellipse"}


def path(points, closed=False):
    pts = [list(p) for p in points]
    zeros = [[0, 0] for _ in pts]
    return {"ty": "sh", "ks": static({"i": zeros, "o": zeros, "v": pts, "c": closed}), "nm": "Path"}


def fill(color, o=100):
    return {"ty": "fl", "c": static(color), "o": prop(o), "r": 1, "nm": "Fill"}


def stroke(color, w, o=100):
    return {"ty": "st", "c": static(color), "o": prop(o), "w": static(w),
            "lc": 2, "lj": 2, "ml": 4, "nm": "Stroke"}


def group(name, items, tr=None):
    return {"ty": "gr", "nm": name, "it": items + [tr or transform()]}


def layer(ind, name, shapes, op, p=(200, 200), r=0, s=(100, 100), o=100, a=(0, 0)):
    return {"ddd": 0, "ind": ind, "ty": 4, "nm": name, "sr": 1,
            "ks": {"o": prop(o), "r": prop(r),
                   "p": prop(list(p) + [0] if isinstance(p, tuple) else p),
                   "a": prop(list(a) + [0]),
                   "s": prop(list(s) + [100] if isinstance(s, tuple) else s)},
            "ao": 0, "shapes": shapes, "ip": 0, "op": op, "st": 0, "bm": 0}


def document(name, layers, op):
    # Layers are listed top-most first, as the format expects.
    return {"v": "5.7.4", "fr": FPS, "ip": 0, "op": op, "w": W, "h": H, "nm": name,
            "ddd": 0, "assets": [], "layers": layers}


def gear_path(teeth, r_out, r_in):
    pts = []
    step = 2 * math.pi / teeth
    for k in range(teeth):
        a0 = k * step
        for frac, rad in ((0.0, r_in), (0.12, r_out), (0.38, r_out), (0.5, r_in)):
            ang = a0 + frac * step
            pts.append((rad * math.cos(ang), rad * math.sin(ang)))
        # the valley between two teeth
        ang = a0 + 0.75 * step
        pts.append((r_in * math.cos(ang), r_in * math.sin(ang)))
    return path(pts, closed=True)


# ---------------------------------------------------------------------------
# Loading: three bricks hopping one after the other above their shadows.
def loading_bricks():
    op = 60
    layers = []
    ind = 1
    xs = (110, 200, 290)
    colors = (BLACK, DARK, MID)
    for i, x in enumerate(xs):
        d = i * 8  # start delay of this brick
        base_y = 250
        y = animated([(0, [x, base_y]), (d, [x, base_y]), (d + 12, [x, base_y - 90]),
                      (d + 24, [x, base_y]), (op, [x, base_y])])
        rot = animated([(0, 0), (d, 0), (d + 24, 180 if i % 2 == 0 else -180), (op, 180 if i % 2 == 0 else -180)])
        brick = group("brick", [rect(64, 40, rad=4), fill(colors[i])])
        mortar = group("mortar", [rect(40, 6, 0, 0, 2), fill(PALE)])
        layers.append(layer(ind, "brick %d" % (i + 1), [mortar, brick], op, p=y, r=rot))
        ind += 1
    for i, x in enumerate(xs):
        d = i * 8
        sc = animated([(0, [100, 100]), (d, [100, 100]), (d + 12, [55, 55]),
                       (d + 24, [100, 100]), (op, [100, 100])])
        shadow = group("shadow", [ellipse(70, 14), fill(LIGHT)])
        layers.append(layer(ind, "shadow %d" % (i + 1), [shadow], op, p=(x, 290), s=sc))
        ind += 1
    return document("loading bricks", layers, op)


# ---------------------------------------------------------------------------
# Budget loading: two meshing gears.
def loading_gears():
    op = 60
    big = group("big gear", [gear_path(10, 96, 76), fill(BLACK)])
    big_hole = group("big hub", [ellipse(64, 64), fill([1, 1, 1, 1])])
    small = group("small gear", [gear_path(7, 62, 46), fill(MID)])
    small_hole = group("small hub", [ellipse(36, 36), fill([1, 1, 1, 1])])
    layers = [
        layer(1, "big hub", [big_hole], op, p=(160, 210)),
        layer(2, "big gear", [big], op, p=(160, 210), r=animated([(0, 0), (op, 72)])),
        layer(3, "small hub", [small_hole], op, p=(290, 140)),
        layer(4, "small gear", [small], op, p=(290, 140), r=animated([(0, 8), (op, 8 - 72 * 10 / 7)])),
    ]
    # The gears turn at a steady speed: replace the eased keys by linear ones.
    for lay in (layers[1], layers[3]):
        for key in lay["ks"]["r"]["k"][:-1]:
            key["i"] = {"x": [1], "y": [1]}
            key["o"] = {"x": [0], "y": [0]}
    return document("loading gears", layers, op)


# ---------------------------------------------------------------------------
# Forced update: an arrow rising over a building, fading in and out.
def update_arrow():
    op = 60
    body = group("tower", [
        rect(120, 170, 0, 0, 4), stroke(BLACK, 10),
    ], transform(p=(200, 295)))
    windows = []
    for row in range(3):
        for col in range(2):
            windows.append(group("window", [rect(26, 24, 0, 0, 2), fill(MID)],
                                 transform(p=(200 - 26 + col * 52, 245 + row * 44))))
    ground = group("ground", [path([(70, 382), (330, 382)]), stroke(BLACK, 10)])
    door = group("door", [rect(30, 34, 0, 0, 2), fill(BLACK)], transform(p=(200, 363)))
    arrow = group("arrow", [
        path([(0, 30), (0, -40)]), path([(-34, -12), (0, -46), (34, -12)]), stroke(BLACK, 16),
    ])
    arrow_pos = animated([(0, [200, 190]), (40, [200, 90]), (op, [200, 90])])
    arrow_op = animated([(0, 0), (10, 100), (34, 100), (46, 0), (op, 0)])
    ring = group("ring", [ellipse(60, 60), stroke(MID, 6)])
    ring_sc = animated([(0, [40, 40]), (36, [40, 40]), (52, [220, 220]), (op, [220, 220])])
    ring_op = animated([(0, 0), (36, 0), (40, 100), (52, 0), (op, 0)])
    layers = [
        layer(1, "arrow", [arrow], op, p=arrow_pos, o=arrow_op),
        layer(2, "ring", [ring], op, p=(200, 70), s=ring_sc, o=ring_op),
        layer(3, "building", [door] + windows + [body, ground], op, p=(0, 0)),
    ]
    return document("update arrow", layers, op)


# ---------------------------------------------------------------------------
# No connection / maintenance: a crane whose hook swings, and a blinking cone.
def crane_swing():
    op = 60
    lattice = [path([(110, 370 - k * 40), (150, 330 - k * 40)]) for k in range(7)]
    mast = group("mast", [
        group("legs", [path([(110, 380), (110, 90)]), path([(150, 380), (150, 90)]), stroke(BLACK, 12)]),
        group("lattice", lattice + [stroke(DARK, 6)]),
    ])
    jib = group("jib", [
        group("boom", [path([(60, 90), (360, 90)]), stroke(BLACK, 12)]),
        group("ties", [path([(130, 90), (130, 40), (360, 90)]), path([(130, 40), (60, 90)]), stroke(DARK, 6)]),
        group("counterweight", [rect(36, 30, 70, 112, 3), fill(DARK)]),
    ])
    cab = group("cab", [rect(40, 34, 130, 112, 4), fill(MID)])
    base = group("base", [path([(70, 382), (190, 382)]), stroke(BLACK, 12)])
    # Hook group: drawn around its pivot at (0,0), the trolley on the jib.
    hook = group("hook", [
        group("rope", [path([(0, 0), (0, 100)]), stroke(DARK, 5)]),
        group("block", [rect(30, 18, 0, 108, 4), fill(BLACK)]),
        group("hook", [path([(0, 118), (0, 136), (-2, 150), (10, 160), (20, 148)]), stroke(BLACK, 8)]),
        group("slings", [path([(-35, 177), (0, 155), (35, 177)]), stroke(DARK, 4)]),
        group("load", [rect(70, 34, 0, 194, 3), fill(MID)]),
    ])
    swing = animated([(0, -10), (30, 10), (op, -10)])
    trolley = group("trolley", [rect(30, 14, 0, 0, 2), fill(BLACK)])
    cone = group("cone", [
        group("foot", [rect(70, 10, 0, 4, 2), fill(BLACK)]),
        group("body", [path([(-26, 0), (-7, -64), (7, -64), (26, 0)], closed=True), fill(DARK)]),
    ])
    stripe = group("stripe", [path([(-17, -26), (-11.5, -46), (11.5, -46), (17, -26)], closed=True),
                              fill([1, 1, 1, 1])])
    stripe_op = animated([(0, 100), (14, 100), (15, 15), (29, 15), (30, 100), (44, 100), (45, 15),
                          (59, 15), (op, 100)])
    layers = [
        layer(1, "cone stripe", [stripe], op, p=(358, 377), o=stripe_op),
        layer(2, "cone", [cone], op, p=(358, 377)),
        layer(3, "trolley", [trolley], op, p=(280, 98)),
        layer(4, "hook", [hook], op, p=(280, 100), r=swing),
        layer(5, "crane", [cab, jib, mast, base], op, p=(0, 0)),
    ]
    return document("crane swing", layers, op)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets", "animation")
    os.makedirs(out, exist_ok=True)
    for name, doc in (("running2.json", loading_bricks()), ("running3.json", loading_gears()),
                      ("anim2.json", update_arrow()), ("anim3.json", crane_swing())):
        target = os.path.join(out, name)
        with open(target, "w") as f:
            json.dump(doc, f, separators=(",", ":"))
        print(target, os.path.getsize(target), "bytes")


if __name__ == "__main__":
    main()

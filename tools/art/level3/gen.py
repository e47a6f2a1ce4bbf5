# Level 3: the witch's crypt. Writes assets/level3.json (python3 tools/art/level3/gen.py).
# One scene picture at the view size (overview scale 1), so a zone's position is the
# picture point the camera centres on. What a zone looks at is drawn at the size its
# zoom shows, with the detail for that zoom; the props and clues are in items.py,
# the scene clips in scene.py, the panels and puzzles in panels.py.
import math, os, sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..'))
from common import ROOT, g, inst, shade, r1, writeLevel, trayArrows

S = []  # symbols, in file order


def sym(name, children, frames=None, rest=None, cls=None, clip=None, labels=None):
    d = {"name": name}
    if cls: d["class"] = cls
    if frames and frames > 1: d["frames"] = frames
    if rest and frames and frames > 1: d["rest"] = True
    if clip: d["clip"] = clip
    d["children"] = [c for c in children if c is not None]
    S.append(d)
    return name


def glow(x, y, r, a=0.5, c="#fff1c8"):
    return inst("lanternGlow", args={"r": r, "a": a, "c": c}, x=r1(x), y=r1(y), ignorePointer=True)


def shadow(x, y, w, h, o=0.5, blur=6):
    return {"ellipse": [r1(x), r1(y), r1(w), r1(h)], "fill": "#000000", "opacity": o, "blur": blur}


def hitArea(x, y, w, h, ellipse=False):
    # what takes the press on a part whose art is elsewhere: never drawn
    return {"ellipse" if ellipse else "rect": [r1(x), r1(y), r1(w), r1(h)], "fill": "#00000001"}


def lerp(a, b, t): return a + (b - a) * t


PATH_ARGS = {"M": 2, "L": 2, "T": 2, "H": 1, "V": 1, "Q": 4, "S": 4, "C": 6, "A": 7, "Z": 0}


def trPath(d, dx, dy, k):
    # path data moved and scaled: absolute points move and scale, relative ones only scale
    import re
    out, cmd = [], None
    toks = re.findall(r"[MLHVQTSCAZmlhvqtscaz]|-?(?:\d+\.?\d*|\.\d+)(?:e-?\d+)?", d)
    i = 0
    while i < len(toks):
        if toks[i].isalpha():
            cmd = toks[i]; out.append(cmd); i += 1
            if cmd in "Zz": continue
        n = PATH_ARGS[cmd.upper()]
        vals = [float(v) for v in toks[i:i + n]]
        i += n
        rel = cmd.islower()
        if cmd.upper() == "A":
            rx, ry, rot, large, sweep, x, y = vals
            vals = [rx * k, ry * k, rot, large, sweep, x * k if rel else dx + x * k, y * k if rel else dy + y * k]
        elif cmd.upper() == "H":
            vals = [vals[0] * k if rel else dx + vals[0] * k]
        elif cmd.upper() == "V":
            vals = [vals[0] * k if rel else dy + vals[0] * k]
        else:
            vals = [v * k if rel else (dx if j % 2 == 0 else dy) + v * k for j, v in enumerate(vals)]
        out.append(" ".join(("%d" % v) if cmd.upper() == "A" and 2 <= j <= 4 else str(r1(v)) for j, v in enumerate(vals)))
        # a move's further pairs are lines
        if cmd == "M": cmd = "L"
        elif cmd == "m": cmd = "l"
    return " ".join(out)


def tr(sh, dx, dy, k=1.0):
    # a list of shapes moved and scaled (for the plain kinds this file draws)
    out = []
    for s in sh:
        s = dict(s)
        if "path" in s and (dx or dy or k != 1): s["path"] = trPath(s["path"], dx, dy, k)
        # a gradient placed by points goes with its shape
        f = s.get("fill")
        if isinstance(f, dict):
            f = dict(f)
            if isinstance(f.get("radial"), list):
                cx, cy, rr = f["radial"]; f["radial"] = [r1(dx + cx * k), r1(dy + cy * k), r1(rr * k)]
            if isinstance(f.get("focal"), list):
                fx, fy = f["focal"]; f["focal"] = [r1(dx + fx * k), r1(dy + fy * k)]
            if isinstance(f.get("linear"), list):
                f["linear"] = [r1((dx if i % 2 == 0 else dy) + v * k) for i, v in enumerate(f["linear"])]
            s["fill"] = f
        for key in ("rect", "ellipse"):
            if key in s:
                x, y, w, h = s[key]; s[key] = [r1(dx + x * k), r1(dy + y * k), r1(w * k), r1(h * k)]
        if "circle" in s:
            x, y, r = s["circle"]; s["circle"] = [r1(dx + x * k), r1(dy + y * k), r1(r * k)]
        if "polygon" in s:
            p = s["polygon"]; s["polygon"] = [r1((dx if i % 2 == 0 else dy) + v * k) for i, v in enumerate(p)]
        if "radius" in s: s["radius"] = r1(s["radius"] * k)
        if "blur" in s: s["blur"] = r1(s["blur"] * k)
        if isinstance(s.get("stroke"), dict) and "width" in s["stroke"]:
            s["stroke"] = dict(s["stroke"]); s["stroke"]["width"] = r1(s["stroke"]["width"] * k)
        out.append(s)
    return out


NIGHT = "#0d1320"
IRON = "#3a3f4b"
BRASS = "#b88a3a"
INK = "#2a1c10"

VIEW_W, VIEW_H = 1219, 649
# zone -> (picture point, scale, oval w, h): the oval covers what the zoom looks at
ZONES = {1: (90, 392, 10, 60, 46), 2: (250, 420, 10, 80, 50), 3: (400, 388, 10, 50, 40), 4: (560, 112, 10, 70, 46),
         5: (742, 112, 10, 60, 44), 6: (150, 560, 7, 120, 76), 7: (380, 560, 7, 120, 76), 8: (720, 578, 9, 100, 58),
         9: (560, 522, 8, 100, 60), 10: (260, 165, 2.5, 300, 180), 11: (640, 300, 3, 220, 150), 12: (1000, 472, 3, 220, 150),
         13: (1150, 604, 8, 90, 56), 14: (1040, 190, 4, 200, 120)}


def view(z):
    # the picture rectangle a zone's zoom shows
    x, y, s = ZONES[z][0], ZONES[z][1], ZONES[z][2]
    return (x - VIEW_W / 2 / s, y - VIEW_H / 2 / s, VIEW_W / s, VIEW_H / s)


exec(open(os.path.join(HERE, 'closeups.py')).read())
exec(open(os.path.join(HERE, 'items.py')).read())
exec(open(os.path.join(HERE, 'scene.py')).read())
exec(open(os.path.join(HERE, 'panels.py')).read())

# ---------------------------------------------------------------- the level clip
sym("l3Backdrop", [g([{"rect": [0, 0, 1280, 800], "fill": NIGHT}])])
# below the tray: a plinth of dark stone where the advert banner stands; nothing there takes a press
sym("l3Plinth", [g([{"rect": [0, 0, 1280, 60], "fill": {"linear": 90, "stops": ["#1a1e28", "#0d1320"]}},
                    {"rect": [0, 0, 1280, 2], "fill": "#545a68", "opacity": 0.5}])])
S.append({"name": "l3Zone", "params": {"w": 120, "h": 90},
          "children": [{"name": "glow", "symbol": "hotZone", "args": {"w": "$w", "h": "$h"}, "x": "0 - $w / 2", "y": "0 - $h / 2"}]})
# the darkness over the whole level view until the ritual lights the crypt: it lets presses through
sym("l3Black1", [g([{"rect": [0, 0, 1280, 646], "fill": {"radial": [610, 320, 790], "stops": ["#0d132000", "#0d132040", "#0d1320a0"]}}])])
TRAY_X, TRAY_Y = 30.5, 646
lv = [inst("l3Backdrop"),
      inst("l3Scene", name="baseImage"),
      inst("vignette", name="vignette", args={"w": 1280, "h": 646, "a": 0.38}, ignorePointer=True)]
for n in range(1, 15):
    x, y, s, w, h = ZONES[n]
    lv.append(inst("l3Zone", name="hit%d" % n, args={"w": w, "h": h}, x=x, y=y))
lv += [inst("l3Black1", name="black1"),
       inst("backButton", name="back_btn", args={"dir": "down"}, x=1170, y=590),
       # the held axes show in the top left corner, over the rafters, and let presses through
       inst("l3AxeIcon1", name="axe1", x=48, y=48, ignorePointer=True),
       inst("l3AxeIcon2", name="axe2", x=120, y=48, ignorePointer=True),
       inst("blocker", name="stop_mc"),
       inst("blocker", name="panel_stop_mc", args={"w": 1280, "h": 646}),
       inst("l3Plinth", y=740),
       inst("trayBar", x=TRAY_X, y=TRAY_Y),
       inst("l3Storage", name="storagedevice", x=TRAY_X, y=TRAY_Y)]
lv += trayArrows(TRAY_X, TRAY_Y)
for k in range(1, 5):
    lv.append(inst("l3Panel%d" % k, name="panel%d" % k, x=1899, y=337))
lv += [inst("l3CompletedLabel", name="levelCompleted", x=550, y=-326)]
S.insert(0, {"name": "level3", "class": "level3", "children": lv})

writeLevel(3, "Level 3: the witch's crypt. Generated by tools/art/level3/gen.py (+ items.py, scene.py, panels.py).", S)

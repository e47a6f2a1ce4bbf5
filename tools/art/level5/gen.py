# Level 5: the hunter's lodge. Writes assets/level5.json (python3 tools/art/level5/gen.py).
# One scene picture at scale 1 at (0, 0), so a zone's position is the picture point the
# camera centres on; the view is 1187 x 763. What a zone looks at is drawn at the size its
# zoom shows. Items and the tray are in items.py; the room, the bow game, the props and the
# picture laid out of them in room.py, bow.py, props.py, scene.py;
# the panels and the two puzzles in panels.py.
import math, os, sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..'))
from common import ROOT, g, inst, shade, r1, writeLevel, trayArrows

S = []  # symbols, in file order


def sym(name, children, frames=None, rest=None, cls=None, clip=None):
    d = {"name": name}
    if cls: d["class"] = cls
    if frames and frames > 1: d["frames"] = frames
    if rest and frames and frames > 1: d["rest"] = True
    if clip: d["clip"] = clip
    d["children"] = [c for c in children if c is not None]
    S.append(d)
    return name


def lerp(a, b, t): return a + (b - a) * t


def edge(c="#1a1008", w=1.2): return {"color": c, "width": w}


def glow(x, y, r, a=0.5, c="#fff1c8"):
    return inst("lanternGlow", args={"r": r, "a": a, "c": c}, x=r1(x), y=r1(y), ignorePointer=True)


def shadow(x, y, w, h, o=0.5, blur=6):
    return {"ellipse": [r1(x), r1(y), r1(w), r1(h)], "fill": "#000000", "opacity": o, "blur": blur}


def hitArea(x, y, w, h, ellipse=False):
    # what takes the press on a part whose art is elsewhere: never drawn
    return {"ellipse" if ellipse else "rect": [r1(x), r1(y), r1(w), r1(h)], "fill": "#00000001"}


def tr(sh, dx, dy, k=1.0):
    # shapes moved and scaled (the plain kinds these files draw)
    out = []
    for s in sh:
        s = dict(s)
        for key in ("rect", "ellipse", "roundRect"):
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
        if "path" in s and (dx or dy or k != 1):
            raise ValueError("tr() cannot move path data; place it in a group instead")
        out.append(s)
    return out


NIGHT = "#0d1320"
IRON = "#3a3f4b"
BRASS = "#b88a3a"
INK = "#2a1c10"
WOOD = "#6b4429"
DARKWOOD = "#4a2e1c"

VIEW_W, VIEW_H = 1187, 763
TRAY_Y = 696
# zone -> (picture point, scale, [left, top, w, h] of the area that takes the press, relative to the point)
ZONES = {1: (330, 400, 5, [-118, -72, 236, 140]), 2: (130, 300, 15, [-40, -22, 80, 44]),
         3: (900, 300, 15, [-40, -22, 80, 44]), 4: (700, 560, 10, [-50, -30, 100, 60]),
         5: (1050, 420, 7, [-84, -54, 168, 108]), 6: (470, 610, 8, [-60, -40, 120, 76]),
         7: (610, 610, 8, [-60, -40, 120, 76]), 8: (770, 480, 12, [-44, -28, 88, 52]),
         9: (900, 480, 12, [-44, -28, 88, 52]), 10: (262, 432, 12, [-22, -18, 44, 36])}


def view(z):
    x, y, s = ZONES[z][0], ZONES[z][1], ZONES[z][2]
    return (x - VIEW_W / 2 / s, y - VIEW_H / 2 / s, VIEW_W / s, VIEW_H / s)


def underTray(z):
    # the picture row where the tray starts to cover a zone's view
    x, y, s = ZONES[z][0], ZONES[z][1], ZONES[z][2]
    return y + (TRAY_Y - VIEW_H / 2) / s


exec(open(os.path.join(HERE, 'items.py')).read())
for part in ('room.py', 'bow.py', 'props.py', 'scene.py'):
    exec(open(os.path.join(HERE, part)).read())
exec(open(os.path.join(HERE, 'panels.py')).read())

# ---------------------------------------------------------------- the level clip
sym("l5Backdrop", [g([{"rect": [0, 0, 1280, 800], "fill": NIGHT}])])
S.append({"name": "l5Zone", "params": {"x0": -60, "y0": -40, "w": 120, "h": 80},
          "children": [{"name": "area", "shapes": [{"rect": ["$x0", "$y0", "$w", "$h"], "fill": "#00000001"}]}]})
TRAY_X = 30.5
lv = [inst("l5Backdrop"),
      inst("l5Scene", name="baseImage"),
      inst("vignette", args={"w": 1280, "h": 696, "a": 0.36}, ignorePointer=True)]
for n in range(1, 11):
    x, y, s, a = ZONES[n]
    lv.append(inst("l5Zone", name="hit%d" % n, args={"x0": a[0], "y0": a[1], "w": a[2], "h": a[3]}, x=x, y=y))
# the zoom-out button stands under the settle blocker
lv += [inst("backButton", name="back_btn", args={"dir": "down"}, x=1220, y=636),
       inst("blocker", name="stop_mc"),
       inst("blocker", name="panel_stop_mc", args={"w": 1280, "h": 696}),
       inst("trayBar", x=TRAY_X, y=TRAY_Y),
       inst("l5Storage", name="storagedevice", x=TRAY_X, y=TRAY_Y)]
lv += trayArrows(TRAY_X, TRAY_Y)
for k in range(1, 5):
    lv.append(inst("l5Panel%d" % k, name="panel%d" % k, x=1899, y=337))
lv += [inst("l5CompletedLabel", name="levelCompleted", x=550, y=-326)]
S.insert(0, {"name": "level5", "class": "level5", "children": lv})

writeLevel(5, "Level 5: the hunter's lodge. Generated by tools/art/level5/gen.py (+ items.py, room.py, bow.py, props.py, scene.py, panels.py).", S)

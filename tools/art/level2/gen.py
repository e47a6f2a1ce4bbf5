# Level 2: the vampire's crypt. Writes assets/level2.json (python3 tools/art/level2/gen.py).
# One scene picture at the view size (overview scale 1), so a hot zone's position is the
# picture point the camera centres; the small things the player zooms into are drawn small
# and in detail. The scene clips, panels and puzzles are in scene.py and panels.py.
import json, math, os

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, '..', '..', '..') + '/'

S = []  # symbols, in file order


def sym(name, children, frames=None, rest=None, cls=None, beh=None, clip=None):
    d = {"name": name}
    if cls: d["class"] = cls
    if beh: d["behaviour"] = beh
    if frames and frames > 1: d["frames"] = frames
    if rest and frames and frames > 1: d["rest"] = True
    if clip: d["clip"] = clip
    d["children"] = [c for c in children if c is not None]
    S.append(d)
    return name


def g(shapes, **kw):
    d = dict(kw); d["shapes"] = shapes; return d


def inst(symbol, **kw):
    d = dict(kw); d["symbol"] = symbol; return d


def glyph(ch, x, y, s, **kw):
    d = {"glyph": ch, "box": [x, y, s, s]}; d.update(kw); return d


def shade(c, f):
    r, gg, b = int(c[1:3], 16), int(c[3:5], 16), int(c[5:7], 16)
    if f < 0: r, gg, b = [int(v * (1 + f)) for v in (r, gg, b)]
    else: r, gg, b = [int(v + (255 - v) * f) for v in (r, gg, b)]
    return "#%02x%02x%02x" % (r, gg, b)


def r1(v): return round(v, 2)


def glow(x, y, r, a=0.5, c="#fff1c8"):
    return inst("lanternGlow", args={"r": r, "a": a, "c": c}, x=x, y=y, ignorePointer=True)


def shadow(x, y, w, h, o=0.5, blur=6):
    return {"ellipse": [x, y, w, h], "fill": "#000000", "opacity": o, "blur": blur}


def hitArea(x, y, w, h, ellipse=False):
    # what takes the press on a part whose art is elsewhere: never drawn
    return {"ellipse" if ellipse else "rect": [x, y, w, h], "fill": "#00000001"}


def lerp(a, b, t): return a + (b - a) * t


NIGHT = "#0d1320"
IRON = "#3a3f4b"
BRASS = "#b88a3a"

# ---------------------------------------------------------------- where things stand
# hot zone -> (picture point, oval w, h); deep zones 12 and 13 stand where their box shows
# on the screen while zoomed into 9 and 8 (a corner of the view, clear of everything else)
ZONES = {1: (430, 575, 180, 120), 2: (220, 270, 150, 140), 3: (960, 330, 90, 70), 4: (620, 490, 90, 60),
         5: (680, 350, 130, 200), 6: (800, 390, 100, 100), 7: (200, 455, 150, 130), 8: (990, 535, 150, 110),
         9: (1000, 195, 170, 120), 10: (470, 215, 160, 130), 11: (1110, 380, 150, 260)}
VIEW_CX, VIEW_CY = 609.5, 324.5
HIT12_SCREEN = (150, 90)
HIT13_SCREEN = (100, 590)
BOX2 = (ZONES[9][0] + (HIT12_SCREEN[0] - VIEW_CX) / 4, ZONES[9][1] + (HIT12_SCREEN[1] - VIEW_CY) / 4)   # hit15
HOLE = (ZONES[8][0] + (HIT13_SCREEN[0] - VIEW_CX) / 4, ZONES[8][1] + (HIT13_SCREEN[1] - VIEW_CY) / 4)   # hit14

exec(open(os.path.join(HERE, 'items.py')).read())
exec(open(os.path.join(HERE, 'scene.py')).read())
exec(open(os.path.join(HERE, 'panels.py')).read())

# ---------------------------------------------------------------- the level clip
sym("l2Backdrop", [g([{"rect": [0, 0, 1280, 800], "fill": NIGHT}])])
sym("l2Anchor", [])
TRAY_X, TRAY_Y = 30.5, 696
lv = [inst("l2Backdrop"),
      inst("l2Scene", name="baseImage"),
      inst("vignette", args={"h": 696, "a": 0.42}, ignorePointer=True)]
for n in range(1, 12):
    x, y, w, h = ZONES[n]
    lv.append(inst("l2Zone", name="hit%d" % n, args={"w": w, "h": h}, x=x, y=y))
lv.append(inst("l2Zone", name="hit12", args={"w": 170, "h": 90}, x=HIT12_SCREEN[0], y=HIT12_SCREEN[1]))
lv.append(inst("l2Zone", name="hit13", args={"w": 120, "h": 80}, x=HIT13_SCREEN[0], y=HIT13_SCREEN[1]))
lv.append(inst("l2Anchor", name="hit14", x=r1(HOLE[0]), y=r1(HOLE[1])))
lv.append(inst("l2Anchor", name="hit15", x=r1(BOX2[0]), y=r1(BOX2[1])))
lv += [inst("backButton", name="back_btn", args={"dir": "down"}, x=1220, y=636),
       inst("trayBar", x=TRAY_X, y=TRAY_Y),
       inst("l2AxeIcon", name="axee", x=TRAY_X + 150, y=TRAY_Y + 52),
       inst("blocker", name="stop_mc"),
       inst("blocker", name="panel_stop_mc"),
       inst("l2Storage", name="storagedevice", x=TRAY_X, y=TRAY_Y),
       inst("trayArrow", name="prev_inv", args={"dir": "left"}, x=TRAY_X + 609.5 - 296, y=TRAY_Y + 52, alpha=0.58),
       inst("trayArrow", name="next_inv", args={"dir": "right"}, x=TRAY_X + 609.5 + 296, y=TRAY_Y + 52, alpha=0.58),
       inst("blocker", name="phit", args={"w": 60, "h": 72}, x=TRAY_X + 609.5 - 296 - 30, y=TRAY_Y + 16),
       inst("blocker", name="nhit", args={"w": 60, "h": 72}, x=TRAY_X + 609.5 + 296 - 30, y=TRAY_Y + 16)]
for k in range(1, 8):
    lv.append(inst("l2Panel%d" % k, name="panel%d" % k, x=1899, y=337))
lv += [inst("l2CompletedLabel", name="levelCompleted", x=550, y=-326),
       inst("l2GamesPanel", name="gamesPanel_mc", x=880, y=1500)]
S.insert(0, {"name": "level2", "class": "level2", "children": lv})

# the level's own more-games panel, drawn as the shell's
import re, copy
_t = open(ROOT + 'assets/shell.json').read(); _t = re.sub(r'^\s*//.*$', '', _t, flags=re.M)
for s in json.loads(_t)["symbols"]:
    if s["name"] == "gamesPanel":
        d = copy.deepcopy(s); d.pop("class", None); d["name"] = "l2GamesPanel"; d["behaviour"] = "GamesPanel"
        d = {"name": d.pop("name"), "behaviour": d.pop("behaviour"), **d}
        S.append(d)

out = {"_about": "Level 2: the vampire's crypt. Generated by tools/art/level2/gen.py (+ items.py, scene.py, panels.py).",
       "symbols": S}
open(ROOT + 'assets/level2.json', 'w').write(json.dumps(out, ensure_ascii=False, indent=1))
print("level2.json: %d symbols" % len(S))

# Level 2: the vampire's crypt. Writes assets/level2.json (python3 tools/art/level2/gen.py).
# One scene picture at the view size (overview scale 1), so a hot zone's position is the
# picture point the camera centres; the small things the player zooms into are drawn small
# and in detail. The scene clips are in clips.py and devices.py, the
# picture in scene.py, what the close-ups find around the props in closeups.py, the panels
# and puzzles in panels.py.
import math, os, sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..'))
from common import ROOT, g, inst, shade, r1, writeLevel, trayArrows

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


def glyph(ch, x, y, s, **kw):
    d = {"glyph": ch, "box": [x, y, s, s]}; d.update(kw); return d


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
# hot zone -> (picture point, [left, top, w, h] of the area that takes the press). The areas
# cover every part of what the zone looks at, so nothing meant for a close look answers in the
# overview, and they never overlap. Deep zones 12 and 13 stand where their boxes show on the
# screen while zoomed into 9 and 8 (the top left and bottom left of the view, where no other
# view keeps a part).
ZONES = {1: (430, 575, [340, 500, 190, 140]), 2: (220, 270, [150, 188, 180, 178]), 3: (960, 330, [888, 292, 142, 76]),
         4: (620, 490, [564, 440, 112, 64]), 5: (680, 350, [628, 256, 104, 182]), 6: (800, 390, [762, 346, 76, 90]),
         7: (200, 455, [36, 368, 300, 174]), 8: (990, 535, [822, 452, 238, 204]), 9: (1000, 195, [856, 100, 204, 190]),
         10: (470, 215, [422, 148, 166, 136]), 11: (1110, 380, [1062, 196, 196, 356])}
VIEW_CX, VIEW_CY = 609.5, 324.5
HIT12_SCREEN = (130, 66)
HIT13_SCREEN = (100, 590)
HIT12_AREA = [-76, -44, 152, 88]
HIT13_AREA = [-56, -40, 112, 80]
BOX2 = (ZONES[9][0] + (HIT12_SCREEN[0] - VIEW_CX) / 4, ZONES[9][1] + (HIT12_SCREEN[1] - VIEW_CY) / 4)   # hit15
HOLE = (ZONES[8][0] + (HIT13_SCREEN[0] - VIEW_CX) / 4, ZONES[8][1] + (HIT13_SCREEN[1] - VIEW_CY) / 4)   # hit14

exec(open(os.path.join(HERE, "props.py")).read())
exec(open(os.path.join(HERE, "masonry.py")).read())
exec(open(os.path.join(HERE, 'items.py')).read())
exec(open(os.path.join(HERE, 'clips.py')).read())
exec(open(os.path.join(HERE, 'devices.py')).read())
exec(open(os.path.join(HERE, 'closeups.py')).read())
exec(open(os.path.join(HERE, 'scene.py')).read())
exec(open(os.path.join(HERE, 'panels.py')).read())

# ---------------------------------------------------------------- the level clip
sym("l2Backdrop", [g([{"rect": [0, 0, 1280, 800], "fill": NIGHT}])])
sym("l2Anchor", [])
TRAY_X, TRAY_Y = 30.5, 696
lv = [inst("l2Backdrop"),
      inst("l2Scene", name="baseImage"),
      inst("vignette", args={"h": 696, "a": 0.42}, ignorePointer=True)]
def zoneArgs(a, x, y):
    return {"x0": r1(a[0] - x), "y0": r1(a[1] - y), "w": a[2], "h": a[3]}


for n in range(1, 12):
    x, y, a = ZONES[n]
    lv.append(inst("l2Zone", name="hit%d" % n, args=zoneArgs(a, x, y), x=x, y=y))
lv.append(inst("l2Zone", name="hit12", args=zoneArgs(HIT12_AREA, 0, 0), x=HIT12_SCREEN[0], y=HIT12_SCREEN[1]))
lv.append(inst("l2Zone", name="hit13", args=zoneArgs(HIT13_AREA, 0, 0), x=HIT13_SCREEN[0], y=HIT13_SCREEN[1]))
lv.append(inst("l2Anchor", name="hit14", x=r1(HOLE[0]), y=r1(HOLE[1])))
lv.append(inst("l2Anchor", name="hit15", x=r1(BOX2[0]), y=r1(BOX2[1])))
lv += [inst("backButton", name="back_btn", args={"dir": "down"}, x=1220, y=636),
       inst("trayBar", x=TRAY_X, y=TRAY_Y),
       inst("l2AxeIcon", name="axee", x=TRAY_X + 150, y=TRAY_Y + 52),
       inst("blocker", name="stop_mc"),
       inst("blocker", name="panel_stop_mc"),
       inst("l2Storage", name="storagedevice", x=TRAY_X, y=TRAY_Y)]
lv += trayArrows(TRAY_X, TRAY_Y)
for k in range(1, 8):
    lv.append(inst("l2Panel%d" % k, name="panel%d" % k, x=1899, y=337))
lv += [inst("l2CompletedLabel", name="levelCompleted", x=550, y=-326)]
S.insert(0, {"name": "level2", "class": "level2", "children": lv})

writeLevel(2, "Level 2: the vampire's crypt. Generated by tools/art/level2/gen.py (+ items.py, scene.py, panels.py).", S)

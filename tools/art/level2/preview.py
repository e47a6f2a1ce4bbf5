# Looks at level 2's art in the states the game reaches, without playing to them.
#
#   python3 tools/art/level2/preview.py OUT.json
#   build/escape-sheet view_zone5_open OUT.png 1 OUT.json
#
# Writes symbols named view_<state> into OUT.json: the scene (or a panel over it) with chosen
# clips pinned to chosen frames, seen as the camera sees it from a zone. Pinned copies are
# plain one-frame symbols, so escape-sheet draws exactly the frame asked for.
import json, os, sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, '..', '..', '..') + '/'
DEFS = {s["name"]: s for s in json.load(open(ROOT + 'assets/level2.json'))["symbols"]}
OUT = {}
VIEW_CX, VIEW_CY = 609.5, 324.5

# zone -> (picture point, scale), as the camera uses them
ZOOM = {}
for n in range(1, 14):
    name = {12: "hit15", 13: "hit14"}.get(n, "hit%d" % n)
    a = next(c for c in DEFS["level2"]["children"] if c.get("name") == name)
    ZOOM[n] = (a["x"], a["y"], {3: 9, 4: 9, 12: 22, 13: 20}.get(n, 4))


def onFrame(child, f):
    sp = child.get("span")
    if sp is None or isinstance(sp, str): return True
    if isinstance(sp, int): return sp == f
    return sp[0] <= f <= sp[1]


def pin(name, f=1, inner=None, tag=""):
    """A copy of symbol `name` at frame f; inner: instance name -> frame or (frame, inner)."""
    inner = inner or {}
    key = "pin_%s_%d%s" % (name, f, tag)
    if key in OUT: return key
    kids = []
    for c in DEFS[name].get("children", []):
        if not onFrame(c, f): continue
        c = dict(c); c.pop("span", None)
        want = inner.get(c.get("name"))
        if want is not None and c.get("symbol") in DEFS:
            fr, sub = want if isinstance(want, tuple) else (want, None)
            c["symbol"] = pin(c["symbol"], fr, sub, tag + c["name"])
        kids.append(c)
    OUT[key] = {"name": key, "children": kids}
    return key


def scene(tag, inner, zone=None):
    s = pin("l2Scene", 1, inner, tag)
    kids = [{"symbol": "l2Backdrop"}]
    if zone:
        px, py, k = ZOOM[zone]
        kids.append({"symbol": s, "scale": k, "x": VIEW_CX - px * k, "y": VIEW_CY - py * k})
    else:
        kids.append({"symbol": s})
    kids.append({"symbol": "trayBar", "x": 30.5, "y": 696})
    OUT["view_" + tag] = {"name": "view_" + tag, "children": kids}


def panel(tag, k, content_frame, over="overview"):
    p = pin("l2Panel%d" % k, 1, {"objj": content_frame}, tag)
    OUT["view_" + tag] = {"name": "view_" + tag, "children": [{"symbol": "view_" + over}, {"symbol": p, "x": 573, "y": 337}]}


LATE = {"place5": 2, "step1": 19, "step2": 20}   # after the stairs and the winch
scene("overview", {})
for z in ZOOM: scene("zone%d" % z, LATE, z)
scene("zone5_struck", dict(LATE, vampire=2), 5)
scene("zone5_open", dict(LATE, vampire=5), 5)
scene("zone5_awake", dict(LATE, vampire=(12, {"vam": 30})), 5)
scene("zone1_open", dict(LATE, cover=6, chest=3), 1)
scene("zone10_lit", dict(LATE, place1=6), 10)
scene("zone9_viewer", dict(LATE, box2=6), 9)
scene("end", dict(LATE, place6=(4, {"exit": 46}), thamana=39))
for k, frames in ((1, 3), (2, 2), (3, 1), (4, 2), (5, 6), (6, 5), (7, 2)):
    for f in range(1, frames + 1): panel("panel%d_%d" % (k, f), k, f)
# every item: its tray icon (each state of the icons that have them) over a tray slot, and its pick-up
kids = [{"symbol": "l2Backdrop"}]
for n in range(1, 19):
    x, y = 70 + 120 * ((n - 1) % 10), 80 + 260 * ((n - 1) // 10)
    kids += [{"symbol": "traySlot", "x": x - 42, "y": y - 42}, {"symbol": "l2Icon%d" % n, "x": x, "y": y},
             {"symbol": "l2Thing%d" % n, "x": x, "y": y + 110, "scale": 1.5}]
idx = 0
for n, frames in ((1, 3), (2, 2), (4, 2), (5, 6), (6, 5)):
    for f in range(2, frames + 1):
        if n in (5, 6) and f not in (2, frames): continue
        x, y = 70 + 120 * idx, 620; idx += 1
        kids += [{"symbol": "traySlot", "x": x - 42, "y": y - 42}, {"symbol": "l2IconDisc", "x": x, "y": y},
                 {"symbol": pin("l2Obj%d" % n, f), "x": x, "y": y}]
kids += [{"symbol": "l2AxeIcon", "x": 1180, "y": 720}]
OUT["view_icons"] = {"name": "view_icons", "children": kids}
json.dump({"symbols": list(OUT.values())}, open(sys.argv[1] if len(sys.argv) > 1 else "/tmp/level2-preview.json", "w"))
print(" ".join(k for k in OUT if k.startswith("view_")))

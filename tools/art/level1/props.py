# Level 1's own small props for furnishing its rooms; run by gen2.py in the generator's
# namespace (g, inst, glow, shadow, shade, web ... come from gen.py).
# Every helper returns shapes in the coordinates of the room (stage units) unless it says so.
import math as _m

def wallShadow(x, y, w, h, o=0.45, dx=10, dy=12, blur=14):
    # the soft shadow a hung or leaning thing throws on the wall behind it, away from the lamp
    return {"rect": [x+dx, y+dy, w, h], "fill": "#000000", "opacity": o, "blur": blur}

def floorShadow(x, y, w, h, o=0.55):
    return {"ellipse": [x, y, w, h], "fill": "#000000", "opacity": o, "blur": 12}

def beams(xs, c="#2e1c12", h=44, drop=0):
    # ceiling joists seen end-on along the top of the wall, with the dark under them
    sh = [{"rect": [0, 0, 1280, h + drop], "fill": {"linear": 90, "stops": [shade(c, -0.5), c]}}]
    for x in xs:
        sh += [{"rect": [x - 4, h + drop, 78, 30], "fill": "#000000", "opacity": 0.35, "blur": 10},
               {"rect": [x, 0, 70, h + drop + 22], "fill": {"linear": 0, "stops": [shade(c, 0.25), c, shade(c, -0.45)]}},
               {"path": "M%d 6 V%d" % (x + 22, h + drop + 16), "stroke": {"color": shade(c, -0.5), "width": 1.2}, "opacity": 0.6},
               {"use": "nail", "args": {"x": x + 35, "y": h + drop + 10, "r": 2.5, "c": "#717888"}}]
    return sh

def skirting(y, c="#2e1c12", h=18):
    return [{"rect": [0, y - h, 1280, h], "fill": {"linear": 90, "stops": [shade(c, 0.2), shade(c, -0.4)]}},
            {"rect": [0, y - h, 1280, 2], "fill": shade(c, 0.4), "opacity": 0.5}]

def damp(x, y, w, h, o=0.35):
    return {"ellipse": [x, y, w, h], "fill": {"radial": True, "stops": ["#0d1320", "#0d132000"]}, "opacity": o, "blur": 10}

def moss(x, y, w, o=0.75):
    sh = []
    for i in range(5):
        sh.append({"ellipse": [x + i * w / 5 - 6, y - 6 - (i % 2) * 5, w / 4 + 8, 14 + (i % 3) * 3],
                   "fill": "#56703f" if i % 2 else "#3f5530", "opacity": o * 0.7, "blur": 4})
    return sh

def crack(x, y, s=1.0, a=0.7):
    return {"path": "M%.0f %.0f l%.0f %.0f l%.0f %.0f l%.0f %.0f l%.0f %.0f" % (x, y, 6*s, 18*s, -5*s, 14*s, 9*s, 20*s, -3*s, 12*s),
            "stroke": {"color": "#0d1320", "width": 1.6}, "fill": "none", "opacity": a}

def motes(pts, c="#fff1c8"):
    # dust caught in a beam of light
    return [{"circle": [x, y, r], "fill": c, "opacity": 0.35} for (x, y, r) in pts]

def moonbeam(x0, x1, y0, x2, x3, y1, o=0.18):
    return {"polygon": [x0, y0, x1, y0, x3, y1, x2, y1],
            "fill": {"linear": 90, "stops": ["#b8c8e8", "#b8c8e800"]}, "opacity": o, "blur": 6}

def sack(x, y, w=120, h=140, c="#8a7a5a"):
    return [floorShadow(x - 10, y + h - 16, w + 20, 30, 0.5),
            {"path": "M%.0f %.0f C%.0f %.0f %.0f %.0f %.0f %.0f C%.0f %.0f %.0f %.0f %.0f %.0f Q%.0f %.0f %.0f %.0f Z" % (
                x + w*0.3, y + h*0.12, x - w*0.05, y + h*0.3, x - w*0.08, y + h*0.95, x + w*0.2, y + h,
                x + w*0.5, y + h*1.03, x + w*0.95, y + h*1.02, x + w*1.02, y + h*0.75,
                x + w*1.05, y + h*0.3, x + w*0.7, y + h*0.12),
             "fill": {"radial": [x + w*0.35, y + h*0.4, w*0.9], "stops": [shade(c, 0.15), c, shade(c, -0.55)]}},
            {"path": "M%.0f %.0f Q%.0f %.0f %.0f %.0f" % (x + w*0.3, y + h*0.13, x + w*0.5, y + h*0.2, x + w*0.7, y + h*0.13),
             "stroke": {"color": shade(c, -0.5), "width": 5}, "fill": "none"},
            {"path": "M%.0f %.0f L%.0f %.0f L%.0f %.0f Z" % (x + w*0.36, y + h*0.12, x + w*0.5, y - h*0.06, x + w*0.64, y + h*0.12),
             "fill": shade(c, -0.15)},
            {"path": "M%.0f %.0f q%.0f %.0f %.0f %.0f" % (x + w*0.2, y + h*0.5, w*0.2, h*0.15, w*0.15, h*0.4),
             "stroke": {"color": shade(c, -0.45), "width": 1.5}, "fill": "none", "opacity": 0.6}]

def straw(x, y, w, n=14, c="#c8a85a"):
    sh = []
    for i in range(n):
        px = x + (i * 37) % w; py = y + (i * 13) % 22
        a = ((i * 53) % 60) - 30
        dx = 18 * _m.cos(_m.radians(a)); dy = 18 * _m.sin(_m.radians(a)) * 0.4
        sh.append({"path": "M%.0f %.0f l%.1f %.1f" % (px, py, dx, dy), "stroke": {"color": c if i % 3 else shade(c, -0.3), "width": 1.6}, "opacity": 0.7})
    return sh

def jar(x, y, h=70, c="#963a2b"):
    w = h * 0.7
    return [floorShadow(x - 4, y + h - 8, w + 8, 14, 0.45),
            {"path": "M%.0f %.0f h%.0f v%.0f C%.0f %.0f %.0f %.0f %.0f %.0f H%.0f C%.0f %.0f %.0f %.0f %.0f %.0f Z" % (
                x + w*0.32, y, w*0.36, h*0.12, x + w*1.05, y + h*0.25, x + w*1.05, y + h*0.95, x + w*0.8, y + h,
                x + w*0.2, x - w*0.05, y + h*0.95, x - w*0.05, y + h*0.25, x + w*0.32, y + h*0.12),
             "fill": {"linear": 0, "stops": [shade(c, 0.25), c, shade(c, -0.5)]}},
            {"rect": [x + w*0.28, y - 3, w*0.44, 6], "radius": 2, "fill": shade(c, -0.2)},
            {"ellipse": [x + w*0.18, y + h*0.3, w*0.14, h*0.35], "fill": "#ffffff", "opacity": 0.15}]

def bottle(x, y, h=60, c="#2f6f7a"):
    w = h * 0.4
    return [{"path": "M%.0f %.0f h%.0f v%.0f q%.0f %.0f %.0f %.0f v%.0f h%.0f v%.0f q%.0f %.0f %.0f %.0f Z" % (
                x + w*0.35, y, w*0.3, h*0.25, w*0.35, h*0.08, w*0.35, h*0.25, h*0.67, -w, -h*0.67, 0, -h*0.17, w*0.35, -h*0.25),
             "fill": {"linear": 0, "stops": [shade(c, 0.3), c, shade(c, -0.5)]}, "opacity": 0.92},
            {"rect": [x + w*0.33, y - 4, w*0.34, 6], "radius": 2, "fill": "#6b4429"},
            {"rect": [x + w*0.15, y + h*0.45, w*0.12, h*0.4], "radius": 2, "fill": "#ffffff", "opacity": 0.25}]

def books(x, y, rows):
    # upright books on a shelf top at y: rows = [(w, h, colour), ...]; a lean on the last one
    sh = []; px = x
    for i, (w, h, c) in enumerate(rows):
        sh += [{"rect": [px, y - h, w, h], "radius": 1.5, "fill": {"linear": 0, "stops": [shade(c, 0.2), c, shade(c, -0.45)]}},
               {"rect": [px + 2, y - h + 8, w - 4, 3], "fill": "#e0bb6a", "opacity": 0.7},
               {"rect": [px + 2, y - 14, w - 4, 3], "fill": "#e0bb6a", "opacity": 0.5}]
        px += w + 1
    return sh

def hangingLantern(x, y, chain=120, lit=True, s=1.0):
    # an iron lantern on a chain from above; (x, y) is the top of the lantern, the chain goes up
    k = s
    sh = [{"path": "M%.0f %.0f V%.0f" % (x, y - chain, y), "stroke": {"color": "#2a2e38", "width": 3 * k}, "fill": "none"},
          {"circle": [x, y - 6 * k, 6 * k], "fill": "none", "stroke": {"color": "#3a3f4b", "width": 3 * k}},
          {"path": "M%.0f %.0f h%.0f l%.0f %.0f h%.0f Z" % (x - 26 * k, y + 10 * k, 52 * k, -10 * k, 14 * k, -32 * k), "fill": "#3a3f4b"},
          {"rect": [x - 20 * k, y + 10 * k, 40 * k, 56 * k], "radius": 4 * k,
           "fill": {"radial": True, "stops": ["#fffbe8", "#ffd27a", "#ff8c2a"]} if lit else {"linear": 0, "stops": ["#22334c", "#2f4a66", "#22334c"]},
           "stroke": {"color": "#3a3f4b", "width": 4 * k}},
          {"path": "M%.0f %.0f V%.0f M%.0f %.0f H%.0f" % (x, y + 10 * k, y + 66 * k, x - 20 * k, y + 38 * k, x + 20 * k), "stroke": {"color": "#3a3f4b", "width": 2.5 * k}},
          {"path": "M%.0f %.0f h%.0f l%.0f %.0f h%.0f Z" % (x - 26 * k, y + 66 * k, 52 * k, -8 * k, 10 * k, -36 * k), "fill": "#3a3f4b"}]
    return sh

def wallLamp(x, y, lit=True):
    # a small oil lamp on an iron bracket: (x, y) is the flame
    return [wallShadow(x - 26, y + 10, 52, 60, 0.35, 8, 10, 8),
            {"path": "M%d %d v44 h-26" % (x, y + 26), "stroke": {"color": "#2a2e38", "width": 5}, "fill": "none"},
            {"rect": [x - 32, y + 56, 10, 30], "radius": 2, "fill": "#3a3f4b"},
            {"path": "M%d %d q14 -16 28 0 q-2 12 -14 14 q-12 -2 -14 -14 Z" % (x - 14, y + 24), "fill": {"linear": 90, "stops": ["#e0bb6a", "#7a5a22"]}},
            {"rect": [x - 3, y + 12, 6, 12], "fill": "#3a3f4b"}] + (
            [{"path": "M%d %d c-6 -10 -2 -18 4 -26 c6 8 10 16 4 26 Z" % (x - 4, y + 12), "fill": {"linear": 90, "stops": ["#fffbe8", "#ffe08a", "#ff8c2a"]}}] if lit else [])

def pegRail(x, y, w, wood="#4a2e1c"):
    sh = [wallShadow(x, y, w, 22, 0.4, 6, 8, 8), {"rect": [x, y, w, 22], "radius": 3, "fill": {"linear": 90, "stops": [shade(wood, 0.25), shade(wood, -0.35)]}}]
    for i in range(int(w // 90)):
        px = x + 45 + i * 90
        sh += [{"rect": [px - 4, y + 6, 8, 22], "radius": 3, "fill": shade(wood, -0.1)}, {"circle": [px, y + 28, 5], "fill": shade(wood, 0.15)}]
    return sh

def ropeCoil(x, y, r=34, c="#cdb383"):
    sh = [floorShadow(x - r - 6, y + r * 0.3, 2 * r + 12, r * 0.7, 0.5)]
    for i in range(4):
        rr = r - i * 6
        sh.append({"ellipse": [x - rr, y - rr * 0.45 - i * 3, 2 * rr, rr * 0.9], "fill": "none", "stroke": {"color": shade(c, -0.1 * i), "width": 6}})
    sh.append({"path": "M%.0f %.0f q20 10 40 4" % (x + r - 4, y), "stroke": {"color": c, "width": 6}, "fill": "none"})
    return sh

def ironGrilleTop(x0, x1, ytop, yb=720, c="#3a3f4b"):
    # the upper part of an iron grille rising out of view: bars, a top rail, spear heads
    sh = [{"rect": [x0 + 10, ytop + 14, x1 - x0, 26], "fill": "#000000", "opacity": 0.35, "blur": 8}]
    for x in range(int(x0) + 20, int(x1) - 10, 46):
        sh += [{"rect": [x + 8, ytop + 6, 12, yb - ytop], "fill": "#000000", "opacity": 0.3, "blur": 6},
               {"rect": [x, ytop - 24, 12, yb - ytop + 24], "fill": {"linear": 0, "stops": [shade(c, 0.4), c, shade(c, -0.5)]}},
               {"polygon": [x - 5, ytop - 22, x + 6, ytop - 48, x + 17, ytop - 22], "fill": {"linear": 0, "stops": [shade(c, 0.45), shade(c, -0.4)]}}]
    sh += [{"rect": [x0, ytop, x1 - x0, 18], "radius": 3, "fill": {"linear": 90, "stops": [shade(c, 0.5), c, shade(c, -0.5)]}}]
    for x in range(int(x0) + 26, int(x1) - 10, 46):
        sh.append({"circle": [x, ytop + 9, 3.5], "fill": shade(c, 0.6)})
    return sh

def torchBracket(x, y, lit=True):
    # a wall torch in its iron ring, drawn at (x, y) = the top of the torch
    sh = [wallShadow(x - 14, y + 40, 28, 110, 0.4, 10, 10, 10),
          {"rect": [x - 10, y + 70, 20, 70], "radius": 3, "fill": {"linear": 0, "stops": ["#545a68", "#22262e"]}},
          {"circle": [x, y + 80, 3], "fill": "#8f96a6"}, {"circle": [x, y + 130, 3], "fill": "#8f96a6"},
          {"polygon": [x - 9, y, x + 9, y, x + 5, y + 100, x - 5, y + 100], "fill": {"linear": 0, "stops": ["#8e5e37", "#4a2e1c"]}},
          {"rect": [x - 14, y + 50, 28, 8], "radius": 3, "fill": "#3a3f4b"},
          {"rect": [x - 12, y - 6, 24, 14], "radius": 3, "fill": "#3a3f4b"}]
    if lit:
        sh.append({"path": "M%d %d C%d %d %d %d %d %d C%d %d %d %d %d %d C%d %d %d %d %d %d Z" % (
            x - 12, y - 4, x - 18, y - 26, x - 4, y - 30, x - 6, y - 52, x + 4, y - 40, x + 10, y - 36, x + 10, y - 58,
            x + 20, y - 36, x + 18, y - 18, x + 12, y - 4), "fill": {"linear": 90, "stops": ["#fffbe8", "#ffe08a", "#ff8c2a"]}})
    return sh

def stoneBlock(x, y, w, h, c="#717888", v=0, s=0.5):
    return [floorShadow(x - 8, y + h - 14, w + 16, 26, 0.55), {"use": "stone", "args": {"x": x, "y": y, "w": w, "h": h, "c": c, "v": v, "s": s}}]

def steps(x, y, w, n=4, c="#545a68"):
    # stone steps going down and away inside an opening: each narrower and darker
    sh = []
    for i in range(n):
        ww = w * (1 - 0.12 * i); xx = x + (w - ww) / 2; yy = y - i * 26
        sh += [{"rect": [xx, yy, ww, 12], "fill": shade(c, 0.1 - 0.16 * i)}, {"rect": [xx, yy + 12, ww, 14], "fill": shade(c, max(-0.9, -0.35 - 0.12 * i))}]
    return sh

def puddle(x, y, w, h):
    return [{"ellipse": [x, y, w, h], "fill": {"radial": True, "stops": ["#2f6f7a90", "#2f4a6650"]}},
            {"ellipse": [x + w * 0.2, y + h * 0.25, w * 0.35, h * 0.18], "fill": "#b8c8e8", "opacity": 0.3, "blur": 2}]

def chainHang(x, y0, y1, c="#545a68"):
    sh = []
    for yy in range(int(y0), int(y1), 16):
        sh.append({"ellipse": [x - 5, yy, 10, 18], "fill": "none", "stroke": {"color": c, "width": 3}})
    return sh

def frameOnWall(x, y, w, h, inner):
    # a small brass frame around a picture drawn by inner(x, y, w, h)
    return [wallShadow(x, y, w, h, 0.5, 10, 12, 10),
            {"rect": [x, y, w, h], "fill": {"linear": 90, "stops": ["#e0bb6a", "#7a5a22"]}},
            {"rect": [x + 7, y + 7, w - 14, h - 14], "fill": "#2e1c12"}] + inner(x + 9, y + 9, w - 18, h - 18)

def nightScene(x, y, w, h):
    return [{"rect": [x, y, w, h], "fill": {"linear": 90, "stops": ["#162235", "#2f4a66"]}},
            {"circle": [x + w * 0.75, y + h * 0.28, min(w, h) * 0.1], "fill": "#f2e4c4"},
            {"path": "M%.0f %.0f Q%.0f %.0f %.0f %.0f T%.0f %.0f V%.0f H%.0f Z" % (x, y + h * 0.75, x + w * 0.3, y + h * 0.55, x + w * 0.55, y + h * 0.7, x + w, y + h * 0.62, y + h, x), "fill": "#2f4a3a"}]

# the coloured panes: round "bullseye" roundels of glass in a lead rim, so they read as glass
def roundel(c, r=24, x=0, y=0):
    return [{"circle": [x, y, r], "fill": "#2a2e38"},
            {"circle": [x, y, r * 0.86], "fill": {"radial": [x - r * 0.25, y - r * 0.3, r * 1.1], "stops": [shade(c, 0.55), c, shade(c, -0.45)]}},
            {"circle": [x, y, r * 0.42], "fill": "none", "stroke": {"color": shade(c, -0.3), "width": max(1, r * 0.08)}, "opacity": 0.6},
            {"circle": [x, y, r * 0.2], "fill": shade(c, 0.4), "opacity": 0.8},
            {"path": "M%.1f %.1f A%.1f %.1f 0 0 1 %.1f %.1f" % (x - r * 0.6, y - r * 0.2, r * 0.62, r * 0.62, x - r * 0.05, y - r * 0.62),
             "stroke": {"color": "#ffffff", "width": max(1.2, r * 0.12)}, "fill": "none", "opacity": 0.55},
            {"circle": [x, y, r], "fill": "none", "stroke": {"color": "#545a68", "width": max(1, r * 0.06)}, "opacity": 0.8}]

def ratHole(x, y):
    return [{"path": "M%d %d v-16 a18 18 0 0 1 36 0 v16 Z" % (x, y), "fill": "#0d0a08"},
            {"circle": [x + 14, y - 10, 1.4], "fill": "#ff5a3a", "opacity": 0.7}, {"circle": [x + 22, y - 10, 1.4], "fill": "#ff5a3a", "opacity": 0.7}]


def rustStreak(x, y0, y1):
    return {"path": "M%d %d C%d %d %d %d %d %d" % (x, y0, x - 4, (y0 * 2 + y1) / 3, x + 6, (y0 + y1 * 2) / 3, x, y1), "stroke": {"color": "#963a2b", "width": 9},
            "fill": "none", "opacity": 0.22, "blur": 4}


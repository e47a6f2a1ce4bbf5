# Level 5's props by zone: the key row, the crates, the cabinets and tile chart, the wall box,
# the chest, the door. Run by gen.py after bow.py.

# ---------------------------------------------------------------- the key row (zone 2)
KROW = (130, 290)


def keyArt(c, pressed):
    # a wooden key in its slot with a domed glass stone; pressed, it sinks and the stone lights
    dy = 1 if pressed else 0
    sh = [{"rect": [-5.6, -8.6, 11.2, 17.2], "radius": 2.4, "fill": "#0a0604"}]
    sh += bevel(-5, -8 + dy, 10, 16, "#8e5e37" if not pressed else "#5a3a22", 2, 0.4)
    sh += woodGrain(-5, -8 + dy, 10, 16, 140 + dy, horiz=False, o=0.3, n=2)
    sh += [{"circle": [0, dy, 3.4], "fill": {"linear": 90, "stops": ["#e0bb6a", "#7a5a22"]}, "stroke": edge("#4a3010", 0.25)},
           {"circle": [0, dy, 2.8], "fill": {"radial": [-0.8, r1(dy - 0.9), 3.2], "stops": [shade(c, 0.55 if pressed else 0.3), c, shade(c, -0.45)]}, "stroke": edge(shade(c, -0.6), 0.3)},
           {"ellipse": [-1.7, r1(dy - 2.2), 1.8, 1.2], "fill": "#ffffff", "opacity": 0.55}]
    if pressed:
        sh.append({"rect": [-5, -8 + dy, 10, 1.2], "fill": "#000000", "opacity": 0.5})
    return sh


sym("l5KeyHit", [g([hitArea(-6, -9, 12, 18)])])
for k in range(1, 5):
    sym("l5Key%d" % k, [g(keyArt(KEYC[k], False), span=1), g(keyArt(KEYC[k], True), span=2),
                        g([{"circle": [0, 1, 5], "fill": KEYC[k], "opacity": 0.35, "blur": 2}], span=2, ignorePointer=True),
                        inst("l5KeyHit")], frames=2, rest=True)
    S[-1]["behaviour"] = "l5Key"


def plateArt(w):
    sh = [{"rect": [-w / 2 + 1, -11, w, 24], "radius": 2, "fill": "#000000", "opacity": 0.5, "blur": 1.5}]
    sh += bevel(-w / 2, -12, w, 24, "#5a3a22", 2, 0.5) + woodGrain(-w / 2, -12, w, 24, 150 + w, o=0.4, n=5)
    for (sx, sy) in ((-w / 2 + 1.8, -10.2), (w / 2 - 1.8, -10.2), (-w / 2 + 1.8, 10.2), (w / 2 - 1.8, 10.2)):
        sh += rivet(sx, sy, 0.6, BRASS) + [{"path": "M%s %s l0.8 0.8" % (r1(sx - 0.4), r1(sy - 0.4)), "stroke": {"color": "#4a3010", "width": 0.2}}]
    return sh


sym("l5KeyRow1", [g(plateArt(34)), inst("l5Key3", name="s3", x=-8), inst("l5Key1", name="s1", x=8)], cls="l5KeyRow1")
kr2 = [g(plateArt(34))]
for f in range(1, 22):
    t = 0 if f == 1 else min(1, (f - 1) / 20)
    if t > 0:
        kr2.append(g([{"rect": [-16, 9, r1(32 * t), 1.6], "fill": "#ffd27a", "opacity": 0.8},
                      {"rect": [-16, 8, r1(32 * t), 3.6], "fill": "#ffd27a", "opacity": 0.3, "blur": 1.5}], span=f, ignorePointer=True))
kr2 += [inst("l5Key4", name="s4", x=-8, span=[1, 21]), inst("l5Key2", name="s2", x=8, span=[1, 21])]
sym("l5KeyRow2", kr2, frames=21, rest=True, cls="l5KeyRow2")

# ---------------------------------------------------------------- the crates (zones 6, 7)
def padlockArt(open_=False):
    sh = [{"path": "M-3 -2 v-%s a3 3 0 0 1 6 0%s" % ("8" if open_ else "4", "" if open_ else " v4"), "stroke": {"color": "#3a3f4b", "width": 1.8}, "fill": "none"},
          {"path": "M-3 -2 v-%s a3 3 0 0 1 6 0%s" % ("8" if open_ else "4", "" if open_ else " v4"), "stroke": {"color": "#a8aebb", "width": 0.7}, "fill": "none"},
          {"rect": [-3.6, -1.6, 8, 7], "radius": 1.2, "fill": "#000000", "opacity": 0.4, "blur": 0.5}]
    sh += bevel(-4, -2, 8, 7, "#8f96a6", 1.2, 0.35)
    sh += [{"circle": [0, 1.2, 0.9], "fill": "#0a0c10"}, {"path": "M0 1.2 l-0.5 2.3 h1 z", "fill": "#0a0c10"},
           {"path": "M-3 -1.2 h5", "stroke": {"color": "#e8eef4", "width": 0.3}, "opacity": 0.7}]
    return sh


def crateArt(open_=0, shake=0.0, lock=True):
    sh = [shadow(-32, 13, 64, 12, 0.6, 3)]
    # three boards across, each its tone and grain, then the corner posts and the brace
    for i, y in enumerate((-18, -6, 6)):
        c = shade("#8e5e37", -0.08 * i + 0.04 * math.sin(i * 3))
        sh += bevel(-28, y, 56, 12, c, 0.4, 0.4)
        sh += woodGrain(-28, y, 56, 12, 80 + i, o=0.4, n=3)
    sh += knotArt(14, 0, 1.1)
    sh += bevel(-28, -18, 6, 36, "#6b4429", 0.4, 0.4) + bevel(22, -18, 6, 36, "#6b4429", 0.4, 0.4)
    sh += [{"polygon": [-22, 13, -17, 18, 22, -13, 17, -18], "fill": {"linear": 90, "stops": ["#8e5e37", "#5a3a22"]}, "stroke": edge("#2e1c12", 0.35), "opacity": 0.95},
           {"path": "M-22 13 L17 -18", "stroke": {"color": "#c89a6a", "width": 0.4}, "opacity": 0.5}]
    for (nx, ny) in ((-25, -15), (25, -15), (-25, 15), (25, 15), (-25, 0), (25, 0), (-19, 14), (19, -14)):
        sh += nailHead(nx, ny, 0.6)
    # iron corners
    for (cx, cy, dx, dy) in ((-28, -18, 1, 1), (28, -18, -1, 1), (-28, 18, 1, -1), (28, 18, -1, -1)):
        sh.append({"path": "M%s %s h%s v%s h%s v%s h%s z" % (cx, cy, 7 * dx, 2 * dy, -5 * dx, 5 * dy, -2 * dx),
                   "fill": {"linear": 90, "stops": ["#717888", "#2a2e38"]}, "stroke": edge("#1a1e26", 0.25)})
    # worn edges: a chip or two of the paler wood
    sh.append({"path": "M-27 -6 l3 -0.6 M10 17.6 l5 -0.4 M27.4 4 l-0.4 3", "stroke": {"color": "#d8b080", "width": 0.4}, "opacity": 0.6})
    if open_:
        sh += [{"rect": [-25, -18, 50, 6], "fill": {"linear": 90, "stops": ["#000000", "#1a1008"]}},
               {"rect": [-29, -28, 58, 9], "radius": 1, "fill": "#000000", "opacity": 0.4, "blur": 1}]
        sh += bevel(-29, -27, 58, 7, "#8e5e37", 1, 0.45) + woodGrain(-29, -27, 58, 7, 90, o=0.4, n=2)
    else:
        sh += [{"rect": [-29, -16.5, 58, 2], "fill": "#000000", "opacity": 0.45, "blur": 0.8}]
        sh += bevel(-29, -21, 58, 5, "#9a6a40", 1, 0.45) + woodGrain(-29, -21, 58, 5, 91, o=0.4, n=2)
    # the hasp the lock goes through
    sh += [{"rect": [-2.2, -18, 4.4, 10], "radius": 0.6, "fill": {"linear": 0, "stops": ["#717888", "#3a3f4b"]}, "stroke": edge("#1a1e26", 0.3)}] + rivet(0, -16.4, 0.5)
    if lock:
        sh += padlockArt()
    return sh


sym("l5Lock", [g([hitArea(-7, -9, 14, 16)])])
for nm, cls, frames, th in (("l5Place1", "l5Place1", 34, 3), ("l5Place2", "l5Place2", 3, 4)):
    ch = []
    for f in range(1, frames + 1):
        if f == 3:
            ch.append(g(crateArt(1, lock=False), span=3))
        elif f == 2:
            ch.append(g(crateArt(0, lock=False) + padlockArt(True), span=2))
        elif f >= 15:
            # a rattle inside: the crate shakes and settles
            a = 2.5 * math.sin((f - 15) * 1.4) * (1 - (f - 15) / (frames - 14))
            ch.append(g(crateArt(0), rotation=r1(a), span=f))
        else:
            ch.append(g(crateArt(0), span=f))
    ch.append(inst(pickup(th, 0.3), name="thing%d" % th, y=-10, span=3))
    sym(nm, ch, frames=frames, rest=True, cls=cls)

# ---------------------------------------------------------------- the cabinets on the table (zones 8, 9)
def cabinetArt(t):
    # t from 0 (shut) to 1 (open); the two doors hinge at the outer edges
    sh = [shadow(-24, 12, 48, 8, 0.6, 2), {"rect": [-19, -17, 42, 34], "fill": "#000000", "opacity": 0.4, "blur": 2}]
    sh += bevel(-20, -18, 40, 34, "#5a3a22", 1, 0.5) + woodGrain(-20, -18, 40, 34, 130, horiz=False, o=0.3, n=5)
    sh += bevel(-22, -21, 44, 4, "#7a4e2e", 0.6, 0.45) + bevel(-21, 14, 42, 3, "#4a2e1c", 0.4, 0.4)
    sh += [{"rect": [-17, -15, 34, 28], "fill": {"linear": 90, "stops": ["#050302", "#1a1008"]}},
           {"rect": [-17, -15, 34, 4], "fill": "#000000", "opacity": 0.6, "blur": 1},
           {"rect": [-17, -1, 34, 1.4], "fill": "#3a2414"}]
    w = 17 * (1 - 0.8 * t)
    for side in (-1, 1):
        x = -17 if side < 0 else 17 - w
        sh += bevel(x, -15, w, 28, "#7a4e2e", 0.4, 0.4)
        if w > 6:
            sh += bevel(x + w * 0.18, -12, w * 0.64, 22, "#6b4429", 0.4, 0.3) + woodGrain(x + w * 0.18, -12, w * 0.64, 22, 131 + side, horiz=False, o=0.3, n=2)
        hx = -17.6 if side < 0 else 16.2
        for hy in (-12, 8):
            sh.append({"rect": [hx, hy, 1.4, 3], "radius": 0.3, "fill": {"linear": 0, "stops": ["#e0bb6a", "#7a5a22"]}, "stroke": edge("#4a3010", 0.2)})
    if t < 0.1:
        for kx in (-2.2, 2.2):
            sh += [{"circle": [kx + 0.2, 0.3, 1.1], "fill": "#000000", "opacity": 0.4},
                   {"circle": [kx, 0, 1.1], "fill": {"radial": [kx - 0.3, -0.3, 1.2], "stops": ["#fff1c8", "#e0bb6a", "#7a5a22"]}}]
    return sh


def tileFace(k):
    # k pips in a 3 x 3 grid, filled in reading order
    pts = [(-2, -2), (0, -2), (2, -2), (-2, 0), (0, 0), (2, 0), (-2, 2), (0, 2), (2, 2)]
    return [{"rect": [-3.2, -3.2, 6.4, 6.4], "radius": 0.6, "fill": {"linear": 90, "stops": ["#e8dcc0", "#c8b08a"]}, "stroke": edge("#4a3010", 0.3)}] + \
           [{"circle": [px, py, 0.6], "fill": "#2a1c10"} for (px, py) in pts[:k]]


sym("l5Plaque", [g([hitArea(-12, -12, 24, 24)])])
pl = [g([{"rect": [-12.4, -12.2, 26, 26], "radius": 1.5, "fill": "#000000", "opacity": 0.5, "blur": 1.5}] + bevel(-13, -13, 26, 26, "#5a606e", 1.5, 0.5) +
        [{"rect": [-11, -11, 22, 22], "fill": {"linear": 90, "stops": ["#0e1016", "#1a1e26"]}, "stroke": edge("#0a0c10", 0.3)},
         {"path": "M-12 -12.4 l5 0 M12.4 6 v4", "stroke": {"color": "#d0d6e0", "width": 0.35}, "opacity": 0.6}] +
        rivet(-12, -12, 0.55) + rivet(12, -12, 0.55) + rivet(-12, 12, 0.55) + rivet(12, 12, 0.55))]
# frame 1: the empty socket where the fang goes, rimmed in the fang's bone colour
pl.append(g([{"path": "M-4 -6 q4 -3 8 0 q-1 7 -4 12 q-3 -5 -4 -12 z", "fill": {"linear": 90, "stops": ["#000000", "#1a1610"]}, "stroke": {"color": "#e8dcc0", "width": 0.6}, "opacity": 0.9},
             {"path": "M-2.6 -4.6 q1 5 2.6 9", "stroke": {"color": "#e8dcc0", "width": 0.3}, "fill": "none", "opacity": 0.35}], span=1))
pl.append(inst("l5TileSwap", name="solll2", span=[2, 4]))
pl.append(g([{"rect": [-12, -12, 24, 24], "fill": "none", "stroke": {"color": "#ffd27a", "width": 1}, "opacity": 0.8},
             {"rect": [-14, -14, 28, 28], "fill": "#ffd27a", "opacity": 0.2, "blur": 3}], span=4, ignorePointer=True))
sym("l5Pl", pl, frames=4, rest=True)


def tileChart(x, y):
    # a brass tag above the plaque: the nine tiles as they sit when solved, one pip to nine in reading order
    sh = [{"rect": [x - 7.6, y - 7.4, 16, 16], "radius": 1, "fill": "#000000", "opacity": 0.45, "blur": 1}]
    sh += bevel(x - 8, y - 8, 16, 16, "#b88a3a", 1, 0.35)
    pts = [(-1.3, -1.3), (0, -1.3), (1.3, -1.3), (-1.3, 0), (0, 0), (1.3, 0), (-1.3, 1.3), (0, 1.3), (1.3, 1.3)]
    for k in range(1, 10):
        cx, cy = x - 4.6 + 4.6 * ((k - 1) % 3), y - 4.6 + 4.6 * ((k - 1) // 3)
        sh.append({"rect": [r1(cx - 2.05), r1(cy - 2.05), 4.1, 4.1], "radius": 0.3, "fill": {"linear": 90, "stops": ["#f0d890", "#c8a050"]}, "stroke": edge("#4a3010", 0.2)})
        sh.append({"path": " ".join("M%s %s a0.36 0.36 0 1 0 0.01 0 z" % (r1(cx + px - 0.36), r1(cy + py)) for (px, py) in pts[:k]), "fill": "#2a1c10"})
    sh += nailHead(x, y - 9.4, 0.5) + [{"path": "M%s %s l-3 2 M%s %s l3 2" % (x, y - 9.4, x, y - 9.4), "stroke": {"color": "#2a1c10", "width": 0.3}, "opacity": 0.7}]
    return sh

for nm, th, extra in (("l5Place33", 2, []), ("l5Place3", 6, [inst("l5Pl", name="pl", x=-34, y=-4)])):
    ch = []
    for f in range(1, 8):
        t = 0 if f == 1 else (f - 1) / 6
        ch.append(g(cabinetArt(t), span=f))
    ch.append(inst(pickup(th, 0.28), name="thing%d" % th, y=-2, span=7))
    sym(nm, ch + extra, frames=7, rest=True, cls=nm)

# ---------------------------------------------------------------- the wall box and the medallion (zone 3)
def wallBoxArt(t):
    sh = [shadow(-12, -11, 27, 29, 0.55, 1.5)]
    sh += bevel(-12, -14, 24, 28, "#5a3a22", 1.5, 0.6)
    sh += woodGrain(-12, -14, 24, 28, 31, horiz=False, o=0.35)
    sh += [{"rect": [-10, -12, 20, 24], "fill": {"linear": 90, "stops": ["#070403", "#1a1008"]}},
           {"rect": [-10, -12, 20, 3], "fill": "#000000", "opacity": 0.5, "blur": 0.8}]
    for (cx, cy, dx, dy) in ((-12, -14, 1, 1), (12, -14, -1, 1), (-12, 14, 1, -1), (12, 14, -1, -1)):
        sh.append({"polygon": [cx, cy, cx + 4 * dx, cy, cx, cy + 4 * dy], "fill": {"linear": 90, "stops": ["#e0bb6a", "#7a5a22"]}, "stroke": edge("#4a3010", 0.25)})
        sh += rivet(cx + 1.3 * dx, cy + 1.3 * dy, 0.45, BRASS)
    w = 20 * (1 - 0.85 * t)
    if w > 0.5:
        sh += bevel(-10, -12, w, 24, "#7a4e2e", 0.6, 0.45)
        if w > 8:
            sh += bevel(-10 + w * 0.14, -9.5, w * 0.72, 19, "#6b4429", 0.5, 0.35)
            sh += woodGrain(-10 + w * 0.14, -9.5, w * 0.72, 19, 33, horiz=False, o=0.3, n=3)
        # hinges on the left, where the door swings
        for hy in (-9, 7):
            sh += [{"rect": [-11.2, hy, 3.2, 3], "radius": 0.4, "fill": {"linear": 90, "stops": ["#8f96a6", "#3a3f4b"]}, "stroke": edge("#1a1e26", 0.2)},
                   {"rect": [-11.2, hy + 1.3, 3.2, 0.4], "fill": "#1a1e26", "opacity": 0.6}]
    if t == 0:
        # the brass escutcheon, rubbed bright where the key goes
        sh += [{"ellipse": [4.2, -2.6, 3.6, 5.2], "fill": {"radial": [5.6, -1.8, 3], "stops": ["#f0d890", "#b88a3a", "#7a5a22"]}, "stroke": edge("#4a3010", 0.25)},
               {"circle": [6, -0.8, 0.55], "fill": "#0a0604"}, {"path": "M6 -0.8 v1.8", "stroke": {"color": "#0a0604", "width": 0.5}}] + \
              rivet(6, -2.1, 0.25, BRASS) + rivet(6, 1.9, 0.25, BRASS)
    return sh


wb = [g(wallBoxArt({1: 0, 2: 0.35, 3: 0.7, 4: 1}[f]), span=f) for f in range(1, 5)]
for i, n in enumerate((15, 16, 17, 18)):
    wb.append(inst(pickup(n, 0.17), name="thing%d" % n, x=-4 + 8 * (i % 2), y=-5 + 10 * (i // 2), span=4))
sym("l5Place11", wb, frames=4, rest=True, cls="l5Place11")

md = []
have = []
for f in range(1, 11):
    count = {1: 0, 2: 0, 3: 1, 4: 1, 5: 2, 6: 2, 7: 3, 8: 3, 9: 4, 10: 4}[f]
    moving = f in (2, 4, 6, 8)
    pieces = [15, 16, 17, 18][:count]
    sh = [g0(medallionShapes(pieces, 9))]
    if moving:
        n = [15, 16, 17, 18][count]
        c, rot = QUARTER[n]
        a = math.radians(rot - 45)
        sh.append(g0([{"path": quarterPath(8, rot), "fill": c, "stroke": edge(shade(c, -0.6), 0.5)}], x=4 * math.cos(a), y=4 * math.sin(a)))
    if f >= 9:
        sh.append({"circle": [0, 0, 14], "fill": "#ffd27a", "opacity": 0.3 if f == 9 else 0.18, "blur": 3})
    if f == 10:
        sh = [{"circle": [0, 0, 12], "fill": {"radial": True, "stops": ["#e0bb6a", "#7a5a22"]}, "stroke": edge("#4a3010", 0.6)},
              {"circle": [0, 0, 10], "fill": "#120a06"}, {"circle": [0, 0, 14], "fill": "#ffd27a", "opacity": 0.18, "blur": 3}]
    plain, nested = flat(sh)
    if plain: md.append(g(plain, span=f))
    for s in nested: md.append(dict(s, span=f))
md.append(inst(pickup(12, 0.3), name="thing12", span=10))
sym("l5Place12", md, frames=10, rest=True, cls="l5Place12")

# ---------------------------------------------------------------- the chest (zone 4)
def chestArt(t):
    sh = [shadow(-32, 11, 64, 10, 0.6, 3)]
    sh += bevel(-28, -12, 56, 26, "#6b4429", 2, 0.5)
    for i in range(3):
        sh += woodGrain(-28, -12 + 8.6 * i, 56, 8.6, 100 + i, o=0.4, n=2)
    sh.append({"path": "M-28 -3.4 h56 M-28 5.2 h56", "stroke": {"color": "#1a1008", "width": 0.4}, "opacity": 0.7})
    # iron bands and brass corners, riveted
    sh += [{"rect": [-28, -4.5, 56, 3], "fill": {"linear": 90, "stops": ["#717888", "#3a3f4b", "#22262e"]}, "stroke": edge("#1a1e26", 0.25)},
           {"rect": [-22, -12, 3, 26], "fill": {"linear": 0, "stops": ["#717888", "#3a3f4b", "#22262e"]}, "stroke": edge("#1a1e26", 0.25)},
           {"rect": [19, -12, 3, 26], "fill": {"linear": 0, "stops": ["#717888", "#3a3f4b", "#22262e"]}, "stroke": edge("#1a1e26", 0.25)}]
    for y in (-8, 2, 10):
        sh += rivet(-20.5, y, 0.5) + rivet(20.5, y, 0.5)
    for (cx, cy, dx, dy) in ((-28, 14, 1, -1), (28, 14, -1, -1)):
        sh.append({"polygon": [cx, cy, cx + 5 * dx, cy, cx, cy + 5 * dy], "fill": {"linear": 90, "stops": ["#e0bb6a", "#7a5a22"]}, "stroke": edge("#4a3010", 0.25)})
    sh.append({"path": "M-26 13.4 l6 0 M24 -11.4 l2 0", "stroke": {"color": "#d8b080", "width": 0.35}, "opacity": 0.6})
    if t < 0.15:
        lift = 16 * t
        sh += [{"path": "M-28 %s q28 %s 56 0 v4 h-56 z" % (r1(-12 - lift), r1(-10 + lift * 0.4)),
                "fill": {"linear": 90, "stops": ["#a8744a", "#6b4429", "#4a2e1c"]}, "stroke": edge()},
               {"path": "M-26 %s q26 %s 52 0" % (r1(-11 - lift), r1(-9 + lift * 0.4)), "stroke": {"color": "#d8b080", "width": 0.4}, "fill": "none", "opacity": 0.5},
               {"path": "M-22 %s v4 M19 %s v4" % (r1(-11 - lift - 2), r1(-11 - lift - 2)), "stroke": {"color": "#3a3f4b", "width": 3}, "opacity": 0.9}]
    else:
        # open: the lid stands up behind on its hinges, its underside in shadow; the dark inside between
        h = 28 * t
        lid = [{"polygon": [-28, -12, 28, -12, 26, r1(-12 - h), -26, r1(-12 - h)], "fill": {"linear": 90, "stops": ["#3a2414", "#2e1c12"]}, "stroke": edge()},
               {"polygon": [-24, -12, 24, -12, 22.5, r1(-12 - h * 0.88), -22.5, r1(-12 - h * 0.88)], "fill": {"linear": 90, "stops": ["#22150c", "#3a2414"]}},
               {"rect": [-22, r1(-12 - h), 3, r1(h)], "fill": "#2a2e38"}, {"rect": [19, r1(-12 - h), 3, r1(h)], "fill": "#2a2e38"},
               {"rect": [-27, r1(-12 - h - 1.4), 54, 2.2], "radius": 1, "fill": {"linear": 90, "stops": ["#a8744a", "#5a3a22"]}, "stroke": edge("#1a1008", 0.3)}]
        sh = sh[:1] + lid + sh[1:]
        sh += [{"rect": [-26, -12.6, 52, 3.6], "radius": 0.6, "fill": {"linear": 90, "stops": ["#050302", "#1a1008"]}},
               {"rect": [-28, -13, 56, 1.2], "fill": "#8e5e37", "stroke": edge("#1a1008", 0.3)}]
    if t > 0.5:
        sh.append({"ellipse": [-20, -16, 40, 10], "fill": "#ffd27a", "opacity": 0.25 * t, "blur": 3})
    return sh


sym("l5Latch", [g([{"rect": [-4.4, -4.4, 9, 10], "radius": 1, "fill": "#000000", "opacity": 0.45, "blur": 0.6}] +
                  bevel(-4, -5, 8, 9, "#b88a3a", 1, 0.35) +
                  [{"path": "M-2.6 -3.6 h5.2", "stroke": {"color": "#fff1c8", "width": 0.35}, "opacity": 0.7},
                   {"circle": [0, 0, 1.1], "fill": "#1a1008"}, {"path": "M0 0 l-0.5 2.2 h1 z", "fill": "#1a1008"}] +
                  rivet(-2.8, -3.6, 0.35, BRASS) + rivet(2.8, -3.6, 0.35, BRASS) + rivet(-2.8, 2.6, 0.35, BRASS) + rivet(2.8, 2.6, 0.35, BRASS)),
                g([hitArea(-8, -8, 16, 16)])])
ch = [g(chestArt(min(1, (f - 1) / 9)), span=f) for f in range(1, 12)]
ch += [inst("l5Latch", name="finalf", y=-4, span=[1, 11]), inst(pickup(13, 0.3), name="thing13", y=-18, span=11)]
sym("l5Batt1", ch, frames=11, rest=True, cls="l5Batt1")

# ---------------------------------------------------------------- the door (zone 5)
def lanternArt(lit):
    # an iron lantern on a wall bracket: cap, cage bars, glass, the flame when lit
    sh = [{"path": "M-8 -18 h8 v4", "stroke": {"color": IRON, "width": 1.1}, "fill": "none"},
          {"rect": [-9, -20, 2, 5], "radius": 0.5, "fill": "#22262e"},
          {"polygon": [-6, -10, 0, -14.5, 6, -10], "fill": {"linear": 90, "stops": ["#717888", "#22262e"]}, "stroke": edge("#1a1e26", 0.3)},
          {"rect": [-5, -10, 10, 14], "radius": 1, "fill": "#1a1e26", "stroke": edge("#545a68", 0.6)},
          {"rect": [-3.8, -8.8, 7.6, 11.6], "fill": {"radial": True, "stops": ["#fff1c8", "#ffd27a", "#ff8c2a"]} if lit else {"linear": 90, "stops": ["#3a3f4b", "#22262e"]},
           "opacity": 0.95 if lit else 1},
          {"path": "M-1.3 -8.8 v11.6 M1.3 -8.8 v11.6", "stroke": {"color": "#1a1e26", "width": 0.5}},
          {"rect": [-6, 4, 12, 2], "radius": 0.5, "fill": {"linear": 90, "stops": ["#717888", "#22262e"]}},
          {"path": "M-3 -8 v9", "stroke": {"color": "#ffffff", "width": 0.4}, "opacity": 0.3}]
    if lit:
        sh += [{"path": "M0 1 q-1.6 -2 0 -5 q1.6 3 0 5 z", "fill": "#fffbe8"},
               {"circle": [0, -3, 16 * lit], "fill": "#ffd27a", "opacity": 0.25, "blur": 5}]
    else:
        sh.append({"path": "M0 1 v-2", "stroke": {"color": "#0a0604", "width": 0.6}})
    return sh


sym("l5Moon", [g([{"circle": [0, 0, 9], "fill": {"radial": True, "stops": ["#f6f0d850", "#f6f0d800"]}},
                  {"path": "M2.2 -3.76 A3.87 3.87 0 1 0 2.2 3.76 A4.84 4.84 0 0 1 2.2 -3.76 Z", "fill": {"linear": 90, "stops": ["#fffbe8", "#d8d0b0"]},
                   "stroke": edge("#8a8470", 0.3)}], y=-24)])
vm = [g(lanternArt(0), span=1), g(lanternArt(0.5), span=2), g(lanternArt(1), span=3), inst("l5Moon", name="v", span=[1, 3])]
sym("l5Vam", vm, frames=3, rest=True, cls="l5Vam")


def doorCasing():
    # the frame round the door: jambs and lintel, worn at the edges, its shadow on the wall
    sh = [{"rect": [-36, -48, 74, 98], "fill": "#000000", "opacity": 0.5, "blur": 3}]
    sh += bevel(-38, -52, 8, 98, "#5a3a22", 0.4, 0.5) + bevel(30, -52, 8, 98, "#5a3a22", 0.4, 0.5)
    sh += bevel(-42, -56, 84, 8, "#6b4429", 0.6, 0.6)
    sh += woodGrain(-38, -52, 8, 98, 51, horiz=False, o=0.4, n=2) + woodGrain(30, -52, 8, 98, 52, horiz=False, o=0.4, n=2)
    sh += woodGrain(-42, -56, 84, 8, 53, o=0.4, n=3)
    sh += nailHead(-34, -44, 0.7) + nailHead(34, -44, 0.7) + nailHead(-34, 36, 0.7) + nailHead(34, 36, 0.7)
    sh.append({"rect": [-40, 44, 80, 4], "fill": {"linear": 90, "stops": ["#3a2414", "#1a1008"]}})
    return sh


def doorArt(hatch=0.0, wide=False):
    sh = doorCasing() + [{"rect": [-30, -46, 60, 92], "fill": "#0a0604"}]
    if wide:
        sh += [{"rect": [-28, -42, 56, 88], "fill": {"linear": 90, "stops": ["#22324a", "#0d1320"]}},
               {"circle": [8, -20, 5], "fill": "#f6f0d8"}, {"circle": [8, -20, 14], "fill": "#f6f0d8", "opacity": 0.15, "blur": 4},
               {"path": circlesPath([(-20, -36), (-12, -28), (20, -38), (-22, -14), (16, -6), (-6, -40), (24, -24), (-15, 2)], 0.35), "fill": "#f6f0d8", "opacity": 0.8},
               {"path": "M-28 26 l3 -9 l3 9 z M-22 24 l4 -13 l4 13 z M14 22 l3 -10 l3 10 z M20 24 l4 -14 l4 14 z", "fill": "#0e1a14"},
               {"path": "M-28 30 q20 -12 56 -4 v20 h-56 z", "fill": {"linear": 90, "stops": ["#24382a", "#121c16"]}},
               {"path": "M-4 46 q4 -10 2 -18 q-1 -4 2 -6 l3 0 q-2 3 0 7 q3 8 1 17 z", "fill": "#4a4a40", "opacity": 0.8},
               {"polygon": [-28, -42, -36, -38, -36, 40, -28, 46], "fill": {"linear": 0, "stops": ["#4a2e1c", "#6b4429"]}, "stroke": edge()},
               {"path": "M-35.5 -28 l7 -1.4 M-35.5 30 l7 1.2", "stroke": {"color": "#3a3f4b", "width": 3}},
               {"path": "M-32 -38 v80", "stroke": {"color": "#1a1008", "width": 0.4}, "opacity": 0.7},
               {"rect": [-28, -42, 4, 88], "fill": {"linear": 0, "stops": ["#00000080", "#00000000"]}}]
        return sh
    # the leaf: four boards, each its tone and grain
    for i in range(4):
        c = shade("#6b4429", 0.06 * math.sin(i * 2.1) - 0.02 * i)
        sh += bevel(-28 + 14 * i, -42, 14, 88, c, 0.3, 0.45)
        sh += woodGrain(-28 + 14 * i, -42, 14, 88, 60 + i, horiz=False, o=0.45, n=3)
    sh += knotArt(-17, 14, 1.2) + knotArt(9, -36, 0.9)
    # rubbed paint where hands push it, by the lock
    sh.append({"ellipse": [8, -6, 22, 30], "fill": {"radial": True, "stops": ["#a8744a50", "#a8744a00"]}})
    # iron straps with their rivets, and the strap hinges on the left
    for y in (-30, 28):
        sh += [{"rect": [-28, y, 56, 4], "fill": {"linear": 90, "stops": ["#717888", "#3a3f4b", "#22262e"]}, "stroke": edge("#1a1e26", 0.3)}]
        for rx in (-24, -10, 4, 18):
            sh += rivet(rx, y + 2, 0.8)
        sh += [{"path": "M-31 %s h14 l4 2 l-4 2 h-14 z" % (y - 0.5), "fill": {"linear": 90, "stops": ["#545a68", "#22262e"]}, "stroke": edge("#1a1e26", 0.3)},
               {"rect": [-33, y - 1.5, 3, 7], "radius": 1, "fill": "#3a3f4b", "stroke": edge("#1a1e26", 0.3)}]
        sh += rivet(-24, y + 1.5, 0.8)
    # scratches on the lower boards
    sh.append({"path": "M-20 36 l6 -3 M-14 38 l4 -2 M12 -40 l5 2", "stroke": {"color": "#c89a6a", "width": 0.3}, "opacity": 0.5})
    # the hatch at eye height
    sh += [{"rect": [-10, -24, 20, 18], "radius": 0.5, "fill": {"linear": 90, "stops": ["#545a68", "#22262e"]}, "stroke": edge("#1a1e26", 0.3)},
           {"rect": [-8, -22, 16, 14], "fill": "#120a06", "stroke": edge("#1a1008", 0.6)},
           {"rect": [-8, -22, 16, 3], "fill": "#000000", "opacity": 0.6, "blur": 0.6}]
    for (rx, ry) in ((-9, -23), (9, -23), (-9, -7), (9, -7)):
        sh += rivet(rx, ry, 0.5)
    hw = 16 * (1 - hatch)
    if hw > 0.4:
        sh += bevel(-8, -22, hw, 14, "#7a4e2e", 0.3, 0.4)
        sh += woodGrain(-8, -22, hw, 14, 70, horiz=False, o=0.35, n=2)
        if hw > 4:
            sh += [{"rect": [r1(-8 + hw - 3.5), -16.5, 2.5, 3], "radius": 0.4, "fill": {"linear": 90, "stops": ["#a8aebb", "#3a3f4b"]}, "stroke": edge("#1a1e26", 0.2)}]
    return sh


sym("l5Keyhole", [g([{"rect": [-4.6, -6.6, 10, 14], "radius": 2, "fill": "#000000", "opacity": 0.45, "blur": 0.8}] +
                    bevel(-5, -7, 10, 14, "#8f96a6", 2, 0.4) +
                    [{"path": "M-3.6 -5 q3.6 -1.6 7.2 0", "stroke": {"color": "#e8eef4", "width": 0.5}, "fill": "none", "opacity": 0.7},
                     {"circle": [0, -2, 1.5], "fill": "#05070c"}, {"path": "M0 -2 l-1 4.6 h2 z", "fill": "#05070c"}] +
                    rivet(0, -5.4, 0.5) + rivet(0, 5.4, 0.5)),
                  g([hitArea(-7, -9, 14, 18)])])
sym("l5Handle", [g([{"circle": [0.4, 0.6, 4], "fill": "none", "stroke": {"color": "#000000", "width": 1.8}, "opacity": 0.4},
                    {"circle": [0, -4.2, 1.6], "fill": {"radial": True, "stops": ["#a8aebb", "#3a3f4b"]}, "stroke": edge("#1a1e26", 0.3)},
                    {"circle": [0, 0, 4], "fill": "none", "stroke": {"color": "#545a68", "width": 1.6}},
                    {"path": "M-3.3 -1.6 a3.6 3.6 0 0 1 3.3 -2.2", "stroke": {"color": "#d0d6e0", "width": 0.5}, "fill": "none"},
                    {"path": "M3.6 1.4 a3.8 3.8 0 0 1 -3.4 2.5", "stroke": {"color": "#1a1e26", "width": 0.5}, "fill": "none"}]), g([hitArea(-7, -7, 14, 14)])])
sym("l5Cover", [g([hitArea(-8, -8, 16, 16)])])
ex = [inst("l5Keyhole", name="hitstobj13", span=[1, 18])]
for f in range(2, 19):
    a = (f - 2) / 16
    ex.append(g([{"circle": [0, -2, r1(4 + 6 * math.sin(a * math.pi))], "fill": "#ffd27a", "opacity": r1(0.15 + 0.3 * math.sin(a * math.pi)), "blur": 2}],
                span=f, ignorePointer=True))
ex += [inst("l5Handle", name="hit", y=14, span=[1, 18]), inst("l5Cover", name="blo", y=14, span=[1, 18])]
sym("l5Exit", ex, frames=18, rest=True, cls="l5Exit")

dr = []
for f in range(1, 6):
    dr.append(g(doorArt({1: 0, 2: 0.3, 3: 0.6, 4: 0.85, 5: 1}[f]), span=f))
dr += [inst(pickup(11, 0.22), name="thing11", y=-15, span=5),
       inst("l5Exit", name="vam", x=18, y=2, span=[1, 6]),
       # wide open, the night outside is drawn over where the lock was: the lock went with the leaf
       g(doorArt(wide=True), span=6, ignorePointer=True)]
sym("l5Door", dr, frames=6, rest=True, cls="l5Door")

# Level 5's scene picture `baseImage` and its clips. Run by gen.py.
# Picture coordinates = stage coordinates in the overview.

# ---------------------------------------------------------------- the room
def hsh(*v):
    # a steady pseudo-random 0..1 for a plank, a knot, a board
    x = math.sin(sum(a * b for a, b in zip(v, (12.9898, 78.233, 37.719))) + 0.5) * 43758.5453
    return x - math.floor(x)


WALL_H = 540
KNOTS = {}


def plankGrain(x, w, y0, y1, i):
    # a few wavy grain lines down a plank, bending round its knots; one path for them all
    knots = KNOTS[i]
    dark, light = [], []
    for j in range(5):
        gx = x + w * (0.12 + 0.19 * j + 0.05 * hsh(i, j))
        pts = []
        y = y0
        while y <= y1:
            dx = 0.9 * math.sin(y / (23 + 7 * hsh(i, j, 1)) + j)
            for (kx, ky, kr) in knots:
                d = gx - kx
                if abs(d) < kr * 3.2:
                    dx += (kr * 1.6 if d >= 0 else -kr * 1.6) * math.exp(-((y - ky) / (kr * 2.4)) ** 2) * (1 - abs(d) / (kr * 3.2))
            pts.append((r1(gx + dx), r1(y)))
            y += 12
        d = "M%s %s" % pts[0] + "".join(" L%s %s" % p for p in pts[1:])
        (dark if j % 2 == 0 else light).append(d)
    return [{"path": " ".join(dark), "stroke": {"color": "#1a1008", "width": 0.35}, "fill": "none", "opacity": 0.6},
            {"path": " ".join(light), "stroke": {"color": "#c89a6a", "width": 0.3}, "fill": "none", "opacity": 0.25}]


def knotArt(kx, ky, kr):
    return [{"ellipse": [r1(kx - kr), r1(ky - kr * 1.5), r1(2 * kr), r1(3 * kr)],
             "fill": {"radial": True, "stops": ["#1a1008", "#3a2414", "#5a3a22"]}, "opacity": 0.85},
            {"ellipse": [r1(kx - kr * 1.6), r1(ky - kr * 2.4), r1(3.2 * kr), r1(4.8 * kr)], "fill": "none",
             "stroke": {"color": "#2e1c12", "width": 0.3}, "opacity": 0.5}]


def nailHead(x, y, r=0.9):
    return [{"circle": [r1(x + 0.3), r1(y + 0.4), r1(r)], "fill": "#000000", "opacity": 0.35},
            {"circle": [r1(x), r1(y), r1(r)], "fill": {"radial": True, "stops": ["#a8aebb", "#545a68", "#2a2e38"]}}]


def bevel(x, y, w, h, c, rad=1.0, e=0.5):
    # a timber or metal face lit from the top left: body, a lit top-left lip and a dark bottom-right one
    return [{"rect": [r1(x), r1(y), r1(w), r1(h)], "radius": rad, "fill": {"linear": 90, "stops": [shade(c, 0.18), c, shade(c, -0.3)]}, "stroke": edge(shade(c, -0.7), e)},
            {"path": "M%s %s V%s H%s" % (r1(x + e), r1(y + h - e), r1(y + e), r1(x + w - e)), "stroke": {"color": shade(c, 0.45), "width": r1(e * 1.2)}, "fill": "none", "opacity": 0.7},
            {"path": "M%s %s V%s H%s" % (r1(x + w - e), r1(y + e), r1(y + h - e), r1(x + e)), "stroke": {"color": shade(c, -0.55), "width": r1(e * 1.2)}, "fill": "none", "opacity": 0.7}]


def rivet(x, y, r=0.7, c="#717888"):
    return [{"circle": [r1(x + 0.25), r1(y + 0.3), r1(r)], "fill": "#000000", "opacity": 0.4},
            {"circle": [r1(x), r1(y), r1(r)], "fill": {"radial": [r1(x - r * 0.3), r1(y - r * 0.3), r1(r * 1.2)], "stops": [shade(c, 0.6), c, shade(c, -0.5)]}}]


def woodGrain(x, y, w, h, i, horiz=True, o=0.45, n=4):
    # a board's grain lines (one path), running along it
    ls = []
    for j in range(n):
        if horiz:
            gy = y + h * (j + 0.5 + 0.3 * (hsh(i, j) - 0.5)) / n
            ls.append("M%s %s" % (r1(x + 0.5), r1(gy)) + "".join(" L%s %s" % (r1(x + w * t / 8), r1(gy + 0.25 * h / n * math.sin(t * 1.3 + j + i))) for t in range(1, 9)))
        else:
            gx = x + w * (j + 0.5 + 0.3 * (hsh(i, j) - 0.5)) / n
            ls.append("M%s %s" % (r1(gx), r1(y + 0.5)) + "".join(" L%s %s" % (r1(gx + 0.25 * w / n * math.sin(t * 1.3 + j + i)), r1(y + h * t / 8)) for t in range(1, 9)))
    return [{"path": " ".join(ls), "stroke": {"color": "#1a1008", "width": r1(max(0.15, min(w, h) * 0.012))}, "fill": "none", "opacity": o}]


def circlesPath(pts, r):
    return " ".join("M%s %s a%s %s 0 1 0 %s 0 a%s %s 0 1 0 %s 0 z" % (r1(x - r), r1(y), r, r, r1(2 * r), r, r, r1(-2 * r)) for (x, y) in pts)


def nailField(pts, r):
    # many nail heads as three shapes: their shadows, the heads, the glints
    return [{"path": circlesPath([(x + 0.3, y + 0.4) for (x, y) in pts], r), "fill": "#000000", "opacity": 0.35},
            {"path": circlesPath(pts, r), "fill": "#3a3f4b"},
            {"path": circlesPath([(x - r * 0.25, y - r * 0.25) for (x, y) in pts], r1(r * 0.55)), "fill": "#8f96a6", "opacity": 0.8}]


def roomArt():
    sh = []
    wallNails, floorNails = [], []
    # plank wall: each plank its tone, a rubbed lighter edge, grain and a knot or two, nailed to the rails
    for i in range(34):
        x = i * 38
        n = 1 + (hsh(i, 2) > 0.55)
        KNOTS[i] = [(r1(x + 8 + 22 * hsh(i, k, 3)), r1(60 + 440 * hsh(i, k, 4)), r1(1.6 + 1.8 * hsh(i, k, 5))) for k in range(n)]
    for i in range(34):
        x = i * 38
        c = shade(WOOD, -0.28 + 0.06 * math.sin(i * 1.7) + 0.05 * hsh(i, 9))
        sh.append({"rect": [x, 0, 38, WALL_H], "fill": {"linear": 0, "stops": [shade(c, 0.14), c, c, shade(c, -0.32)]}})
        sh += plankGrain(x, 38, 0, WALL_H, i)
        for k in KNOTS[i]: sh += knotArt(*k)
        sh.append({"rect": [x + 0.3, 0, 1.1, WALL_H], "fill": shade(c, 0.3), "opacity": 0.35})
        sh.append({"rect": [x + 36.4, 0, 1.6, WALL_H], "fill": "#120a06", "opacity": 0.8})
        for ny in (45.5, 205.5):
            wallNails += [(x + 9, ny), (x + 29, ny)]
    sh += nailField(wallNails, 0.9)
    # the moon's cold pool below the window and the lantern's warm one by the door
    sh.append({"rect": [0, 0, 1280, WALL_H], "fill": {"radial": [590, 200, 720], "stops": ["#fff1c818", "#0d132040", "#0d132090"]}})
    sh.append({"ellipse": [380, 150, 420, 420], "fill": {"radial": True, "stops": ["#9fb6d640", "#9fb6d600"]}})
    sh.append({"ellipse": [830, 230, 360, 360], "fill": {"radial": True, "stops": ["#ffb34740", "#ffb34700"]}})
    # floor boards, far edge at the top
    sh.append({"rect": [0, 536, 1280, 264], "fill": {"linear": 90, "stops": ["#2e1c12", "#4a2e1c", "#3a2414", "#2e1c12"]}})
    y, row = 540, 0
    while y < 800:
        bh = 14 + row * 2.2
        c = shade("#4a2e1c", -0.12 + 0.14 * hsh(row, 7))
        sh.append({"rect": [0, r1(y), 1280, r1(bh)], "fill": {"linear": 90, "stops": [shade(c, 0.1), c, shade(c, -0.2)]}, "opacity": 0.75})
        sh.append({"rect": [0, r1(y + bh - 0.9), 1280, 0.9], "fill": "#120a06", "opacity": 0.8})
        sh.append({"rect": [0, r1(y), 1280, 0.5], "fill": "#a8744a", "opacity": 0.25})
        lines = []
        for j in range(3):
            gy = y + bh * (0.25 + 0.25 * j)
            lines.append("M0 %s" % r1(gy) + "".join(" L%d %s" % (xx, r1(gy + 0.6 * math.sin(xx / 37 + j + row))) for xx in range(40, 1281, 40)))
        sh.append({"path": " ".join(lines), "stroke": {"color": "#1a1008", "width": 0.3}, "fill": "none", "opacity": 0.4})
        # board ends, staggered, with their nails
        off = 300 * hsh(row, 8)
        ends = []
        xe = off
        while xe < 1280:
            ends.append("M%s %s v%s" % (r1(xe), r1(y), r1(bh)))
            floorNails += [(xe - 4, y + bh * 0.3), (xe - 4, y + bh * 0.7)]
            xe += 260 + 140 * hsh(row, xe)
        sh.append({"path": " ".join(ends), "stroke": {"color": "#120a06", "width": 0.9}, "fill": "none", "opacity": 0.8})
        y += bh
        row += 1
    sh += nailField(floorNails, 0.7)
    sh.append({"ellipse": [300, 520, 760, 220], "fill": {"radial": True, "stops": ["#ffd27a22", "#ffd27a00"]}})
    # skirting board and its shadow on the floor
    sh.append({"rect": [0, 526, 1280, 14], "fill": {"linear": 90, "stops": ["#6b4429", "#4a2e1c", "#2e1c12"]}})
    sh.append({"rect": [0, 526, 1280, 0.8], "fill": "#a8744a", "opacity": 0.5})
    sh.append({"rect": [0, 540, 1280, 5], "fill": {"linear": 90, "stops": ["#000000a0", "#00000000"]}})
    return sh


def rafter(y, x0, x1):
    # a squared beam: lit top face, grain along it, checks, pegs, and its shadow on the wall
    sh = [{"rect": [x0, y + 8, x1 - x0, 7], "fill": {"linear": 90, "stops": ["#00000080", "#00000000"]}}]
    sh += [{"rect": [x0, y, x1 - x0, 10], "fill": {"linear": 90, "stops": ["#a8744a", "#7a4e2e", "#5a3a22", "#2e1c12"]}, "stroke": edge("#1a1008", 0.5)},
           {"rect": [x0, y, x1 - x0, 1.4], "fill": "#d8b080", "opacity": 0.35}]
    sh += woodGrain(x0, y, x1 - x0, 10, y, o=0.45, n=4)
    checks = " ".join("M%s %s l%s 0.4" % (r1(x0 + (x1 - x0) * hsh(y, j)), r1(y + 3 + 4 * hsh(j, y)), r1(6 + 10 * hsh(y, j, 2))) for j in range(int((x1 - x0) / 60)))
    sh.append({"path": checks, "stroke": {"color": "#120a06", "width": 0.6}, "fill": "none", "opacity": 0.7})
    for px in range(int(x0) + 40, int(x1), 160):
        sh += [{"circle": [px, y + 5, 1.6], "fill": {"radial": True, "stops": ["#8e5e37", "#4a2e1c"]}, "stroke": edge("#1a1008", 0.3)}]
    return sh


def windowArt():
    return [inst("window", args={"w": 140, "h": 170, "wood": DARKWOOD, "stone": "#5a3a22", "moon": 1}, x=520, y=120)]


# ---------------------------------------------------------------- the bow game (zone 1)
BOW = (262, 432)
AIM = math.radians(-16)
STEP = 10           # the arrow's move per frame, shorter than a bat
A_FRAME, F_FRAME = 12, 33    # the arrow's tip meets every bat's course at bow frame 12 and flight frame 33
FLY = 66


def aimPoint(f):
    tail = -10 + STEP * (f - 2)
    tip = tail + 37
    return (BOW[0] + tip * math.cos(AIM), BOW[1] + tip * math.sin(AIM))


P = aimPoint(A_FRAME)
ROOST = [(225 + 36 * n, 349) for n in range(6)]
BENCH_Y = 460
DOWN = [(232 + 38 * n, BENCH_Y - 8) for n in range(6)]


def wingPath(side, up):
    # a bat's wing: three fingers from the wrist, the membrane scalloped between them
    k = side
    wx, wy = 5 * k, r1(up * 0.55 - 1)
    tips = [(11 * k, r1(up)), (12.5 * k, r1(up * 0.45 + 2)), (9 * k, r1(up * 0.1 + 5))]
    d = "M%s -1.5 Q%s %s %s %s" % (1.8 * k, 3.5 * k, r1(up * 0.4 - 2), wx, wy)
    d += " L%s %s" % tips[0]
    d += " Q%s %s %s %s" % (r1(11 * k), r1(up * 0.7 + 2), tips[1][0], tips[1][1])
    d += " Q%s %s %s %s" % (r1(9.6 * k), r1(up * 0.3 + 4.2), tips[2][0], tips[2][1])
    d += " Q%s 4.6 %s 2.2 Z" % (r1(5 * k), r1(1.8 * k))
    bones = "M%s %s L%s %s M%s %s L%s %s M%s %s L%s %s" % (wx, wy, tips[0][0], tips[0][1], wx, wy, tips[1][0], tips[1][1], wx, wy, tips[2][0], tips[2][1])
    return d, bones


def batShapes(pose, flap=0.0, lit=False):
    # pose: hang (asleep under the beam), fly (wings spread), down (on its back)
    body = "#2a2230"
    wing = "#3a2e44"
    if pose == "hang":
        return [{"ellipse": [-3.6, -6, 8, 14], "fill": "#000000", "opacity": 0.3, "blur": 1.2},
                {"path": "M-1.4 -8.4 v-3 M1.4 -8.4 v-3", "stroke": {"color": "#0e0a12", "width": 0.7}},
                {"path": "M0 -8 q-6 1 -5 8 q0.5 5 5 7 q4.5 -2 5 -7 q1 -7 -5 -8 z", "fill": {"linear": 0, "stops": ["#4a3c56", wing, "#1e1826"]}, "stroke": edge("#0e0a12", 0.5)},
                {"path": "M-2.6 -6 q-1 6 2.6 12 M2.6 -6 q1 6 -2.6 12", "stroke": {"color": "#120e18", "width": 0.5}, "fill": "none", "opacity": 0.8},
                {"path": "M-2.4 -3.6 q-0.2 -2 1 -2.6 M2.4 -3.6 q0.2 -2 -1 -2.6", "stroke": {"color": "#6a5a78", "width": 0.35}, "fill": "none", "opacity": 0.7},
                # its head hangs at the bottom: ears down, eyes shut
                {"ellipse": [-2.2, 4.4, 4.4, 3.6], "fill": body},
                {"path": "M-1.8 7.4 l-0.6 1.8 l1.4 -0.9 M1.8 7.4 l0.6 1.8 l-1.4 -0.9", "fill": body},
                {"path": "M-1.4 5.8 q0.5 0.4 1 0 M0.4 5.8 q0.5 0.4 1 0", "stroke": {"color": "#8a7a98", "width": 0.25}, "fill": "none"}]
    if pose == "down":
        return [shadow(-10, 4, 20, 5, 0.5, 1.5),
                {"path": "M0 0 q-7 -6 -11 1 q3 -1 5 2 q2 -2 6 -3 z", "fill": wing, "stroke": edge("#0e0a12", 0.5)},
                {"path": "M0 0 q7 -6 11 1 q-3 -1 -5 2 q-2 -2 -6 -3 z", "fill": wing, "stroke": edge("#0e0a12", 0.5)},
                {"path": "M-1 -1 L-9 -3 M1 -1 L9 -3", "stroke": {"color": "#1a1420", "width": 0.35}},
                {"ellipse": [-3.5, -3, 7, 6], "fill": body},
                {"path": "M-2 -1.5 l1.4 1.4 M-0.6 -1.5 l-1.4 1.4 M0.6 -1.5 l1.4 1.4 M2 -1.5 l-1.4 1.4", "stroke": {"color": "#e8dcc0", "width": 0.5}}]
    up = -6 + 10 * flap
    sh = []
    if lit:
        # lit by the lantern as it crosses the room: a warm rim the eye can follow
        sh.append({"circle": [0, 0, 10], "fill": {"radial": True, "stops": ["#ffd27a40", "#ffd27a00"]}})
    for k in (-1, 1):
        d, bones = wingPath(k, up)
        sh += [{"path": d, "fill": {"linear": 90, "stops": ["#4a3c56", wing, "#241c2c"]}, "stroke": edge("#0e0a12", 0.45)},
               {"path": bones, "stroke": {"color": "#151019", "width": 0.45}, "fill": "none"}]
    sh += [{"ellipse": [-3, -4, 6, 8.4], "fill": {"radial": [-0.8, -2, 5], "stops": ["#4a3c56", body]}, "stroke": edge("#0e0a12", 0.45)},
           {"path": "M-2.2 -3 l-1.1 -3.2 l2.1 1.2 z M2.2 -3 l1.1 -3.2 l-2.1 1.2 z", "fill": body, "stroke": edge("#0e0a12", 0.3)},
           {"path": "M-1.2 4.2 l-0.4 1.6 M1.2 4.2 l0.4 1.6", "stroke": {"color": "#0e0a12", "width": 0.5}},
           {"circle": [-1.1, -1.6, 0.75], "fill": "#ffd27a"}, {"circle": [1.1, -1.6, 0.75], "fill": "#ffd27a"},
           {"circle": [-1.3, -1.8, 0.25], "fill": "#fffbe8"}, {"circle": [0.9, -1.8, 0.25], "fill": "#fffbe8"}]
    return sh


def bez(p0, p1, p2, t):
    return ((1 - t) ** 2 * p0[0] + 2 * t * (1 - t) * p1[0] + t * t * p2[0],
            (1 - t) ** 2 * p0[1] + 2 * t * (1 - t) * p1[1] + t * t * p2[1])


def flightPoint(n, f):
    # frame f of FLY: from the roost down through the aim point at F_FRAME and back up
    R = ROOST[n]
    if f <= F_FRAME:
        t = (f - 1) / (F_FRAME - 1)
        return bez(R, (R[0] - 30 + 12 * n, P[1] + 40), P, t)
    t = (f - F_FRAME) / (FLY - F_FRAME)
    return bez(P, (P[0] + 60 - 8 * n, P[1] - 60), R, t)


sym("l5BatHitArea", [g([hitArea(-9, -8, 18, 14)])])
sym("l5BatHit", [inst(pickup(8, 0.2), name="thing8", x=0, y=-10, span=[2, 3])], frames=3, rest=True)
S[-1]["behaviour"] = "l5BatHit"
for n in range(6):
    fl = []
    for f in range(1, FLY + 1):
        x, y = flightPoint(n, f)
        fl.append(g(batShapes("fly", 0.5 + 0.5 * math.sin(f * 1.1), True), x=r1(x - ROOST[n][0]), y=r1(y - ROOST[n][1]), span=f))
    sym("l5Flight%d" % (n + 1), fl, frames=FLY)
    S[-1]["behaviour"] = "l5Flight"
    down = 10 if n in (0, 2) else 9
    dx, dy = DOWN[n][0] - ROOST[n][0], DOWN[n][1] - ROOST[n][1]
    bc = [g(batShapes("hang"), span=1),
          inst("l5Flight%d" % (n + 1), name="fly", span=2),
          g(batShapes("down"), x=r1(dx), y=r1(dy), span=down),
          inst("l5BatHit", name="ba", x=r1(dx), y=r1(dy), span=down)]
    sym("l5BatClip%d" % (n + 1), bc, frames=down, rest=True)
    S[-1]["behaviour"] = "l5BatFlight"
    sym("l5Bat%d" % (n + 1), [inst("l5BatClip%d" % (n + 1), name="bat")])

# the bow: 1 unloaded, 2 loaded, 3 to 21 the arrow's flight, 22 spent, 23 the game's end
sym("l5ArrowHit", [g([hitArea(29, -4, 9, 8)])])
sym("l5Arrow", [g(arrowShapes(0, 0)), inst("l5ArrowHit", name="hit")])
sym("l5BowLoad", [g([hitArea(-10, -12, 20, 24, True)])])
sym("l5BowFire", [g([hitArea(-16, -26, 36, 52)])])
bw = []
deg = r1(math.degrees(AIM))
for f in range(1, 24):
    drawn = 1 if f == 2 else {3: -0.35, 4: 0.25, 5: -0.15, 6: 0.08}.get(f, 0)
    bw.append(g(bowArt(drawn), rotation=deg, span=f))
    if 3 <= f <= 21:
        # the arrow's streak along the line of the shot, so its flight reads at a glance
        tail = -10 + STEP * (f - 2)
        bw.append(g([{"rect": [r1(tail - STEP * 1.6), -0.9, r1(STEP * 1.6), 1.8], "radius": 0.9,
                      "fill": {"linear": 0, "stops": ["#fff1c800", "#fff1c870"]}}], rotation=deg, span=f, ignorePointer=True))
    if f == 2:
        # the aim: a faint line along the shot and the ring where the bats cross it
        ex, ey = aimPoint(21)
        px, py = r1(P[0] - BOW[0]), r1(P[1] - BOW[1])
        bw.append(g([{"path": "M20 -6 L%s %s" % (r1(ex - BOW[0]), r1(ey - BOW[1])), "stroke": {"color": "#fff1c8", "width": 0.6}, "opacity": 0.35},
                     {"circle": [px, py, 6], "fill": "none", "stroke": {"color": "#ffd27a", "width": 1}, "opacity": 0.75},
                     {"path": "M%s %s h3 M%s %s h-3 M%s %s v3 M%s %s v-3" % (px - 8.5, py, px + 8.5, py, px, py - 8.5, px, py + 8.5),
                      "stroke": {"color": "#ffd27a", "width": 0.8}, "opacity": 0.75}],
                    span=2, ignorePointer=True))
for f in range(2, 22):
    tail = -10 + STEP * (f - 2) if f >= 3 else -10
    bw.append(inst("l5Arrow", name="arro", x=r1(tail * math.cos(AIM)), y=r1(tail * math.sin(AIM)), rotation=deg, span=f))
bw += [inst("l5BowLoad", name="hitstobj7", x=-2, y=0, span=[1, 23]),
       inst("l5BowFire", name="finalf1", span=2),
       inst(pickup(5, 0.22), name="thing5", x=-4, y=20, span=[22, 23])]
sym("l5Bow", bw, frames=23, rest=True, cls="l5Bow")
sym("l5BowTwin", [g(bowArt(0), rotation=deg), g(charmArt(), scale=0.3, x=6, y=12)])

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

# ---------------------------------------------------------------- the picture
sym("l5Target", [g([hitArea(-9, -9, 18, 18)])])
sym("l5Peg", [g([hitArea(-14, -16, 28, 32)])])
sym("l5WoodLedge", [g([{"rect": [-20, -2, 40, 4], "fill": {"linear": 90, "stops": ["#8e5e37", "#4a2e1c"]}, "stroke": edge("#1a1008", 0.5)}])])


def keyShelf():
    # the little shelf the scroll lies on, on two brackets
    sh = [{"rect": [87, 313, 88, 4], "fill": "#000000", "opacity": 0.45, "blur": 1.5}]
    for bx in (92, 164):
        sh += [{"polygon": [bx, 314, bx + 4, 314, bx + 4, 322], "fill": {"linear": 0, "stops": ["#6b4429", "#3a2414"]}, "stroke": edge("#1a1008", 0.3)},
               {"polygon": [bx + 4.5, 315, bx + 6, 315, bx + 6, 323], "fill": "#000000", "opacity": 0.3}]
    sh += bevel(86, 310.5, 88, 4, "#7a4e2e", 0.5, 0.4) + woodGrain(86, 310.5, 88, 4, 160, o=0.4, n=2)
    sh += nailHead(94, 312.5, 0.45) + nailHead(166, 312.5, 0.45)
    return sh


def mountBoard():
    # the board the wall box and the ring are fixed to: two planks, a bevel, four nails, its shadow on the wall
    sh = [{"rect": [866, 282, 72, 38], "radius": 1.5, "fill": "#000000", "opacity": 0.45, "blur": 2.5}]
    for k, (y, h) in enumerate(((279, 19), (298, 19))):
        sh += bevel(864, y, 72, h, shade("#4a2e1c", 0.04 * k), 0.8, 0.5)
        sh += woodGrain(864, y, 72, h, 40 + k, o=0.5, n=5)
    sh.append({"ellipse": [876, 288, 40, 22], "fill": {"radial": True, "stops": ["#ffb34730", "#ffb34700"]}})
    for (nx, ny) in ((867, 282), (933, 282), (867, 314), (933, 314)):
        sh += nailHead(nx, ny, 0.9)
    sh += [{"path": "M864.4 281 l3 -1.6 M935 316.5 l0.8 -2.4", "stroke": {"color": "#a8744a", "width": 0.35}, "opacity": 0.6}]
    return sh


def legArt(x, y, w, h, i):
    return [{"rect": [x + w, y, 3, h], "fill": "#000000", "opacity": 0.3, "blur": 1.5}] + bevel(x, y, w, h, DARKWOOD, 0.4, 0.4) + \
           woodGrain(x, y, w, h, i, horiz=False, o=0.35, n=2) + [shadow(x - 3, y + h - 2, w + 6, 4, 0.6, 1.5)]


def topArt(x, y, w, h, i):
    # a table or bench top: lit lip, grain, a dark band under it
    return [{"rect": [x, y + h, w, 5], "fill": "#000000", "opacity": 0.45, "blur": 2}] + bevel(x, y, w, h, "#7a4e2e", 1, 0.5) + \
           woodGrain(x, y, w, h, i, o=0.45, n=2) + [{"path": "M%s %s h8 M%s %s h5" % (x + w * 0.3, y + 0.6, x + w * 0.7, y + h - 0.6),
                                                   "stroke": {"color": "#d8b080", "width": 0.35}, "opacity": 0.5}]


def bench():
    # the top sits just under the fallen bats, so they lie on it
    y = BENCH_Y - 5
    return [shadow(206, y + 62, 250, 10, 0.5, 3)] + legArt(220, y + 6, 6, 65, 110) + legArt(434, y + 6, 6, 65, 111) + \
           [{"rect": [226, y + 34, 208, 3], "fill": DARKWOOD, "stroke": edge("#1a1008", 0.3)}] + topArt(210, y, 240, 6, 112) + \
           nailHead(223, y + 3, 0.5) + nailHead(437, y + 3, 0.5)


def doorSteps():
    # the back door stands on a landing: three steps down to the floor
    sh = [{"rect": [1004, 462, 112, 80], "fill": "#000000", "opacity": 0.4, "blur": 3}]
    for i in range(3):
        y, x0, w = 462 + 25 * i, 1012 - 8 * i, 96 + 16 * i
        sh += bevel(x0, y, w, 5, "#7a4e2e", 0.6, 0.4) + woodGrain(x0, y, w, 5, 170 + i, o=0.4, n=2)
        sh += [{"rect": [x0 + 2, y + 5, w - 4, 20], "fill": {"linear": 90, "stops": ["#2e1c12", "#3a2414"]}, "stroke": edge("#1a1008", 0.3)},
               {"rect": [x0 + 2, y + 5, w - 4, 3], "fill": "#000000", "opacity": 0.5, "blur": 1}]
        sh += nailHead(x0 + 5, y + 2.5, 0.5) + nailHead(x0 + w - 5, y + 2.5, 0.5)
    sh.append({"ellipse": [996, 530, 140, 16], "fill": "#000000", "opacity": 0.45, "blur": 3})
    return sh


def rugWeave(x, y, w, h):
    # the rug's weave and its worn pile, seen near when the crates are looked at
    ls, ws = [], []
    t = 0.08
    while t < 1.0:
        yy = y + h * t
        f = (t - 0.06) / 0.99
        x0, x1 = x + w * (0.08 - 0.09 * f) + 6, x + w * (0.92 + 0.09 * f) - 6
        ls.append("M%s %s H%s" % (r1(x0), r1(yy), r1(x1)))
        t += 0.022 + 0.02 * t
    for k in range(1, 40):
        u = k / 40
        ws.append("M%s %s L%s %s" % (r1(x + w * (0.08 + 0.84 * u)), r1(y + h * 0.07), r1(x + w * (-0.01 + 1.02 * u)), r1(y + h * 1.04)))
    return [{"path": " ".join(ls), "stroke": {"color": "#000000", "width": 0.35}, "fill": "none", "opacity": 0.22},
            {"path": " ".join(ws), "stroke": {"color": "#f2e4c4", "width": 0.25}, "fill": "none", "opacity": 0.08},
            {"polygon": [x + w * 0.08, y + h * 0.06, x + w * 0.92, y + h * 0.06, x + w * 0.93, y + h * 0.12, x + w * 0.07, y + h * 0.12], "fill": "#000000", "opacity": 0.25},
            {"ellipse": [x + w * 0.3, y + h * 0.1, w * 0.4, h * 0.5], "fill": {"radial": True, "stops": ["#ffd27a18", "#ffd27a00"]}}]


def pelt(cx, cy):
    # a hide stretched on a frame of poles, lashed at the corners
    sh = [{"path": "M%s %s q28 -14 56 0 q10 22 4 44 q6 16 -6 30 q-26 10 -52 0 q-12 -14 -6 -30 q-6 -22 4 -44 z" % (cx - 28 + 3, cy - 36 + 4),
           "fill": "#000000", "opacity": 0.4, "blur": 3}]
    for (x0, y0, x1, y1) in ((cx - 40, cy - 44, cx + 40, cy - 44), (cx - 40, cy + 44, cx + 40, cy + 44), (cx - 36, cy - 50, cx - 36, cy + 50), (cx + 36, cy - 50, cx + 36, cy + 50)):
        sh += [{"path": "M%s %s L%s %s" % (x0, y0, x1, y1), "stroke": {"color": "#2e1c12", "width": 3.4, "cap": "round"}},
               {"path": "M%s %s L%s %s" % (x0, y0, x1, y1), "stroke": {"color": "#8e6e48", "width": 2.2, "cap": "round"}},
               {"path": "M%s %s L%s %s" % (x0 + 0.5, y0 - 0.5, x1 + 0.5, y1 - 0.5), "stroke": {"color": "#c8a878", "width": 0.5}, "opacity": 0.6}]
    pts = [(-6, -38), (6, -38), (14, -30), (32, -42), (26, -22), (28, 0), (26, 22), (32, 42), (14, 32), (0, 36), (-14, 32), (-32, 42), (-26, 22), (-28, 0), (-26, -22), (-32, -42), (-14, -30)]
    hide = "M%s %s" % (cx + pts[0][0], cy + pts[0][1]) + "".join(" L%s %s" % (cx + x, cy + y) for (x, y) in pts[1:]) + " Z"
    sh[0] = {"path": hide, "fill": "#000000", "opacity": 0.4, "blur": 3}
    sh += [{"path": hide, "fill": {"radial": [cx - 6, cy - 10, 52], "stops": ["#c09a6c", "#8a6440", "#5a3e26"]}, "stroke": {"color": "#3a2414", "width": 0.8, "join": "round"}},
           {"path": "M%s %s q-1 34 0 68" % (cx, cy - 34), "stroke": {"color": "#4a3020", "width": 6}, "fill": "none", "opacity": 0.3, "blur": 2},
           {"path": " ".join("M%s %s q2 3 1 6" % (r1(cx - 20 + 8 * (k % 6)), r1(cy - 22 + 11 * (k // 6))) for k in range(24)),
            "stroke": {"color": "#3a2414", "width": 0.5}, "fill": "none", "opacity": 0.3}]
    for (lx, ly) in ((32, -42), (32, 42), (-32, 42), (-32, -42), (0, -38)):
        px, py = (36 if lx > 0 else -36 if lx < 0 else 0), (44 if ly > 0 else -44)
        sh.append({"path": "M%s %s L%s %s" % (cx + lx, cy + ly, cx + px, cy + py), "stroke": {"color": "#d8c39a", "width": 0.7}})
    return sh


def snowshoes(cx, cy):
    # a pair of snowshoes hung on one peg, crossed
    sh = []
    for rot in (-14, 14):
        a = math.radians(rot)
        ca, sa = math.cos(a), math.sin(a)
        def P(x, y): return (r1(cx + x * ca - y * sa), r1(cy + 6 + x * sa + y * ca))
        out = "M%s %s" % P(0, -40) + " Q%s %s %s %s" % (P(16, -38) + P(15, -10)) + " Q%s %s %s %s" % (P(12, 18) + P(0, 40)) + \
              " Q%s %s %s %s" % (P(-12, 18) + P(-15, -10)) + " Q%s %s %s %s Z" % (P(-16, -38) + P(0, -40))
        lace = " ".join("M%s %s L%s %s" % (P(-12 + 3 * k, -28) + P(-12 + 3 * k, 16)) for k in range(9)) + " " + \
               " ".join("M%s %s L%s %s" % (P(-13, -28 + 5.5 * k) + P(13, -28 + 5.5 * k)) for k in range(9))
        sh += [{"path": out, "fill": "none", "stroke": {"color": "#000000", "width": 3}, "opacity": 0.35, "blur": 1.5},
               {"path": lace, "stroke": {"color": "#c8b08a", "width": 0.4}, "opacity": 0.55},
               {"path": out, "fill": "none", "stroke": {"color": "#8e5e37", "width": 2.2}},
               {"path": out, "fill": "none", "stroke": {"color": "#d8b080", "width": 0.5}, "opacity": 0.6},
               {"path": "M%s %s L%s %s" % (P(-13, 18) + P(13, 18)), "stroke": {"color": "#6b4429", "width": 1.4}}]
    sh += nailHead(cx, cy - 30, 1.1) + [{"path": "M%s %s l-4 6 M%s %s l4 6" % (cx, cy - 30, cx, cy - 30), "stroke": {"color": "#963a2b", "width": 0.8}}]
    return sh


def firewood(x, y):
    # a stack of split logs by the wall, end grain towards the room
    sh = [shadow(x - 6, y + 44, 132, 14, 0.55, 4)]
    rows = ((0, 40, 6), (8, 26, 5), (16, 12, 4))
    for (dx, dy, n) in rows:
        for k in range(n):
            lx, ly = x + dx + 20 * k + 10, y + dy
            r = 9.5 + 1.2 * hsh(k, dy)
            sh += [{"circle": [r1(lx), r1(ly), r1(r)], "fill": {"radial": [r1(lx - 2), r1(ly - 2), r1(r * 1.2)], "stops": ["#c8a070", "#a07850", "#5a3a22"]}, "stroke": edge("#2e1c12", 0.8)},
                   {"path": "M%s %s a%s %s 0 1 0 0.1 0 M%s %s a%s %s 0 1 0 0.1 0" % (r1(lx - r * 0.55), r1(ly), r1(r * 0.55), r1(r * 0.55), r1(lx - r * 0.25), r1(ly), r1(r * 0.25), r1(r * 0.25)),
                    "stroke": {"color": "#6b4429", "width": 0.5}, "fill": "none", "opacity": 0.6},
                   {"path": "M%s %s l%s %s" % (r1(lx), r1(ly), r1(r * 0.8), r1(-r * 0.4)), "stroke": {"color": "#3a2414", "width": 0.6}, "opacity": 0.6}]
    return sh


def antlers():
    # the lodge's trophy: a pair of antlers on a carved shield, its shadow on the wall
    sh = [{"path": "M774 120 q12 -2 24 0 q0 18 -12 28 q-12 -10 -12 -28 z", "fill": "#000000", "opacity": 0.4, "blur": 2.5}]
    sh += [{"path": "M772 116 q12 -2 24 0 q0 18 -12 28 q-12 -10 -12 -28 z", "fill": {"linear": 90, "stops": ["#8e5e37", "#4a2e1c"]}, "stroke": edge("#1a1008", 0.5)},
           {"path": "M775 119 q9 -1.5 18 0 q-1 13 -9 21", "stroke": {"color": "#d8b080", "width": 0.5}, "fill": "none", "opacity": 0.5}]
    for k in (-1, 1):
        bx = 784 + 3 * k
        d = "M%s 122 q%s -10 %s -26 M%s 110 q%s -2 %s -8 M%s 102 q%s 0 %s -9 M%s 98 q%s -6 %s -4" % (
            bx, 8 * k, 18 * k, bx + 10 * k, 4 * k, 3 * k, bx + 15 * k, -5 * k, -8 * k, bx + 17 * k, 6 * k, 10 * k)
        sh += [{"path": d, "stroke": {"color": "#000000", "width": 3}, "fill": "none", "opacity": 0.3, "blur": 1.5},
               {"path": d, "stroke": {"color": "#c8b08a", "width": 2.2, "cap": "round"}, "fill": "none"},
               {"path": d, "stroke": {"color": "#f2e4c4", "width": 0.7, "cap": "round"}, "fill": "none", "opacity": 0.6}]
    sh += [{"ellipse": [780, 118, 8, 7], "fill": {"radial": True, "stops": ["#8e7a5a", "#4a3a28"]}}] + nailHead(784, 134, 0.8)
    return sh


def wainscot():
    # a chair rail along the wall, the lower boards darker
    return [{"rect": [0, 470, 1280, 56], "fill": {"linear": 90, "stops": ["#0d132030", "#0d132060"]}},
            {"rect": [0, 472, 1280, 3], "fill": "#000000", "opacity": 0.4, "blur": 1.5}] + bevel(0, 467, 1280, 5, "#6b4429", 0.4, 0.4) + \
           woodGrain(0, 467, 1280, 5, 180, o=0.4, n=2)


def table():
    return [shadow(690, 566, 300, 14, 0.5, 4)] + legArt(712, 510, 8, 60, 120) + legArt(960, 510, 8, 60, 121) + \
           [{"rect": [720, 512, 240, 6], "fill": {"linear": 90, "stops": ["#4a2e1c", "#2e1c12"]}, "stroke": edge("#1a1008", 0.3)}] + \
           topArt(700, 502, 280, 8, 122) + nailHead(716, 506, 0.6) + nailHead(964, 506, 0.6)


scene = [g(roomArt())] + windowArt() + [
    g(rafter(326, 150, 520) + rafter(40, 0, 1280) + rafter(200, 0, 513) + rafter(200, 667, 1280)),
    glow(590, 200, 360, 0.22),
    g(wainscot() + [{"rect": [0, 0, 1280, 40], "fill": {"linear": 90, "stops": ["#0d1320c0", "#0d132040"]}}] + antlers() + doorSteps() +
      pelt(340, 118) + snowshoes(1200, 150) + firewood(60, 580)),
    g(bench()), g(table()),
    # the shelf under the key row, and the wall box's board
    g(keyShelf() + mountBoard() + tileChart(746, 460)),
    # the peg where the bow hangs
    g([{"ellipse": [BOW[0] - 5, BOW[1] - 6, 11, 13], "fill": "#000000", "opacity": 0.4, "blur": 1.2}] +
      bevel(BOW[0] - 5.5, BOW[1] - 7, 11, 14, "#4a2e1c", 2, 0.4) + nailHead(BOW[0], BOW[1] - 5, 0.5) + nailHead(BOW[0], BOW[1] + 5, 0.5) +
      [{"circle": [BOW[0] + 0.6, BOW[1] + 0.8, 2.6], "fill": "#000000", "opacity": 0.5, "blur": 0.6},
       {"circle": [BOW[0], BOW[1], 2.6], "fill": {"radial": [BOW[0] - 0.8, BOW[1] - 0.8, 3], "stops": ["#c89a6a", "#8e5e37", "#3a2414"]}, "stroke": edge("#1a1008", 0.3)},
       {"path": "M%d %d h10" % (BOW[0] - 5, BOW[1] + 18), "stroke": {"color": "#3a2414", "width": 2}}]),
    # the rug before the crates
    inst("rug", args={"w": 300, "h": 60}, x=390, y=640, ignorePointer=True),
    g(rugWeave(390, 640, 300, 60), ignorePointer=True),
    inst("l5KeyRow1", name="keyrow1", x=KROW[0] - 19, y=KROW[1]),
    inst("l5KeyRow2", name="keyrow2", x=KROW[0] + 19, y=KROW[1]),
    inst(pickup(1, 0.16), name="thing1", x=150, y=309),
    inst("l5Place1", name="place1", x=470, y=600),
    inst("l5Place2", name="place2", x=610, y=600),
    inst("l5Target", name="hitstobj1", x=470, y=601),
    inst("l5Target", name="hitstobj2", x=610, y=601),
    inst("l5Place3", name="place3", x=780, y=486),
    inst("l5Place33", name="place33", x=900, y=486),
    inst("l5Target", name="hitstobj3", x=746, y=482, scale=1.2),
    inst("l5Place11", name="place11", x=882, y=298),
    inst("l5Target", name="hitstobj11", x=882, y=298, scale=0.8),
    inst("l5Place12", name="place12", x=918, y=298),
    inst("l5Target", name="hitstobj12", x=918, y=298, scale=0.9),
    inst("l5Batt1", name="batt1", x=700, y=566),
    inst("l5Vam", name="vam", x=996, y=410),
    inst("l5Door", name="fdoor", x=1060, y=414),
    inst("l5Peg", name="hitstobj6", x=BOW[0], y=BOW[1]),
    inst("l5BowTwin", name="vill1", x=BOW[0] - 2, y=BOW[1] + 2),
    inst("l5Bow", name="vill", x=BOW[0], y=BOW[1]),
]
for n in range(6):
    scene.append(inst("l5Bat%d" % (n + 1), name="bat%d" % (n + 1), x=ROOST[n][0], y=ROOST[n][1]))
sym("l5Scene", scene, cls="l5Scene")

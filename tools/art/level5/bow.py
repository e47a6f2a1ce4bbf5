# Level 5's bow game in zone 1: the bow, the arrow's path, the bats roosting, flying and down.
# Run by gen.py after room.py.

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

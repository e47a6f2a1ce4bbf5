# Level 5's scene picture `baseImage`: the props of room.py, bow.py and props.py laid out
# as one picture. Run by gen.py last of the scene files.
# Picture coordinates = stage coordinates in the overview.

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

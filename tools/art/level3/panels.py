# Level 3's examine panels, what each shows, and the four puzzle clips. Run by gen.py.
# A panel's origin is where the level slides it to (573, 337 when open).
PW, PH = 560, 480
PX, PY = -243, -250
CX, CY = PX + PW / 2, PY + PH / 2 + 4


def panel(k, objj, extra=(), cls=None):
    ch = [inst("panel", args={"w": PW, "h": PH, "wood": "#4a2e1c"}, x=PX, y=PY)]
    if objj: ch.append(inst(objj, name="objj", x=CX, y=CY))
    ch += list(extra)
    ch.append(inst("closeButton", name="close%d" % k, x=PX + PW - 26, y=PY + 26))
    return sym("l3Panel%d" % k, ch, cls=cls)


sym("l3Press", [g([hitArea(-110, -110, 220, 220)])])
sym("l3PanelHit", [g([hitArea(-40, -30, 80, 60)])])

# panel 1: the book, shut with a brass clasp; item 5 opens the clasp, and inside lies item 8
bk = []
for f in range(1, 5):
    t = {1: 0, 2: 0.3, 3: 0.7, 4: 1}[f]
    if f < 4:
        bk.append(g(tr(bookArt(), 0, 0, 5.2), span=f))
        if f >= 2:
            bk.append(g([{"rect": [r1(40 + 20 * t), -24, 64, 36], "radius": 6, "fill": "#e0bb6a", "opacity": r1(0.3 * t), "blur": 6}], span=f))
    else:
        bk.append(g(tr(bookArt(1, 1), 0, 0, 5.2), span=4))
        # the page shows the hatch high on the wall and a bone key
        bk.append(g([{"rect": [-96, -46, 60, 44], "stroke": {"color": INK, "width": 1.6}, "fill": "none"},
                     {"path": "M-96 -24 h60 M-96 -10 h60", "stroke": {"color": INK, "width": 0.8}, "opacity": 0.6},
                     {"circle": [-66, -24, 4], "stroke": {"color": INK, "width": 1.2}, "fill": "none"}], span=4))
bk.append(inst(pickup(8, 1.6), name="thing8", x=60, y=10, span=4))
sym("l3BookContent", bk, frames=4, rest=True, cls="l3BookContent")
panel(1, "l3BookContent", extra=[inst("l3PanelHit", name="hitstobj22", x=CX + 70, y=CY - 4)])

# panel 2: the scroll; a click unrolls it, and the ring lies within
sc = [g(tr(scrollArt(), 0, 0, 6), span=1), inst("l3Press", name="zs1", span=1),
      g(tr(scrollArt(1, 1), 0, 0, 6), span=2),
      inst(pickup(12, 1.5), name="thing12", x=0, y=-10, span=2)]
sym("l3ScrollContent", sc, frames=2, rest=True, cls="l3ScrollContent")
panel(2, "l3ScrollContent")

# panel 3: the locket; opened, it shows the picture the tiles must make
lk = [g(tr(locketArt(), 0, 0, 6), span=1), inst("l3Press", name="zs1", span=1),
      g(tr(locketArt(1, 1), 0, 0, 6.5), span=2)]
sym("l3LocketContent", lk, frames=2, rest=True, cls="l3LocketContent")
panel(3, "l3LocketContent")

# panel 4: the tinderbox; opened, its flint and steel are ready for the ghost's candle
tb = [g(tr(tinderArt(), 0, 0, 6), span=1), inst("l3Press", name="zs1", span=1),
      g(tr(tinderArt(1, 1), 0, 0, 6), span=2)]
sym("l3TinderContent", tb, frames=2, rest=True, cls="l3TinderContent")
panel(4, "l3TinderContent")

# ---------------------------------------------------------------- the dial lock (zone 2): four dials of signs
sym("puzz1", [g([{"rect": [-34, -20, 68, 28], "radius": 2, "fill": {"linear": 90, "stops": ["#6b4429", "#4a2e1c", "#2e1c12"]}, "stroke": {"color": "#1a1008", "width": 1}},
                 {"rect": [-34, -24, 68, 6], "radius": 2, "fill": {"linear": 90, "stops": ["#8e5e37", "#6b4429"]}},
                 *grain(-34, -18, 68, 26, 9, c="#1a1008", px=0.1, seed=21), *grain(-34, -24, 68, 6, 2, c="#2e1c12", px=0.1, seed=22),
                 *wornEdge(-34, -24, 68, 32, 0.1),
                 # a brass ring round each dial, and the pointer above it that reads the face
                 *[{"circle": [x, -6, 7.4], "fill": "none", "stroke": {"color": "#b88a3a", "width": 0.8}} for x in (-24, -8, 8, 24)],
                 *[{"polygon": [x - 1.4, -15.6, x + 1.4, -15.6, x, -13.4], "fill": "#e0bb6a", "stroke": {"color": "#4a3010", "width": 0.2}} for x in (-24, -8, 8, 24)],
                 *nails([(-31, -15), (31, -15), (-31, 5), (31, 5)], 0.8, "#b88a3a")]),
              inst("dialSymbols", name="s1", args={"r": 6.5}, x=-24, y=-6),
              inst("dialSymbols", name="s2", args={"r": 6.5}, x=-8, y=-6),
              inst("dialSymbols", name="s3", args={"r": 6.5}, x=8, y=-6),
              inst("dialSymbols", name="s4", args={"r": 6.5}, x=24, y=-6)], cls="puzz1")

# ---------------------------------------------------------------- the tile swap (zone 6): the chest's lid of twelve tiles
sym("puzz2", [g([{"rect": [-3, -3, 4 * TILE + 6, 3 * TILE + 6], "radius": 2, "fill": "#1a1008"}])] +
             [inst("l3Tile", name="s%d" % k, x=((k - 1) % 4) * TILE, y=((k - 1) // 4) * TILE) for k in range(1, 13)], cls="puzz2")

# ---------------------------------------------------------------- the crow game (zone 7): crows peek from the holes; the sling shoots
HOLES = [(-48 + 48 * i, -16) for i in range(3)]


def crowArt(x, y, up, hit=False):
    if up <= 0: return []
    yy = y - 8 * up
    # a crow peeking from its hole: layered wing feathers, a lit crown, the beak's ridge, a wet eye
    sh = [{"ellipse": [x - 9, yy - 6, 18, 16], "fill": {"linear": 90, "stops": ["#3a3040", "#1a1420"]}},
          {"path": "M%s %s q4 3 8 2 M%s %s q4 3 9 2 M%s %s q4 2 7 2" % (x - 8, yy - 1, x - 8, yy + 2, x - 7, yy + 5), "stroke": {"color": "#5a5068", "width": 0.4}, "fill": "none", "opacity": 0.8},
          {"path": "M%s %s q2 -3 6 -3" % (x - 6, yy - 3), "stroke": {"color": "#6a6080", "width": 0.5}, "fill": "none", "opacity": 0.6},
          {"circle": [x, yy - 8, 6], "fill": {"radial": [x - 2, yy - 11, 8], "stops": ["#4a4058", "#2a2030", "#141018"]}},
          {"path": "M%s %s q1 -2 3 -2 M%s %s q1.4 -1.6 3 -1.4" % (x - 3, yy - 12, x - 1, yy - 13), "stroke": {"color": "#6a6080", "width": 0.35}, "fill": "none"},
          {"polygon": [x + 4, yy - 9, x + 11, yy - 7, x + 4, yy - 5], "fill": {"linear": 90, "stops": ["#e0bb6a", "#7a5a22"]}},
          {"path": "M%s %s L%s %s" % (x + 4, yy - 7, x + 10.4, yy - 7), "stroke": {"color": "#4a3010", "width": 0.3}, "fill": "none"},
          {"circle": [x + 2, yy - 10, 1.3], "fill": "#ffd27a"}, {"circle": [x + 2.2, yy - 10.5, 0.6], "fill": "#1a1008"},
          {"circle": [x + 1.7, yy - 10.6, 0.3], "fill": "#ffffff"},
          {"path": "M%s %s l-1 2 M%s %s l0 2.2 M%s %s l1 2" % (x - 3, yy + 9, x - 2, yy + 9, x - 1, yy + 9), "stroke": {"color": "#b88a3a", "width": 0.4}, "fill": "none"}]
    if hit:
        sh = [{"path": "M%d %d q6 -6 12 0 M%d %d q4 -8 10 -2" % (x - 8, y - 4, x - 2, y - 8), "stroke": {"color": "#2a2030", "width": 1.5}, "fill": "none"},
              {"ellipse": [x - 4, y - 3, 8, 4], "fill": "#2a2030", "opacity": 0.6}]
    return sh


def crowTarget(i):
    x, y = 0, 0
    ch = [g(crowArt(x, y, 0), span=1), g(crowArt(x, y, 1), span=2), g(crowArt(x, y, 1, True), span=3),
          g([hitArea(-16, -22, 32, 28)])]
    return sym("l3Crow%d" % i, ch, frames=3, rest=True)


for i in range(1, 4): crowTarget(i)

SHOTS = {1: (2, 2, 28, 59), 2: (63, 63, 84, 115), 3: (118, 119, 157, 195)}
SLING = (0, 22)
gh = []
for f in range(1, 196):
    shot = next((k for k, (s, b, t, l) in SHOTS.items() if s <= f <= l), 0)
    sh = tr(slingArt(), SLING[0], SLING[1], 0.5)
    if shot:
        s, b, t, l = SHOTS[shot]
        hx, hy = HOLES[shot - 1]
        if f <= t:
            u = (f - s) / max(1, t - s)
            sx, sy = lerp(SLING[0], hx, u), lerp(SLING[1] - 8, hy - 6, u) - 10 * math.sin(math.pi * u)
            sh.append({"circle": [r1(sx), r1(sy), 2.2], "fill": "#8f96a6", "stroke": {"color": "#2a2e38", "width": 0.5}})
        else:
            u = (f - t) / max(1, l - t)
            sh.append({"circle": [r1(hx + 10 * u), r1(hy - 6 + 14 * u), 2], "fill": "#8f96a6", "opacity": r1(1 - u)})
    gh.append(g(sh, span=f))
sym("l3Shooter", gh, frames=195, rest=True)
sym("puzz3", [inst("l3Crow%d" % i, name="s%d" % i, x=HOLES[i - 1][0], y=HOLES[i - 1][1]) for i in range(1, 4)] +
             [inst("l3Shooter", name="ghr")], cls="puzz3")

# ---------------------------------------------------------------- the egg box (zone 8): six cups joined like a star, the goal painted on the lid
EGG_C = {2: ("#e8dcc0", "dots"), 3: ("#8fd0e0", "band"), 4: ("#e06a8a", "zig"), 5: ("#a8d08f", "star"), 6: ("#e0bb6a", "plain")}
HEX_R = 18
CUPS = {k: (r1(-22 + HEX_R * math.cos(math.pi / 2 + (k - 1) * math.pi / 3)), r1(HEX_R * math.sin(math.pi / 2 + (k - 1) * math.pi / 3) * -1)) for k in range(1, 7)}


def eggArt(f, k=1.0):
    if f < 2: return []
    c, mark = EGG_C[f]
    sh = [{"ellipse": [-5, -7, 10, 13], "fill": {"radial": [-2, -3, 9], "stops": [shade(c, 0.5), c, shade(c, -0.45)]}, "stroke": {"color": shade(c, -0.7), "width": 0.5}}]
    if mark == "dots":
        sh += [{"circle": [x, y, 0.9], "fill": "#5c2f4e"} for (x, y) in ((-2, -2), (2, 0), (-1, 3), (2, -4))]
    elif mark == "band":
        sh += [{"rect": [-5, -1, 10, 2.4], "fill": "#22334c"}]
    elif mark == "zig":
        sh += [{"path": "M-4.5 0 l1.5 -2 l1.5 2 l1.5 -2 l1.5 2 l1.5 -2 l1.5 2", "stroke": {"color": "#4a1a2e", "width": 0.8}, "fill": "none"}]
    elif mark == "star":
        sh += [{"path": "M0 -3 l1 2 l2 0.3 l-1.5 1.4 l0.4 2 l-1.9 -1 l-1.9 1 l0.4 -2 l-1.5 -1.4 l2 -0.3 z", "fill": "#2f4a3a"}]
    return tr(sh, 0, 0, k)


def tokenSymbol(name, k, cls=None):
    ch = []
    for f in range(1, 7):
        ch.append(g(eggArt(f, k), span=f))
    ch.append(g([hitArea(-7 * k, -8 * k, 14 * k, 16 * k, True)]))
    return sym(name, ch, frames=6, rest=True)


tokenSymbol("l3EggCell", 1.0)
tokenSymbol("l3EggGoal", 0.55)
sym("l3Layer", [])
sym("l3ResetButton", [g([{"circle": [0, 0, 5], "fill": {"radial": True, "stops": ["#e0bb6a", "#7a5a22"]}, "stroke": {"color": "#4a3010", "width": 0.8}},
                         {"path": "M-2.5 -1 a2.8 2.8 0 1 0 2.5 -1.8 M0 -3.8 l0.3 2 l-2 0.2", "stroke": {"color": INK, "width": 0.7}, "fill": "none"}]),
                      g([hitArea(-6, -6, 12, 12, True)])])
eb = [g([shadow(-46, 16, 92, 10, 0.5, 3),
         {"rect": [-46, -24, 92, 46], "radius": 4, "fill": {"linear": 90, "stops": ["#8e5e37", "#4a2e1c"]}, "stroke": {"color": "#1a1008", "width": 1}},
         # the grooves the eggs roll along: the ring and its three long diagonals
         {"path": " ".join("M%s %s L%s %s" % (CUPS[a][0], CUPS[a][1], CUPS[b][0], CUPS[b][1]) for a, b in ((1, 2), (2, 3), (3, 4), (4, 5), (5, 6), (6, 1), (1, 4), (2, 5), (3, 6))),
          "stroke": {"color": "#2e1c12", "width": 2.2}, "fill": "none"}] +
        [{"circle": [CUPS[k][0], CUPS[k][1], 6.5], "fill": "#1a1008", "stroke": {"color": "#a06a3c", "width": 0.8}} for k in range(1, 7)] +
        # the lid's painted goal, on parchment
        [{"rect": [6, -21, 36, 36], "radius": 2, "fill": "#f2e4c4", "stroke": {"color": "#cdb383", "width": 0.8}}] +
        [{"circle": [24 + 0.45 * (CUPS[k][0] + 22), -3 + 0.45 * CUPS[k][1], 3.2], "fill": "#d8c39a"} for k in range(1, 7)])]
eb += [inst("l3EggCell", name="s%d" % k, x=CUPS[k][0], y=CUPS[k][1]) for k in range(1, 7)]
eb += [inst("l3EggGoal", name="ss%d" % k, x=r1(24 + 0.45 * (CUPS[k][0] + 22)), y=r1(-3 + 0.45 * CUPS[k][1])) for k in range(1, 7)]
eb += [inst("l3Layer", name="p1"), inst("l3Layer", name="p2"), inst("l3Layer", name="p3"),
       inst("l3EggCell", name="egg", x=466, y=-207, visible=False)]
sym("l3EggBox", eb)
sym("puzz4", [inst("l3EggBox", name="eggbox"), inst("l3ResetButton", name="reset_bt", x=36, y=20)], cls="puzz4")

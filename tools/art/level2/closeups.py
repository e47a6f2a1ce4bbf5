# Level 2's close-ups: what the camera finds around the props when it zooms in, drawn at the
# close-up's scale (a close-up is four to nine times the overview): the arch's dressed piers
# lit by the candles at their feet, the moonlight falling from the high window across the
# stairs, the rope rail and damp by the steps, the stones framing the lantern's niche, the
# portrait's cord, and the grime along the foot of the walls. Run by gen.py after masonry.py;
# every group ignores the pointer, so no zone or target changes.
import random


def chipped(rng, x, y, w, h, k=3.0):
    # a stone's outline with its corners knocked off a little, each by its own amount
    a, b, c, d = (rng.uniform(0.5, k) for _ in range(4))
    return [r1(x + a), r1(y), r1(x + w - b), r1(y), r1(x + w), r1(y + b), r1(x + w), r1(y + h - c),
            r1(x + w - c), r1(y + h), r1(x + d), r1(y + h), r1(x), r1(y + h - d), r1(x), r1(y + a)]


def tooling(rng, x, y, w, h, step=4.0):
    # the mason's claw marks: short parallel strokes slanting across the face
    d = []
    t = rng.uniform(0, step)
    while t < w + h:
        x0, y0 = x + min(t, w), y + max(0, t - w)
        L = rng.uniform(3, 7)
        if rng.random() < 0.8:
            d.append("M%s %s l%s %s" % (r1(x0), r1(y0), r1(-L * 0.7), r1(L * 0.7)))
        t += step * rng.uniform(0.7, 1.3)
    return " ".join(d)


def dressedStone(rng, x, y, w, h, c, warm=0.0):
    # one dressed stone: its joint dark around it, a face lit from above and warmed below by a
    # flame beside it, patches of claw marks, a crack, pits and a chipped corner (masonry's marks)
    hl, sh, cr, pit, dot = [], [], [], [], []
    stoneMarks(rng, x, y, w, h, hl, sh, cr, pit, dot)
    low = mix(shade(c, -0.2), "#b0784a", warm) if warm else shade(c, -0.2)
    outline = chipped(rng, x, y, w, h)
    out = [{"polygon": outline, "fill": {"linear": 90, "stops": [shade(c, 0.04), shade(c, -0.1), low]}, "stroke": {"color": "#1c1f27", "width": 1.4}}]
    claws = []
    for _ in range(rng.randint(2, 3)):
        px, py = x + rng.uniform(0.1, 0.6) * w, y + rng.uniform(0.1, 0.6) * h
        claws.append(tooling(rng, r1(px), r1(py), r1(w * rng.uniform(0.2, 0.35)), r1(h * rng.uniform(0.15, 0.3)), 2.5))
    out.append({"path": " ".join(claws), "stroke": {"color": "#1a1d24", "width": 0.5, "cap": "round"}, "fill": "none", "opacity": 0.45})
    # a few soft patches of another tone: weathering that shows when the camera is close
    for _ in range(3):
        px, py = x + rng.uniform(0.15, 0.85) * w, y + rng.uniform(0.15, 0.85) * h
        rw, rh = w * rng.uniform(0.2, 0.45), h * rng.uniform(0.15, 0.3)
        tint = rng.choice(["#c8ccd8", "#14171e", "#6e6152"])
        out.append({"ellipse": [r1(px - rw), r1(py - rh), r1(2 * rw), r1(2 * rh)], "fill": {"radial": True, "stops": [tint + "30", tint + "00"]}})
    return out + masonryPaths(hl, sh, cr, pit, dot)


def rust():
    # rust run down the wall from the iron: the hatch's corners and hinges, the winch plate's nails
    streaks = []
    rng = random.Random(207)
    for (x, y) in ((218, 530), (290, 530), (250, 532), (285, 424), (315, 424), (230, 500)):
        L = rng.uniform(10, 22)
        streaks.append({"path": "M%s %s c1 %s -1 %s 0 %s" % (x - 1.5, y, r1(L * 0.3), r1(L * 0.6), r1(L)) + " h3 c-1 %s 1 %s 0 %s z" % (r1(-L * 0.3), r1(-L * 0.6), r1(-L)),
                        "fill": {"linear": 90, "stops": ["#963a2b90", "#963a2b00"]}})
    streaks.append({"path": "M206 470 l-4 -1 M206 500 l-4 1 M206 520 l-5 0", "stroke": {"color": "#2a2e38", "width": 0.8}, "fill": "none", "opacity": 0.7})
    return streaks


def pierStones():
    # over the arch's two piers: the same eight stones, dressed, in the crypt's darker tone; one
    # graphic a stone, so each keeps a small raster when the camera comes close
    rng = random.Random(201)
    w, h = ARCH_W, 440
    y0, sh_ = ARCH_Y + w * 0.56, (h - w * 0.56) / 4
    rows = [(0.0, 0.19), (0.0, 0.14), (0.0, 0.19), (0.0, 0.15), (0.81, 0.19), (0.86, 0.14), (0.81, 0.19), (0.85, 0.15)]
    out = []
    for i, (fx, fw) in enumerate(rows):
        k = i % 4
        x, y = ARCH_X + w * fx, y0 + sh_ * k + (2 if k == 0 else 1)
        hh = sh_ - (1 if k == 3 else 3)
        tone = mix("#545a68", OCHRE, 0.35) if i in (2, 7) else mix("#545a68", SLATE, 0.45) if i in (1, 4) else "#545a68"
        out.append(g(dressedStone(rng, r1(x), r1(y), r1(w * fw), r1(hh), tone, warm=0.35 if k == 3 else 0.15 if k == 2 else 0), ignorePointer=True))
    # moss where the piers meet the floor, a drip stain from the crown down the left pier
    moss = []
    for (mx, n) in ((ARCH_X + 6, 9), (ARCH_X + w * 0.84, 8)):
        for _ in range(n):
            px, py = mx + rng.uniform(0, 50), 540 + rng.uniform(-6, 3)
            moss.append({"ellipse": [r1(px), r1(py), r1(rng.uniform(4, 9)), r1(rng.uniform(2, 4))], "fill": rng.choice(["#56703f", "#4a6236", "#6a8448"]), "opacity": 0.7})
    moss += [{"path": "M%d 300 C%d 360 %d 420 %d 520 L%d 520 C%d 420 %d 360 %d 300 Z" % (ARCH_X + 30, ARCH_X + 26, ARCH_X + 34, ARCH_X + 28, ARCH_X + 40, ARCH_X + 44, ARCH_X + 36, ARCH_X + 40),
              "fill": {"linear": 90, "stops": ["#1a2a2a60", "#1a2a2a00"]}}]
    out.append(g(moss, ignorePointer=True))
    return out


def archRing():
    # over the arch's nine wedge stones: a darker tone toward their outer ends, weathering,
    # claw marks, pits and a chip off the outer corner, so the ring holds up in the close-ups
    rng = random.Random(208)
    w = ARCH_W
    cx, cy = ARCH_X + w * 0.5, ARCH_Y + w * 0.56
    out = []
    for i in range(9):
        am = math.pi * (i + 0.5) / 9 if i != 4 else math.pi / 2
        ro = 0.55 if i == 4 else 0.5
        a0, a1 = math.pi * i / 9 + 0.03, math.pi * (i + 1) / 9 - 0.03
        ri_, ro_ = w * 0.37, w * ro - 2
        pts = []
        for a, r in ((a0, ri_), (a0, ro_), (a1, ro_), (a1, ri_)):
            pts += [r1(cx + r * math.cos(a)), r1(cy - r * math.sin(a))]
        mx, my = cx + (ri_ + ro_) / 2 * math.cos(am), cy - (ri_ + ro_) / 2 * math.sin(am)
        ox, oy = cx + ro_ * math.cos(a1 - 0.02), cy - ro_ * math.sin(a1 - 0.02)
        sh = [{"polygon": pts, "fill": {"linear": [r1(cx + ri_ * math.cos(am)), r1(cy - ri_ * math.sin(am)), r1(cx + ro_ * math.cos(am)), r1(cy - ro_ * math.sin(am))],
                                        "stops": ["#0d132000", "#0d132048"]}},
              {"path": tooling(rng, r1(mx - 10), r1(my - 8), 18, 14, 2.5), "stroke": {"color": "#1a1d24", "width": 0.5, "cap": "round"}, "fill": "none", "opacity": 0.45},
              {"polygon": [r1(ox), r1(oy), r1(ox - 6 * math.cos(a1 + 1.2)), r1(oy + 6 * math.sin(a1 + 1.2)), r1(ox - 5 * math.cos(am)), r1(oy + 5 * math.sin(am))], "fill": "#1c1f27"}]
        for _ in range(2):
            px, py = mx + rng.uniform(-12, 12), my + rng.uniform(-10, 10)
            tint = rng.choice(["#c8ccd8", "#14171e"])
            sh.append({"ellipse": [r1(px - 9), r1(py - 6), 18, 12], "fill": {"radial": True, "stops": [tint + "30", tint + "00"]}})
        pits = " ".join("M%s %s a0.8 0.8 0 1 0 1.6 0 a0.8 0.8 0 1 0 -1.6 0 z" % (r1(mx + rng.uniform(-16, 16)), r1(my + rng.uniform(-12, 12))) for _ in range(5))
        sh.append({"path": pits, "fill": "#14171e", "opacity": 0.6})
        out.append(g(sh, ignorePointer=True))
    return out


def moonShaft():
    # the cold light from the high window, falling to the left across the stairs to the floor
    x, y, w, h = WIN
    return [{"polygon": [x + 8, y + h - 4, x + w - 6, y + h - 4, 250, 546, 96, 546], "fill": {"linear": [0, y + h, 0, 546], "stops": ["#b8c8e838", "#b8c8e814", "#b8c8e800"]}},
            {"ellipse": [90, 532, 190, 30], "fill": {"radial": True, "stops": ["#b8c8e830", "#b8c8e800"]}}]


def stairDressing():
    # by the steps: iron eyes with a rope rail between them, damp under the window, salt and
    # moss at the foot of the wall, a cobweb in the corner of each other step
    rng = random.Random(202)
    eyes = [(block(k)[0] + 26, block(k)[1] - 40) for k in (1, 3, 5, 7)]
    sh = [{"path": "M%d 214 C%d 300 %d 380 %d 470 L%d 470 C%d 380 %d 300 %d 214 Z" % (300, 294, 306, 298, 330, 336, 328, 330),
           "fill": {"linear": 90, "stops": ["#1a2a2a58", "#1a2a2a00"]}}]
    rope = []
    for (ax, ay), (bx, by) in zip(eyes, eyes[1:]):
        rope.append("M%s %s Q%s %s %s %s" % (ax, ay + 3, r1((ax + bx) / 2 + 6), r1((ay + by) / 2 + 44), bx, by + 3))
    rope = " ".join(rope)
    sh += [{"path": rope, "stroke": {"color": "#000000", "width": 3}, "fill": "none", "opacity": 0.3, "blur": 2},
           {"path": rope, "stroke": {"color": "#3a2a18", "width": 2.4, "cap": "round"}, "fill": "none"},
           {"path": rope, "stroke": {"color": "#a88a5a", "width": 1.4, "cap": "round"}, "fill": "none"}]
    for (ex, ey) in eyes:
        sh += [{"circle": [ex, ey, 3.2], "fill": "none", "stroke": {"color": "#14171e", "width": 2}},
               {"circle": [ex, ey, 3.2], "fill": "none", "stroke": {"color": "#717888", "width": 0.9}},
               {"rect": [ex - 1.5, ey - 5.5, 3, 3], "fill": "#2a2e38"}]
    # the rope's frayed end hanging from the top eye
    ex, ey = eyes[-1]
    sh.append({"path": "M%s %s q6 10 2 22 M%s %s q4 12 6 20" % (ex, ey + 3, ex + 1, ey + 4), "stroke": {"color": "#8a7050", "width": 1.2}, "fill": "none"})
    for k in (0, 2, 4, 6):
        x, y = block(k)
        sh.append({"path": "M%s %s q10 4 14 16 M%s %s q6 8 6 16 M%s %s q8 -1 14 4" % (x + 50, y + 18, x + 50, y + 18, x + 50, y + 18),
                   "stroke": {"color": "#d8dde8", "width": 0.4}, "fill": "none", "opacity": 0.4})
    for _ in range(14):
        px, py = rng.uniform(40, 380), rng.uniform(520, 542)
        sh.append({"ellipse": [r1(px), r1(py), r1(rng.uniform(10, 26)), r1(rng.uniform(3, 8))], "fill": "#d8d4c8", "opacity": r1(rng.uniform(0.06, 0.12)), "blur": 2})
    for _ in range(16):
        px, py = rng.uniform(40, 380), 542 + rng.uniform(-4, 2)
        sh.append({"ellipse": [r1(px), r1(py), r1(rng.uniform(3, 7)), r1(rng.uniform(1.5, 3))], "fill": rng.choice(["#56703f", "#4a6236"]), "opacity": 0.75})
    return sh


def ivy():
    # ivy come in at the high window, trailing down the wall in the moonlight
    rng = random.Random(206)
    x, y, w, h = WIN
    stems, leaves = [], []
    for i in range(5):
        sx = x - 6 + i * (w + 12) / 4 + rng.uniform(-4, 4)
        L = rng.uniform(40, 110)
        pts = [(sx, y + h + 8)]
        for _ in range(4):
            pts.append((pts[-1][0] + rng.uniform(-7, 7), pts[-1][1] + L / 4))
        stems.append("M%s %s " % (r1(pts[0][0]), r1(pts[0][1])) + " ".join("L%s %s" % (r1(a), r1(b)) for a, b in pts[1:]))
        for (a, b) in pts[1:]:
            for side in (-1, 1):
                if rng.random() < 0.75:
                    lx, ly, k = a + side * rng.uniform(2, 4), b - rng.uniform(0, 6), rng.uniform(2.2, 3.6)
                    leaves.append("M%s %s q%s %s %s %s q%s %s %s %s z" % (r1(lx), r1(ly), r1(side * k), r1(-k), r1(side * 2 * k), r1(0.4 * k), r1(-side * k), r1(1.4 * k), r1(-side * 2 * k), r1(-0.4 * k)))
    return [{"path": " ".join(stems), "stroke": {"color": "#2a3a22", "width": 0.9}, "fill": "none"},
            {"path": " ".join(leaves), "fill": "#3f5a32"},
            {"path": " ".join(leaves), "fill": "none", "stroke": {"color": "#8aa870", "width": 0.35}, "opacity": 0.6}]


def nicheSurround():
    # the lantern's niche framed by its own ring of small voussoirs and a soot plume above it
    rng = random.Random(203)
    cx, cy, ri, ro = 475, 190, 36, 50
    sh = [{"ellipse": [440, 96, 70, 70], "fill": {"radial": True, "stops": ["#0d101670", "#0d101600"]}}]
    n = 7
    for i in range(n):
        a0, a1 = math.pi * (1 - i / n) - 0.02, math.pi * (1 - (i + 1) / n) + 0.02
        pts = []
        for a, r in ((a0, ri), (a0, ro), (a1, ro), (a1, ri)):
            pts += [r1(cx + r * math.cos(a)), r1(cy - r * math.sin(a))]
        tone = shade("#626978", rng.uniform(-0.12, 0.06))
        sh += [{"polygon": pts, "fill": {"linear": 90, "stops": [shade(tone, 0.08), shade(tone, -0.2)]}, "stroke": {"color": "#1c1f27", "width": 1.2}}]
    for side in (-1, 1):
        for j in range(3):
            x = cx + side * (ri + 7) - 7
            sh.append({"polygon": chipped(rng, x, 192 + j * 27, 14, 25, 2), "fill": {"linear": 90, "stops": ["#6a7080", "#4a505c"]}, "stroke": {"color": "#1c1f27", "width": 1}})
    sh += [{"path": "M470 137 l3 7 l-2 5", "stroke": {"color": "#2a2e38", "width": 0.8}, "fill": "none"},
           # wax dripped on the sill, a spent match
           {"path": "M452 272 c2 -1 4 -1 5 0 v4 c-1 1 -2 1 -3 0 z M496 272 c2 -1 3 -1 4 0 v6 c-1 1 -2 1 -3 0 z", "fill": "#f2e4c4", "opacity": 0.8},
           {"path": "M462 273 l12 -2", "stroke": {"color": "#3a2a18", "width": 1}, "fill": "none"}, {"circle": [462, 273, 1.1], "fill": "#1a1008"}]
    return sh


def portraitCord():
    # the portrait hangs from a nail on a cord; a cobweb across its top corner, dust on the frame
    return [{"path": "M948 138 L996 112 L1044 138", "stroke": {"color": "#2a1c10", "width": 1.6}, "fill": "none"},
            {"path": "M948 138 L996 112 L1044 138", "stroke": {"color": "#8a6a3a", "width": 0.7}, "fill": "none"},
            {"circle": [996, 111, 2.4], "fill": "#545a68", "stroke": {"color": "#14171e", "width": 0.8}},
            {"rect": [942, 136, 108, 3], "fill": "#c8c0b0", "opacity": 0.25},
            {"path": "M940 136 l22 4 M940 136 l14 14 M940 136 l3 22 M950 138 q-2 6 -8 8 M958 139 q-6 8 -16 11", "stroke": {"color": "#d8dde8", "width": 0.4}, "fill": "none", "opacity": 0.5}]


def wallFoot():
    # grime along the foot of the walls: a dark damp band, salt blooms and a few moss tufts
    rng = random.Random(204)
    sh = [{"rect": [0, 500, 1280, 46], "fill": {"linear": 90, "stops": ["#1a222200", "#1a222250"]}}]
    for _ in range(26):
        px = rng.uniform(380, 1270)
        if ARCH_X + 60 < px < ARCH_X + ARCH_W - 60:
            continue
        sh.append({"ellipse": [r1(px), r1(rng.uniform(514, 538)), r1(rng.uniform(8, 22)), r1(rng.uniform(3, 7))], "fill": "#d8d4c8", "opacity": r1(rng.uniform(0.05, 0.1)), "blur": 2})
    return sh


def houndWeathering():
    # the hound is old stone too: lichen on its flank and haunch, the plinth's face weathered
    # and clawed, moss where it meets the floor (clear of the mouse hole at its left end)
    rng = random.Random(209)
    sh = []
    for (cx, cy, n) in ((990, 545, 5), (1015, 570, 3), (960, 575, 3)):
        for _ in range(n):
            px, py, r = cx + rng.uniform(-16, 16), cy + rng.uniform(-14, 12), rng.uniform(2.5, 6)
            sh.append({"ellipse": [r1(px - r), r1(py - r * 0.7), r1(2 * r), r1(1.4 * r)], "fill": {"radial": True, "stops": ["#a8b08c70", "#a8b08c00"]}})
    for _ in range(9):
        px, py = rng.uniform(900, 1040), rng.uniform(606, 646)
        rw, rh = rng.uniform(8, 20), rng.uniform(4, 9)
        tint = rng.choice(["#c8ccd8", "#14171e", "#6e6152"])
        sh.append({"ellipse": [r1(px - rw), r1(py - rh), r1(2 * rw), r1(2 * rh)], "fill": {"radial": True, "stops": [tint + "30", tint + "00"]}})
    claws = " ".join(tooling(rng, r1(rng.uniform(900, 1020)), r1(rng.uniform(606, 636)), 18, 12, 2.5) for _ in range(5))
    sh.append({"path": claws, "stroke": {"color": "#1a1d24", "width": 0.5, "cap": "round"}, "fill": "none", "opacity": 0.4})
    for _ in range(14):
        px = rng.uniform(896, 1050)
        sh.append({"ellipse": [r1(px), r1(650 + rng.uniform(-3, 2)), r1(rng.uniform(3, 7)), r1(rng.uniform(1.5, 3))], "fill": rng.choice(["#56703f", "#4a6236"]), "opacity": 0.7})
    return sh


def candleLight():
    # the candles' warmth on the piers beside them
    return [{"circle": [548, 492, 80], "fill": {"radial": True, "stops": ["#ffb34740", "#ffb34700"]}},
            {"circle": [892, 492, 80], "fill": {"radial": True, "stops": ["#ffb34740", "#ffb34700"]}}]

# Level 2's puzzle boxes and mechanisms of the scene: the dial box, the wall cupboard, the
# winch with its hatch, the viewer box, the bell board, the stone hound and its mouse hole,
# the way out and the dawn window. Run by gen.py (shares its helpers).
# Picture coordinates = stage coordinates in the overview.
import random

# ---------------------------------------------------------------- the dial box on its pedestal (zone 4), puz1
EMB = ["emblemMoon", "emblemSun", "emblemStar", "emblemHeart"]
sym("l2SymDial", [g([{"use": "dialFace"}])] + [g([{"use": e}], span=i + 1) for i, e in enumerate(EMB)], frames=4, rest=True)
sym("l2Puz1", [inst("l2SymDial", name="s%d" % (i + 1), x=-33 + 22 * i, y=2, scale=0.2) for i in range(4)], cls="puz1")


def boxBody(w, h, wood="#4a2e1c"):
    return [shadow(-w / 2 - 4, h / 2 - 4, w + 8, 10, 0.5, 3),
            {"rect": [-w / 2, -h / 2, w, h], "radius": 3, "fill": {"linear": 90, "stops": [shade(wood, 0.25), wood, shade(wood, -0.4)]}, "stroke": {"color": "#1a1008", "width": 1.2}},
            {"rect": [-w / 2 + 3, -h / 2 + 3, w - 6, h - 6], "radius": 2, "stroke": {"color": BRASS, "width": 1}, "fill": "none", "opacity": 0.7},
            {"use": "nail", "args": {"x": -w / 2 + 4, "y": -h / 2 + 4, "r": 1.3, "c": "#e0bb6a"}}, {"use": "nail", "args": {"x": w / 2 - 4, "y": -h / 2 + 4, "r": 1.3, "c": "#e0bb6a"}},
            {"use": "nail", "args": {"x": -w / 2 + 4, "y": h / 2 - 4, "r": 1.3, "c": "#e0bb6a"}}, {"use": "nail", "args": {"x": w / 2 - 4, "y": h / 2 - 4, "r": 1.3, "c": "#e0bb6a"}}]


def woodGrain(x, y, w, h, seed, n=7, c="#1a1008"):
    rng = random.Random(seed)
    d = []
    for i in range(n):
        yy = y + h * (i + 0.5) / n + rng.uniform(-1, 1)
        d.append("M%s %s C%s %s %s %s %s %s" % (r1(x), r1(yy), r1(x + w * 0.3), r1(yy + rng.uniform(-1.5, 1.5)), r1(x + w * 0.6), r1(yy + rng.uniform(-1.5, 1.5)), r1(x + w), r1(yy + rng.uniform(-1, 1))))
    kx, ky = x + rng.uniform(0.2, 0.8) * w, y + rng.uniform(0.3, 0.7) * h
    return [{"path": " ".join(d), "stroke": {"color": c, "width": 0.35}, "fill": "none", "opacity": 0.45},
            {"ellipse": [r1(kx - 2.5), r1(ky - 1), 5, 2], "stroke": {"color": c, "width": 0.35}, "fill": "none", "opacity": 0.5}]


sym("l2DialBox", [g(boxBody(96, 34) + woodGrain(-46, -15, 92, 30, 3, 9) + grainOverlay(-14, 18, 28, 50, 5, 60, 2, 0.5)),
                  g([{"rect": [-48, -23, 96, 7], "radius": 2, "fill": {"linear": 90, "stops": ["#6b4429", "#3b2416"]}, "stroke": {"color": "#1a1008", "width": 1}}], span=1),
                  inst("l2Puz1", name="puz1", span=1),
                  g([{"rect": [-44, -15, 88, 10], "fill": "#1a1008"},
                     {"polygon": [-48, -17, 48, -17, 40, -40, -40, -40], "fill": {"linear": 90, "stops": ["#2e1c12", "#6b4429"]}, "stroke": {"color": "#1a1008", "width": 1}},
                     {"ellipse": [-30, -22, 60, 16], "fill": "#ffd27a", "opacity": 0.25, "blur": 5}], span=2),
                  inst("l2Thing5", name="thing5", x=0, y=-12, scale=0.4, span=2)], frames=2, rest=True, cls="Symbol16copy_603")

# ---------------------------------------------------------------- the wall cupboard (zone 6)
CUP = [g([shadow(-26, 36, 60, 8, 0.5, 3), {"rect": [-30, -38, 60, 76], "radius": 3, "fill": "#00000070", "blur": 4}]),
       g([{"use": "cabinetCarcass", "args": {"w": 56, "h": 70, "wood": "#3b2416"}}], x=-28, y=-35)]
CUP.append(g([{"use": "cabinetDoors", "args": {"w": 56, "h": 70, "wood": "#4a2e1c"}}], x=-28, y=-35, span=1))
CUP.append(g([{"use": "cabinetOpen", "args": {"w": 56, "h": 70, "wood": "#4a2e1c"}}], x=-28, y=-35, span=2))
CUP.append(inst("l2CupLatch", name="zssk1", span=1))
CUP.append(inst("l2Thing2", name="thing2", x=0, y=-4, scale=0.5, span=2))
sym("l2CupLatch", [g([{"rect": [-3, -8, 6, 14], "radius": 1.5, "fill": {"linear": 0, "stops": ["#e0bb6a", "#7a5a22"]}, "stroke": {"color": "#4a3010", "width": 0.8}},
                      {"path": "M-6 -1 h12", "stroke": {"color": "#3a3f4b", "width": 2.2}}, hitArea(-30, -37, 60, 74)])])
sym("l2Cupboard", CUP, frames=2, rest=True, cls="Symbol18_608")

# ---------------------------------------------------------------- winch, hatch and grille (zone 7; place5)
WINCH = (300, 400)
ARCH_X, ARCH_W, ARCH_Y = 540, 340, 105
OPEN_L, OPEN_R = ARCH_X + ARCH_W * 0.14, ARCH_X + ARCH_W * 0.86


def grille(bottom):
    sh = []
    top = 150
    for i in range(11):
        x = OPEN_L + 8 + i * (OPEN_R - OPEN_L - 16) / 10
        sh += [{"rect": [r1(x - 2.5), top, 5, r1(bottom - top)], "fill": {"linear": 0, "stops": ["#717888", "#3a3f4b", "#1a1e26"]}},
               {"polygon": [r1(x - 3.5), r1(bottom), r1(x + 3.5), r1(bottom), r1(x), r1(bottom + 10)], "fill": "#3a3f4b"}]
    for y in range(top + 30, int(bottom) - 10, 62):
        sh += [{"rect": [r1(OPEN_L + 2), y, r1(OPEN_R - OPEN_L - 4), 6], "fill": {"linear": 90, "stops": ["#717888", "#2a2e38"]}}]
    sh = [{"rect": [r1(OPEN_L + 4), top + 6, r1(OPEN_R - OPEN_L - 8), r1(bottom - top)], "fill": "#000000", "opacity": 0.25, "blur": 6}] + sh
    return sh


def hatchArt(open_):
    x, y, w, h = 212, 468, 84, 62
    sh = [{"rect": [x - 4, y - 4, w + 8, h + 8], "radius": 3, "fill": {"linear": 90, "stops": ["#717888", "#3a3f4b"]}},
          {"rect": [x, y, w, h], "fill": {"linear": 90, "stops": ["#0d1320", "#1a1410"]}}]
    if not open_:
        # an iron door of hammered plate: two riveted straps, strap hinges on the left, dents
        # catching the light, rust at the seams
        sh += [{"rect": [x, y, w, h], "fill": {"linear": 90, "stops": ["#6a7080", "#4e5462", "#3a3f4b"]}},
               {"ellipse": [x + 8, y + 6, 30, 12], "fill": {"radial": True, "stops": ["#c8ccd830", "#c8ccd800"]}},
               {"ellipse": [x + 46, y + 30, 22, 10], "fill": {"radial": True, "stops": ["#0d101640", "#0d101600"]}},
               {"ellipse": [x + 20, y + 46, 18, 8], "fill": {"radial": True, "stops": ["#c8ccd826", "#c8ccd800"]}}]
        for sy in (y + 17, y + 39):
            sh += [{"rect": [x, sy, w, 7], "fill": {"linear": 90, "stops": ["#545a68", "#2a2e38"]}},
                   {"path": "M%d %d h%d" % (x, sy + 0.6, w), "stroke": {"color": "#a8aebb", "width": 0.6}, "opacity": 0.5}]
            for i in range(6):
                sh.append({"circle": [x + 7 + i * (w - 14) / 5, sy + 3.5, 1.3], "fill": {"radial": True, "stops": ["#a8aebb", "#3a3f4b"]}})
        for hy in (y + 8, y + h - 14):
            sh += [{"path": "M%d %d h34 a3 3 0 0 1 0 6 h-34 z" % (x - 6, hy), "fill": {"linear": 90, "stops": ["#3a3f4b", "#1a1e26"]}, "stroke": {"color": "#0d1016", "width": 0.6}},
                   {"rect": [x - 8, hy - 1, 5, 8], "radius": 1.5, "fill": "#2a2e38"},
                   {"circle": [x + 22, hy + 3, 1.1], "fill": "#8f96a6"}]
        for (cx, cy) in ((x + 6, y + 6), (x + w - 6, y + 6), (x + 6, y + h - 6), (x + w - 6, y + h - 6)):
            sh.append({"use": "nail", "args": {"x": cx, "y": cy, "r": 2, "c": "#8f96a6"}})
        sh += [{"rect": [x + w - 16, y + 26, 10, 10], "radius": 2, "fill": "#2a2e38"}, {"circle": [x + w - 11, y + 31, 2], "fill": "#0d0a08"},
               {"path": "M%d %d h%d" % (x + 2, y + h - 1, w - 4), "stroke": {"color": "#963a2b", "width": 1.6}, "opacity": 0.45}]
    else:
        # open: the recess in depth, its stone sides and floor, the door swung out on its hinges
        sh += [{"polygon": [x, y, x + w, y, x + w - 10, y + 9, x + 10, y + 9], "fill": "#2a2e38"},
               {"polygon": [x, y, x + 10, y + 9, x + 10, y + h - 10, x, y + h], "fill": "#1a1e26"},
               {"polygon": [x + w, y, x + w - 10, y + 9, x + w - 10, y + h - 10, x + w, y + h], "fill": "#3a3f4b"},
               {"polygon": [x, y + h, x + 10, y + h - 10, x + w - 10, y + h - 10, x + w, y + h], "fill": {"linear": 90, "stops": ["#2a2018", "#4a3a2a"]}},
               {"path": "M%d %d h%d M%d %d v%d" % (x + 10, y + 30, w - 20, x + w / 2, y + 9, 21), "stroke": {"color": "#0d1016", "width": 0.8}, "fill": "none", "opacity": 0.6},
               {"polygon": [x, y, x - 26, y + 8, x - 26, y + h - 8, x, y + h], "fill": {"linear": 0, "stops": ["#3a3f4b", "#717888"]}},
               {"path": "M%d %d l-24 6 M%d %d l-24 -6" % (x - 1, y + 17, x - 1, y + h - 17), "stroke": {"color": "#2a2e38", "width": 3}, "fill": "none"},
               {"ellipse": [x + 10, y + 14, w - 20, h - 24], "fill": "#ffd27a", "opacity": 0.12, "blur": 8}]
    return sh


def winchArt(gear):
    x, y = WINCH
    sh = [{"rect": [x - 22, y - 26, 44, 52], "radius": 4, "fill": "#00000060", "blur": 4},
          {"rect": [x - 20, y - 24, 40, 48], "radius": 4, "fill": {"linear": 90, "stops": ["#717888", "#3a3f4b"]}},
          {"use": "nail", "args": {"x": x - 15, "y": y - 19, "r": 2, "c": "#8f96a6"}}, {"use": "nail", "args": {"x": x + 15, "y": y - 19, "r": 2, "c": "#8f96a6"}},
          {"use": "nail", "args": {"x": x - 15, "y": y + 19, "r": 2, "c": "#8f96a6"}}, {"use": "nail", "args": {"x": x + 15, "y": y + 19, "r": 2, "c": "#8f96a6"}}]
    if gear:
        sh += gearArt("#8f96a6", 10, x, y, 0.72) + [{"circle": [x, y, 3], "fill": "#3a3f4b"}]
    return sh


chainPath = "M%d %d V110 H%d V150" % (WINCH[0], WINCH[1] - 24, ARCH_X + ARCH_W / 2)
pl5 = [g(grille(545), span=1),
       g(grille(182), span=2),
       g(hatchArt(False), span=1), g(hatchArt(True), span=2),
       g(winchArt(True), span=2),
       inst("l2Thing7", name="thing7", x=232, y=500, scale=0.45, span=2),
       inst("l2Thing9", name="thing9", x=255, y=508, scale=0.4, span=2),
       inst("l2Thing17", name="thing17", x=278, y=500, scale=0.4, span=2)]
sym("l2Hatch", pl5, frames=2, rest=True, cls="Symbol15copy_617")
# target 5: the winch's empty axle
sym("l2Axle", [g([{"circle": [0, 0, 10], "fill": "#10141c"}, {"circle": [0, 0, 10], "stroke": {"color": "#b88a3a", "width": 1.5}, "fill": "none", "opacity": 0.7},
                  {"circle": [0, 0, 3], "fill": "#545a68"}, {"path": "M-3 -7 a8 8 0 0 1 8 2", "stroke": {"color": "#fff1c8", "width": 1}, "fill": "none", "opacity": 0.5},
                  hitArea(-14, -14, 28, 28, True)])])

# ---------------------------------------------------------------- the viewer box over the portrait (zone 12), puz2
GEMS = ["#c8342a", "#2f6fc8", "#3f9a48", "#e0b030"]


def gemDial(c):
    return [{"circle": [0, 0, 5.2], "fill": {"linear": 90, "stops": ["#e0bb6a", "#7a5a22"]}, "stroke": {"color": "#4a3010", "width": 0.5}},
            {"circle": [0, 0, 3.6], "fill": {"radial": [-1, -1, 4], "stops": [shade(c, 0.5), c, shade(c, -0.5)]}},
            {"circle": [-1.2, -1.3, 0.9], "fill": "#ffffff", "opacity": 0.7}]


sym("l2GemDial", [g(gemDial(c), span=i + 1) for i, c in enumerate(GEMS)], frames=4, rest=True)
sym("l2Puz2", [inst("l2GemDial", name="s%d" % (i + 1), x=-18 + 12 * i, y=2) for i in range(4)], cls="puz2")


def pipArt(n):
    pts = {1: [(0, 0)], 2: [(-3, -3), (3, 3)], 3: [(-3, -3), (0, 0), (3, 3)], 4: [(-3, -3), (3, -3), (-3, 3), (3, 3)]}[n]
    return [{"circle": [x, y, 1.4], "fill": "#fff1c8"} for x, y in pts]


IC1 = [pipArt(1), pipArt(2), pipArt(3), pipArt(4),
       [{"rect": [-5, -2, 10, 6], "radius": 1, "fill": "#8e5e37"}, {"rect": [-5, -4, 10, 2.5], "fill": "#6b4429"}, {"circle": [-2, 1, 0.9], "fill": "#fff1c8"}, {"circle": [2, 1, 0.9], "fill": "#fff1c8"}]]
IC2 = [[{"use": "emblemSun"}], [{"use": "emblemHeart"}], [{"use": "emblemStar"}], [{"use": "emblemMoon"}], [{"use": "padlock"}]]
sym("l2ViewPos", [g([{"circle": [0, 0, 8], "fill": {"radial": True, "stops": ["#2a3f5e", "#0d1320"]}, "stroke": {"color": "#b88a3a", "width": 1}}])]
    + [g(a, span=i + 1) for i, a in enumerate(IC1)], frames=5, rest=True)
sym("l2ViewSym", [g([{"circle": [0, 0, 8], "fill": {"radial": True, "stops": ["#fff8e4", "#d8c39a"]}, "stroke": {"color": "#b88a3a", "width": 1}}])]
    + [g(a, span=i + 1, scale=0.3 if i < 4 else 0.22) for i, a in enumerate(IC2)], frames=5, rest=True)
sym("l2ViewKnob", [g([{"circle": [0, 0, 4.5], "fill": {"radial": [-1, -1, 5], "stops": ["#f6dc8c", "#b88a3a", "#5a4018"]}, "stroke": {"color": "#4a3010", "width": 0.6}},
                      {"path": "M-2 0 h4 M0 -2 v4", "stroke": {"color": "#4a3010", "width": 0.8}}, hitArea(-6, -6, 12, 12, True)])])
# the box is screwed to a small oak board; seen from zone 12 the board and its screws fill the view
vw = [g([{"rect": [-40, -24, 80, 50], "radius": 2, "fill": "#000000", "opacity": 0.35},
         {"rect": [-41, -26, 80, 50], "radius": 2, "fill": {"linear": 90, "stops": ["#6b4429", "#4a2e1c", "#2e1c12"]}, "stroke": {"color": "#1a1008", "width": 0.5}},
         {"path": "M-40 -25.2 H38", "stroke": {"color": "#c8965a", "width": 0.4}, "opacity": 0.6}]
        + woodGrain(-40, -25, 78, 48, 9, 14)
        + [{"circle": [x, y, 1.4], "fill": {"linear": 90, "stops": ["#c8ccd8", "#545a68"]}, "stroke": {"color": "#1a1e26", "width": 0.25}} for x, y in ((-37, -22), (35, -22), (-37, 20), (35, 20))]
        + [{"path": "M%s %s l1.6 1.6" % (x - 0.8, y - 0.8), "stroke": {"color": "#1a1e26", "width": 0.35}} for x, y in ((-37, -22), (35, -22), (-37, 20), (35, 20))]),
      g([shadow(-30, 12, 60, 6, 0.5, 2), {"rect": [-30, -16, 60, 32], "radius": 2.5, "fill": {"linear": 90, "stops": ["#717888", "#3a3f4b", "#22262e"]}, "stroke": {"color": "#10141c", "width": 0.8}},
         {"rect": [-27, -13, 54, 26], "radius": 1.5, "fill": "#10141c"},
         {"rect": [-29.5, -14.5, 59, 29], "radius": 2, "stroke": {"color": "#b88a3a", "width": 0.6}, "fill": "none", "opacity": 0.8},
         {"path": "M0 -15.5 c-2 -2 -5 -2 -6 -1 c1 0 2 1 2 1.5 c1 -0.5 2 -0.5 4 0.5 c2 -1 3 -1 4 -0.5 c0 -0.5 1 -1.5 2 -1.5 c-1 -1 -4 -1 -6 1 z", "fill": "#b88a3a"}])]
vw.append(g([{"rect": [-27, -13, 54, 26], "fill": {"radial": True, "stops": ["#2a3f5e", "#0d1320"]}}], span=[2, 6]))
# the two pictures sit behind the doors, which part as the box opens
vw.append(inst("l2ViewPos", name="ic1", x=-11, y=0, span=[2, 6]))
vw.append(inst("l2ViewSym", name="ic2", x=9, y=0, span=[2, 6]))
for f in range(1, 7):
    t = (f - 1) / 5.0
    if f == 1:
        vw.append(g([{"rect": [-27, -13, 54, 26], "radius": 1.5, "fill": {"linear": 90, "stops": ["#8f96a6", "#545a68"]}},
                     {"path": "M0 -13 v26", "stroke": {"color": "#2a2e38", "width": 0.8}},
                     {"circle": [-24, -10, 0.9], "fill": "#c8ccd8"}, {"circle": [24, -10, 0.9], "fill": "#c8ccd8"}, {"circle": [-24, 10, 0.9], "fill": "#c8ccd8"}, {"circle": [24, 10, 0.9], "fill": "#c8ccd8"},
                     {"path": "M-26 -12 h25 M1 -12 h25", "stroke": {"color": "#d8dde8", "width": 0.3}, "opacity": 0.6},
                     {"path": "M-21 10 l6 -1 M15 -10 l5 1.5 M6 7 l4 1", "stroke": {"color": "#2a2e38", "width": 0.2}, "fill": "none", "opacity": 0.6},
                     {"ellipse": [-18, 2, 7, 4], "fill": "#963a2b", "opacity": 0.18}, {"ellipse": [12, -10, 6, 3], "fill": "#963a2b", "opacity": 0.15}], span=1))
    else:
        w = 27 * (1 - t)
        vw.append(g([{"ellipse": [-22, -10, 44, 20], "fill": "#ffd27a", "opacity": r1(0.25 * t), "blur": 4}], span=f, ignorePointer=True))
        if w > 0.5:
            vw.append(g([{"rect": [-27, -13, r1(w), 26], "fill": {"linear": 0, "stops": ["#8f96a6", "#545a68"]}},
                         {"rect": [r1(27 - w), -13, r1(w), 26], "fill": {"linear": 0, "stops": ["#545a68", "#8f96a6"]}}], span=f))
vw.append(inst("l2Puz2", name="puz2", span=1))
vw.append(inst("l2ViewKnob", name="zss2", x=23, y=8, span=6))
sym("l2Viewer", vw, frames=6, rest=True, cls="Symbol2copy4_575")

# ---------------------------------------------------------------- the bell board (zone 3), puz3
BELL_F = 24
BELL_ORDER = [[6, 2, 9, 4, 10], [1, 7, 3, 8, 5]]


def bellArt(h, swing=0.0):
    w = h * 0.8
    sh = [{"path": "M0 0 v3", "stroke": {"color": "#2a1c10", "width": 0.8}},
          {"path": "M{a} {b} C{a} {c} {d} 3 0 3 C{e} 3 {f} {c} {f} {b} Z".format(a=r1(-w / 2), b=r1(h), c=r1(h * 0.45), d=r1(-w * 0.35), e=r1(w * 0.35), f=r1(w / 2)),
           "fill": {"linear": 0, "stops": ["#7a5a22", "#f6dc8c", "#b88a3a", "#5a4018"]}, "stroke": {"color": "#4a3010", "width": 0.6}},
          {"rect": [r1(-w / 2 - 0.8), r1(h - 1.2), r1(w + 1.6), 1.6], "radius": 0.8, "fill": "#b88a3a"},
          {"circle": [r1(swing * 1.5), r1(h + 1.3), r1(max(1, h * 0.08))], "fill": "#5a4018"}]
    return sh


def bellSym(k):
    h = 7 + 1.5 * (k - 1)
    ch = [g(bellArt(h), span=1)]
    for f in range(2, BELL_F + 1):
        t = (f - 2) / (BELL_F - 2)
        rot = 22 * math.sin(3 * math.pi * t) * (1 - t)
        ch.append(g(bellArt(h, swing=math.sin(3 * math.pi * t)), rotation=r1(rot), span=f))
        if t < 0.5:
            ch.append(g([{"path": "M{0} {1} q3 -2 0 -5 M{2} {1} q-3 -2 0 -5".format(r1(h * 0.55 + 2), r1(h * 0.5), r1(-h * 0.55 - 2)), "stroke": {"color": "#fff1c8", "width": 0.6}, "fill": "none", "opacity": r1(0.8 * (1 - 2 * t))}], span=f))
    # no hit box of its own: the press mark glows round whatever the part holds
    return sym("l2Bell%d" % k, ch, frames=BELL_F, rest=True)


for k in range(1, 11):
    bellSym(k)
bells = []
for row, ks in enumerate(BELL_ORDER):
    for i, k in enumerate(ks):
        bells.append(inst("l2Bell%d" % k, name="s%d" % k, x=-44 + 21 * i, y=-24 + 25 * row))
sym("l2Puz3", bells, cls="puz3")


def bellClue():
    # painted along the foot of the board: ten bells, each a size larger, an arrow under them:
    # ring them from the smallest to the largest
    sh = []
    for i in range(10):
        h = 2.4 + 0.42 * i
        x = -40 + 8.6 * i
        sh.append({"path": "M{a} 27.5 C{a} {c} {d} {e} {x} {e} C{f} {e} {g} {c} {g} 27.5 Z".format(a=r1(x - h * 0.4), c=r1(27.5 - h * 0.55), d=r1(x - h * 0.3), e=r1(27.5 - h), x=r1(x), f=r1(x + h * 0.3), g=r1(x + h * 0.4)),
                   "fill": "#e0bb6a", "opacity": 0.9})
    sh.append({"path": "M-42 29.6 H40 m-1.6 -1.2 l1.6 1.2 l-1.6 1.2", "stroke": {"color": "#e0bb6a", "width": 0.6}, "fill": "none", "opacity": 0.9})
    return sh


sym("l2BellDoor", [g([{"rect": [-7, -11, 14, 22], "radius": 1.5, "fill": "#10141c"}, {"rect": [-6, 6, 12, 4], "fill": "#2a2018"}]),
                   g([{"rect": [-7, -11, 14, 22], "radius": 1.5, "fill": {"linear": 90, "stops": ["#8e5e37", "#4a2e1c"]}, "stroke": {"color": "#2e1c12", "width": 0.6}},
                      {"circle": [4, 0, 1.1], "fill": "#e0bb6a"}], span=1),
                   g([{"polygon": [-7, -11, -12, -9, -12, 9, -7, 11], "fill": {"linear": 0, "stops": ["#2e1c12", "#6b4429"]}},
                      {"circle": [0, 2, 6], "fill": "#ffd27a", "opacity": 0.35, "blur": 2},
                      *batAt(0, 1, 0.22)], span=2)], frames=2, rest=True)
sym("l2BellBoard", [g([shadow(-64, 28, 128, 8, 0.5, 3),
                       {"rect": [-64, -32, 128, 64], "radius": 3, "fill": {"linear": 90, "stops": ["#4a2e1c", "#2e1c12", "#1a1008"]}, "stroke": {"color": "#10080a", "width": 1}},
                       {"rect": [-61, -29, 128 - 6, 58], "radius": 2, "stroke": {"color": BRASS, "width": 0.8}, "fill": "none", "opacity": 0.6},
                       {"rect": [-60, -27, 108, 2], "fill": {"linear": 90, "stops": ["#e0bb6a", "#7a5a22"]}},
                       {"rect": [-60, -2, 108, 2], "fill": {"linear": 90, "stops": ["#e0bb6a", "#7a5a22"]}}] + bellClue()
                      + [{"use": "nail", "args": {"x": -60, "y": -28, "r": 1.1, "c": "#e0bb6a"}}, {"use": "nail", "args": {"x": 60, "y": -28, "r": 1.1, "c": "#e0bb6a"}},
                         {"use": "nail", "args": {"x": -60, "y": 28, "r": 1.1, "c": "#e0bb6a"}}, {"use": "nail", "args": {"x": 60, "y": 28, "r": 1.1, "c": "#e0bb6a"}}]),
                    inst("l2BellDoor", name="bo", x=55, y=-4),
                    inst("l2Puz3", name="puz3")])

# ---------------------------------------------------------------- the stone hound and the mouse hole (zones 8, 13)
HX, HY = 985, 465   # head origin


def houndBody():
    st = "#7d8494"
    return [shadow(830, 645, 230, 20, 0.6, 6),
            {"rect": [840, 596, 212, 58], "fill": {"linear": 90, "stops": ["#8f96a6", "#545a68", "#3a3f4b"]}},
            {"rect": [834, 588, 224, 10], "fill": {"linear": 90, "stops": ["#a8aebb", "#717888"]}},
            {"path": "M900 600 l6 14 l-4 12 M1010 604 l-5 10", "stroke": {"color": "#2a2e38", "width": 1.2}, "fill": "none", "opacity": 0.7},
            {"path": "M940 588 C936 540 950 510 975 500 L1012 506 C1028 530 1036 560 1040 588 Z", "fill": {"linear": 0, "stops": [shade(st, 0.2), st, shade(st, -0.45)]}},
            {"path": "M952 588 C952 560 958 548 964 544 C968 560 966 578 972 588 Z", "fill": shade(st, -0.3)},
            {"path": "M1016 588 C1018 566 1020 556 1028 552 C1034 566 1032 580 1034 588 Z", "fill": shade(st, 0.1)},
            {"path": "M946 578 C930 586 910 590 896 584 C888 580 890 572 898 574 C906 578 918 582 942 588 Z", "fill": {"linear": 90, "stops": [st, shade(st, -0.35)]}},
            {"path": "M960 520 q10 10 30 6 M966 540 q8 6 20 4", "stroke": {"color": "#3a3f4b", "width": 1}, "fill": "none", "opacity": 0.6},
            {"ellipse": [1000, 528, 18, 40], "fill": "#56703f", "opacity": 0.25, "blur": 3}]


def mouseArt(mx, my):
    # the mouse of the hole, sitting at its mouth and looking down at its note
    T = lambda d: tpath(d, mx, my, 0, 0.9)
    fur = {"linear": 90, "stops": ["#8a7e78", "#5a5054", "#3a3238"]}
    return [{"ellipse": [r1(mx - 8), r1(my + 4), 18, 3], "fill": "#000000", "opacity": 0.5},
            {"path": T("M8 5 C13 6 14 10 10 12 C7 13.5 4 12.5 5 10.5"), "stroke": {"color": "#c89a9a", "width": 0.7}, "fill": "none"},
            {"path": T("M-5 6 C-7 0 -3 -4 2 -4.5 C7 -4.5 10 0 8.5 6 Z"), "fill": fur, "stroke": {"color": "#2a2228", "width": 0.3}},
            {"path": T("M1 -3.8 C5 -4 7.5 -2 8 1"), "stroke": {"color": "#b8aca4", "width": 0.5}, "fill": "none", "opacity": 0.7},
            {"path": T("M-2 -1.5 C-3 -4.5 -7.5 -4.8 -11 -1.2 C-11.8 -0.4 -11.6 0.5 -10.8 0.8 C-8 2 -4 3 -1 2 Z"), "fill": fur, "stroke": {"color": "#2a2228", "width": 0.3}},
            {"circle": [r1(mx - 2.6 * 0.9), r1(my - 4.6 * 0.9), 2.3], "fill": "#6a6064", "stroke": {"color": "#2a2228", "width": 0.3}},
            {"circle": [r1(mx - 2.6 * 0.9), r1(my - 4.4 * 0.9), 1.4], "fill": "#d89a9a"},
            {"circle": [r1(mx - 6.4 * 0.9), r1(my - 1.7 * 0.9), 0.85], "fill": "#0d0a0c"},
            {"circle": [r1(mx - 6.7 * 0.9), r1(my - 2.0 * 0.9), 0.28], "fill": "#ffffff"},
            {"circle": [r1(mx - 11.1 * 0.9), r1(my - 0.1 * 0.9), 0.6], "fill": "#e08a8a"},
            {"path": T("M-10 -0.2 L-14.5 -2 M-10 0.2 L-15 0.4 M-10 0.6 L-14 2.6"), "stroke": {"color": "#e8e4e0", "width": 0.15}, "fill": "none"},
            {"ellipse": [r1(mx - 6.4), r1(my + 4.4), 2.2, 1.3], "fill": "#d8b0b0"}, {"ellipse": [r1(mx - 3), r1(my + 4.6), 2.2, 1.3], "fill": "#d8b0b0"}]


def holeArt():
    x, y = HOLE
    rng = random.Random(13)
    grit = " ".join("M%s %s h%s" % (r1(x + rng.uniform(-26, 26)), r1(y + rng.uniform(-8, 14)), r1(rng.uniform(0.2, 0.6))) for _ in range(90))
    crumbs = [{"circle": [r1(x + rng.uniform(-18, 18)), r1(y + 10.5 + rng.uniform(0, 3)), r1(rng.uniform(0.25, 0.6))], "fill": "#b8b0a0", "opacity": 0.8} for _ in range(10)]
    # the ledge's shadow on the plinth's face, damp round the hole, gnaw marks on its rim
    return [{"rect": [840, 596, 212, 9], "fill": {"linear": 90, "stops": ["#0d1320a0", "#0d132000"]}},
            {"ellipse": [r1(x - 30), r1(y - 6), 60, 26], "fill": {"radial": True, "stops": ["#1a1d2450", "#1a1d2400"]}},
            {"path": "M%s %s l-1 -1.6 M%s %s l-1.2 -1 M%s %s l1 -1.6 M%s %s l1.3 -1" % (r1(x - 12.6), r1(y - 1), r1(x - 11.5), r1(y - 3.5), r1(x + 12.6), r1(y - 1), r1(x + 11), r1(y - 4)),
             "stroke": {"color": "#14171e", "width": 0.25}, "fill": "none", "opacity": 0.8},
            {"path": grit, "stroke": {"color": "#2a2e38", "width": 0.25, "cap": "round"}, "fill": "none", "opacity": 0.55},
            {"path": "M%s %s l-3 -2 l-4 0.5 l-3 -2.5 M%s %s l4 -3 l3 1 l5 -4 M%s %s l-2 4 l-5 1" % (r1(x - 13), r1(y - 2), r1(x + 13), r1(y - 4), r1(x - 10), r1(y + 10)),
             "stroke": {"color": "#2a2e38", "width": 0.16}, "fill": "none", "opacity": 0.5},
            *crumbs,
{"path": "M%s %s v-8 a13 11 0 0 1 26 0 v8 z" % (r1(x - 13), r1(y + 10)), "fill": {"linear": 90, "stops": ["#000000", "#10141c"]}},
            {"path": "M%s %s v-8 a13 11 0 0 1 26 0 v8" % (r1(x - 13), r1(y + 10)), "stroke": {"color": "#3a3f4b", "width": 1.2}, "fill": "none"},
            *mouseArt(x + 6, y + 3.5),
            # a folded note, half out of the hole: four coloured dots in their order
            {"polygon": [r1(x - 11), r1(y + 9.5), r1(x + 3), r1(y + 7.5), r1(x + 4.5), r1(y + 13.5), r1(x - 10), r1(y + 15)], "fill": {"linear": 90, "stops": ["#f8ecd0", "#d8c39a"]}, "stroke": {"color": "#8a6a3a", "width": 0.3}},
            {"path": "M%s %s l0.6 5.6" % (r1(x - 4), r1(y + 8.7)), "stroke": {"color": "#a8865a", "width": 0.2}}]\
        + [{"circle": [r1(x - 7.6 + 3.3 * i), r1(y + 11.6 - 0.28 * i), 1.05], "fill": GEMS[c - 1]} for i, c in enumerate((1, 3, 4, 2))]


HEAD_ST = {"linear": 90, "stops": ["#a8aebb", "#7d8494", "#545a68"]}
sym("l2HoundHead", [g([{"path": "M4 44 C-4 30 -2 8 18 2 C30 -2 40 4 44 14 L64 18 C72 20 74 30 68 36 L46 42 L30 54 Z", "fill": HEAD_ST},
                       {"path": "M14 6 C4 6 -2 18 2 34 C6 40 12 38 14 30 C16 20 18 12 14 6 Z", "fill": "#626978"},
                       {"path": "M40 12 q4 -4 10 -2", "stroke": {"color": "#3a3f4b", "width": 1.4}, "fill": "none"},
                       {"ellipse": [30, 12, 8, 5], "fill": "#2a2e38"}, {"circle": [33, 14, 1], "fill": "#a8aebb"},
                       {"ellipse": [64, 18, 9, 7], "fill": "#1a1e26"},
                       {"path": "M10 46 C20 52 34 52 44 44", "stroke": {"color": "#963a2b", "width": 4}, "fill": "none"},
                       {"circle": [27, 52, 3], "fill": "#b88a3a"}]),
                    g([{"path": "M44 36 L68 34 C66 38 60 40 46 42 Z", "fill": "#626978"}, {"path": "M46 36 L66 35", "stroke": {"color": "#2a2e38", "width": 1.4}}], span=1),
                    g([{"path": "M44 34 L68 32 L66 36 L46 38 Z", "fill": "#626978"},
                       {"path": "M42 40 L70 44 C70 52 62 58 52 58 L38 50 Z", "fill": {"linear": 90, "stops": ["#7d8494", "#3a3f4b"]}},
                       {"path": "M45 38 L66 37 L66 44 L44 42 Z", "fill": "#10141c"},
                       {"path": "M48 38 l2 4 l2 -4 M60 37 l2 4 l2 -4", "fill": "#c8ccd8"}], span=2),
                    inst("l2Thing4", name="thing4", x=56, y=43, scale=0.32, span=2)], frames=2, rest=True, cls="tab_583")
sym("l2Hound", [g(houndBody()[:4]), g(houndBody()[4:]), g(grainOverlay(840, 598, 106, 54, 31, 110, 2, 0.7)), g(grainOverlay(946, 598, 106, 54, 33, 110, 2, 0.7)),
                g(grainOverlay(945, 505, 90, 80, 32, 90, 2, 0.6)), g(holeArt()), inst("l2HoundHead", name="head", x=HX, y=HY)])
# target 2: the hound's hungry mouth
sym("l2HoundMouth", [g([{"ellipse": [-10, -5, 20, 10], "fill": "#ffd27a", "opacity": 0.06}, hitArea(-12, -7, 24, 14, True)])])

# ---------------------------------------------------------------- the way out (zone 11; place6 and the end clip)
DX, DY, DW, DH = 1085, 235, 150, 310


def doorLeafArt(bars):
    sh = [{"use": "doorLeaf", "args": {"w": DW, "h": DH, "wood": "#4a2e1c"}}]
    # two iron bars across, lifted one by one; the lock plate: a keyhole and a ring seal
    for i, y in enumerate((110, 205)):
        if i < 2 - bars:
            sh += [{"rect": [-6, y, DW + 12, 12], "radius": 2, "fill": {"linear": 90, "stops": ["#8f96a6", "#3a3f4b"]}, "stroke": {"color": "#1a1e26", "width": 1}},
                   {"rect": [-10, y - 4, 10, 20], "fill": "#2a2e38"}, {"rect": [DW, y - 4, 10, 20], "fill": "#2a2e38"}]
        else:
            sh += [{"rect": [-14 + 8 * i, y - 80, 12, 96], "radius": 2, "fill": {"linear": 0, "stops": ["#8f96a6", "#3a3f4b"]}, "stroke": {"color": "#1a1e26", "width": 1}}]
    cx, cy = DW / 2, 160
    sh += [{"rect": [cx - 20, cy - 24, 40, 48], "radius": 4, "fill": {"linear": 90, "stops": ["#e0bb6a", "#b88a3a", "#7a5a22"]}, "stroke": {"color": "#4a3010", "width": 1.2}},
           {"circle": [cx, cy - 11, 3], "fill": "#1a1008"}, {"polygon": [cx - 2, cy - 10, cx + 2, cy - 10, cx + 3, cy - 2, cx - 3, cy - 2], "fill": "#1a1008"},
           {"circle": [cx, cy + 11, 7], "fill": "#4a3010"}, {"circle": [cx, cy + 11, 5], "stroke": {"color": "#1a1008", "width": 1.6}, "fill": "none"},
           {"circle": [cx + 3, cy + 7, 1.2], "fill": "#fff1c8", "opacity": 0.7}]
    return sh


# once the door is open the scene is done: the rest of the picture takes no more presses
pl6 = [g(doorLeafArt(0), span=1), g(doorLeafArt(1), span=2), g(doorLeafArt(2), span=3),
       inst("blocker", x=-DX, y=-DY, span=4),
       inst("l2Exit", name="exit", span=4)]
sym("l2ExitDoor", pl6, frames=4, rest=True, cls="Symbol21_621")
sym("l2LockPlate", [g([hitArea(-22, -26, 44, 52)])])


def outsideArt():
    # the way out at daybreak: the sun clearing the hills, the sky warming from the night's blue,
    # a path through the wet meadow running off between the trees. Drawn about the opening
    # (DW x DH) and clipped to it
    hy = DH * 0.66
    sx, sy = DW * 0.6, hy - 6
    sh = [{"rect": [0, 0, DW, DH], "fill": {"linear": 90, "stops": [[0, "#2a3a66"], [0.3, "#7a6a94"], [0.5, "#e6948a"], [0.62, "#ffc27a"], [0.7, "#fff1c8"]]}},
          {"circle": [sx, sy, 70], "fill": {"radial": True, "stops": ["#fff6d8d0", "#ffd27a60", "#ffd27a00"]}},
          {"circle": [sx, sy, 14], "fill": "#fffbe8"},
          # streaks of cloud lit from below
          {"path": "M6 %s q30 -6 64 -2 q-30 6 -64 2 z M70 %s q34 -7 80 -3 q-40 7 -80 3 z" % (r1(DH * 0.34), r1(DH * 0.44)), "fill": "#ffd2a0", "opacity": 0.7},
          {"path": "M20 %s q24 -4 50 0 q-24 4 -50 0 z" % r1(DH * 0.22), "fill": "#c8a0b8", "opacity": 0.6}]
    # a few rays from the sun
    for k, (dx, w) in enumerate(((-90, 10), (-40, 8), (20, 9), (80, 12))):
        sh.append({"polygon": [sx, sy, r1(sx + dx - w), 0, r1(sx + dx + w), 0], "fill": {"linear": [sx, sy, sx + dx, 0], "stops": ["#fff1c860", "#fff1c800"]}})
    # the hills: far and hazy, near and dark with a lit rim
    sh += [{"path": "M0 %s Q30 %s 60 %s T150 %s V%s H0 Z" % (r1(hy - 4), r1(hy - 22), r1(hy - 8), r1(hy - 14), DH), "fill": "#a86a74"},
           {"path": "M0 %s Q50 %s 90 %s T150 %s V%s H0 Z" % (r1(hy + 10), r1(hy - 6), r1(hy + 8), r1(hy + 2), DH), "fill": "#5a3a4a"},
           {"path": "M0 %s Q50 %s 90 %s T150 %s" % (r1(hy + 10), r1(hy - 6), r1(hy + 8), r1(hy + 2)), "stroke": {"color": "#ffc27a", "width": 1.2}, "fill": "none", "opacity": 0.8},
           {"path": "M0 %s Q70 %s 150 %s V%s H0 Z" % (r1(hy + 30), r1(hy + 18), r1(hy + 26), DH), "fill": {"linear": 90, "stops": ["#4a5a34", "#26301e"]}},
           # the path, bright with the low sun, narrowing to the hills
           {"polygon": [40, DH, 116, DH, 82, r1(hy + 24), 76, r1(hy + 24)], "fill": {"linear": 90, "stops": ["#ffe3a0", "#c8a070"]}},
           {"path": "M40 %s L76 %s M116 %s L82 %s" % (DH, r1(hy + 24), DH, r1(hy + 24)), "stroke": {"color": "#6e5a3a", "width": 1}, "opacity": 0.6},
           # trees against the light, one on each side of the path
           {"path": "M22 %s V%s" % (r1(hy + 40), r1(hy - 30)), "stroke": {"color": "#1a1418", "width": 3}, "fill": "none"},
           {"circle": [22, r1(hy - 40), 15], "fill": "#1a1418"}, {"circle": [12, r1(hy - 28), 11], "fill": "#1a1418"}, {"circle": [32, r1(hy - 30), 12], "fill": "#1a1418"},
           {"path": "M130 %s V%s" % (r1(hy + 36), r1(hy - 10)), "stroke": {"color": "#1a1418", "width": 2.4}, "fill": "none"},
           {"polygon": [130, r1(hy - 46), 118, r1(hy - 4), 142, r1(hy - 4)], "fill": "#1a1418"},
           # birds
           {"path": "M40 70 q4 -4 7 0 q3 -4 7 0 M96 52 q3 -3 5 0 q2 -3 5 0", "stroke": {"color": "#3a2a3a", "width": 1.1}, "fill": "none"},
           # dew on the grass by the threshold
           {"path": " ".join("M%d %d l-2 -9 M%d %d l3 -8" % (6 + 15 * i, DH - 2, 12 + 15 * i, DH - 3) for i in range(10)), "stroke": {"color": "#8aa060", "width": 1.4}, "fill": "none"}]
    return sh


END_F = 46
sym("l2Outside", [g(outsideArt())], clip=[0, 0, DW, DH])
ex = [inst("l2Outside")]
for f in range(1, END_F + 1):
    t = min(1.0, (f - 1) / 29.0)
    t = 1 - (1 - t) ** 3
    sx = 1 - 0.86 * t
    if f >= 30: sx = 0.14
    ex.append(g([{"use": "doorLeaf", "args": {"w": DW, "h": DH, "wood": "#4a2e1c"}},
                 {"rect": [0, 0, DW, DH], "fill": "#000000", "opacity": r1(0.5 * t)}], scaleX=r1(sx), span=f))
    if f > 30:
        u = (f - 30) / 16.0
        ex.append(g([{"polygon": [4, DH, DW - 4, DH, DW + 90 + 120 * u, DH + 70 + 50 * u, -140 - 160 * u, DH + 70 + 50 * u], "fill": {"linear": 90, "stops": ["#ffe3a0d0", "#ffd27a40", "#ffd27a00"]}, "opacity": r1(u)},
                     {"polygon": [0, 0, 0, DH, -60 - 40 * u, DH + 40, -30, -10], "fill": {"linear": 0, "stops": ["#ffd27a00", "#ffd27a50"]}, "opacity": r1(0.8 * u)}], span=f, ignorePointer=True))
ex.append(inst("l2ExitGate", name="zs1", span=30))
ex.append(inst("l2ExitGate", name="zs1", span=46))
sym("l2ExitGate", [g([{"rect": [20, 20, DW - 20, DH - 30], "fill": "#ffd27a", "opacity": 0.06, "blur": 8}, hitArea(20, 10, DW - 16, DH - 10)])])
sym("l2Exit", ex, frames=END_F, cls="Symbol22_622")

# ---------------------------------------------------------------- dawn at the end (thamana) with the moon (da)
WIN = (330, 45, 80, 165)
DAWN_F = 39


def windowGlass(sky_top, sky_bottom, a=1.0):
    x, y, w, h = WIN
    return {"path": "M%d %d V%d A%d %d 0 0 1 %d %d V%d Z" % (x + 6, y + h - 6, y + w / 2, w / 2 - 6, w / 2 - 6, x + w - 6, y + w / 2, y + h - 6),
            "fill": {"linear": 90, "stops": [sky_top, sky_bottom]}, "opacity": r1(a)}


sym("l2Moon", [g([{"circle": [0, 0, 16], "fill": "#fff1c8", "opacity": 0.25, "blur": 6},
                  {"circle": [0, 0, 10], "fill": {"radial": [-3, -3, 11], "stops": ["#fffbe8", "#e8e0c8"]}},
                  {"circle": [3, 2, 2], "fill": "#d8d0b8"}, {"circle": [-3, 4, 1.3], "fill": "#d8d0b8"}])])
th = [inst("l2Moon", name="da", x=382, y=92, ignorePointer=True)]
for f in range(2, DAWN_F + 1):
    t = (f - 2) / (DAWN_F - 2)
    th.append(g([windowGlass("#f6a87a", "#ffe3a0", t),
                 {"polygon": [340, 120, 404, 110, 760, 545, 520, 560], "fill": {"linear": 90, "stops": ["#ffe3a060", "#ffe3a000"]}, "opacity": r1(t)},
                 {"rect": [0, 0, 1280, 800], "fill": "#ffb347", "opacity": r1(0.06 * t)}], span=f, ignorePointer=True))
sym("l2Dawn", th, frames=DAWN_F, rest=True, cls="Symbol20_607")

def sleepingBats():
    sh = []
    for (x, y, k) in ((1150, 8, 1.0), (1176, 4, 0.8), (1206, 10, 1.1), (60, 6, 0.9), (88, 10, 0.75)):
        sh += [{"path": "M%s %s v%s" % (x, y - 6, r1(8 * k)), "stroke": {"color": "#2a2e38", "width": 1}},
               {"path": "M{x} {y} c{a} {b} {c} {d} {e} {f} c{g} {h} {i} {h} {j} 0 c{k2} {l} {m} {n} {o} {p} z".format(
                   x=x, y=r1(y + 2 * k), a=r1(-7 * k), b=r1(2 * k), c=r1(-8 * k), d=r1(14 * k), e=r1(-3 * k), f=r1(20 * k),
                   g=r1(2 * k), h=r1(-2 * k), i=r1(4 * k), j=r1(6 * k), k2=r1(5 * k), l=r1(-6 * k), m=r1(4 * k), n=r1(-18 * k), o=r1(-3 * k), p=r1(-20 * k)),
                "fill": "#14101a"}]
    return sh


# Level 2's scene clips that move in the room: the stairs, the lantern by the niche and its
# axe, the boarded chest, the vampire in his coffin and the bat above him. Run by gen.py
# (shares its helpers). Picture coordinates = stage coordinates in the overview.

# ---------------------------------------------------------------- stairs (slide out of the wall)
def block(k):
    return 70 + 30 * k - 25, 515 - 45 * k   # left, top of step k (0 lowest)


def stairFrames(ks, F, name, cls):
    ch = []
    for f in range(1, F + 1):
        t = (f - 1) / (F - 1)
        t = 1 - (1 - t) ** 2
        sh = []
        for k in ks:
            x, y = block(k)
            d = 14 * t
            if f == 1:
                # flush with the wall: a stone a shade cleaner than its neighbours, its seam a little deep
                sh += [{"rect": [x - 1, y - 1, 52, 20], "radius": 3, "fill": "#1c2028", "opacity": 0.7, "blur": 1},
                       {"rect": [x, y, 50, 18], "radius": 3, "fill": {"linear": 90, "stops": ["#626978", "#545a68", "#4a505c"]}},
                       {"path": "M%d %d h44" % (x + 3, y + 2), "stroke": {"color": "#8f96a6", "width": 1}, "opacity": 0.35},
                       {"path": "M%d %d l4 5 l-2 6" % (x + 12, y + 4), "stroke": {"color": "#2a2e38", "width": 1}, "fill": "none", "opacity": 0.5}]
                continue
            sh += [{"polygon": [x, y + 18 + d * 0.45, x + 50, y + 18 + d * 0.45, x + 56, y + 22 + d * 1.2, x + 4, y + 22 + d * 1.2], "fill": "#000000", "opacity": 0.3, "blur": 3},
                   {"rect": [x - 1, y - 1, 52, 20], "fill": "#10141c"},
                   {"polygon": [x, y, x + 50, y, x + 50 + d * 0.25, y + d * 0.45, x - d * 0.25, y + d * 0.45], "fill": {"linear": 90, "stops": ["#9aa1b0", "#7d8494"]}},
                   {"rect": [x - d * 0.25, y + d * 0.45, 50 + d * 0.5, 18], "fill": {"linear": 90, "stops": ["#717888", "#545a68", "#3a3f4b"]}},
                   {"path": "M%s %s h%s" % (r1(x - d * 0.25 + 3), r1(y + d * 0.45 + 2), r1(44 + d * 0.5)), "stroke": {"color": "#a8aebb", "width": 1}, "opacity": 0.5},
                   {"path": "M%s %s l4 5 l-2 6" % (r1(x + 12), r1(y + d * 0.45 + 4)), "stroke": {"color": "#2a2e38", "width": 1}, "fill": "none", "opacity": 0.7}]
            # wear: the tread rubbed pale in the middle, a chip off the front corner, claw marks
            fx, fy = x - d * 0.25, y + d * 0.45
            sh += [{"ellipse": [x + 12, y + d * 0.1, 26, max(1.0, d * 0.3)], "fill": "#c8ccd8", "opacity": 0.22},
                   {"polygon": [r1(fx + 50 + d * 0.5 - 5), r1(fy), r1(fx + 50 + d * 0.5), r1(fy), r1(fx + 50 + d * 0.5), r1(fy + 5)], "fill": "#10141c"},
                   {"path": " ".join("M%s %s l-3 3" % (r1(fx + 6 + 5 * i), r1(fy + 7 + (i % 3) * 2)) for i in range(9)), "stroke": {"color": "#2a2e38", "width": 0.5}, "fill": "none", "opacity": 0.6},
                   {"path": "M%s %s h%s" % (r1(fx + 2), r1(fy + 17), r1(46 + d * 0.5)), "stroke": {"color": "#0d1016", "width": 1.2}, "opacity": 0.5}]
            if 0 < t < 1:
                a = 0.45 * (1 - t)
                sh += [{"circle": [r1(x + 8 + 10 * i), r1(y + 22 + d * 0.6 + 3 * math.sin(i + f)), r1(3 + 4 * t)], "fill": "#b8b0a0", "opacity": r1(a), "blur": 2} for i in range(5)]
        ch.append(g(sh, span=f))
    return sym(name, ch, frames=F, rest=True, cls=cls)


stairFrames([4, 5, 6, 7], 19, "l2StairsUpper", "Symbol1copy4_596")
stairFrames([0, 1, 2, 3], 20, "l2StairsLower", "Symbol1copy6_612")

# ---------------------------------------------------------------- the lantern by the niche (place1)
LANT = (475, 214)   # lantern body centre: it hangs in the niche
LANTERN_SCALE = 1.35


def lanternArt(light):
    # drawn about its own centre; placed at LANT, a size larger than life so it reads in the overview
    x, y = 0, 0
    sh = [{"path": "M%d %d v-12" % (x, y - 30), "stroke": {"color": "#545a68", "width": 2}},
          {"circle": [x, y - 43, 2.5], "stroke": {"color": "#717888", "width": 1.2}, "fill": "none"},
          shadow(x - 14, y + 26, 30, 8, 0.45, 3),
          {"polygon": [x - 12, y - 22, x + 12, y - 22, x + 7, y - 30, x - 7, y - 30], "fill": {"linear": 90, "stops": ["#717888", "#2a2e38"]}},
          {"rect": [x - 12, y - 22, 24, 40], "radius": 2, "fill": "#1a1410" if light == 0 else {"radial": True, "stops": ["#fffbe8", "#ffd27a", "#ff8c2a"]}, "opacity": 1 if light == 0 else r1(0.35 + 0.65 * light)},
          {"rect": [x - 12, y - 22, 24, 40], "radius": 2, "stroke": {"color": "#2a2e38", "width": 3}, "fill": "none"},
          {"path": "M%d %d v40 M%d %d v40" % (x - 4, y - 22, x + 4, y - 22), "stroke": {"color": "#2a2e38", "width": 1.6}},
          {"rect": [x - 14, y + 18, 28, 5], "radius": 1.5, "fill": "#3a3f4b"}]
    if light > 0:
        fh = 6 + 10 * light
        sh += [{"path": "M{0} {1} c-5 -4 -4 -{2} 0 -{3} c4 {4} 5 {5} 0 {3} z".format(x, y + 10, r1(fh * 0.6), r1(fh), r1(fh * 0.4), r1(fh * 0.2)),
                "fill": {"linear": 90, "stops": ["#fffbe8", "#ffe08a", "#ff8c2a"]}},
               {"rect": [x - 3, y + 10, 6, 8], "fill": "#f2e4c4"}]
    return sh


def nicheArt(light):
    sh = [{"path": "M440 272 V190 A35 35 0 0 1 510 190 V272 Z", "fill": {"linear": 90, "stops": ["#0d1320", "#161c28"]}},
          {"path": "M440 272 V190 A35 35 0 0 1 510 190 V272", "stroke": {"color": "#8f96a6", "width": 3}, "fill": "none", "opacity": 0.6},
          {"rect": [434, 270, 82, 8], "fill": {"linear": 90, "stops": ["#8f96a6", "#545a68"]}}]
    if light > 0:
        sh += [{"path": "M442 270 V190 A33 33 0 0 1 508 190 V270 Z", "fill": {"radial": [430, 210, 90], "stops": ["#ffd27a%02x" % int(120 * light), "#ffb34700"]}}]
        sh += [{"path": "M452 200 q8 -6 16 0 M488 230 l6 8 l-3 9", "stroke": {"color": "#3a3020", "width": 1.2}, "fill": "none", "opacity": r1(0.6 * light)}]
    return sh


pl1 = []
for f, lt in ((1, 0), (2, 0.15), (3, 0.35), (4, 0.6), (5, 0.85), (6, 1)):
    pl1.append(g(nicheArt(lt), span=f))
    pl1.append(g(lanternArt(lt), x=LANT[0], y=LANT[1], scale=LANTERN_SCALE, span=f))
    if lt > 0:
        pl1.append(dict(glow(LANT[0], LANT[1], r1(60 + 110 * lt), r1(0.15 + 0.4 * lt)), span=f))
pl1.append(inst("l2Thing14", name="thing14", x=492, y=260, scale=0.5, span=6))
sym("l2Lantern", pl1, frames=6, rest=True, cls="Symbol4_614")
# target 1: the lantern's little glass door
sym("l2LanternDoor", [g([{"rect": [-12, -22, 24, 40], "radius": 2, "fill": "#ffd27a", "opacity": 0.08},
                         {"path": "M8 -18 l-3 10", "stroke": {"color": "#d8dde8", "width": 1.2}, "opacity": 0.5},
                         hitArea(-14, -24, 28, 44)])])

# the axe, hung on two pegs by the niche
sym("l2Axe", [g([{"path": tpath("M-3 -14 L20 22 L16 25 L-7 -11 Z", 3, 3, 33, 1.05) + " " + tpath("M-12 -22 L2 -10 L-6 -3 C-12 -2 -20 2 -24 8 C-27 -2 -26 -14 -20 -24 C-18 -22 -15 -22 -12 -22 Z", 3, 3, 33, 1.05),
                   "fill": "#0d1016", "opacity": 0.45}]),
              g(axeArt(), scale=1.05, rotation=33),
              g([{"path": "M5 -12 q-2 -5 2 -7", "stroke": {"color": "#3b2416", "width": 1.6}, "fill": "none"},
                 {"rect": [3, -22, 6, 4], "radius": 1, "fill": {"linear": 90, "stops": ["#8f96a6", "#2a2e38"]}}, {"circle": [6, -20, 1], "fill": "#c8ccd8"}]),
              g([hitArea(-26, -30, 52, 60)])])

# ---------------------------------------------------------------- chest and its boarded cover (zone 1)
CH = {"w": 130, "h": 86, "wood": "#6b4429"}
chest = [g([shadow(-6, 76, 142, 18, 0.55, 6)]),
         g([{"use": "chestBody", "args": CH}, {"use": "chestLid", "args": CH}], span=1),
         g([{"use": "chestBody", "args": CH}, {"use": "chestOpenLid", "args": CH}], span=[2, 3]),
         g([{"rect": [14, 4, 102, 16], "fill": "#1a1008", "opacity": 0.7}], span=[2, 3]),
         inst("l2ChestLatch", name="zs1", span=1),
         inst("l2Thing13", name="thing13", x=36, y=2, scale=0.5, span=3),
         inst("l2Thing15", name="thing15", x=65, y=6, scale=0.5, span=3),
         inst("l2Thing6", name="thing6", x=96, y=2, scale=0.55, span=3)]
sym("l2ChestLatch", [g([{"rect": [57, 24, 16, 18], "radius": 2, "fill": {"linear": 90, "stops": ["#e0bb6a", "#7a5a22"]}, "stroke": {"color": "#4a3010", "width": 1}},
                        {"circle": [65, 33, 2.2], "fill": "#1a1008"}, hitArea(0, -2, 130, 88)])])
sym("l2Chest", chest, frames=3, rest=True, cls="tabcopy_598")


def plank(x, y, w, h, rot=0, c="#8e5e37", crack=0):
    sh = [{"use": "boardH", "args": {"x": x, "y": y, "w": w, "h": h, "c": c, "k": 0.4, "kn": 0.5}},
          {"rect": [x, y + h - 2, w, 2], "fill": "#000000", "opacity": 0.35},
          {"use": "nail", "args": {"x": x + 6, "y": y + h / 2, "r": 2.2, "c": "#8f96a6"}},
          {"use": "nail", "args": {"x": x + w - 6, "y": y + h / 2, "r": 2.2, "c": "#8f96a6"}}]
    if crack:
        sh.append({"path": "M%d %d l6 %d l5 -%d l7 %d" % (x + w * 0.45, y, h * 0.5, h * 0.3, h * 0.8), "stroke": {"color": "#1a1008", "width": 1.6}, "fill": "none"})
    return g(sh, rotation=rot) if rot else g(sh)


def crateFrame():
    return g([shadow(-14, 84, 160, 20, 0.55, 6),
              {"rect": [-10, -14, 150, 100], "fill": "#1a1008"},
              {"use": "boardV", "args": {"x": -10, "y": -14, "w": 12, "h": 100, "c": "#6b4429", "kn": 0}},
              {"use": "boardV", "args": {"x": 128, "y": -14, "w": 12, "h": 100, "c": "#5a3822", "kn": 0}}])


cov = []
cov.append(dict(crateFrame(), span=[1, 5]))
boards = [(-8, -6, 146, 20), (-8, 18, 146, 20), (-8, 42, 146, 20), (-8, 66, 146, 18)]
for f in (1, 2):
    cov += [dict(plank(*b), span=f) for b in boards]
cov.append(g([{"path": "M-18 -16 C10 -30 120 -32 150 -16 C156 10 150 40 158 74 C140 82 128 70 112 80 C96 90 84 74 66 84 C48 92 36 76 18 84 C4 90 -10 80 -22 74 C-16 40 -24 10 -18 -16 Z",
                "fill": {"linear": 90, "stops": ["#7a4468", "#5c2f4e", "#3a1c30"]}},
               {"path": "M8 -24 C14 10 4 50 18 84 M66 -30 C62 10 70 50 66 84 M120 -26 C110 20 118 50 112 80", "stroke": {"color": "#2a1020", "width": 4}, "fill": "none", "opacity": 0.45, "blur": 1.5},
               {"path": "M-10 -14 C30 -26 100 -28 140 -14", "stroke": {"color": "#9a6a8a", "width": 3}, "fill": "none", "opacity": 0.6},
               {"path": "M-22 74 C-10 80 4 90 18 84 C36 76 48 92 66 84 C84 74 96 90 112 80 C128 70 140 82 158 74", "stroke": {"color": "#b88a3a", "width": 2.5}, "fill": "none", "opacity": 0.8},
               {"circle": [100, 30, 10], "fill": "#2a1020", "opacity": 0.35, "blur": 4},
               {"path": "M30 20 q10 6 24 2", "stroke": {"color": "#2a1020", "width": 1.5}, "fill": "none", "opacity": 0.5}], span=1))
# the axe at work: one plank split, two, then the planks fall away
cov += [dict(plank(*boards[0], crack=1), span=3), dict(plank(*boards[1]), span=3), dict(plank(*boards[2], crack=1), span=3), dict(plank(*boards[3]), span=3)]
cov += [dict(plank(-8, -6, 70, 20, rot=8, crack=1), span=4), dict(plank(70, -2, 68, 20, rot=-10), span=4), dict(plank(*boards[1], crack=1), span=4), dict(plank(-8, 50, 146, 20, rot=4), span=4)]
cov += [dict(plank(-30, 64, 70, 16, rot=30), span=5), dict(plank(100, 60, 60, 16, rot=-25), span=5)]
for f in (3, 4, 5):
    cov.append(g([{"path": "M66 0 l4 -10 M40 20 l-6 -6 M96 30 l8 -4", "stroke": {"color": "#ffd27a", "width": 2}, "opacity": 0.7}], span=f))
cov.append(g([{"use": "boardH", "args": {"x": -70, "y": 70, "w": 60, "h": 14, "c": "#8e5e37", "kn": 0}},
              {"use": "boardH", "args": {"x": -60, "y": 84, "w": 48, "h": 12, "c": "#6b4429", "kn": 0}},
              {"rect": [-70, 94, 64, 3], "fill": "#000000", "opacity": 0.4, "blur": 2}], span=6))
cov.append(inst("l2CoverGate", name="zs1", span=[1, 2]))
sym("l2CoverGate", [g([hitArea(-16, -24, 172, 124)])])
sym("l2Cover", cov, frames=6, rest=True, cls="Symbol2_605")

# ---------------------------------------------------------------- the vampire in his coffin (zone 5)
COFFIN = [-26, -75, 26, -75, 40, -32, 22, 75, -22, 75, -40, -32]


def coffinInside():
    return [shadow(-44, 66, 88, 16, 0.6, 5),
            {"polygon": [-29, -79, 29, -79, 44, -33, 25, 79, -25, 79, -44, -33], "fill": {"linear": 90, "stops": ["#4a2e1c", "#2e1c12"]}},
            {"polygon": COFFIN, "fill": {"linear": 90, "stops": ["#5a1c22", "#3a0e14", "#22080c"]}},
            {"path": "M-22 -70 L22 -70 M-36 -32 L36 -32", "stroke": {"color": "#7a2a30", "width": 1.2}, "opacity": 0.6}]


def lidArt(dx=0, rot=0):
    sh = [{"polygon": [-29, -79, 29, -79, 44, -33, 25, 79, -25, 79, -44, -33], "fill": {"linear": 0, "stops": ["#8e5e37", "#6b4429", "#3b2416"]}, "stroke": {"color": "#1a1008", "width": 1.5}},
          {"path": "M0 -64 V-34 M0 -6 V60", "stroke": {"color": "#b88a3a", "width": 4}, "fill": "none"},
          {"path": "M0 -34 L14 -20 L0 -6 L-14 -20 Z", "fill": {"linear": 90, "stops": ["#f6dc8c", "#b88a3a", "#7a5a22"]}, "stroke": {"color": "#4a3010", "width": 1}},
          {"circle": [0, -20, 4], "fill": "#7a1a22", "stroke": {"color": "#4a3010", "width": 0.8}},
          {"path": "M0 -64 V-34 M0 -6 V60", "stroke": {"color": "#f6dc8c", "width": 1}, "fill": "none", "opacity": 0.5},
          {"path": "M-22 -70 L22 -70 L34 -33 L18 68 L-18 68 L-34 -33 Z", "stroke": {"color": "#2e1c12", "width": 1.2}, "fill": "none", "opacity": 0.6}]
    for (x, y) in ((-24, -72), (24, -72), (-38, -32), (38, -32), (-20, 72), (20, 72)):
        sh.append({"use": "nail", "args": {"x": x, "y": y, "r": 1.8, "c": "#e0bb6a"}})
    return g(sh, x=dx, rotation=rot) if (dx or rot) else g(sh)


def battenArt(state):
    # the lid is held by one plank nailed across it: one blow of the axe splits it (1 whole,
    # 2 struck and split, 3 the halves knocked away, their nails left standing)
    sh = []
    y = -22
    if state == 1:
        sh += [{"polygon": [-50, y - 2, 50, y - 8, 51, y + 6, -49, y + 12], "fill": "#000000", "opacity": 0.35},
               {"polygon": [-52, y - 6, 52, y - 12, 52, y + 2, -52, y + 8], "fill": {"linear": 90, "stops": ["#a87a4a", "#8e5e37", "#5a3822"]}, "stroke": {"color": "#2e1c12", "width": 1}},
               {"path": "M-48 %d L48 %d M-40 %d L30 %d" % (y - 2, y - 8, y + 3, y - 2), "stroke": {"color": "#5a3822", "width": 0.6}, "fill": "none", "opacity": 0.8},
               {"path": "M-50 %d L50 %d" % (y - 5, y - 11), "stroke": {"color": "#d8a86a", "width": 0.8}, "opacity": 0.6}]
    elif state == 2:
        sh += [{"polygon": [-52, y - 6, -4, y - 9, 2, y - 2, -3, y + 5, -52, y + 8], "fill": {"linear": 90, "stops": ["#a87a4a", "#5a3822"]}, "stroke": {"color": "#2e1c12", "width": 1}, },
               {"polygon": [6, y - 9, 52, y - 12, 52, y + 2, 4, y + 5, 9, y - 1], "fill": {"linear": 90, "stops": ["#a87a4a", "#5a3822"]}, "stroke": {"color": "#2e1c12", "width": 1}},
               {"path": "M-4 %d l6 7 l-5 7 M6 %d l3 8 l-5 6" % (y - 9, y - 9), "stroke": {"color": "#f2d8a8", "width": 0.8}, "fill": "none"}]
    for x in (-44, 44):
        yy = y + 1 - x * 0.06
        if state == 3:
            sh += [{"circle": [x, yy, 1.4], "fill": "#1a1008"}, {"path": "M%d %s l1.5 -3" % (x, r1(yy)), "stroke": {"color": "#8f96a6", "width": 1.2}}]
        else:
            sh.append({"use": "nail", "args": {"x": x, "y": yy, "r": 2.4, "c": "#8f96a6"}})
    return sh


HAND = "M0 -3 C3 -4.2 5 -4.2 7 -3.6 L12 -3.6 C13.2 -3.4 13.2 -2.2 12 -2 L7.6 -1.7 L13.2 -1.2 C14.4 -1 14.4 0.2 13.2 0.3 L7.6 0.5 L12.6 1.3 C13.6 1.5 13.4 2.6 12.3 2.6 L7.2 2.3 L10.2 3.6 C11.2 4 10.6 5 9.6 4.8 L5 3.8 C3 4.3 1 4 0 3 Z"
NAILS = "M12 -3.6 L14 -3.1 L12 -2 Z M13.2 -1.2 L15.2 -0.5 L13.2 0.3 Z M12.6 1.3 L14.6 2 L12.3 2.6 Z M10.2 3.6 L11.8 4.7 L9.6 4.8 Z"


def handArt(x, y, rot, flip=False):
    d, n = (HAND, NAILS) if not flip else (mirrorY(HAND), mirrorY(NAILS))
    return [{"path": tpath(d, x, y, rot, 1.05), "fill": {"linear": 90, "stops": ["#eee8e2", "#c8c0c8"]}, "stroke": {"color": "#6a5a68", "width": 0.5}},
            {"path": tpath(n, x, y, rot, 1.05), "fill": "#2a1420"}]


def mirrorY(d):
    out, nums = [], []
    for tok in re.findall(r"[A-Za-z]|-?\d*\.?\d+", d):
        if tok.isalpha(): out.append(tok); continue
        nums.append(float(tok))
        if len(nums) == 2: out.append("%s %s" % (r1(nums[0]), r1(-nums[1]))); nums = []
    return " ".join(out)


def vampireFigure(open_eyes=0.0, arms=0.0, cape_up=0.0, alpha=1.0, fangs=False):
    # the sleeper in his coffin; arms 0 crossed .. 1 spread, cape_up covers his face
    sh = []
    spread = 20 + 22 * arms
    sh += [{"path": "M-%s 70 C-%s 20 -30 -30 -18 -40 L18 -40 C30 -30 %s 20 %s 70 Z" % (r1(spread), r1(spread + 4), r1(spread + 4), r1(spread)),
            "fill": {"linear": 0, "stops": ["#1a0c14", "#2a1420", "#1a0c14"]}},
           {"path": "M-%s 70 C-%s 30 -20 -20 -12 -36 L-6 -36 C-12 0 -16 40 -14 70 Z" % (r1(spread - 3), r1(spread - 2)), "fill": "#7a1a22", "opacity": r1(0.5 + 0.5 * arms)},
           {"path": "M%s 70 C%s 30 20 -20 12 -36 L6 -36 C12 0 16 40 14 70 Z" % (r1(spread - 3), r1(spread - 2)), "fill": "#7a1a22", "opacity": r1(0.5 + 0.5 * arms)},
           {"path": "M-12 -36 L0 10 L12 -36 Z", "fill": "#d8d0c8"},
           {"path": "M-4 -34 L0 -16 L4 -34 Z", "fill": "#5a0c14"},
           {"path": "M-20 -44 L-12 -30 L-4 -44 Z M20 -44 L12 -30 L4 -44 Z", "fill": "#2a1420", "stroke": {"color": "#7a1a22", "width": 1}}]
    # head
    sh += [{"ellipse": [-11, -66, 22, 28], "fill": {"radial": [0, -54, 16], "stops": ["#eae4dc", "#c8c0c8", "#9a90a0"]}},
           {"path": "M-12 -56 C-13 -70 -4 -72 0 -64 C4 -72 13 -70 12 -56 C10 -64 6 -66 0 -62 C-6 -66 -10 -64 -12 -56 Z", "fill": "#0d0a10"},
           {"path": "M-5 -44 q5 3 10 0", "stroke": {"color": "#5a2030", "width": 1.2}, "fill": "none"}]
    if open_eyes <= 0:
        sh += [{"path": "M-7 -52 q3 2 5 0 M2 -52 q3 2 5 0", "stroke": {"color": "#3a2a30", "width": 1.1}, "fill": "none"}]
    else:
        sh += [{"ellipse": [-7.5, r1(-53 - open_eyes), 5.5, r1(0.5 + 2.2 * open_eyes)], "fill": "#ff3a2a"},
               {"ellipse": [2, r1(-53 - open_eyes), 5.5, r1(0.5 + 2.2 * open_eyes)], "fill": "#ff3a2a"},
               {"circle": [-4.7, -53, 5], "fill": "#ff3a2a", "opacity": r1(0.25 * open_eyes), "blur": 3},
               {"circle": [4.7, -53, 5], "fill": "#ff3a2a", "opacity": r1(0.25 * open_eyes), "blur": 3}]
    if fangs:
        sh += [{"ellipse": [-5, -46, 10, 5], "fill": "#3a0810"}, {"path": "M-3.5 -45.5 l1 3 l1 -3 M1.5 -45.5 l1 3 l1 -3", "fill": "#ffffff"}]
    # hands: long pale fingers with dark nails, folded on his chest asleep, open at his sides awake
    if arms < 0.3:
        sh += handArt(-13, -1, 15) + handArt(13, 2, 165, True)
    else:
        sh += handArt(r1(-spread + 1), 40, 100) + handArt(r1(spread - 1), 40, 80, True)
    if cape_up > 0:
        sh += [{"path": "M-40 %s C-20 -80 20 -80 40 %s L30 20 L-30 20 Z" % (r1(40 - 30 * cape_up), r1(40 - 30 * cape_up)),
                "fill": {"linear": 90, "stops": ["#2a1420", "#1a0c14"]}, "opacity": r1(cape_up)},
               {"path": "M-40 %s C-20 -80 20 -80 40 %s" % (r1(40 - 30 * cape_up), r1(40 - 30 * cape_up)), "stroke": {"color": "#7a1a22", "width": 2}, "fill": "none", "opacity": r1(cape_up)}]
    return g(sh, alpha=r1(alpha)) if alpha < 1 else g(sh)


VAM_F = 36
vam = []
for f in range(1, VAM_F + 1):
    if f == 1: ch = vampireFigure()
    elif f <= 29:
        t = (f - 2) / 27.0
        ch = vampireFigure(open_eyes=min(1, t * 2), arms=max(0, (t - 0.3) / 0.7))
    elif f == 30: ch = vampireFigure(1, 1, fangs=True)
    elif f == 31: ch = vampireFigure(1, 1, cape_up=1)
    elif f <= 35:
        t = (f - 31) / 4.0
        ch = vampireFigure(1, 1, cape_up=1, alpha=max(0.05, 1 - t))
    else: ch = None
    if ch: vam.append(dict(ch, span=f))
    if 32 <= f <= 35:
        t = (f - 31) / 4.0
        vam.append(g([{"ellipse": [r1(-40 - 20 * t), r1(-40 - 30 * t), r1(80 + 40 * t), r1(90 + 30 * t)], "fill": "#c8c0d8", "opacity": r1(0.35 * (1 - t * 0.6)), "blur": 10}]
                     + batAt(r1(-3 + 40 * t), r1(-43 - 50 * t), r1(0.35 + 0.25 * t)), span=f))
vam.append(g([{"ellipse": [-30, 40, 60, 30], "fill": "#c8c0d8", "opacity": 0.15, "blur": 8}], span=36))
vam.append(inst("l2VamFace", name="hitstobj9", x=0, y=-52, span=30))
vam.append(inst("l2VamChest", name="hitstobj10", x=0, y=-10, span=31))
vam.append(inst("l2Thing16", name="thing16", x=0, y=58, scale=0.5, span=36))
sym("l2VamFace", [g([hitArea(-14, -16, 28, 30, True)])])
sym("l2VamChest", [g([{"circle": [0, 0, 16], "fill": "#ff3a2a", "opacity": 0.08, "blur": 6}, hitArea(-26, -30, 52, 60, True)])])
sym("l2Vam", vam, frames=VAM_F, rest=True, cls="Symbol19_593")

# the bat that sleeps above him: the first close look wakes it, it flies a loop and hangs again
GH_F = 40


def batHanging():
    return [{"path": "M0 -10 v-8", "stroke": {"color": "#3a3f4b", "width": 1.4}},
            {"path": "M0 -11 c-8 2 -9 15 -3 22 c2 -2 4 -2 6 0 c6 -7 5 -20 -3 -22 z", "fill": "#1a1410"},
            {"circle": [-2.2, 6, 1.1], "fill": "#ff5a3a"}, {"circle": [2.2, 6, 1.1], "fill": "#ff5a3a"}]


def batFlying(up):
    w = -8 if up else 6
    return [{"path": "M0 0 c-6 %d -16 %d -22 %d c4 1 7 3 8 7 c3 -3 7 -3 9 0 c2 -3 4 -5 5 -5 z" % (w, w, w // 2),
             "fill": "#1a1410"},
            {"path": "M0 0 c6 %d 16 %d 22 %d c-4 1 -7 3 -8 7 c-3 -3 -7 -3 -9 0 c-2 -3 -4 -5 -5 -5 z" % (w, w, w // 2),
             "fill": "#1a1410"},
            {"ellipse": [-4, -5, 8, 11], "fill": "#2a2018"},
            {"circle": [-1.8, -2, 1], "fill": "#ff5a3a"}, {"circle": [1.8, -2, 1], "fill": "#ff5a3a"}]


gh = [g(batHanging(), x=0, y=-100, span=1)]
for f in range(2, GH_F + 1):
    t = (f - 2) / (GH_F - 2)
    x = 110 * math.sin(2 * math.pi * t)
    y = -100 + 30 * math.sin(4 * math.pi * t) + 40 * math.sin(math.pi * t)
    sc = 1 + 0.5 * math.sin(math.pi * t)
    gh.append(g(batFlying((f // 3) % 2 == 0), x=r1(x), y=r1(y), scale=r1(sc), span=f))
sym("l2Bat", gh, frames=GH_F, rest=True, cls="Symbol9_581")

vp = [g(coffinInside()),
      inst("l2Vam", name="vam"),
      # the lid: chained shut, struck, the chains fall, it swings away
      dict(lidArt(), span=[1, 3]),
      g(battenArt(1), span=1),
      g(battenArt(2), span=2),
      g(battenArt(3), span=3),
      g([{"polygon": [-70, 60, -40, 66, -44, 74, -72, 70], "fill": {"linear": 90, "stops": ["#a87a4a", "#5a3822"]}, "stroke": {"color": "#2e1c12", "width": 0.8}},
         {"polygon": [44, 64, 78, 58, 80, 66, 46, 72], "fill": {"linear": 90, "stops": ["#a87a4a", "#5a3822"]}, "stroke": {"color": "#2e1c12", "width": 0.8}}], span=[3, 12]),
      g([{"path": "M-10 -24 l-8 -8 M10 -24 l8 -8 M0 -28 v-10", "stroke": {"color": "#fff1c8", "width": 2.2}, "opacity": 0.9},
         {"circle": [0, -22, 10], "fill": "#ffd27a", "opacity": 0.5, "blur": 4}], span=2),
      dict(lidArt(dx=-30, rot=-12), span=4),
      g([{"polygon": [44, -80, 66, -70, 60, 80, 40, 82], "fill": {"linear": 0, "stops": ["#3b2416", "#6b4429"]}, "stroke": {"color": "#1a1008", "width": 1.2}},
         {"path": "M52 -60 V60", "stroke": {"color": "#b88a3a", "width": 3}}, {"path": "M52 -30 l5 6 l-5 6 l-5 -6 z", "fill": "#b88a3a"}], span=[5, 12]),
      inst("l2CoffinGate", name="zs1", span=1),
      inst("l2Thing1", name="thing1", x=0, y=4, scale=0.5, span=5),
      inst("l2VamFace", name="hitstobj7", x=0, y=-52, span=6),
      g([{"circle": [-4.7, -53, 4], "fill": "#ff3a2a", "opacity": 0.6, "blur": 2}, {"circle": [4.7, -53, 4], "fill": "#ff3a2a", "opacity": 0.6, "blur": 2}], span=6),
      # the mirror held up to him; the tonic thrown; he shrinks back
      g([shadow(-16, 70, 32, 8, 0.5, 3), {"rect": [-14, 30, 28, 42], "radius": 10, "fill": {"linear": 90, "stops": ["#e0bb6a", "#7a5a22"]}},
         {"rect": [-10, 34, 20, 34], "radius": 8, "fill": {"linear": 135, "stops": ["#e8f0ff", "#8fa0c0", "#dfe8ff"]}},
         {"path": "M-4 40 l6 -4 M-6 50 l10 -8", "stroke": {"color": "#ffffff", "width": 1.2}, "opacity": 0.8}], span=[7, 10]),
      g([{"path": "M-6 -45 l2 4 l2 -4 M2 -45 l2 4 l2 -4", "fill": "#ffffff"}, {"ellipse": [-6, -47, 12, 5], "fill": "#3a0810", "opacity": 0.6}], span=7),
      inst("l2VamMouth", name="hitstobj8", x=0, y=-44, span=7)]
for f, a in ((8, 0.6), (9, 0.8), (10, 0.55), (11, 0.25)):
    vp.append(g([{"ellipse": [-34, r1(-90 + 6 * (f - 8)), 68, 70], "fill": "#56c05a", "opacity": r1(a * 0.5), "blur": 10},
                 {"circle": [r1(-14 + 3 * f), r1(-40 - 4 * (f - 8)), 4], "fill": "#9ae08a", "opacity": r1(a)},
                 {"circle": [r1(12 - 2 * f), r1(-60 - 3 * (f - 8)), 3], "fill": "#9ae08a", "opacity": r1(a)}], span=f))
vp.append(inst("l2Bat", name="gh"))
sym("l2CoffinGate", [g([hitArea(-44, -80, 88, 160)])])
sym("l2VamMouth", [g([hitArea(-12, -8, 24, 16, True)])])
sym("l2Vampire", vp, frames=12, rest=True, cls="Symbol13_585")

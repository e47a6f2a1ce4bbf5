# Level 2's scene picture `baseImage` and its scene clips. Run by gen.py.
# Picture coordinates = stage coordinates in the overview.
import random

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
        sh += [{"rect": [x, y, w, h], "fill": {"linear": 90, "stops": ["#6a7080", "#4e5462", "#3a3f4b"]}},
               {"path": "M%d %d h%d M%d %d h%d" % (x + 4, y + 20, w - 8, x + 4, y + 42, w - 8), "stroke": {"color": "#2a2e38", "width": 2}}]
        for (cx, cy) in ((x + 6, y + 6), (x + w - 6, y + 6), (x + 6, y + h - 6), (x + w - 6, y + h - 6)):
            sh.append({"use": "nail", "args": {"x": cx, "y": cy, "r": 2, "c": "#8f96a6"}})
        sh += [{"rect": [x + w - 16, y + 26, 10, 10], "radius": 2, "fill": "#2a2e38"}, {"circle": [x + w - 11, y + 31, 2], "fill": "#0d0a08"}]
    else:
        sh += [{"rect": [x + 2, y + h - 10, w - 4, 8], "fill": "#2a2018"},
               {"polygon": [x, y, x - 26, y + 8, x - 26, y + h - 8, x, y + h], "fill": {"linear": 0, "stops": ["#3a3f4b", "#717888"]}},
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
    return [{"path": grit, "stroke": {"color": "#2a2e38", "width": 0.25, "cap": "round"}, "fill": "none", "opacity": 0.55},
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
    return [{"rect": [0, 0, DW, DH], "fill": {"linear": 90, "stops": ["#162235", "#2f4a66", "#4a5a6a"]}},
            {"circle": [40, 40, 1.2], "fill": "#fff1c8"}, {"circle": [100, 24, 1], "fill": "#fff1c8"}, {"circle": [120, 70, 1.4], "fill": "#fff1c8"},
            {"path": "M0 220 Q40 200 80 214 T150 206 V310 H0 Z", "fill": "#1a2a22"},
            {"path": "M0 250 Q60 236 150 244 V310 H0 Z", "fill": "#22342a"},
            {"path": "M60 310 L70 250 L84 250 L98 310 Z", "fill": "#6e6152", "opacity": 0.7}]


END_F = 46
ex = [g([{"rect": [0, 0, DW, DH], "fill": "#0d1320"}] + outsideArt())]
for f in range(1, END_F + 1):
    t = min(1.0, (f - 1) / 29.0)
    t = 1 - (1 - t) ** 3
    sx = 1 - 0.86 * t
    if f >= 30: sx = 0.14
    ex.append(g([{"use": "doorLeaf", "args": {"w": DW, "h": DH, "wood": "#4a2e1c"}},
                 {"rect": [0, 0, DW, DH], "fill": "#000000", "opacity": r1(0.5 * t)}], scaleX=r1(sx), span=f))
    if f > 30:
        u = (f - 30) / 16.0
        ex.append(g([{"polygon": [10, DH, DW - 10, DH, DW + 60 + 80 * u, DH + 60 + 40 * u, -60 - 80 * u, DH + 60 + 40 * u], "fill": {"linear": 90, "stops": ["#ffe3a0a0", "#ffe3a000"]}, "opacity": r1(u)},
                     {"rect": [0, 0, DW, DH], "fill": {"radial": [DW / 2, DH * 0.7, DH], "stops": ["#fff1c8", "#ffd27a00"]}, "opacity": r1(0.3 * u)}], span=f, ignorePointer=True))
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
                 {"rect": [0, 0, 1280, 800], "fill": "#ffb347", "opacity": r1(0.12 * t)}], span=f, ignorePointer=True))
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


# ---------------------------------------------------------------- the picture
SPLIT = object()


def backArt():
    x, y, w, h = WIN
    sh = [
        # the high window: night outside (the dawn and the moon are thamana's)
        {"path": "M%d %d V%d A%d %d 0 0 1 %d %d V%d Z" % (x - 8, y + h + 8, y + w / 2, w / 2 + 8, w / 2 + 8, x + w + 8, y + w / 2, y + h + 8), "fill": {"linear": 90, "stops": ["#8f96a6", "#545a68"]}},
        windowGlass("#0d1320", "#2f4a66"),
        {"path": "M%d %d V%d M%d %d H%d" % (x + w / 2, y + 12, y + h - 6, x + 6, y + 100, x + w - 6), "stroke": {"color": "#2a2e38", "width": 3}},
        {"circle": [x + 20, y + 60, 1], "fill": "#fff1c8"}, {"circle": [x + 60, y + 130, 1.2], "fill": "#fff1c8"},
        {"rect": [x - 12, y + h + 4, w + 24, 9], "fill": {"linear": 90, "stops": ["#a8aebb", "#545a68"]}},
        SPLIT,
        # the chain from the winch over a pulley to the grille
        {"path": chainPath, "stroke": {"color": "#545a68", "width": 3, "cap": "butt"}, "fill": "none"},
        {"path": chainPath, "stroke": {"color": "#1a1e26", "width": 1.2, "cap": "butt"}, "fill": "none", "opacity": 0.8},
        {"circle": [WINCH[0], 110, 7], "fill": "#3a3f4b", "stroke": {"color": "#717888", "width": 1.5}},
        {"circle": [ARCH_X + ARCH_W / 2, 110, 7], "fill": "#3a3f4b", "stroke": {"color": "#717888", "width": 1.5}},
        *winchArt(False),
        SPLIT,
        # the stone frame of the way out
        {"rect": [DX - 22, DY - 26, DW + 44, DH + 26], "fill": {"linear": 90, "stops": ["#8f96a6", "#626978", "#3a3f4b"]}},
        {"rect": [DX - 6, DY - 10, DW + 12, DH + 10], "fill": "#10141c"},
        {"path": "M%d %d h%d" % (DX - 22, DY + 60, 16) + " M%d %d h%d" % (DX + DW + 6, DY + 140, 16) + " M%d %d h%d" % (DX - 22, DY + 200, 16), "stroke": {"color": "#2a2e38", "width": 2}},
        {"rect": [DX - 30, DY + DH - 2, DW + 60, 10], "fill": {"linear": 90, "stops": ["#a8aebb", "#545a68"]}},
        SPLIT,
        # the portrait of the master of the house
        {"rect": [944, 142, 112, 134], "fill": "#000000", "opacity": 0.5, "blur": 6},
        {"rect": [940, 136, 112, 134], "fill": {"linear": 135, "stops": ["#f6dc8c", "#b88a3a", "#5a4018"]}},
        {"rect": [948, 144, 96, 118], "fill": {"radial": [999, 180, 80], "stops": ["#3a2030", "#160c14"]}},
        {"path": "M962 260 C966 222 982 212 999 212 C1016 212 1032 222 1036 260 Z", "fill": "#0d080c"},
        {"path": "M986 214 L999 240 L1012 214 Z", "fill": "#d8d0c8"}, {"path": "M975 216 L986 214 L990 228 Z M1023 216 L1012 214 L1008 228 Z", "fill": "#7a1a22"},
        {"ellipse": [987, 172, 24, 32], "fill": {"radial": [999, 186, 18], "stops": ["#eae4dc", "#a89aa8"]}},
        {"path": "M986 184 C985 166 994 164 999 172 C1004 164 1013 166 1012 184 C1010 174 1005 172 999 176 C993 172 988 174 986 184 Z", "fill": "#0d0a10"},
        {"ellipse": [991, 186, 5, 2], "fill": "#ff3a2a", "opacity": 0.8}, {"ellipse": [1002, 186, 5, 2], "fill": "#ff3a2a", "opacity": 0.8},
        {"rect": [948, 144, 96, 118], "stroke": {"color": "#2a1c10", "width": 2}, "fill": "none"},
        {"ellipse": [960, 150, 60, 20], "fill": "#ffffff", "opacity": 0.06, "blur": 4},
        {"path": "M948 144 h20 M948 144 v20 M1044 144 h-20 M1044 144 v20 M948 262 h20 M948 262 v-20 M1044 262 h-20 M1044 262 v-20", "stroke": {"color": "#e0bb6a", "width": 1.5}, "opacity": 0.7},
        SPLIT,
        # a brass plate under the portrait, a bat on it for a name
        {"rect": [980, 278, 32, 12], "radius": 2, "fill": {"linear": 90, "stops": ["#e0bb6a", "#7a5a22"]}, "stroke": {"color": "#4a3010", "width": 0.6}},
        {"path": "M996 284 c-3 -3 -7 -3 -9 -1 c2 0 3 1 3 2 c1 -1 3 -1 4 0 c1 -1 3 -1 4 0 c0 -1 1 -2 3 -2 c-2 -2 -6 -2 -9 1 z", "fill": "#4a3010"},
        SPLIT,
        # a bracket for the viewer box
        {"rect": [BOX2[0] - 28, BOX2[1] + 12, 56, 4], "fill": {"linear": 90, "stops": ["#8f96a6", "#3a3f4b"]}},
        *sleepingBats(),
        SPLIT,
        # cobwebs in the corners of the alcove
        {"path": "M%d %d q30 10 50 40 M%d %d q14 20 16 50 M%d %d q28 -2 60 14" % (OPEN_L, 150, OPEN_L, 150, OPEN_L, 150), "stroke": {"color": "#d8dde8", "width": 0.8}, "fill": "none", "opacity": 0.35},
        {"path": "M%d %d q-30 10 -50 40 M%d %d q-14 20 -16 50" % (OPEN_R, 150, OPEN_R, 150), "stroke": {"color": "#d8dde8", "width": 0.8}, "fill": "none", "opacity": 0.35},
        SPLIT,
        # the pedestal under the dial box
        {"rect": [604, 502, 32, 52], "fill": {"linear": 0, "stops": ["#8f96a6", "#626978", "#3a3f4b"]}},
        {"rect": [596, 498, 48, 7], "fill": {"linear": 90, "stops": ["#a8aebb", "#717888"]}},
        {"rect": [594, 550, 52, 8], "fill": {"linear": 90, "stops": ["#717888", "#3a3f4b"]}},
        shadow(586, 552, 70, 12, 0.55, 4),
        SPLIT,
        # damp, cracks, a fallen stone
        {"path": "M120 80 l10 30 l-6 26 l12 30", "stroke": {"color": "#2a2e38", "width": 1.4}, "fill": "none", "opacity": 0.6},
        {"path": "M1230 120 l-14 24 l6 30", "stroke": {"color": "#2a2e38", "width": 1.4}, "fill": "none", "opacity": 0.6},
        {"polygon": [236, 636, 258, 628, 272, 640, 256, 650], "fill": {"linear": 90, "stops": ["#8f96a6", "#3a3f4b"]}},
        shadow(232, 642, 44, 10, 0.5, 3),
        SPLIT,
        # a web in the far corner, moss under the window
        {"path": "M1280 0 L1180 40 M1280 0 L1200 90 M1280 0 L1250 110 M1208 30 Q1222 56 1224 76 M1240 14 Q1246 44 1262 56", "stroke": {"color": "#d8dde8", "width": 0.8}, "fill": "none", "opacity": 0.3},
        {"ellipse": [318, 214, 60, 14], "fill": "#56703f", "opacity": 0.35, "blur": 4}, {"ellipse": [560, 520, 40, 20], "fill": "#56703f", "opacity": 0.25, "blur": 5},
    ]
    # one graphic a thing, so each keeps a small raster when the camera comes close
    groups, cur = [], []
    for x in sh:
        if x is SPLIT: groups.append(cur); cur = []
        else: cur.append(x)
    return [g(k) for k in groups + [cur] if k]


def alcoveArt():
    # the vampire's alcove: older, darker stones behind the grille, a stone step under the coffin
    cx, cy, r = ARCH_X + ARCH_W / 2, ARCH_Y + ARCH_W * 0.56, ARCH_W * 0.36
    back = [g([{"circle": [cx, cy, r], "fill": {"linear": 90, "stops": ["#0d1016", "#1a1e26"]}}])]
    back += wallArt(r1(OPEN_L), 200, r1(OPEN_R - OPEN_L), 345, "#3d4250", 23, course=(18, 26), length=(28, 56), dark=0.12, tile=(125, 120))
    sh = [{"rect": [r1(OPEN_L), 200, r1(OPEN_R - OPEN_L), 345], "fill": {"linear": 90, "stops": ["#0d1320d0", "#0d132060", "#0d132020", "#0d132070"]}},
           {"polygon": [612, 432, 748, 432, 760, 446, 600, 446], "fill": {"linear": 90, "stops": ["#8f96a6", "#626978"]}},
           {"rect": [600, 446, 160, 14], "fill": {"linear": 90, "stops": ["#545a68", "#2a2e38"]}},
           {"path": "M604 447 h152", "stroke": {"color": "#c8ccd8", "width": 0.8}, "opacity": 0.3},
           {"path": "M650 446 l3 6 l-2 7 M720 447 l-4 5", "stroke": {"color": "#1a1d24", "width": 0.7}, "fill": "none", "opacity": 0.8}]
    return back + [g(sh)]


def floorScatter():
    # what lies about on the flags where the camera looks: straw, grit and pebbles, wax run
    # from the candles, a gnawed bone by the hound, rubble at the foot of the stairs
    rng = random.Random(77)
    straw, grit, sh = [], [], []
    for (cx, cy, n) in ((300, 600, 14), (520, 628, 8), (150, 560, 6), (780, 640, 6), (1100, 600, 8)):
        for _ in range(n):
            x, y = cx + rng.uniform(-40, 40), cy + rng.uniform(-10, 12)
            a = rng.uniform(-0.5, 0.5); L = rng.uniform(6, 16)
            straw.append("M%s %s l%s %s" % (r1(x), r1(y), r1(L * math.cos(a)), r1(L * math.sin(a) * 0.4)))
    for (cx, cy, n) in ((330, 625, 30), (560, 600, 20), (90, 560, 30), (250, 640, 16), (900, 660, 16), (1180, 580, 20)):
        for _ in range(n):
            x, y, r = cx + rng.uniform(-50, 50), cy + rng.uniform(-14, 14), rng.uniform(0.4, 1.1)
            grit.append("M%s %s a%s %s 0 1 0 %s 0 a%s %s 0 1 0 %s 0 z" % (r1(x - r), r1(y), r1(r), r1(r * 0.7), r1(2 * r), r1(r), r1(r * 0.7), r1(-2 * r)))
    for (x, y, w) in ((284, 632, 7), (298, 636, 4), (512, 606, 5), (60, 548, 9), (80, 556, 6), (102, 552, 5), (1170, 596, 6)):
        h = w * 0.62
        sh += [{"ellipse": [x - w * 0.5, y + h * 0.3, w * 1.2, h * 0.7], "fill": "#000000", "opacity": 0.4},
               {"ellipse": [x - w * 0.5, y - h * 0.4, w, h], "fill": {"linear": 90, "stops": ["#a8aebb", "#545a68"]}}]
    sh += [{"path": " ".join(straw), "stroke": {"color": "#b89a5a", "width": 0.7, "cap": "round"}, "fill": "none", "opacity": 0.75},
           {"path": " ".join(grit), "fill": "#1a1d24", "opacity": 0.6},
           # wax run down and pooled at the candles' feet
           {"ellipse": [470, 540, 160, 40], "fill": {"radial": True, "stops": ["#ffd27a40", "#ffd27a00"]}},
           {"ellipse": [812, 540, 160, 40], "fill": {"radial": True, "stops": ["#ffd27a40", "#ffd27a00"]}},
           {"path": "M528 560 c6 -2 14 -2 22 1 c4 2 -4 4 -12 3 c-6 0 -12 -1 -10 -4 z M872 560 c6 -2 14 -2 22 1 c4 2 -4 4 -12 3 c-6 0 -12 -1 -10 -4 z", "fill": "#f2e4c4", "opacity": 0.6}]
    # the hound's bone, gnawed, at the foot of its plinth
    sh += [{"ellipse": [1064, 640, 30, 5], "fill": "#000000", "opacity": 0.4}]
    return sh


def wallFittings():
    # small things on the walls where the close-ups look: an iron ring and an old sconce by the
    # stairs, a run of damp, cobwebs on the cupboard, a hook and a length of chain in the alcove
    sh = []
    def ring(x, y, r):
        return [{"rect": [x - 4, y - 6, 8, 7], "radius": 1.5, "fill": {"linear": 90, "stops": ["#717888", "#2a2e38"]}, "stroke": {"color": "#14171e", "width": 0.5}},
                {"ellipse": [x - r, y - 1, 2 * r, 2.2 * r], "fill": "none", "stroke": {"color": "#14171e", "width": 2.6}},
                {"ellipse": [x - r, y - 1, 2 * r, 2.2 * r], "fill": "none", "stroke": {"color": "#717888", "width": 1.2}},
                {"path": "M%s %s a%s %s 0 0 1 %s %s" % (x - r + 1, y + r, r - 1, r, r * 0.6, -r * 0.8), "stroke": {"color": "#c8ccd8", "width": 0.5}, "fill": "none", "opacity": 0.6}]
    sh += ring(110, 250, 7)
    # the sconce: an iron cup on a bracket, a stub of black wick, soot above
    sh += [{"ellipse": [162, 196, 22, 40], "fill": {"radial": True, "stops": ["#0d101680", "#0d101600"]}},
           {"path": "M172 262 L172 250 L166 246 M172 250 L178 246", "stroke": {"color": "#2a2e38", "width": 2}, "fill": "none"},
           {"path": "M163 238 h18 l-3 9 h-12 z", "fill": {"linear": 90, "stops": ["#717888", "#2a2e38"]}, "stroke": {"color": "#14171e", "width": 0.6}},
           {"rect": [168, 233, 8, 5], "radius": 1, "fill": "#3a3028"}, {"path": "M172 233 v-3", "stroke": {"color": "#0d0a08", "width": 0.9}},
           {"rect": [169, 262, 6, 4], "fill": "#2a2e38"}]
    # damp running down from the window sill
    sh += [{"path": "M340 222 C338 260 346 300 340 340 L352 340 C356 300 348 262 352 222 Z", "fill": {"linear": 90, "stops": ["#1a2a2a50", "#1a2a2a00"]}},
           {"path": "M356 224 C355 240 358 250 357 262", "stroke": {"color": "#56703f", "width": 1.2}, "fill": "none", "opacity": 0.5}]
    # cobwebs on the cupboard's top corners
    for (x, y, d) in ((772, 354, 1), (828, 354, -1)):
        sh.append({"path": "M%d %d l%d 14 M%d %d l%d 4 M%d %d l%d 12 M%d %d q%d 2 %d 9 M%d %d q%d 3 %d 6" % (x, y, 4 * d, x, y, 14 * d, x, y, 10 * d, x + 7 * d, y, -1 * d, -4 * d, x + 12 * d, y + 1, -2 * d, -5 * d),
                   "stroke": {"color": "#d8dde8", "width": 0.4}, "fill": "none", "opacity": 0.45})
    # a hook high in the alcove, a few links of chain hanging from it
    sh += [{"path": "M742 300 v6 q0 5 5 5 q4 0 4 -4", "stroke": {"color": "#545a68", "width": 1.8}, "fill": "none"}]
    for i in range(6):
        sh.append({"ellipse": [r1(749 + (0.8 if i % 2 else 0)), r1(309 + 5.2 * i), r1(2.4 if i % 2 else 3.4), 6], "fill": "none", "stroke": {"color": "#717888", "width": 1}})
    return sh


def roomLight():
    # the room's falloff, without a room-sized radial: night at the top and in the corners,
    # a warm band along the floor where the candles stand
    return [{"rect": [0, 0, 1280, 120], "fill": {"linear": 90, "stops": ["#0d1320c0", "#0d132000"]}},
            {"rect": [0, 0, 260, 545], "fill": {"linear": 0, "stops": ["#0d132090", "#0d132000"]}},
            {"rect": [1020, 0, 260, 545], "fill": {"linear": 0, "stops": ["#0d132000", "#0d132090"]}},
            {"rect": [0, 505, 1280, 40], "fill": {"linear": 90, "stops": ["#0d132000", "#0d132080"]}},
            {"rect": [0, 545, 1280, 16], "fill": {"linear": 90, "stops": ["#000000a0", "#00000000"]}},
            {"rect": [0, 600, 1280, 200], "fill": {"linear": 90, "stops": ["#0d132000", "#0d1320a0"]}}]


scene = [*wallArt(0, 0, 1280, 548, "#5a606e", 11),
         *floorArt(545, 805, "#545a68", 5),
         *alcoveArt(),
         g(floorScatter()),
         g(boneArt(), x=1078, y=636, scale=0.55, rotation=70),
         inst("stoneArch", args={"w": ARCH_W, "h": 440, "c": "#626978", "inside": "#12182400"}, x=ARCH_X, y=ARCH_Y),
         g(grainOverlay(ARCH_X + 4, 290, 44, 255, 41, 140, 5) + grainOverlay(ARCH_X + ARCH_W - 48, 290, 44, 255, 42, 140, 5), ignorePointer=True),
         g(roomLight(), ignorePointer=True),
         inst("rug", args={"w": 300, "h": 80, "c": "#5c2f4e", "border": "#963a2b"}, x=530, y=570),
         *backArt(),
         g(wallFittings()),
         inst("l2StairsUpper", name="step1"),
         inst("l2StairsLower", name="step2"),
         inst("l2Lantern", name="place1"),
         inst("l2LanternDoor", name="hitstobj1", x=LANT[0], y=LANT[1], scale=LANTERN_SCALE),
         inst("l2Axe", name="axe", x=524, y=232),
         inst("l2Chest", name="chest", x=365, y=532),
         inst("l2Cover", name="cover", x=365, y=532),
         inst("l2Vampire", name="vampire", x=680, y=350),
         inst("l2DialBox", name="box1", x=620, y=485),
         inst("l2Cupboard", name="cupboard", x=800, y=390),
         inst("l2Hatch", name="place5"),
         inst("l2Axle", name="hitstobj5", x=WINCH[0], y=WINCH[1]),
         inst("l2Viewer", name="box2", x=r1(BOX2[0]), y=r1(BOX2[1]), scale=0.66),
         inst("l2BellBoard", name="box3", x=960, y=330),
         inst("l2Hound", name="place2"),
         inst("l2HoundMouth", name="hitstobj2", x=HX + 56, y=HY + 38),
         inst("l2ExitDoor", name="place6", x=DX, y=DY),
         inst("l2LockPlate", name="hitstobj6", x=DX + DW / 2, y=DY + 160),
         inst("candle", args={"h": 50}, x=528, y=478), inst("candle", args={"h": 50}, x=872, y=478),
         glow(548, 492, 150, 0.42), glow(892, 492, 150, 0.42),
         glow(370, 120, 220, 0.16, "#b8c8e8"),
         inst("l2Dawn", name="thamana")]
sym("l2Scene", scene, cls="dfyhfjhu_573")

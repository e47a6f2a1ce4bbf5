# Level 2's scene picture `baseImage`: the wall, floor and fittings of the crypt with the
# clips of clips.py and devices.py set into it. Run by gen.py.
# Picture coordinates = stage coordinates in the overview.
import random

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
        *doorFrameStones(),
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
        *dressedStone(random.Random(205), 604, 503, 32, 50, "#717888", warm=0.3),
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


def doorFrameStones():
    # dressed jambs of long and short stones, a lintel with its keystone, a threshold worn
    # hollow in the middle; the candles on the left light the jambs' left faces
    sh = [{"rect": [DX - 30, DY - 34, DW + 60, DH + 34], "fill": "#1c1f27"}]
    for i in range(7):
        y, h = DY - 8 + i * 45, 43
        lw, rw = (24, 16) if i % 2 else (16, 24)
        sh += [{"use": "stone", "args": {"x": DX - 6 - lw, "y": y, "w": lw, "h": h, "c": "#717888", "v": 0.04 - 0.02 * (i % 3), "s": 0.6, "t": 0.3 if i == 3 else 0}},
               {"use": "stone", "args": {"x": DX + DW + 6, "y": y, "w": rw, "h": h, "c": "#626978", "v": -0.04 + 0.02 * (i % 2), "s": 0.6, "t": -0.3 if i == 4 else 0}}]
    sh += [{"use": "stone", "args": {"x": DX - 30, "y": DY - 32, "w": DW / 2 + 16, "h": 22, "c": "#717888", "v": 0.02, "s": 0.7}},
           {"use": "stone", "args": {"x": DX + DW / 2 + 14, "y": DY - 32, "w": DW / 2 + 16, "h": 22, "c": "#717888", "v": -0.03, "s": 0.7}},
           {"polygon": [DX + DW / 2 - 16, DY - 40, DX + DW / 2 + 16, DY - 40, DX + DW / 2 + 12, DY - 8, DX + DW / 2 - 12, DY - 8], "fill": {"linear": 90, "stops": ["#a8aebb", "#717888", "#545a68"]}, "stroke": {"color": "#1c1f27", "width": 1.5}},
           {"path": "M%d %d l4 10 l-3 8" % (DX + DW / 2 - 4, DY - 36), "stroke": {"color": "#2a2e38", "width": 1}, "fill": "none", "opacity": 0.7},
           {"rect": [DX - 6, DY - 10, DW + 12, DH + 10], "fill": "#10141c"},
           # the reveal's inner faces: lit on the right, in shadow on the left
           {"polygon": [DX - 6, DY - 10, DX, DY - 4, DX, DY + DH, DX - 6, DY + DH], "fill": "#2a2e38"},
           {"polygon": [DX + DW + 6, DY - 10, DX + DW, DY - 4, DX + DW, DY + DH, DX + DW + 6, DY + DH], "fill": "#545a68"},
           {"rect": [DX - 34, DY + DH - 2, DW + 68, 11], "radius": 2, "fill": {"linear": 90, "stops": ["#a8aebb", "#626978", "#3a3f4b"]}},
           {"ellipse": [DX + 20, DY + DH - 1, DW - 40, 5], "fill": "#c8ccd8", "opacity": 0.35},
           {"path": "M%d %d l6 3 M%d %d l-5 4" % (DX - 20, DY + DH + 1, DX + DW + 24, DY + DH + 2), "stroke": {"color": "#2a2e38", "width": 1}, "fill": "none"},
           shadow(DX - 40, DY + DH + 6, DW + 80, 10, 0.5, 4)]
    return sh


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
         g(wallFoot(), ignorePointer=True),
         g(floorScatter()),
         g(boneArt(), x=1078, y=636, scale=0.55, rotation=70),
         inst("stoneArch", args={"w": ARCH_W, "h": 440, "c": "#626978", "inside": "#12182400"}, x=ARCH_X, y=ARCH_Y),
         *pierStones(),
         *archRing(),
         g(candleLight(), ignorePointer=True),
         g(roomLight(), ignorePointer=True),
         inst("rug", args={"w": 300, "h": 80, "c": "#5c2f4e", "border": "#963a2b"}, x=530, y=570),
         *backArt(),
         g(wallFittings()),
         g(portraitCord(), ignorePointer=True),
         g(stairDressing(), ignorePointer=True),
         g(rust(), ignorePointer=True),
         g(nicheSurround(), ignorePointer=True),
         inst("l2StairsUpper", name="step1"),
         inst("l2StairsLower", name="step2"),
         g(ivy(), ignorePointer=True),
         g(moonShaft(), ignorePointer=True),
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
         g(houndWeathering(), ignorePointer=True),
         inst("l2HoundMouth", name="hitstobj2", x=HX + 56, y=HY + 38),
         inst("l2ExitDoor", name="place6", x=DX, y=DY),
         inst("l2LockPlate", name="hitstobj6", x=DX + DW / 2, y=DY + 160),
         inst("candle", args={"h": 50}, x=528, y=478), inst("candle", args={"h": 50}, x=872, y=478),
         glow(548, 492, 150, 0.3, "#ffd89a"), glow(892, 492, 150, 0.3, "#ffd89a"),
         glow(370, 120, 220, 0.16, "#b8c8e8"),
         inst("l2Dawn", name="thamana")]
sym("l2Scene", scene, cls="dfyhfjhu_573")

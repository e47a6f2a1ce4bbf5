# The three torch rooms, each a place of its own: "s3" the stair landing with its hanging
# lantern, "s4" the bedchamber with a candelabrum on the night table, "s5" the kitchen with
# an oil lamp over the hearth. In each the wall torch takes item 2 (frame 1), then the lamp
# takes the flame from it (frame 3); frame 4 is the room lit. Run at the end of rooms.py.

def candelabrum(x, y, lit):
    # a brass candelabrum of three candles standing on (x, y)
    b = "#b88a3a"
    sh = [{"ellipse": [x - 30, y - 10, 60, 14], "fill": {"linear": 90, "stops": ["#e0bb6a", "#7a5a22"]}, "stroke": {"color": "#2a1c10", "width": 1.4}},
          {"path": "M%d %d V%d" % (x, y - 6, y - 92), "stroke": {"color": "#2a1c10", "width": 8}, "fill": "none"},
          {"path": "M%d %d V%d" % (x, y - 6, y - 92), "stroke": {"color": b, "width": 5}, "fill": "none"},
          {"circle": [x, y - 40, 7], "fill": b, "stroke": {"color": "#2a1c10", "width": 1.2}},
          {"path": "M%d %d q0 26 36 26 q36 0 36 -26" % (x - 36, y - 100), "stroke": {"color": "#2a1c10", "width": 7}, "fill": "none"},
          {"path": "M%d %d q0 26 36 26 q36 0 36 -26" % (x - 36, y - 100), "stroke": {"color": b, "width": 4}, "fill": "none"}]
    for cx, top in ((x - 36, y - 150), (x, y - 160), (x + 36, y - 150)):
        base = y - 100 if cx != x else y - 92
        sh += [{"ellipse": [cx - 11, base - 4, 22, 8], "fill": "#e0bb6a", "stroke": {"color": "#2a1c10", "width": 1}},
               {"rect": [cx - 6, top, 12, base - 2 - top], "radius": 2, "fill": {"linear": 0, "stops": ["#fffbe8", "#f2e4c4", "#cdb383"]}, "stroke": {"color": "#2a1c10", "width": 1}},
               {"path": "M%d %d v-5" % (cx, top), "stroke": {"color": "#2a1c10", "width": 1.4}}]
        if lit:
            sh += [{"path": "M%d %d c-7 -8 -3 -18 0 -24 c3 6 7 16 0 24 Z" % (cx, top - 2), "fill": {"linear": 90, "stops": ["#fffbe8", "#ffe08a", "#ff8c2a"]}}]
    return sh

def oilLamp(x, y, lit):
    # a brass oil lamp of three spouts hung on chains from the beam; (x, y) the bowl's middle
    sh = [{"path": "M%d %d L%d %d M%d %d L%d %d M%d %d L%d %d" % (x, y - 200, x, y - 70, x, y - 70, x - 34, y - 6, x, y - 70, x + 34, y - 6),
           "stroke": {"color": "#2a2e38", "width": 3}, "fill": "none"},
          {"path": "M%d %d Q%d %d %d %d Q%d %d %d %d Z" % (x - 44, y - 6, x, y + 40, x + 44, y - 6, x, y + 4, x - 44, y - 6),
           "fill": {"linear": 90, "stops": ["#e0bb6a", "#b88a3a", "#5a4018"]}, "stroke": {"color": "#2a1c10", "width": 1.6}},
          {"ellipse": [x - 44, y - 12, 88, 14], "fill": {"linear": 90, "stops": ["#7a5a22", "#e0bb6a"]}, "stroke": {"color": "#2a1c10", "width": 1.4}},
          {"path": "M%d %d l-18 -6 l2 8 Z M%d %d l18 -6 l-2 8 Z" % (x - 40, y - 4, x + 40, y - 4), "fill": "#b88a3a", "stroke": {"color": "#2a1c10", "width": 1}},
          {"circle": [x, y + 24, 5], "fill": "#7a5a22"},
          {"path": "M%d %d q12 -6 24 0" % (x - 24, y + 4), "stroke": {"color": "#fff1c8", "width": 2}, "fill": "none", "opacity": 0.4}]
    if lit:
        for fx in (x - 58, x, x + 58):
            fy = y - 12 if fx == x else y - 8
            sh.append({"path": "M%d %d c-8 -8 -4 -20 0 -26 c4 6 8 18 0 26 Z" % (fx, fy), "fill": {"linear": 90, "stops": ["#fffbe8", "#ffe08a", "#ff8c2a"]}})
    return sh

sym("l1Sconce", [g(sconce(0), scale=2.4)])
sym("l1SconceLit", [g(sconce(1), scale=2.4)])
def lanternArt(lit):
    return [{"path": "M60 -200 V30", "stroke": {"color": "#3a3f4b", "width": 4}},
            {"circle": [60, 24, 7], "fill": "none", "stroke": {"color": "#3a3f4b", "width": 3}},
            {"path": "M26 30 H94 L82 50 H38 Z", "fill": {"linear": 90, "stops": ["#717888", "#2a2e38"]}, "stroke": {"color": "#1a1410", "width": 1.4}},
            {"rect": [36, 50, 48, 80], "radius": 6,
             "fill": {"radial": True, "stops": ["#fffbe8", "#ffd27a", "#ff8c2a"]} if lit else {"linear": 0, "stops": ["#22334c", "#2f4a66", "#22334c"]},
             "stroke": {"color": "#3a3f4b", "width": 5}},
            {"path": "M60 50 V130 M36 90 H84", "stroke": {"color": "#3a3f4b", "width": 3}},
            {"path": "M40 56 V124", "stroke": {"color": "#ffffff", "width": 2}, "opacity": 0.25},
            {"path": "M26 130 H94 L82 148 H38 Z", "fill": {"linear": 90, "stops": ["#717888", "#2a2e38"]}, "stroke": {"color": "#1a1410", "width": 1.4}},
            {"circle": [60, 152, 4], "fill": "#3a3f4b"}]
sym("l1Lantern", [g(lanternArt(False))])
sym("l1LanternLit", [g(lanternArt(True)), dict(glow(60, 90, 200, 0.6))])

def torchClip(name, tname, lname, lamp, lampLit, lampAt, lampScale=1.0, litGlow=(0, 0, 0), pool=None):
    # pool: (x, y, w, h) of the warm pool the lit lamp lays on the floor, in the clip's units
    lx, ly = lampAt
    ch = [inst("l1Sconce", name=tname, span=[1, 2]),
          inst("l1SconceLit", span=[3, 4]),
          dict(glow(118, 50, 170, 0.55), span=[3, 4]),
          inst(lamp, x=lx, y=ly, scale=lampScale, span=[1, 2]),
          inst(lamp, name=lname, x=lx, y=ly, scale=lampScale, span=3),
          inst(lampLit, x=lx, y=ly, scale=lampScale, span=4),
          dict(glow(litGlow[0], litGlow[1], litGlow[2], 0.5), span=4)]
    if pool:
        px, py, pw, ph = pool
        ch.insert(0, g([{"ellipse": [px, py, pw, ph], "fill": "#ffc060", "opacity": 0.16, "blur": 30}], span=4, ignorePointer=True))
    return sym(name, ch, frames=4, rest=True)

# ---------- s3: the stair landing: an arch onto the stair up, a tapestry, the lantern on its chain ----------
sym("l1LampCandles", [g(candelabrum(60, 170, False))])
sym("l1LampCandlesLit", [g(candelabrum(60, 170, True))])
sym("l1LampOil", [g(oilLamp(60, 40, False))])
sym("l1LampOilLit", [g(oilLamp(60, 40, True))])
torchClip("l1K1", "torch2", "lite1", "l1Lantern", "l1LanternLit", (250, -60), 1.6, (346, 150, 260), pool=(60, 470, 560, 90))
torchClip("l1K2", "torch3", "lite2", "l1LampCandles", "l1LampCandlesLit", (250, 190), 1.0, (310, 220, 240), pool=(40, 440, 480, 80))
torchClip("l1K3", "torch4", "litenum", "l1LampOil", "l1LampOilLit", (200, 40), 1.5, (290, 100, 280), pool=(0, 470, 600, 90))

def stairUp(x, y, w, h):
    # a stone stair climbing away to the left inside an opening; moonlight from a slit above
    sh = [{"rect": [x, y, w, h], "fill": {"linear": 90, "stops": ["#0d1320", "#1a2232"]}}]
    n = 7
    for i in range(n):
        sy = y + h - (i + 1) * h / (n + 1.5); sx = x + w * 0.1 + i * w * 0.09
        sh += [{"rect": [sx, sy, x + w - sx, h / (n + 1.5) * 0.35], "fill": shade("#545a68", 0.05 - 0.08 * i)},
               {"rect": [sx, sy + h / (n + 1.5) * 0.35, x + w - sx, h / (n + 1.5) * 0.65], "fill": shade("#3a3f4b", -0.2 - 0.08 * i)}]
    sh += [{"polygon": [x + w * 0.72, y, x + w * 0.86, y, x + w * 0.5, y + h, x + w * 0.2, y + h], "fill": "#b8c8e8", "opacity": 0.1, "blur": 8},
           {"rect": [x + w * 0.72, y + 10, w * 0.14, 40], "fill": "#2f4a66"}]
    return sh

def runner(x, y, w, h, c="#5c2f4e"):
    return [{"polygon": [x + w * 0.2, y, x + w * 0.8, y, x + w, y + h, x, y + h], "fill": {"linear": 90, "stops": [shade(c, -0.4), c]}},
            {"polygon": [x + w * 0.24, y + 6, x + w * 0.76, y + 6, x + w * 0.94, y + h - 8, x + w * 0.06, y + h - 8], "fill": "none", "stroke": {"color": "#b88a3a", "width": 2.5}, "opacity": 0.6}]

roomBack("l1BackS3", "#545a68", 0.35, "#3a3f4b", "flags", sz=1.3, wx=120,
         extra=[damp(40, 330, 260, 180, 0.35), crack(700, 120, 1.1)] + moss(980, 524, 300))
room("s3", "l1BackS3",
     g(stairUp(884, 150, 252, 370)),
     inst("stoneArch", args={"w": 360, "h": 470, "inside": "#0d132000"}, x=830, y=70),
     g(tapestry(90, 110, 160, 300, "#22334c", "#b88a3a") + stoneBlock(70, 560, 230, 70, "#545a68", 0.05, 0.7) +
       runner(560, 540, 520, 150, "#5c2f4e") + chainHang(300, 0, 60)),
     inst("l1K1", name="k1", x=340, y=130),
     glows=[glow(1010, 170, 180, 0.18, "#b8c8e8")], vig=0.5)

# ---------- s4: the bedchamber: the foot of the bed, a night table with the candelabrum, a window ----------
def bedFoot(x, y):
    # the foot of a four-poster seen from its side: posts, coverlet, a curtain gathered at the post
    sh = [floorShadow(x - 20, y + 210, 420, 40, 0.6),
          {"rect": [x, y + 60, 380, 120], "radius": 10, "fill": {"linear": 90, "stops": ["#7a2e22", "#5c2f4e", "#2e1424"]}},
          {"path": "M%d %d q60 20 120 0 q60 -20 120 0 q60 20 120 0" % (x + 10, y + 70), "stroke": {"color": "#963a2b", "width": 3}, "fill": "none", "opacity": 0.6},
          {"path": "M%d %d q20 60 0 120 M%d %d q-16 60 4 120" % (x + 130, y + 64, x + 250, y + 64), "stroke": {"color": "#2e1424", "width": 3}, "fill": "none", "opacity": 0.6},
          {"rect": [x - 10, y + 40, 400, 30], "radius": 12, "fill": {"linear": 90, "stops": ["#f2e4c4", "#a8987a"]}},
          {"rect": [x, y + 170, 390, 40], "fill": {"linear": 90, "stops": ["#6b4429", "#2e1c12"]}},
          {"use": "grainH", "args": {"x": x + 6, "y": y + 176, "w": 380, "h": 28, "c": "#6b4429", "o": 0.4, "k": 0.5}},
          {"rect": [x + 376, y - 260, 26, 520], "radius": 4, "fill": {"linear": 0, "stops": ["#8e5e37", "#4a2e1c", "#2e1c12"]}},
          {"circle": [x + 389, y - 266, 16], "fill": {"linear": 90, "stops": ["#b07a48", "#4a2e1c"]}},
          {"path": "M%d %d C%d %d %d %d %d %d L%d %d C%d %d %d %d %d %d Z" % (x + 300, y - 250, x + 320, y - 120, x + 350, y - 60, x + 372, y - 30, x + 372, y + 40, x + 330, y - 20, x + 290, y - 120, x + 260, y - 250),
           "fill": {"linear": 0, "stops": ["#5c2f4e", "#7a3a5e", "#3e1a34"]}},
          {"rect": [x + 360, y - 40, 30, 14], "radius": 6, "fill": "#b88a3a"},
          {"rect": [x - 40, y - 250, 440, 20], "fill": {"linear": 90, "stops": ["#6b4429", "#2e1c12"]}},
          {"path": "M%d %d v210 q20 20 40 0 v-210 z" % (x - 20, y - 232), "fill": "#5c2f4e", "opacity": 0.9},
          {"path": "M%d %d q20 -8 40 0" % (x - 40, y - 230), "stroke": {"color": "#b88a3a", "width": 3}, "fill": "none"}]
    return sh

def nightTable(x, y, w=150, h=170, wood="#4a2e1c"):
    return [floorShadow(x - 10, y + h - 16, w + 20, 30, 0.55),
            {"rect": [x, y, w, 16], "radius": 3, "fill": {"linear": 90, "stops": [shade(wood, 0.35), shade(wood, -0.2)]}},
            {"rect": [x + 8, y + 16, w - 16, h - 16], "fill": {"linear": 0, "stops": [shade(wood, 0.1), shade(wood, -0.45)]}},
            {"use": "grainV", "args": {"x": x + 14, "y": y + 20, "w": w - 28, "h": h - 30, "c": wood, "o": 0.35, "k": 0.4}},
            {"rect": [x + 20, y + 30, w - 40, 44], "radius": 3, "fill": shade(wood, 0.05), "stroke": {"color": shade(wood, -0.6), "width": 2}},
            {"circle": [x + w / 2, y + 52, 5], "fill": "#b88a3a"}]

roomBack("l1BackS4", "#6f6a60", 0.55, "#4a2e1c", "boards", wall="plaster",
         extra=wainscot(420, 522, "#4a2e1c") + skirting(522) + beams((200, 700, 1140), h=30) + [crack(600, 140, 0.9)])
room("s4", "l1BackS4",
     g([moonbeam(1000, 1150, 380, 760, 980, 700, 0.14)]),
     inst("window", args={"w": 170, "h": 230}, x=990, y=110),
     g(frameOnWall(770, 150, 120, 90, nightScene)),
     inst("rug", args={"w": 460, "h": 100, "c": "#22334c", "border": "#963a2b"}, x=420, y=580),
     g(bedFoot(30, 330) + nightTable(760, 470)),
     inst("l1K2", name="k2", x=480, y=120),
     glows=[glow(1075, 230, 160, 0.15, "#b8c8e8")], vig=0.5)

# ---------- s5: the kitchen: a wide cold hearth with its pot, shelves of jars, herbs drying ----------
def hearth(x, y, w, h):
    c = "#8f8270"
    sh = [{"rect": [x, y, w, h], "fill": {"linear": 90, "stops": [shade(c, 0.1), shade(c, -0.35)]}},
          {"path": "M%d %d V%d Q%d %d %d %d V%d Z" % (x + 40, y + h, y + 110, x + w / 2, y + 70, x + w - 40, y + 110, y + h),
           "fill": {"linear": 90, "stops": ["#0d0a08", "#1e1610", "#2e2218"]}},
          {"path": "M%d %d V%d Q%d %d %d %d V%d" % (x + 40, y + h, y + 110, x + w / 2, y + 70, x + w - 40, y + 110, y + h), "stroke": {"color": shade(c, 0.3), "width": 5}, "fill": "none"},
          {"rect": [x - 24, y - 8, w + 48, 30], "radius": 3, "fill": {"linear": 90, "stops": ["#8e5e37", "#4a2e1c"]}},
          {"rect": [x - 24, y + 22, w + 48, 10], "fill": "#000000", "opacity": 0.35, "blur": 5}]
    for i in range(5):
        sh.append({"path": "M%d %d H%d" % (x, y + 40 + i * 60, x + 40), "stroke": {"color": shade(c, -0.5), "width": 2}, "opacity": 0.6})
        sh.append({"path": "M%d %d H%d" % (x + w - 40, y + 40 + i * 60, x + w), "stroke": {"color": shade(c, -0.5), "width": 2}, "opacity": 0.6})
    # ashes, the crane and the pot
    sh += [{"ellipse": [x + 80, y + h - 40, w - 160, 34], "fill": {"radial": True, "stops": ["#6e6152", "#2e221800"]}},
           {"ellipse": [x + w / 2 - 40, y + h - 30, 30, 10], "fill": "#963a2b", "opacity": 0.5, "blur": 3},
           {"path": "M%d %d V%d M%d %d H%d V%d" % (x + 70, y + h, y + 130, x + 70, y + 140, x + w / 2, y + 200), "stroke": {"color": "#2a2e38", "width": 7}, "fill": "none"},
           {"path": "M%d %d q-60 0 -60 50 q0 50 60 50 q60 0 60 -50 q0 -50 -60 -50 z" % (x + w / 2, y + 200), "fill": {"linear": 0, "stops": ["#545a68", "#22262e", "#0d0a08"]}, "stroke": {"color": "#0d0a08", "width": 2}},
           {"ellipse": [x + w / 2 - 62, y + 192, 124, 20], "fill": "#2a2e38", "stroke": {"color": "#545a68", "width": 3}},
           {"path": "M%d %d q60 -40 120 0" % (x + w / 2 - 60, y + 200), "stroke": {"color": "#3a3f4b", "width": 4}, "fill": "none"}]
    return sh

def herbs(x, y, n=3):
    sh = [{"path": "M%d %d H%d" % (x - 20, y, x + n * 56), "stroke": {"color": "#6b4429", "width": 5}, "fill": "none"}]
    for i in range(n):
        hx = x + 10 + i * 56
        sh += [{"path": "M%d %d v16" % (hx, y), "stroke": {"color": "#cdb383", "width": 2}},
               {"path": "M%d %d l-16 60 l14 -8 l2 12 l8 -14 l12 10 Z" % (hx, y + 16), "fill": ("#56703f", "#6e7a3a", "#4a5e34")[i % 3]},
               {"path": "M%d %d l-6 52 M%d %d l8 48" % (hx, y + 18, hx, y + 18), "stroke": {"color": "#3f5530", "width": 2}, "fill": "none"}]
    return sh

roomBack("l1BackS5", "#6e6152", 0.3, "#545a68", "flags", sz=1.2, wx=60,
         extra=beams((120, 560, 1000), c="#3a2416") + [damp(1000, 100, 240, 160, 0.3), crack(300, 260)])
room("s5", "l1BackS5",
     g(hearth(780, 230, 400, 410)),
     inst("shelf", args={"w": 280}, x=40, y=250),
     inst("shelf", args={"w": 280}, x=40, y=400),
     g(amphora(100, 253, 70, "#963a2b") + jar(150, 196, 54, "#6e6152") + jar(200, 204, 46, "#56703f") + bottle(270, 200, 50, "#2f6f7a") +
       amphora(90, 403, 60, "#6e6152") + jug(170, 403, 46, "#8f7a5a") + jar(226, 350, 50, "#963a2b") +
       herbs(420, 80, 4) + [floorShadow(60, 630, 300, 40, 0.5)] + sack(70, 500, 130, 140, "#8a7a5a") + sack(190, 520, 110, 120, "#6e6152")),
     g(jar(1000, 174, 52, "#963a2b") + jar(1060, 182, 44, "#6e6152") + bottle(900, 172, 54, "#56703f")),
     inst("l1K3", name="k3", x=420, y=140),
     glows=[glow(980, 590, 150, 0.25, "#ff8c2a")], vig=0.5)

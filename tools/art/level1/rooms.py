# Level 1's plainer rooms, each furnished as a corner of its own: run by gen2.py after the
# scene clips they show are defined. Names the code finds (object3, woodbox, bat ...) and
# where they stand are those of the walkthrough; the rest is scenery.

def stand(x, top, foot=640):
    # a tall iron pricket stand for a candle: (x, top) the dish, feet on the floor at foot
    return [floorShadow(x - 34, foot - 10, 68, 18, 0.5),
            {"path": "M%d %d V%d M%d %d l-24 %d M%d %d l24 %d" % (x, top, foot - 18, x, foot - 30, 28, x, foot - 30, 28),
             "stroke": {"color": "#2a2e38", "width": 5}, "fill": "none"},
            {"rect": [x - 4, top + 40, 8, 14], "radius": 3, "fill": "#3a3f4b"},
            {"ellipse": [x - 22, top - 4, 44, 12], "fill": {"linear": 90, "stops": ["#717888", "#2a2e38"]}}]

def tapestry(x, y, w, h, c="#5c2f4e", trim="#b88a3a"):
    # a cloth hung from a rod; a leaf worked in the middle
    return [wallShadow(x, y, w, h, 0.45, 10, 12, 12),
            {"path": "M%d %d H%d V%d L%d %d L%d %d L%d %d Z" % (x, y, x + w, y + h, x + w * 0.75, y + h - 16, x + w * 0.5, y + h, x + w * 0.25, y + h - 16),
             "fill": {"linear": 0, "stops": [shade(c, -0.35), c, shade(c, 0.1), shade(c, -0.4)]}},
            {"path": "M%d %d H%d V%d L%d %d L%d %d L%d %d Z" % (x + 10, y + 12, x + w - 10, y + h - 14, x + w * 0.75, y + h - 28, x + w * 0.5, y + h - 14, x + w * 0.25, y + h - 28),
             "fill": "none", "stroke": {"color": trim, "width": 2.5}, "opacity": 0.8},
            {"path": "M%d %d C%d %d %d %d %d %d C%d %d %d %d %d %d Z" % (x + w / 2, y + h * 0.22, x + w * 0.85, y + h * 0.32, x + w * 0.7, y + h * 0.62, x + w / 2, y + h * 0.7,
                                                                     x + w * 0.3, y + h * 0.62, x + w * 0.15, y + h * 0.32, x + w / 2, y + h * 0.22),
             "fill": shade(trim, -0.15), "opacity": 0.75},
            {"path": "M%d %d V%d" % (x + w / 2, y + h * 0.26, y + h * 0.74), "stroke": {"color": shade(c, -0.4), "width": 2}, "opacity": 0.8},
            {"rect": [x - 14, y - 8, w + 28, 10], "radius": 5, "fill": {"linear": 90, "stops": ["#8e5e37", "#2e1c12"]}},
            {"circle": [x - 14, y - 3, 7], "fill": "#b88a3a"}, {"circle": [x + w + 14, y - 3, 7], "fill": "#b88a3a"}]

def slit(x, y, w, h):
    # an arrow slit: a tall narrow opening onto the night
    return [{"rect": [x - 10, y - 10, w + 20, h + 20], "radius": 4, "fill": "#8f96a6", "opacity": 0.35},
            {"path": "M%d %d V%d A%d %d 0 0 1 %d %d V%d Z" % (x, y + h, y + w / 2, w / 2, w / 2, x + w, y + w / 2, y + h),
             "fill": {"linear": 90, "stops": ["#162235", "#2f4a66"]}},
            {"circle": [x + w * 0.6, y + h * 0.25, 1.6], "fill": "#fff1c8"}, {"circle": [x + w * 0.3, y + h * 0.5, 1.2], "fill": "#fff1c8"},
            {"rect": [x - 12, y + h, w + 24, 10], "fill": "#717888"}]

def toolTray(x, y, w=190, h=64, wood="#8e5e37"):
    return [floorShadow(x - 6, y + h - 10, w + 12, 18, 0.5),
            {"rect": [x, y, w, h], "radius": 3, "fill": {"linear": 90, "stops": [shade(wood, 0.1), shade(wood, -0.45)]}},
            {"use": "grainH", "args": {"x": x + 6, "y": y + 10, "w": w - 12, "h": h - 20, "c": wood, "o": 0.4, "k": 0.3}},
            {"polygon": [x + w / 2 - 8, y, x + w / 2 - 8, y - 56, x + w / 2 + 8, y - 56, x + w / 2 + 8, y], "fill": shade(wood, -0.2)},
            {"rect": [x + 12, y - 50, w - 24, 12], "radius": 6, "fill": {"linear": 90, "stops": [shade(wood, 0.2), shade(wood, -0.3)]}},
            {"use": "nail", "args": {"x": x + 8, "y": y + 8, "r": 2.5, "c": "#717888"}}, {"use": "nail", "args": {"x": x + w - 8, "y": y + 8, "r": 2.5, "c": "#717888"}},
            {"path": "M%d %d l18 -40 l8 4 l-14 38" % (x + 24, y + 2), "fill": "#8f96a6"},
            {"rect": [x + 60, y - 22, 56, 22], "radius": 2, "fill": {"linear": 90, "stops": ["#8e5e37", "#4a2e1c"]}},
            {"path": "M%d %d h40 v6 h-40 z" % (x + 130, y - 8), "fill": "#717888"}]

def shavings(x, y, w, n=10, c="#d8c39a"):
    sh = []
    for i in range(n):
        px = x + (i * 47) % w; py = y + (i * 17) % 26
        sh.append({"path": "M%d %d q8 -10 14 0 q-6 8 -12 2" % (px, py), "stroke": {"color": c if i % 2 else shade(c, -0.2), "width": 2}, "fill": "none", "opacity": 0.5})
    return sh

def broom(x0, y0, x1, y1):
    return [{"path": "M%d %d L%d %d" % (x0 + 12, y0 + 10, x1 + 12, y1 + 10), "stroke": {"color": "#000000", "width": 10}, "opacity": 0.3},
            {"path": "M%d %d L%d %d" % (x0, y0, x1, y1), "stroke": {"color": "#8e5e37", "width": 8}},
            {"path": "M%d %d l-26 70 h56 l-10 -70 Z" % (x1 - 8, y1 - 10), "fill": {"linear": 90, "stops": ["#b8a060", "#6e6152"]}},
            {"path": "M%d %d h28" % (x1 - 12, y1 + 4), "stroke": {"color": "#963a2b", "width": 4}}]

def barredVent(x, y, w, h):
    sh = [{"rect": [x - 10, y - 10, w + 20, h + 20], "radius": 4, "fill": "#717888", "opacity": 0.5},
          {"rect": [x, y, w, h], "fill": {"linear": 90, "stops": ["#162235", "#2f4a66"]}}]
    for i in range(1, 5):
        sh.append({"rect": [x + i * w / 5 - 3, y, 6, h], "fill": "#2a2e38"})
    return sh

def stool(x, y):
    return [floorShadow(x - 10, y + 86, 110, 18, 0.5),
            {"path": "M%d %d L%d %d M%d %d L%d %d M%d %d L%d %d" % (x + 20, y + 14, x + 6, y + 96, x + 70, y + 14, x + 84, y + 96, x + 45, y + 14, x + 45, y + 90),
             "stroke": {"color": "#4a2e1c", "width": 8}},
            {"ellipse": [x, y, 90, 24], "fill": {"linear": 90, "stops": ["#8e5e37", "#4a2e1c"]}}]

def bookPile(x, y, rows):
    # books lying flat, one on another: rows = [(w, h, colour, dx)]
    sh = [floorShadow(x - 10, y - 10, 160, 20, 0.5)]; py = y
    for (w, h, c, dx) in rows:
        py -= h
        sh += [{"rect": [x + dx, py, w, h], "radius": 2, "fill": {"linear": 90, "stops": [shade(c, 0.15), shade(c, -0.4)]}},
               {"rect": [x + dx + w - 8, py + 2, 5, h - 4], "fill": "#f2e4c4", "opacity": 0.8}]
    return sh

def gateOpen(x, y, w, h, c="#3a3f4b"):
    # the grille swung open towards the viewer, seen at a slant: its hinge side (right) is
    # further away, so shorter
    sh = [floorShadow(x - 10, y + h - 20, w + 40, 40, 0.5)]
    top = lambda t: y + 40 * t
    bot = lambda t: y + h - 30 * t
    for i in range(6):
        t = i / 5; px = x + w * t
        sh.append({"path": "M%.0f %.0f L%.0f %.0f" % (px, top(t) - 6, px, bot(t)), "stroke": {"color": shade(c, 0.2 - 0.4 * t), "width": 9 - 3 * t}})
    for f in (0.0, 0.5, 0.96):
        sh.append({"path": "M%.0f %.0f L%.0f %.0f" % (x - 4, top(0) + f * h, x + w + 4, top(1) + f * (bot(1) - top(1))), "stroke": {"color": shade(c, 0.3), "width": 10}})
    # the open padlock hanging from the rail
    lx, ly = x + w * 0.45, y + h * 0.5 + 16
    sh += [{"path": "M%.0f %.0f v-14 a11 11 0 0 1 22 0 v-6" % (lx + 4, ly), "stroke": {"color": "#8f96a6", "width": 4}, "fill": "none"},
           {"rect": [lx, ly, 30, 26], "radius": 4, "fill": {"linear": 90, "stops": ["#e0bb6a", "#7a5a22"]}},
           {"circle": [lx + 15, ly + 11, 3], "fill": "#1a0f08"}]
    return sh

def roof(side, c="#2e1c12"):
    # a slope of the roof coming down into the room: boards, then the rafter along its edge
    if side < 0:
        sh = [{"polygon": [0, 0, 470, 0, 0, 340], "fill": {"linear": 0, "stops": [shade(c, -0.5), c]}}]
        for k in range(1, 6): sh.append({"path": "M0 %d L%d 0" % (340 * k / 6, 470 * k / 6), "stroke": {"color": shade(c, -0.6), "width": 2}, "opacity": 0.7})
        sh += [{"polygon": [0, 340, 470, 0, 470, 60, 0, 400], "fill": "#000000", "opacity": 0.35, "blur": 10},
               {"polygon": [0, 330, 458, 0, 500, 0, 0, 372], "fill": {"linear": 90, "stops": ["#8e5e37", "#4a2e1c"]}}]
    else:
        sh = [{"polygon": [1280, 0, 810, 0, 1280, 340], "fill": {"linear": 0, "stops": [c, shade(c, -0.5)]}}]
        for k in range(1, 6): sh.append({"path": "M1280 %d L%d 0" % (340 * k / 6, 1280 - 470 * k / 6), "stroke": {"color": shade(c, -0.6), "width": 2}, "opacity": 0.7})
        sh += [{"polygon": [1280, 340, 810, 0, 810, 60, 1280, 400], "fill": "#000000", "opacity": 0.35, "blur": 10},
               {"polygon": [1280, 330, 822, 0, 780, 0, 1280, 372], "fill": {"linear": 90, "stops": ["#8e5e37", "#4a2e1c"]}}]
    return sh

def sheetCovered(x, y, w, h, c="#d8c39a"):
    # something tall under a dust sheet
    return [floorShadow(x - 10, y + h - 16, w + 20, 30, 0.55),
            {"path": "M%d %d C%d %d %d %d %d %d L%d %d Q%d %d %d %d L%d %d C%d %d %d %d %d %d Z" % (
                x + w * 0.2, y + h * 0.1, x + w * 0.35, y - 8, x + w * 0.65, y - 8, x + w * 0.8, y + h * 0.1,
                x + w, y + h, x + w * 0.75, y + h * 0.96, x + w * 0.5, y + h, x + w * 0.05, y + h * 0.98,
                x, y + h * 0.6, x + w * 0.1, y + h * 0.3, x + w * 0.2, y + h * 0.1),
             "fill": {"linear": 0, "stops": [shade(c, -0.55), shade(c, -0.2), shade(c, -0.45)]}},
            {"path": "M%d %d Q%d %d %d %d M%d %d Q%d %d %d %d" % (x + w * 0.4, y + h * 0.1, x + w * 0.3, y + h * 0.5, x + w * 0.35, y + h * 0.95,
                                                             x + w * 0.65, y + h * 0.15, x + w * 0.75, y + h * 0.6, x + w * 0.7, y + h * 0.97),
             "stroke": {"color": shade(c, -0.65), "width": 2}, "fill": "none", "opacity": 0.6}]

def nest(x, y, w=90):
    # a bird's nest of twigs sitting on a ledge, its bottom hidden behind it
    sh = [{"ellipse": [x, y, w, 34], "fill": {"linear": 90, "stops": ["#6b4429", "#2e1c12"]}},
          {"ellipse": [x + 14, y + 4, w - 28, 12], "fill": "#1a1008"},
          {"circle": [x + w * 0.42, y + 7, 5], "fill": "#d8dde8"}, {"circle": [x + w * 0.56, y + 8, 4.5], "fill": "#cdd3de"}]
    for i in range(9):
        px = x + 4 + i * (w - 8) / 8
        sh.append({"path": "M%.0f %.0f l%d %d" % (px, y + 10 + (i % 3) * 5, 14 - (i % 2) * 28, 6), "stroke": {"color": "#8e5e37", "width": 2}, "opacity": 0.8})
    return sh

def hook(x, y):
    return [{"path": "M%d %d v30 a10 10 0 1 1 -16 8" % (x, y), "stroke": {"color": "#717888", "width": 4}, "fill": "none"}]

# ---------- s8: the workbench, the hammer on it ----------
roomBack("l1BackS8", "#6f6a60", 0.25, "#4a2e1c", "boards", wall="plaster",
         extra=beams((60, 420, 780, 1140)) + skirting(522) + [damp(1000, 380, 200, 120, 0.3), crack(150, 300, 1.2)])
room("s8", "l1BackS8",
     g([moonbeam(1066, 1204, 330, 820, 1060, 700, 0.14)]),
     inst("window", args={"w": 160, "h": 210}, x=1055, y=120),
     g(pegRail(360, 170, 560) +
       [wallShadow(392, 196, 150, 50, 0.4)] + saw(390, 160, 150) + [
        wallShadow(562, 205, 50, 50, 0.4), {"ellipse": [562, 200, 46, 58], "fill": "none", "stroke": {"color": "#cdb383", "width": 7}},
        {"ellipse": [570, 210, 30, 40], "fill": "none", "stroke": {"color": "#a88e5e", "width": 5}},
        wallShadow(728, 206, 60, 64, 0.4)] + clamp(726, 196) +
       wallLamp(230, 196)),
     g([floorShadow(290, 626, 700, 56, 0.6), {"polygon": [1000, 250, 1024, 250, 1000, 640, 976, 640], "fill": {"linear": 0, "stops": ["#8e5e37", "#4a2e1c"]}},
        {"polygon": [1000, 250, 1024, 250, 1000, 640, 976, 640], "fill": "#000000", "opacity": 0.3, "blur": 8}]),
     inst("table", args={"w": 640, "h": 260, "wood": "#4a2e1c"}, x=320, y=400),
     g(toolTray(760, 346) + shavings(360, 396, 200, 6) +
       [{"rect": [380, 384, 130, 18], "radius": 2, "fill": {"linear": 90, "stops": ["#b07a48", "#6b4429"]}},
        {"rect": [330, 382, 36, 30], "radius": 3, "fill": "#3a3f4b"}, {"path": "M348 382 V360 M334 360 H362", "stroke": {"color": "#545a68", "width": 6}}] +
       shavings(420, 650, 420, 12)),
     inst("barrel", args={"w": 130, "h": 170, "wood": "#4a2e1c"}, x=70, y=468),
     g([floorShadow(56, 624, 160, 30, 0.5)]),
     inst("l1Pick3", name="object3", x=640, y=360, scale=1.3),
     glows=[glow(230, 200, 300, 0.5), glow(640, 330, 240, 0.3)])

# ---------- s9: the storeroom, the nailed box ----------
roomBack("l1BackS9", "#6e6152", 0.72, "#545a68", "flags", sz=1.2, wx=300,
         extra=beams((40, 480, 940)) + [damp(80, 300, 260, 160, 0.35), crack(700, 220), crack(1110, 80, 0.8)] + moss(0, 522, 240))
room("s9", "l1BackS9",
     g(barredVent(250, 80, 130, 90) + [moonbeam(250, 380, 170, 420, 640, 640, 0.16)] + web(1.1)),
     g([floorShadow(40, 560, 340, 50, 0.6)]),
     inst("barrel", args={"w": 150, "h": 200}, x=50, y=390),
     inst("barrel", args={"w": 120, "h": 160, "wood": "#4a2e1c"}, x=200, y=440),
     inst("shelf", args={"w": 260}, x=960, y=250),
     g(jar(982, 186, 64) + jar(1052, 198, 52, "#6e6152") + bottle(1130, 196, 48) +
       hangingLantern(880, 130, 100) + sack(1010, 470, 150, 160, "#6e6152") + ropeCoil(300, 648, 36) + straw(420, 652, 400)),
     g([shadow(400, 640, 480, 50, 0.6)]),
     inst("l1WoodBox", name="woodbox", x=430, y=320),
     glows=[glow(880, 170, 320, 0.5), glow(640, 360, 280, 0.25)])

# ---------- s11: the shrine niche, the red pane on its sill ----------
roomBack("l1BackS11", "#3d4a5e", 0.5, "#3a3f4b", "flags", sz=1.15, wx=150,
         extra=[damp(140, 380, 260, 140, 0.4), crack(1000, 300, 1.3)] + moss(0, 524, 300) + moss(980, 524, 300))
room("s11", "l1BackS11",
     g(slit(1100, 110, 44, 220) + [moonbeam(1090, 1150, 330, 900, 1010, 700, 0.14)] + tapestry(120, 110, 150, 270)),
     inst("stoneArch", args={"w": 420, "h": 440, "c": "#717888", "inside": "#0d132000"}, x=430, y=80),
     g(niche(300, 360, "#545a68"), x=490, y=120),
     g([{"rect": [484, 488, 312, 6], "fill": "#000000", "opacity": 0.4, "blur": 4}] + stand(380, 470) + stand(900, 470)),
     inst("candle", args={"h": 70}, x=360, y=366), inst("candle", args={"h": 70}, x=880, y=366),
     inst("l1Pick6", name="object6", x=640, y=430, scale=1.3),
     glows=[glow(380, 380, 220, 0.45), glow(900, 380, 220, 0.45), glow(640, 400, 200, 0.3)])

# ---------- s12: the loading corner, the blue pane on the crate ----------
roomBack("l1BackS12", "#545a68", 0.8, "#3e2818", "boards", sz=1.4, wx=500,
         extra=skirting(522, "#2e1c12") + ratHole(300, 506) + [damp(900, 100, 240, 160, 0.3), crack(420, 150)])
room("s12", "l1BackS12",
     g(barredVent(560, 40, 160, 80) + [moonbeam(560, 720, 120, 520, 780, 340, 0.2)]),
     g([{"use": "contactShadow", "args": {"x": 120, "y": 520, "w": 320, "h": 24}}, floorShadow(120, 520, 320, 40, 0.55)]),
     inst("crate", args={"w": 200, "h": 200, "wood": "#6b4429"}, x=140, y=340),
     inst("crate", args={"w": 140, "h": 140, "wood": "#4a2e1c"}, x=170, y=200),
     inst("barrel", args={"w": 140, "h": 180}, x=900, y=350),
     g(sack(1020, 440, 120, 130, "#5e5242") + broom(1180, 230, 1140, 560) + wallLamp(1110, 150) +
       straw(360, 640, 500) + web(1.0)),
     g([shadow(440, 630, 400, 50, 0.6)]),
     inst("crate", args={"w": 360, "h": 300}, x=460, y=360),
     inst("l1Pick7", name="object7", x=640, y=330, scale=1.3),
     glows=[glow(1110, 150, 300, 0.5), glow(640, 300, 220, 0.3)])

# ---------- s13: the library corner, the green pane on the long shelf ----------
def wainscot(y0, y1, wood="#4a2e1c"):
    sh = [{"rect": [0, y0, 1280, y1 - y0], "fill": shade(wood, -0.2)}]
    for i in range(0, 1280, 64):
        sh.append({"use": "boardV", "args": {"x": i + 1, "y": y0 + 8, "w": 62, "h": y1 - y0 - 8, "c": wood, "f": (i // 64) % 2, "kn": 0.5 if i % 192 == 0 else 0}})
    sh += [{"rect": [0, y0 - 6, 1280, 14], "fill": {"linear": 90, "stops": [shade(wood, 0.3), shade(wood, -0.4)]}},
           {"rect": [0, y0 + 8, 1280, 10], "fill": "#000000", "opacity": 0.3, "blur": 4}]
    return sh
roomBack("l1BackS13", "#6f6a60", 0.62, "#4a2e1c", "boards", wall="plaster",
         extra=wainscot(430, 522, "#3e2818") + skirting(522) + [crack(260, 60)])
room("s13", "l1BackS13",
     g([moonbeam(1012, 1168, 300, 1040, 1240, 520, 0.12)]),
     inst("window", args={"w": 180, "h": 240}, x=1000, y=60),
     g(frameOnWall(70, 120, 170, 130, nightScene)),
     inst("shelf", args={"w": 560}, x=360, y=200),
     g(books(380, 203, [(18, 70, "#5c2f4e"), (22, 82, "#2f6f7a"), (16, 64, "#963a2b"), (24, 76, "#56703f"), (18, 70, "#6e6152")]) +
       jar(560, 140, 60, "#6e6152") + bottle(650, 150, 50, "#56703f") + bottle(690, 160, 40, "#2f6f7a")),
     inst("candle", args={"h": 50}, x=860, y=119),
     inst("shelf", args={"w": 700}, x=290, y=380),
     g(books(310, 383, [(20, 92, "#963a2b"), (24, 100, "#22334c"), (18, 84, "#5c2f4e"), (26, 104, "#6b4429"), (20, 90, "#2f6f7a"), (22, 96, "#56703f")]) +
       [{"path": "M454 383 L478 290 L500 294 L478 383 Z", "fill": {"linear": 0, "stops": ["#b88a3a", "#7a5a22"]}}] +
       jar(840, 300, 82, "#963a2b") + bottle(930, 323, 58)),
     inst("rug", args={"w": 520, "h": 90, "c": "#22334c", "border": "#5c2f4e"}, x=380, y=590),
     g(stool(120, 520) + bookPile(1040, 650, [(120, 16, "#5c2f4e", 0), (110, 14, "#2f6f7a", 8), (100, 18, "#963a2b", 2)])),
     inst("l1Pick8", name="object8", x=640, y=320, scale=1.3),
     glows=[glow(880, 132, 260, 0.5), glow(640, 320, 220, 0.3)])

# ---------- s14: the stair passage, the orange pane on its first step ----------
roomBack("l1BackS14", "#3a3f4b", 0.2, "#3a3f4b", "flags", sz=1.3, wx=80,
         extra=[damp(900, 260, 260, 200, 0.4), crack(320, 330, 1.4), crack(880, 80)] + moss(0, 524, 460) + moss(820, 524, 460))
room("s14", "l1BackS14",
     g([{"path": "M506 540 V262 A134 134 0 0 1 774 262 V540 Z", "fill": {"linear": 90, "stops": ["#0d1320", "#162235", "#0d1320"]}},
        {"ellipse": [590, 200, 100, 80], "fill": {"radial": True, "stops": ["#b8c8e860", "#b8c8e800"]}, "blur": 8}] +
       steps(516, 520, 248, 6, "#3a3f4b")),
     inst("stoneArch", args={"w": 360, "h": 480, "inside": "#0d132000"}, x=460, y=60),
     g(torchBracket(260, 210) + [{"circle": [1130, 330, 18], "fill": "none", "stroke": {"color": "#2a2e38", "width": 6}},
                                 {"rect": [1122, 300, 16, 16], "radius": 3, "fill": "#3a3f4b"}] +
       puddle(240, 610, 220, 40) + stoneBlock(960, 470, 110, 70, "#3a3f4b", -0.1, 0.8)),
     inst("candle", args={"h": 70}, x=995, y=366),
     inst("l1Pick9", name="object9", x=640, y=470, scale=1.3),
     glows=[glow(260, 170, 300, 0.5), glow(1015, 380, 200, 0.4), glow(640, 430, 180, 0.25)])

# ---------- s18: under the roof, the bat on its beam ----------
roomBack("l1BackS18", "#717888", 0.45, "#4a2e1c", "boards", wall="plaster",
         extra=roof(-1) + roof(1) + skirting(522) + [damp(540, 300, 220, 140, 0.3)])
room("s18", "l1BackS18",
     g([moonbeam(1030, 1160, 470, 700, 960, 710, 0.16)] + motes([(900, 560, 2), (960, 520, 1.5), (840, 620, 1.8), (1010, 600, 1.2)])),
     inst("window", args={"w": 150, "h": 200}, x=1030, y=270),
     g(web(1.3)),
     inst("chest", args={"w": 200, "h": 140, "wood": "#4a2e1c"}, x=90, y=430),
     g([floorShadow(70, 550, 250, 30, 0.5)]),
     inst("candle", args={"h": 36}, x=170, y=360),
     g(frameOnWall(0, 0, 120, 92, nightScene), x=712, y=432, rotation=-7, alpha=0.55),
     g([floorShadow(700, 508, 150, 20, 0.45)]),
     g(sheetCovered(880, 420, 120, 210, "#a8987a") + bookPile(260, 650, [(110, 14, "#6b4429", 0), (96, 14, "#22334c", 6)])),
     inst("l1Bat", name="bat"),
     glows=[glow(190, 374, 220, 0.5), glow(640, 300, 300, 0.2)])

# ---------- s19: the nook under the beam, the key box and the sleeping bat ----------
roomBack("l1BackS19", "#3d4a5e", 0.3, "#545a68", "flags", sz=1.3, wx=200,
         extra=beams((300, 910), h=24) + [damp(1000, 300, 240, 180, 0.35), crack(720, 120)] + moss(0, 524, 280))
room("s19", "l1BackS19",
     g(niche(130, 170, "#545a68"), x=150, y=190),
     inst("candle", args={"h": 40}, x=195, y=286),
     g(chainHang(1100, 40, 300) + hook(1100, 300) + web(1.0)),
     inst("barrel", args={"w": 130, "h": 170, "wood": "#4a2e1c"}, x=1020, y=460),
     g([floorShadow(1000, 612, 180, 30, 0.5)] + straw(130, 646, 260) + straw(880, 652, 200) + stool(150, 540) +
       jar(176, 492, 40, "#545a68") + ropeCoil(920, 640, 30)),
     g([shadow(420, 620, 440, 50, 0.6)]),
     inst("l1KeyBox", name="keybox", x=424, y=280),
     inst("l1SleepBat", name="pro9", x=880, y=40),
     glows=[glow(215, 300, 220, 0.5), glow(640, 360, 280, 0.25)])

# ---------- s20, s21: high on the wall over the grille, its two loose brackets ----------
roomBack("l1BackS20", "#545a68", 0.25, wallh=720, sz=1.4,
         extra=[damp(900, 80, 300, 200, 0.35), crack(1000, 360, 1.5), rustStreak(804, 470, 600)] + ironGrilleTop(60, 1220, 600))
roomBack("l1BackS21", "#3d4a5e", 0.75, wallh=720, sz=1.25, wx=250,
         extra=[damp(80, 120, 260, 240, 0.4), crack(260, 380, 1.2), rustStreak(804, 470, 600)] + moss(860, 590, 340) + ironGrilleTop(60, 1220, 600))
room("s20", "l1BackS20",
     g(torchBracket(200, 250) + chainHang(1040, 0, 250) + hook(1040, 250)),
     g(web(1.2), x=1280, scaleX=-1),
     inst("l1Bracket1", name="soldnum1", x=420, y=140),
     glows=[glow(200, 210, 320, 0.5), glow(640, 300, 240, 0.25)])
room("s21", "l1BackS21",
     g(slit(1080, 100, 50, 260) + [moonbeam(1070, 1140, 370, 900, 1060, 720, 0.14)] + wallLamp(220, 250) + nest(700, 176)),
     g(web(1.0)),
     inst("l1Bracket2", name="soldnum2", x=420, y=140),
     glows=[glow(220, 254, 280, 0.5), glow(640, 300, 240, 0.25)], vig=0.5)

# ---------- s22: the alcove behind the grille, the old key ----------
roomBack("l1BackS22", "#545a68", 0.5, "#3a3f4b", "flags", sz=1.35, wx=420,
         extra=[damp(980, 340, 240, 160, 0.35), crack(380, 100)] + moss(0, 524, 420) + moss(840, 524, 440))
room("s22", "l1BackS22",
     g(niche(360, 440, "#545a68"), x=460, y=80),
     g([{"path": "M470 260 Q520 170 600 150", "stroke": {"color": "#d8dde8", "width": 1}, "fill": "none", "opacity": 0.4},
        {"path": "M470 300 Q540 210 640 200", "stroke": {"color": "#d8dde8", "width": 1}, "fill": "none", "opacity": 0.3},
        {"path": "M470 200 L560 300", "stroke": {"color": "#d8dde8", "width": 1}, "fill": "none", "opacity": 0.3}] +
       [{"rect": [480, 330, 320, 10], "fill": "#717888"}, {"rect": [480, 340, 320, 8], "fill": "#000000", "opacity": 0.4, "blur": 3}] +
       jar(500, 270, 60, "#6e6152") + bottle(740, 284, 46, "#2f6f7a")),
     inst("candle", args={"h": 30}, x=720, y=456),
     g(gateOpen(250, 130, 190, 400) + torchBracket(1060, 200) + puddle(900, 620, 200, 34)),
     inst("l1Pick17", name="object17", x=640, y=450, scale=1.4),
     glows=[glow(740, 466, 200, 0.45), glow(1060, 160, 300, 0.5), glow(640, 420, 220, 0.3)])

exec(open(HERE + '/torchrooms.py').read())

# Level 2's examine panels and what each shows. Run by gen.py.
# A panel's origin is where the level slides it to (573, 337 when open); the parchment is
# centred a little right of it, under the view's middle.
PW, PH = 560, 480
PX, PY = -243, -250          # the panel prop's top left
CX, CY = PX + PW / 2, PY + PH / 2 + 4   # the content's origin: the parchment's middle


def content(name, frames, cls, children):
    return sym(name, children, frames=frames, rest=True, cls=cls)


def panel(k, objj, extra=(), cls=None):
    # The night dim over the scene behind it, sliding in with it; the tray below stays
    # lit, since it stays usable. Presses go through: the level's own cover blocks the scene.
    ch = [inst("panelDim", name="dim", args={"w": 1280, "h": 696}, x=-573, y=-337, ignorePointer=True),
          inst("panel", args={"w": PW, "h": PH, "wood": "#4a2e1c"}, x=PX, y=PY)]
    if objj: ch.append(inst(objj, name="objj", x=CX, y=CY))
    ch += list(extra)
    ch.append(inst("closeButton", name="close%d" % k, x=PX + PW - 26, y=PY + 26))
    return sym("l2Panel%d" % k, ch, cls=cls)


def inkCard(x, y, w, h):
    return [{"rect": [x, y, w, h], "radius": 4, "fill": "#000000", "opacity": 0.25, "blur": 5},
            {"use": "parchment", "args": {"x": x, "y": y, "w": w, "h": h}}]


def pickGlow(r=60):
    return {"circle": [0, 0, r], "fill": {"radial": True, "stops": ["#fff1c870", "#fff1c800"]}}


# ---- panel 1: the book; its first spread shows the dial box's four signs, its second the bells
def bookClosed():
    return [shadow(-150, 120, 300, 40, 0.45, 10),
            {"rect": [-140, -150, 280, 280], "radius": 10, "fill": {"linear": 90, "stops": ["#b04a36", "#7a2a20", "#4a1a12"]}, "stroke": {"color": "#2a0c08", "width": 3}},
            {"rect": [-140, -150, 34, 280], "radius": 8, "fill": {"linear": 0, "stops": ["#5a1c14", "#8a3426"]}},
            {"rect": [-90, -110, 200, 200], "radius": 6, "stroke": {"color": "#e0bb6a", "width": 3}, "fill": "none"},
            {"rect": [-80, -100, 180, 180], "radius": 4, "stroke": {"color": "#e0bb6a", "width": 1}, "fill": "none", "opacity": 0.7},
            {"use": "emblemMoon", "x": 10, "y": -10},
            {"rect": [138, -150, 8, 280], "fill": {"linear": 0, "stops": ["#f2e4c4", "#cdb383"]}}]


def bookSpread():
    return [shadow(-230, 150, 460, 40, 0.45, 10),
            {"path": "M-220 -150 Q-110 -172 0 -150 Q110 -172 220 -150 V160 Q110 138 0 160 Q-110 138 -220 160 Z", "fill": {"linear": 0, "stops": ["#7a2a20", "#7a2a20"]}},
            {"path": "M-210 -150 Q-105 -166 0 -146 V154 Q-105 136 -210 150 Z", "fill": {"linear": 0, "stops": ["#e8d8b0", "#f8ecd0", "#d8c39a"]}},
            {"path": "M210 -150 Q105 -166 0 -146 V154 Q105 136 210 150 Z", "fill": {"linear": 0, "stops": ["#d8c39a", "#f8ecd0", "#e8d8b0"]}},
            {"path": "M0 -146 V154", "stroke": {"color": "#a8865a", "width": 2}},
            {"rect": [-20, -146, 40, 300], "fill": {"linear": 0, "stops": ["#00000000", "#00000030", "#00000000"]}}]


def dialSketch(x, y):
    # ink drawing of the dial box: four round dials on a box
    sh = [{"rect": [x - 98, y - 32, 196, 64], "radius": 4, "stroke": {"color": "#2a1c10", "width": 2.5}, "fill": "none"},
          {"rect": [x - 98, y - 44, 196, 12], "radius": 2, "stroke": {"color": "#2a1c10", "width": 2}, "fill": "none"}]
    for i in range(4):
        sh.append({"circle": [x - 69 + 46 * i, y, 22], "stroke": {"color": "#2a1c10", "width": 2}, "fill": "none"})
    return sh


def bookPage1():
    sh = bookSpread() + dialSketch(-105, -40)
    for i, e in enumerate(["emblemSun", "emblemHeart", "emblemStar", "emblemMoon"]):
        sh.append({"use": e, "x": -174 + 46 * i, "y": -40})   # drawn inside the sketch's dials
    sh += [{"path": "M-170 40 h130 M-170 60 h110 M-170 80 h124", "stroke": {"color": "#8a6a3a", "width": 2}, "opacity": 0.4}]
    # right page: the signs again, one above the other, each beside its count of dots
    for i, e in enumerate(["emblemSun", "emblemHeart", "emblemStar", "emblemMoon"]):
        y = -100 + 62 * i
        sh.append({"use": e, "x": 130, "y": y})
        for j in range(i + 1):
            sh.append({"circle": [60 + 10 * j - 5 * i, y, 3.5], "fill": "#2a1c10"})
    return sh


def bellInk(x, y, h):
    w = h * 0.8
    return {"path": "M{a} {b} C{a} {c} {d} {e} {x} {e} C{f} {e} {g} {c} {g} {b} Z".format(a=r1(x - w / 2), b=r1(y), c=r1(y - h * 0.55), d=r1(x - w * 0.35), e=r1(y - h), x=x, f=r1(x + w * 0.35), g=r1(x + w / 2)),
            "stroke": {"color": "#2a1c10", "width": 2}, "fill": "#d8b060", "opacity": 0.9}


def bookPage2():
    sh = bookSpread()
    # left page: the mallet and one bell being struck
    sh += [bellInk(-60, 10, 70),
           {"path": "M-100 -40 q-10 -10 0 -20 M-20 -40 q10 -10 0 -20 M-110 -60 q-14 -14 0 -28", "stroke": {"color": "#2a1c10", "width": 2}, "fill": "none"}]
    # right page: ten bells, smallest first, each a step larger, arrows between
    for i in range(10):
        h = 14 + 4 * i
        x = 30 + (i % 5) * 36
        y = -30 + 130 * (i // 5)
        sh.append(bellInk(x, y, h))
        if i % 5 < 4:
            sh.append({"path": "M%d %d h10 m-4 -4 l4 4 l-4 4" % (x + 10, y - 8), "stroke": {"color": "#7a2a20", "width": 1.6}, "fill": "none"})
    sh.append({"path": "M190 -20 q16 40 -150 70", "stroke": {"color": "#7a2a20", "width": 1.6}, "fill": "none"})
    return sh


def pageCorner(right):
    x = 208 if right else -208
    s = -1 if right else 1
    return [{"path": "M%d 150 l%d -4 l%d -36 Z" % (x, 40 * s, 4 * s), "fill": {"linear": 90, "stops": ["#f8ecd0", "#cdb383"]}, "stroke": {"color": "#8a6a3a", "width": 1.5}},
            {"path": "M%d 128 l%d 0 m%d -6 l%d 6 l%d 6" % (x + 8 * s, 16 * s, -6 * s, 6 * s, -6 * s), "stroke": {"color": "#7a2a20", "width": 2}, "fill": "none"},
            hitArea(x - 50 if right else x, 100, 50, 56)]


sym("l2BookClasp", [g([{"rect": [120, -30, 40, 60], "radius": 6, "fill": {"linear": 0, "stops": ["#e0bb6a", "#7a5a22"]}, "stroke": {"color": "#4a3010", "width": 2}},
                       {"circle": [140, 0, 6], "fill": "#4a3010"}, hitArea(-140, -150, 300, 280)])])
sym("l2PageOn", [g(pageCorner(True))])
sym("l2PageBack", [g(pageCorner(False))])
content("l2Book", 3, "zcvzcvcopy_697", [
    g(bookClosed(), span=1), inst("l2BookClasp", name="zssk1", span=1),
    g(bookPage1(), span=2), inst("l2PageOn", name="zss3", span=2),
    g(bookPage2(), span=3), g(malletArt(), x=-140, y=-70, scale=2.2, span=3), inst("l2PageBack", name="zss2", span=3)])
panel(1, "l2Book")

# ---- panel 2: the scroll; unrolled it shows the strongbox's three dials and their bats
def scrollRolled():
    return [shadow(-170, 60, 340, 30, 0.45, 10),
            {"rect": [-160, -36, 320, 72], "radius": 36, "fill": {"linear": 90, "stops": ["#f8ecd0", "#d8c39a", "#a8865a"]}, "stroke": {"color": "#8a6a3a", "width": 2}},
            {"ellipse": [140, -36, 40, 72], "fill": {"radial": True, "stops": ["#cdb383", "#8a6a3a"]}, "stroke": {"color": "#6a4a2a", "width": 2}},
            {"ellipse": [150, -12, 20, 24], "fill": "#6a4a2a"},
            {"path": "M-150 -20 Q0 -30 150 -20", "stroke": {"color": "#ffffff", "width": 3}, "opacity": 0.3, "fill": "none"}]


sym("l2ScrollSeal", [g([{"rect": [-14, -40, 28, 80], "fill": "#963a2b"}, {"circle": [0, 0, 20], "fill": {"radial": True, "stops": ["#c8342a", "#7a1a12"]}, "stroke": {"color": "#4a1a12", "width": 2}},
                        *batAt(0, 1, 0.5, "#3a0c08", False), hitArea(-160, -40, 320, 80)])])


def scrollOpen():
    sh = [shadow(-200, 170, 400, 30, 0.4, 10)] + inkCard(-190, -170, 380, 340)
    sh += [{"rect": [-200, -186, 400, 26], "radius": 13, "fill": {"linear": 90, "stops": ["#f8ecd0", "#a8865a"]}, "stroke": {"color": "#8a6a3a", "width": 2}},
           {"rect": [-200, 160, 400, 26], "radius": 13, "fill": {"linear": 90, "stops": ["#f8ecd0", "#a8865a"]}, "stroke": {"color": "#8a6a3a", "width": 2}}]
    # the strongbox in ink, its three dials, and above each a flight of bats to count
    sh += [{"rect": [-170, 30, 340, 110], "radius": 8, "stroke": {"color": "#2a1c10", "width": 3}, "fill": "#00000008"}]
    for i, n in enumerate((4, 4, 3)):
        x = -110 + 110 * i
        sh += [{"circle": [x, 86, 30], "stroke": {"color": "#2a1c10", "width": 3}, "fill": "none"},
               {"path": "M%d 62 v14" % x, "stroke": {"color": "#2a1c10", "width": 3}},
               {"path": "M%d 24 v-26 m-6 6 l6 -6 l6 6" % x, "stroke": {"color": "#7a2a20", "width": 2}, "fill": "none"}]
        for j in range(n):
            bx = x - 15 + 30 * (j % 2)
            by = -110 + 34 * (j // 2) + (6 if j % 2 else 0)
            sh += batAt(bx, by, 0.62, "#2a1c10", False)
        sh.append({"rect": [x - 40, -140, 80, 128], "radius": 12, "stroke": {"color": "#8a6a3a", "width": 1.5}, "fill": "none", "opacity": 0.6})
    return sh


content("l2Scroll", 2, "zcvzcvcopy2_700", [g(scrollRolled(), span=1), inst("l2ScrollSeal", name="zssk1", span=1), g(scrollOpen(), span=2)])
panel(2, "l2Scroll")

# ---- panel 3: the mallet (nothing to open)
sym("l2MalletView", [g([shadow(-150, 130, 300, 36, 0.45, 10), pickGlow(200),
                        bellInk(150, 150, 60), {"path": "M110 70 q-10 -10 0 -20 M190 70 q10 -10 0 -20", "stroke": {"color": "#2a1c10", "width": 2}, "fill": "none"}]),
                     g(malletArt(), x=-20, y=-20, scale=5.2)])
panel(3, "l2MalletView")

# ---- panel 4: the pocket watch; its back opens on the gear
def watchFace():
    sh = [shadow(-150, 140, 300, 36, 0.45, 10),
          {"path": "M-14 -176 h28 v26 h-28 z", "fill": {"linear": 0, "stops": ["#7a5a22", "#f6dc8c", "#7a5a22"]}},
          {"circle": [0, -186, 18], "fill": "none", "stroke": {"color": "#b88a3a", "width": 7}},
          {"circle": [0, 0, 156], "fill": {"linear": 135, "stops": ["#f6dc8c", "#b88a3a", "#5a4018"]}, "stroke": {"color": "#4a3010", "width": 3}},
          {"circle": [0, 0, 132], "fill": {"radial": [-30, -40, 170], "stops": ["#fffbe8", "#f2e4c4", "#cdb383"]}, "stroke": {"color": "#7a5a22", "width": 3}}]
    for i in range(12):
        a = math.radians(30 * i)
        r0, r1_ = (104, 124) if i % 3 else (96, 124)
        sh.append({"path": "M%s %s L%s %s" % (r1(r0 * math.sin(a)), r1(-r0 * math.cos(a)), r1(r1_ * math.sin(a)), r1(-r1_ * math.cos(a))), "stroke": {"color": "#2a1c10", "width": 6 if i % 3 == 0 else 3}})
    sh += [{"path": "M0 0 L52 -60", "stroke": {"color": "#2a1c10", "width": 7}}, {"path": "M0 0 L-16 -96", "stroke": {"color": "#2a1c10", "width": 4}},
           {"circle": [0, 0, 9], "fill": "#2a1c10"}, {"ellipse": [-90, -110, 110, 50], "fill": "#ffffff", "opacity": 0.25, "blur": 10}]
    return sh


def watchBack():
    sh = [shadow(-150, 140, 300, 36, 0.45, 10),
          {"circle": [0, 0, 156], "fill": {"linear": 135, "stops": ["#f6dc8c", "#b88a3a", "#5a4018"]}, "stroke": {"color": "#4a3010", "width": 3}},
          {"circle": [0, 0, 130], "fill": {"radial": True, "stops": ["#3a2a18", "#1a1008"]}},
          *gearArt("#b88a3a", 10, -60, 10, 2.1), *gearArt("#a07a3a", 8, 62, -58, 1.6), *gearArt("#8a6a30", 8, 70, 62, 1.5),
          {"path": "M-150 -60 C-230 -120 -230 80 -150 60", "stroke": {"color": "#b88a3a", "width": 10}, "fill": "none"}]
    return sh


sym("l2WatchCatch", [g([{"circle": [0, -186, 22], "fill": "#ffd27a", "opacity": 0.25, "blur": 6}, hitArea(-156, -210, 312, 366)])])
content("l2Watch", 2, "Symbol3_704", [g(watchFace(), span=1), inst("l2WatchCatch", name="zssk1", span=1), g(watchBack(), span=2),
                                      inst("l2Thing8", name="thing8", x=-40, y=10, scale=2.2, span=2)])
panel(4, "l2Watch")

# ---- panel 5: the alchemist's still; a herb in its funnel gives a tonic
def still(f):
    sh = [shadow(-190, 150, 380, 34, 0.45, 10),
          # burner
          {"rect": [-150, 110, 120, 40], "radius": 6, "fill": {"linear": 90, "stops": ["#717888", "#2a2e38"]}},
          {"rect": [-160, 100, 140, 12], "radius": 3, "fill": "#3a3f4b"},
          # round flask
          {"circle": [-90, 30, 74], "fill": {"radial": [-110, 0, 90], "stops": ["#e8f0ff60", "#8fa0c040"]}, "stroke": {"color": "#4a5a6a", "width": 4}},
          {"path": "M-120 -40 V-120 H-60 V-40", "fill": {"linear": 0, "stops": ["#e8f0ff50", "#8fa0c030"]}, "stroke": {"color": "#4a5a6a", "width": 4}},
          # the pipe over to the receiver
          {"path": "M-60 -100 C20 -130 90 -90 130 -10", "stroke": {"color": "#b88a3a", "width": 12}, "fill": "none"},
          {"path": "M-60 -100 C20 -130 90 -90 130 -10", "stroke": {"color": "#f6dc8c", "width": 3}, "fill": "none", "opacity": 0.5},
          {"rect": [110, -10, 40, 30], "radius": 4, "fill": {"linear": 0, "stops": ["#7a5a22", "#e0bb6a", "#7a5a22"]}},
          {"rect": [90, 100, 120, 14], "radius": 3, "fill": {"linear": 90, "stops": ["#8e5e37", "#4a2e1c"]}}]
    if f >= 2:
        sh.append({"ellipse": [-150, 40, 120, 60], "fill": "#56c05a" if f >= 3 else "#3a5a40", "opacity": 0.5})
    if 3 <= f <= 5:
        sh += [{"path": "M-130 110 c-6 -20 10 -24 6 -46 c14 14 10 24 20 10 c8 18 4 30 0 36 z", "fill": {"linear": 90, "stops": ["#fffbe8", "#ffe08a", "#ff8c2a"]}},
               {"circle": [-100 + 10 * f, 40 - 6 * f, 8], "fill": "#9ae08a", "opacity": 0.8}, {"circle": [-70 - 8 * f, 50 - 4 * f, 6], "fill": "#9ae08a", "opacity": 0.8},
               {"circle": [130, 40 + 20 * (f - 3), 5], "fill": "#56c05a"}]
    return sh


sym("l2StillStopper", [g([{"rect": [-124, -150, 68, 34], "radius": 8, "fill": {"linear": 90, "stops": ["#a87a4a", "#5a3a20"]}, "stroke": {"color": "#2e1c12", "width": 2}},
                          {"rect": [-110, -164, 40, 16], "radius": 5, "fill": "#8e5e37"}, hitArea(-130, -170, 80, 60)])])
sym("l2Funnel", [g([{"path": "M-140 -180 H-40 L-76 -124 H-104 Z", "fill": {"linear": 0, "stops": ["#7a5a22", "#e0bb6a", "#7a5a22"]}, "stroke": {"color": "#4a3010", "width": 2}},
                    {"ellipse": [-140, -190, 100, 20], "fill": "#2a1c10"}, {"circle": [-90, -160, 30], "fill": "#ffd27a", "opacity": 0.15, "blur": 6},
                    hitArea(-150, -200, 120, 90)])])
st = [g(still(f), span=f) for f in range(1, 7)]
st += [inst("l2StillStopper", name="zssk1", span=1), inst("l2Funnel", name="hitstobj3", span=2),
       g([pickGlow(70)], x=150, y=66, span=6),
       inst("l2Thing10", name="thing10", x=150, y=66, scale=2, span=6),
       inst("l2Thing18", name="thing18", x=150, y=66, scale=2, span=6)]
content("l2Still", 6, "_1qrwr_708", st)
panel(5, "l2Still")

# ---- panel 6: the casket; the key opens it on the mallet and the mirror
def casketFrame(f):
    lift = {1: 0, 2: 0.2, 3: 0.5, 4: 0.8, 5: 1}[f]
    if lift in (0, 1):
        return [shadow(-200, 130, 400, 40, 0.45, 10)] + casketArt(8, lift == 1)
    base = casketArt(8, False)
    return [shadow(-200, 130, 400, 40, 0.45, 10)] + base[1:3] + base[5:]


cas = []
for f in range(1, 6):
    cas.append(g(casketFrame(f), span=f))
    if f in (2, 3, 4):
        lift = {2: 0.2, 3: 0.5, 4: 0.8}[f]
        cas.append(g([{"rect": [-176, -52, 352, 10], "fill": "#1a1008"},
                      {"ellipse": [-160, -70, 320, 40], "fill": "#ffd27a", "opacity": r1(0.35 * lift), "blur": 10}], span=f))
        # the lid turns about its back hinge
        cas.append(g([{"path": "M0 0 Q184 -128 368 0 Z", "fill": {"linear": 90, "stops": ["#a06a3c", "#6b4429"]}, "stroke": {"color": "#2e1c12", "width": 4}},
                      {"path": "M24 -24 Q184 -120 344 -24", "stroke": {"color": BRASS, "width": 10}, "fill": "none"}],
                     x=-184, y=-48, rotation=r1(-28 * lift), span=f))
        cas.append(g([{"path": "M-14 -8 a14 14 0 0 1 28 0", "stroke": {"color": "#b88a3a", "width": 6}, "fill": "none"}], y=10, span=f))
        cas.append(g(keyArt(), x=0, y=-20, scale=1.9, rotation=45 - 25 * (f - 2), span=f))
cas += [g([pickGlow(90)], x=-70, y=-70, span=5), g([pickGlow(90)], x=80, y=-70, span=5),
        inst("l2Thing3", name="thing3", x=-70, y=-72, scale=2.3, span=5),
        inst("l2Thing11", name="thing11", x=80, y=-72, scale=2.3, span=5)]
content("l2Casket", 5, "cxvv_713", cas)
sym("l2Keyhole", [g([{"circle": [0, 0, 30], "fill": "#ffd27a", "opacity": 0.18, "blur": 8}, hitArea(-44, -50, 88, 100)])])
panel(6, "l2Casket", extra=[inst("l2Keyhole", name="hitstobj4", x=CX, y=CY + 28)], cls="fghyfvuj_712")

# ---- panel 7: the strongbox with three dials of dots (puz4), the key inside
def pipFace(n):
    pts = {1: [(0, 0)], 2: [(-11, -11), (11, 11)], 3: [(-12, -12), (0, 0), (12, 12)], 4: [(-11, -11), (11, -11), (-11, 11), (11, 11)],
           5: [(-12, -12), (12, -12), (0, 0), (-12, 12), (12, 12)]}[n]
    return [{"circle": [x, y, 6], "fill": "#2a1c10"} for x, y in pts]


sym("l2PipDial", [g([{"use": "dialFace"}])] + [g(pipFace(n), span=n) for n in range(1, 6)], frames=5, rest=True)
sym("l2Puz4", [inst("l2PipDial", name="s%d" % (i + 1), x=-108 + 108 * i, y=14) for i in range(3)], cls="puz4")


def strongbox(open_):
    # a riveted iron box, scratched and dented, a brass handle on top; open, its lid stands up on
    # two hinges and the inside, lined with old red cloth, falls away into shadow
    sh = [shadow(-210, 120, 420, 40, 0.45, 10),
          {"rect": [-200, -120, 400, 250], "radius": 14, "fill": {"linear": 90, "stops": ["#8f96a6", "#545a68", "#2a2e38"]}, "stroke": {"color": "#1a1e26", "width": 3}},
          {"rect": [-188, -108, 376, 226], "radius": 10, "stroke": {"color": "#a8aebb", "width": 2}, "fill": "none", "opacity": 0.5},
          # straps riveted round the corners, the sheen of worn iron, scratches and a dent
          {"path": "M-200 -60 H200 M-200 70 H200", "stroke": {"color": "#2a2e38", "width": 7}, "fill": "none", "opacity": 0.55},
          {"path": "M-200 -64 H200 M-200 66 H200", "stroke": {"color": "#a8aebb", "width": 1.2}, "fill": "none", "opacity": 0.4},
          {"ellipse": [-150, -110, 180, 40], "fill": {"radial": True, "stops": ["#ffffff30", "#ffffff00"]}},
          {"path": "M-140 20 l40 -6 M-120 36 l26 -3 M90 -30 l50 8 M110 90 l36 -10", "stroke": {"color": "#c8ccd8", "width": 0.9}, "fill": "none", "opacity": 0.45},
          {"ellipse": [120, 20, 34, 22], "fill": {"radial": True, "stops": ["#1a1e2650", "#1a1e2600"]}},
          {"path": "M-196 100 q40 10 60 26 M180 -116 q10 20 16 30", "stroke": {"color": "#963a2b", "width": 3}, "fill": "none", "opacity": 0.35}]
    for x in (-150, -75, 0, 75, 150):
        for y in (-60, 70):
            sh.append({"use": "nail", "args": {"x": x, "y": y, "r": 3.5, "c": "#8f96a6"}})
    for (x, y) in ((-184, -104), (184, -104), (-184, 114), (184, 114)):
        sh.append({"use": "nail", "args": {"x": x, "y": y, "r": 6, "c": "#8f96a6"}})
    if open_:
        sh += [{"rect": [-176, -96, 352, 200], "radius": 8, "fill": "#0d0a08"},
               # the inside in depth: the far wall, the floor, the side walls lined with cloth
               {"polygon": [-176, -96, 176, -96, 130, -60, -130, -60], "fill": {"linear": 90, "stops": ["#3a1a1a", "#5c2f2e"]}},
               {"polygon": [-176, -96, -130, -60, -130, 70, -176, 104], "fill": {"linear": 0, "stops": ["#4a2020", "#2a1010"]}},
               {"polygon": [176, -96, 130, -60, 130, 70, 176, 104], "fill": {"linear": 0, "stops": ["#2a1010", "#5c2f2e"]}},
               {"rect": [-130, -60, 260, 130], "fill": {"radial": [0, 10, 150], "stops": ["#7a3a32", "#3a1a18"]}},
               {"polygon": [-176, 104, -130, 70, 130, 70, 176, 104], "fill": {"linear": 90, "stops": ["#4a2020", "#6a3430"]}},
               {"path": "M-110 -40 q20 40 0 90 M-60 -50 q-14 50 6 110 M70 -48 q16 40 -2 100", "stroke": {"color": "#2a1010", "width": 2}, "fill": "none", "opacity": 0.5},
               # the lid swung up on its hinges
               {"polygon": [-200, -120, 200, -120, 170, -200, -170, -200], "fill": {"linear": 90, "stops": ["#2a2e38", "#717888"]}, "stroke": {"color": "#1a1e26", "width": 3}},
               {"path": "M-160 -190 H160", "stroke": {"color": "#a8aebb", "width": 1.2}, "fill": "none", "opacity": 0.4},
               {"rect": [-140, -128, 40, 14], "radius": 3, "fill": {"linear": 90, "stops": ["#717888", "#2a2e38"]}, "stroke": {"color": "#14171e", "width": 1.5}},
               {"rect": [100, -128, 40, 14], "radius": 3, "fill": {"linear": 90, "stops": ["#717888", "#2a2e38"]}, "stroke": {"color": "#14171e", "width": 1.5}},
               {"ellipse": [-120, -30, 240, 110], "fill": {"radial": True, "stops": ["#ffd27a40", "#ffd27a00"]}}]
    else:
        sh += [{"path": "M-40 -120 v-18 q0 -10 10 -10 h60 q10 0 10 10 v18", "stroke": {"color": "#4a3010", "width": 9}, "fill": "none"},
               {"path": "M-40 -120 v-18 q0 -10 10 -10 h60 q10 0 10 10 v18", "stroke": {"color": "#e0bb6a", "width": 5}, "fill": "none"},
               {"path": "M-32 -146 h40", "stroke": {"color": "#fff1c8", "width": 1.5}, "fill": "none", "opacity": 0.6}]
    return sh


content("l2Strongbox", 2, "vcxvcbvb_716", [g(strongbox(False), span=1), inst("l2Puz4", name="puz4", span=1),
                                            g(strongbox(True), span=2), g([pickGlow(80)], x=0, y=10, span=2),
                                            inst("l2Thing12", name="thing12", x=0, y=10, scale=2.4, span=2)])
panel(7, "l2Strongbox")

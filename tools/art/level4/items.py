# Level 4's items: their pictures (each centred on 0, 0 and about 48 across), tray icons,
# pick-up clips, the tray and the small controls. Run by gen.py (shares its helpers).


def keyArt(c=BRASS, big=False):
    k = 1.25 if big else 1
    P = lambda *v: [r1(a * k) for a in v]
    return [shadow(*P(-20, 10, 40, 6), o=0.35, blur=2),
            {"circle": P(-12, 0, 9), "fill": lin(c), "stroke": stroke(shade(c, -0.6), 1.2)},
            {"circle": P(-12, 0, 4), "fill": NIGHT},
            {"rect": P(-3, -2.5, 24, 5), "fill": lin(c), "stroke": stroke(shade(c, -0.6), 1)},
            {"rect": P(14, 2, 4, 7), "fill": c}, {"rect": P(8, 2, 3, 5), "fill": c}]


def gemArt(c):
    return [shadow(-14, 12, 28, 6, 0.35, 2),
            {"polygon": [-14, -4, -7, -13, 7, -13, 14, -4, 0, 15], "fill": lin(c, 0.5), "stroke": stroke(shade(c, -0.6), 1.2)},
            {"polygon": [-7, -13, 0, -4, 7, -13], "fill": shade(c, 0.5), "opacity": 0.7},
            {"path": "M-14 -4 H14 M0 -4 V15", "stroke": stroke(shade(c, -0.4), 0.8), "fill": "none"},
            {"circle": [-5, -8, 1.6], "fill": "#ffffff", "opacity": 0.8}]


def crystalArt(c):
    return [shadow(-12, 16, 24, 5, 0.35, 2),
            {"polygon": [0, -20, 8, -6, 6, 18, -6, 18, -8, -6], "fill": {"linear": 0, "stops": [shade(c, 0.5), c, shade(c, -0.5)]},
             "stroke": stroke(shade(c, -0.6), 1.2)},
            {"path": "M0 -20 V18", "stroke": stroke(shade(c, 0.6), 0.8), "fill": "none"}]


def bottleArt(c):
    return [shadow(-12, 17, 24, 5, 0.35, 2),
            {"path": "M-4 -18 h8 v8 q10 4 10 14 v12 q0 4 -4 4 h-20 q-4 0 -4 -4 v-12 q0 -10 10 -14 z",
             "fill": {"linear": 90, "stops": ["#dfe8f080", shade(c, 0.2), shade(c, -0.4)]}, "stroke": stroke("#2a3240", 1.3)},
            {"rect": [-4.5, -23, 9, 6], "radius": 1.5, "fill": "#8a5a32"},
            {"path": "M-2 2 v10 M-6 6 h8", "stroke": stroke("#ffffff", 1.6), "fill": "none", "opacity": 0.8}]


def bookArt(c="#6e2a22"):
    return [shadow(-22, 14, 44, 6, 0.4, 2),
            {"rect": [-20, -16, 40, 30], "radius": 2, "fill": lin(c), "stroke": stroke(shade(c, -0.6), 1.3)},
            {"rect": [-20, 10, 40, 4], "fill": "#efe2c0"},
            {"rect": [14, -6, 8, 10], "radius": 1.5, "fill": lin(BRASS)},
            {"circle": [0, -2, 6], "fill": "none", "stroke": stroke(BRASS, 1.4)}]


def musicBoxArt():
    return [shadow(-22, 14, 44, 7, 0.4, 2),
            {"rect": [-20, -10, 40, 24], "radius": 2, "fill": lin("#3c5a4a"), "stroke": stroke("#16241c", 1.3)},
            {"rect": [-21, -15, 42, 7], "radius": 2, "fill": lin("#4e7460"), "stroke": stroke("#16241c", 1)},
            {"circle": [0, 2, 5], "fill": lin(BRASS), "stroke": stroke("#4a3010", 0.8)},
            {"path": "M20 0 h6 v-6", "stroke": stroke(BRASS, 2), "fill": "none"}]


def hammerArt():
    return [shadow(-18, 16, 36, 6, 0.35, 2),
            {"rect": [-3, -6, 6, 26], "radius": 2, "fill": lin("#8e5e37"), "stroke": stroke("#3a2010", 1)},
            {"rect": [-16, -16, 32, 11], "radius": 2, "fill": lin("#8f96a6"), "stroke": stroke("#1a1e26", 1.2)}]


def crowbarArt():
    return [shadow(-20, 16, 40, 5, 0.35, 2),
            {"path": "M-16 18 L12 -12 q6 -6 10 -2", "stroke": stroke("#1a1e26", 6), "fill": "none"},
            {"path": "M-16 18 L12 -12 q6 -6 10 -2", "stroke": stroke("#a8343a", 3.5), "fill": "none"}]


def gearArt(c="#8f96a6"):
    sh = [shadow(-16, 14, 32, 6, 0.35, 2)]
    pts = []
    for i in range(16):
        a = i * math.pi / 8
        rr = 16 if i % 2 == 0 else 12
        pts += [r1(rr * math.cos(a)), r1(rr * math.sin(a))]
    sh += [{"polygon": pts, "fill": lin(c), "stroke": stroke(shade(c, -0.6), 1.2)},
           {"circle": [0, 0, 5], "fill": NIGHT}]
    return sh


def leverArt():
    return [shadow(-16, 16, 32, 5, 0.35, 2),
            {"rect": [-3, -18, 6, 32], "radius": 2, "fill": lin(IRON, 0.5)},
            {"circle": [0, -18, 6], "fill": lin("#a8343a")},
            {"rect": [-10, 12, 20, 6], "radius": 2, "fill": lin(IRON, 0.5)}]


def candleArt():
    return [shadow(-12, 17, 24, 5, 0.35, 2),
            {"circle": [0, -20, 7], "fill": "#ffd27a", "opacity": 0.5, "blur": 3},
            {"path": "M0 -26 q4 5 0 9 q-4 -4 0 -9 z", "fill": "#ffcf5a"},
            {"rect": [-6, -16, 12, 30], "radius": 2, "fill": lin("#f2e4c4", 0.15), "stroke": stroke("#8a7a5a", 1)},
            {"ellipse": [-11, 12, 22, 7], "fill": lin(BRASS)}]


def crankArt():
    return [shadow(-18, 14, 36, 5, 0.35, 2),
            {"path": "M-14 8 V-6 H12 V4", "stroke": stroke("#1a1e26", 5), "fill": "none"},
            {"path": "M-14 8 V-6 H12 V4", "stroke": stroke("#8f96a6", 2.8), "fill": "none"},
            {"rect": [8, 2, 8, 14], "radius": 3, "fill": lin("#8e5e37")}]


def starArt(c="#e0bb6a"):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = 18 if i % 2 == 0 else 8
        pts += [r1(rr * math.cos(a)), r1(rr * math.sin(a))]
    return [shadow(-14, 14, 28, 5, 0.35, 2), {"polygon": pts, "fill": lin(c, 0.4), "stroke": stroke(shade(c, -0.6), 1.2)}]


def slingArt():
    return [shadow(-16, 17, 32, 5, 0.35, 2),
            {"path": "M0 18 V2 L-10 -16 M0 2 L10 -16", "stroke": stroke("#3a2010", 6), "fill": "none"},
            {"path": "M0 18 V2 L-10 -16 M0 2 L10 -16", "stroke": stroke("#9a6a3c", 3.5), "fill": "none"},
            {"path": "M-10 -16 Q0 -4 10 -16", "stroke": stroke("#c8b89a", 1.4), "fill": "none"}]


def pickArt():
    return [shadow(-18, 16, 36, 5, 0.35, 2),
            {"rect": [-2.5, -10, 5, 28], "fill": lin("#8e5e37")},
            {"path": "M-20 -6 Q0 -20 20 -6 L16 -4 Q0 -14 -16 -4 z", "fill": lin("#8f96a6"), "stroke": stroke("#1a1e26", 1)}]


def locketArt(open_=False):
    sh = [shadow(-14, 14, 28, 5, 0.35, 2),
          {"path": "M0 -22 v8", "stroke": stroke(BRASS, 1.5), "fill": "none"}]
    if open_:
        sh += [{"circle": [-9, 2, 11], "fill": lin(BRASS), "stroke": stroke("#5a4018", 1)},
               {"circle": [-9, 2, 8], "fill": "#efe2c0"},
               {"path": "M-9 -3 l3 5 h-6 z", "fill": "#6e2a22"},
               {"circle": [10, 2, 11], "fill": lin(BRASS), "stroke": stroke("#5a4018", 1)}]
    else:
        sh += [{"circle": [0, 2, 14], "fill": lin(BRASS), "stroke": stroke("#5a4018", 1.2)},
               {"circle": [0, 2, 8], "fill": "none", "stroke": stroke("#7a5a22", 1.2)}]
    return sh


def tokenArt():
    return [shadow(-14, 12, 28, 5, 0.35, 2),
            {"circle": [0, 0, 14], "fill": lin("#c0c4cc"), "stroke": stroke("#3a3f4b", 1.2)},
            {"path": "M-6 -6 L6 6 M6 -6 L-6 6", "stroke": stroke("#3a3f4b", 2), "fill": "none"}]


def crossArt():
    return [shadow(-12, 18, 24, 5, 0.35, 2),
            {"path": "M-3 -20 h6 v10 h10 v6 h-10 v22 h-6 v-22 h-10 v-6 h10 z", "fill": lin("#dfe4ec"), "stroke": stroke("#4a5060", 1.2)}]


DRAWN = {1: bookArt, 2: musicBoxArt, 3: hammerArt, 5: crowbarArt, 6: lambda: keyArt("#b8bcc8"), 7: lambda: keyArt("#c8a040"),
         8: gearArt, 9: leverArt, 10: lambda: bottleArt("#4a7ad0"), 11: lambda: gemArt("#c8342a"), 12: lambda: gemArt("#3f9a48"),
         13: lambda: gemArt("#3f6ad0"), 14: crankArt, 15: lambda: crystalArt("#8a5ad0"), 16: lambda: crystalArt("#4ab8c8"),
         17: starArt, 18: crossArt, 19: candleArt, 20: tokenArt, 21: lambda: keyArt("#8a6a3a", True), 22: slingArt,
         23: pickArt, 24: locketArt}


def itemArt(n, size, **kw):
    return g(DRAWN[n](), scale=r1(size / 48.0), **kw)


# ---------------------------------------------------------------- pick-up clips
# Drawn at the size they have where they lie: the hall's are small (seen zoomed), the bat
# room's and the panels' at the stage's scale.
def pickup(n, size, name=None):
    name = name or "l4Thing%d" % n
    return sym(name, [g([{"circle": [0, 0, size * 0.62], "fill": {"radial": True, "stops": ["#fff1c840", "#fff1c800"]}}]),
                      itemArt(n, size)])


# ---------------------------------------------------------------- tray icons
def disc():
    return inst("itemIcon", args={"glyph": " "})


sym("l4Obj1", [itemArt(1, 44, span=1),
               g(bookArt("#7e3a2a") + [{"path": "M-20 -16 L-26 -22", "stroke": stroke("#efe2c0", 2), "fill": "none"}], scale=0.92, span=2),
               g([{"path": "M-24 -14 Q-12 -19 0 -14 Q12 -19 24 -14 V14 Q12 9 0 14 Q-12 9 -24 14 Z", "fill": "#efe2c0", "stroke": stroke("#6e2a22", 2)},
                  {"path": "M0 -14 V14", "stroke": stroke("#a8865a", 1), "fill": "none"}], span=3)], frames=3, rest=True)
obj2 = [itemArt(2, 44)]
for f in range(2, 6):
    for i in range(f - 1):
        obj2.append(g([{"circle": [-12 + 8 * i, -22, 3.5], "fill": ["#b86a2a", "#8a5ad0", "#4ab8c8", "#e0bb6a"][i], "stroke": stroke("#1a1008", 0.8)}], span=f))
obj2.append(g([{"path": "M-21 -15 L-14 -28 L28 -18 L21 -15 z", "fill": lin("#4e7460")}], span=5))
sym("l4Obj2", obj2, frames=5, rest=True)
sym("l4Obj24", [itemArt(24, 44, span=1), g(locketArt(True), scale=0.92, span=2)], frames=2, rest=True)
ICON_OBJ = {1: "l4Obj1", 2: "l4Obj2", 24: "l4Obj24"}


def icon(n):
    name = "l4Icon%d" % n
    if n in ICON_OBJ:
        return sym(name, [disc(), inst(ICON_OBJ[n], name="obj%d" % n)])
    if n == 4:
        return sym(name, [disc()])
    return sym(name, [disc(), itemArt(n, 44)])


sym("l4Slot", [inst("traySlot", x=-42, y=-42)])
tray = [inst("l4Slot", name="pos%d" % k, x=417.5 + 96 * (k - 1), y=52) for k in range(1, 31)]
tray += [inst(icon(n), name="stobj%d" % n, x=-300, y=52) for n in range(1, 25)]
sym("l4Storage", tray, clip=[372, 4, 476, 96])

# a place to tap: drawn as nothing (what it looks at is the cue), its area given from its point
S.append({"name": "l4Zone", "params": {"x0": -60, "y0": -45, "w": 120, "h": 90},
          "children": [{"name": "area", "shapes": [{"rect": ["$x0", "$y0", "$w", "$h"], "fill": "#00000001"}]}]})

# the level-completed banner, as the other levels have it
sym("l4CompletedLabel", [inst("banner", args={"w": 620, "h": 124}, x=-220, y=-62),
                         {"name": "txt", "text": "IDS_TR_LEVEL_COMPLETED", "box": [-150, -44, 480, 72], "font": "Noto Serif", "bold": True, "size": 44,
                          "color": "#f6dc8c", "outline": {"color": "#4a1a12", "width": 3}}], beh="LevelCompletedLabel")

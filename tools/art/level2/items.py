# Level 2's items: their pictures, tray icons, pick-up clips, the tray and the small controls.
# Run by gen.py (shares its helpers).



def vialArt(s, liquid):
    # items 10 and 18: a stoppered glass vial, centred, about 40 * s tall
    k = s
    return [shadow(-12 * k, 16 * k, 24 * k, 6 * k, 0.35, 2 * k),
            {"path": "M{a} {b} h{c} v{d} a{e} {e} 0 0 1 {f} 0 z".format(a=r1(-5 * k), b=r1(-16 * k), c=r1(10 * k), d=r1(12 * k), e=r1(10 * k), f=r1(-10 * k)),
             "fill": "#dfe8f0", "opacity": 0.35},
            {"path": "M{a} {b} a{r} {r} 0 1 0 {c} 0 z".format(a=r1(-9 * k), b=r1(2 * k), r=r1(9.5 * k), c=r1(18 * k)),
             "fill": {"linear": 90, "stops": [shade(liquid, 0.35), liquid, shade(liquid, -0.45)]}},
            {"path": "M{a} {b} h{c} v{d} a{e} {e} 0 1 1 {f} 0 z".format(a=r1(-5 * k), b=r1(-16 * k), c=r1(10 * k), d=r1(12 * k), e=r1(10 * k), f=r1(-10 * k)),
             "fill": "none", "stroke": {"color": "#2a3240", "width": r1(1.4 * k)}},
            {"rect": [r1(-4.5 * k), r1(-22 * k), r1(9 * k), r1(7 * k)], "radius": r1(1.5 * k), "fill": {"linear": 90, "stops": ["#a87a4a", "#5a3a20"]}},
            {"ellipse": [r1(-6 * k), r1(-2 * k), r1(4 * k), r1(8 * k)], "fill": "#ffffff", "opacity": 0.55},
            {"circle": [r1(3 * k), r1(8 * k), r1(1.4 * k)], "fill": "#ffffff", "opacity": 0.5}]


def casketArt(s, open_=False):
    # item 6: a small carved casket with a keyhole, centred, 44 * s wide
    k = s
    sh = [shadow(-24 * k, 12 * k, 48 * k, 8 * k, 0.4, 2 * k),
          {"rect": [r1(-22 * k), r1(-6 * k), r1(44 * k), r1(22 * k)], "radius": r1(2 * k), "fill": {"linear": 90, "stops": ["#8e5e37", "#4a2e1c"]}, "stroke": {"color": "#2e1c12", "width": r1(1.2 * k)}},
          {"rect": [r1(-22 * k), r1(6 * k), r1(44 * k), r1(3 * k)], "fill": BRASS, "opacity": 0.8}]
    if open_:
        sh += [{"path": "M{0} {1} L{2} {3} L{4} {5} L{6} {7} Z".format(r1(-22 * k), r1(-6 * k), r1(-18 * k), r1(-26 * k), r1(18 * k), r1(-26 * k), r1(22 * k), r1(-6 * k)),
                "fill": {"linear": 90, "stops": ["#2e1c12", "#6b4429"]}, "stroke": {"color": "#2e1c12", "width": r1(1.2 * k)}},
               {"rect": [r1(-19 * k), r1(-7 * k), r1(38 * k), r1(4 * k)], "fill": "#5c2f4e"}]
    else:
        sh += [{"path": "M{0} {1} Q0 {2} {3} {1} Z".format(r1(-23 * k), r1(-6 * k), r1(-22 * k), r1(23 * k)), "fill": {"linear": 90, "stops": ["#a06a3c", "#6b4429"]}, "stroke": {"color": "#2e1c12", "width": r1(1.2 * k)}},
               {"path": "M{0} {1} Q0 {2} {3} {1}".format(r1(-20 * k), r1(-9 * k), r1(-21 * k), r1(20 * k)), "stroke": {"color": BRASS, "width": r1(1.6 * k)}, "fill": "none"}]
    sh += [{"rect": [r1(-5 * k), r1(-2 * k), r1(10 * k), r1(11 * k)], "radius": r1(1.5 * k), "fill": {"linear": 90, "stops": ["#e0bb6a", "#7a5a22"]}},
           {"circle": [0, r1(2 * k), r1(1.6 * k)], "fill": "#1a1008"}, {"rect": [r1(-0.7 * k), r1(2 * k), r1(1.4 * k), r1(4 * k)], "fill": "#1a1008"}]
    return sh


def lockboxArt(s):
    # item 7: an iron strongbox with a carrying handle and three brass dials in a row, centred, 48 * s wide
    k = s
    def P(*v): return [r1(a * k) for a in v]
    sh = [shadow(-24 * k, 16 * k, 48 * k, 8 * k, 0.4, 2 * k),
          {"path": "M%s %s v%s a%s %s 0 0 1 %s 0 v%s" % tuple(P(-9, -13, -5, 9, 7, 18, 5)), "stroke": {"color": "#2a2e38", "width": r1(3.2 * k)}, "fill": "none"},
          {"path": "M%s %s v%s a%s %s 0 0 1 %s 0 v%s" % tuple(P(-9, -13, -5, 9, 7, 18, 5)), "stroke": {"color": "#8f96a6", "width": r1(1.4 * k)}, "fill": "none"},
          {"rect": P(-23, -14, 46, 34), "radius": r1(3 * k), "fill": {"linear": 90, "stops": ["#8f96a6", "#545a68", "#2a2e38"]}, "stroke": {"color": "#1a1e26", "width": r1(1.3 * k)}},
          {"rect": P(-23, -14, 46, 9), "radius": r1(3 * k), "fill": {"linear": 90, "stops": ["#a8aebb", "#717888"]}, "stroke": {"color": "#1a1e26", "width": r1(1 * k)}},
          {"rect": P(-20, -1, 40, 15), "radius": r1(2 * k), "fill": "#1a1e26", "opacity": 0.55}]
    for x in (-13, 0, 13):
        sh += [{"circle": P(x, 6.5, 5.6), "fill": {"linear": 90, "stops": ["#f6dc8c", "#b88a3a", "#5a4018"]}, "stroke": {"color": "#3a2810", "width": r1(0.8 * k)}},
               {"circle": P(x, 6.5, 3.4), "fill": "#f2e4c4"},
               {"path": "M%s %s v%s" % tuple(P(x, 3.4, 3)), "stroke": {"color": "#2a1c10", "width": r1(1.2 * k)}}]
    for (x, y) in ((-20, -11), (20, -11), (-20, 17), (20, 17), (-8, -11), (8, -11)):
        sh.append({"circle": P(x, y, 1.3), "fill": "#c8ccd8"})
    return sh


DRAWN = {1: bookArt, 2: scrollArt, 3: malletArt, 4: watchArt, 5: alembicArt, 6: lambda: casketArt(1), 7: lambda: lockboxArt(1),
         8: lambda: gearArt("#b88a3a"), 9: garlicArt, 10: lambda: vialArt(1.3, "#3f9a48"), 11: mirrorArt, 12: keyArt,
         13: candleArt, 14: boneArt, 15: lambda: keyArt("#8f96a6", True), 16: ringArt, 17: herbArt, 18: lambda: vialArt(1.3, "#3f7ad0")}


def itemArt(n, size, **kw):
    # the item's picture centred on (0, 0), size across: one graphic child
    return g(DRAWN[n](), scale=r1(size / 48.0), **kw)


# ---------------------------------------------------------------- pick-up clips
def pickup(n):
    name = "l2Thing%d" % n
    return sym(name, [g([{"circle": [0, 0, 30], "fill": {"radial": True, "stops": ["#fff1c850", "#fff1c800"]}}]), itemArt(n, 40)])


for n in range(1, 19):
    pickup(n)

# ---------------------------------------------------------------- tray icons
# icons whose inner clip follows the item's examined state
# the parchment disc an icon lies on, as the shell's item icons have it (without a glyph)
S.append({"name": "l2IconDisc", "params": {"size": 64},
          "children": [{"name": "disc", "shapes": [
              {"circle": [1, 2.5, "$size / 2 + 1"], "fill": "#000000", "opacity": 0.5, "blur": 3},
              {"circle": [0, 0, "$size / 2"], "fill": {"radial": [0, 0, "$size / 2"], "focal": ["-$size * 0.12", "-$size * 0.16"],
                                                     "stops": [[0, "#fbf1da"], [0.65, "#f2e4c4"], [1, "#cdb383"]]}, "stroke": {"color": "#7a5a32", "width": 1.6}},
              {"circle": [0, 0, "$size * 0.43"], "stroke": {"color": "#a8865a", "width": 1}, "opacity": 0.5}]}]})


def disc():
    return inst("l2IconDisc")


def bookOpen():
    return [{"path": "M-24 -14 Q-12 -19 0 -14 Q12 -19 24 -14 V14 Q12 9 0 14 Q-12 9 -24 14 Z", "fill": {"linear": 0, "stops": ["#e8d8b0", "#f8ecd0", "#cdb383", "#f8ecd0", "#e8d8b0"]}, "stroke": {"color": "#7a3a22", "width": 2}},
            {"path": "M0 -14 V14", "stroke": {"color": "#a8865a", "width": 1}}]


def obj1Frames():
    # closed; open at the dial page (a sun and a heart showing); open at the bell page
    return [itemArt(1, 44, span=1),
            g(bookOpen(), span=[2, 3]),
            g([{"use": "emblemSun"}], x=-11, y=-1, scale=0.4, span=2),
            g([{"use": "emblemHeart"}], x=11, y=-1, scale=0.5, span=2),
            g([{"path": "M-17 6 q0 -9 5 -9 q5 0 5 9 z M5 6 q0 -12 6 -12 q6 0 6 12 z", "fill": "#b88a3a", "stroke": {"color": "#5a4018", "width": 1}}], span=3)]


sym("l2Obj1", obj1Frames(), frames=3, rest=True)
sym("l2Obj2", [itemArt(2, 46, span=1), g(scrollOpenArt(), scale=0.96, span=2)], frames=2, rest=True)
sym("l2Obj4", [itemArt(4, 44, span=1), g(watchArt(True), scale=0.92, span=2)], frames=2, rest=True)
obj5 = [itemArt(5, 42, span=[1, 6])]
obj5.append(g([{"circle": [13, -14, 6], "fill": "#ffd27a", "opacity": 0.6, "blur": 2}], span=[2, 5]))
obj5.append(g(vialArt(0.45, "#3f9a48"), x=14, y=10, span=6))
sym("l2Obj5", obj5, frames=6, rest=True)
sym("l2Obj6", [g(casketArt(0.8), span=[1, 4]),
               g(casketArt(0.8, True), span=5),
               inst("l2IconBit3", name="thing3", x=-7, y=-10, span=5),
               inst("l2IconBit11", name="thing11", x=8, y=-10, span=5)], frames=5, rest=True, cls="fyfutj_670")
sym("l2IconBit3", [itemArt(3, 16)])
sym("l2IconBit11", [itemArt(11, 16)])

ICON_OBJ = {1: "l2Obj1", 2: "l2Obj2", 4: "l2Obj4", 5: "l2Obj5", 6: "l2Obj6"}


def icon(n):
    name = "l2Icon%d" % n
    if n in ICON_OBJ:
        return sym(name, [disc(), inst(ICON_OBJ[n], name="obj%d" % n)])
    return sym(name, [disc(), itemArt(n, 44)])


sym("l2Slot", [inst("traySlot", x=-42, y=-42)])
tray = [inst("l2Slot", name="pos%d" % k, x=417.5 + 96 * (k - 1), y=52) for k in range(1, 31)]
tray += [inst(icon(n), name="stobj%d" % n, x=-300, y=52) for n in range(1, 19)]
sym("l2Storage", tray, clip=[372, 4, 476, 96])

# the axe kept outside the tray: resting on its disc; swinging while the camera moves
AXE_F = 30
ax = [inst("l2IconDisc", args={"size": 60})]
ax.append(g([{"circle": [0, 0, 34], "fill": {"radial": True, "stops": ["#ffd27a30", "#ffd27a00"]}}], ignorePointer=True))
for f in range(1, AXE_F + 1):
    rot = 0 if f == 1 else 14 * math.sin(2 * math.pi * (f - 2) / (AXE_F - 1))
    ax.append(g(axeArt(), scale=0.85, rotation=r1(rot), span=f))
sym("l2AxeIcon", ax, frames=AXE_F, rest=True)

# a place to tap: drawn as nothing (the thing it looks at is the cue), its area given from its point
S.append({"name": "l2Zone", "params": {"x0": -60, "y0": -45, "w": 120, "h": 90},
          "children": [{"name": "area", "shapes": [{"rect": ["$x0", "$y0", "$w", "$h"], "fill": "#00000001"}]}]})

# the level-completed banner, as level 1 has it
sym("l2CompletedLabel", [inst("banner", args={"w": 620, "h": 124}, x=-220, y=-62),
                         {"name": "txt", "text": "", "box": [-150, -44, 480, 72], "font": "Noto Serif", "bold": True, "size": 44,
                          "color": "#f6dc8c", "outline": {"color": "#4a1a12", "width": 3}}], beh="LevelCompletedLabel")

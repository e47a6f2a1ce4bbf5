# Level 5's items as drawn props (no glyphs): their pictures, pick-up clips, tray icons,
# the tray and the banner. Run by gen.py. Every picture is centred on (0, 0) and about
# 48 units across; a group's scale sizes it.

KEYC = {1: "#b8402e", 2: "#3f8a4a", 3: "#3a6ab0", 4: "#d8a83a"}   # the key row's colours, in pressing order


def scrollArt(open_=0):
    if not open_:
        return [shadow(-22, 12, 44, 8, 0.4, 2),
                {"rect": [-18, -9, 36, 18], "radius": 8, "fill": {"linear": 90, "stops": ["#f6ead0", "#d8c39a", "#a88a5a"]}, "stroke": edge("#5a4020")},
                {"ellipse": [-22, -10, 8, 20], "fill": {"linear": 0, "stops": ["#c8b08a", "#8e6e40"]}, "stroke": edge("#5a4020", 1)},
                {"ellipse": [14, -10, 8, 20], "fill": {"linear": 0, "stops": ["#e8d8b0", "#a88a5a"]}, "stroke": edge("#5a4020", 1)},
                {"rect": [-3, -10, 6, 20], "fill": "#963a2b", "stroke": edge("#4a1a12", 0.8)}]
    sh = [shadow(-24, 16, 48, 8, 0.4, 2),
          {"rect": [-22, -14, 44, 28], "radius": 2, "fill": {"linear": 90, "stops": ["#f6ead0", "#e4d2aa"]}, "stroke": edge("#5a4020")},
          {"rect": [-25, -16, 5, 32], "radius": 2, "fill": "#c8b08a", "stroke": edge("#5a4020", 0.8)},
          {"rect": [20, -16, 5, 32], "radius": 2, "fill": "#c8b08a", "stroke": edge("#5a4020", 0.8)}]
    # the clue: the four key colours in the order they are pressed, joined by arrows
    for i in range(4):
        x = -15 + 10 * i
        sh += [{"circle": [x, 0, 3.3], "fill": {"radial": [x - 1, -1, 3.6], "stops": [shade(KEYC[i + 1], 0.35), KEYC[i + 1], shade(KEYC[i + 1], -0.3)]}, "stroke": edge("#2a1c10", 0.6)}]
    for x in (-11.4, -1.4, 8.6):
        sh.append({"path": "M%s 0 h2.8 M%s -1 l1 1 l-1 1" % (r1(x), r1(x + 1.8)), "stroke": {"color": "#2a1c10", "width": 0.55, "cap": "round"}, "fill": "none"})
    return sh


def casketArt(open_=0):
    sh = [shadow(-22, 12, 44, 8, 0.45, 2),
          {"rect": [-20, -6, 40, 20], "radius": 2, "fill": {"linear": 90, "stops": ["#8e5e37", "#6b4429", "#3a2414"]}, "stroke": edge()},
          {"rect": [-20, -2, 40, 2], "fill": BRASS, "opacity": 0.8}]
    if not open_:
        sh += [{"path": "M-20 -6 q20 -14 40 0 z", "fill": {"linear": 90, "stops": ["#a8744a", "#6b4429"]}, "stroke": edge()},
               {"rect": [-3, -6, 6, 8], "radius": 1, "fill": BRASS, "stroke": edge("#4a3010", 0.8)}]
    else:
        sh += [{"path": "M-20 -6 q20 -30 40 -24 l0 4 q-20 -6 -40 20 z", "fill": {"linear": 90, "stops": ["#a8744a", "#4a2e1c"]}, "stroke": edge()},
               {"rect": [-17, -5, 34, 4], "fill": "#1a1008"}]
    return sh


def potArt(state=0):
    sh = [shadow(-18, 16, 36, 8, 0.45, 2),
          {"path": "M-10 -16 h20 l-2 6 q14 8 10 22 q-4 8 -18 8 q-14 0 -18 -8 q-4 -14 10 -22 z",
           "fill": {"linear": 0, "stops": ["#a05a34", "#c8784a", "#7a3e22"]}, "stroke": edge("#3a1a0c")},
          {"rect": [-11, -18, 22, 4], "radius": 2, "fill": "#8a4a2a", "stroke": edge("#3a1a0c", 0.8)},
          {"path": "M-14 2 q14 6 28 0", "stroke": {"color": "#f2e4c4", "width": 1.2}, "fill": "none", "opacity": 0.6}]
    # two sockets on its belly, filled as the gems go in
    for i, c in ((0, "#c03a3a"), (1, "#3a8ad0")):
        x = -6 + 12 * i
        sh.append({"circle": [x, 8, 3.4], "fill": c if state > i else "#2a1208", "stroke": edge("#3a1a0c", 0.8)})
    if state >= 2:
        sh.append({"circle": [0, -14, 12], "fill": "#fff1c8", "opacity": 0.35, "blur": 4})
    return sh


def gemArt(c):
    return [shadow(-12, 12, 24, 6, 0.4, 2),
            {"polygon": [-12, -4, -6, -12, 6, -12, 12, -4, 0, 14], "fill": {"linear": 90, "stops": [shade(c, 0.4), c, shade(c, -0.4)]}, "stroke": edge(shade(c, -0.6))},
            {"polygon": [-12, -4, 12, -4, 0, 14], "fill": shade(c, -0.2), "opacity": 0.6},
            {"polygon": [-6, -12, -2, -4, -9, -4], "fill": "#ffffff", "opacity": 0.5}]


def knifeArt():
    return [shadow(-20, 10, 40, 6, 0.4, 2),
            {"path": "M-4 -2 L20 -8 L22 -6 L-2 4 z", "fill": {"linear": 90, "stops": ["#e8eef4", "#9aa2b0"]}, "stroke": edge("#3a3f4b")},
            {"rect": [-8, -4, 4, 10], "radius": 1, "fill": BRASS, "stroke": edge("#4a3010", 0.8)},
            {"path": "M-8 2 L-22 8 L-20 12 L-6 6 z", "fill": {"linear": 90, "stops": ["#8e5e37", "#4a2e1c"]}, "stroke": edge()}]


def charmArt():
    # a little carved bow on a cord: the twin of the bow on the wall
    return [shadow(-14, 14, 28, 6, 0.4, 2),
            {"path": "M-4 -16 q16 16 0 32", "stroke": {"color": "#8e5e37", "width": 4, "cap": "round"}, "fill": "none"},
            {"path": "M-4 -16 L-4 16", "stroke": {"color": "#f2e4c4", "width": 1}},
            {"path": "M-4 -16 q-10 -2 -12 8", "stroke": {"color": "#963a2b", "width": 1.4}, "fill": "none"},
            {"circle": [-16, -7, 2.4], "fill": BRASS}]


def fangArt():
    return [shadow(-10, 12, 20, 6, 0.4, 2),
            {"path": "M-8 -12 q8 -4 16 0 q-2 16 -8 26 q-6 -10 -8 -26 z", "fill": {"linear": 0, "stops": ["#fffbe8", "#e8dcc0", "#b8a880"]}, "stroke": edge("#5a4a30")},
            {"path": "M-4 -8 q2 10 4 18", "stroke": {"color": "#ffffff", "width": 1.2}, "fill": "none", "opacity": 0.7}]


def bowArt(drawn=0, arrow=False):
    # the bow, grip at (0, 0), upright; `drawn` pulls the string back
    pull = -10 * drawn
    sh = [{"path": "M0 -22 q14 22 0 44", "stroke": {"color": "#3a2414", "width": 5, "cap": "round"}, "fill": "none"},
          {"path": "M0 -22 q14 22 0 44", "stroke": {"color": "#a8744a", "width": 3, "cap": "round"}, "fill": "none"},
          # the limbs' lit edge and the grain along them
          {"path": "M-0.6 -21 q13 21 -0.6 42", "stroke": {"color": "#e0b888", "width": 0.7}, "fill": "none", "opacity": 0.8},
          {"path": "M1 -20 q12.4 20 1 40", "stroke": {"color": "#5a3a22", "width": 0.3}, "fill": "none", "opacity": 0.7},
          # horn tips where the string is tied
          {"path": "M0 -22 l-1.2 -1.6 M0 22 l-1.2 1.6", "stroke": {"color": "#e8dcc0", "width": 1.6, "cap": "round"}},
          # the leather grip, bound round
          {"rect": [4, -4.5, 5, 9], "radius": 1.5, "fill": {"linear": 0, "stops": ["#1a1008", "#4a3020", "#2a1c10"]}, "stroke": edge("#120a06", 0.3)},
          {"path": "M4.2 -2.6 l4.6 1 M4.2 -0.6 l4.6 1 M4.2 1.4 l4.6 1 M4.2 3.4 l4.6 1", "stroke": {"color": "#6b4a30", "width": 0.35}},
          {"path": "M0 -22 L%s 0 L0 22" % r1(pull), "stroke": {"color": "#f2e4c4", "width": 0.9}, "fill": "none"}]
    if arrow:
        sh += arrowShapes(pull, 0)
    return sh


def arrowShapes(x, y):
    return [{"path": "M%s %s h30" % (r1(x), r1(y)), "stroke": {"color": "#8e5e37", "width": 1.6}},
            {"path": "M%s %s h28" % (r1(x + 1), r1(y - 0.4)), "stroke": {"color": "#d8b080", "width": 0.4}, "opacity": 0.7},
            {"polygon": [r1(x + 30), r1(y - 3), r1(x + 37), r1(y), r1(x + 30), r1(y + 3)], "fill": "#c8ccd4", "stroke": edge("#3a3f4b", 0.6)},
            {"polygon": [r1(x), r1(y), r1(x - 4), r1(y - 3.5), r1(x + 4), r1(y - 3.5), r1(x + 6), r1(y)], "fill": "#b8402e"},
            {"polygon": [r1(x), r1(y), r1(x - 4), r1(y + 3.5), r1(x + 4), r1(y + 3.5), r1(x + 6), r1(y)], "fill": "#e8dcc0"}]


def quiverArt():
    sh = [shadow(-16, 14, 32, 6, 0.4, 2)]
    for dx in (-5, 0, 5):
        sh += [{"path": "M%d 10 L%d -18" % (dx, dx + 2), "stroke": {"color": "#8e5e37", "width": 1.6}},
               {"polygon": [dx + 2, -22, dx - 1, -16, dx + 5, -16], "fill": "#c8ccd4"}]
    sh += [{"rect": [-9, -6, 18, 22], "radius": 3, "fill": {"linear": 0, "stops": ["#5a3a22", "#8e5e37", "#4a2e1c"]}, "stroke": edge()},
           {"rect": [-9, -2, 18, 3], "fill": BRASS, "opacity": 0.8}]
    return sh


def smallKeyArt():
    return [shadow(-14, 10, 28, 6, 0.4, 2),
            {"circle": [-10, 0, 6], "fill": "none", "stroke": {"color": "#e0bb6a", "width": 3}},
            {"path": "M-4 0 H14 M10 0 v5 M14 0 v6", "stroke": {"color": "#e0bb6a", "width": 3, "cap": "round"}, "fill": "none"},
            {"circle": [-10, 0, 6], "fill": "none", "stroke": {"color": "#7a5a22", "width": 0.8}}]


def doorKeyArt():
    return [shadow(-22, 10, 44, 6, 0.4, 2),
            {"circle": [-14, 0, 8], "fill": "none", "stroke": {"color": "#545a68", "width": 4.5}},
            {"path": "M-6 0 H20 M14 0 v8 M20 0 v8 M17 0 v5", "stroke": {"color": "#545a68", "width": 4, "cap": "round"}, "fill": "none"},
            {"path": "M-6 -1 H20", "stroke": {"color": "#a8aebb", "width": 1}, "fill": "none"},
            {"circle": [-14, 0, 8], "fill": "none", "stroke": {"color": "#a8aebb", "width": 1}}]


QUARTER = {15: ("#c03a3a", 0), 16: ("#3f8a4a", 90), 17: ("#3a6ab0", 180), 18: ("#d8a83a", 270)}


def quarterPath(r, rot):
    a0, a1 = math.radians(rot - 90), math.radians(rot)
    return "M0 0 L%s %s A%s %s 0 0 1 %s %s Z" % (r1(r * math.cos(a0)), r1(r * math.sin(a0)), r, r,
                                                  r1(r * math.cos(a1)), r1(r * math.sin(a1)))


def quarterArt(n):
    c, rot = QUARTER[n]
    return [shadow(-10, 12, 24, 6, 0.4, 2),
            g0([{"path": quarterPath(18, rot), "fill": {"linear": 90, "stops": [shade(c, 0.3), c, shade(c, -0.3)]}, "stroke": edge(shade(c, -0.6), 1.2)}],
               x=-6 * math.cos(math.radians(rot - 45)), y=-6 * math.sin(math.radians(rot - 45)))]


def medallionShapes(have, r=18):
    # the four quarters that are in, around a brass rim
    k = r / 18
    sh = [{"circle": [0, 0, r + 3], "fill": {"radial": [r1(-r * 0.4), r1(-r * 0.4), r1(r * 1.6)], "stops": ["#f0d890", "#b88a3a", "#7a5a22"]}, "stroke": edge("#4a3010", r1(k))},
          {"circle": [0, 0, r + 0.6], "fill": "none", "stroke": {"color": "#4a3010", "width": r1(0.8 * k)}},
          {"circle": [0, 0, r], "fill": {"radial": True, "stops": ["#2a1c10", "#120a06"]}}]
    for i in range(8):
        a = math.radians(22.5 + 45 * i)
        sh.append({"circle": [r1((r + 1.6) * math.cos(a)), r1((r + 1.6) * math.sin(a)), r1(0.55 * k)], "fill": "#f0d890", "stroke": edge("#4a3010", r1(0.2 * k))})
    # each empty socket keeps a faint rim of the colour that fills it
    for n in (15, 16, 17, 18):
        if n in have: continue
        c, rot = QUARTER[n]
        sh.append({"path": quarterPath(r - 2.2 * k, rot), "fill": c, "opacity": 0.14, "stroke": {"color": c, "width": r1(0.5 * k)}})
    for n in have:
        c, rot = QUARTER[n]
        sh.append({"path": quarterPath(r - 1, rot), "fill": {"linear": 90, "stops": [shade(c, 0.3), c, shade(c, -0.3)]}, "stroke": edge(shade(c, -0.6), 0.8)})
    return sh


def medallionArt():
    return [shadow(-20, 16, 40, 8, 0.4, 2)] + [g0(medallionShapes((15, 16, 17, 18)), scale=0.95)]


def bookArt(open_=0):
    if not open_:
        return [shadow(-22, 14, 44, 8, 0.4, 2),
                {"rect": [-18, -20, 36, 36], "radius": 3, "fill": {"linear": 90, "stops": ["#3f6a4a", "#2f4a3a", "#1a2a20"]}, "stroke": edge("#0e1a12")},
                {"rect": [-18, -20, 6, 36], "radius": 2, "fill": "#1a2a20"},
                {"rect": [17, -18, 3, 32], "fill": "#f2e4c4"},
                # the round recess on its cover, quartered
                {"circle": [3, -2, 9], "fill": "#0e1a12", "stroke": {"color": BRASS, "width": 1.6}},
                {"path": "M3 -11 v18 M-6 -2 h18", "stroke": {"color": BRASS, "width": 0.8}, "opacity": 0.6}]
    return [shadow(-26, 14, 52, 8, 0.4, 2),
            {"path": "M0 -14 q-12 -4 -24 0 v28 q12 -4 24 0 z", "fill": {"linear": 0, "stops": ["#d8c39a", "#f6ead0"]}, "stroke": edge("#5a4020")},
            {"path": "M0 -14 q12 -4 24 0 v28 q-12 -4 -24 0 z", "fill": {"linear": 0, "stops": ["#f6ead0", "#d8c39a"]}, "stroke": edge("#5a4020")},
            {"rect": [-26, 12, 52, 4], "radius": 1, "fill": "#2f4a3a"}]


def g0(shapes, **kw):
    # a nested group, moved and scaled as a whole
    d = {"shapes": shapes}
    for k, v in kw.items():
        d[k] = r1(v) if isinstance(v, float) else v
    return d


ART = {1: lambda: scrollArt(), 2: lambda: casketArt(), 3: lambda: potArt(), 4: lambda: gemArt("#c03a3a"),
       5: knifeArt, 6: lambda: gemArt("#3a8ad0"), 7: charmArt, 8: fangArt,
       9: lambda: [g0(bowArt(), x=-4, rotation=-30)], 10: quiverArt, 11: smallKeyArt, 12: medallionArt,
       13: lambda: bookArt(), 14: doorKeyArt, 15: lambda: quarterArt(15), 16: lambda: quarterArt(16),
       17: lambda: quarterArt(17), 18: lambda: quarterArt(18)}


def flat(shapes):
    # groups inside a shape list become children of their own
    plain = [s for s in shapes if "shapes" not in s]
    nested = [s for s in shapes if "shapes" in s]
    return plain, nested


def art(n, k=1.0, **kw):
    plain, nested = flat(ART[n]())
    out = []
    if plain: out.append(g(plain, scale=r1(k), **kw))
    for s in nested:
        d = dict(s)
        d["x"] = r1(kw.get("x", 0) + d.get("x", 0) * k); d["y"] = r1(kw.get("y", 0) + d.get("y", 0) * k)
        d["scale"] = r1(d.get("scale", 1) * k)
        out.append(d)
    return out


def pickGlow(r=28):
    return {"circle": [0, 0, r], "fill": {"radial": True, "stops": ["#fff1c850", "#fff1c800"]}}


def pickup(n, k):
    # a pick-up clip: its picture with a soft glow, the whole disc taking the press
    nm = "l5Thing%d_%s" % (n, str(k).replace('.', '_'))
    if any(s["name"] == nm for s in S): return nm
    return sym(nm, [g([pickGlow(26 * k)])] + art(n, k) + [g([hitArea(-26 * k, -26 * k, 52 * k, 52 * k, True)])])


# ---------------------------------------------------------------- tray icons
def disc():
    return inst("itemIcon", args={"glyph": " "})


sym("l5Obj1", [g(scrollArt(), scale=0.9, span=1), g(scrollArt(1), scale=0.85, span=2)], frames=2, rest=True)
# item 2's icon: shut, open, and open with what still lies in it
sym("l5Obj2", [g(casketArt(), scale=0.95, span=1), g(casketArt(1), scale=0.95, span=[2, 3]),
               inst(pickup(9, 0.45), name="thing9", x=-8, y=-6, span=3, ignorePointer=True),
               inst(pickup(10, 0.45), name="thing10", x=8, y=-6, span=3, ignorePointer=True)], frames=3, rest=True, cls="l5IconBox")
sym("l5Obj3", [g(potArt(0), scale=0.95, span=1), g(potArt(1), scale=0.95, span=2), g(potArt(2), scale=0.95, span=3)], frames=3, rest=True)
sym("l5Obj13", [g(bookArt(), scale=0.95, span=1), g(bookArt(1), scale=0.9, span=2)], frames=2, rest=True)
ICON_OBJ = {1: "l5Obj1", 2: "l5Obj2", 3: "l5Obj3", 13: "l5Obj13"}


def icon(n):
    name = "l5Icon%d" % n
    ch = [disc()]
    if n in ICON_OBJ:
        ch.append(inst(ICON_OBJ[n], name="obj%d" % n))
    else:
        ch += art(n, 0.85)
    return sym(name, ch)


sym("l5Slot", [inst("traySlot", x=-42, y=-42)])
tray = [inst("l5Slot", name="pos%d" % k, x=417.5 + 96 * (k - 1), y=52) for k in range(1, 31)]
tray += [inst(icon(n), name="stobj%d" % n, x=-300, y=52) for n in range(1, 19)]
sym("l5Storage", tray, clip=[372, 4, 476, 96])

sym("l5CompletedLabel", [inst("banner", args={"w": 620, "h": 124}, x=-220, y=-62),
                         {"name": "txt", "text": "", "box": [-150, -44, 480, 72], "font": "Noto Serif", "bold": True, "size": 44,
                          "color": "#f6dc8c", "outline": {"color": "#4a1a12", "width": 3}}])
S[-1]["behaviour"] = "LevelCompletedLabel"

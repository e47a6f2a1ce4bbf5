# Level 4's examine panels and their close-ups, each drawn at the panel's own scale. A panel's
# origin is where the level slides it to (573, 337 when open). Run by gen.py.
PW, PH = 560, 480
PX, PY = -243, -250
CX, CY = PX + PW / 2, PY + PH / 2 + 4


def panel(k, children, cls=None):
    ch = [inst("panel", args={"w": PW, "h": PH, "wood": "#2e2a3a"}, x=PX, y=PY)]
    ch += children
    ch.append(inst("closeButton", name="close%d" % k, x=PX + PW - 26, y=PY + 26))
    return sym("l4Panel%d" % k, ch, cls=cls)


# ---- panel 1: the diary. Its clasp opens in two turns; inside lies the token
def diary():
    ch = [g([shadow(-170, 120, 340, 40, 0.5, 10)] + [dict(s) for s in []])]
    ch.append(g(bookArt(), scale=7, span=[1, 2]))
    ch.append(g([{"circle": [112, -14, 26], "fill": lin(BRASS), "stroke": stroke("#4a3010", 2)},
                 {"path": "M112 -34 V6", "stroke": stroke("#4a3010", 4), "fill": "none"}], span=1))
    ch.append(g([{"circle": [112, -14, 26], "fill": lin(BRASS), "stroke": stroke("#4a3010", 2)},
                 {"path": "M92 -14 H132", "stroke": stroke("#4a3010", 4), "fill": "none"}], span=2))
    ch.append(inst("l4Clasp", name="zs1", x=112, y=-14, span=[1, 2]))
    ch.append(g([{"path": "M-170 -100 Q-85 -120 0 -100 Q85 -120 170 -100 V100 Q85 80 0 100 Q-85 80 -170 100 Z",
                  "fill": {"linear": 0, "stops": ["#e8d8b0", "#f8ecd0", "#cdb383", "#f8ecd0", "#e8d8b0"]}, "stroke": stroke("#6e2a22", 3)},
                 {"path": "M0 -100 V100", "stroke": stroke("#a8865a", 1.5), "fill": "none"},
                 {"rect": [-150, -70, 120, 120], "fill": "none", "stroke": stroke("#a8865a", 1)}] +
                [{"path": "M%d -60 q6 -8 12 0 q6 -8 12 0 l-12 8 z" % (20 + 34 * i), "fill": "#2a2030"} for i in range(4)], span=3))
    ch.append(inst(pickup(20, 90, "l4Panel20"), name="thing20", x=-90, y=-10, span=3))
    return sym("l4Diary", ch, frames=3, rest=True, cls="tuygkk_308")


sym("l4Clasp", [g([hitArea(-36, -36, 72, 72, True)])])
panel(1, [inst(diary(), name="content", x=CX, y=CY)])


# ---- panel 2: the music box, a lock of four sockets: crank, two crystals, the star
def musicBox():
    ch = []
    fills = [(14, 2, -90), (15, 3, -30), (16, 4, 30), (17, 5, 90)]
    for f in range(1, 6):
        parts = [{"circle": [x, 40, 26], "fill": "#0b0910", "stroke": stroke(BRASS, 2)} for _, _, x in fills]
        ch.append(g(parts, span=f))
    # each socket shows its part from the frame it was fed
    for n, fr, x in fills:
        ch.append(g(DRAWN[n](), x=x, y=40, scale=1.1, span=[fr, 5]))
    ch.append(g([{"rect": [-150, -120, 300, 70], "radius": 6, "fill": lin("#4e7460"), "stroke": stroke("#16241c", 2)}], span=[1, 4]))
    ch.append(g([{"path": "M-150 -50 L-130 -150 H130 L150 -50 Z", "fill": lin("#4e7460"), "stroke": stroke("#16241c", 2)},
                 {"rect": [-60, -60, 120, 20], "fill": "#0b0910"}], span=5))
    ch.append(inst(pickup(18, 60, "l4Panel18"), name="thing18", x=0, y=-52, span=5))
    return sym("l4MusicBoxInside", ch, frames=5, rest=True, cls="Symbol14copy3_346")


def panel2():
    box = [g([shadow(-190, 130, 380, 40, 0.55, 10),
              {"rect": [-180, -60, 360, 190], "radius": 8, "fill": lin("#3c5a4a", 0.2), "stroke": stroke("#16241c", 3)}], x=CX, y=CY)]
    box.append(inst(musicBox(), name="objj", x=CX, y=CY))
    box.append(inst("l4Target", name="hitstobj15", args={"w": 260, "h": 70}, x=CX, y=CY + 40))
    return panel(2, box, cls="dfyfrucopy_345")


panel2()


# ---- panel 3: the locket, opened with one press on its catch; a portrait inside
def locket():
    ch = [g(locketArt(False), scale=7, span=1),
          inst("l4Catch", name="zs1", x=0, y=-80, span=1),
          g(locketArt(True), scale=7, span=2),
          g([{"path": "M-63 -6 q8 -14 16 0 q8 -14 16 0", "stroke": stroke("#2a2030", 3), "fill": "none"}], span=2)]
    return sym("l4LocketView", ch, frames=2, rest=True, cls="ftgui_350")


sym("l4Catch", [g([{"circle": [0, 0, 14], "fill": "#ffd27a", "opacity": 0.2, "blur": 4}, hitArea(-30, -30, 60, 60, True)])])
panel(3, [inst(locket(), name="content", x=CX, y=CY)])

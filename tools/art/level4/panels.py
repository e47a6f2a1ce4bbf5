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


# Each thing is drawn at the panel's scale, lit from the top left like the rooms: a contact
# shadow, bevelled edges, its material's texture, and the clue drawn large where it was.


def specks(x, y, w, h, seed, n, c, o, r=1.2):
    # a fine mottle in one path: the pores of leather, the pitting of old brass
    d = " ".join("M%s %s h%s v%s h-%s z" % (r1(x + w * rnd(seed, i)), r1(y + h * rnd(i, seed, 3)), r, r, r) for i in range(n))
    return {"path": d, "fill": c, "opacity": o}


def brassDisc(x, y, r, w=2.0):
    # a brass boss lit from the top left: its body, a dark rim below, a bright lip above
    return [{"circle": [r1(x + 0.12 * r), r1(y + 0.16 * r), r1(r)], "fill": "#000000", "opacity": 0.35, "blur": 2},
            {"circle": [x, y, r], "fill": {"radial": [r1(x - 0.35 * r), r1(y - 0.4 * r), r1(1.5 * r)], "stops": ["#fff0b8", "#e0bb6a", BRASS, "#6a4818"]},
             "stroke": stroke("#4a3010", w)},
            {"path": "M%s %s a%s %s 0 0 1 %s %s" % (r1(x - 0.8 * r), r1(y - 0.1 * r), r1(0.82 * r), r1(0.82 * r), r1(0.7 * r), r1(-0.72 * r)),
             "stroke": {"color": "#fff6d8", "width": r1(max(1, 0.08 * r))}, "fill": "none", "opacity": 0.6}]


def screw(x, y, r=3.2, turn=0.4):
    dx, dy = r1(r * 0.8 * math.cos(turn)), r1(r * 0.8 * math.sin(turn))
    return [{"circle": [r1(x + 0.5), r1(y + 0.7), r1(r + 0.4)], "fill": "#000000", "opacity": 0.35},
            {"circle": [x, y, r], "fill": {"radial": [r1(x - r / 3), r1(y - r / 3), r1(1.4 * r)], "stops": ["#fff0b8", BRASS, "#5a4018"]}},
            {"path": "M%s %s l%s %s" % (r1(x - dx), r1(y - dy), r1(2 * dx), r1(2 * dy)), "stroke": stroke("#3a2408", 0.9), "fill": "none"}]


# ---- panel 1: the diary. Its clasp opens in two turns; inside lies the token
LEATHER = "#6e2a22"


def diaryClosed():
    sh = [{"ellipse": [-160, 86, 330, 40], "fill": "#000000", "opacity": 0.45, "blur": 10},
          # the back board and the block of pages under the front board
          {"rect": [-138, 90, 282, 12], "radius": 5, "fill": lin(shade(LEATHER, -0.35), 0.3), "stroke": stroke("#2a0c08", 1.5)},
          {"rect": [-132, 66, 272, 28], "radius": 3, "fill": {"linear": 90, "stops": ["#f8ecd0", "#e8d8b0", "#b89c6c"]}, "stroke": stroke("#8a6a3e", 1)},
          {"path": " ".join("M-128 %s H136" % r1(70 + 3.1 * i) for i in range(8)), "stroke": {"color": "#a8865a", "width": 0.6}, "fill": "none", "opacity": 0.6},
          # the front board: leather lit from the top left, rubbed paler on its edges and corners
          {"rect": [-140, -112, 280, 182], "radius": 12, "fill": {"linear": [-140, -112, 140, 70], "stops": [shade(LEATHER, 0.22), LEATHER, shade(LEATHER, -0.4)]},
           "stroke": stroke("#2a0c08", 2.5)},
          {"ellipse": [-130, -108, 200, 110], "fill": {"radial": True, "stops": ["#ffd8c028", "#ffd8c000"]}},
          specks(-132, -104, 264, 166, 31, 240, "#2a0c08", 0.35),
          specks(-132, -104, 264, 166, 32, 120, "#d89078", 0.18),
          {"path": "M-128 -110 Q-139 -110 -139 -98 M128 -110 Q139 -110 139 -98 M-139 56 Q-139 68 -126 68",
           "stroke": {"color": "#c87a62", "width": 2.4}, "fill": "none", "opacity": 0.45},
          # the spine's raised bands on the left
          {"rect": [-140, -112, 30, 182], "radius": 10, "fill": {"linear": 0, "stops": [shade(LEATHER, -0.5), shade(LEATHER, 0.05), shade(LEATHER, -0.3)]}},
          {"path": " ".join("M-138 %d h26" % y for y in (-84, -40, 4, 48)), "stroke": {"color": "#2a0c08", "width": 3}, "fill": "none", "opacity": 0.7},
          {"path": " ".join("M-138 %d h26" % y for y in (-87, -43, 1, 45)), "stroke": {"color": "#c87a62", "width": 1.2}, "fill": "none", "opacity": 0.5},
          # a tooled border pressed into the board, its lower edge catching the light, and a gilt line inside
          {"rect": [-96, -96, 214, 150], "radius": 6, "fill": "none", "stroke": stroke("#3a120c", 3)},
          {"rect": [-95, -95, 214, 150], "radius": 6, "fill": "none", "stroke": {"color": "#c87a62", "width": 1}, "opacity": 0.35},
          {"rect": [-86, -86, 194, 130], "radius": 4, "fill": "none", "stroke": {"color": "#e0bb6a", "width": 1.4}, "opacity": 0.75},
          # the gilt ring in the middle, sunk into the leather
          {"circle": [1, -12, 42], "fill": "none", "stroke": stroke("#2a0c08", 10)},
          {"circle": [0, -14, 42], "fill": "none", "stroke": stroke(BRASS, 8)},
          {"path": "M-36 -36 A42 42 0 0 1 20 -51", "stroke": {"color": "#fff0b8", "width": 2.2}, "fill": "none", "opacity": 0.7},
          {"path": "M36 8 A42 42 0 0 1 -14 26", "stroke": {"color": "#5a3a10", "width": 2.2}, "fill": "none", "opacity": 0.7},
          {"circle": [0, -14, 30], "fill": {"radial": True, "stops": ["#00000000", "#00000030"]}}]
    # brass corner guards on the fore edge
    for y, d in ((-112, 1), (70, -1)):
        sh += [{"polygon": [140, y, 140, y + 30 * d, 110, y], "fill": {"linear": 90 if d > 0 else 270, "stops": ["#f0d08a", BRASS, "#6a4818"]}, "stroke": edge("#4a3010", 1)}]
        sh += screw(132, y + 9 * d, 2.4)
    # the clasp's strap over the fore edge and its plate
    sh += [{"rect": [96, -40, 56, 70], "radius": 10, "fill": "#000000", "opacity": 0.35, "blur": 3},
           {"rect": [98, -42, 56, 70], "radius": 10, "fill": {"linear": [98, -42, 154, 28], "stops": ["#f8dc98", BRASS, "#6a4818"]}, "stroke": stroke("#4a3010", 2)},
           {"rect": [103, -37, 46, 60], "radius": 7, "fill": "none", "stroke": {"color": "#fff0b8", "width": 1}, "opacity": 0.5}]
    sh += screw(106, -34, 2.4) + screw(146, -34, 2.4, 1.4) + screw(106, 20, 2.4, 2.2) + screw(146, 20, 2.4, 0.9)
    return sh


def clasp(bar):
    sh = brassDisc(112, -14, 26)
    sh += [{"circle": [112, -14, 17], "fill": {"radial": True, "stops": ["#6a4818", "#8a6428"]}, "stroke": {"color": "#fff0b8", "width": 0.8}, "opacity": 0.9},
           {"path": bar, "stroke": stroke("#2a1a08", 6), "fill": "none"},
           {"path": bar, "stroke": {"color": "#4a3010", "width": 3}, "fill": "none"}]
    return sh


def diaryOpen():
    sh = [{"ellipse": [-196, 92, 392, 40], "fill": "#000000", "opacity": 0.45, "blur": 10},
          # the boards under the pages, and the edges of the leaves below the spread
          {"path": "M-184 -106 Q-92 -124 0 -106 Q92 -124 184 -106 V112 Q92 94 0 112 Q-92 94 -184 112 Z",
           "fill": {"linear": 0, "stops": [shade(LEATHER, -0.2), LEATHER, shade(LEATHER, -0.45)]}, "stroke": stroke("#2a0c08", 2.5)},
          {"path": "M-176 -100 Q-88 -118 0 -100 Q88 -118 176 -100 V106 Q88 88 0 106 Q-88 88 -176 106 Z", "fill": "#cdb383", "stroke": stroke("#8a6a3e", 1)},
          {"path": "M-173 102 Q-86 85 0 103 Q86 85 173 102 M-172 98 Q-86 81 0 100 Q86 81 172 98", "stroke": {"color": "#8a6a3e", "width": 0.8}, "fill": "none", "opacity": 0.8},
          # the spread, paler toward the light
          {"path": "M-170 -100 Q-85 -120 0 -100 Q85 -120 170 -100 V100 Q85 80 0 100 Q-85 80 -170 100 Z",
           "fill": {"linear": 0, "stops": ["#efe2c0", "#fbf2da", "#cdb383", "#f4e8c8", "#e2d0a6"]}, "stroke": stroke(LEATHER, 3)},
          # foxing and a faint ruling on the old paper
          {"path": " ".join("M%d %s Q%d %s %d %s" % (x0, r1(y), (x0 + x1) // 2, r1(y - 6), x1, r1(y)) for y in range(-20, 84, 14) for x0, x1 in ((16, 158),)),
           "stroke": {"color": "#b89c6c", "width": 0.7}, "fill": "none", "opacity": 0.45},
          specks(-160, -90, 320, 170, 41, 70, "#a8865a", 0.25, 1.6),
          {"ellipse": [112, 50, 44, 28], "fill": {"radial": True, "stops": ["#a8865a30", "#a8865a00"]}},
          # the gutter's fold, in shade either side of the sewing
          {"rect": [-26, -104, 52, 204], "fill": {"linear": 0, "stops": ["#00000000", "#5a3a1a40", "#00000000"]}},
          {"path": "M0 -100 V100", "stroke": stroke("#a8865a", 1.5), "fill": "none"},
          # the pocket the token lies in: a card pasted on the left page, with photo corners
          {"rect": [-148, -68, 120, 120], "fill": "#000000", "opacity": 0.18, "blur": 2},
          {"rect": [-150, -70, 120, 120], "fill": {"linear": 90, "stops": ["#f4e8c8", "#e2d0a6"]}, "stroke": stroke("#a8865a", 1)}]
    for cx, cy, a in ((-150, -70, (1, 1)), (-30, -70, (-1, 1)), (-150, 50, (1, -1)), (-30, 50, (-1, -1))):
        sh.append({"polygon": [cx, cy, cx + 16 * a[0], cy, cx, cy + 16 * a[1]], "fill": shade(LEATHER, -0.2), "opacity": 0.85})
    # the four bats inked in a row on the right page: the bat room's clue
    sh += [{"path": "M%d -59 q6 -8 12 0 q6 -8 12 0 l-12 8 z" % (21 + 34 * i), "fill": "#b89c6c", "opacity": 0.5} for i in range(4)]
    sh += [{"path": "M%d -60 q6 -8 12 0 q6 -8 12 0 l-12 8 z" % (20 + 34 * i), "fill": "#2a2030"} for i in range(4)]
    return sh


def diary():
    ch = [g(diaryClosed(), span=[1, 2]),
          g(clasp("M112 -34 V6"), span=1),
          g(clasp("M92 -14 H132"), span=2),
          inst("l4Clasp", name="zs1", x=112, y=-14, span=[1, 2]),
          g(diaryOpen(), span=3),
          inst(pickup(20, 90, "l4Panel20"), name="thing20", x=-90, y=-10, span=3)]
    return sym("l4Diary", ch, frames=3, rest=True, cls="tuygkk_308")


sym("l4Clasp", [g([hitArea(-36, -36, 72, 72, True)])])
panel(1, [inst(diary(), name="content", x=CX, y=CY)])


# ---- panel 2: the music box, a lock of four sockets: crank, two crystals, the star
GREEN = "#3c5a4a"
SOCKETS = (-90, -30, 30, 90)


def boxBody():
    sh = [{"ellipse": [-200, 118, 400, 40], "fill": "#000000", "opacity": 0.55, "blur": 10}]
    # the bun feet, then the lacquered case, lit from the top left
    for x in (-168, 144):
        sh += [{"ellipse": [x, 120, 24, 16], "fill": {"radial": [x + 8, 124, 16], "stops": ["#f0d08a", BRASS, "#4a3010"]}, "stroke": edge("#4a3010", 1)}]
    sh += [{"rect": [-180, -60, 360, 190], "radius": 8, "fill": {"linear": [-180, -60, 180, 130], "stops": [shade(GREEN, 0.2), GREEN, shade(GREEN, -0.45)]},
            "stroke": stroke("#16241c", 3)},
           {"path": " ".join("M-176 %s q90 %s 180 0 t172 0" % (r1(-40 + 15 * i), r1(4 * (rnd(i, 61) - 0.5))) for i in range(12)),
            "stroke": {"color": "#16241c", "width": 0.8}, "fill": "none", "opacity": 0.35},
           {"path": "M-176 -56 H176 M-176 -56 V126", "stroke": {"color": shade(GREEN, 0.5), "width": 1.2}, "fill": "none", "opacity": 0.6},
           {"path": "M-176 126 H176 V-56", "stroke": {"color": "#0b140f", "width": 1.5}, "fill": "none", "opacity": 0.7},
           # the front's sunk panel with a line of brass stringing
           {"rect": [-160, -30, 320, 144], "radius": 5, "fill": {"linear": 90, "stops": [shade(GREEN, -0.3), shade(GREEN, -0.1)]}},
           {"path": "M-160 114 V-30 H160", "stroke": {"color": "#0b140f", "width": 2}, "fill": "none", "opacity": 0.7},
           {"path": "M-160 114 H160 V-30", "stroke": {"color": shade(GREEN, 0.4), "width": 1.2}, "fill": "none", "opacity": 0.6},
           {"rect": [-150, -20, 300, 124], "radius": 3, "fill": "none", "stroke": {"color": "#e0bb6a", "width": 1.2}, "opacity": 0.8},
           # the brass plate the four sockets are set in
           {"rect": [-126, 12, 256, 60], "radius": 10, "fill": "#000000", "opacity": 0.4, "blur": 3},
           {"rect": [-128, 10, 256, 60], "radius": 10, "fill": {"linear": [-128, 10, 128, 70], "stops": ["#f8dc98", BRASS, "#6a4818"]}, "stroke": stroke("#4a3010", 1.5)},
           {"rect": [-124, 14, 248, 52], "radius": 8, "fill": "none", "stroke": {"color": "#fff0b8", "width": 0.8}, "opacity": 0.5},
           specks(-124, 14, 248, 52, 62, 60, "#6a4818", 0.3, 1)]
    # brass corner caps
    for x, y, dx, dy in ((-180, -60, 1, 1), (180, -60, -1, 1), (-180, 130, 1, -1), (180, 130, -1, -1)):
        sh.append({"path": "M%d %d h%d l%d %d h%d v%d h%d l%d %d z" % (x, y, 26 * dx, -6 * dx, 6 * dy, -14 * dx, 14 * dy, -6 * dx, 0, 6 * dy),
                   "fill": {"linear": 90, "stops": ["#f0d08a", BRASS, "#6a4818"]}, "stroke": edge("#4a3010", 0.8)})
    # the four wells, each with its inner shadow under the top lip
    for x in SOCKETS:
        sh += [{"circle": [x, 40, 28], "fill": "none", "stroke": {"color": "#fff0b8", "width": 1.2}, "opacity": 0.6},
               {"circle": [x, 40, 26], "fill": {"radial": [x, 44, 26], "stops": ["#1a1620", "#0b0910"]}, "stroke": stroke("#3a2408", 2)},
               {"path": "M%d 40 a24 24 0 0 1 48 0 a24 20 0 0 0 -48 0 z" % (x - 24), "fill": "#000000", "opacity": 0.5}]
    return sh


def boxLid(open_):
    if not open_:
        sh = [{"rect": [-150, -120, 300, 70], "radius": 6, "fill": {"linear": [-150, -120, 150, -50], "stops": [shade("#4e7460", 0.25), "#4e7460", shade("#4e7460", -0.4)]},
               "stroke": stroke("#16241c", 2)},
              {"path": " ".join("M-146 %s q80 %s 150 0 t142 0" % (r1(-110 + 9 * i), r1(3 * (rnd(i, 63) - 0.5))) for i in range(7)),
               "stroke": {"color": "#16241c", "width": 0.7}, "fill": "none", "opacity": 0.35},
              {"path": "M-146 -117 H146 M-147 -116 V-54", "stroke": {"color": shade("#4e7460", 0.5), "width": 1.2}, "fill": "none", "opacity": 0.7},
              {"path": "M-146 -53 H147 V-116", "stroke": {"color": "#0b140f", "width": 1.5}, "fill": "none", "opacity": 0.7},
              {"rect": [-136, -110, 272, 50], "radius": 4, "fill": "none", "stroke": {"color": "#e0bb6a", "width": 1.2}, "opacity": 0.8},
              {"rect": [-150, -54, 300, 6], "fill": "#000000", "opacity": 0.35, "blur": 2}]
        return sh
    # open: the lid tipped back shows its lining, and the velvet bed it kept shut
    return [{"path": "M-150 -50 L-130 -150 H130 L150 -50 Z", "fill": {"linear": 90, "stops": [shade("#4e7460", -0.3), "#4e7460", shade("#4e7460", 0.15)]},
             "stroke": stroke("#16241c", 2)},
            {"path": "M-134 -58 L-118 -140 H118 L134 -58 Z", "fill": {"linear": 90, "stops": ["#4a1420", "#7a2434", "#5a1a28"]}, "stroke": {"color": "#e0bb6a", "width": 1.2}},
            specks(-110, -136, 220, 74, 64, 90, "#2a0810", 0.3, 1.4),
            {"path": "M-150 -50 H150", "stroke": stroke("#0b140f", 3), "fill": "none"},
            {"rect": [-64, -64, 128, 28], "radius": 4, "fill": lin(BRASS, 0.3), "stroke": edge("#4a3010", 1)},
            {"rect": [-60, -60, 120, 20], "fill": {"linear": 90, "stops": ["#0b0910", "#3a1018"]}},
            {"rect": [-60, -60, 120, 5], "fill": "#000000", "opacity": 0.6}]


def musicBox():
    ch = []
    fills = [(14, 2, -90), (15, 3, -30), (16, 4, 30), (17, 5, 90)]
    # each socket shows its part from the frame it was fed
    for n, fr, x in fills:
        ch.append(g(DRAWN[n](), x=x, y=40, scale=1.1, span=[fr, 5]))
    ch.append(g(boxLid(False), span=[1, 4]))
    ch.append(g(boxLid(True), span=5))
    ch.append(inst(pickup(18, 60, "l4Panel18"), name="thing18", x=0, y=-52, span=5))
    return sym("l4MusicBoxInside", ch, frames=5, rest=True, cls="Symbol14copy3_346")


def panel2():
    box = [g(boxBody(), x=CX, y=CY)]
    box.append(inst(musicBox(), name="objj", x=CX, y=CY))
    box.append(inst("l4Target", name="hitstobj15", args={"w": 260, "h": 70}, x=CX, y=CY + 40))
    return panel(2, box, cls="dfyfrucopy_345")


panel2()


# ---- panel 3: the locket, opened with one press on its catch; a portrait inside
def chain(foot=-98):
    # the bail and a few links of its chain, up from the catch (open, down to the hinge)
    sh = [{"path": "M0 -154 V%d" % foot, "stroke": stroke("#4a3010", 6), "fill": "none"},
          {"path": "M0 -154 V%d" % foot, "stroke": stroke(BRASS, 3.5), "fill": "none"}]
    for y in (-150, -136, -122):
        sh += [{"ellipse": [-5, y, 10, 14], "fill": "none", "stroke": stroke("#4a3010", 3.4)},
               {"ellipse": [-5, y, 10, 14], "fill": "none", "stroke": {"color": "#e0bb6a", "width": 1.8}}]
    sh += [{"path": "M-10 %d q10 -10 20 0 v6 h-20 z" % (foot - 6), "fill": lin(BRASS, 0.4), "stroke": edge("#4a3010", 1)}]
    return sh


def caseHalf(x, r, face):
    # one half of the case: a brass rim with its bevel, and inside it the engraved face or the glass
    sh = [{"circle": [r1(x + 6), 22, r], "fill": "#000000", "opacity": 0.4, "blur": 6}] + brassDisc(x, 14, r, 2.4)
    sh += [{"circle": [x, 14, r - 10], "fill": "none", "stroke": stroke("#6a4818", 2.5), "opacity": 0.8},
           {"circle": [x, 15, r - 11], "fill": "none", "stroke": {"color": "#fff0b8", "width": 1}, "opacity": 0.5}]
    if face:
        # scrolls cut into the face, round a plain ring
        d = " ".join("M%s %s q%s %s %s %s" % (r1(x + (r - 26) * math.cos(a)), r1(14 + (r - 26) * math.sin(a)),
                                               r1(10 * math.cos(a + 1.2)), r1(10 * math.sin(a + 1.2)), r1(16 * math.cos(a + 1.9)), r1(16 * math.sin(a + 1.9)))
                     for a in [k * math.pi / 4 for k in range(8)])
        sh += [{"path": d, "stroke": stroke("#6a4818", 2), "fill": "none", "opacity": 0.7}]
    return sh


def locketShut():
    sh = [shadow(-98, 104, 196, 30, 0.45, 8)] + chain() + caseHalf(0, 98, True)
    sh += [{"circle": [0, 14, 56], "fill": "none", "stroke": stroke("#7a5a22", 8.4)},
           {"circle": [0, 15, 56], "fill": "none", "stroke": {"color": "#fff0b8", "width": 1.2}, "opacity": 0.4},
           {"circle": [0, 14, 44], "fill": {"radial": [-14, 0, 60], "stops": ["#f0d08a", "#c89a4a", "#8a6428"]}},
           specks(-40, -26, 80, 80, 71, 60, "#6a4818", 0.3, 1.4),
           # the catch at the top of the rim: the one press that opens it
           {"rect": [-9, -90, 18, 12], "radius": 3, "fill": lin("#e0bb6a", 0.4), "stroke": edge("#4a3010", 1)},
           {"circle": [0, -84, 2.2], "fill": "#fff6d8", "opacity": 0.7}]
    return sh


def locketOpen():
    sh = [shadow(-150, 96, 300, 30, 0.45, 8)]
    # the lid on the right, its inside a plain brass dish under glass
    sh += caseHalf(70, 77, False)
    sh += [{"circle": [70, 14, 56], "fill": {"radial": [56, 0, 70], "stops": ["#f0d08a", "#b88a3a", "#6a4818"]}, "stroke": stroke("#5a4018", 1.5)},
           {"path": "M34 -10 A56 56 0 0 1 80 -40", "stroke": {"color": "#ffffff", "width": 4}, "fill": "none", "opacity": 0.35}]
    # the portrait's half on the left: the painted ivory in its bezel
    sh += caseHalf(-63, 77, False)
    sh += [{"circle": [-63, 14, 58], "fill": "none", "stroke": stroke("#6a4818", 3)},
           {"circle": [-63, 14, 56], "fill": {"radial": [-75, 2, 66], "stops": ["#fbf2da", "#efe2c0", "#cdb383"]}},
           {"circle": [-63, 14, 56], "fill": {"radial": True, "stops": ["#00000000", "#00000000", "#5a3a1a40"]}},
           {"path": "M-63 -21 l21 35 h-42 z", "fill": {"linear": 90, "stops": ["#8a3a30", "#6e2a22", "#4a1a12"]}, "stroke": edge("#3a120c", 1)},
           {"path": "M-63 -21 l-21 35 h6 z", "fill": "#ffffff", "opacity": 0.12},
           {"path": "M-104 -16 A56 56 0 0 1 -60 -42", "stroke": {"color": "#ffffff", "width": 4}, "fill": "none", "opacity": 0.4}]
    # the hinge that joins the halves, the chain hung from its top
    sh += chain(-36)
    sh += [{"rect": [-3, -34, 12, 36], "radius": 4, "fill": {"linear": 0, "stops": ["#6a4818", "#f0d08a", "#6a4818"]}, "stroke": edge("#4a3010", 1)},
           {"path": "M-3 -22 h12 M-3 -10 h12", "stroke": stroke("#4a3010", 1), "fill": "none"}]
    return sh


def locket():
    ch = [g(locketShut(), span=1),
          inst("l4Catch", name="zs1", x=0, y=-80, span=1),
          g(locketOpen(), span=2),
          g([{"path": "M-63 -6 q8 -14 16 0 q8 -14 16 0", "stroke": stroke("#2a2030", 3), "fill": "none"}], span=2)]
    return sym("l4LocketView", ch, frames=2, rest=True, cls="ftgui_350")


sym("l4Catch", [g([{"circle": [0, 0, 14], "fill": "#ffd27a", "opacity": 0.2, "blur": 4}, hitArea(-30, -30, 60, 60, True)])])
panel(3, [inst(locket(), name="content", x=CX, y=CY)])

# Level 2's small drawn props: every item as it lies in the scene, in the tray and in its
# panel, and the little things of the scene (axe, bats, gears). One hand for all of them:
# flat shapes, light from above, a thin darker edge on what the player handles.
# Each drawing is centred on (0, 0) and about 48 units across; callers scale it.
# Run by gen.py (shares its helpers).
import re


def edge(c, w=1.2):
    return {"color": shade(c, -0.6), "width": w}


def tpath(d, x=0, y=0, rot=0, s=1):
    # absolute path data (M L C Q Z, numbers in pairs) moved, turned and scaled
    ca, sa = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    out, nums = [], []
    for tok in re.findall(r"[A-Za-z]|-?\d*\.?\d+", d):
        if tok.isalpha(): out.append(tok); continue
        nums.append(float(tok))
        if len(nums) == 2:
            px, py = nums[0] * s, nums[1] * s
            out.append("%s %s" % (r1(x + px * ca - py * sa), r1(y + px * sa + py * ca))); nums = []
    return " ".join(out)


def gearPathAt(n, ro, ri, hole, cx, cy):
    pts = []
    for i in range(n * 4):
        a = 2 * math.pi * i / (n * 4)
        r = ro if i % 4 in (1, 2) else ri
        pts.append("%s %s" % (r1(cx + r * math.sin(a)), r1(cy - r * math.cos(a))))
    d = "M" + " L".join(pts) + " Z"
    d += " M%s %s a%s %s 0 1 0 %s 0 a%s %s 0 1 0 %s 0 Z" % (r1(cx + hole), r1(cy), r1(hole), r1(hole), r1(-2 * hole), r1(hole), r1(hole), r1(2 * hole))
    return d


def gearArt(c="#b88a3a", n=8, cx=0, cy=0, k=1.0):
    return [{"path": gearPathAt(n, 22 * k, 16 * k, 6 * k, cx, cy), "evenOdd": True, "fill": {"linear": 90, "stops": [shade(c, 0.45), c, shade(c, -0.35)]}, "stroke": edge(c, r1(1.2 * k))},
            {"circle": [cx, cy, r1(11 * k)], "stroke": {"color": shade(c, -0.45), "width": r1(1.4 * k)}, "fill": "none", "opacity": 0.8},
            {"path": "M%s %s a%s %s 0 0 1 %s %s" % (r1(cx - 9 * k), r1(cy - 14 * k), r1(17 * k), r1(17 * k), r1(16 * k), r1(-3 * k)), "stroke": {"color": "#fff1c8", "width": r1(1.4 * k)}, "fill": "none", "opacity": 0.55}]


def axeArt():
    # a woodsman's axe, head up and to the left, handle running down to the right
    return [{"path": "M-3 -14 L20 22 L16 25 L-7 -11 Z", "fill": {"linear": 0, "stops": ["#a87a4a", "#6b4429"]}, "stroke": edge("#6b4429", 1)},
            {"path": "M16 18 l5 7", "stroke": {"color": "#2e1c12", "width": 2.6}},
            {"path": "M-2 -12 l12 18", "stroke": {"color": "#c8965a", "width": 0.8}, "opacity": 0.6},
            {"path": "M-12 -22 L2 -10 L-6 -3 C-12 -2 -20 2 -24 8 C-27 -2 -26 -14 -20 -24 C-18 -22 -15 -22 -12 -22 Z",
             "fill": {"linear": 135, "stops": ["#a8aebb", "#717888", "#3a3f4b"]}, "stroke": edge("#545a68")},
            {"path": "M-20 -24 C-26 -14 -27 -2 -24 8", "stroke": {"color": "#e8ecf4", "width": 1.6}, "fill": "none", "opacity": 0.9},
            {"path": "M-12 -22 L2 -10", "stroke": {"color": "#2a2e38", "width": 2}}]


BAT_WING = "M0 0 C-6 -8 -16 -8 -22 -4 C-18 -3 -15 -1 -14 3 C-11 0 -7 0 -5 3 C-3 0 -1 -2 0 -2 Z"


def batAt(x=0, y=0, k=1.0, c="#1a1410", eyes=True):
    # a bat in flight, wings up, centred on (x, y), 44 * k across
    sh = [{"path": tpath(BAT_WING, x, y, 0, k), "fill": c},
          {"path": tpath(mirrorX(BAT_WING), x, y, 0, k), "fill": c},
          {"ellipse": [r1(x - 4 * k), r1(y - 5 * k), r1(8 * k), r1(11 * k)], "fill": shade(c, 0.15)},
          {"path": tpath("M-3.5 -4 L-3 -7.5 L-1.4 -5.1 Z M3.5 -4 L3 -7.5 L1.4 -5.1 Z", x, y, 0, k), "fill": shade(c, 0.15)}]
    if eyes:
        sh += [{"circle": [r1(x - 1.8 * k), r1(y - 2 * k), r1(k)], "fill": "#ff5a3a"}, {"circle": [r1(x + 1.8 * k), r1(y - 2 * k), r1(k)], "fill": "#ff5a3a"}]
    return sh


def mirrorX(d):
    out, nums = [], []
    for tok in re.findall(r"[A-Za-z]|-?\d*\.?\d+", d):
        if tok.isalpha(): out.append(tok); continue
        nums.append(float(tok))
        if len(nums) == 2: out.append("%s %s" % (r1(-nums[0]), r1(nums[1]))); nums = []
    return " ".join(out)


def batArt():
    return batAt()


def bookArt(open_=0):
    # item 1: a red leather book with a gilt moon; closed, a brass clasp on its edge
    return [{"rect": [-17, -21, 36, 44], "radius": 3, "fill": "#2a0c08", "opacity": 0.35},
            {"rect": [-18, -23, 36, 44], "radius": 3, "fill": {"linear": 90, "stops": ["#c05a42", "#8a3426", "#5a1c14"]}, "stroke": edge("#8a3426")},
            {"rect": [16, -20, 3, 38], "fill": {"linear": 0, "stops": ["#f8ecd0", "#cdb383"]}},
            {"path": "M17 -18 v34 M18.2 -18 v34", "stroke": {"color": "#a8865a", "width": 0.4}},
            {"rect": [-18, -23, 7, 44], "radius": 2, "fill": {"linear": 0, "stops": ["#5a1c14", "#8a3426"]}},
            {"path": "M-18 -16 h7 M-18 14 h7", "stroke": {"color": "#e0bb6a", "width": 1.2}},
            {"rect": [-8, -17, 22, 32], "radius": 2, "stroke": {"color": "#e0bb6a", "width": 1}, "fill": "none", "opacity": 0.9},
            {"path": "M4 -8 a7 7 0 1 0 2 12 a5.5 5.5 0 1 1 -2 -12 z", "fill": "#e0bb6a"},
            {"rect": [14, -4, 7, 8], "radius": 1.5, "fill": {"linear": 90, "stops": ["#f6dc8c", "#7a5a22"]}, "stroke": edge("#b88a3a", 0.7)},
            {"path": "M-16 -21 h30", "stroke": {"color": "#e07a62", "width": 1}, "opacity": 0.6}]


def scrollArt():
    # item 2: a rolled parchment tied with a red cord and sealed with a bat
    return [{"path": "M-22 10 L14 -22 L24 -12 L-12 20 Z", "fill": "#000000", "opacity": 0.2},
            {"path": "M-24 6 L10 -24 C16 -26 22 -20 20 -14 L-14 16 C-20 20 -26 12 -24 6 Z",
             "fill": {"linear": 135, "stops": ["#fff8e4", "#e8d8b0", "#b89a6a"]}, "stroke": edge("#cdb383", 1.1)},
            {"path": "M10 -24 C16 -26 22 -20 20 -14 C16 -10 10 -14 10 -18 C10 -21 13 -22 14 -20", "fill": "#d8c39a", "stroke": edge("#cdb383", 0.9)},
            {"path": "M-24 6 C-26 12 -20 20 -14 16 C-12 12 -16 8 -19 9", "fill": "none", "stroke": edge("#cdb383", 0.9)},
            {"path": "M-18 2 L12 -23", "stroke": {"color": "#ffffff", "width": 1.2}, "opacity": 0.5},
            {"path": "M-5 -9 L3 0 M-3 -11 L5 -2", "stroke": {"color": "#963a2b", "width": 1.6}},
            {"path": "M0 -5 l-6 14 M1 -4 l3 15", "stroke": {"color": "#963a2b", "width": 1.2}, "fill": "none"},
            {"circle": [0, -5, 5.2], "fill": {"radial": [-1, -6, 6], "stops": ["#d8483a", "#963a2b", "#5a1c14"]}, "stroke": edge("#963a2b", 0.7)},
            {"path": "M0 -5.5 c-1 -1 -3 -1.2 -4 -0.4 c1 0 1.4 0.5 1.4 0.9 c0.7 -0.4 1.5 -0.4 2.6 0.4 c1.1 -0.8 1.9 -0.8 2.6 -0.4 c0 -0.4 0.4 -0.9 1.4 -0.9 c-1 -0.8 -3 -0.6 -4 0.4 z", "fill": "#3a0c08"}]


def scrollOpenArt():
    # item 2 read: the sheet unrolled between its rolls: three dials, a column of bats under each (4, 4, 3)
    sh = [{"rect": [-19, -19, 38, 38], "fill": {"linear": 90, "stops": ["#fff8e4", "#e8d8b0"]}, "stroke": edge("#cdb383", 0.9)},
          {"rect": [-22, -24, 44, 7], "radius": 3.5, "fill": {"linear": 90, "stops": ["#f8ecd0", "#a8865a"]}, "stroke": edge("#cdb383", 0.9)},
          {"rect": [-22, 17, 44, 7], "radius": 3.5, "fill": {"linear": 90, "stops": ["#f8ecd0", "#a8865a"]}, "stroke": edge("#cdb383", 0.9)}]
    for i, n in enumerate((4, 4, 3)):
        x = -12 + 12 * i
        sh += [{"circle": [x, -11, 4], "stroke": {"color": "#2a1c10", "width": 1}, "fill": "none"},
               {"path": "M%d -14 v3" % x, "stroke": {"color": "#2a1c10", "width": 1}}]
        for j in range(n):
            sh.append({"path": "M{0} {1} c-1.6 -1.6 -3.4 -1.2 -4 0 c1.4 -0.4 1.8 0.6 2.2 1.2 c0.6 -0.8 1.2 -0.8 1.8 0 c0.6 -0.8 1.2 -0.8 1.8 0 c0.4 -0.6 0.8 -1.6 2.2 -1.2 c-0.6 -1.2 -2.4 -1.6 -4 0 z".format(x, r1(-3 + 4.6 * j)), "fill": "#2a1c10"})
    return sh


def malletArt():
    # item 3: a bell-ringer's mallet, a turned wooden head on a long handle
    return [{"path": "M-2 -2 L20 20", "stroke": {"color": "#3b2416", "width": 5.4, "cap": "round"}},
            {"path": "M-2 -2 L20 20", "stroke": {"color": "#a87a4a", "width": 3.6, "cap": "round"}},
            {"path": "M-1 -3 L19 17", "stroke": {"color": "#d8a86a", "width": 1}, "opacity": 0.6},
            {"circle": [21, 21, 2.6], "fill": "#6b4429", "stroke": edge("#6b4429", 0.7)},
            {"path": "M-22 -6 L-6 -22 L4 -12 L-12 4 Z", "fill": {"linear": 135, "stops": ["#c8965a", "#8e5e37", "#4a2e1c"]}, "stroke": edge("#8e5e37")},
            {"path": "M-22 -6 L-6 -22 L-3 -19 L-19 -3 Z M-15 1 L1 -15 L4 -12 L-12 4 Z", "fill": {"linear": 135, "stops": ["#8f96a6", "#3a3f4b"]}},
            {"path": "M-18 -10 l10 -10", "stroke": {"color": "#fff1c8", "width": 1}, "opacity": 0.4}]


def watchArt(back=False):
    # item 4: a brass pocket watch on its ring; its back opened shows a gear loose inside
    sh = [{"circle": [0, -21, 4.2], "fill": "none", "stroke": {"color": "#b88a3a", "width": 2}},
          {"rect": [-3, -19, 6, 5], "radius": 1, "fill": {"linear": 0, "stops": ["#7a5a22", "#f6dc8c", "#7a5a22"]}},
          {"circle": [0, 3, 19], "fill": {"linear": 135, "stops": ["#f6dc8c", "#b88a3a", "#5a4018"]}, "stroke": edge("#b88a3a")}]
    if not back:
        sh += [{"circle": [0, 3, 15], "fill": {"radial": [-4, -2, 20], "stops": ["#fffbe8", "#f2e4c4", "#cdb383"]}, "stroke": {"color": "#7a5a22", "width": 0.8}}]
        for i in range(12):
            a = math.radians(30 * i)
            r0 = 10.5 if i % 3 else 9.5
            sh.append({"path": "M%s %s L%s %s" % (r1(r0 * math.sin(a)), r1(3 - r0 * math.cos(a)), r1(13 * math.sin(a)), r1(3 - 13 * math.cos(a))), "stroke": {"color": "#2a1c10", "width": 1.2 if i % 3 == 0 else 0.6}})
        sh += [{"path": "M0 3 L6 -3 M0 3 L-2 -8", "stroke": {"color": "#2a1c10", "width": 1.4}}, {"circle": [0, 3, 1.6], "fill": "#2a1c10"},
               {"ellipse": [-11, -9, 12, 6], "fill": "#ffffff", "opacity": 0.35}]
    else:
        sh += [{"circle": [0, 3, 15], "fill": {"radial": True, "stops": ["#3a2a18", "#1a1008"]}},
               *gearArt("#e0bb6a", 8, 1, 4, 0.55),
               {"path": "M-19 -2 C-30 -12 -30 16 -19 10", "stroke": {"color": "#b88a3a", "width": 2.4}, "fill": "none"}]
    return sh


def alembicArt():
    # item 5: a glass alembic, a green tincture in its belly, its beak bent down
    return [{"path": "M-4 -22 h8 v12 C14 -6 18 2 18 10 C18 20 10 24 0 24 C-10 24 -18 20 -18 10 C-18 2 -14 -6 -4 -10 Z",
             "fill": "#dfe8f0", "opacity": 0.3, "stroke": {"color": "#4a5a6a", "width": 1.4}},
            {"path": "M-17 10 C-17 19 -10 23 0 23 C10 23 17 19 17 10 C17 7 16 5 15 4 H-15 C-16 5 -17 7 -17 10 Z", "fill": {"linear": 90, "stops": ["#7ad07a", "#3f9a48", "#1f5a28"]}},
            {"path": "M4 -18 C12 -22 20 -18 24 -8", "stroke": {"color": "#4a5a6a", "width": 3}, "fill": "none"},
            {"path": "M4 -18 C12 -22 20 -18 24 -8", "stroke": {"color": "#dfe8f0", "width": 1.4}, "fill": "none", "opacity": 0.6},
            {"rect": [-5, -26, 10, 5], "radius": 1.5, "fill": {"linear": 90, "stops": ["#a87a4a", "#5a3a20"]}},
            {"ellipse": [-13, -2, 5, 14], "fill": "#ffffff", "opacity": 0.45},
            {"circle": [6, 14, 1.6], "fill": "#c8f0c0", "opacity": 0.8}, {"circle": [-3, 17, 1.1], "fill": "#c8f0c0", "opacity": 0.8}]


def garlicArt():
    # item 9: a bulb of garlic
    return [{"path": "M0 -22 C2 -16 3 -12 8 -8 C20 -2 22 10 16 18 C10 24 -10 24 -16 18 C-22 10 -20 -2 -8 -8 C-3 -12 -2 -16 0 -22 Z",
             "fill": {"linear": 0, "stops": ["#d8d0c0", "#fffbf0", "#e8e0d0", "#b8b0a0"]}, "stroke": edge("#d8d0c0", 1)},
            {"path": "M-2 -10 C-10 -2 -10 14 -6 21 M2 -10 C10 -2 10 14 6 21 M0 -12 V21", "stroke": {"color": "#a8a090", "width": 0.8}, "fill": "none"},
            {"path": "M-6 -6 C-14 0 -16 10 -12 18", "stroke": {"color": "#ffffff", "width": 1.4}, "fill": "none", "opacity": 0.7},
            {"path": "M-5 22 l-2 3 M0 22 v4 M5 22 l2 3", "stroke": {"color": "#8a7a5a", "width": 0.8}},
            {"path": "M0 -22 C1 -18 4 -14 6 -12", "stroke": {"color": "#8a9a6a", "width": 1}, "fill": "none"}]


def mirrorArt():
    # item 11: a silver hand mirror in a brass frame
    return [{"path": "M-2 10 L14 24 L18 20 L3 6 Z", "fill": {"linear": 0, "stops": ["#e0bb6a", "#7a5a22"]}, "stroke": edge("#b88a3a", 0.9)},
            {"ellipse": [-21, -23, 30, 36], "fill": {"linear": 135, "stops": ["#f6dc8c", "#b88a3a", "#5a4018"]}, "stroke": edge("#b88a3a")},
            {"ellipse": [-17.5, -19.5, 23, 29], "fill": {"linear": 135, "stops": ["#f0f6ff", "#9fb0cc", "#5a6a88", "#c8d4ea"]}},
            {"path": "M-12 -10 l8 -7 M-13 -2 l12 -11", "stroke": {"color": "#ffffff", "width": 1.4}, "opacity": 0.8},
            {"circle": [-6, -23, 1.6], "fill": "#c8342a"}]


def keyArt(c="#e0bb6a", ornate=False):
    # items 12 (a small brass key) and 15 (the great iron key of the door, its bow a trefoil)
    sh = []
    if ornate:
        sh += [{"path": "M-14 -14 m-8 0 a5 5 0 1 1 8 -6 a5 5 0 1 1 8 6 a5 5 0 1 1 -8 6 a5 5 0 1 1 -8 -6 z", "fill": {"linear": 90, "stops": [shade(c, 0.4), c, shade(c, -0.4)]}, "stroke": edge(c)},
               {"circle": [-14, -14, 3], "fill": "#10141c"}]
    else:
        sh += [{"circle": [-13, -13, 8.5], "fill": {"linear": 90, "stops": [shade(c, 0.4), c, shade(c, -0.4)]}, "stroke": edge(c)},
               {"circle": [-13, -13, 3.6], "fill": "#10141c"}]
    sh += [{"path": "M-8 -8 L18 18", "stroke": {"color": shade(c, -0.6), "width": 5.2, "cap": "round"}},
           {"path": "M-8 -8 L18 18", "stroke": {"color": c, "width": 3.4, "cap": "round"}},
           {"path": "M10 10 l6 -6 l3 3 l-3 3 l3 3 l-3 3 M15 15 l4 -4", "stroke": {"color": shade(c, -0.6), "width": 1}, "fill": shade(c, -0.1)},
           {"path": "M-18 -17 a6 6 0 0 1 7 -3.5", "stroke": {"color": "#fff1c8", "width": 1.2}, "fill": "none", "opacity": 0.6}]
    return sh


def candleArt():
    # item 13: a stub of candle in a brass dish, unlit
    return [{"ellipse": [-18, 12, 36, 10], "fill": {"linear": 90, "stops": ["#e0bb6a", "#7a5a22"]}, "stroke": edge("#b88a3a", 1)},
            {"path": "M14 16 c6 -2 8 2 4 5", "stroke": {"color": "#b88a3a", "width": 2}, "fill": "none"},
            {"rect": [-7, -14, 14, 31], "radius": 2, "fill": {"linear": 0, "stops": ["#d8c39a", "#fff8e4", "#e8d8b0", "#b89a6a"]}, "stroke": edge("#e8d8b0", 0.8)},
            {"path": "M-7 -12 c2 3 1 8 3 10 c1 -4 2 -6 3 -10", "fill": "#fff8e4"},
            {"path": "M0 -14 v-5", "stroke": {"color": "#2a1c10", "width": 1.2}},
            {"ellipse": [-7, -16, 14, 4], "fill": "#f2e4c4", "stroke": edge("#e8d8b0", 0.6)}]


def boneArt():
    # item 14: a bone, gnawed clean
    return [{"path": "M-14 -10 L10 14", "stroke": {"color": "#8a7a60", "width": 8.4, "cap": "round"}},
            {"path": "M-14 -10 L10 14", "stroke": {"color": "#efe6d2", "width": 6.2, "cap": "round"}},
            {"circle": [-19, -9, 5.4], "fill": "#efe6d2", "stroke": edge("#efe6d2", 1.1)}, {"circle": [-13, -15, 5.4], "fill": "#efe6d2", "stroke": edge("#efe6d2", 1.1)},
            {"circle": [9, 19, 5.4], "fill": "#e0d6c0", "stroke": edge("#efe6d2", 1.1)}, {"circle": [15, 13, 5.4], "fill": "#e0d6c0", "stroke": edge("#efe6d2", 1.1)},
            {"path": "M-14 -10 L10 14", "stroke": {"color": "#efe6d2", "width": 5.6}},
            {"path": "M-11 -12 L9 8", "stroke": {"color": "#ffffff", "width": 1.4}, "opacity": 0.7},
            {"path": "M-1 4 l3 -1 M4 8 l2 -2", "stroke": {"color": "#a89878", "width": 0.7}}]


def ringArt():
    # item 16: a gold ring set with a red stone
    return [{"ellipse": [-16, -6, 32, 28], "fill": "none", "stroke": {"color": "#5a4018", "width": 6.4}},
            {"ellipse": [-16, -6, 32, 28], "fill": "none", "stroke": {"color": "#e0bb6a", "width": 4.4}},
            {"path": "M-13 2 a16 14 0 0 1 8 -7", "stroke": {"color": "#fff1c8", "width": 1.4}, "fill": "none", "opacity": 0.8},
            {"path": "M-7 -8 L7 -8 L4 -2 H-4 Z", "fill": "#b88a3a", "stroke": edge("#b88a3a", 0.8)},
            {"path": "M0 -20 L8 -12 L0 -5 L-8 -12 Z", "fill": {"linear": 135, "stops": ["#ff8070", "#c8342a", "#5a0c14"]}, "stroke": edge("#c8342a", 0.8)},
            {"path": "M-3 -14 l3 -3", "stroke": {"color": "#ffffff", "width": 1.2}, "opacity": 0.8}]


def herbArt():
    # item 17: a sprig of a pale herb
    sh = [{"path": "M10 22 C6 10 2 -2 -8 -20", "stroke": {"color": "#3a5a2a", "width": 2}, "fill": "none"}]
    for (x, y, a, s) in ((7, 12, -40, 1), (4, 4, 40, 1), (1, -3, -40, 0.9), (-2, -10, 40, 0.85), (-5, -16, -30, 0.7), (-9, -21, 10, 0.6)):
        rot = a if a > 0 else 180 + a
        sh += [{"path": tpath("M0 0 C4 -5 12 -5 16 0 C12 5 4 5 0 0 Z", x, y, rot, s), "fill": {"linear": 90, "stops": ["#9ac07a", "#56703f", "#3a5a2a"]}, "stroke": edge("#56703f", 0.6)},
               {"path": tpath("M1 0 L14 0", x, y, rot, s), "stroke": {"color": "#c8e0a8", "width": 0.6}, "opacity": 0.7}]
    return sh

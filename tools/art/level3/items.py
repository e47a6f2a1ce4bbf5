# Level 3's items as drawn props (no glyphs): their pictures, pick-up clips, tray icons,
# the tray and the axe icons. Run by gen.py. Every picture is centred on (0, 0) and about
# 48 units across at k = 1.


def edge(c="#1a1008", w=1.2):
    return {"color": c, "width": w}


def bookArt(k=1, open_=0):
    if not open_:
        return tr([shadow(-22, 14, 44, 8, 0.4, 2),
                   {"rect": [-18, -20, 36, 36], "radius": 3, "fill": {"linear": 90, "stops": ["#7a3a52", "#5c2f4e", "#3a1a30"]}, "stroke": edge("#1e0c18")},
                   {"rect": [-18, -20, 6, 36], "radius": 2, "fill": "#2e1424"},
                   {"rect": [17, -18, 3, 32], "fill": "#f2e4c4"},
                   {"rect": [8, -4, 12, 7], "radius": 1.5, "fill": {"linear": 90, "stops": ["#e0bb6a", "#7a5a22"]}, "stroke": edge("#4a3010", 0.8)},
                   {"circle": [16, -0.5, 1.3], "fill": "#1a1008"},
                   {"circle": [2, -3, 7], "stroke": {"color": "#e0bb6a", "width": 1.2}, "fill": "none", "opacity": 0.8},
                   {"path": "M-2 -3 l4 -5 l4 5 l-4 5 z", "fill": "#e0bb6a", "opacity": 0.8}], 0, 0, k)
    return tr([shadow(-26, 14, 52, 8, 0.4, 2),
               {"path": "M-24 -14 Q-12 -19 0 -14 Q12 -19 24 -14 V14 Q12 9 0 14 Q-12 9 -24 14 Z", "fill": {"linear": 0, "stops": ["#e8d8b0", "#f8ecd0", "#cdb383", "#f8ecd0", "#e8d8b0"]}, "stroke": edge("#5c2f4e", 2)},
               {"path": "M0 -14 V14", "stroke": {"color": "#a8865a", "width": 1}},
               # lines of a hand too faded to read, the pages' edges, a ribbon
               {"path": " ".join("M%s %s q1.5 -0.6 3 0 t3 0 t3 0 t%s 0" % (x0, y, r1(2 + (y * 7 % 5) * 0.6)) for x0 in (-21, 3) for y in range(-10, 10, 3)),
                "stroke": {"color": INK, "width": 0.35}, "fill": "none", "opacity": 0.35},
               {"path": "M-24 12 Q-12 7 0 12 M-24 10.5 Q-12 5.5 0 10.5 M24 12 Q12 7 0 12 M24 10.5 Q12 5.5 0 10.5", "stroke": {"color": "#cdb383", "width": 0.4}, "fill": "none"},
               {"path": "M1 -15 l0 22 l1.5 -2 l1.5 2 l0 -22 z", "fill": "#963a2b", "opacity": 0.9}], 0, 0, k)


def scrollArt(k=1, open_=0):
    if not open_:
        return tr([shadow(-20, 10, 40, 7, 0.35, 2),
                   {"rect": [-16, -8, 32, 16], "radius": 7, "fill": {"linear": 90, "stops": ["#f8ecd0", "#d8c39a", "#a8865a"]}, "stroke": edge("#7a5a22", 1)},
                   {"ellipse": [12, -8, 8, 16], "fill": "#cdb383", "stroke": edge("#7a5a22", 1)},
                   {"rect": [-3, -9, 6, 18], "fill": "#963a2b"}, {"circle": [0, 0, 4], "fill": "#b04a36", "stroke": edge("#5a1a12", 0.8)},
                   # the seal's stamp: a ring, what the scroll hides
                   {"circle": [0, 0, 2], "stroke": {"color": "#5a1a12", "width": 0.5}, "fill": "none"},
                   {"path": "M-2.6 -2.4 a3.6 3.6 0 0 1 3 -1.4", "stroke": {"color": "#e07a66", "width": 0.5}, "fill": "none", "opacity": 0.8},
                   {"path": "M-13 -4 q8 -2 24 0 M-13 4 q10 2 24 0", "stroke": {"color": "#a8865a", "width": 0.4}, "fill": "none", "opacity": 0.7}], 0, 0, k)
    return tr([shadow(-22, 16, 44, 7, 0.35, 2),
               {"rect": [-18, -18, 36, 34], "radius": 2, "fill": {"linear": 90, "stops": ["#f8ecd0", "#e8d8b0"]}, "stroke": edge("#a8865a", 1)},
               {"rect": [-20, -21, 40, 6], "radius": 3, "fill": "#cdb383", "stroke": edge("#7a5a22", 0.8)},
               {"rect": [-20, 14, 40, 6], "radius": 3, "fill": "#cdb383", "stroke": edge("#7a5a22", 0.8)},
               # a ring drawn on it: where the ring lies
               {"circle": [0, -2, 7], "stroke": {"color": INK, "width": 1.4}, "fill": "none"},
               {"path": "M-12 10 q6 -4 12 0 t12 0", "stroke": {"color": INK, "width": 0.8}, "fill": "none", "opacity": 0.7}], 0, 0, k)


def locketArt(k=1, open_=0):
    sh = [shadow(-16, 16, 32, 6, 0.35, 2),
          {"path": "M0 -22 q4 0 4 4 M0 -22 q-4 0 -4 4", "stroke": {"color": "#e0bb6a", "width": 1.3}, "fill": "none"}]
    if not open_:
        sh += [{"circle": [0, 0, 16], "fill": {"radial": [-5, -6, 20], "stops": ["#f6dc8c", "#b88a3a", "#7a5a22"]}, "stroke": edge("#4a3010", 1.2)},
               {"circle": [0, 0, 11], "stroke": {"color": "#7a5a22", "width": 1}, "fill": "none"},
               {"path": arcDots([(13.4 * math.cos(a * math.pi / 8), 13.4 * math.sin(a * math.pi / 8), 0.55, 0.55) for a in range(16)]), "fill": "#7a5a22"},
               {"path": "M-5 2 l5 -8 l5 8 z", "fill": "#7a5a22", "opacity": 0.7},
               {"path": "M-3 1 l3 -5 l3 5", "stroke": {"color": "#f6dc8c", "width": 0.4}, "fill": "none", "opacity": 0.7},
               {"path": "M-10 -9 a14 14 0 0 1 8 -5", "stroke": {"color": "#fff1c8", "width": 0.9, "cap": "round"}, "fill": "none", "opacity": 0.6},
               {"rect": [14.5, -3, 3, 6], "radius": 1, "fill": "#7a5a22", "stroke": edge("#4a3010", 0.4)}]
    else:
        sh += [{"circle": [-11, 0, 14], "fill": {"radial": True, "stops": ["#f6dc8c", "#b88a3a"]}, "stroke": edge("#4a3010", 1)},
               {"circle": [-11, 0, 10], "fill": "#f8ecd0"},
               {"circle": [12, 0, 14], "fill": {"radial": True, "stops": ["#f6dc8c", "#b88a3a"]}, "stroke": edge("#4a3010", 1)},
               {"circle": [12, 0, 10], "fill": "#22334c"}]
        # the tile picture in small: a moon over a tower
        sh += [{"circle": [15, -4, 3], "fill": "#f2e4c4"}, {"rect": [8, -1, 5, 9], "fill": "#3a3f4b"}, {"polygon": [7.5, -1, 10.5, -5, 13.5, -1], "fill": "#963a2b"}]
    return tr(sh, 0, 0, k)


def tinderArt(k=1, open_=0):
    sh = [shadow(-20, 12, 40, 7, 0.4, 2),
          {"rect": [-18, -8, 36, 20], "radius": 2, "fill": {"linear": 90, "stops": ["#8f96a6", "#545a68", "#2a2e38"]}, "stroke": edge("#1a1e26", 1.1)},
          {"path": "M-16 -6 h32", "stroke": {"color": "#c8ced8", "width": 0.5}, "fill": "none", "opacity": 0.6},
          {"path": "M-10 6 l4 -1 M4 3 l6 2", "stroke": {"color": "#2a2e38", "width": 0.4}, "fill": "none", "opacity": 0.8},
          {"circle": [-15, 9, 0.8], "fill": "#a8aebb"}, {"circle": [15, 9, 0.8], "fill": "#a8aebb"},
          {"circle": [-6, 2, 1.4], "fill": "#963a2b", "opacity": 0.4}]
    if not open_:
        sh += [{"rect": [-19, -13, 38, 7], "radius": 2, "fill": {"linear": 90, "stops": ["#a8aebb", "#717888"]}, "stroke": edge("#1a1e26", 1)},
               {"circle": [0, -9.5, 2], "fill": "#e0bb6a"}]
    else:
        sh += [{"polygon": [-18, -8, -14, -26, 22, -26, 18, -8], "fill": {"linear": 90, "stops": ["#545a68", "#a8aebb"]}, "stroke": edge("#1a1e26", 1)},
               {"rect": [-14, -6, 28, 10], "fill": "#3a2a1a"},
               {"rect": [-10, -5, 14, 4], "radius": 1, "fill": "#cdb383"},
               {"rect": [6, -7, 6, 8], "radius": 1, "fill": "#717888"},
               {"circle": [9, -12, 3], "fill": "#ffd27a", "opacity": 0.8, "blur": 1.5}]
    return tr(sh, 0, 0, k)


def keyArt(k=1, c="#e0bb6a", bone=False):
    body = "#e8dcc0" if bone else c
    return tr([shadow(-20, 8, 40, 6, 0.35, 2),
               {"circle": [-12, 0, 8], "fill": "none", "stroke": {"color": body, "width": 4}},
               {"circle": [-12, 0, 8], "fill": "none", "stroke": {"color": shade(body, -0.5), "width": 0.8}},
               {"rect": [-5, -2, 24, 4], "radius": 1, "fill": {"linear": 90, "stops": [shade(body, 0.3), body, shade(body, -0.4)]}},
               {"rect": [13, 2, 3, 6], "fill": body}, {"rect": [17, 2, 2.5, 4], "fill": body}], 0, 0, k)


def logArt(k=1):
    # a split log: bark in ridges, the year rings on its cut end, a sprig of moss
    return tr([shadow(-24, 8, 48, 8, 0.4, 2),
               {"rect": [-22, -7, 44, 14], "radius": 6, "fill": {"linear": 90, "stops": ["#8e5e37", "#6b4429", "#2e1c12"]}, "stroke": edge("#1a1008", 1)},
               {"path": "M-19 -4 q8 -1 16 0 t16 0 M-20 0 q10 1 20 0 t14 0 M-19 4 q8 -1 18 0 t12 -0.5 M-12 -6 l6 0.5", "stroke": {"color": "#2e1c12", "width": 0.5}, "fill": "none", "opacity": 0.8},
               {"path": "M-16 -5.5 q6 -0.6 12 0 M-14 2 q8 0.6 14 0", "stroke": {"color": "#b88a5a", "width": 0.35}, "fill": "none", "opacity": 0.6},
               {"ellipse": [16, -7, 10, 14], "fill": {"radial": True, "stops": ["#e0bb6a", "#8e5e37"]}, "stroke": edge("#4a2e1c", 0.8)},
               {"ellipse": [18.5, -3, 5, 6], "stroke": {"color": "#6b4429", "width": 0.6}, "fill": "none"},
               {"ellipse": [17.3, -5, 7.4, 10], "stroke": {"color": "#8e5e37", "width": 0.35}, "fill": "none"},
               {"path": "M21 0 l3 -5 M21 0 l2.6 4", "stroke": {"color": "#4a2e1c", "width": 0.35}, "fill": "none"},
               {"path": "M-16 -2 h20 M-10 3 h22", "stroke": {"color": "#2e1c12", "width": 0.8}, "opacity": 0.7},
               {"path": "M-4 -7 l3 -6 l2 6", "fill": "#56703f", "stroke": edge("#2a3a20", 0.5)}], 0, 0, k)


def gearArt(k=1):
    sh = [shadow(-18, 14, 36, 6, 0.35, 2)]
    teeth = []
    for i in range(10):
        a = 2 * math.pi * i / 10
        teeth += [r1(15 * math.cos(a - 0.14)), r1(15 * math.sin(a - 0.14)), r1(19 * math.cos(a - 0.1)), r1(19 * math.sin(a - 0.1)),
                  r1(19 * math.cos(a + 0.1)), r1(19 * math.sin(a + 0.1)), r1(15 * math.cos(a + 0.14)), r1(15 * math.sin(a + 0.14))]
    sh += [{"polygon": teeth, "fill": {"linear": 90, "stops": ["#e0bb6a", "#b88a3a", "#7a5a22"]}, "stroke": edge("#4a3010", 0.8)},
           {"circle": [0, 0, 15], "fill": {"radial": [-4, -4, 18], "stops": ["#e0bb6a", "#b88a3a", "#7a5a22"]}},
           {"circle": [0, 0, 5], "fill": "#2a1c10"}, {"circle": [0, 0, 10], "stroke": {"color": "#7a5a22", "width": 1}, "fill": "none"}]
    return tr(sh, 0, 0, k)


def slingArt(k=1):
    return tr([shadow(-14, 18, 28, 6, 0.35, 2),
               {"path": "M-2 22 L-2 2 L-12 -16 M2 22 L2 2 L12 -16", "stroke": {"color": "#6b4429", "width": 5, "cap": "round"}, "fill": "none"},
               {"path": "M-2 22 L-2 2 L-12 -16 M2 22 L2 2 L12 -16", "stroke": {"color": "#8e5e37", "width": 2, "cap": "round"}, "fill": "none"},
               {"path": "M-12 -16 Q0 -2 12 -16", "stroke": {"color": "#5c2f4e", "width": 2}, "fill": "none"},
               {"ellipse": [-4, -11, 8, 5], "fill": "#4a2e1c"}], 0, 0, k)


def ringArt(k=1):
    return tr([shadow(-14, 10, 28, 5, 0.35, 2),
               {"ellipse": [-13, -6, 26, 16], "fill": "none", "stroke": {"color": "#e0bb6a", "width": 4}},
               {"ellipse": [-13, -6, 26, 16], "fill": "none", "stroke": {"color": "#7a5a22", "width": 0.8}},
               {"path": "M-5 -8 l5 -7 l5 7 l-5 4 z", "fill": {"linear": 90, "stops": ["#9ad0d8", "#2f6f7a"]}, "stroke": edge("#1a3a40", 0.8)},
               {"path": "M-2 -9 l2 -3", "stroke": {"color": "#ffffff", "width": 0.8}, "opacity": 0.7}], 0, 0, k)


def coinArt(k=1):
    return tr([shadow(-14, 10, 28, 5, 0.35, 2),
               {"circle": [0, 0, 13], "fill": {"radial": [-4, -4, 16], "stops": ["#f6dc8c", "#b88a3a", "#7a5a22"]}, "stroke": edge("#4a3010", 1)},
               {"circle": [0, 0, 9.5], "stroke": {"color": "#7a5a22", "width": 0.8}, "fill": "none"},
               # an owl on the coin, the statue's own sign
               {"ellipse": [-5, -6, 10, 12], "fill": "#7a5a22", "opacity": 0.8},
               {"circle": [-2, -2, 1.4], "fill": "#f6dc8c"}, {"circle": [2, -2, 1.4], "fill": "#f6dc8c"}], 0, 0, k)


def crankArt(k=1):
    return tr([shadow(-18, 12, 36, 6, 0.35, 2),
               {"path": "M-16 10 V-8 H12 V4", "stroke": {"color": "#545a68", "width": 4.5, "join": "round", "cap": "round"}, "fill": "none"},
               {"path": "M-16 10 V-8 H12 V4", "stroke": {"color": "#a8aebb", "width": 1.2, "join": "round"}, "fill": "none", "opacity": 0.6},
               {"rect": [8, 2, 8, 14], "radius": 3, "fill": {"linear": 0, "stops": ["#8e5e37", "#4a2e1c"]}, "stroke": edge("#2e1c12", 0.8)},
               {"rect": [-19, 8, 6, 6], "fill": "#3a3f4b"}], 0, 0, k)


def lanternArt(k=1):
    # a tin lantern: riveted cap and foot, glass behind its bars catching the flame
    return tr([shadow(-14, 18, 28, 6, 0.4, 2),
               {"path": "M0 -22 v-4", "stroke": {"color": "#545a68", "width": 1.5}},
               {"circle": [0, -28, 2.5], "stroke": {"color": "#717888", "width": 1.2}, "fill": "none"},
               {"polygon": [-10, -14, 10, -14, 6, -22, -6, -22], "fill": {"linear": 90, "stops": ["#717888", "#2a2e38"]}},
               {"path": "M-5.4 -21 h10.8", "stroke": {"color": "#c8ced8", "width": 0.4}, "fill": "none", "opacity": 0.6},
               {"rect": [-10, -14, 20, 28], "radius": 2, "fill": {"radial": True, "stops": ["#fffbe8", "#ffd27a", "#ff8c2a"]}, "opacity": 0.9},
               {"path": "M0 4 q-3 -5 0 -10 q3 5 0 10 z", "fill": "#fffbe8", "opacity": 0.9},
               {"path": "M-8 -11 l3 -1.6 v8 l-3 1.6 z M6 2 l2 -1 v6 l-2 1 z", "fill": "#ffffff", "opacity": 0.35},
               {"rect": [-10, -14, 20, 28], "radius": 2, "stroke": {"color": "#2a2e38", "width": 2.5}, "fill": "none"},
               {"path": "M-3 -14 v28 M3 -14 v28", "stroke": {"color": "#2a2e38", "width": 1.2}},
               {"rect": [-12, 13, 24, 5], "radius": 1.5, "fill": "#3a3f4b"},
               {"circle": [-8.5, -15.5, 0.7], "fill": "#a8aebb"}, {"circle": [8.5, -15.5, 0.7], "fill": "#a8aebb"},
               {"circle": [-9, 15.5, 0.7], "fill": "#a8aebb"}, {"circle": [9, 15.5, 0.7], "fill": "#a8aebb"},
               {"path": "M-11 13.6 h22", "stroke": {"color": "#8f96a6", "width": 0.4}, "fill": "none", "opacity": 0.7}], 0, 0, k)


def crystalArt(k=1, c="#8fd0e0"):
    return tr([shadow(-12, 14, 24, 5, 0.35, 2),
               {"polygon": [0, -20, 9, -6, 6, 16, -6, 16, -9, -6], "fill": {"linear": 0, "stops": [shade(c, 0.5), c, shade(c, -0.45)]}, "stroke": edge(shade(c, -0.7), 1)},
               {"path": "M0 -20 L0 16 M-9 -6 L0 -2 L9 -6", "stroke": {"color": "#ffffff", "width": 0.7}, "fill": "none", "opacity": 0.5},
               {"circle": [0, -4, 12], "fill": c, "opacity": 0.15, "blur": 4}], 0, 0, k)


def berryArt(k=1):
    sh = [shadow(-12, 12, 24, 5, 0.35, 2),
          {"path": "M0 -6 q2 -10 8 -12", "stroke": {"color": "#56703f", "width": 1.6}, "fill": "none"},
          {"path": "M4 -14 q6 -4 10 0 q-5 3 -10 0", "fill": "#56703f"}]
    for (x, y) in ((-6, 2), (6, 2), (0, -4), (0, 8)):
        sh += [{"circle": [x, y, 6.5], "fill": {"radial": [x - 2, y - 2, 8], "stops": ["#e06a8a", "#963a5b", "#4a1a2e"]}, "stroke": edge("#2a0c18", 0.6)},
               {"circle": [x - 2, y - 2, 1.3], "fill": "#ffffff", "opacity": 0.6}]
    return tr(sh, 0, 0, k)


def featherStoneArt(k=1):
    # the bats' gift: a moonstone
    return tr([shadow(-14, 10, 28, 6, 0.35, 2),
               {"ellipse": [-12, -10, 24, 20], "fill": {"radial": [-4, -5, 16], "stops": ["#f8f4ff", "#b8c8e8", "#5a6a8a"]}, "stroke": edge("#2a3240", 1)},
               {"path": "M-4 -2 a5 5 0 1 0 8 -5 a6 6 0 1 1 -8 5 z", "fill": "#22334c", "opacity": 0.6}], 0, 0, k)


def candleArt(k=1):
    return tr([shadow(-12, 18, 24, 5, 0.35, 2),
               {"rect": [-6, -10, 12, 28], "radius": 2, "fill": {"linear": 0, "stops": ["#f8ecd0", "#f2e4c4", "#cdb383"]}, "stroke": edge("#8a7a5a", 0.8)},
               {"path": "M-6 -8 q3 4 6 0 q3 4 6 0", "fill": "#f8ecd0"},
               {"path": "M0 -10 v-5", "stroke": {"color": INK, "width": 1}},
               {"rect": [-10, 16, 20, 4], "radius": 2, "fill": BRASS}], 0, 0, k)


def axeArt(k=1):
    # the hewing axe: ash handle with its grain and a leather grip, a bevelled iron head
    ux, uy, vx, vy = 0.5547, -0.832, 0.832, 0.5547   # along the handle, across it
    grip = " ".join("M%s %s l%s %s" % (r1(-14 + ux * t - vx * 2.6), r1(20 + uy * t - vy * 2.6), r1(vx * 5.2), r1(vy * 5.2)) for t in (3, 5, 7, 9))
    return tr([shadow(-18, 20, 36, 6, 0.4, 2),
               {"path": "M-14 20 L10 -16", "stroke": {"color": "#6b4429", "width": 5, "cap": "round"}, "fill": "none"},
               {"path": "M-14 20 L10 -16", "stroke": {"color": "#a06a3c", "width": 1.5, "cap": "round"}, "fill": "none"},
               {"path": "M-12.6 19.5 L9.6 -13.8 M-14.6 18.9 L7.8 -14.7 M-11.4 16.4 l6 -9 M-6 10.2 l8 -12", "stroke": {"color": "#3a2412", "width": 0.3}, "fill": "none", "opacity": 0.8},
               {"path": grip, "stroke": {"color": "#3a2418", "width": 1.5, "cap": "round"}, "fill": "none"},
               {"path": grip, "stroke": {"color": "#8e5e37", "width": 0.4}, "fill": "none", "opacity": 0.8},
               {"path": "M4 -22 Q22 -22 22 -4 L12 -8 L6 -14 Z", "fill": {"linear": 90, "stops": ["#d8dde8", "#8f96a6", "#545a68"]}, "stroke": edge("#2a2e38", 1)},
               # the ground bevel along the edge, nicks in it, rust where it was not oiled
               {"path": "M17 -21 Q22.5 -17 21 -6 L18.6 -7.2 Q19.6 -15 15.4 -19.6 Z", "fill": "#eef1f6", "opacity": 0.45},
               {"path": "M21.6 -14 l-1 0.6 M21.8 -10 l-1.2 0.4", "stroke": {"color": "#2a2e38", "width": 0.4}, "fill": "none"},
               {"path": "M21 -20 Q23 -12 21 -5", "stroke": {"color": "#ffffff", "width": 1}, "fill": "none", "opacity": 0.6},
               {"circle": [9.5, -13, 1.2], "fill": "#963a2b", "opacity": 0.5}, {"circle": [12.5, -10.5, 0.8], "fill": "#963a2b", "opacity": 0.45},
               {"circle": [7.4, -16.4, 1.1], "fill": {"radial": True, "stops": ["#a8aebb", "#3a3f4b"]}, "stroke": edge("#1a1e26", 0.3)}], 0, 0, k)


def axe2Art(k=1):
    # the statue's axe: a broad iron head with a brass collar
    return tr([shadow(-18, 20, 36, 6, 0.4, 2),
               {"path": "M-14 20 L10 -16", "stroke": {"color": "#2e1c12", "width": 5, "cap": "round"}, "fill": "none"},
               {"path": "M0 -26 Q24 -20 20 4 Q12 -4 4 -6 Z", "fill": {"linear": 90, "stops": ["#a8aebb", "#545a68", "#2a2e38"]}, "stroke": edge("#1a1e26", 1)},
               {"rect": [2, -16, 7, 5], "fill": BRASS, "stroke": edge("#4a3010", 0.6)}], 0, 0, k)


ART = {1: bookArt, 2: scrollArt, 3: locketArt, 4: tinderArt, 5: lambda k=1: keyArt(k), 6: logArt,
       8: lambda k=1: keyArt(k, bone=True), 9: gearArt, 10: slingArt, 12: ringArt, 13: coinArt, 14: crankArt,
       15: lanternArt, 16: crystalArt, 17: berryArt, 18: featherStoneArt, 19: candleArt}
ITEMS = [1, 2, 3, 4, 5, 6, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18, 19]


def pickGlow(r=28):
    return {"circle": [0, 0, r], "fill": {"radial": True, "stops": ["#fff1c850", "#fff1c800"]}}


# ---------------------------------------------------------------- pick-up and piece clips
# a pick-up is drawn at the size its zoom needs: k is the picture's scale in the scene
def pickup(n, k, name=None):
    nm = name or "l3Thing%d_%s" % (n, str(k).replace('.', '_'))
    if any(s["name"] == nm for s in S): return nm
    return sym(nm, [g([pickGlow(26 * k)] + ART[n](k)), g([hitArea(-26 * k, -26 * k, 52 * k, 52 * k, True)])])


# ---------------------------------------------------------------- tray icons
def disc():
    return inst("itemIcon", args={"glyph": " "})


sym("l3Obj1", [g(bookArt(0.9), span=[1, 3]), g(bookArt(0.9, 1), span=4)], frames=4, rest=True)
sym("l3Obj2", [g(scrollArt(0.95), span=1), g(scrollArt(0.9, 1), span=2)], frames=2, rest=True)
sym("l3Obj3", [g(locketArt(0.95), span=1), g(locketArt(0.85, 1), span=2)], frames=2, rest=True)
sym("l3Obj4", [g(tinderArt(0.95), span=1), g(tinderArt(0.9, 1), span=2)], frames=2, rest=True)
ICON_OBJ = {1: "l3Obj1", 2: "l3Obj2", 3: "l3Obj3", 4: "l3Obj4"}


def icon(n):
    name = "l3Icon%d" % n
    ch = [disc()]
    if n in ICON_OBJ:
        ch.append(inst(ICON_OBJ[n], name="obj%d" % n))
    elif n in ART:
        ch.append(g(ART[n](0.85)))
    if n in (16, 17, 18):
        # the count of pieces, on a brass badge at the disc's lower right
        ch += [g([{"circle": [21, 21, 11], "fill": {"radial": True, "stops": ["#f6dc8c", "#b88a3a"]}, "stroke": edge("#4a3010", 1.2)}]),
               {"name": "txt1", "text": "", "box": [10, 11, 22, 20], "font": "Noto Serif", "bold": True, "size": 15, "color": INK, "align": "center"}]
    return sym(name, ch)


sym("l3Slot", [inst("traySlot", x=-42, y=-42)])
tray = [inst("l3Slot", name="pos%d" % k, x=417.5 + 96 * (k - 1), y=52) for k in range(1, 31)]
tray += [inst(icon(n), name="stobj%d" % n, x=-300, y=52) for n in range(1, 20)]
sym("l3Storage", tray, clip=[372, 4, 476, 96])

# the axes kept outside the tray: resting on frame 1, swinging from frame 2 while the camera moves
AXE_F = 24


def axeIcon(name, art):
    ax = [inst("itemIcon", args={"glyph": " ", "size": 60}),
          g([{"circle": [0, 0, 34], "fill": {"radial": True, "stops": ["#ffd27a30", "#ffd27a00"]}}], ignorePointer=True)]
    for f in range(1, AXE_F + 1):
        rot = 0 if f == 1 else 14 * math.sin(2 * math.pi * (f - 2) / (AXE_F - 1))
        ax.append(g(art(0.95), rotation=r1(rot), span=f))
    return sym(name, ax, frames=AXE_F, rest=True)


axeIcon("l3AxeIcon1", axeArt)
axeIcon("l3AxeIcon2", axe2Art)

sym("l3CompletedLabel", [inst("banner", args={"w": 620, "h": 124}, x=-220, y=-62),
                         {"name": "txt", "text": "", "box": [-150, -44, 480, 72], "font": "Noto Serif", "bold": True, "size": 44,
                          "color": "#f6dc8c", "outline": {"color": "#4a1a12", "width": 3}}])
S[-1]["behaviour"] = "LevelCompletedLabel"

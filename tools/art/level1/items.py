# Level 1's items, drawn: each returns the shapes of one item centred on (0, 0), about 48
# units across, lit from the top left, with the thin dark edge of things the player handles.
# The same drawing is the tray icon, the pick-up in its room and the copy on the overview
# pages, only scaled, so an item looks in the tray like what was picked up.
# Run by gen.py in its namespace (shade, COL ... come from there).
import math as _im

EDGE = "#2a1c10"

def _edge(w=1.4):
    return {"color": EDGE, "width": w, "join": "round"}

def _flame(cx, by, h, w=None, cols=("#fffbe8", "#ffe08a", "#ff8c2a")):
    # a flame standing on (cx, by), h tall
    w = w or h * 0.55
    return [{"path": "M%.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f Z" % (
                cx, by, cx - w * 0.75, by - h * 0.2, cx - w * 0.2, by - h * 0.6, cx + w * 0.05, by - h,
                cx + w * 0.2, by - h * 0.55, cx + w * 0.75, by - h * 0.25, cx, by),
             "fill": {"linear": 90, "stops": list(cols)}},
            {"ellipse": [cx - w * 0.16, by - h * 0.42, w * 0.32, h * 0.38], "fill": "#ffffff", "opacity": 0.7}]

def art_candle():
    wax = "#f2e4c4"
    return [
        {"ellipse": [-20, 14, 40, 12], "fill": {"linear": 90, "stops": ["#e0bb6a", "#7a5a22"]}, "stroke": _edge()},
        {"path": "M14 18 q10 -2 8 -10 q-2 -6 -8 -4", "stroke": {"color": "#7a5a22", "width": 3}, "fill": "none"},
        {"rect": [-7, -10, 14, 28], "radius": 2, "fill": {"linear": 0, "stops": ["#fffbe8", wax, "#cdb383"]}, "stroke": _edge(1.2)},
        {"path": "M-7 -8 q3 8 0 12 M4 -9 q2 6 -1 9", "stroke": {"color": "#fffbe8", "width": 2.2}, "fill": "none"},
        {"path": "M0 -10 v-3", "stroke": {"color": "#2a1c10", "width": 1.4}},
    ] + _flame(0, -12, 14)

def art_torch():
    return [
        {"polygon": [-4, 24, 4, 24, 8, -4, -6, -4], "fill": {"linear": 0, "stops": ["#8e5e37", "#4a2e1c"]}, "stroke": _edge(1.2)},
        {"path": "M-5 6 h11 M-5.5 12 h10", "stroke": {"color": "#2e1c12", "width": 1.2}, "opacity": 0.7},
        {"rect": [-9, -10, 19, 9], "radius": 2, "fill": {"linear": 90, "stops": ["#8f96a6", "#3a3f4b"]}, "stroke": _edge(1.2)},
        {"path": "M-8 -6 h17", "stroke": {"color": "#cdb383", "width": 2}, "opacity": 0.6},
    ] + _flame(0.5, -9, 17, 15)

def art_hammer():
    return [
        {"polygon": [-16, 22, -10, 24, 8, -6, 2, -9], "fill": {"linear": 0, "stops": ["#b07a48", "#6b4429"]}, "stroke": _edge(1.2)},
        {"path": "M-11 14 l4 2", "stroke": {"color": "#4a2e1c", "width": 1.2}},
        {"polygon": [-10, -14, 12, -2, 18, -12, -4, -24], "fill": {"linear": 90, "stops": ["#b8bcc8", "#545a68"]}, "stroke": _edge()},
        {"polygon": [12, -2, 20, 2, 24, -8, 18, -12], "fill": "#3a3f4b", "stroke": _edge(1.2)},
        {"path": "M-6 -20 l18 10", "stroke": {"color": "#ffffff", "width": 1.5}, "opacity": 0.5},
    ]

def art_screwdriver():
    return [
        {"path": "M2 -2 L20 -20", "stroke": {"color": "#2a1c10", "width": 5.4, "cap": "butt"}},
        {"path": "M2 -2 L20 -20", "stroke": {"color": "#b8bcc8", "width": 3, "cap": "butt"}},
        {"polygon": [19, -23, 23, -19, 25, -23, 23, -25], "fill": "#8f96a6", "stroke": _edge(1)},
        {"path": "M-18 18 L4 -4", "stroke": {"color": "#2a1c10", "width": 13, "cap": "round"}},
        {"path": "M-18 18 L4 -4", "stroke": {"color": "#963a2b", "width": 10, "cap": "round"}},
        {"path": "M-17 13 L-1 -3", "stroke": {"color": "#d0604a", "width": 2.5, "cap": "round"}, "opacity": 0.8},
        {"path": "M-13 18 l4 -4 M-9 14 l4 -4 M-5 10 l4 -4", "stroke": {"color": "#5c1e16", "width": 1.2}, "opacity": 0.8},
    ]

def petal_path(cx, cy, ang, L, W):
    # a pointed oval along the direction ang (degrees), from its point at (cx, cy) outwards L long
    a = _im.radians(ang); ux, uy = _im.cos(a), _im.sin(a); px, py = -uy, ux
    tip = (cx + ux * L, cy + uy * L)
    c1 = (cx + ux * L * 0.2 + px * W, cy + uy * L * 0.2 + py * W); c2 = (cx + ux * L * 0.95 + px * W * 0.9, cy + uy * L * 0.95 + py * W * 0.9)
    c3 = (cx + ux * L * 0.95 - px * W * 0.9, cy + uy * L * 0.95 - py * W * 0.9); c4 = (cx + ux * L * 0.2 - px * W, cy + uy * L * 0.2 - py * W)
    return "M%.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f Z" % (cx, cy, *c1, *c2, *tip, *c3, *c4, cx, cy)

def art_pane(c):
    # a petal of stained glass in its lead came: the pieces that fill the rosette
    return [
        {"path": petal_path(0, 22, -90, 44, 22), "fill": "#2a2e38", "stroke": _edge(1.2)},
        {"path": petal_path(0, 18, -90, 36, 17), "fill": {"linear": [-14, -18, 14, 18], "stops": [shade(c, 0.6), c, shade(c, -0.45)]}},
        {"path": "M0 16 V-14", "stroke": {"color": "#2a2e38", "width": 1.6}, "opacity": 0.5},
        {"path": "M-8 4 Q-9 -8 -2 -15", "stroke": {"color": "#ffffff", "width": 2.4, "cap": "round"}, "fill": "none", "opacity": 0.6},
        {"circle": [5, 6, 2], "fill": "#ffffff", "opacity": 0.35},
    ]

def art_hook():
    return [
        {"circle": [0, -17, 6], "fill": "none", "stroke": {"color": EDGE, "width": 5.4}},
        {"circle": [0, -17, 6], "fill": "none", "stroke": {"color": "#8f96a6", "width": 3}},
        {"path": "M0 -11 V8 A9 9 0 0 1 -18 8 L-18 2", "stroke": {"color": EDGE, "width": 7.4, "cap": "round"}, "fill": "none"},
        {"path": "M0 -11 V8 A9 9 0 0 1 -18 8 L-18 2", "stroke": {"color": "#717888", "width": 5, "cap": "round"}, "fill": "none"},
        {"path": "M0 8 A9 9 0 0 0 18 8 L18 2", "stroke": {"color": EDGE, "width": 7.4, "cap": "round"}, "fill": "none"},
        {"path": "M0 8 A9 9 0 0 0 18 8 L18 2", "stroke": {"color": "#717888", "width": 5, "cap": "round"}, "fill": "none"},
        {"polygon": [-22, 4, -18, -4, -14, 4], "fill": "#717888", "stroke": _edge(1)},
        {"polygon": [14, 4, 18, -4, 22, 4], "fill": "#717888", "stroke": _edge(1)},
        {"path": "M-1.5 -9 V6", "stroke": {"color": "#c8ccd8", "width": 1.4}, "opacity": 0.8},
    ]

def art_rope():
    c = "#cdb383"; d = shade(c, -0.35)
    sh = [{"ellipse": [-22, -12, 44, 30], "fill": "none", "stroke": {"color": EDGE, "width": 9}}]
    for i, (rx, ry, dy) in enumerate(((22, 15, 3), (17, 11, 1), (12, 7, -1))):
        sh += [{"ellipse": [-rx, -ry + dy, 2 * rx, 2 * ry], "fill": "none", "stroke": {"color": EDGE, "width": 7}},
               {"ellipse": [-rx, -ry + dy, 2 * rx, 2 * ry], "fill": "none", "stroke": {"color": shade(c, -0.08 * i), "width": 5}},
               {"ellipse": [-rx, -ry + dy, 2 * rx, 2 * ry], "fill": "none", "stroke": {"color": d, "width": 1}, "opacity": 0.6}]
    sh += [{"path": "M16 10 q8 6 4 14", "stroke": {"color": EDGE, "width": 7, "cap": "round"}, "fill": "none"},
           {"path": "M16 10 q8 6 4 14", "stroke": {"color": c, "width": 5, "cap": "round"}, "fill": "none"},
           {"circle": [0, 2, 3], "fill": "#2a1c10", "opacity": 0.7}]
    return sh

ROSE = [COL[5], COL[6], COL[7], COL[8], COL[9]]

def art_rosette(s=1.0, fed=0, done=False, glow=False):
    # item 12: a round window frame of dark oak with five petal openings of empty lead came,
    # where the glass pieces go. fed: how many petals hold their glass (0 .. 5).
    R = 24 * s
    sh = [{"circle": [0, 0, R], "fill": {"linear": 90, "stops": ["#8e5e37", "#4a2e1c"]}, "stroke": _edge(1.4 * max(1, s * 0.7))},
          {"circle": [0, 0, R * 0.84], "fill": "#1a1410"}]
    for i in range(5):
        ang = -90 + 72 * i
        a = _im.radians(ang)
        cx, cy = R * 0.12 * _im.cos(a), R * 0.12 * _im.sin(a)
        if i < fed:
            c = ROSE[i]
            sh += [{"path": petal_path(cx, cy, ang, R * 0.68, R * 0.3), "fill": {"linear": 90, "stops": [shade(c, 0.55), c, shade(c, -0.35)]}},
                   {"path": petal_path(cx, cy, ang, R * 0.68, R * 0.3), "fill": "none", "stroke": {"color": "#2a2e38", "width": max(1.2, R * 0.07)}}]
        else:
            sh += [{"path": petal_path(cx, cy, ang, R * 0.68, R * 0.3), "fill": {"linear": 90, "stops": ["#2f4a66", "#0d1320"]}},
                   {"path": petal_path(cx, cy, ang, R * 0.68, R * 0.3), "fill": "none", "stroke": {"color": "#8f96a6", "width": max(1.2, R * 0.07)}}]
    sh += [{"circle": [0, 0, R * 0.84], "fill": "none", "stroke": {"color": "#b88a3a", "width": max(1, R * 0.05)}, "opacity": 0.8},
           {"circle": [0, 0, R * 0.18], "fill": {"radial": True, "stops": ["#fff1c8", "#e0bb6a"]} if done else {"linear": 90, "stops": ["#e0bb6a", "#7a5a22"]},
            "stroke": _edge(max(1, R * 0.05))}]
    for i in range(5):
        a = _im.radians(-54 + 72 * i)
        sh.append({"circle": [R * 0.92 * _im.cos(a), R * 0.92 * _im.sin(a), max(1.2, R * 0.05)], "fill": "#e0bb6a"})
    sh.append({"path": "M%.1f %.1f A%.1f %.1f 0 0 1 %.1f %.1f" % (-R * 0.7, -R * 0.45, R * 0.82, R * 0.82, -R * 0.1, -R * 0.82),
               "stroke": {"color": "#ffffff", "width": max(1, R * 0.06)}, "fill": "none", "opacity": 0.35})
    if glow:
        sh.append({"circle": [0, 0, R * 1.25], "fill": {"radial": True, "stops": ["#fff1c800", "#fff1c860", "#fff1c800"]}})
    return sh

def art_crystal():
    # item 13: the clear crystal the finished rosette gives: a cut stone that throws colours
    return [
        {"polygon": [-18, -8, -10, -18, 10, -18, 18, -8, 0, 22], "fill": {"linear": [-18, -18, 18, 22], "stops": ["#ffffff", "#cfe6f4", "#8fb6d8"]}, "stroke": _edge(1.4)},
        {"polygon": [-18, -8, 18, -8, 10, -18, -10, -18], "fill": {"linear": 90, "stops": ["#ffffff", "#dceef8"]}},
        {"path": "M-18 -8 H18 M-10 -18 L-6 -8 L0 22 L6 -8 L10 -18 M-6 -8 L0 -18 L6 -8", "stroke": {"color": "#5a7a9a", "width": 1}, "fill": "none", "opacity": 0.8},
        {"polygon": [-6, -8, 0, 22, -18, -8], "fill": COL[7], "opacity": 0.25},
        {"polygon": [6, -8, 18, -8, 0, 22], "fill": COL[6], "opacity": 0.22},
        {"polygon": [-6, -8, 6, -8, 0, 22], "fill": COL[5], "opacity": 0.2},
        {"path": "M-13 -12 l5 -3", "stroke": {"color": "#ffffff", "width": 2, "cap": "round"}},
        {"path": "M20 -22 l2 -5 l2 5 l5 2 l-5 2 l-2 5 l-2 -5 l-5 -2 Z", "fill": "#fffbe8"},
    ]

def art_lantern(s=1.0):
    # item 14: an iron hand lantern whose glass holds the fire of many colours
    return [
        {"path": "M-9 -16 A9 9 0 0 1 9 -16", "stroke": {"color": EDGE, "width": 5}, "fill": "none"},
        {"path": "M-9 -16 A9 9 0 0 1 9 -16", "stroke": {"color": "#8f96a6", "width": 2.6}, "fill": "none"},
        {"polygon": [-14, -10, 14, -10, 8, -17, -8, -17], "fill": {"linear": 90, "stops": ["#717888", "#2a2e38"]}, "stroke": _edge(1.2)},
        {"rect": [-12, -10, 24, 26], "radius": 2, "fill": {"radial": [0, 4, 16], "stops": ["#fffbe8", "#ffe08a", COL[9], COL[6]]}, "stroke": _edge(1.4)},
        {"path": "M0 12 C-6 8 -5 2 -1 -5 C0 0 4 2 3 -3 C7 3 6 9 0 12 Z", "fill": {"linear": 0, "stops": [COL[7], COL[8], COL[5], COL[6]]}},
        {"path": "M-4 -10 V16 M4 -10 V16", "stroke": {"color": "#2a2e38", "width": 2}},
        {"polygon": [-15, 16, 15, 16, 11, 23, -11, 23], "fill": {"linear": 90, "stops": ["#717888", "#2a2e38"]}, "stroke": _edge(1.2)},
        {"path": "M-10 -7 v18", "stroke": {"color": "#ffffff", "width": 1.6}, "opacity": 0.5},
    ]

def art_key(c="#e0bb6a", big=False):
    # item 15 a small brass key; item 17 (big) the old iron key of the door, its bow worked in rings
    if not big:
        return [
            {"circle": [-12, -10, 10], "fill": {"linear": 90, "stops": [shade(c, 0.3), shade(c, -0.45)]}, "stroke": _edge(1.4)},
            {"circle": [-12, -10, 4], "fill": "#1a1410", "stroke": _edge(1)},
            {"polygon": [-6, -5, -3, -8, 20, 15, 17, 18], "fill": {"linear": 90, "stops": [shade(c, 0.2), shade(c, -0.4)]}, "stroke": _edge(1.2)},
            {"polygon": [12, 10, 17, 5, 22, 10, 17, 15], "fill": shade(c, -0.2), "stroke": _edge(1.1)},
            {"polygon": [6, 4, 10, 0, 13, 3, 9, 7], "fill": shade(c, -0.2), "stroke": _edge(1.1)},
            {"path": "M-18 -15 a7 7 0 0 1 8 -3", "stroke": {"color": "#ffffff", "width": 1.6}, "fill": "none", "opacity": 0.6},
        ]
    c = "#717888"
    return [
        {"circle": [-16, -14, 9], "fill": "none", "stroke": {"color": EDGE, "width": 6.4}},
        {"circle": [-16, -14, 9], "fill": "none", "stroke": {"color": c, "width": 4}},
        {"circle": [-8, -20, 5], "fill": "none", "stroke": {"color": EDGE, "width": 4.8}},
        {"circle": [-8, -20, 5], "fill": "none", "stroke": {"color": c, "width": 2.6}},
        {"circle": [-21, -6, 5], "fill": "none", "stroke": {"color": EDGE, "width": 4.8}},
        {"circle": [-21, -6, 5], "fill": "none", "stroke": {"color": c, "width": 2.6}},
        {"path": "M-9 -7 L20 22", "stroke": {"color": EDGE, "width": 6.4, "cap": "round"}},
        {"path": "M-9 -7 L20 22", "stroke": {"color": c, "width": 4, "cap": "round"}},
        {"polygon": [10, 12, 16, 6, 24, 14, 22, 16, 19, 13, 17, 15, 20, 18, 18, 20], "fill": c, "stroke": _edge(1.2)},
        {"path": "M-6 -6 l5 5", "stroke": {"color": "#c8ccd8", "width": 1.4}},
        {"circle": [-16, -14, 2.5], "fill": "#963a2b", "opacity": 0.6},
    ]

def art_wrench():
    # item 16: an iron spanner, its open jaw up and to the right
    c = "#8f96a6"
    cx, cy, r = 13, -13, 11
    ax, ay = 0.7071, -0.7071          # the jaw opens this way
    px, py = 0.7071, 0.7071
    pts = []
    # outline: from the jaw's right lip round the head to its left lip, then into the notch
    def on(t): return (cx + r * _im.cos(t), cy + r * _im.sin(t))
    a0 = _im.atan2(ay, ax); half = _im.asin(4.2 / r)
    steps = 14
    for i in range(steps + 1):
        t = a0 + half + (2 * _im.pi - 2 * half) * i / steps
        pts.append(on(t))
    inner = [(cx + ax * 1.5 - px * 4.2, cy + ay * 1.5 - py * 4.2), (cx + ax * 1.5 + px * 4.2, cy + ay * 1.5 + py * 4.2)]
    d = "M%.1f %.1f " % pts[0] + " ".join("L%.1f %.1f" % q for q in pts[1:]) + " L%.1f %.1f L%.1f %.1f Z" % (inner[0] + inner[1])
    return [
        {"path": "M-13 13 L8 -8", "stroke": {"color": EDGE, "width": 10.4, "cap": "round"}},
        {"path": "M-13 13 L8 -8", "stroke": {"color": c, "width": 8, "cap": "round"}},
        {"path": "M-12 9 L5 -8", "stroke": {"color": "#d8dde8", "width": 1.6}, "opacity": 0.8},
        {"path": d, "fill": {"linear": 90, "stops": ["#b8bcc8", "#717888"]}, "stroke": _edge(1.4)},
        {"circle": [-15, 15, 8], "fill": {"linear": 90, "stops": ["#b8bcc8", "#717888"]}, "stroke": _edge(1.4)},
        {"circle": [-15, 15, 3.2], "fill": "#2a2e38"},
        {"path": "M6 -17 a9 9 0 0 1 6 -5", "stroke": {"color": "#ffffff", "width": 1.6}, "fill": "none", "opacity": 0.6},
    ]

def item_art(n):
    if n in COL: return art_pane(COL[n])
    return {1: art_candle, 2: art_torch, 3: art_hammer, 4: art_screwdriver, 10: art_hook, 11: art_rope,
            12: art_rosette, 13: art_crystal, 14: art_lantern, 15: art_key, 16: art_wrench,
            17: lambda: art_key(big=True)}[n]()

# ---- scenery props drawn in the same hand (top-left origin unless said) ----

def saw(x, y, w=150):
    # a hand saw hung by its handle: (x, y) the handle's top left
    k = w / 150.0
    return [{"path": "M%.1f %.1f h%.1f v%.1f q%.1f %.1f %.1f %.1f z" % (x + 10 * k, y + 34 * k, 120 * k, 24 * k, -30 * k, 12 * k, -120 * k, 24 * k),
             "fill": {"linear": 90, "stops": ["#d8dde8", "#8f96a6"]}, "stroke": _edge(1.2)},
            {"path": " ".join("M%.1f %.1f l%.1f %.1f l%.1f %.1f" % (x + (16 + 8 * i) * k, y + (58 - i * 0.22) * k + (i * 0.5 * k), 4 * k, 5 * k, 4 * k, -5 * k) for i in range(13)),
             "stroke": {"color": "#545a68", "width": 1.2}, "fill": "none"},
            {"path": "M%.1f %.1f h%.1f" % (x + 20 * k, y + 40 * k, 100 * k), "stroke": {"color": "#ffffff", "width": 1.4}, "opacity": 0.5},
            {"path": "M%.1f %.1f h%.1f a%.1f %.1f 0 0 1 0 %.1f h%.1f z" % (x, y + 20 * k, 30 * k, 18 * k, 18 * k, 44 * k, -30 * k),
             "fill": {"linear": 90, "stops": ["#b07a48", "#6b4429"]}, "stroke": _edge(1.4)},
            {"ellipse": [x + 8 * k, y + 30 * k, 24 * k, 22 * k], "fill": "#1a1410"},
            {"circle": [x + 20 * k, y + 18 * k, 3 * k], "fill": "#717888"}]

def clamp(x, y, s=1.0):
    # an iron C-clamp hanging on a peg: (x, y) its top left, about 70 x 90
    k = s
    return [{"path": "M%.1f %.1f h%.1f a%.1f %.1f 0 0 1 %.1f %.1f v%.1f a%.1f %.1f 0 0 1 %.1f %.1f h%.1f v%.1f h%.1f a%.1f %.1f 0 0 0 %.1f %.1f v%.1f a%.1f %.1f 0 0 0 %.1f %.1f h%.1f z" % (
                x + 30 * k, y, 14 * k, 16 * k, 16 * k, 16 * k, 16 * k, 42 * k, 16 * k, 16 * k, -16 * k, 16 * k, -14 * k, -12 * k, 12 * k, 6 * k, 6 * k, 6 * k, -6 * k, -42 * k, 6 * k, 6 * k, -6 * k, -6 * k, -12 * k),
             "fill": {"linear": 0, "stops": ["#545a68", "#2a2e38"]}, "stroke": _edge(1.4)},
            {"rect": [x + 8 * k, y + 34 * k, 38 * k, 6 * k], "fill": "#8f96a6", "stroke": _edge(1)},
            {"rect": [x + 40 * k, y + 28 * k, 8 * k, 18 * k], "fill": "#717888", "stroke": _edge(1)},
            {"path": "M%.1f %.1f v%.1f" % (x + 4 * k, y + 22 * k, 30 * k), "stroke": {"color": "#963a2b", "width": 6 * k, "cap": "round"}},
            {"path": "M%.1f %.1f h%.1f" % (x + 34 * k, y + 3 * k, 12 * k), "stroke": {"color": "#8f96a6", "width": 1.4}, "opacity": 0.7}]

def amphora(x, y, h=80, c="#963a2b"):
    # a clay amphora with two handles, standing on (x, y) its foot's centre
    w = h * 0.56
    return [floorShadow(x - w * 0.55, y - 6, w * 1.1, 14, 0.5),
            {"path": "M%.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f" % (x - w * 0.2, y - h * 0.86, x - w * 0.62, y - h * 0.86, x - w * 0.62, y - h * 0.62, x - w * 0.4, y - h * 0.6),
             "stroke": {"color": shade(c, -0.4), "width": h * 0.05}, "fill": "none"},
            {"path": "M%.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f" % (x + w * 0.2, y - h * 0.86, x + w * 0.62, y - h * 0.86, x + w * 0.62, y - h * 0.62, x + w * 0.4, y - h * 0.6),
             "stroke": {"color": shade(c, -0.4), "width": h * 0.05}, "fill": "none"},
            {"path": "M%.1f %.1f H%.1f V%.1f C%.1f %.1f %.1f %.1f %.1f %.1f L%.1f %.1f H%.1f L%.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f Z" % (
                x - w * 0.16, y - h, x + w * 0.16, y - h * 0.82, x + w * 0.62, y - h * 0.7, x + w * 0.55, y - h * 0.3, x + w * 0.12, y - h * 0.1,
                x + w * 0.2, y, x - w * 0.2, x - w * 0.12, y - h * 0.1, x - w * 0.55, y - h * 0.3, x - w * 0.62, y - h * 0.7, x - w * 0.16, y - h * 0.82),
             "fill": {"linear": 0, "stops": [shade(c, 0.2), c, shade(c, -0.55)]}},
            {"rect": [x - w * 0.22, y - h - 3, w * 0.44, 5], "radius": 2, "fill": shade(c, -0.25)},
            {"path": "M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (x - w * 0.48, y - h * 0.55, x, y - h * 0.48, x + w * 0.48, y - h * 0.55), "stroke": {"color": "#2a1c10", "width": 2}, "fill": "none", "opacity": 0.5},
            {"path": "M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (x - w * 0.5, y - h * 0.45, x, y - h * 0.38, x + w * 0.5, y - h * 0.45), "stroke": {"color": "#e0bb6a", "width": 1.5}, "fill": "none", "opacity": 0.5},
            {"ellipse": [x - w * 0.38, y - h * 0.66, w * 0.14, h * 0.3], "fill": "#ffffff", "opacity": 0.14},
            {"path": "M%.1f %.1f l%.1f %.1f l%.1f %.1f" % (x + w * 0.2, y - h * 0.75, w * 0.06, h * 0.08, -w * 0.04, h * 0.06), "stroke": {"color": "#1a1008", "width": 1}, "fill": "none", "opacity": 0.6}]

def openBook(x, y, w=110):
    # an open book lying on a table top, seen from a little above; (x, y) the spine's foot
    h = w * 0.3
    return [floorShadow(x - w * 0.55, y - h * 0.3, w * 1.1, h * 0.7, 0.45),
            {"path": "M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Z" % (x, y, x - w * 0.52, y - h * 0.15, x - w * 0.46, y - h, x, y - h * 0.85, x + w * 0.46, y - h, x + w * 0.52, y - h * 0.15),
             "fill": "#5c2f4e", "stroke": _edge(1.2)},
            {"path": "M%.1f %.1f Q%.1f %.1f %.1f %.1f L%.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (x, y - 4, x - w * 0.25, y - h * 0.25, x - w * 0.47, y - h * 0.2, x - w * 0.42, y - h * 1.05, x - w * 0.2, y - h * 1.12, x, y - h * 0.92),
             "fill": {"linear": 0, "stops": ["#cdb383", "#f2e4c4"]}},
            {"path": "M%.1f %.1f Q%.1f %.1f %.1f %.1f L%.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (x, y - 4, x + w * 0.25, y - h * 0.25, x + w * 0.47, y - h * 0.2, x + w * 0.42, y - h * 1.05, x + w * 0.2, y - h * 1.12, x, y - h * 0.92),
             "fill": {"linear": 0, "stops": ["#f8ecd0", "#cdb383"]}},
            {"path": " ".join("M%.1f %.1f q%.1f %.1f %.1f %.1f" % (x - w * 0.38, y - h * (0.82 - 0.14 * i), w * 0.15, -h * 0.08, w * 0.32, -h * 0.02) for i in range(4)),
             "stroke": {"color": "#6e6152", "width": 1}, "fill": "none", "opacity": 0.6},
            {"path": " ".join("M%.1f %.1f q%.1f %.1f %.1f %.1f" % (x + w * 0.06, y - h * (0.84 - 0.14 * i), w * 0.15, -h * 0.06, w * 0.32, h * 0.02) for i in range(4)),
             "stroke": {"color": "#6e6152", "width": 1}, "fill": "none", "opacity": 0.6},
            {"path": "M%.1f %.1f V%.1f" % (x, y - 4, y - h * 0.9), "stroke": {"color": "#6e6152", "width": 1.2}}]

def scroll(x, y, w=60):
    # a rolled letter tied with a red tape, lying on (x, y) its top left
    return [{"rect": [x, y, w, w * 0.22], "radius": w * 0.11, "fill": {"linear": 90, "stops": ["#f8ecd0", "#cdb383"]}, "stroke": _edge(1)},
            {"ellipse": [x - 3, y - 1, 8, w * 0.24], "fill": "#d8c39a", "stroke": _edge(1)},
            {"rect": [x + w * 0.42, y - 1, 6, w * 0.24], "fill": "#963a2b"}]

def jug(x, y, h=50, c="#8f7a5a"):
    # a stoneware jug standing on (x, y)
    w = h * 0.7
    return [floorShadow(x - w * 0.55, y - 6, w * 1.1, 12, 0.5),
            {"path": "M%.1f %.1f c%.1f %.1f %.1f %.1f %.1f %.1f" % (x + w * 0.3, y - h * 0.85, w * 0.4, -h * 0.05, w * 0.45, h * 0.35, w * 0.12, h * 0.5),
             "stroke": {"color": shade(c, -0.4), "width": 4}, "fill": "none"},
            {"path": "M%.1f %.1f H%.1f C%.1f %.1f %.1f %.1f %.1f %.1f H%.1f C%.1f %.1f %.1f %.1f %.1f %.1f Z" % (
                x - w * 0.25, y - h, x + w * 0.25, x + w * 0.2, y - h * 0.7, x + w * 0.62, y - h * 0.45, x + w * 0.38, y, x - w * 0.38, x - w * 0.62, y - h * 0.45, x - w * 0.2, y - h * 0.7, x - w * 0.25, y - h),
             "fill": {"linear": 0, "stops": [shade(c, 0.25), c, shade(c, -0.5)]}},
            {"path": "M%.1f %.1f H%.1f" % (x - w * 0.45, y - h * 0.4, x + w * 0.45), "stroke": {"color": "#2f4a66", "width": 2}, "opacity": 0.6}]

def batShape(x, y, k=1.0, c="#1a1410"):
    # a bat with its wings spread, 70 k across, its body at (x, y)
    wing = ((-8, -10, -22, -14, -34, -8), (6, 2, 8, 8, 6, 12), (6, -4, 12, -2, 14, 4), (4, -6, 10, -8, 14, -8))
    def side(sx):
        return " ".join("c" + " ".join("%.1f" % (v * k * (sx if j % 2 == 0 else 1)) for j, v in enumerate(seg)) for seg in wing) + " z"
    d = "M%.1f %.1f %s M%.1f %.1f %s" % (x, y, side(1), x, y, side(-1))
    return [{"path": d, "fill": c},
            {"ellipse": [x - 5 * k, y - 8 * k, 10 * k, 16 * k], "fill": c},
            {"polygon": [x - 5 * k, y - 5 * k, x - 5 * k, y - 12 * k, x - 1 * k, y - 7 * k], "fill": c},
            {"polygon": [x + 5 * k, y - 5 * k, x + 5 * k, y - 12 * k, x + 1 * k, y - 7 * k], "fill": c}]

def roundWeb(cx, cy, r, o=0.5):
    # a whole web hung in the open, r across its spokes
    sh = []
    for i in range(8):
        a = _im.radians(22.5 + 45 * i)
        sh.append({"path": "M%.1f %.1f L%.1f %.1f" % (cx, cy, cx + r * _im.cos(a), cy + r * _im.sin(a)), "stroke": {"color": "#d8dde8", "width": 1}, "opacity": o})
    for rr in (0.25, 0.5, 0.75, 0.98):
        pts = [(cx + r * rr * _im.cos(_im.radians(22.5 + 45 * i)), cy + r * rr * _im.sin(_im.radians(22.5 + 45 * i))) for i in range(9)]
        d = "M%.1f %.1f " % pts[0] + " ".join("Q%.1f %.1f %.1f %.1f" % (cx + (p[0] - cx) * 0.8 + (q[0] - cx) * 0.1, cy + (p[1] - cy) * 0.8 + (q[1] - cy) * 0.1, q[0], q[1]) for p, q in zip(pts, pts[1:]))
        sh.append({"path": d, "stroke": {"color": "#d8dde8", "width": 0.9}, "fill": "none", "opacity": o * 0.85})
    return sh

def spiderEmblem(cx, cy, r=30, c="#e0bb6a", dark="#4a2e1c"):
    # a spider in its web over a flame, cut into brass: the lock's maker's mark
    sh = [{"circle": [cx, cy, r], "fill": {"linear": 90, "stops": [shade(c, 0.15), shade(c, -0.45)]}, "stroke": _edge(1.4)},
          {"circle": [cx, cy, r * 0.86], "fill": "none", "stroke": {"color": dark, "width": 1.2}, "opacity": 0.7}]
    for i in range(8):
        a = _im.radians(22.5 * i * 2)
        sh.append({"path": "M%.1f %.1f L%.1f %.1f" % (cx, cy - r * 0.1, cx + r * 0.8 * _im.cos(a), cy - r * 0.1 + r * 0.8 * _im.sin(a)), "stroke": {"color": dark, "width": 0.9}, "opacity": 0.6})
    for rr in (0.3, 0.55, 0.78):
        sh.append({"circle": [cx, cy - r * 0.1, r * rr], "fill": "none", "stroke": {"color": dark, "width": 0.8}, "opacity": 0.5})
    k = r / 30.0
    legs = " ".join("M%.1f %.1f l%.1f %.1f l%.1f %.1f" % (cx, cy - 6 * k, sx * 9 * k, dy * k, sx * 4 * k, (dy + 4) * k) for sx in (-1, 1) for dy in (-8, -3, 2, 6))
    sh += [{"path": legs, "stroke": {"color": dark, "width": 1.8 * k}, "fill": "none"},
           {"ellipse": [cx - 4 * k, cy - 10 * k, 8 * k, 10 * k], "fill": dark}, {"circle": [cx, cy - 12 * k, 3 * k], "fill": dark}]
    sh += [{"path": "M%.1f %.1f c%.1f %.1f %.1f %.1f %.1f %.1f c%.1f %.1f %.1f %.1f %.1f %.1f c%.1f %.1f %.1f %.1f %.1f %.1f z" % (
                cx, cy + 22 * k, -9 * k, -2 * k, -8 * k, -10 * k, -3 * k, -16 * k, 1 * k, 5 * k, 4 * k, 5 * k, 3 * k, -1 * k, 2 * k, 4 * k, 9 * k, 9 * k, 0, 17 * k),
            "fill": "#963a2b", "opacity": 0.9}]
    return sh

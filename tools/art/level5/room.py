# Level 5's room: the plank wall, floor and window, and the detail helpers (grain, knots,
# nails, bevels, rivets) the props share. Run by gen.py before bow.py, props.py, scene.py.

# ---------------------------------------------------------------- the room
def hsh(*v):
    # a steady pseudo-random 0..1 for a plank, a knot, a board
    x = math.sin(sum(a * b for a, b in zip(v, (12.9898, 78.233, 37.719))) + 0.5) * 43758.5453
    return x - math.floor(x)


WALL_H = 540
KNOTS = {}


def plankGrain(x, w, y0, y1, i):
    # a few wavy grain lines down a plank, bending round its knots; one path for them all
    knots = KNOTS[i]
    dark, light = [], []
    for j in range(5):
        gx = x + w * (0.12 + 0.19 * j + 0.05 * hsh(i, j))
        pts = []
        y = y0
        while y <= y1:
            dx = 0.9 * math.sin(y / (23 + 7 * hsh(i, j, 1)) + j)
            for (kx, ky, kr) in knots:
                d = gx - kx
                if abs(d) < kr * 3.2:
                    dx += (kr * 1.6 if d >= 0 else -kr * 1.6) * math.exp(-((y - ky) / (kr * 2.4)) ** 2) * (1 - abs(d) / (kr * 3.2))
            pts.append((r1(gx + dx), r1(y)))
            y += 12
        d = "M%s %s" % pts[0] + "".join(" L%s %s" % p for p in pts[1:])
        (dark if j % 2 == 0 else light).append(d)
    return [{"path": " ".join(dark), "stroke": {"color": "#1a1008", "width": 0.35}, "fill": "none", "opacity": 0.6},
            {"path": " ".join(light), "stroke": {"color": "#c89a6a", "width": 0.3}, "fill": "none", "opacity": 0.25}]


def knotArt(kx, ky, kr):
    return [{"ellipse": [r1(kx - kr), r1(ky - kr * 1.5), r1(2 * kr), r1(3 * kr)],
             "fill": {"radial": True, "stops": ["#1a1008", "#3a2414", "#5a3a22"]}, "opacity": 0.85},
            {"ellipse": [r1(kx - kr * 1.6), r1(ky - kr * 2.4), r1(3.2 * kr), r1(4.8 * kr)], "fill": "none",
             "stroke": {"color": "#2e1c12", "width": 0.3}, "opacity": 0.5}]


def nailHead(x, y, r=0.9):
    return [{"circle": [r1(x + 0.3), r1(y + 0.4), r1(r)], "fill": "#000000", "opacity": 0.35},
            {"circle": [r1(x), r1(y), r1(r)], "fill": {"radial": True, "stops": ["#a8aebb", "#545a68", "#2a2e38"]}}]


def bevel(x, y, w, h, c, rad=1.0, e=0.5):
    # a timber or metal face lit from the top left: body, a lit top-left lip and a dark bottom-right one
    return [{"rect": [r1(x), r1(y), r1(w), r1(h)], "radius": rad, "fill": {"linear": 90, "stops": [shade(c, 0.18), c, shade(c, -0.3)]}, "stroke": edge(shade(c, -0.7), e)},
            {"path": "M%s %s V%s H%s" % (r1(x + e), r1(y + h - e), r1(y + e), r1(x + w - e)), "stroke": {"color": shade(c, 0.45), "width": r1(e * 1.2)}, "fill": "none", "opacity": 0.7},
            {"path": "M%s %s V%s H%s" % (r1(x + w - e), r1(y + e), r1(y + h - e), r1(x + e)), "stroke": {"color": shade(c, -0.55), "width": r1(e * 1.2)}, "fill": "none", "opacity": 0.7}]


def rivet(x, y, r=0.7, c="#717888"):
    return [{"circle": [r1(x + 0.25), r1(y + 0.3), r1(r)], "fill": "#000000", "opacity": 0.4},
            {"circle": [r1(x), r1(y), r1(r)], "fill": {"radial": [r1(x - r * 0.3), r1(y - r * 0.3), r1(r * 1.2)], "stops": [shade(c, 0.6), c, shade(c, -0.5)]}}]


def woodGrain(x, y, w, h, i, horiz=True, o=0.45, n=4):
    # a board's grain lines (one path), running along it
    ls = []
    for j in range(n):
        if horiz:
            gy = y + h * (j + 0.5 + 0.3 * (hsh(i, j) - 0.5)) / n
            ls.append("M%s %s" % (r1(x + 0.5), r1(gy)) + "".join(" L%s %s" % (r1(x + w * t / 8), r1(gy + 0.25 * h / n * math.sin(t * 1.3 + j + i))) for t in range(1, 9)))
        else:
            gx = x + w * (j + 0.5 + 0.3 * (hsh(i, j) - 0.5)) / n
            ls.append("M%s %s" % (r1(gx), r1(y + 0.5)) + "".join(" L%s %s" % (r1(gx + 0.25 * w / n * math.sin(t * 1.3 + j + i)), r1(y + h * t / 8)) for t in range(1, 9)))
    return [{"path": " ".join(ls), "stroke": {"color": "#1a1008", "width": r1(max(0.15, min(w, h) * 0.012))}, "fill": "none", "opacity": o}]


def circlesPath(pts, r):
    return " ".join("M%s %s a%s %s 0 1 0 %s 0 a%s %s 0 1 0 %s 0 z" % (r1(x - r), r1(y), r, r, r1(2 * r), r, r, r1(-2 * r)) for (x, y) in pts)


def nailField(pts, r):
    # many nail heads as three shapes: their shadows, the heads, the glints
    return [{"path": circlesPath([(x + 0.3, y + 0.4) for (x, y) in pts], r), "fill": "#000000", "opacity": 0.35},
            {"path": circlesPath(pts, r), "fill": "#3a3f4b"},
            {"path": circlesPath([(x - r * 0.25, y - r * 0.25) for (x, y) in pts], r1(r * 0.55)), "fill": "#8f96a6", "opacity": 0.8}]


def roomArt():
    sh = []
    wallNails, floorNails = [], []
    # plank wall: each plank its tone, a rubbed lighter edge, grain and a knot or two, nailed to the rails
    for i in range(34):
        x = i * 38
        n = 1 + (hsh(i, 2) > 0.55)
        KNOTS[i] = [(r1(x + 8 + 22 * hsh(i, k, 3)), r1(60 + 440 * hsh(i, k, 4)), r1(1.6 + 1.8 * hsh(i, k, 5))) for k in range(n)]
    for i in range(34):
        x = i * 38
        c = shade(WOOD, -0.28 + 0.06 * math.sin(i * 1.7) + 0.05 * hsh(i, 9))
        sh.append({"rect": [x, 0, 38, WALL_H], "fill": {"linear": 0, "stops": [shade(c, 0.14), c, c, shade(c, -0.32)]}})
        sh += plankGrain(x, 38, 0, WALL_H, i)
        for k in KNOTS[i]: sh += knotArt(*k)
        sh.append({"rect": [x + 0.3, 0, 1.1, WALL_H], "fill": shade(c, 0.3), "opacity": 0.35})
        sh.append({"rect": [x + 36.4, 0, 1.6, WALL_H], "fill": "#120a06", "opacity": 0.8})
        for ny in (45.5, 205.5):
            wallNails += [(x + 9, ny), (x + 29, ny)]
    sh += nailField(wallNails, 0.9)
    # the moon's cold pool below the window and the lantern's warm one by the door
    sh.append({"rect": [0, 0, 1280, WALL_H], "fill": {"radial": [590, 200, 720], "stops": ["#fff1c818", "#0d132040", "#0d132090"]}})
    sh.append({"ellipse": [380, 150, 420, 420], "fill": {"radial": True, "stops": ["#9fb6d640", "#9fb6d600"]}})
    sh.append({"ellipse": [830, 230, 360, 360], "fill": {"radial": True, "stops": ["#ffb34740", "#ffb34700"]}})
    # floor boards, far edge at the top
    sh.append({"rect": [0, 536, 1280, 264], "fill": {"linear": 90, "stops": ["#2e1c12", "#4a2e1c", "#3a2414", "#2e1c12"]}})
    y, row = 540, 0
    while y < 800:
        bh = 14 + row * 2.2
        c = shade("#4a2e1c", -0.12 + 0.14 * hsh(row, 7))
        sh.append({"rect": [0, r1(y), 1280, r1(bh)], "fill": {"linear": 90, "stops": [shade(c, 0.1), c, shade(c, -0.2)]}, "opacity": 0.75})
        sh.append({"rect": [0, r1(y + bh - 0.9), 1280, 0.9], "fill": "#120a06", "opacity": 0.8})
        sh.append({"rect": [0, r1(y), 1280, 0.5], "fill": "#a8744a", "opacity": 0.25})
        lines = []
        for j in range(3):
            gy = y + bh * (0.25 + 0.25 * j)
            lines.append("M0 %s" % r1(gy) + "".join(" L%d %s" % (xx, r1(gy + 0.6 * math.sin(xx / 37 + j + row))) for xx in range(40, 1281, 40)))
        sh.append({"path": " ".join(lines), "stroke": {"color": "#1a1008", "width": 0.3}, "fill": "none", "opacity": 0.4})
        # board ends, staggered, with their nails
        off = 300 * hsh(row, 8)
        ends = []
        xe = off
        while xe < 1280:
            ends.append("M%s %s v%s" % (r1(xe), r1(y), r1(bh)))
            floorNails += [(xe - 4, y + bh * 0.3), (xe - 4, y + bh * 0.7)]
            xe += 260 + 140 * hsh(row, xe)
        sh.append({"path": " ".join(ends), "stroke": {"color": "#120a06", "width": 0.9}, "fill": "none", "opacity": 0.8})
        y += bh
        row += 1
    sh += nailField(floorNails, 0.7)
    sh.append({"ellipse": [300, 520, 760, 220], "fill": {"radial": True, "stops": ["#ffd27a22", "#ffd27a00"]}})
    # skirting board and its shadow on the floor
    sh.append({"rect": [0, 526, 1280, 14], "fill": {"linear": 90, "stops": ["#6b4429", "#4a2e1c", "#2e1c12"]}})
    sh.append({"rect": [0, 526, 1280, 0.8], "fill": "#a8744a", "opacity": 0.5})
    sh.append({"rect": [0, 540, 1280, 5], "fill": {"linear": 90, "stops": ["#000000a0", "#00000000"]}})
    return sh


def rafter(y, x0, x1):
    # a squared beam: lit top face, grain along it, checks, pegs, and its shadow on the wall
    sh = [{"rect": [x0, y + 8, x1 - x0, 7], "fill": {"linear": 90, "stops": ["#00000080", "#00000000"]}}]
    sh += [{"rect": [x0, y, x1 - x0, 10], "fill": {"linear": 90, "stops": ["#a8744a", "#7a4e2e", "#5a3a22", "#2e1c12"]}, "stroke": edge("#1a1008", 0.5)},
           {"rect": [x0, y, x1 - x0, 1.4], "fill": "#d8b080", "opacity": 0.35}]
    sh += woodGrain(x0, y, x1 - x0, 10, y, o=0.45, n=4)
    checks = " ".join("M%s %s l%s 0.4" % (r1(x0 + (x1 - x0) * hsh(y, j)), r1(y + 3 + 4 * hsh(j, y)), r1(6 + 10 * hsh(y, j, 2))) for j in range(int((x1 - x0) / 60)))
    sh.append({"path": checks, "stroke": {"color": "#120a06", "width": 0.6}, "fill": "none", "opacity": 0.7})
    for px in range(int(x0) + 40, int(x1), 160):
        sh += [{"circle": [px, y + 5, 1.6], "fill": {"radial": True, "stops": ["#8e5e37", "#4a2e1c"]}, "stroke": edge("#1a1008", 0.3)}]
    return sh


def windowArt():
    return [inst("window", args={"w": 140, "h": 170, "wood": DARKWOOD, "stone": "#5a3a22", "moon": 1}, x=520, y=120)]

# Level 3's close-ups: what each zone's zoom shows drawn at the size that zoom shows it.
# Run by gen.py before items.py and scene.py. The camera magnifies the picture 2.5 to 10
# times, so the surface where it stops carries grain, pits, cracks, damp and chipped edges
# sized in screen pixels at that zoom (in the overview they read as a fine texture), and
# the props carry their own fine detail (grain, nails, worn edges, bevels).
import random

FLOOR_Y = 440   # where the back wall meets the floor
PIC_W = 1280    # the picture spans the whole stage, so a zoom never shows past its edge


def closeView(z):
    # the picture rectangle a zone's zoom shows on the stage, up to the tray
    x, y, s = ZONES[z][0], ZONES[z][1], ZONES[z][2]
    return (x - VIEW_W / 2 / s, y - VIEW_H / 2 / s, 1280 / s, 646 / s), s


def arcDots(pts):
    # many small ellipses as one path: (x, y, rx, ry)
    return " ".join("M%s %s a%s %s 0 1 0 %s 0 a%s %s 0 1 0 %s 0 z" % (r1(x - rx), r1(y), r1(rx), r1(ry), r1(2 * rx), r1(rx), r1(ry), r1(-2 * rx))
                    for (x, y, rx, ry) in pts)


def crackPath(rnd, x, y, length, down=True):
    # a hairline crack that wanders and forks once
    pts, a = [(x, y)], rnd.uniform(0.9, 2.2) if down else rnd.uniform(-0.6, 0.6)
    step = length / 7
    for _ in range(7):
        a += rnd.uniform(-0.6, 0.6)
        x, y = x + step * math.cos(a), y + step * math.sin(a)
        pts.append((x, y))
    d = "M" + " L".join("%s %s" % (r1(px_), r1(py_)) for px_, py_ in pts)
    fx, fy = pts[3]
    d += " M%s %s l%s %s l%s %s" % (r1(fx), r1(fy), r1(step * 0.8), r1(-step * 0.3), r1(step * 0.6), r1(step * 0.2))
    return d


def surface(z, seed):
    # the stone's own texture where the zoom stops: grain, pits, cracks, damp, moss, grit
    (vx, vy, vw, vh), s = closeView(z)
    px = 1.0 / s
    rnd = random.Random(seed)
    inside = lambda: (rnd.uniform(vx, vx + vw), rnd.uniform(vy, vy + vh))
    sh = []
    # grain: short light and dark flecks, as hewn stone shows them close
    for c, o, n in (("#a8aebb", 0.16, 170), ("#12151c", 0.28, 170)):
        segs = []
        for _ in range(n):
            x, y = inside()
            segs.append("M%s %s h%s" % (r1(x), r1(y), r1(rnd.uniform(3, 12) * px)))
        sh.append({"path": " ".join(segs), "stroke": {"color": c, "width": r1(1.4 * px)}, "fill": "none", "opacity": o})
    # pits with a lit lower lip
    pits = []
    for _ in range(60):
        x, y = inside()
        r = rnd.uniform(1.5, 5) * px
        pits.append((x, y, r, r * 0.7))
    sh.append({"path": arcDots(pits), "fill": "#0d1016", "opacity": 0.4})
    sh.append({"path": arcDots([(x + 0.6 * r, y + 0.9 * r, r * 0.6, r * 0.3) for (x, y, r, _) in pits]), "fill": "#b8c0cc", "opacity": 0.16})
    # two hairline cracks, their lower edge caught by the light
    for _ in range(2):
        x, y = inside()
        d = crackPath(rnd, x, y, rnd.uniform(90, 200) * px, down=y < FLOOR_Y)
        sh.append({"path": d, "stroke": {"color": "#101318", "width": r1(2.2 * px), "join": "round"}, "fill": "none", "opacity": 0.7})
        sh.append({"path": d, "stroke": {"color": "#a8aebb", "width": r1(1 * px)}, "fill": "none", "opacity": 0.22})
    # scratches and chips: worn stone where hands and tools have been
    segs = []
    for _ in range(14):
        x, y = inside()
        a = rnd.uniform(-0.5, 0.5)
        ln = rnd.uniform(8, 28) * px
        segs.append("M%s %s l%s %s" % (r1(x), r1(y), r1(ln * math.cos(a)), r1(ln * math.sin(a))))
    sh.append({"path": " ".join(segs), "stroke": {"color": "#c8ced8", "width": r1(1 * px)}, "fill": "none", "opacity": 0.2})
    chips = []
    for _ in range(6):
        x, y = inside()
        w = rnd.uniform(6, 16) * px
        chips.append("M%s %s l%s %s l%s %s z" % (r1(x), r1(y), r1(w), r1(w * 0.2), r1(-w * 0.6), r1(w * 0.7)))
    sh.append({"path": " ".join(chips), "fill": "#8f96a6", "opacity": 0.22})
    # damp running down the wall, a soft dark bloom
    for _ in range(2):
        x, y = inside()
        sh.append({"ellipse": [r1(x - 60 * px), r1(y - 90 * px), r1(120 * px), r1(220 * px)], "fill": "#0d1320", "opacity": 0.16, "blur": r1(40 * px)})
    # moss where the wall meets the floor, grit on the floor
    if vy < FLOOR_Y < vy + vh:
        moss = []
        for _ in range(26):
            x = rnd.uniform(vx, vx + vw)
            moss.append((x, FLOOR_Y - rnd.uniform(0, 14) * px, rnd.uniform(2, 6) * px, rnd.uniform(1.5, 4) * px))
        sh.append({"path": arcDots(moss), "fill": "#56703f", "opacity": 0.45})
    if vy + vh > FLOOR_Y:
        grit = []
        for _ in range(70):
            x, y = rnd.uniform(vx, vx + vw), rnd.uniform(max(vy, FLOOR_Y), vy + vh)
            r = rnd.uniform(0.8, 2.4) * px
            grit.append((x, y, r, r * 0.6))
        sh.append({"path": arcDots(grit), "fill": "#1a1e26", "opacity": 0.5})
        sh.append({"path": arcDots([(x - r * 0.3, y - r * 0.4, r * 0.5, r * 0.3) for (x, y, r, _) in grit[::2]]), "fill": "#c8ced8", "opacity": 0.2})
    return sh


def grain(x, y, w, h, n, c="#2e1c12", o=0.55, px=0.1, seed=0, vertical=False):
    # timber grain as one path of gently wavy lines, with a knot
    rnd = random.Random(seed)
    segs = []
    for i in range(n):
        t = (i + 0.5) / n
        if vertical:
            gx = x + w * t
            segs.append("M%s %s q%s %s 0 %s t0 %s" % (r1(gx), r1(y), r1(rnd.uniform(-1, 1) * w / n), r1(h / 4), r1(h / 2), r1(h / 2)))
        else:
            gy = y + h * t
            segs.append("M%s %s q%s %s %s 0 t%s 0" % (r1(x), r1(gy), r1(w / 4), r1(rnd.uniform(-1, 1) * h / n), r1(w / 2), r1(w / 2)))
    kx, ky = x + w * rnd.uniform(0.25, 0.75), y + h * rnd.uniform(0.3, 0.7)
    kr = min(w, h) * 0.06
    return [{"path": " ".join(segs), "stroke": {"color": c, "width": r1(max(px, 0.05))}, "fill": "none", "opacity": o},
            {"ellipse": [r1(kx - kr * 1.6), r1(ky - kr), r1(kr * 3.2), r1(kr * 2)], "fill": "none", "stroke": {"color": c, "width": r1(max(px * 1.2, 0.06))}, "opacity": o}]


def nails(pts, r, c="#717888"):
    # iron nail heads, lit on the top left
    sh = []
    for (x, y) in pts:
        sh += [{"circle": [r1(x), r1(y), r1(r)], "fill": {"radial": [r1(x - r * 0.4), r1(y - r * 0.4), r1(r * 1.4)], "stops": [shade(c, 0.4), c, shade(c, -0.5)]}},
               {"circle": [r1(x + r * 0.2), r1(y + r * 0.3), r1(r * 1.15)], "fill": "#000000", "opacity": 0.25, "blur": r1(r * 0.4)}]
    return sh


def wornEdge(x, y, w, h, px, c="#f2e4c4", o=0.22):
    # rubbed light along a top and left edge, broken where it is chipped
    return [{"path": "M%s %s h%s m%s 0 h%s M%s %s v%s m0 %s v%s" % (r1(x + 2 * px), r1(y + px), r1(w * 0.45), r1(w * 0.08), r1(w * 0.4),
                                                              r1(x + px), r1(y + 2 * px), r1(h * 0.5), r1(h * 0.1), r1(h * 0.3)),
             "stroke": {"color": c, "width": r1(1.6 * px)}, "fill": "none", "opacity": o}]


def closeupSurfaces():
    sh = []
    for z in range(1, 15):
        sh += surface(z, 300 + z)
    return sh


def incised(d, w, dark="#262a33", light="#b8c0cc", o=0.8):
    # a line cut into stone: its shadowed groove and the lit lip below it
    return [{"path": d, "stroke": {"color": dark, "width": r1(w), "cap": "round", "join": "round"}, "fill": "none", "opacity": o},
            {"path": trPath(d, w * 0.45, w * 0.55, 1.0), "stroke": {"color": light, "width": r1(w * 0.35), "cap": "round"}, "fill": "none", "opacity": 0.35}]


def stipple(x, y, w, h, n, px, seed, c="#262a33", o=0.45):
    # tool marks over a dressed stone face: short strokes all one way
    rnd = random.Random(seed)
    segs = []
    for _ in range(n):
        sx, sy = rnd.uniform(x, x + w), rnd.uniform(y, y + h)
        segs.append("M%s %s l%s %s" % (r1(sx), r1(sy), r1(rnd.uniform(2, 5) * px), r1(-rnd.uniform(0.6, 1.6) * px)))
    return [{"path": " ".join(segs), "stroke": {"color": c, "width": r1(0.9 * px)}, "fill": "none", "opacity": o}]

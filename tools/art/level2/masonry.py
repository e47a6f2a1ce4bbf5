# Level 2's masonry: the crypt's wall and floor, laid stone by stone, small enough that a
# close-up at four times shows a few whole stones with their chips, cracks and grain, and
# cheap: one plain-graded fill a stone, their edges, cracks and pits gathered into a few paths.
# Run by gen.py (shares its helpers).
import random

WALL_C = "#545a68"
OCHRE, SLATE = "#6e6152", "#3d4a5e"


def mix(a, b, t):
    pa = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    pb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02x%02x%02x" % tuple(int(x + (y - x) * t) for x, y in zip(pa, pb))


def stoneMarks(rng, x, y, w, h, hl, sh, cr, pit, dot):
    # the lit top edge and left end, the shadowed foot; a crack, a chipped corner, pits and grain
    hl.append("M%s %s h%s" % (r1(x + 3), r1(y + 1.2), r1(w - 7)))
    hl.append("M%s %s v%s" % (r1(x + 1.2), r1(y + 3), r1(h - 7)))
    sh.append("M%s %s h%s" % (r1(x + 2), r1(y + h - 1.2), r1(w - 4)))
    sh.append("M%s %s v%s" % (r1(x + w - 1.2), r1(y + 2), r1(h - 4)))
    if rng.random() < 0.35:
        cx = x + w * rng.uniform(0.2, 0.8)
        pts = [(cx, y + 1)]
        for _ in range(rng.randint(2, 4)):
            pts.append((pts[-1][0] + rng.uniform(-5, 5), pts[-1][1] + rng.uniform(3, h / 3)))
        cr.append("M" + " L".join("%s %s" % (r1(a), r1(min(b, y + h - 2))) for a, b in pts))
    if rng.random() < 0.3:
        c = rng.choice([(x, y, 1, 1), (x + w, y, -1, 1), (x, y + h, 1, -1), (x + w, y + h, -1, -1)])
        a, b = rng.uniform(3, 7), rng.uniform(3, 6)
        pit.append("M%s %s l%s 0 l%s %s z" % (r1(c[0]), r1(c[1]), r1(a * c[2]), r1(-a * c[2]), r1(b * c[3])))
    for _ in range(rng.randint(0, 3)):
        px, py, r = x + rng.uniform(4, w - 4), y + rng.uniform(4, h - 4), rng.uniform(0.5, 1.3)
        pit.append("M%s %s a%s %s 0 1 0 %s 0 a%s %s 0 1 0 %s 0 z" % (r1(px - r), r1(py), r1(r), r1(r), r1(2 * r), r1(r), r1(r), r1(-2 * r)))
    for _ in range(rng.randint(4, 9)):
        px, py = x + rng.uniform(2, w - 2), y + rng.uniform(2, h - 2)
        dot.append("M%s %s h%s" % (r1(px), r1(py), r1(rng.uniform(0.6, 1.8))))


def masonryPaths(hl, sh, cr, pit, dot, k=1.0):
    # A kind of mark a stone did not get makes no path: an empty one draws nothing.
    return [p for p in masonryAll(hl, sh, cr, pit, dot, k) if p["path"]]


def masonryAll(hl, sh, cr, pit, dot, k):
    return [{"path": " ".join(dot), "stroke": {"color": "#c8ccd8", "width": r1(0.5 * k), "cap": "round"}, "fill": "none", "opacity": 0.18},
            {"path": " ".join(pit), "fill": "#14171e", "opacity": 0.55},
            {"path": " ".join(cr), "stroke": {"color": "#1a1d24", "width": r1(0.7 * k)}, "fill": "none", "opacity": 0.7},
            {"path": " ".join(sh), "stroke": {"color": "#0d1016", "width": r1(1.6 * k)}, "fill": "none", "opacity": 0.45},
            {"path": " ".join(hl), "stroke": {"color": "#c8ccd8", "width": r1(1.1 * k)}, "fill": "none", "opacity": 0.28}]


class Tiles:
    # stones gathered by where they lie, one graphic a tile: each tile's raster stays small and
    # the camera draws only the tiles it sees
    def __init__(self, x0, y0, tw, th):
        self.x0, self.y0, self.tw, self.th, self.t = x0, y0, tw, th, {}

    def at(self, x, y):
        k = (int((x - self.x0) // self.tw), int((y - self.y0) // self.th))
        if k not in self.t: self.t[k] = ([], [], [], [], [], [])
        return self.t[k]

    def graphics(self, under=None):
        out = [g(under)] if under else []
        for k in sorted(self.t):
            fills, hl, sh, cr, pit, dot = self.t[k]
            out.append(g(fills + masonryPaths(hl, sh, cr, pit, dot)))
        return out


def wallArt(x0, y0, w, h, c, seed, course=(24, 34), length=(38, 84), dark=0.0, tile=(160, 140)):
    rng = random.Random(seed)
    T = Tiles(x0, y0, *tile)
    y = y0 + 1
    while y < y0 + h:
        ch = rng.uniform(*course)
        x = x0 - rng.uniform(0, length[1])
        while x < x0 + w:
            sw = rng.uniform(*length)
            t = rng.random()
            base = mix(c, OCHRE, 0.45) if t < 0.15 else mix(c, SLATE, 0.5) if t < 0.3 else c
            v = rng.uniform(-0.12, 0.08) - dark
            top, bot = shade(base, v + 0.1), shade(base, v - 0.18)
            fills, hl, sh, cr, pit, dot = T.at(max(x0, x + sw / 2), y + ch / 2)
            fills.append({"rect": [r1(x + 1), r1(y + 1), r1(sw - 2), r1(ch - 2)], "radius": r1(rng.uniform(1.5, 4)),
                          "fill": {"linear": 90, "stops": [top, bot]}})
            stoneMarks(rng, x + 1, y + 1, sw - 2, ch - 2, hl, sh, cr, pit, dot)
            # weathering inside the face: a soft patch lighter or darker, seen up close
            if rng.random() < 0.6:
                px, py = x + sw * rng.uniform(0.25, 0.75), y + ch * rng.uniform(0.3, 0.7)
                rw, rh = sw * rng.uniform(0.15, 0.35), ch * rng.uniform(0.2, 0.35)
                tint = "#c8ccd8" if rng.random() < 0.5 else "#0d1016"
                fills.append({"ellipse": [r1(px - rw), r1(py - rh), r1(2 * rw), r1(2 * rh)], "fill": tint + "14"})
            x += sw
        y += ch
    return T.graphics([{"rect": [x0, y0, w, h], "fill": shade(c, -0.62)}])


def floorArt(y0, y1, c, seed):
    # flagstones seen from the room's height: rows deepen toward the viewer, joints run to a
    # vanishing point above the middle of the room
    rng = random.Random(seed)
    vx, vy = 640, y0 - 700
    T = Tiles(0, y0, 200, 120)
    rows = [y0]
    d = 22
    while rows[-1] < y1:
        rows.append(rows[-1] + d); d *= 1.32
    for i in range(len(rows) - 1):
        ya, yb = rows[i], rows[i + 1]
        u = -80 + rng.uniform(0, 60) * (i % 2)
        while u < 1360:
            uw = rng.uniform(70, 120)
            def at(ux, yy):
                return vx + (ux - vx) * (yy - vy) / (y0 - vy), yy
            g0 = 1.2
            a, b = at(u + g0, ya + g0), at(u + uw - g0, ya + g0)
            cc, dd = at(u + uw - g0, yb - g0), at(u + g0, yb - g0)
            v = rng.uniform(-0.1, 0.08) - 0.05 * (1 - i / len(rows))
            base = mix(c, OCHRE, 0.35) if rng.random() < 0.2 else c
            out, hl, sh, cr, pit, dot = T.at(min(1279, max(0, (a[0] + cc[0]) / 2)), (ya + yb) / 2)
            out.append({"polygon": [r1(a[0]), r1(a[1]), r1(b[0]), r1(b[1]), r1(cc[0]), r1(cc[1]), r1(dd[0]), r1(dd[1])],
                        "fill": {"linear": 90, "stops": [shade(base, v - 0.12), shade(base, v + 0.04)]}})
            hl.append("M%s %s L%s %s" % (r1(dd[0] + 2), r1(dd[1] - 0.8), r1(cc[0] - 2), r1(cc[1] - 0.8)))
            sh.append("M%s %s L%s %s" % (r1(a[0] + 2), r1(a[1] + 0.8), r1(b[0] - 2), r1(b[1] + 0.8)))
            fh = yb - ya
            if rng.random() < 0.3:
                px = rng.uniform(a[0] + 8, b[0] - 8)
                cr.append("M%s %s l%s %s l%s %s" % (r1(px), r1(ya + 2), r1(rng.uniform(-8, 8)), r1(fh * 0.4), r1(rng.uniform(-8, 8)), r1(fh * 0.4)))
            for _ in range(rng.randint(3, 8)):
                t = rng.random(); s_ = rng.uniform(0.1, 0.9)
                px = a[0] + (b[0] - a[0]) * t + (dd[0] - a[0]) * s_
                py = ya + fh * s_
                dot.append("M%s %s h%s" % (r1(px), r1(py), r1(rng.uniform(0.6, 2))))
            if rng.random() < 0.25:
                px, py, r = rng.uniform(a[0] + 6, b[0] - 6), ya + fh * rng.uniform(0.3, 0.7), rng.uniform(0.8, 1.6)
                pit.append("M%s %s a%s %s 0 1 0 %s 0 a%s %s 0 1 0 %s 0 z" % (r1(px - r), r1(py), r1(r), r1(r * 0.6), r1(2 * r), r1(r), r1(r * 0.6), r1(-2 * r)))
            u += uw
    return T.graphics([{"rect": [0, y0, 1280, y1 - y0], "fill": shade(c, -0.6)}])


def grainOverlay(x0, y0, w, h, seed, n=60, cracks=3, k=1.0):
    # grain, pits and a crack or two over a dressed stone face (a plinth, a pier, a statue)
    rng = random.Random(seed)
    hl, sh, cr, pit, dot = [], [], [], [], []
    for _ in range(n):
        px, py = x0 + rng.uniform(1, w - 1), y0 + rng.uniform(1, h - 1)
        dot.append("M%s %s h%s" % (r1(px), r1(py), r1(rng.uniform(0.5, 1.6) * k)))
    for _ in range(n // 8):
        px, py, r = x0 + rng.uniform(2, w - 2), y0 + rng.uniform(2, h - 2), rng.uniform(0.4, 1.1) * k
        pit.append("M%s %s a%s %s 0 1 0 %s 0 a%s %s 0 1 0 %s 0 z" % (r1(px - r), r1(py), r1(r), r1(r), r1(2 * r), r1(r), r1(r), r1(-2 * r)))
    for _ in range(cracks):
        pts = [(x0 + rng.uniform(0, w), y0 + rng.uniform(0, h * 0.5))]
        for _ in range(3):
            pts.append((pts[-1][0] + rng.uniform(-6, 6) * k, pts[-1][1] + rng.uniform(2, 7) * k))
        cr.append("M" + " L".join("%s %s" % (r1(a), r1(min(b, y0 + h))) for a, b in pts))
    return masonryPaths(hl, sh, cr, pit, dot, k)

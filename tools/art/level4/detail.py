# Level 4's small drawing helpers for the detail seen up close: bevelled boards, rivets,
# grain, stone weathering. Run by gen.py before the scene files.


def rnd(*k):
    # a steady pseudo-random number in [0, 1) for a place, so the art is the same on every run
    h = 0
    for v in k:
        h = (h * 1103515245 + int(v * 7919) + 12345) & 0x7fffffff
    h ^= h >> 13
    h = (h * 2654435761) & 0xffffffff
    return (h & 0xffff) / 65536.0


def edge(c="#1a1008", w=0.6):
    return {"color": c, "width": w}


def bevel(x, y, w, h, c, r=1.0, k=0.35):
    # a body lit from the top left: its gradient, a lit top and left edge, a dark bottom and right
    return [{"rect": [r1(x), r1(y), r1(w), r1(h)], "radius": r, "fill": lin(c, k), "stroke": edge(shade(c, -0.6), 0.6)},
            {"path": "M%s %s H%s M%s %s V%s" % (r1(x + 1), r1(y + 0.8), r1(x + w - 1), r1(x + 0.8), r1(y + 1), r1(y + h - 1)),
             "stroke": {"color": shade(c, 0.45), "width": 0.6}, "fill": "none", "opacity": 0.7},
            {"path": "M%s %s H%s V%s" % (r1(x + 1), r1(y + h - 0.8), r1(x + w - 0.8), r1(y + 1)),
             "stroke": {"color": shade(c, -0.55), "width": 0.7}, "fill": "none", "opacity": 0.7}]


def rivet(x, y, r=0.8):
    return [{"circle": [r1(x + 0.2 * r), r1(y + 0.3 * r), r1(r * 1.1)], "fill": "#000000", "opacity": 0.4},
            {"circle": [r1(x), r1(y), r1(r)], "fill": {"radial": True, "stops": ["#c0c6d0", "#717888", "#2a2e36"]}}]


def grain(x, y, w, h, seed, horiz=True, n=3, o=0.4, c="#1a1008"):
    # a few wavy grain lines in one path along a board
    d = []
    for i in range(n):
        f = (i + 0.5 + 0.4 * (rnd(seed, i) - 0.5)) / n
        a = 1.2 * (rnd(seed, i, 2) - 0.5)
        if horiz:
            yy = y + h * f
            d.append("M%s %s q%s %s %s 0 t%s 0" % (r1(x + 1), r1(yy), r1(w / 4), r1(a * h / n), r1(w / 2 - 1), r1(w / 2 - 1)))
        else:
            xx = x + w * f
            d.append("M%s %s q%s %s 0 %s t0 %s" % (r1(xx), r1(y + 1), r1(a * w / n), r1(h / 4), r1(h / 2 - 1), r1(h / 2 - 1)))
    return [{"path": " ".join(d), "stroke": {"color": c, "width": 0.35}, "fill": "none", "opacity": o}]


def hinge(x, y, w, right=False):
    # a strap hinge on a leaf's edge, its pin barrel and two rivets
    s = -1 if right else 1
    sh = [{"path": "M%s %s h%s l%s 1.5 l%s 1.5 h%s z" % (r1(x), r1(y), r1(s * w), r1(s * 3), r1(-s * 3), r1(-s * w)),
           "fill": {"linear": 90, "stops": ["#717888", "#3a3f4b", "#22262e"]}, "stroke": edge("#14161c", 0.3)},
          {"rect": [r1(x - 1.5), r1(y - 1), 3, 5], "radius": 1, "fill": lin(IRON, 0.4), "stroke": edge("#14161c", 0.3)}]
    sh += rivet(x + s * w * 0.4, y + 1.5, 0.6) + rivet(x + s * w * 0.85, y + 1.5, 0.6)
    return sh

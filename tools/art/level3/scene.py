# Level 3's scene picture `baseImage` and its scene clips. Run by gen.py.
# Picture coordinates = stage coordinates in the overview. Each clip stands at its own
# origin; what a zone looks at is drawn at the size of that zone's view.

# ---------------------------------------------------------------- the darkness that the ritual lifts
DARK_F = 12
for name, x0, w in (("l3Black2", -30, 670), ("l3Black3", 579, 731)):
    ch = []
    for f in range(1, DARK_F + 1):
        a = 0.55 * (1 - (f - 1) / (DARK_F - 1))
        if a > 0.01:
            ch.append(g([{"rect": [x0, 0, w, VIEW_H], "fill": "#0d1320", "opacity": r1(a), "blur": 30}], span=f))
    sym(name, ch, frames=DARK_F, rest=True)
    S[-1]["behaviour"] = "l3Dark"


# ---------------------------------------------------------------- the ritual at the altar (zone 11, place3)
AX, AY = 640, 318          # the altar's top centre
RUNES = [(AX + 70 * math.cos(a), AY + 62 + 22 * math.sin(a)) for a in [math.pi * (0.15 + 0.7 * i / 6) for i in range(7)]]


def runeMark(i, x, y, lit):
    c = "#ffd27a" if lit else "#545a68"
    marks = ["M-3 -4 l3 8 l3 -8", "M-4 0 h8 M0 -4 v8", "M-3 -4 h6 l-6 8 h6", "M-4 4 l4 -8 l4 8 z", "M-3 -4 v8 l6 -4 z",
             "M-4 -3 q4 6 8 0", "M0 -4 l4 4 l-4 4 l-4 -4 z"]
    # a flat stone in the floor, its mark drawn about its own centre, seen from above
    stone = {"ellipse": [r1(x - 8), r1(y - 4), 16, 8], "fill": "#2a2e38", "opacity": 0.8}
    mark = [{"path": marks[i], "stroke": {"color": c, "width": 1.1}, "fill": "none"}]
    if lit: mark.append({"circle": [0, 0, 7], "fill": "#ffd27a", "opacity": 0.35, "blur": 3})
    return [g([stone]), g(mark, x=r1(x), y=r1(y), scaleY=0.5)]


def altarArt():
    return [shadow(AX - 90, AY + 44, 180, 26, 0.6, 8),
            {"rect": [AX - 70, AY, 140, 48], "fill": {"linear": 90, "stops": ["#8f96a6", "#626978", "#3a3f4b"]}},
            {"rect": [AX - 78, AY - 8, 156, 12], "radius": 2, "fill": {"linear": 90, "stops": ["#a8aebb", "#717888"]}},
            {"path": "M%d %d h40 M%d %d h30" % (AX - 60, AY + 20, AX + 10, AY + 34), "stroke": {"color": "#2a2e38", "width": 1}, "opacity": 0.6},
            {"path": "M%d %d l6 10 l-3 12" % (AX + 40, AY + 6), "stroke": {"color": "#2a2e38", "width": 1}, "fill": "none", "opacity": 0.7},
            {"path": " ".join("M%d %d l2.4 -1.2" % (AX - 64 + 9 * i, AY + 8 + (i * 11) % 34) for i in range(15)), "stroke": {"color": "#2a2e38", "width": 0.4}, "fill": "none", "opacity": 0.6},
            {"path": "M%d %d h150" % (AX - 76, AY - 7), "stroke": {"color": "#e8ecf2", "width": 0.6}, "fill": "none", "opacity": 0.4},
            {"polygon": [AX + 62, AY + 48, AX + 70, AY + 48, AX + 70, AY + 38], "fill": "#2a2e38"},
            {"polygon": [AX - 78, AY - 8, AX - 72, AY - 8, AX - 78, AY - 3], "fill": "#3a3f4b"},
            # carved on its front inside a sunk border: the owl, the statue's sign
            *incised("M%d %d h124 v36 h-124 z" % (AX - 62, AY + 6), 0.8),
            *incised("M%d %d a12 14 0 1 0 24 0 a12 14 0 1 0 -24 0" % (AX - 12, AY + 26), 1.4),
            *incised("M%d %d a3 3 0 1 0 6 0 a3 3 0 1 0 -6 0 M%d %d a3 3 0 1 0 6 0 a3 3 0 1 0 -6 0" % (AX - 8, AY + 22, AX + 2, AY + 22), 1),
            *incised("M%d %d l3 -7 l3 5 M%d %d l-3 -7 l-3 5 M%d %d l2 3 l2 -3" % (AX - 10, AY + 15, AX + 10, AY + 15, AX - 2, AY + 27), 0.9),
            *incised("M%d %d q4 4 8 0 q4 4 8 0 M%d %d q4 4 8 0 q4 4 8 0" % (AX - 8, AY + 31, AX - 8, AY + 35), 0.6),
            *stipple(AX - 68, AY + 2, 136, 44, 90, 0.33, 111, o=0.35),
            {"path": "M%d %d v46 M%d %d v46" % (AX - 30, AY, AX + 34, AY), "stroke": {"color": "#2a2e38", "width": 0.5}, "fill": "none", "opacity": 0.5},
            # the fire bowl
            {"path": "M%d %d q40 26 80 0 z" % (AX - 40, AY - 8), "fill": {"linear": 90, "stops": ["#545a68", "#1a1e26"]}},
            {"ellipse": [AX - 40, AY - 14, 80, 12], "fill": "#1a1410", "stroke": {"color": "#717888", "width": 1.5}}]


def fireArt(h, blue=0.0):
    if h <= 0: return []
    c1, c2, c3 = ("#fffbe8", "#ffe08a", "#ff8c2a") if blue < 0.5 else ("#f0fbff", "#9ad0f0", "#2f6fba")
    sh = []
    for i, dx in enumerate((-22, -8, 6, 20)):
        hh = h * (0.7 + 0.3 * math.sin(i * 1.7 + h))
        sh.append({"path": "M%s %s q-9 -%s %s -%s q9 %s %s %s z" % (r1(AX + dx - 8), r1(AY - 10), r1(hh * 0.5), r1(8), r1(hh), r1(hh * 0.5), r1(8), r1(hh)),
                   "fill": {"linear": 90, "stops": [c1, c2, c3]}, "opacity": 0.9})
    sh.append({"ellipse": [AX - 50, AY - 10 - h, 100, h + 10], "fill": c2, "opacity": 0.25, "blur": 10})
    return sh


sym("l3FireMov", [g([{"ellipse": [AX - 8 + 4 * math.sin(f), AY - 40 - 3 * f % 12, 6, 6], "fill": "#ffe08a", "opacity": 0.7, "blur": 1}], span=f) for f in range(1, 13)], frames=12)
sym("l3RitualHandle", [g([hitArea(AX - 80, AY - 12, 160, 64)])])
rit = [g(altarArt())]
for f in range(1, 54):
    lit = 0 if f == 1 else min(7, f - 2) if f <= 9 else 7
    sh = []
    for i, (x, y) in enumerate(RUNES):
        sh += runeMark(i, x, y, i < lit)
    rit += [dict(s, span=f) for s in sh]
    if f >= 9:
        h = min(44, 4 + 6 * (f - 9)) if f < 41 else 44
        blue = 1 if f >= 44 else 0
        rit.append(g(fireArt(h, blue), span=f))
        rit.append(dict(glow(AX, AY - 20, 90 + h * 2, 0.35 if blue == 0 else 0.3, "#fff1c8" if blue == 0 else "#cfe8ff"), span=f))
    if 25 <= f <= 40:
        # the beam toward the door, reaching further each frame
        t = (f - 25) / 15
        ex, ey = lerp(AX, 980, t), lerp(AY - 30, 200, t)
        rit.append(g([{"path": "M%d %d L%s %s" % (AX, AY - 30, r1(ex), r1(ey)), "stroke": {"color": "#ffe08a", "width": 3}, "opacity": 0.6, "blur": 2}], span=f))
rit.append(inst("l3RitualHandle", name="zssk1", span=[2, 8]))
rit.append(inst("l3FireMov", name="firemov", span=[9, 53]))
sym("l3Ritual", rit, frames=53, rest=True, cls="l3Ritual")


# ---------------------------------------------------------------- the walker (rip1), who brings the fire to the altar
def hooded(x, y, k=1.0, c="#3a2a40", eyes=0.0):
    sh = [shadow(x - 16 * k, y + 40 * k, 32 * k, 8 * k, 0.5, 3),
          {"path": "M%s %s q%s -%s %s -%s q%s 0 %s %s l%s %s z" % (r1(x - 14 * k), r1(y + 42 * k), r1(2 * k), r1(40 * k), r1(14 * k), r1(56 * k),
                                                         r1(12 * k), r1(14 * k), r1(56 * k), r1(2 * k), r1(-2 * k)),
           "fill": {"linear": 0, "stops": [shade(c, -0.4), c, shade(c, -0.3)]}},
          {"ellipse": [r1(x - 7 * k), r1(y - 8 * k), r1(14 * k), r1(14 * k)], "fill": "#0d1320"}]
    if eyes > 0:
        sh += [{"circle": [r1(x - 3 * k), r1(y - 1 * k), r1(1.3 * k)], "fill": "#ffd27a", "opacity": r1(eyes)},
               {"circle": [r1(x + 3 * k), r1(y - 1 * k), r1(1.3 * k)], "fill": "#ffd27a", "opacity": r1(eyes)}]
    return sh


r1f = []
for f in range(1, 72):
    if f == 1:
        continue
    t = min(1, (f - 2) / 40)
    x = lerp(470, AX - 96, t)
    r1f.append(g(hooded(x, AY - 18, 1.0, "#3a2a40", 0.8) +
                 ([{"circle": [r1(x + 14), AY + 6, 3], "fill": "#ffd27a", "blur": 1.5}] if f < 32 else []), span=f))
sym("l3Walker", r1f, frames=71, rest=True, cls="l3Walker")


# ---------------------------------------------------------------- the owl statue (zone 12, rip2)
SX, SY = 1000, 470


def statueArt(wake, arm=0.0, chain=True, holdsAxe=False, holdsCoin=False):
    st = "#717888"
    sh = [shadow(SX - 70, SY + 80, 140, 22, 0.6, 8),
          {"rect": [SX - 56, SY + 56, 112, 30], "fill": {"linear": 90, "stops": ["#8f96a6", "#545a68", "#3a3f4b"]}},
          {"rect": [SX - 62, SY + 50, 124, 10], "fill": {"linear": 90, "stops": ["#a8aebb", "#717888"]}},
          {"path": "M%d %d l4 8 l-2 6 l5 8" % (SX + 30, SY + 60), "stroke": {"color": "#2a2e38", "width": 0.7}, "fill": "none", "opacity": 0.8},
          {"polygon": [SX - 62, SY + 50, SX - 55, SY + 50, SX - 62, SY + 55], "fill": "#3a3f4b"},
          {"polygon": [SX + 56, SY + 60, SX + 62, SY + 60, SX + 62, SY + 52], "fill": "#545a68"},
          {"path": "M%d %d h40 m6 0 h60" % (SX - 60, SY + 51), "stroke": {"color": "#e8ecf2", "width": 0.5}, "fill": "none", "opacity": 0.45},
          {"path": arcDots([(SX - 52 + 5.3 * i + (i * 37 % 5), SY + 86 - (i * 13 % 4), 1.2 + (i * 7 % 3), 0.8 + (i * 5 % 3) * 0.5) for i in range(14)]), "fill": "#56703f", "opacity": 0.55},
          {"path": arcDots([(SX - 50 + 6.1 * i, SY + 85 - (i * 11 % 3), 0.8, 0.5) for i in range(12)]), "fill": "#8aa860", "opacity": 0.45},
          {"path": "M%d %d q0 -70 40 -86 q40 16 40 86 z" % (SX - 40, SY + 52), "fill": {"linear": 0, "stops": [shade(st, -0.45), st, shade(st, -0.35)]}},
          # feathers carved on the breast
          {"path": " ".join("M%d %d q6 6 12 0" % (SX - 24 + 12 * i, SY + 4 + 10 * j) for i in range(4) for j in range(3)),
           "stroke": {"color": "#3a3f4b", "width": 1}, "fill": "none", "opacity": 0.7},
          # its folded wings, talons over the plinth's edge, the grain of the stone
          *incised("M%d %d q-6 30 4 56 M%d %d q6 30 -4 56" % (SX - 30, SY - 14, SX + 30, SY - 14), 1),
          *incised(" ".join("M%d %d l-1.5 5 M%d %d l0 5 M%d %d l1.5 5" % (x - 3, SY + 47, x, SY + 47, x + 3, SY + 47) for x in (SX - 14, SX + 14)), 0.8),
          *stipple(SX - 36, SY - 30, 72, 80, 140, 0.33, 121, o=0.3),
          {"circle": [SX, SY - 44, 26], "fill": {"radial": [SX - 8, SY - 52, 34], "stops": ["#a8aebb", st, "#3a3f4b"]}},
          {"path": "M%d %d l8 -14 l4 12 M%d %d l-8 -14 l-4 12" % (SX - 20, SY - 60, SX + 20, SY - 60), "fill": st, "stroke": {"color": "#3a3f4b", "width": 1}},
          {"polygon": [SX - 4, SY - 40, SX + 4, SY - 40, SX, SY - 30], "fill": "#b88a3a"}]
    for ex in (-10, 10):
        sh += [{"circle": [SX + ex, SY - 48, 7], "fill": "#2a2e38"},
               {"circle": [SX + ex, SY - 48, 4.5], "fill": "#ffd27a" if wake > 0 else "#3a3f4b", "opacity": r1(0.3 + 0.7 * wake) if wake > 0 else 1}]
        if wake > 0: sh.append({"circle": [SX + ex, SY - 48, 9], "fill": "#ffd27a", "opacity": r1(0.3 * wake), "blur": 4})
    # the open hand, held out once awake
    hx, hy = SX + 40 + 22 * arm, SY + 10 - 10 * arm
    sh += [{"path": "M%d %d L%s %s" % (SX + 30, SY - 4, r1(hx), r1(hy)), "stroke": {"color": st, "width": 10, "cap": "round"}},
           {"ellipse": [r1(hx - 8), r1(hy - 5), 18, 10], "fill": shade(st, 0.1), "stroke": {"color": "#3a3f4b", "width": 1}}]
    if chain:
        # a chain of iron links wound across it, locked at the breast
        for i in range(12):
            t = (i + 0.5) / 12
            cx, cy = SX - 36 + 72 * t, SY - 8 + 40 * t
            if abs(cx - SX) < 8: continue
            horiz = i % 2 == 0
            sh += [{"ellipse": [r1(cx - (3.6 if horiz else 2)), r1(cy - (2 if horiz else 3.2)), 7.2 if horiz else 4, 4 if horiz else 6.4],
                    "fill": "none", "stroke": {"color": "#3a3f4b", "width": 1.6}},
                   {"ellipse": [r1(cx - (3.6 if horiz else 2)), r1(cy - (2 if horiz else 3.2)), 7.2 if horiz else 4, 4 if horiz else 6.4],
                    "fill": "none", "stroke": {"color": "#a8aebb", "width": 0.5}, "opacity": 0.6}]
        sh += [{"rect": [SX - 7, SY + 6, 14, 14], "radius": 2, "fill": {"linear": 90, "stops": ["#e0bb6a", "#7a5a22"]}, "stroke": {"color": "#4a3010", "width": 1}},
               {"circle": [SX, SY + 12, 2], "fill": "#1a1008"}]
    if holdsCoin:
        sh += tr(coinArt(), hx + 2, hy - 6, 0.5)
    if holdsAxe:
        sh += tr(axe2Art(), hx, hy - 14, 0.7)
    # the coin slot in its base
    sh += [{"rect": [SX - 12, SY + 66, 24, 5], "radius": 2, "fill": "#1a1e26", "stroke": {"color": "#b88a3a", "width": 1}}]
    return sh


sym("l3StatueHand", [g([hitArea(-14, -12, 32, 22, True)])])
sym("l3StatueSlot", [g([hitArea(-18, -8, 36, 16)])])
sym("l3StatueAxe", [g(tr(axe2Art(), 0, 0, 0.7)), g([hitArea(-18, -20, 36, 38)])])
sym("l3StatueLock", [g([hitArea(-14, -12, 28, 28)])])
rp = []
for f in range(1, 20):
    wake = 0 if f == 1 else 0.4 + 0.2 * math.sin(f) if f <= 8 else 1
    arm = 0 if f < 10 else 1
    rp.append(g(statueArt(wake, arm, chain=f <= 15, holdsCoin=13 <= f <= 14, holdsAxe=False), span=f))
    if 16 <= f <= 17:
        rp.append(g([{"circle": [SX + 8 * math.cos(a), SY + 20 + 6 * math.sin(a), 2], "fill": "#a8aebb", "opacity": 0.7} for a in range(6)], span=f))
rp += [inst("l3StatueHand", name="hitstobj6", x=SX + 62, y=SY, span=11),
       inst("l3StatueAxe", name="axe21", x=SX - 70, y=SY + 30, span=15),
       inst("l3StatueLock", name="zs1", x=SX, y=SY + 13, span=15),
       inst("l3StatueSlot", name="hitstobj4", x=SX, y=SY + 68, span=18),
       inst(pickup(14, 0.7), name="thing14", x=SX + 62, y=SY - 8, span=19)]
sym("l3Statue", rp, frames=19, rest=True, cls="l3Statue")


# ---------------------------------------------------------------- the ghost by the door (zone 14, rip3)
GX, GY = 935, 200


def ghostArt(a, reach=0.0, lit=False):
    if a <= 0: return []
    hx = GX + 24 + 10 * reach
    sh = [{"path": "M%d %d q-4 -40 22 -50 q26 10 22 50 q-6 -6 -11 0 q-5 -6 -11 0 q-6 -6 -11 0 q-5 -6 -11 0 z" % (GX - 22, GY + 40),
           "fill": {"linear": 90, "stops": ["#e8f0ff", "#b8c8e8", "#b8c8e800"]}, "opacity": r1(a)},
          {"ellipse": [GX - 8, GY - 2, 5, 7], "fill": "#22334c", "opacity": r1(a)},
          {"ellipse": [GX + 3, GY - 2, 5, 7], "fill": "#22334c", "opacity": r1(a)},
          {"path": "M%d %d q5 %d 10 0" % (GX - 5, GY + 10, 4 if lit else -2), "stroke": {"color": "#22334c", "width": 1.2}, "fill": "none", "opacity": r1(a)},
          {"ellipse": [GX - 30, GY - 24, 60, 70], "fill": "#b8c8e8", "opacity": r1(0.15 * a), "blur": 10}]
    if reach > 0:
        sh += [{"path": "M%d %d L%s %d" % (GX + 14, GY + 12, r1(hx), GY + 16), "stroke": {"color": "#d8e4f8", "width": 5, "cap": "round"}, "opacity": r1(a)},
               # the empty candlestick it holds out
               {"rect": [r1(hx - 6), GY + 14, 12, 4], "radius": 2, "fill": BRASS},
               {"rect": [r1(hx - 2), GY + 6, 4, 9], "fill": "#7a5a22"}]
    if lit:
        sh += tr(candleArt(), hx, GY - 2, 0.45) + [{"circle": [r1(hx), GY - 12, 3], "fill": "#ffe08a", "blur": 1.5}]
    return sh


sym("l3GhostGlow", [g([{"circle": [0, 0, 8 + 3 * f], "fill": "#fff1c8", "opacity": r1(0.4 - 0.03 * f), "blur": 4}], span=f) for f in range(1, 11)], frames=10)
sym("l3GhostHolder", [g([hitArea(-10, -12, 20, 24)])])
gh = []
for f in range(1, 64):
    if f == 1: continue
    if f <= 6: a, reach = 0.25 + 0.08 * (f % 3), 0
    elif f < 11: a, reach = 0.3, 0
    else: a, reach = min(1, 0.3 + (f - 11) / 20), min(1, max(0, (f - 20) / 15))
    gh.append(g(ghostArt(a, reach, lit=f >= 37), span=f))
gh += [inst("l3GhostHolder", name="hitstobj20", x=GX + 34, y=GY + 10, span=35),
       inst("l3GhostGlow", name="gh", x=GX + 34, y=GY - 12, span=63),
       inst(pickup(16, 0.5), name="thing16", x=GX + 2, y=GY + 52, span=63)]
sym("l3Ghost", gh, frames=63, rest=True, cls="l3Ghost")


# ---------------------------------------------------------------- the door and its three sockets (zone 14)
DX, DY, DW, DH = 1000, 118, 96, 150
sym("l3ExitDoor", [g([shadow(-10, DH - 4, DW + 20, 14, 0.5, 5),
                      {"path": "M-8 %d V40 A%d %d 0 0 1 %d 40 V%d Z" % (DH, DW / 2 + 8, DW / 2 + 8, DW + 8, DH), "fill": {"linear": 90, "stops": ["#8f96a6", "#545a68"]}},
                      # the arch's stones and the step worn hollow in the middle
                      {"path": " ".join("M%s %s L%s %s" % (r1(DW / 2 + (DW / 2 + 8) * math.cos(a)), r1(40 - (DW / 2 + 8) * math.sin(a) * 0.98),
                                                         r1(DW / 2 + (DW / 2) * math.cos(a)), r1(44 - (DW / 2) * math.sin(a))) for a in [math.pi * i / 7 for i in range(1, 7)]) +
                               " M-8 80 h8 M%d 80 h8 M-8 118 h8 M%d 118 h8" % (DW, DW), "stroke": {"color": "#2a2e38", "width": 0.8}, "fill": "none"},
                      {"rect": [-12, DH - 2, DW + 24, 6], "radius": 1, "fill": {"linear": 90, "stops": ["#8f96a6", "#3a3f4b"]}},
                      {"ellipse": [DW / 2 - 24, DH - 1.5, 48, 3], "fill": "#2a2e38", "opacity": 0.5}]),
                   g([{"path": "M0 %d V44 A%d %d 0 0 1 %d 44 V%d Z" % (DH, DW / 2, DW / 2, DW, DH), "fill": {"linear": 0, "stops": ["#2e1c12", "#6b4429", "#4a2e1c"]}},
                      {"path": " ".join("M%d %d V%d" % (12 * i, 30 if 2 <= i <= 6 else 50, DH) for i in range(1, 8)), "stroke": {"color": "#1a1008", "width": 1}, "opacity": 0.7},
                      {"rect": [0, 70, DW, 6], "fill": IRON}, {"rect": [0, 118, DW, 6], "fill": IRON},
                      {"path": "M0 70.6 h%d M0 118.6 h%d" % (DW, DW), "stroke": {"color": "#8f96a6", "width": 0.5}, "fill": "none", "opacity": 0.6},
                      *grain(0, 44, DW, DH - 44, 14, c="#1a1008", o=0.45, px=0.25, seed=141, vertical=True),
                      *nails([(6 + 12 * i, 73) for i in range(8)] + [(6 + 12 * i, 121) for i in range(8)], 1.1),
                      # a ring to pull it by, on a brass rose rubbed bright
                      {"circle": [DW - 16, 100, 4.5], "fill": {"radial": [DW - 17.5, 98.5, 6], "stops": ["#f6dc8c", "#b88a3a", "#7a5a22"]}, "stroke": {"color": "#4a3010", "width": 0.6}},
                      {"ellipse": [DW - 21, 102, 10, 12], "fill": "none", "stroke": {"color": "#3a3f4b", "width": 1.6}},
                      {"ellipse": [DW - 21, 102, 10, 12], "fill": "none", "stroke": {"color": "#a8aebb", "width": 0.4}, "opacity": 0.6}], span=1),
                   # open: the night outside, the moon over the trees and the garden path leading away
                   g([{"path": "M0 %d V44 A%d %d 0 0 1 %d 44 V%d Z" % (DH, DW / 2, DW / 2, DW, DH), "fill": {"linear": 90, "stops": ["#162235", "#22334c", "#2f4a66"]}},
                      {"path": arcDots([(10, 30, 0.6, 0.6), (30, 14, 0.5, 0.5), (70, 20, 0.6, 0.6), (84, 40, 0.5, 0.5), (52, 8, 0.4, 0.4), (20, 56, 0.4, 0.4)]), "fill": "#f8ecd0"},
                      {"circle": [64, 40, 18], "fill": "#f2f6ff", "opacity": 0.25, "blur": 6},
                      {"circle": [64, 40, 10], "fill": {"radial": [61, 37, 12], "stops": ["#fffbe8", "#f2e4c4", "#cdb383"]}},
                      {"path": "M0 104 q10 -16 18 -6 q6 -22 16 -6 q8 -14 14 -2 q10 -18 18 -4 q8 -12 14 -2 q6 -8 16 -2 V%d H0 Z" % (DH,), "fill": "#0d1a14"},
                      {"path": "M0 116 Q48 104 %d 114 V%d H0 Z" % (DW, DH), "fill": {"linear": 90, "stops": ["#1a2a1e", "#22301e"]}},
                      {"path": "M%d %d L%d 114 L%d 114 L%d %d Z" % (DW / 2 - 22, DH, DW / 2 - 2, DW / 2 + 2, DW / 2 + 22, DH), "fill": {"linear": 90, "stops": ["#545a68", "#8f96a6"]}, "opacity": 0.8},
                      {"path": "M0 %d V44 A%d %d 0 0 1 %d 44 V%d" % (DH, DW / 2, DW / 2, DW, DH), "stroke": {"color": "#000000", "width": 3}, "fill": "none", "opacity": 0.5, "blur": 2},
                      {"polygon": [0, DH, 0, 40, -18, 30, -18, DH + 8], "fill": {"linear": 0, "stops": ["#2e1c12", "#6b4429"]}},
                      *grain(-18, 34, 18, DH - 30, 3, c="#1a1008", px=0.25, seed=142, vertical=True)], span=2),
                   # the keystone, cut with the middle socket's seat
                   g([{"polygon": [DW / 2 - 11, -18, DW / 2 + 11, -18, DW / 2 + 8, 17, DW / 2 - 8, 17], "fill": {"linear": 90, "stops": ["#a8aebb", "#717888", "#545a68"]}, "stroke": {"color": "#2a2e38", "width": 0.6}},
                      {"path": "M%s -17.4 h21" % (DW / 2 - 10.5), "stroke": {"color": "#e8ecf2", "width": 0.4}, "fill": "none", "opacity": 0.5},
                      {"polygon": [DW / 2 - 8, 17, DW / 2 + 8, 17, DW / 2 + 6, 20, DW / 2 - 6, 20], "fill": "#000000", "opacity": 0.35}] +
                     stipple(DW / 2 - 10, -16, 20, 32, 25, 0.25, 143))],
    frames=2, rest=True, cls="l3ExitDoor")
SOCKETS = [(DX - 14, DY + 44), (DX + DW / 2, DY + 4), (DX + DW + 14, DY + 44)]
CRYSTAL_C = ["#8fd0e0", "#8fd0e0", "#8fd0e0"]
sym("l3Socket", [g([{"circle": [0, 0, 9], "fill": {"radial": True, "stops": ["#1a1e26", "#3a3f4b"]}, "stroke": {"color": BRASS, "width": 1.6}}]),
                 g(tr(crystalArt(), 0, -2, 0.42), span=[2, 3]),
                 g([{"circle": [0, -2, 16], "fill": "#bfefff", "opacity": 0.5, "blur": 5}], span=3)], frames=3, rest=True)
sym("l3SocketHit", [g([hitArea(-11, -11, 22, 22, True)])])
# the clue for the crystals: a crystal painted by each socket
DOORCLUE = [g(tr(crystalArt(), x - 16, y + 2, 0.2)) for (x, y) in SOCKETS]


# ---------------------------------------------------------------- the bats in the rafters (zone 10, place2)
PERCH = [(110, 210), (200, 222), (290, 210), (380, 222)]


def batArt(x, y, awake=0, flap=0.0, eat=0.0):
    wing = 8 + 10 * flap
    sh = [{"path": "M%d %d v-14" % (x, y - 8), "stroke": {"color": "#2a2e38", "width": 1.2}},
          {"path": "M%s %s q-%s -8 -%s 6 q8 -2 %s 10 z" % (r1(x - 5), r1(y), r1(wing), r1(wing + 6), r1(wing)), "fill": "#2a2030"},
          {"path": "M%s %s q%s -8 %s 6 q-8 -2 -%s 10 z" % (r1(x + 5), r1(y), r1(wing), r1(wing + 6), r1(wing)), "fill": "#2a2030"},
          # the wings' finger bones under the skin
          {"path": "M%s %s l-%s -4 M%s %s l-%s 2 M%s %s l%s -4 M%s %s l%s 2" % (r1(x - 5), r1(y), r1(wing * 0.8), r1(x - 5), r1(y + 1), r1(wing), r1(x + 5), r1(y), r1(wing * 0.8), r1(x + 5), r1(y + 1), r1(wing)),
           "stroke": {"color": "#5a4a68", "width": 0.5}, "fill": "none", "opacity": 0.8},
          {"ellipse": [x - 6, y - 8, 12, 18], "fill": {"linear": 90, "stops": ["#4a3a50", "#2a2030"]}},
          {"ellipse": [x - 3, y - 2, 6, 9], "fill": "#6a5a70", "opacity": 0.45},
          {"path": "M%s %s q3 -1.5 6 0" % (r1(x - 3), r1(y - 6)), "stroke": {"color": "#8a7a90", "width": 0.4}, "fill": "none", "opacity": 0.6},
          {"path": "M%d %d l2 -6 l2 5 M%d %d l-2 -6 l-2 5" % (x - 5, y - 6, x + 5, y - 6), "fill": "#2a2030"}]
    if awake:
        sh += [{"circle": [x - 2.5, y - 2, 1.3], "fill": "#ffd27a"}, {"circle": [x + 2.5, y - 2, 1.3], "fill": "#ffd27a"}]
        sh += [{"path": "M%d %d q2 %s 4 0" % (x - 2, y + 3, r1(2 + 3 * eat)), "fill": "#963a5b"}]
    else:
        sh += [{"path": "M%d %d h3 M%d %d h3" % (x - 4, y - 2, x + 1, y - 2), "stroke": {"color": "#8f96a6", "width": 0.8}}]
    return sh


sym("l3BatBody", [g([hitArea(-12, -12, 24, 28)])])
sym("l3BatMouth", [g([hitArea(-8, -6, 16, 14)])])


def bat(n, last, firstT, secondT, piece):
    ch = []
    for f in range(1, last + 1):
        x, y = 0, 0
        awake = 0 if f == 1 else 1
        flap = 0.5 + 0.5 * math.sin(f * 1.3) if f >= 3 and f < last else 0
        eat = 1 if 3 <= f < last else 0
        ch.append(g(batArt(x, y, awake, flap, eat) + ([{"circle": [0, -4, 22], "fill": "#ffd27a", "opacity": 0.18, "blur": 6}] if f == 2 else []), span=f))
    ch += [inst("l3BatBody", name="hitstobj%d" % firstT, span=1),
           inst("l3BatMouth", name="hitstobj%d" % secondT, y=2, span=2),
           inst(pickup(18, 0.3), name="thing%d" % piece, y=26, span=last)]
    return sym("l3Bat%d" % n, ch, frames=last, rest=True, cls="l3Bat%d" % n)


bat(1, 5, 12, 13, 5); bat(2, 7, 14, 15, 6); bat(3, 5, 16, 17, 7); bat(4, 7, 18, 19, 8)

LX, LY = 455, 175   # the lever
sym("l3LeverHandle", [g([hitArea(-14, -40, 28, 56)])])
lev = []
for f in range(1, 9):
    a = -40 + 80 * (f - 1) / 7
    ex, ey = LX + 30 * math.sin(math.radians(a)), LY - 30 * math.cos(math.radians(a))
    lev.append(g([{"rect": [LX - 12, LY - 4, 24, 26], "radius": 3, "fill": {"linear": 90, "stops": ["#717888", "#3a3f4b"]}},
                  # the notches count the pulls
                  {"path": " ".join("M%d %d v4" % (LX - 9 + 3 * i, LY + 14) for i in range(7)), "stroke": {"color": "#1a1e26", "width": 1}},
                  {"path": " ".join("M%d %d v4" % (LX - 9 + 3 * i, LY + 14) for i in range(f - 1)), "stroke": {"color": "#ffd27a", "width": 1.2}},
                  {"path": "M%d %d L%s %s" % (LX, LY + 4, r1(ex), r1(ey)), "stroke": {"color": "#545a68", "width": 4, "cap": "round"}},
                  {"circle": [r1(ex), r1(ey), 5], "fill": {"radial": True, "stops": ["#963a2b", "#5a1a12"]}}], span=f))
lev.append(inst("l3LeverHandle", name="zssk1", x=LX, y=LY, span=[1, 7]))
sym("l3Lever", lev, frames=8, rest=True, cls="l3Lever")

sym("l3GearSocket", [g([hitArea(-14, -14, 28, 28, True)])])


def roostArt(f):
    # the cage that keeps the bats up in the rafters: shut, opening from frame 7 to 17
    open_ = 0 if f < 7 else min(1, (f - 7) / 10)
    sh = [{"rect": [60, 60, 380, 10], "fill": {"linear": 90, "stops": ["#6b4429", "#2e1c12"]}},
          *grain(60, 60, 380, 10, 4, c="#1a1008", px=0.4, seed=101),
          {"rect": [60, 70, 380, 4], "fill": "#000000", "opacity": 0.4},
          *nails([(70 + 20 * i, 64) for i in range(0, 19, 3)], 1.1)]
    top = 74 + 100 * open_
    sh += [{"path": " ".join("M%d 74 V%s" % (70 + 20 * i, r1(74 + (150 - 74) * (1 - open_))) for i in range(19)), "stroke": {"color": "#545a68", "width": 1.6}},
           {"rect": [60, r1(150 - 76 * open_), 380, 4], "fill": IRON}]
    # the gear socket by the lever
    # an iron plate on the wall with an empty axle: the outline of a gear's teeth scratched round it
    sh += [{"rect": [LX - 22, LY + 18, 44, 44], "radius": 3, "fill": {"linear": 90, "stops": ["#545a68", "#2a2e38"]}, "stroke": {"color": "#1a1e26", "width": 0.6}},
           {"path": "M%d %d h42" % (LX - 21, LY + 19), "stroke": {"color": "#a8aebb", "width": 0.5}, "fill": "none", "opacity": 0.5},
           *nails([(LX - 18, LY + 22), (LX + 18, LY + 22), (LX - 18, LY + 58), (LX + 18, LY + 58)], 1.1),
           {"path": " ".join("M%s %s L%s %s" % (r1(LX + 14 * math.cos(a)), r1(LY + 40 + 14 * math.sin(a)), r1(LX + 18 * math.cos(a)), r1(LY + 40 + 18 * math.sin(a))) for a in [k * math.pi / 5 for k in range(10)]), "stroke": {"color": "#b88a3a", "width": 0.8}, "fill": "none", "opacity": 0.45},
           {"circle": [LX, LY + 40, 12], "fill": "#1a1e26", "stroke": {"color": BRASS, "width": 1.4}},
           {"circle": [LX, LY + 40, 2.6], "fill": {"radial": True, "stops": ["#8f96a6", "#3a3f4b"]}}]
    if f >= 5:
        sh += tr(gearArt(), LX, LY + 40, 0.55)
    # the perches the bats come down to
    sh += [{"rect": [80, 232, 340, 5], "radius": 2, "fill": {"linear": 90, "stops": ["#8e5e37", "#4a2e1c"]}},
           *grain(80, 232, 340, 5, 2, c="#2e1c12", px=0.4, seed=102),
           *[{"polygon": [x - 3, 237, x + 3, 237, x, 246], "fill": {"linear": 90, "stops": ["#545a68", "#2a2e38"]}} for x in (90, 250, 410)],
           *nails([(90, 239), (250, 239), (410, 239)], 1)]
    # the cage's bars lit down one side, a rail with rivets along their feet
    sh += [{"path": " ".join("M%d 74 V%s" % (71 + 20 * i, r1(74 + (150 - 74) * (1 - open_))) for i in range(19)), "stroke": {"color": "#a8aebb", "width": 0.5}, "fill": "none", "opacity": 0.5},
           *nails([(70 + 40 * i, r1(152 - 76 * open_)) for i in range(10)], 0.9)]
    return sh


roost = []
for f in range(1, 19):
    roost.append(g(roostArt(f), span=f))
    if f <= 17:
        for i in range(4):
            x = 110 + 90 * i
            y = 110 + (4 if f % 3 == i % 3 else 0)
            if f >= 7: y = lerp(110, PERCH[i][1], (f - 7) / 10)
            roost.append(g(batArt(x, y, 0, 0.3 if 2 <= f <= 4 and (f + i) % 2 else 0), span=f))
roost.append(inst("l3GearSocket", name="hitstobj2", x=LX, y=LY + 40, span=[1, 4]))
roost.append(inst("l3Lever", name="zssk1", span=[5, 18]))
for i in range(4):
    roost.append(inst("l3Bat%d" % (i + 1), name="bat%d" % (i + 1), x=PERCH[i][0], y=PERCH[i][1], span=18))
sym("l3Roost", roost, frames=18, rest=True, cls="l3Roost")


# ---------------------------------------------------------------- the niche (zone 1)
NX, NY = 90, 392
sym("l3NicheLid", [g([hitArea(-26, -22, 52, 44)])])
ARCH = "M%d %d V%d A25 25 0 0 1 %d %d V%d Z"
sunRays = " ".join("M%s %s L%s %s" % (r1(NX + 8.5 * math.cos(a * math.pi / 4)), r1(NY - 4 + 8.5 * math.sin(a * math.pi / 4)),
                                     r1(NX + 12.5 * math.cos(a * math.pi / 4)), r1(NY - 4 + 12.5 * math.sin(a * math.pi / 4))) for a in range(8))
sym("l3Niche", [g([# the recess in the wall, its arch of cut stones and the sill
                   {"path": ARCH % (NX - 26, NY + 22, NY - 8, NX + 26, NY - 8, NY + 22), "fill": {"linear": 90, "stops": ["#0d1320", "#1a1e28"]}},
                   {"path": "M%d %d V%d A31 31 0 0 1 %d %d V%d" % (NX - 31, NY + 22, NY - 8, NX + 31, NY - 8, NY + 22), "stroke": {"color": "#626978", "width": 5}, "fill": "none"},
                   {"path": "M%d %d V%d A31 31 0 0 1 %d %d" % (NX - 33, NY + 20, NY - 8, NX + 20, NY - 35), "stroke": {"color": "#a8aebb", "width": 0.5}, "fill": "none", "opacity": 0.5},
                   {"path": " ".join("M%s %s L%s %s" % (r1(NX + 28.5 * math.cos(a)), r1(NY - 8 - 28.5 * math.sin(a)), r1(NX + 33.5 * math.cos(a)), r1(NY - 8 - 33.5 * math.sin(a)))
                                     for a in [math.pi * k / 6 for k in range(1, 6)]) + " M%d %d h5 M%d %d h5" % (NX - 33.5, NY + 6, NX + 28.5, NY + 6),
                    "stroke": {"color": "#2a2e38", "width": 0.6}, "fill": "none"},
                   {"path": "M%d %d V%d A26 26 0 0 1 %d %d V%d" % (NX - 26, NY + 22, NY - 8, NX + 26, NY - 8, NY + 22), "stroke": {"color": "#1a1e26", "width": 1.2}, "fill": "none", "opacity": 0.8},
                   {"rect": [NX - 36, NY + 20, 72, 4], "fill": {"linear": 90, "stops": ["#a8aebb", "#717888"]}},
                   {"rect": [NX - 36, NY + 24, 72, 4], "fill": {"linear": 90, "stops": ["#545a68", "#3a3f4b"]}},
                   {"path": "M%d %d h30 m4 0 h34" % (NX - 35, NY + 20.4), "stroke": {"color": "#e8ecf2", "width": 0.4}, "fill": "none", "opacity": 0.5},
                   {"polygon": [NX + 30, NY + 20, NX + 36, NY + 20, NX + 36, NY + 23], "fill": "#3a3f4b"},
                   {"rect": [NX - 36, NY + 28, 72, 3], "fill": "#000000", "opacity": 0.35, "blur": 1}] +
                  stipple(NX - 36, NY + 21, 72, 6, 40, 0.1, 11)),
                g([{"path": ARCH % (NX - 25, NY + 21, NY - 7, NX + 25, NY - 7, NY + 21), "fill": {"linear": 90, "stops": ["#7d8494", "#5e6472", "#3e434f"]}},
                   # the lit side faces the altar's fire
                   {"path": ARCH % (NX - 25, NY + 21, NY - 7, NX + 25, NY - 7, NY + 21), "fill": {"linear": 0, "stops": ["#0d132030", "#0d132000", "#ffd27a18"]}},
                   {"path": ARCH % (NX - 21, NY + 17, NY - 7, NX + 21, NY - 7, NY + 17), "fill": "none", "stroke": {"color": "#2a2e38", "width": 0.5}, "opacity": 0.7},
                   {"path": "M%d %d V%d A21 21 0 0 1 %d %d" % (NX - 20.6, NY + 16.6, NY - 7, NX + 6, NY - 27.4), "fill": "none", "stroke": {"color": "#c8ced8", "width": 0.35}, "opacity": 0.45}] +
                  # the sun carved on the lid: it opens once the crypt is lit
                  incised("M%s %s a6 6 0 1 0 12 0 a6 6 0 1 0 -12 0" % (NX - 6, NY - 4), 1.5) + incised(sunRays, 1.3) +
                  stipple(NX - 22, NY - 28, 44, 48, 120, 0.1, 12) +
                  [{"path": "M%d %d V%d A25 25 0 0 1 %d %d" % (NX - 24.4, NY + 20, NY - 7, NX + 8, NY - 31), "stroke": {"color": "#d8dde8", "width": 0.5}, "fill": "none", "opacity": 0.4},
                   {"polygon": [NX + 18, NY + 21, NX + 24, NY + 21, NX + 25, NY + 16], "fill": "#2a2e38", "opacity": 0.8},
                   {"path": "M%d %d l3 -4 l-1 -3" % (NX - 14, NY + 21), "stroke": {"color": "#262a33", "width": 0.4}, "fill": "none"},
                   {"rect": [NX - 25, NY + 19, 50, 2], "fill": "#000000", "opacity": 0.3, "blur": 0.5}] +
                  nails([(NX - 19, NY + 14), (NX + 19, NY + 14)], 0.9, "#545a68"), span=1),
                g([{"polygon": [NX - 25, NY + 21, NX - 36, NY + 28, NX - 36, NY - 2, NX - 25, NY - 7], "fill": {"linear": 0, "stops": ["#3e434f", "#6e7584"]}},
                   {"path": "M%d %d L%d %d" % (NX - 25, NY - 7, NX - 36, NY - 2), "stroke": {"color": "#a8aebb", "width": 0.4}, "fill": "none", "opacity": 0.6},
                   {"ellipse": [NX - 22, NY + 14, 44, 8], "fill": "#000000", "opacity": 0.4, "blur": 1.5}], span=2),
                inst("l3NicheLid", name="zs1", x=NX, y=NY, span=1),
                inst(pickup(3, 0.4), name="thing3", x=NX - 14, y=NY + 12, span=2),
                inst(pickup(1, 0.4), name="thing1", x=NX + 2, y=NY + 8, span=2),
                inst(pickup(16, 0.35), name="thing14", x=NX + 17, y=NY + 10, span=2)],
    frames=2, rest=True, cls="l3Niche")


# ---------------------------------------------------------------- the lock's holder (zone 2, puz1) and the spot beside it
PX1, PY1 = 250, 420
sym("l3SpotHit", [g([hitArea(-12, -8, 24, 16, True)])])
sym("l3Spot", [g([{"ellipse": [-10, -4, 20, 8], "fill": "#2a2e38", "stroke": {"color": "#ffd27a", "width": 0.8}},
                  {"path": "M-4 0 l4 -2 l4 2 l-4 2 z", "fill": "#ffd27a", "opacity": 0.8}], span=1),
               g([{"ellipse": [-10, -4, 20, 8], "fill": "#ffd27a", "opacity": 0.8, "blur": 2}], span=2),
               inst("l3SpotHit", name="zs1", span=1)], frames=2, rest=True, cls="l3Spot")
sym("l3LockHolder", [g([shadow(PX1 - 36, PY1 + 20, 72, 10, 0.5, 3),
                        {"rect": [PX1 - 10, PY1 + 8, 20, 16], "fill": {"linear": 0, "stops": ["#8f96a6", "#545a68"]}},
                        # the stone post it stands on: chisel marks, a chipped corner, its cap
                        {"rect": [PX1 - 12, PY1 + 7, 24, 3], "fill": {"linear": 90, "stops": ["#a8aebb", "#717888"]}},
                        {"path": " ".join("M%s %s l1.4 -0.7" % (r1(PX1 - 8 + 2.3 * i), r1(PY1 + 12 + (i * 5) % 10)) for i in range(7)), "stroke": {"color": "#2a2e38", "width": 0.3}, "fill": "none", "opacity": 0.7},
                        {"polygon": [PX1 + 7, PY1 + 24, PX1 + 10, PY1 + 24, PX1 + 10, PY1 + 20], "fill": "#3a3f4b"},
                        {"rect": [PX1 - 10, PY1 + 10, 20, 3], "fill": "#000000", "opacity": 0.3, "blur": 0.6}]),
                     inst("puzz1", name="puzz1", x=PX1, y=PY1, span=1),
                     g([{"rect": [PX1 - 34, PY1 - 4, 68, 14], "radius": 2, "fill": {"linear": 90, "stops": ["#6b4429", "#2e1c12"]}},
                        {"polygon": [PX1 - 34, PY1 - 4, PX1 - 30, PY1 - 24, PX1 + 30, PY1 - 24, PX1 + 34, PY1 - 4], "fill": {"linear": 90, "stops": ["#2e1c12", "#6b4429"]}},
                        # the lid thrown back: its grain, the dials' brass rings seen from behind, a hinge
                        *grain(PX1 - 32, PY1 - 23, 64, 18, 7, c="#1a1008", px=0.1, seed=23),
                        *[{"ellipse": [PX1 + x - 6, PY1 - 17, 12, 7], "fill": "none", "stroke": {"color": "#7a5a22", "width": 0.7}} for x in (-24, -8, 8, 24)],
                        {"rect": [PX1 - 34, PY1 - 6, 68, 2.4], "fill": {"linear": 90, "stops": ["#717888", "#2a2e38"]}},
                        *nails([(PX1 - 26, PY1 - 4.8), (PX1 + 26, PY1 - 4.8)], 0.7),
                        {"rect": [PX1 - 32, PY1 - 2, 64, 10], "fill": "#1a1008", "opacity": 0.55},
                        *wornEdge(PX1 - 34, PY1 - 4, 68, 14, 0.1)], span=2),
                     inst(pickup(4, 0.32), name="thing4", x=PX1 - 12, y=PY1 - 2, span=2),
                     inst(pickup(19, 0.32), name="thing19", x=PX1 + 10, y=PY1 - 4, span=2),
                     inst("l3Spot", name="spot", x=PX1 + 46, y=PY1 + 22, span=2)],
    frames=2, rest=True, cls="l3LockHolder")

EMBLEM = {1: "emblemMoon", 2: "emblemSun", 3: "emblemStar", 4: "emblemHeart"}

# ---------------------------------------------------------------- the clockwork that shows the lock's signs (zone 9, place1)
CX1, CY1 = 560, 522
SIGNS = [3, 4, 1, 2]  # the dial faces the lock wants, left to right
sym("l3CrankSocket", [g([hitArea(-9, -9, 18, 18, True)])])
ck = []
for f in range(1, 24):
    t = 0 if f == 1 else min(1, (f - 2) / 20)
    sh = [shadow(CX1 - 46, CY1 + 22, 92, 10, 0.5, 3),
          {"rect": [CX1 - 44, CY1 - 22, 88, 44], "radius": 3, "fill": {"linear": 90, "stops": ["#6b4429", "#4a2e1c", "#2e1c12"]}, "stroke": {"color": "#1a1008", "width": 1}},
          {"rect": [CX1 - 38, CY1 - 16, 60, 24], "fill": "#f2e4c4"},
          *grain(CX1 - 44, CY1 - 22, 88, 6, 3, c="#1a1008", px=0.12, seed=91), *grain(CX1 - 44, CY1 + 8, 88, 14, 5, c="#1a1008", px=0.12, seed=92),
          *wornEdge(CX1 - 44, CY1 - 22, 88, 44, 0.12),
          *nails([(CX1 - 41, CY1 - 19), (CX1 + 41, CY1 - 19), (CX1 - 41, CY1 + 19), (CX1 + 41, CY1 + 19)], 1, "#b88a3a")]
    ck.append(g(sh, span=f))
    # the four signs under the shutter, in the lock's order: the dial faces as pictures
    ck += [g([{"use": EMBLEM[face]}], x=CX1 - 30 + 15 * i, y=CY1 - 4, scale=0.14, span=f) for i, face in enumerate(SIGNS)]
    # the shutter slides aside as the crank turns
    ck.append(g([{"rect": [r1(CX1 - 38 + 60 * t), CY1 - 16, r1(60 * (1 - t)), 24], "fill": {"linear": 0, "stops": ["#8e5e37", "#6b4429"]}}] +
                (grain(CX1 - 38 + 60 * t, CY1 - 16, 60 * (1 - t), 24, 7, c="#2e1c12", px=0.12, seed=93) +
                 [{"rect": [r1(CX1 - 38 + 60 * t), CY1 - 16, 1.6, 24], "fill": "#f2e4c4", "opacity": 0.2},
                  {"circle": [r1(CX1 - 34 + 60 * t), CY1 - 4, 1.6], "fill": BRASS, "stroke": {"color": "#4a3010", "width": 0.3}}] if t < 0.98 else []) + [
                 {"circle": [CX1 + 32, CY1, 7], "fill": "#1a1e26", "stroke": {"color": BRASS, "width": 1.2}}] +
                (tr(crankArt(), CX1 + 34, CY1 - 4, 0.35) if f >= 2 else []), span=f))
sym("l3Clock", ck, frames=23, rest=True, cls="l3Clock")


# ---------------------------------------------------------------- the hatch high on the wall (zone 4, place5)
HX5, HY5 = 560, 112
sym("l3HatchLatch", [g([hitArea(-10, -8, 20, 16)])])
sym("l3Keyhole", [g([hitArea(-7, -9, 14, 18)])])
hat = []
for f in range(1, 4):
    sh = [{"rect": [HX5 - 32, HY5 - 22, 64, 44], "fill": "#0d1320"},
          # its frame of four dressed stones, the lintel's shadow falling inside
          {"rect": [HX5 - 38, HY5 - 28, 76, 6], "fill": {"linear": 90, "stops": ["#a8aebb", "#717888", "#545a68"]}},
          {"rect": [HX5 - 38, HY5 + 22, 76, 6], "fill": {"linear": 90, "stops": ["#8f96a6", "#545a68", "#3a3f4b"]}},
          {"rect": [HX5 - 38, HY5 - 22, 6, 44], "fill": {"linear": 0, "stops": ["#626978", "#8f96a6"]}},
          {"rect": [HX5 + 32, HY5 - 22, 6, 44], "fill": {"linear": 0, "stops": ["#717888", "#4a505c"]}},
          {"path": "M%d %d v6 M%d %d v6 M%d %d h6 M%d %d h6" % (HX5 - 4, HY5 - 28, HX5 + 10, HY5 + 22, HX5 - 38, HY5 + 2, HX5 + 32, HY5 - 6),
           "stroke": {"color": "#2a2e38", "width": 0.5}, "fill": "none"},
          {"path": "M%d %d h75" % (HX5 - 37.5, HY5 - 27.6), "stroke": {"color": "#e8ecf2", "width": 0.4}, "fill": "none", "opacity": 0.5},
          {"polygon": [HX5 + 34, HY5 + 28, HX5 + 38, HY5 + 28, HX5 + 38, HY5 + 24], "fill": "#2a2e38"},
          {"polygon": [HX5 - 38, HY5 - 28, HX5 - 35, HY5 - 28, HX5 - 38, HY5 - 25], "fill": "#3a3f4b"},
          *stipple(HX5 - 38, HY5 - 28, 76, 6, 30, 0.1, 51), *stipple(HX5 - 38, HY5 + 22, 76, 6, 30, 0.1, 52)]
    if f < 3:
        sh += [{"rect": [HX5 - 30, HY5 - 20, 60, 40], "fill": {"linear": 90, "stops": ["#8e5e37", "#4a2e1c"]}},
               {"path": "M%d %d h60 M%d %d h60" % (HX5 - 30, HY5 - 6, HX5 - 30, HY5 + 8), "stroke": {"color": "#2e1c12", "width": 1}},
               *grain(HX5 - 30, HY5 - 20, 60, 14, 5, px=0.14, seed=41), *grain(HX5 - 30, HY5 - 6, 60, 14, 5, px=0.14, seed=42), *grain(HX5 - 30, HY5 + 8, 60, 12, 4, px=0.14, seed=43),
               {"rect": [HX5 - 30, HY5 - 16, 18, 3.2], "fill": {"linear": 90, "stops": ["#717888", "#3a3f4b"]}},
               {"rect": [HX5 - 30, HY5 + 12, 18, 3.2], "fill": {"linear": 90, "stops": ["#717888", "#3a3f4b"]}},
               *nails([(HX5 - 27, HY5 - 14.4), (HX5 - 16, HY5 - 14.4), (HX5 - 27, HY5 + 13.6), (HX5 - 16, HY5 + 13.6)], 0.8),
               *wornEdge(HX5 - 30, HY5 - 20, 60, 40, 0.1),
               {"rect": [HX5 - 6, HY5 - 5, 12, 14], "radius": 2, "fill": {"linear": 90, "stops": ["#e8dcc0", "#a89878"]}, "stroke": {"color": "#4a3a20", "width": 0.8}},
               # a plate of carved bone for the bone key: its rubbed rim and two pins
               {"path": "M%s %s h10" % (HX5 - 5, HY5 - 4.2), "stroke": {"color": "#fffbe8", "width": 0.4}, "fill": "none", "opacity": 0.7},
               {"path": "M%s %s q2 -1 4 0 M%s %s q2 1 4 0" % (HX5 - 4, HY5 + 6.5, HX5, HY5 + 6.5), "stroke": {"color": "#8a7a5a", "width": 0.3}, "fill": "none"},
               *nails([(HX5 - 4, HY5 - 3), (HX5 + 4, HY5 - 3)], 0.5, "#a89878"),
               {"rect": [HX5 - 30, HY5 - 20, 60, 3], "fill": "#000000", "opacity": 0.35, "blur": 0.8},
               {"circle": [HX5, HY5, 1.6], "fill": "#1a1008"}, {"rect": [HX5 - 0.6, HY5, 1.2, 4], "fill": "#1a1008"}]
        if f == 2:
            sh += [{"rect": [HX5 + 16, HY5 - 4, 10, 8], "radius": 1, "fill": BRASS}]
    else:
        # open: the shaft behind it runs back into the wall, toward the statue
        sh += [{"polygon": [HX5 - 32, HY5 - 22, HX5 + 32, HY5 - 22, HX5 + 14, HY5 - 8, HX5 - 14, HY5 - 8], "fill": "#22262e"},
               {"polygon": [HX5 - 32, HY5 + 22, HX5 + 32, HY5 + 22, HX5 + 14, HY5 + 8, HX5 - 14, HY5 + 8], "fill": "#2e333c"},
               {"polygon": [HX5 - 32, HY5 - 22, HX5 - 14, HY5 - 8, HX5 - 14, HY5 + 8, HX5 - 32, HY5 + 22], "fill": "#1a1e26"},
               {"polygon": [HX5 + 32, HY5 - 22, HX5 + 14, HY5 - 8, HX5 + 14, HY5 + 8, HX5 + 32, HY5 + 22], "fill": "#262a33"},
               {"rect": [HX5 - 14, HY5 - 8, 28, 16], "fill": "#0d1320"},
               {"path": "M%d %d l9 7 M%d %d l9 -7 M%d %d h22 M%d %d h40" % (HX5 - 32, HY5 - 8, HX5 + 23, HY5 + 15, HX5 - 11, HY5 + 15, HX5 - 20, HY5 - 15),
                "stroke": {"color": "#0d1016", "width": 0.5}, "fill": "none", "opacity": 0.8},
               {"polygon": [HX5 - 30, HY5 - 20, HX5 - 46, HY5 - 26, HX5 - 46, HY5 + 26, HX5 - 30, HY5 + 20], "fill": {"linear": 0, "stops": ["#2e1c12", "#6b4429"]}},
               *grain(HX5 - 46, HY5 - 24, 16, 48, 3, c="#1a1008", px=0.1, seed=44, vertical=True),
               {"circle": [HX5, HY5, 10], "fill": "#ffd27a", "opacity": 0.3, "blur": 5}]
    hat.append(g(sh, span=f))
hat.append(inst("l3HatchLatch", name="zs1", x=HX5 + 21, y=HY5, span=2))
sym("l3Hatch", hat, frames=3, rest=True, cls="l3Hatch")

# ---------------------------------------------------------------- the tile chest (zone 6, puz2) and its breaking
TX2, TY2 = 150, 560
TILE = 22


def towerPicture(w, h):
    # the picture the twelve tiles make: a moon over a tower on a hill (the locket shows it too)
    return [{"rect": [0, 0, w, h], "fill": {"linear": 90, "stops": ["#162235", "#2f4a66"]}},
            {"circle": [w * 0.74, h * 0.3, h * 0.16], "fill": "#f2e4c4"},
            {"path": "M0 %s Q%s %s %s %s T%s %s V%s H0 Z" % (r1(h * 0.8), r1(w * 0.25), r1(h * 0.6), r1(w * 0.5), r1(h * 0.75), w, r1(h * 0.7), h, ), "fill": "#2f4a3a"},
            {"rect": [r1(w * 0.3), r1(h * 0.28), r1(w * 0.14), r1(h * 0.5)], "fill": "#3a3f4b"},
            {"polygon": [r1(w * 0.28), r1(h * 0.28), r1(w * 0.37), r1(h * 0.08), r1(w * 0.46), r1(h * 0.28)], "fill": "#963a2b"},
            {"rect": [r1(w * 0.35), r1(h * 0.38), r1(w * 0.04), r1(h * 0.08)], "fill": "#ffd27a"},
            {"path": "M%s %s l%s %s l%s -%s" % (r1(w * 0.1), r1(h * 0.25), r1(w * 0.03), r1(h * 0.04), r1(w * 0.03), r1(h * 0.04)), "stroke": {"color": "#0d1320", "width": 0.8}, "fill": "none"},
            # painted close: stars, the moon's seas, the tower's courses and door, grass on the hill
            {"path": arcDots([(w * fx, h * fy, 0.35, 0.35) for fx, fy in ((0.06, 0.1), (0.22, 0.06), (0.55, 0.14), (0.62, 0.05), (0.9, 0.12), (0.96, 0.4), (0.5, 0.32), (0.16, 0.42))]), "fill": "#f8ecd0", "opacity": 0.8},
            {"path": arcDots([(w * 0.71, h * 0.27, h * 0.035, h * 0.03), (w * 0.77, h * 0.34, h * 0.025, h * 0.02)]), "fill": "#cdb383", "opacity": 0.7},
            {"circle": [r1(w * 0.74), r1(h * 0.3), r1(h * 0.22)], "fill": "#f2e4c4", "opacity": 0.12, "blur": 1.5},
            {"path": " ".join("M%s %s h%s" % (r1(w * 0.3), r1(h * (0.36 + 0.07 * i)), r1(w * 0.14)) for i in range(6)) + " M%s %s v%s M%s %s v%s" % (r1(w * 0.35), r1(h * 0.36), r1(h * 0.07), r1(w * 0.39), r1(h * 0.5), r1(h * 0.07)),
             "stroke": {"color": "#262a33", "width": 0.3}, "fill": "none", "opacity": 0.8},
            {"rect": [r1(w * 0.35), r1(h * 0.66), r1(w * 0.04), r1(h * 0.12)], "radius": 0.8, "fill": "#2e1c12"},
            {"path": " ".join("M%s %s l0.4 -1.2 l0.4 1.2" % (r1(w * fx), r1(h * fy)) for fx, fy in ((0.06, 0.82), (0.12, 0.86), (0.52, 0.8), (0.6, 0.84), (0.8, 0.78), (0.9, 0.76), (0.7, 0.9), (0.2, 0.92))),
             "stroke": {"color": "#56703f", "width": 0.3}, "fill": "none"}]


tf = []
for k in range(1, 13):
    col, row = (k - 1) % 4, (k - 1) // 4
    tf.append(g(towerPicture(4 * TILE, 3 * TILE), x=-col * TILE, y=-row * TILE, span=k))
# each tile a little block of wood with the picture painted on: lit top-left edge, worn corners
tf.append(g([{"path": "M0.5 %s V0.5 H%s" % (TILE - 0.5, TILE - 0.5), "stroke": {"color": "#f8ecd0", "width": 0.6}, "fill": "none", "opacity": 0.35},
             {"path": "M%s 0.5 V%s H0.5" % (TILE - 0.5, TILE - 0.5), "stroke": {"color": "#000000", "width": 0.8}, "fill": "none", "opacity": 0.45},
             {"path": "M0 1.4 L1.4 0 L0 0 Z M%s 0 L%s 0 L%s 1.2 Z" % (TILE - 1.2, TILE, TILE), "fill": "#1a1008", "opacity": 0.8},
             {"rect": [0, 0, TILE, TILE], "stroke": {"color": "#1a1008", "width": 0.8}, "fill": "none"}]))
sym("l3Tile", tf, frames=12, rest=True, clip=[0, 0, TILE, TILE])


def chestArt(open_=False, broken=0.0):
    W, H = 4 * TILE + 16, 3 * TILE + 16
    sh = [shadow(TX2 - W / 2 - 6, TY2 + H / 2 + 6, W + 12, 14, 0.55, 5),
          {"rect": [r1(TX2 - W / 2), r1(TY2 - H / 2 + 8), W, H], "radius": 3, "fill": {"linear": 90, "stops": ["#6b4429", "#4a2e1c", "#2e1c12"]}, "stroke": {"color": "#1a1008", "width": 1.2}}]
    if not open_:
        sh += [{"rect": [r1(TX2 - W / 2), r1(TY2 - H / 2), W, H], "radius": 3, "fill": {"linear": 90, "stops": ["#8e5e37", "#6b4429"]}, "stroke": {"color": "#1a1008", "width": 1.2}}]
        sh += grain(TX2 - W / 2, TY2 - H / 2, W, H, 12, px=0.16, seed=61)
    sh += wornEdge(TX2 - W / 2, TY2 - H / 2, W, H + 8, 0.14)
    for cx, cy in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
        x0, y0 = TX2 + cx * W / 2, TY2 + cy * (H / 2) + (8 if cy > 0 else 0)
        sh += [{"polygon": [r1(x0), r1(y0), r1(x0 - cx * 9), r1(y0), r1(x0), r1(y0 - cy * 9)], "fill": {"linear": 90, "stops": ["#717888", "#2a2e38"]}, "stroke": {"color": "#1a1e26", "width": 0.3}}]
        sh += nails([(x0 - cx * 3, y0 - cy * 3)], 0.8)
    else:
        sh += [{"rect": [r1(TX2 - W / 2 + 6), r1(TY2 - H / 2 + 12), W - 12, H - 12], "fill": "#1a1008"},
               {"polygon": [r1(TX2 - W / 2), r1(TY2 - H / 2 + 8), r1(TX2 - W / 2 - 8), r1(TY2 - H / 2 - 30), r1(TX2 + W / 2 + 8), r1(TY2 - H / 2 - 30), r1(TX2 + W / 2), r1(TY2 - H / 2 + 8)],
                "fill": {"linear": 90, "stops": ["#4a2e1c", "#8e5e37"]}, "stroke": {"color": "#1a1008", "width": 1}}]
    return sh


def chainArt(intact=True):
    if not intact: return []
    return [{"path": "M%d %d L%d %d M%d %d L%d %d" % (TX2 - 60, TY2 - 40, TX2 + 60, TY2 + 40, TX2 + 60, TY2 - 40, TX2 - 60, TY2 + 40),
             "stroke": {"color": "#545a68", "width": 3}, "opacity": 0.9},
            {"rect": [TX2 - 8, TY2 - 6, 16, 16], "radius": 3, "fill": {"linear": 90, "stops": ["#8f96a6", "#3a3f4b"]}, "stroke": {"color": "#1a1e26", "width": 1}},
            {"path": "M%d %d a5 5 0 0 1 10 0" % (TX2 - 5, TY2 - 6), "stroke": {"color": "#8f96a6", "width": 2}, "fill": "none"}]


sym("l3ChestChain", [g([hitArea(-60, -46, 120, 92)])])
brk = []
for f in range(1, 15):
    t = min(1, f / 12)
    brk.append(g([{"polygon": [TX2 - 4 + 30 * t * math.cos(a), TY2 - 30 * t * math.sin(a) - 10 * t, TX2 + 4 + 30 * t * math.cos(a), TY2 - 30 * t * math.sin(a) - 10 * t, TX2 + 30 * t * math.cos(a), TY2 + 6 - 30 * t * math.sin(a)],
                   "fill": "#8e5e37", "opacity": r1(1 - t * 0.7)} for a in (0.3, 1.2, 2.0, 2.8)] +
                 tr(axeArt(), TX2 + 30 - 20 * min(1, f / 4), TY2 - 30 + 10 * min(1, f / 4), 0.9), span=f))
sym("l3Breaker", brk, frames=14, cls="l3Breaker")
sw = [g(chestArt(False), span=[1, 4]),
      inst("puzz2", name="puzz2", x=TX2 - 2 * TILE, y=TY2 - 1.5 * TILE, span=1)]
sw.append(g(tr(towerPicture(4 * TILE, 3 * TILE), TX2 - 2 * TILE, TY2 - 1.5 * TILE), span=[2, 4]))
sw.append(g(chainArt(True), span=[2, 4]))
sw.append(inst("l3ChestChain", name="zs1", x=TX2, y=TY2, span=3))
sw.append(inst("l3Breaker", name="breakmc", span=5))
sw.append(g(chestArt(True), span=[5, 6]))
sw += [inst(pickup(9, 0.36), name="thing9", x=TX2 - 22, y=TY2 + 2, span=6),
       inst(pickup(10, 0.36), name="thing10", x=TX2, y=TY2 + 4, span=6),
       inst(pickup(16, 0.34), name="thing15", x=TX2 + 22, y=TY2 + 2, span=6)]
sym("l3SwapHolder", sw, frames=6, rest=True, cls="l3SwapHolder")

# ---------------------------------------------------------------- the crow game (zone 7, puz3)
GX3, GY3 = 380, 560
sym("l3SlingHook", [g([hitArea(-12, -14, 24, 28, True)])])
gmh = [g([shadow(GX3 - 80, GY3 + 30, 160, 14, 0.5, 5),
          {"rect": [GX3 - 78, GY3 - 34, 156, 64], "radius": 4, "fill": {"linear": 90, "stops": ["#4a2e1c", "#2e1c12"]}, "stroke": {"color": "#1a1008", "width": 1.2}},
          # three holes in the board the crows peek from
          ] + [{"ellipse": [GX3 - 66 + 48 * i, GY3 - 24, 36, 16], "fill": "#0d0a08", "stroke": {"color": "#8e5e37", "width": 1}} for i in range(3)] +
         [{"circle": [GX3, GY3 + 22, 6], "fill": "#1a1e26", "stroke": {"color": BRASS, "width": 1.2}}] +
         grain(GX3 - 78, GY3 - 34, 156, 64, 16, c="#1a1008", px=0.15, seed=71) +
         [{"ellipse": [GX3 - 66 + 48 * i, GY3 - 24, 36, 16], "fill": "none", "stroke": {"color": "#d8a870", "width": 0.4}, "opacity": 0.5} for i in range(3)] +
         nails([(GX3 - 72, GY3 - 28), (GX3 + 72, GY3 - 28), (GX3 - 72, GY3 + 24), (GX3 + 72, GY3 + 24)], 1) +
         wornEdge(GX3 - 78, GY3 - 34, 156, 64, 0.15)),
       inst("puzz3", name="puzs3", x=GX3, y=GY3, span=2),
       g([{"ellipse": [GX3 - 66 + 48 * i + 6, GY3 - 22, 24, 10], "fill": "#2a2030", "opacity": 0.5} for i in range(3)], span=3)]
for i, n in enumerate((12, 13, 14, 15)):
    gmh.append(inst(pickup(17, 0.3), name="thing%d" % n, x=GX3 - 54 + 36 * i, y=GY3 + 6, span=3))
sym("l3GameHolder", gmh, frames=3, rest=True, cls="l3GameHolder")

# ---------------------------------------------------------------- the moonstone box (zone 8, place8)
BX, BY = 720, 578
sym("l3BoxMark", [g([{"circle": [0, 0, 5], "fill": {"radial": True, "stops": ["#f8f4ff", "#b8c8e8", "#5a6a8a"]}},
                     {"circle": [0, 0, 8], "fill": "#b8c8e8", "opacity": 0.4, "blur": 3}])])
sym("l3BoxMarks", [g([{"rect": [-40, -18, 80, 36], "radius": 3, "fill": {"linear": 90, "stops": ["#717888", "#545a68", "#3a3f4b"]}, "stroke": {"color": "#1a1e26", "width": 1}},
                      {"rect": [-36, -14, 72, 28], "radius": 2, "fill": "none", "stroke": {"color": "#2a2e38", "width": 0.5}},
                      {"rect": [-35.6, -13.4, 72, 28], "radius": 2, "fill": "none", "stroke": {"color": "#a8aebb", "width": 0.3}, "opacity": 0.5},
                      # the four moons carved under the sockets: the stones that go in them
                      *[{"path": "M%s 9 a2.4 2.4 0 1 0 2.4 -2.6 a2 2 0 1 1 -2.4 2.6 z" % r1(-25.2 + 16 * i), "fill": "#b8c8e8", "opacity": 0.35} for i in range(4)],
                      {"path": "M-39 -16 h30 m6 0 h40 M-39 -16 v14", "stroke": {"color": "#c8ced8", "width": 0.4}, "fill": "none", "opacity": 0.4},
                      {"polygon": [36, 14, 40, 12, 40, 17], "fill": "#2a2e38"}] +
                     [{"circle": [-24 + 16 * i, -2, 5.5], "fill": "#1a1e26", "stroke": {"color": BRASS, "width": 1}} for i in range(4)] +
                     [{"circle": [-24 + 16 * i - 1.6, -3.8, 5.2], "fill": "none", "stroke": {"color": "#e0bb6a", "width": 0.35}, "opacity": 0.7} for i in range(4)] +
                     nails([(-37, -15), (37, -15), (-37, 15), (37, 15)], 0.9, "#8f96a6")),
                   inst("l3BoxMark", name="s1", x=-24, y=-2, alpha=0.15),
                   inst("l3BoxMark", name="s2", x=-8, y=-2, alpha=0.15),
                   inst("l3BoxMark", name="s3", x=8, y=-2, alpha=0.15)])
b8 = [g([shadow(BX - 48, BY + 16, 96, 12, 0.5, 4)]),
      inst("l3BoxMarks", name="box", x=BX, y=BY, span=1),
      inst("puzz4", name="puzz4", x=BX, y=BY, span=2),
      # open: its lid thrown back with the four moonstones alight in it, the box lined with cloth
      g([{"polygon": [BX - 40, BY - 10, BX - 36, BY - 34, BX + 36, BY - 34, BX + 40, BY - 10], "fill": {"linear": 90, "stops": ["#3a3f4b", "#717888"]}, "stroke": {"color": "#1a1e26", "width": 0.8}},
         {"polygon": [BX - 34, BY - 13, BX - 31, BY - 31, BX + 31, BY - 31, BX + 34, BY - 13], "fill": "#2a2e38"}] +
        [sh_ for i in range(4) for sh_ in (
            {"circle": [BX - 21 + 14 * i, BY - 22, 4.2], "fill": {"radial": True, "stops": ["#f8f4ff", "#b8c8e8", "#5a6a8a"]}, "stroke": {"color": BRASS, "width": 0.8}},
            {"circle": [BX - 21 + 14 * i, BY - 22, 7], "fill": "#b8c8e8", "opacity": 0.3, "blur": 3})] +
        [{"rect": [BX - 40, BY - 10, 80, 28], "radius": 3, "fill": {"linear": 90, "stops": ["#545a68", "#2a2e38"]}, "stroke": {"color": "#1a1e26", "width": 0.8}},
         {"rect": [BX - 36, BY - 6, 72, 20], "fill": {"linear": 90, "stops": ["#3a1a30", "#5c2f4e"]}},
         {"path": " ".join("M%d %d v20" % (BX - 30 + 8 * i, BY - 6) for i in range(8)), "stroke": {"color": "#2a0c20", "width": 0.4}, "fill": "none", "opacity": 0.6},
         {"rect": [BX - 36, BY - 6, 72, 3], "fill": "#000000", "opacity": 0.4, "blur": 0.8},
         {"path": "M%d %d h78" % (BX - 39, BY - 9.4), "stroke": {"color": "#c8ced8", "width": 0.4}, "fill": "none", "opacity": 0.5}] +
        nails([(BX - 37, BY + 15), (BX + 37, BY + 15)], 0.9, "#8f96a6"), span=3),
      inst(pickup(5, 0.34), name="thing5", x=BX - 14, y=BY + 2, span=3),
      inst(pickup(2, 0.34), name="thing2", x=BX + 14, y=BY + 2, span=3)]
sym("l3Place8", b8, frames=3, rest=True, cls="l3Place8")

# ---------------------------------------------------------------- the picture's own art
def logEnd(x, y, r, seed):
    # a log seen end on: bark, the sawn face with its rings and a check split, lit from the altar
    rnd = random.Random(seed)
    rings = [{"circle": [r1(x + rnd.uniform(-0.3, 0.3)), r1(y + rnd.uniform(-0.3, 0.3)), r1(r * f)], "fill": "none", "stroke": {"color": "#8e5e37", "width": 0.22}, "opacity": 0.8}
             for f in (0.2, 0.36, 0.52, 0.68)]
    a = rnd.uniform(0, 6.28)
    return [{"circle": [x + 0.6, y + 0.8, r], "fill": "#000000", "opacity": 0.4, "blur": 0.8},
            {"circle": [x, y, r], "fill": {"radial": [x - r * 0.3, y - r * 0.3, r * 1.3], "stops": ["#6b4429", "#3a2414"]}},
            {"path": " ".join("M%s %s l%s %s" % (r1(x + r * 0.92 * math.cos(b)), r1(y + r * 0.92 * math.sin(b)), r1(0.6 * math.cos(b + 1.2)), r1(0.6 * math.sin(b + 1.2)))
                              for b in [k * 0.52 for k in range(12)]), "stroke": {"color": "#1a1008", "width": 0.3}, "fill": "none"},
            {"circle": [x, y, r * 0.82], "fill": {"radial": [x + r * 0.2, y - r * 0.2, r], "stops": ["#e8c58a", "#c89a5c", "#8e5e37"]}},
            *rings,
            {"path": "M%s %s L%s %s" % (r1(x), r1(y), r1(x + r * 0.8 * math.cos(a)), r1(y + r * 0.8 * math.sin(a))), "stroke": {"color": "#4a2e1c", "width": 0.35}, "fill": "none"},
            {"circle": [x, y, r * 0.82], "fill": "none", "stroke": {"color": "#fff1c8", "width": 0.25}, "opacity": 0.35}]


def wallArt():
    sh = []
    # pillars and arches in the back wall
    for x in (20, 520, 860):
        sh += [{"rect": [x, 0, 36, 440], "fill": {"linear": 0, "stops": ["#3a3f4b", "#626978", "#3a3f4b"]}},
               {"rect": [x - 4, 430, 44, 12], "fill": "#545a68"}]
    # rafters of the bats' corner
    sh += [{"rect": [0, 40, 520, 14], "fill": {"linear": 90, "stops": ["#4a2e1c", "#2e1c12"]}},
           {"polygon": [0, 0, 520, 0, 520, 40, 0, 40], "fill": "#0d1320", "opacity": 0.6}]
    # pegs for the axe
    peg = lambda x, y: [{"rect": [x, y + 4, 6, 2.5], "fill": "#000000", "opacity": 0.35, "blur": 0.8},
                        {"rect": [x, y, 5, 5], "radius": 0.8, "fill": {"linear": 90, "stops": ["#6b4429", "#2e1c12"]}, "stroke": {"color": "#1a1008", "width": 0.2}},
                        {"path": "M%s %s h3.6" % (x + 0.6, y + 0.9), "stroke": {"color": "#a06a3c", "width": 0.25}, "fill": "none", "opacity": 0.7}]
    # the two pegs the axe's handle rests on
    sh += peg(730, 123) + peg(743, 104) + nails([(732.5, 125.5), (745.5, 106.5)], 0.6)
    # damp and cracks
    sh += [{"path": "M680 220 l8 24 l-4 20 l10 24", "stroke": {"color": "#2a2e38", "width": 1.2}, "fill": "none", "opacity": 0.6},
           {"ellipse": [300, 300, 80, 30], "fill": "#56703f", "opacity": 0.2, "blur": 6},
           {"path": "M1280 0 L1211 30 M1280 0 L1231 70 M1241 20 Q1251 40 1253 56", "stroke": {"color": "#d8dde8", "width": 0.6}, "fill": "none", "opacity": 0.3}]
    # the woodpile by the log (zone 3)
    sh += [{"ellipse": [372, 400, 44, 7], "fill": "#000000", "opacity": 0.5, "blur": 1.5}]
    for (x, y) in ((380, 398), (392, 398.4), (404, 397.8), (386, 387.8), (398, 388), (392, 377.6)):
        sh += logEnd(x, y, 6, int(x * 7 + y))
    return sh


scene = [inst("wall", name="wall", args={"w": PIC_W, "h": 450, "c": "#545a68", "light": 0.55, "sz": 1.1}),
         inst("floor", name="floor", args={"w": PIC_W, "h": 260, "c": "#545a68", "style": "flags", "light": 0.5}, y=440),
         g([{"rect": [0, 440, PIC_W, 8], "fill": "#000000", "opacity": 0.45, "blur": 4}]),
         g(wallArt()),
         g(closeupSurfaces()),
         g([{"ellipse": [AX - 110, AY + 50, 220, 60], "fill": "#22334c", "opacity": 0.35, "blur": 8}]),
         inst("l3ExitDoor", name="fdoor", x=DX, y=DY)] + DOORCLUE
for k, (x, y) in enumerate(SOCKETS, 1):
    scene.append(inst("l3Socket", name="ck%d" % k, x=r1(x), y=r1(y)))
    scene.append(inst("l3SocketHit", name="hitstobj%d" % (8 + k), x=r1(x), y=r1(y)))
scene += [inst("l3Ghost", name="rip3"),
          inst("l3Roost", name="place2"),
          inst("l3Ritual", name="place3"),
          inst("l3FirePit", name="hitstobj3", x=AX, y=AY - 10),
          inst("l3Walker", name="rip1"),
          inst("l3Statue", name="rip2"),
          inst("l3Niche", name="niche"),
          inst("l3LockHolder", name="puz1"),
          inst("l3Clock", name="place1"),
          inst("l3CrankSocket", name="hitstobj1", x=CX1 + 32, y=CY1),
          inst("l3Hatch", name="place5"),
          inst("l3Keyhole", name="hitstobj5", x=HX5, y=HY5 + 2),
          inst("l3SwapHolder", name="puz2"),
          inst("l3GameHolder", name="puz3"),
          inst("l3SlingHook", name="hitstobj7", x=GX3, y=GY3 + 22),
          inst("l3Place8", name="place8"),
          inst("l3BoxSocket", name="hitstobj8", x=BX + 24, y=BY - 2),
          inst(pickup(6, 0.5), name="thing6", x=421, y=400),
          inst("l3WallAxe", name="axe11", x=742, y=112),
          inst(pickup(15, 0.7), name="thing15", x=1150, y=604),
          inst("candle", args={"h": 30}, x=AX - 100, y=AY - 10, scale=0.6), inst("candle", args={"h": 30}, x=AX + 80, y=AY - 10, scale=0.6),
          glow(AX - 88, AY - 2, 90, 0.35), glow(AX + 92, AY - 2, 90, 0.35),
          glow(1048, 160, 160, 0.12, "#b8c8e8"),
          inst("l3Black2", name="black2"),
          inst("l3Black3", name="black3")]
sym("l3FirePit", [g([hitArea(-40, -12, 80, 24, True)])])
sym("l3BoxSocket", [g([hitArea(-8, -8, 16, 16, True)])])
sym("l3WallAxe", [g([{"circle": [0, 0, 24], "fill": {"radial": True, "stops": ["#fff1c830", "#fff1c800"]}}] + axeArt(0.9)), g([hitArea(-22, -24, 44, 48)])])
sym("l3Scene", scene, cls="l3Scene")

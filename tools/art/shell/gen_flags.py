import os as _os
HERE = _os.path.dirname(_os.path.abspath(__file__))
ROOT = _os.path.join(HERE, '..', '..', '..') + '/'
import sys, math
sys.path.insert(0, HERE)
from emit import *

W, H = 48, 32
def star(cx, cy, R, r=None, rot=-90, n=5):
    r = r or R * 0.382
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180 / n)
        rr = R if i % 2 == 0 else r
        pts += [round(cx + rr * math.cos(a), 2), round(cy + rr * math.sin(a), 2)]
    return pts

def rect(x, y, w, h, fill, **kw):
    d = {"rect": [x, y, w, h], "fill": fill}; d.update(kw); return d

def hstripes(*cols):
    h = H / len(cols)
    return [rect(0, round(i * h, 3), W, round(h + 0.01, 3), c) for i, c in enumerate(cols)]

def vstripes(*cols):
    w = W / len(cols)
    return [rect(round(i * w, 3), 0, round(w + 0.01, 3), H, c) for i, c in enumerate(cols)]

def line(d, color, width):
    return {"path": d, "stroke": {"color": color, "width": width, "cap": "butt"}}

flags = []
# 1 en: United Kingdom
flags.append(("en", [
    rect(0, 0, W, H, "#012169"),
    line("M0 0 L48 32 M48 0 L0 32", "#ffffff", 6.4),
    line("M0 0 L48 32 M48 0 L0 32", "#c8102e", 2.2),
    rect(19, 0, 10, H, "#ffffff"), rect(0, 11, W, 10, "#ffffff"),
    rect(21, 0, 6, H, "#c8102e"), rect(0, 13, W, 6, "#c8102e")]))
# 2 pt: Portugal
flags.append(("pt", [
    rect(0, 0, 19.2, H, "#006600"), rect(19.2, 0, 28.8, H, "#da291c"),
    {"circle": [19.2, 16, 6.6], "fill": "none", "stroke": {"color": "#ffe000", "width": 1.6}},
    {"path": "M12.6 16 H25.8 M19.2 9.4 V22.6", "stroke": {"color": "#ffe000", "width": 0.8}},
    {"path": "M15.8 12.4 H22.6 V17.4 A3.4 3.4 0 0 1 15.8 17.4 Z", "fill": "#da291c", "stroke": {"color": "#ffffff", "width": 0.8}},
    {"path": "M17.4 13.8 H21 V17 A1.8 1.8 0 0 1 17.4 17 Z", "fill": "#ffffff"},
    {"circle": [19.2, 15.6, 0.9], "fill": "#003399"}]))
# 3 ru: Russia
flags.append(("ru", hstripes("#ffffff", "#0039a6", "#d52b1e")))
# 4 ro: Romania
flags.append(("ro", vstripes("#002b7f", "#fcd116", "#ce1126")))
# 5 rm: Germany
flags.append(("rm", hstripes("#000000", "#dd0000", "#ffce00")))
# 6 it: Italy
flags.append(("it", vstripes("#009246", "#ffffff", "#ce2b37")))
# 7 jb: Japan
flags.append(("jb", [rect(0, 0, W, H, "#ffffff"), {"circle": [24, 16, 9.6], "fill": "#bc002d"}]))
# 8 fr: France
flags.append(("fr", vstripes("#0055a4", "#ffffff", "#ef4135")))
# 9 ch: China
cn = [rect(0, 0, W, H, "#de2910"), {"polygon": star(8, 8, 4.8), "fill": "#ffde00"}]
for (x, y) in [(16, 3.2), (19.2, 6.4), (19.2, 11.2), (16, 14.4)]:
    cn.append({"polygon": star(x, y, 1.6, rot=math.degrees(math.atan2(8 - y, 8 - x))), "fill": "#ffde00"})
flags.append(("ch", cn))
# 10 ar: green with a white band of script and a sword
flags.append(("ar", [
    rect(0, 0, W, H, "#006c35"),
    {"path": "M11 14 q1.6 -3 3.2 0 t3.2 0 t3.2 0 t3.2 0 t3.2 0 t3.2 0 t3.2 0 t3.2 0", "stroke": {"color": "#ffffff", "width": 1.3}},
    {"path": "M14 14 v-5 M20.4 14 v-6 M27 14 v-4.5 M33.4 14 v-5.5 M17 9.5 h2 M30 8.5 h2", "stroke": {"color": "#ffffff", "width": 1.1}},
    {"path": "M11.5 22 L35 22 L35 20.6 L37.5 20.6 L37.5 24.4 L35 24.4 L35 23 L11.5 23 Q9.5 22.5 11.5 22 Z", "fill": "#ffffff"},
    rect(37.5, 21.8, 2.6, 1.4, "#ffffff")]))
# 11 in: Indonesia
flags.append(("in", hstripes("#ce1126", "#ffffff")))
# 12 sp: Spain
flags.append(("sp", [
    rect(0, 0, W, 8, "#aa151b"), rect(0, 8, W, 16, "#f1bf00"), rect(0, 24, W, 8, "#aa151b"),
    rect(9, 12, 1.6, 9, "#c8b0a0"), rect(19.4, 12, 1.6, 9, "#c8b0a0"),
    {"path": "M11.6 12.6 H18.4 V18.2 A3.4 3.4 0 0 1 11.6 18.2 Z", "fill": "#c8102e", "stroke": {"color": "#8a6a1a", "width": 0.5}},
    rect(15, 12.6, 3.4, 4, "#f1d58a"),
    {"path": "M11.8 12.2 L12.6 10 L14 11.2 L15 9.4 L16 11.2 L17.4 10 L18.2 12.2 Z", "fill": "#d8a020"}]))
# 13 hi: India
spokes = " ".join(f"M24 16 L{24 + 4.2 * math.cos(math.radians(a)):.2f} {16 + 4.2 * math.sin(math.radians(a)):.2f}" for a in range(0, 360, 30))
flags.append(("hi", hstripes("#ff9933", "#ffffff", "#138808") + [
    {"circle": [24, 16, 4.4], "fill": "none", "stroke": {"color": "#000080", "width": 0.8}},
    {"path": spokes, "stroke": {"color": "#000080", "width": 0.45}},
    {"circle": [24, 16, 0.9], "fill": "#000080"}]))
# 14 ne: Netherlands
flags.append(("ne", hstripes("#ae1c28", "#ffffff", "#21468b")))
# 15 ko: South Korea
a = math.atan2(32, 48)
def trigram(cx, cy, along, broken):
    # bars across the diagonal, stepping along it
    ux, uy = along
    px, py = -uy, ux
    shapes = []
    for i, b in enumerate(broken):
        off = (i - 1) * 2.0
        bx, by = cx + ux * off, cy + uy * off
        segs = [(-3.2, -0.5), (0.5, 3.2)] if b else [(-3.2, 3.2)]
        for s0, s1 in segs:
            p = [(bx + px * s0 - ux * 0.6, by + py * s0 - uy * 0.6), (bx + px * s1 - ux * 0.6, by + py * s1 - uy * 0.6),
                 (bx + px * s1 + ux * 0.6, by + py * s1 + uy * 0.6), (bx + px * s0 + ux * 0.6, by + py * s0 + uy * 0.6)]
            shapes.append({"polygon": [round(v, 2) for q in p for v in q], "fill": "#000000"})
    return shapes
d1 = (math.cos(a), math.sin(a))        # toward the bottom right
d2 = (math.cos(a), -math.sin(a))       # toward the top right
ko = [rect(0, 0, W, H, "#ffffff")]
ko += trigram(24 - 13.5 * d1[0], 16 - 13.5 * d1[1], d1, [0, 0, 0])
ko += trigram(24 + 13.5 * d1[0], 16 + 13.5 * d1[1], d1, [1, 1, 1])
ko += trigram(24 + 13.5 * d2[0], 16 + 13.5 * d2[1], d2, [1, 0, 1])
ko += trigram(24 - 13.5 * d2[0], 16 - 13.5 * d2[1], d2, [0, 1, 0])
flags.append(("ko", ko))
# 16 cz: Czech Republic
flags.append(("cz", [rect(0, 0, W, 16, "#ffffff"), rect(0, 16, W, 16, "#d7141a"), {"polygon": [0, 0, 24, 16, 0, 32], "fill": "#11457e"}]))
# 17 po: Poland
flags.append(("po", hstripes("#ffffff", "#dc143c")))
# 18 sv: Sweden
flags.append(("sv", [rect(0, 0, W, H, "#006aa7"), rect(15, 0, 6, H, "#fecc00"), rect(0, 13, W, 6, "#fecc00")]))
# 19 da: Denmark
flags.append(("da", [rect(0, 0, W, H, "#c8102e"), rect(15.5, 0, 5, H, "#ffffff"), rect(0, 13.5, W, 5, "#ffffff")]))
# 20 he: Israel
flags.append(("he", [
    rect(0, 0, W, H, "#ffffff"), rect(0, 3, W, 4.4, "#0038b8"), rect(0, 24.6, W, 4.4, "#0038b8"),
    {"polygon": [24, 9.8, 29.37, 19.1, 18.63, 19.1], "fill": "none", "stroke": {"color": "#0038b8", "width": 1.2, "join": "miter"}},
    {"polygon": [24, 22.2, 18.63, 12.9, 29.37, 12.9], "fill": "none", "stroke": {"color": "#0038b8", "width": 1.2, "join": "miter"}}]))
# 21 tr: Turkey
flags.append(("tr", [rect(0, 0, W, H, "#e30a17"), {"circle": [18, 16, 8], "fill": "#ffffff"}, {"circle": [20, 16, 6.4], "fill": "#e30a17"},
                     {"polygon": star(28, 16, 4.0, rot=180), "fill": "#ffffff"}]))
# 22 vi: Vietnam
flags.append(("vi", [rect(0, 0, W, H, "#da251d"), {"polygon": star(24, 16, 9.0), "fill": "#ffff00"}]))

assert len(flags) == 22
labels = {lab: i + 1 for i, (lab, _) in enumerate(flags)}
kids = []
for i, (lab, shapes) in enumerate(flags):
    kids.append({"span": lab, "shapes": shapes})
    if lab == "ko":
        kids.append({"span": lab, "x": 24, "y": 16, "rotation": round(math.degrees(a), 2), "shapes": [
            {"circle": [0, 0, 8], "fill": "#0047a0"},
            {"path": "M-8 0 A8 8 0 0 1 8 0 A4 4 0 0 1 0 0 A4 4 0 0 0 -8 0 Z", "fill": "#cd2e3a"}]})
kids.append({"shapes": [
    {"rect": [0, 0, 48, 32], "fill": {"linear": 90, "stops": [[0, "#ffffff30"], [0.45, "#ffffff00"], [1, "#00000030"]]}},
    {"rect": [0.5, 0.5, 47, 31], "fill": "none", "stroke": {"color": "#1a120c", "width": 1.2, "join": "miter"}}]})
flags_sym = {"name": "flags", "frames": 22, "rest": True, "labels": labels, "clip": [0, 0, 48, 32], "children": kids}
import pickle
pickle.dump(flags_sym, open(HERE + '/flags.pkl', 'wb'))

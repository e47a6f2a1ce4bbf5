# What every level's art generator (tools/art/levelN/gen.py) starts from: where the project
# lies, the plain symbol and instance helpers, and the writing of assets/levelN.json.
import json, os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..') + '/'


def g(shapes, **kw):
    d = dict(kw); d["shapes"] = shapes; return d


def inst(symbol, **kw):
    d = dict(kw); d["symbol"] = symbol; return d


def trayArrows(tray_x, tray_y):
    # the tray's two arrows and the covers that dim them, about the tray's middle
    mid = tray_x + 609.5
    return [inst("trayArrow", name="prev_inv", args={"dir": "left"}, x=mid - 296, y=tray_y + 52, alpha=0.58),
            inst("trayArrow", name="next_inv", args={"dir": "right"}, x=mid + 296, y=tray_y + 52, alpha=0.58),
            inst("blocker", name="phit", args={"w": 60, "h": 72}, x=mid - 296 - 30, y=tray_y + 16),
            inst("blocker", name="nhit", args={"w": 60, "h": 72}, x=mid + 296 - 30, y=tray_y + 16)]


def shade(c, f):
    r, gg, b = int(c[1:3], 16), int(c[3:5], 16), int(c[5:7], 16)
    if f < 0: r, gg, b = [int(v * (1 + f)) for v in (r, gg, b)]
    else: r, gg, b = [int(v + (255 - v) * f) for v in (r, gg, b)]
    return "#%02x%02x%02x" % (r, gg, b)


def r1(v): return round(v, 2)


def writeLevel(n, about, symbols):
    out = {"_about": about, "symbols": symbols}
    open(ROOT + 'assets/level%d.json' % n, 'w').write(json.dumps(out, ensure_ascii=False, indent=1))
    print("level%d.json: %d symbols" % (n, len(symbols)))

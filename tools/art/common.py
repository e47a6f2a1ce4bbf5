# What every level's art generator (tools/art/levelN/gen.py) starts from: where the project
# lies, the plain symbol and instance helpers, and the writing of assets/levelN.json.
import json, os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..') + '/'


def g(shapes, **kw):
    d = dict(kw); d["shapes"] = shapes; return d


def inst(symbol, **kw):
    d = dict(kw); d["symbol"] = symbol; return d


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

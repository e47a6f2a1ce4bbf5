import os as _os
HERE = _os.path.dirname(_os.path.abspath(__file__))
ROOT = _os.path.join(HERE, '..', '..', '..') + '/'
import sys, random; sys.path.insert(0, HERE)
from common_svg import *
rnd = random.Random(8)
FLOOR = 650
boards = []
x = 0
while x < 1280:
    w = rnd.choice([58, 64, 70])
    c = rnd.choice(["#3e2616", "#432a19", "#4a2e1c", "#3a2414"])
    boards.append(f'<rect x="{x}" y="0" width="{w-2}" height="{FLOOR}" fill="{c}"/>')
    boards.append(f'<rect x="{x}" y="0" width="2" height="{FLOOR}" fill="#8e5e37" opacity="0.18"/>')
    for _ in range(3):
        gy = rnd.uniform(20, FLOOR - 60)
        boards.append(f'<path d="M{x+rnd.uniform(8, w-20):.0f} {gy:.0f} q{rnd.uniform(-4,4):.0f} {rnd.uniform(30,60):.0f} 0 {rnd.uniform(80,140):.0f}" stroke="#1a0f08" stroke-width="1.2" fill="none" opacity="0.45"/>')
    x += w
floor = []
yb = FLOOR + 16
i = 0
while yb < 800:
    h = 26 + i * 8
    floor.append(f'<rect x="0" y="{yb}" width="1280" height="{h-2}" fill="{["#3e2616", "#4a2e1c", "#432a19"][i % 3]}"/>')
    off = rnd.uniform(0, 300)
    for k in range(5):
        floor.append(f'<rect x="{off + k*300:.0f}" y="{yb}" width="2" height="{h-2}" fill="#1a0f08" opacity="0.7"/>')
    floor.append(f'<rect x="0" y="{yb}" width="1280" height="2" fill="#8e5e37" opacity="0.2"/>')
    yb += h
    i += 1
# a parchment sheet pinned to the wall, with a ragged edge
def ragged(x0, y0, x1, y1, seed):
    r = random.Random(seed)
    pts = []
    n = 24
    for k in range(n + 1):
        pts.append((x0 + (x1 - x0) * k / n, y0 + r.uniform(-3, 3)))
    for k in range(1, n // 2 + 1):
        pts.append((x1 + r.uniform(-3, 3), y0 + (y1 - y0) * k / (n // 2)))
    for k in range(n - 1, -1, -1):
        pts.append((x0 + (x1 - x0) * k / n, y1 + r.uniform(-3, 3)))
    for k in range(n // 2 - 1, 0, -1):
        pts.append((x0 + r.uniform(-3, 3), y0 + (y1 - y0) * k / (n // 2)))
    return "M" + " L".join(f"{a:.1f} {b:.1f}" for a, b in pts) + " Z"
sheet = ragged(110, 70, 750, 520, 3)
svg = f'''<svg xmlns="http://www.w3.org/2000/svg" width="1280" height="800" viewBox="0 0 1280 800">
<defs>
  <radialGradient id="warm" cx="0.5" cy="0.5" r="0.5">
    <stop offset="0" stop-color="#ffd27a" stop-opacity="0.4"/><stop offset="0.45" stop-color="#ffb347" stop-opacity="0.12"/><stop offset="1" stop-color="#ffb347" stop-opacity="0"/>
  </radialGradient>
  <radialGradient id="paper" cx="0.5" cy="0.45" r="0.65">
    <stop offset="0" stop-color="#fbf1da"/><stop offset="0.6" stop-color="#f2e4c4"/><stop offset="1" stop-color="#c8ad80"/>
  </radialGradient>
  <linearGradient id="wallShade" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#0d1320" stop-opacity="0.55"/><stop offset="0.5" stop-color="#0d1320" stop-opacity="0.1"/><stop offset="1" stop-color="#0d1320" stop-opacity="0.4"/>
  </linearGradient>
  <linearGradient id="floorShade" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#000000" stop-opacity="0.15"/><stop offset="1" stop-color="#000000" stop-opacity="0.6"/>
  </linearGradient>
  <radialGradient id="vig" cx="0.45" cy="0.45" r="0.75">
    <stop offset="0.5" stop-color="#0d1320" stop-opacity="0"/><stop offset="1" stop-color="#0d1320" stop-opacity="0.7"/>
  </radialGradient>
  <radialGradient id="flame" cx="0.5" cy="0.7" r="0.6">
    <stop offset="0" stop-color="#ffffff"/><stop offset="0.45" stop-color="#fff1c8"/><stop offset="0.85" stop-color="#ffb347"/><stop offset="1" stop-color="#e0701a"/>
  </radialGradient>
  <filter id="shadow" x="-10%" y="-10%" width="120%" height="130%"><feGaussianBlur stdDeviation="9"/></filter>
</defs>
<rect width="1280" height="800" fill="#2e1c12"/>
{"".join(boards)}
<rect width="1280" height="{FLOOR}" fill="url(#wallShade)"/>
<circle cx="430" cy="200" r="520" fill="url(#warm)"/>
<!-- floor -->
{"".join(floor)}
<rect x="0" y="{FLOOR}" width="1280" height="{800-FLOOR}" fill="url(#floorShade)"/>
<rect x="0" y="{FLOOR-6}" width="1280" height="22" fill="#2e1c12"/>
<rect x="0" y="{FLOOR-6}" width="1280" height="3" fill="#8e5e37" opacity="0.6"/>
<!-- the pinned sheet -->
<path d="{sheet}" transform="translate(8 14)" fill="#000000" opacity="0.5" filter="url(#shadow)"/>
<path d="{sheet}" fill="url(#paper)"/>
<path d="{sheet}" fill="none" stroke="#a08050" stroke-width="1.5" opacity="0.8"/>
<path d="M150 285 H710" stroke="#8e5e37" stroke-width="2" opacity="0.6"/>
<path d="M430 277 l8 8 l-8 8 l-8 -8 z" fill="#b88a3a"/>

{"".join(f'<circle cx="{px}" cy="{py}" r="9" fill="#7a5a22"/><circle cx="{px}" cy="{py}" r="7" fill="#e0bb6a"/><circle cx="{px-2}" cy="{py-2}" r="2.5" fill="#fff6d8"/>' for px, py in [(130, 88), (730, 88), (130, 502), (730, 502)])}
<!-- a candle on a bracket, left -->
<circle cx="60" cy="330" r="150" fill="url(#warm)"/>
<path d="M40 390 h40 l-8 12 h-24 z" fill="#b88a3a"/>
<rect x="56" y="402" width="8" height="30" fill="#2a2420"/>
<rect x="30" y="430" width="60" height="8" fill="#2a2420"/>
<rect x="52" y="344" width="16" height="46" rx="2" fill="#f2e4c4"/>
<path d="M60 306 C70 322 69 334 60 340 C51 334 50 322 60 306 Z" fill="url(#flame)"/>
<rect width="1280" height="800" fill="url(#vig)"/>
</svg>
'''
open(ROOT + 'assets/pictures/shell-score.svg', 'w').write(svg)

import os as _os
HERE = _os.path.dirname(_os.path.abspath(__file__))
ROOT = _os.path.join(HERE, '..', '..', '..') + '/'
import sys, random; sys.path.insert(0, HERE)
from common_svg import *
rnd = random.Random(5)
blocks = []
FLOOR = 592
y = 40
row = 0
shades = ["#2c313c", "#313643", "#353a46", "#2f3440", "#3a3f4b", "#2a2e38"]
while y < FLOOR:
    h = 46
    x = -rnd.uniform(0, 60) if row % 2 else -30
    while x < 1280:
        w = rnd.choice([86, 96, 104, 112, 120])
        c = rnd.choice(shades)
        blocks.append(f'<rect x="{x+2:.0f}" y="{y+2}" width="{w-4}" height="{h-4}" rx="4" fill="{c}"/>')
        blocks.append(f'<rect x="{x+4:.0f}" y="{y+3}" width="{w-8}" height="3" rx="1.5" fill="#8f96a6" opacity="0.12"/>')
        if rnd.random() < 0.25:
            cx = x + rnd.uniform(12, w - 12); cy = y + rnd.uniform(10, h - 10)
            blocks.append(f'<path d="M{cx:.0f} {cy:.0f} l{rnd.uniform(-9,9):.0f} {rnd.uniform(4,10):.0f} l{rnd.uniform(-6,6):.0f} {rnd.uniform(3,8):.0f}" stroke="#22252e" stroke-width="1.2" fill="none" opacity="0.7"/>')
        x += w
    y += h
    row += 1

boards = []
yb = FLOOR + 14
i = 0
while yb < 800:
    h = 22 + i * 6
    boards.append(f'<rect x="0" y="{yb}" width="1280" height="{h-2}" fill="{["#3e2616", "#4a2e1c", "#432a19"][i % 3]}"/>')
    off = rnd.uniform(0, 300)
    for k in range(5):
        bx = off + k * 290
        boards.append(f'<rect x="{bx:.0f}" y="{yb}" width="2" height="{h-2}" fill="#1a0f08" opacity="0.7"/>')
    boards.append(f'<rect x="0" y="{yb}" width="1280" height="2" fill="#8e5e37" opacity="0.25"/>')
    yb += h
    i += 1

def sconce(x, y):
    return f'''<circle cx="{x}" cy="{y-30}" r="170" fill="url(#warm)"/>
<path d="M{x-16} {y+30} h32 l-6 12 h-20 z" fill="#2a2420"/>
<rect x="{x-3}" y="{y+10}" width="6" height="24" fill="#2a2420"/>
<path d="M{x-22} {y+8} h44 l-6 8 h-32 z" fill="#b88a3a"/>
<rect x="{x-7}" y="{y-30}" width="14" height="40" rx="2" fill="#f2e4c4"/>
<rect x="{x-7}" y="{y-30}" width="5" height="40" fill="#ffffff" opacity="0.4"/>
<path d="M{x} {y-64} C{x+9} {y-50} {x+8} {y-38} {x} {y-33} C{x-8} {y-38} {x-9} {y-50} {x} {y-64} Z" fill="url(#flame)"/>
<ellipse cx="{x}" cy="{y-46}" rx="26" ry="34" fill="url(#warmCore)"/>'''

svg = f'''<svg xmlns="http://www.w3.org/2000/svg" width="1280" height="800" viewBox="0 0 1280 800">
<defs>
  <radialGradient id="warm" cx="0.5" cy="0.5" r="0.5">
    <stop offset="0" stop-color="#ffd27a" stop-opacity="0.42"/><stop offset="0.4" stop-color="#ffb347" stop-opacity="0.14"/><stop offset="1" stop-color="#ffb347" stop-opacity="0"/>
  </radialGradient>
  <radialGradient id="warmCore" cx="0.5" cy="0.5" r="0.5">
    <stop offset="0" stop-color="#fff1c8" stop-opacity="0.6"/><stop offset="1" stop-color="#fff1c8" stop-opacity="0"/>
  </radialGradient>
  <radialGradient id="flame" cx="0.5" cy="0.7" r="0.6">
    <stop offset="0" stop-color="#ffffff"/><stop offset="0.45" stop-color="#fff1c8"/><stop offset="0.85" stop-color="#ffb347"/><stop offset="1" stop-color="#e0701a"/>
  </radialGradient>
  <linearGradient id="wallShade" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#0d1320" stop-opacity="0.75"/><stop offset="0.45" stop-color="#0d1320" stop-opacity="0.15"/><stop offset="1" stop-color="#0d1320" stop-opacity="0.45"/>
  </linearGradient>
  <linearGradient id="floorShade" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#000000" stop-opacity="0.1"/><stop offset="1" stop-color="#000000" stop-opacity="0.65"/>
  </linearGradient>
  <linearGradient id="beam" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#2e1c12"/><stop offset="1" stop-color="#4a2e1c"/>
  </linearGradient>
  <radialGradient id="vig" cx="0.5" cy="0.5" r="0.72">
    <stop offset="0.55" stop-color="#0d1320" stop-opacity="0"/><stop offset="1" stop-color="#0d1320" stop-opacity="0.75"/>
  </radialGradient>
  <radialGradient id="rug" cx="0.5" cy="0.5" r="0.5">
    <stop offset="0" stop-color="#7a4068"/><stop offset="1" stop-color="#4a2240"/>
  </radialGradient>
</defs>
<rect width="1280" height="800" fill="#1c2029"/>
{"".join(blocks)}
<rect y="0" width="1280" height="{FLOOR}" fill="url(#wallShade)"/>
<!-- ceiling beam -->
<rect y="0" width="1280" height="44" fill="url(#beam)"/>
<rect y="40" width="1280" height="6" fill="#1a0f08"/>
{"".join(f'<rect x="{x}" y="0" width="30" height="58" fill="#3e2616"/><rect x="{x}" y="52" width="30" height="6" fill="#1a0f08"/>' for x in range(70, 1280, 230))}
<!-- floor -->
<rect x="0" y="{FLOOR}" width="1280" height="{800-FLOOR}" fill="#2e1c12"/>
{"".join(boards)}
<rect x="0" y="{FLOOR}" width="1280" height="{800-FLOOR}" fill="url(#floorShade)"/>
<rect x="0" y="{FLOOR-4}" width="1280" height="18" fill="#2e1c12"/>
<rect x="0" y="{FLOOR-4}" width="1280" height="3" fill="#6b4429"/>
<path d="M300 640 H980 L1040 760 H240 Z" fill="url(#rug)" opacity="0.55"/>
<path d="M318 650 H962 L1012 750 H268 Z" fill="none" stroke="#e0bb6a" stroke-width="2" opacity="0.35"/>
<path d="M340 662 H940 L980 738 H300 Z" fill="none" stroke="#e0bb6a" stroke-width="1" stroke-dasharray="8 6" opacity="0.3"/>
{sconce(640, 330)}
{sconce(230, 300)}
{sconce(1050, 300)}
<rect width="1280" height="800" fill="url(#vig)"/>
</svg>
'''
open(ROOT + 'assets/pictures/shell-levels.svg', 'w').write(svg)

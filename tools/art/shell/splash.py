import os as _os
HERE = _os.path.dirname(_os.path.abspath(__file__))
ROOT = _os.path.join(HERE, '..', '..', '..') + '/'
import sys; sys.path.insert(0, HERE)
from common_svg import *
cx = 640
chain = "".join(f'<ellipse cx="{cx}" cy="{y}" rx="{4 if i % 2 else 2}" ry="7" fill="none" stroke="#2a2420" stroke-width="2.5"/>' for i, y in enumerate(range(-4, 112, 11)))
svg = f'''<svg xmlns="http://www.w3.org/2000/svg" width="1280" height="800" viewBox="0 0 1280 800">
<defs>
  <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#070b14"/><stop offset="0.6" stop-color="#111b2d"/><stop offset="1" stop-color="#1d2d45"/>
  </linearGradient>
  <radialGradient id="glow" cx="0.5" cy="0.5" r="0.5">
    <stop offset="0" stop-color="#fff1c8" stop-opacity="0.55"/>
    <stop offset="0.2" stop-color="#ffd27a" stop-opacity="0.3"/>
    <stop offset="0.55" stop-color="#ffb347" stop-opacity="0.08"/>
    <stop offset="1" stop-color="#ffb347" stop-opacity="0"/>
  </radialGradient>
  <radialGradient id="glass" cx="0.5" cy="0.62" r="0.6">
    <stop offset="0" stop-color="#fff8e4"/><stop offset="0.35" stop-color="#ffd27a"/><stop offset="1" stop-color="#d9822b"/>
  </radialGradient>
  <linearGradient id="iron" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#15110e"/><stop offset="0.5" stop-color="#3a302a"/><stop offset="1" stop-color="#15110e"/>
  </linearGradient>
  <linearGradient id="brass" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#7a5a22"/><stop offset="0.45" stop-color="#e0bb6a"/><stop offset="1" stop-color="#7a5a22"/>
  </linearGradient>
  <radialGradient id="flame" cx="0.5" cy="0.7" r="0.6">
    <stop offset="0" stop-color="#ffffff"/><stop offset="0.4" stop-color="#fff1c8"/><stop offset="0.8" stop-color="#ffb347"/><stop offset="1" stop-color="#e0701a"/>
  </radialGradient>
  <radialGradient id="vig" cx="0.5" cy="0.42" r="0.75">
    <stop offset="0.5" stop-color="#05080e" stop-opacity="0"/><stop offset="1" stop-color="#05080e" stop-opacity="0.85"/>
  </radialGradient>
  <filter id="blur8" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="8"/></filter>
</defs>
<rect width="1280" height="800" fill="url(#sky)"/>
{stars(31, 220, 0, 0, 1280, 640)}
{twinkles(32, 8, 40, 20, 1240, 420, avoid=lambda x, y: abs(x - 640) < 200)}
<path d="{hills(9, 690, 14, 150)}" fill="#0f1a2b"/>
<path d="{hills(10, 720, 10, 90)}" fill="#0a111d"/>
<circle cx="{cx}" cy="280" r="420" fill="url(#glow)"/>
{chain}
<path d="M{cx-10} 118 a10 10 0 1 1 20 0" fill="none" stroke="#2a2420" stroke-width="4"/>
<!-- cap -->
<path d="M{cx-8} 128 h16 l4 14 h-24 z" fill="url(#brass)"/>
<polygon points="{cx-76},206 {cx},140 {cx+76},206" fill="url(#iron)"/>
<polygon points="{cx-76},206 {cx},140 {cx-8},140 {cx-84},206" fill="#4a3e34" opacity="0.5"/>
<rect x="{cx-84}" y="204" width="168" height="12" rx="3" fill="url(#brass)"/>
<!-- glass and flame -->
<rect x="{cx-66}" y="216" width="132" height="168" fill="url(#glass)"/>
<ellipse cx="{cx}" cy="318" rx="40" ry="60" fill="#ffffff" opacity="0.35" filter="url(#blur8)"/>
<path d="M{cx} 262 C{cx+18} 292 {cx+20} 318 {cx} 336 C{cx-20} 318 {cx-18} 292 {cx} 262 Z" fill="url(#flame)"/>
<rect x="{cx-4}" y="334" width="8" height="18" fill="#f2e4c4"/>
<rect x="{cx-10}" y="350" width="20" height="8" fill="#b88a3a"/>
<!-- frame bars -->
<rect x="{cx-70}" y="216" width="10" height="168" fill="url(#iron)"/>
<rect x="{cx+60}" y="216" width="10" height="168" fill="url(#iron)"/>
<rect x="{cx-25}" y="216" width="4" height="168" fill="#2a2420" opacity="0.8"/>
<rect x="{cx+21}" y="216" width="4" height="168" fill="#2a2420" opacity="0.8"/>
<rect x="{cx-66}" y="290" width="132" height="3" fill="#2a2420" opacity="0.5"/>
<rect x="{cx-62}" y="222" width="14" height="120" fill="#ffffff" opacity="0.18"/>
<!-- base -->
<rect x="{cx-84}" y="382" width="168" height="12" rx="3" fill="url(#brass)"/>
<path d="M{cx-74} 394 h148 l-18 28 h-112 z" fill="url(#iron)"/>
<path d="M{cx-10} 422 h20 l-10 16 z" fill="url(#brass)"/>
<rect width="1280" height="800" fill="url(#vig)"/>
</svg>
'''
open(ROOT + 'assets/pictures/shell-splash.svg', 'w').write(svg)

import os as _os
HERE = _os.path.dirname(_os.path.abspath(__file__))
ROOT = _os.path.join(HERE, '..', '..', '..') + '/'
import sys; sys.path.insert(0, HERE)
from common_svg import *

def lit_window(x, y, w, h, glow=True, arch=False, bright=1.0):
    s = ""
    if glow:
        s += f'<ellipse cx="{x+w/2}" cy="{y+h/2}" rx="{w*1.6}" ry="{h*1.3}" fill="url(#winGlow)" opacity="{0.8*bright:.2f}"/>\n'
    if arch:
        s += f'<path d="M{x} {y+h} V{y+w/2} A{w/2} {w/2} 0 0 1 {x+w} {y+w/2} V{y+h} Z" fill="url(#winLit)"/>\n'
    else:
        s += f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="url(#winLit)"/>\n'
    # mullions and frame
    s += f'<rect x="{x+w/2-1.5}" y="{y}" width="3" height="{h}" fill="#1a120c"/>\n'
    s += f'<rect x="{x}" y="{y+h*0.45}" width="{w}" height="3" fill="#1a120c"/>\n'
    s += f'<rect x="{x-4}" y="{y+h}" width="{w+8}" height="5" fill="#0a0f18"/>\n'
    return s

def dark_window(x, y, w, h):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="#1c2a40"/>\n'
            f'<rect x="{x+w/2-1.5}" y="{y}" width="3" height="{h}" fill="#0a0f18"/>\n'
            f'<rect x="{x}" y="{y+h*0.45}" width="{w}" height="3" fill="#0a0f18"/>\n'
            f'<rect x="{x-4}" y="{y+h}" width="{w+8}" height="5" fill="#0a0f18"/>\n')

moon_x, moon_y = 1130, 120
avoid = lambda x, y: (x - moon_x) ** 2 + (y - moon_y) ** 2 < 90 ** 2

svg = f'''<svg xmlns="http://www.w3.org/2000/svg" width="1280" height="800" viewBox="0 0 1280 800">
<defs>
  <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#070b14"/>
    <stop offset="0.45" stop-color="#111b2d"/>
    <stop offset="0.72" stop-color="#1d2d45"/>
    <stop offset="1" stop-color="#22334c"/>
  </linearGradient>
  <radialGradient id="moonHalo" cx="0.5" cy="0.5" r="0.5">
    <stop offset="0" stop-color="#fff1c8" stop-opacity="0.35"/>
    <stop offset="0.35" stop-color="#c8d4e8" stop-opacity="0.12"/>
    <stop offset="1" stop-color="#c8d4e8" stop-opacity="0"/>
  </radialGradient>
  <radialGradient id="moon" cx="0.4" cy="0.38" r="0.65">
    <stop offset="0" stop-color="#fffbe8"/>
    <stop offset="0.7" stop-color="#f2e4c4"/>
    <stop offset="1" stop-color="#d8c39a"/>
  </radialGradient>
  <linearGradient id="wall" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#0b111c"/>
    <stop offset="0.8" stop-color="#111a29"/>
    <stop offset="1" stop-color="#18253a"/>
  </linearGradient>
  <linearGradient id="roof" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#080c15"/>
    <stop offset="1" stop-color="#142033"/>
  </linearGradient>
  <linearGradient id="ground" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#142033"/>
    <stop offset="1" stop-color="#05080e"/>
  </linearGradient>
  <linearGradient id="winLit" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#fff1c8"/>
    <stop offset="0.5" stop-color="#ffd27a"/>
    <stop offset="1" stop-color="#ffb347"/>
  </linearGradient>
  <radialGradient id="winGlow" cx="0.5" cy="0.5" r="0.5">
    <stop offset="0" stop-color="#ffd27a" stop-opacity="0.55"/>
    <stop offset="1" stop-color="#ffb347" stop-opacity="0"/>
  </radialGradient>
  <radialGradient id="lampGlow" cx="0.5" cy="0.5" r="0.5">
    <stop offset="0" stop-color="#fff1c8" stop-opacity="0.6"/>
    <stop offset="0.25" stop-color="#ffd27a" stop-opacity="0.3"/>
    <stop offset="1" stop-color="#ffb347" stop-opacity="0"/>
  </radialGradient>
  <linearGradient id="pathLight" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#ffd27a" stop-opacity="0.22"/>
    <stop offset="0.6" stop-color="#ffb347" stop-opacity="0"/>
  </linearGradient>
  <linearGradient id="path" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#232b3a"/>
    <stop offset="1" stop-color="#0e121a"/>
  </linearGradient>
  <radialGradient id="vignette" cx="0.5" cy="0.45" r="0.75">
    <stop offset="0.55" stop-color="#0d1320" stop-opacity="0"/>
    <stop offset="1" stop-color="#0d1320" stop-opacity="0.7"/>
  </radialGradient>
  <filter id="soft" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="6"/></filter>
  <filter id="mist" x="-10%" y="-50%" width="120%" height="200%"><feGaussianBlur stdDeviation="14"/></filter>
</defs>
<rect width="1280" height="800" fill="url(#sky)"/>
{stars(7, 260, 0, 0, 1280, 520, avoid=avoid)}
{twinkles(11, 9, 40, 20, 1240, 300, avoid=avoid)}
<circle cx="{moon_x}" cy="{moon_y}" r="210" fill="url(#moonHalo)"/>
<circle cx="{moon_x}" cy="{moon_y}" r="52" fill="url(#moon)"/>
<circle cx="{moon_x-16}" cy="{moon_y-12}" r="9" fill="#d8c39a" opacity="0.45"/>
<circle cx="{moon_x+14}" cy="{moon_y+10}" r="13" fill="#d8c39a" opacity="0.35"/>
<circle cx="{moon_x+6}" cy="{moon_y-26}" r="5" fill="#d8c39a" opacity="0.4"/>
<circle cx="{moon_x-22}" cy="{moon_y+22}" r="6" fill="#d8c39a" opacity="0.3"/>
<!-- thin clouds across the moon -->
<g filter="url(#mist)" opacity="0.55">
  <ellipse cx="1040" cy="168" rx="170" ry="12" fill="#2e4262"/>
  <ellipse cx="1190" cy="190" rx="120" ry="9" fill="#2e4262"/>
  <ellipse cx="260" cy="250" rx="220" ry="14" fill="#22334c"/>
</g>
<!-- bats -->
<g fill="#05080e">
  <path d="M1030 86 q8 -8 14 -2 q4 -5 6 0 q4 -5 6 0 q6 -6 14 2 q-9 -2 -13 5 q-4 -3 -7 0 q-4 -6 -20 -5z"/>
  <path d="M1080 60 q6 -6 10 -1 q3 -4 4 0 q3 -4 4 0 q4 -5 10 1 q-6 -1 -9 4 q-3 -2 -5 0 q-3 -4 -14 -4z"/>
  <path d="M1195 170 q5 -5 9 -1 q2 -3 4 0 q2 -3 4 0 q4 -4 9 1 q-6 -1 -8 3 q-3 -2 -5 0 q-2 -3 -13 -3z"/>
</g>
<!-- far hills -->
<path d="{hills(3, 505, 18, 160)}" fill="#15233a"/>
<path d="{hills(5, 535, 14, 110)}" fill="#0f1a2b"/>
<!-- distant trees on the hills -->
<g fill="#0b1422">
  <path d="{tree(300, 545, 70, 34, 1)}"/><path d="{tree(335, 548, 52, 26, 2)}"/>
  <path d="{tree(960, 540, 76, 36, 3)}"/><path d="{tree(1000, 545, 58, 28, 4)}"/>
  <path d="{tree(1040, 548, 44, 22, 5)}"/>
</g>
<!-- the house -->
<g>
  <rect x="548" y="262" width="26" height="90" fill="#0a0f19"/>
  <rect x="543" y="256" width="36" height="10" fill="#0a0f19"/>
  <rect x="396" y="428" width="110" height="134" fill="url(#wall)"/>
  <polygon points="386,434 446,382 516,432" fill="url(#roof)"/>
  <rect x="500" y="378" width="282" height="184" fill="url(#wall)"/>
  <polygon points="480,386 641,262 802,386" fill="url(#roof)"/>
  <polygon points="641,262 802,386 790,386 641,272" fill="#2a3c58" opacity="0.6"/>
  <rect x="778" y="318" width="86" height="244" fill="url(#wall)"/>
  <polygon points="766,324 821,190 876,324" fill="url(#roof)"/>
  <polygon points="821,190 876,324 866,324 821,204" fill="#2a3c58" opacity="0.6"/>
  <rect x="819" y="168" width="4" height="26" fill="#0a0f19"/>
  <circle cx="821" cy="166" r="4" fill="#0a0f19"/>
  <rect x="860" y="318" width="4" height="244" fill="#22334c" opacity="0.7"/>
  <g fill="#000000" opacity="0.22">
  {"".join(f'<rect x="500" y="{y}" width="282" height="1.5"/>' for y in range(392, 560, 12))}
  {"".join(f'<rect x="396" y="{y}" width="110" height="1.5"/>' for y in range(440, 560, 12))}
  {"".join(f'<rect x="778" y="{y}" width="86" height="1.5"/>' for y in range(330, 560, 12))}
</g>
<!-- eaves -->
  <rect x="494" y="384" width="294" height="6" fill="#070b12"/>
  <rect x="770" y="322" width="102" height="6" fill="#070b12"/>
</g>
{lit_window(624, 318, 34, 34, arch=True)}
{lit_window(530, 408, 40, 50)}
{dark_window(712, 408, 40, 50)}
{lit_window(530, 484, 40, 50, bright=0.8)}
{lit_window(712, 484, 40, 50)}
{lit_window(804, 350, 34, 52, arch=True, bright=1.2)}
{dark_window(804, 440, 34, 48)}
{lit_window(432, 466, 36, 44, bright=0.6)}
<!-- door, ajar with light -->
<path d="M614 562 V494 A27 27 0 0 1 668 494 V562 Z" fill="#1a120c"/>
<path d="M620 562 V496 A21 21 0 0 1 662 496 V562 Z" fill="url(#winLit)" opacity="0.85"/>
<path d="M620 562 V496 A21 21 0 0 1 641 475 V562 Z" fill="#3a2416"/>
<rect x="604" y="560" width="74" height="6" fill="#2a3344"/>
<rect x="596" y="566" width="90" height="6" fill="#222a38"/>
<!-- ground and path -->
<path d="M-10 552 Q640 538 1290 556 L1290 810 L-10 810 Z" fill="url(#ground)"/>
<path d="M600 572 L682 572 Q760 680 860 810 L420 810 Q520 680 600 572 Z" fill="url(#path)"/>
<path d="M604 572 L678 572 Q740 680 820 810 L460 810 Q540 680 604 572 Z" fill="url(#pathLight)"/>
<g fill="#0c111b" opacity="0.6">
  <ellipse cx="630" cy="610" rx="22" ry="5"/><ellipse cx="672" cy="640" rx="26" ry="6"/>
  <ellipse cx="598" cy="676" rx="30" ry="7"/><ellipse cx="690" cy="716" rx="34" ry="8"/>
  <ellipse cx="580" cy="760" rx="40" ry="9"/><ellipse cx="730" cy="784" rx="44" ry="9"/>
</g>
<!-- fence -->
<g fill="#070b12">
  <rect x="300" y="566" width="290" height="4"/><rect x="300" y="584" width="290" height="4"/>
  <rect x="694" y="566" width="300" height="4"/><rect x="694" y="584" width="300" height="4"/>
  {"".join(f'<path d="M{x} 600 V560 l4 -7 l4 7 V600 Z"/>' for x in range(300, 590, 20))}
  {"".join(f'<path d="M{x} 600 V560 l4 -7 l4 7 V600 Z"/>' for x in range(698, 994, 20))}
</g>
<!-- foreground trees framing the scene -->
<g fill="#04070c">
  <path d="{tree(70, 640, 430, 200, 11)}"/>
  <path d="{tree(190, 650, 300, 150, 12)}"/>
  <path d="{tree(1200, 650, 420, 210, 13)}"/>
  <path d="{tree(1095, 660, 260, 130, 14)}"/>
</g>
<!-- lantern on its post -->
<circle cx="930" cy="470" r="190" fill="url(#lampGlow)"/>
<g>
  <rect x="924" y="488" width="12" height="230" fill="#0a0705"/>
  <rect x="916" y="712" width="28" height="10" fill="#0a0705"/>
  <path d="M930 440 h36 v6 h-36z" fill="#0a0705"/>
  <path d="M960 446 v8" stroke="#0a0705" stroke-width="2"/>
  <path d="M946 456 h28 l-4 -6 h-20 z" fill="#2e1c12"/>
  <rect x="950" y="456" width="20" height="30" fill="url(#winLit)"/>
  <path d="M950 456 v30 M970 456 v30 M960 456 v30" stroke="#2e1c12" stroke-width="2"/>
  <path d="M946 486 h28 l-4 6 h-20 z" fill="#2e1c12"/>
  <ellipse cx="960" cy="470" rx="26" ry="28" fill="url(#lampGlow)"/>
</g>
<!-- grass silhouettes -->
<path d="{grass(21, -10, 1290, 800, 10, 34, 260)}" fill="#03050a"/>
<path d="{grass(22, -10, 430, 640, 4, 12, 40)}" fill="#0a0f18"/>
<path d="{grass(23, 850, 1290, 650, 4, 12, 40)}" fill="#0a0f18"/>
<rect width="1280" height="800" fill="url(#vignette)"/>
</svg>
'''
open(ROOT + 'assets/pictures/shell-title.svg', 'w').write(svg)

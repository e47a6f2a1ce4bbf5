import os as _os
HERE = _os.path.dirname(_os.path.abspath(__file__))
ROOT = _os.path.join(HERE, '..', '..', '..') + '/'
import sys; sys.path.insert(0, HERE)
from common_svg import *
sun_x, sun_y = 930, 520
svg = f'''<svg xmlns="http://www.w3.org/2000/svg" width="1280" height="800" viewBox="0 0 1280 800">
<defs>
  <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#1d2d45"/>
    <stop offset="0.28" stop-color="#4a4a72"/>
    <stop offset="0.48" stop-color="#a8667a"/>
    <stop offset="0.6" stop-color="#e8905e"/>
    <stop offset="0.68" stop-color="#ffc070"/>
    <stop offset="0.72" stop-color="#ffd27a"/>
  </linearGradient>
  <radialGradient id="sunGlow" cx="0.5" cy="0.5" r="0.5">
    <stop offset="0" stop-color="#fff1c8" stop-opacity="0.9"/>
    <stop offset="0.18" stop-color="#ffd27a" stop-opacity="0.55"/>
    <stop offset="0.5" stop-color="#ffb347" stop-opacity="0.18"/>
    <stop offset="1" stop-color="#ffb347" stop-opacity="0"/>
  </radialGradient>
  <linearGradient id="hill1" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8a5a72"/><stop offset="1" stop-color="#5a3e5a"/></linearGradient>
  <linearGradient id="hill2" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#5a3e5a"/><stop offset="1" stop-color="#3a2c48"/></linearGradient>
  <linearGradient id="ground" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#3a3040"/><stop offset="0.5" stop-color="#2a2230"/><stop offset="1" stop-color="#15111a"/></linearGradient>
  <linearGradient id="path" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#d8a070"/><stop offset="1" stop-color="#6a4a48"/></linearGradient>
  <linearGradient id="house" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#1a1422"/><stop offset="0.85" stop-color="#2a2034"/><stop offset="1" stop-color="#5a3e4a"/></linearGradient>
  <linearGradient id="winLit" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fff1c8"/><stop offset="1" stop-color="#ffb347"/></linearGradient>
  <radialGradient id="doorGlow" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#ffd27a" stop-opacity="0.6"/><stop offset="1" stop-color="#ffb347" stop-opacity="0"/></radialGradient>
  <radialGradient id="vig" cx="0.5" cy="0.5" r="0.75"><stop offset="0.6" stop-color="#15111a" stop-opacity="0"/><stop offset="1" stop-color="#15111a" stop-opacity="0.6"/></radialGradient>
  <filter id="mist" x="-10%" y="-100%" width="120%" height="300%"><feGaussianBlur stdDeviation="10"/></filter>
</defs>
<rect width="1280" height="800" fill="url(#sky)"/>
{stars(41, 60, 0, 0, 1280, 200, omax=0.6)}
<circle cx="{sun_x}" cy="{sun_y}" r="420" fill="url(#sunGlow)"/>
<circle cx="{sun_x}" cy="{sun_y}" r="76" fill="#fff6dc"/>
<g filter="url(#mist)" opacity="0.75">
  <ellipse cx="760" cy="300" rx="260" ry="14" fill="#f0a08a"/>
  <ellipse cx="1130" cy="360" rx="200" ry="12" fill="#ffc890"/>
  <ellipse cx="330" cy="250" rx="240" ry="12" fill="#b07890"/>
  <ellipse cx="980" cy="440" rx="300" ry="10" fill="#ffe0a0"/>
</g>
<!-- birds -->
<g fill="none" stroke="#3a2c48" stroke-width="2.2" stroke-linecap="round">
  <path d="M760 250 q8 -8 14 0 q6 -8 14 0"/><path d="M800 222 q6 -6 10 0 q4 -6 10 0"/><path d="M730 212 q5 -5 8 0 q3 -5 8 0"/>
</g>
<path d="{hills(61, 520, 16, 170)}" fill="url(#hill1)"/>
<path d="{hills(62, 552, 14, 120)}" fill="url(#hill2)"/>
<g fill="#3a2c48">
  <path d="{tree(1100, 556, 70, 34, 7)}"/><path d="{tree(1135, 560, 54, 26, 8)}"/><path d="{tree(1180, 556, 80, 38, 9)}"/>
</g>
<path d="M-10 580 Q500 560 1290 586 L1290 810 L-10 810 Z" fill="url(#ground)"/>
<!-- the winding path from the door toward the sun -->
<path d="M300 600 Q420 610 520 640 Q700 690 880 600 Q910 586 930 584 L948 586 Q920 600 900 616 Q720 740 460 800 L200 800 Q360 720 330 640 Q320 616 280 604 Z" fill="url(#path)" opacity="0.75"/>
<!-- the house, left, its door wide open -->
<g>
  <rect x="60" y="330" width="260" height="280" fill="url(#house)"/>
  <polygon points="40,336 190,210 340,336" fill="#1a1422"/>
  <polygon points="190,210 340,336 328,336 190,222" fill="#8a5a6a" opacity="0.7"/>
  <rect x="90" y="230" width="26" height="70" fill="#1a1422"/>
  <rect x="316" y="330" width="4" height="280" fill="#8a5a6a" opacity="0.7"/>
  <rect x="100" y="370" width="40" height="50" fill="#3a2c48"/>
  <rect x="240" y="370" width="40" height="50" fill="url(#winLit)" opacity="0.8"/>
  <rect x="259" y="370" width="2" height="50" fill="#1a1422"/><rect x="240" y="393" width="40" height="2" fill="#1a1422"/>
  <rect x="119" y="370" width="2" height="50" fill="#1a1422"/><rect x="100" y="393" width="40" height="2" fill="#1a1422"/>
  <circle cx="195" cy="540" r="120" fill="url(#doorGlow)"/>
  <path d="M165 610 V500 A30 30 0 0 1 225 500 V610 Z" fill="url(#winLit)"/>
  <polygon points="165,610 165,494 140,484 140,620" fill="#3a2416"/>
  <rect x="150" y="606" width="92" height="8" fill="#2a2230"/>
</g>
<!-- the one who got out, walking into the morning -->
<g fill="#1a1422">
  <ellipse cx="700" cy="672" rx="50" ry="6" fill="#15111a" opacity="0.5"/>
  <circle cx="700" cy="604" r="9"/>
  <path d="M690 614 Q700 610 710 614 L714 646 L706 646 L704 672 L698 672 L697 648 L694 648 L692 672 L686 672 L688 646 L684 646 Z"/>
  <path d="M710 618 L724 640 L720 642 L707 624 Z"/>
  <path d="M690 618 L680 642 L684 643 L693 624 Z"/>
</g>
<path d="{grass(71, -10, 1290, 800, 8, 26, 200)}" fill="#15111a"/>
<rect width="1280" height="800" fill="url(#vig)"/>
</svg>
'''
open(ROOT + 'assets/pictures/shell-dawn.svg', 'w').write(svg)

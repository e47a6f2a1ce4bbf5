import random, math

def stars(seed, n, x0, y0, x1, y1, rmin=0.6, rmax=1.8, color="#fff1c8", omin=0.25, omax=0.9, avoid=None):
    rnd = random.Random(seed)
    out = []
    for _ in range(n):
        x = rnd.uniform(x0, x1); y = rnd.uniform(y0, y1)
        if avoid and avoid(x, y):
            continue
        # fewer and dimmer stars toward the horizon
        t = (y - y0) / max(1, (y1 - y0))
        r = rnd.uniform(rmin, rmax) * (1 - 0.4 * t)
        o = rnd.uniform(omin, omax) * (1 - 0.6 * t)
        out.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.2f}" fill="{color}" opacity="{o:.2f}"/>')
    return "\n".join(out)

def twinkles(seed, n, x0, y0, x1, y1, color="#fff1c8", avoid=None):
    rnd = random.Random(seed)
    out = []
    for _ in range(n):
        x = rnd.uniform(x0, x1); y = rnd.uniform(y0, y1)
        if avoid and avoid(x, y):
            continue
        s = rnd.uniform(3, 6)
        out.append(f'<path d="M{x:.1f} {y-s:.1f} Q{x:.1f} {y:.1f} {x+s:.1f} {y:.1f} Q{x:.1f} {y:.1f} {x:.1f} {y+s:.1f} Q{x:.1f} {y:.1f} {x-s:.1f} {y:.1f} Q{x:.1f} {y:.1f} {x:.1f} {y-s:.1f}Z" fill="{color}" opacity="{rnd.uniform(0.5,0.9):.2f}"/>')
    return "\n".join(out)

def hills(seed, y, amp, wl, x0=-20, x1=1300, step=40, bottom=820):
    rnd = random.Random(seed)
    pts = []
    x = x0
    ph = rnd.uniform(0, 6.28)
    while x <= x1:
        yy = y + amp * math.sin(x / wl + ph) + amp * 0.4 * math.sin(x / (wl * 0.37) + ph * 2)
        pts.append((x, yy))
        x += step
    d = f"M{x0} {bottom} L" + " L".join(f"{px:.0f} {py:.1f}" for px, py in pts) + f" L{x1} {bottom} Z"
    return d

def tree(x, base, h, w, seed):
    """a dark fir silhouette: stacked jagged tiers"""
    rnd = random.Random(seed)
    tiers = 6
    d = []
    pts_l, pts_r = [], []
    for i in range(tiers + 1):
        t = i / tiers
        yy = base - h + t * h * 0.92
        half = w / 2 * (0.15 + 0.85 * t)
        jitter = rnd.uniform(-3, 3)
        pts_l.append((x - half + jitter, yy + h * 0.05))
        pts_l.append((x - half * 0.55, yy + h * 0.02))
        pts_r.append((x + half + jitter, yy + h * 0.05))
        pts_r.append((x + half * 0.55, yy + h * 0.02))
    s = f"M{x:.1f} {base-h:.1f} "
    for px, py in pts_r:
        s += f"L{px:.1f} {py:.1f} "
    s += f"L{x+4:.1f} {base:.1f} L{x-4:.1f} {base:.1f} "
    for px, py in reversed(pts_l):
        s += f"L{px:.1f} {py:.1f} "
    return s + "Z"

def grass(seed, x0, x1, y, hmin=6, hmax=18, n=140):
    rnd = random.Random(seed)
    s = ""
    for _ in range(n):
        x = rnd.uniform(x0, x1)
        h = rnd.uniform(hmin, hmax)
        lean = rnd.uniform(-5, 5)
        s += f"M{x-2:.1f} {y+2:.1f} Q{x+lean*0.3:.1f} {y-h*0.5:.1f} {x+lean:.1f} {y-h:.1f} Q{x+lean*0.2+1:.1f} {y-h*0.4:.1f} {x+2.5:.1f} {y+2:.1f}Z "
    return s

# Level 4's hall picture with its scene clips, and the bat room. Run by gen.py.
#
# Hot zone -> (picture point, [left, top, w, h] of the area that takes the press). Each area
# covers what its zone looks at; none covers a pick-up or a target of another zone.
ZONES = {1: (150, 440, [108, 392, 84, 96]), 2: (400, 478, [352, 436, 96, 84]), 3: (600, 560, [566, 530, 68, 58]),
         4: (765, 578, [728, 548, 74, 60]), 5: (560, 262, [452, 176, 216, 172]), 6: (170, 236, [64, 184, 212, 106]),
         7: (1010, 250, [958, 196, 104, 112]), 8: (880, 440, [836, 378, 130, 120]), 9: (760, 404, [700, 350, 96, 96]),
         10: (1062, 92, [1030, 68, 64, 48]), 11: (150, 446, [108, 392, 84, 96])}


# each zone's zoom, as the level's camera has it (src/levels/level4/Level4.cpp: keep the two alike)
ZOOM = {1: 4, 2: 4, 3: 6, 4: 6, 5: 2, 6: 2, 7: 5, 8: 5, 9: 5, 10: 10, 11: 5}


def zoomFrame(n):
    # the picture rectangle a zone's zoom shows: the stage from its left edge to the tray
    x, y, _ = ZONES[n]
    s = ZOOM[n]
    return x - VIEW_W / 2 / s, y - VIEW_H / 2 / s, x + (1280 - VIEW_W / 2) / s, y + (696 - VIEW_H / 2) / s


def steps(first, last):
    return list(range(first, last + 1))


def ease(t): return t * t * (3 - 2 * t)


# ---------------------------------------------------------------- the hall's room
# the room runs on under the tray and past the view's right edge, and left of the view as far
# as the shelf's zoom looks (its frame starts 117 units left of the picture's origin)
ROOM_W, ROOM_H = 1280, 696
ROOM_X0 = -190
ROOM_SPAN = ROOM_W - ROOM_X0


def hallRoom():
    # mortar behind the courses, so every joint reads as a recess between two faces
    sh = [{"rect": [ROOM_X0, 0, ROOM_SPAN, ROOM_H], "fill": {"linear": 90, "stops": [shade(STONE, -0.62), shade(STONE, -0.7)]}}]
    lit, dark, cracks, chips = [], [], [], []
    for row in range(0, 12):
        y = row * 40
        off = 0 if row % 2 == 0 else 45
        for col in range(-3, 14):
            x = off + col * 90
            v = ((row * 7 + col * 13) % 5) / 40.0
            c = shade(STONE, -0.25 + v)
            if (row + 2 * col) % 3 == 0:
                c = shade("#3d4a5e", -0.1 + v)  # a slate stone in three
            sh.append({"rect": [x + 2, y + 2, 86, 36], "radius": 3, "fill": {"linear": 90, "stops": [shade(c, 0.1), c, shade(c, -0.25)]}, "opacity": 0.95})
            # a soft lighter or darker patch inside the face
            px, py = x + 10 + 50 * rnd(row, col), y + 6 + 16 * rnd(col, row)
            tone = "#c8ccd8" if rnd(row, col, 3) > 0.5 else "#0b1019"
            sh.append({"ellipse": [r1(px), r1(py), r1(20 + 20 * rnd(row, col, 4)), r1(10 + 10 * rnd(row, col, 5))],
                       "fill": {"radial": True, "stops": [tone + "30", tone + "00"]}})
            lit.append("M%d %d h82" % (x + 4, y + 3))
            dark.append("M%d %d h82 M%d %d v32" % (x + 4, y + 37, x + 87, y + 4))
            k = rnd(row, col, 7)
            if k < 0.3:
                cx = x + 14 + 60 * rnd(row, col, 8)
                cracks.append("M%s %d l%s 7 l-3 6 l%s 8 l-2 5" % (r1(cx), y + 3, r1(4 * rnd(row, col, 9)), r1(5 * rnd(col, row, 9))))
            elif k < 0.5:
                # a chipped corner
                chips.append("M%d %d l7 0 l-3 3 l-4 1 z" % (x + 2, y + 2) if k < 0.4 else "M%d %d l-6 0 l2 -3 l4 -2 z" % (x + 88, y + 38))
    sh += [{"path": " ".join(lit), "stroke": {"color": "#a8aebb", "width": 1}, "fill": "none", "opacity": 0.35},
           {"path": " ".join(dark), "stroke": {"color": "#0b1019", "width": 1.2}, "fill": "none", "opacity": 0.45},
           {"path": " ".join(cracks), "stroke": {"color": "#0b1019", "width": 0.9}, "fill": "none", "opacity": 0.7},
           {"path": " ".join(chips), "fill": shade(STONE, -0.62), "opacity": 0.9}]
    sh.append({"rect": [ROOM_X0, 0, ROOM_SPAN, 480], "fill": {"linear": 90, "stops": ["#0b101900", "#0b101960"]}})
    # grime and damp at the wall foot, moss in the joints of the lowest course
    sh += [{"rect": [ROOM_X0, 420, ROOM_SPAN, 60], "fill": {"linear": 90, "stops": ["#1a221800", "#1a2218b0"]}},
           {"path": " ".join("M%d %d q6 -3 12 0 q-6 2 -12 0 z" % (int(1280 * rnd(i, 11)), 440 + 40 * (i % 2)) for i in range(24)),
            "fill": "#56703f", "opacity": 0.55}]
    # floor boards: each its tone and grain, butt joints nailed down
    sh.append({"rect": [ROOM_X0, 480, ROOM_SPAN, ROOM_H - 480], "fill": {"linear": 90, "stops": ["#3a2618", "#2a1a10"]}})
    seams, grains, sheen, nails, shade_, joints = [], [], [], [], [], []
    for k in range(-3, 18):
        x = k * 76
        x0, x1 = x + 38, int(x + 38 + (x - 573) * 0.35)
        xn, xn1 = x + 114, int(x + 114 + (x + 76 - 573) * 0.35)
        tone = shade("#4a2e1c", 0.24 * (rnd(k, 1) - 0.5))
        sh.append({"polygon": [x0, 480, xn, 480, xn1, 696, x1, 696], "fill": {"linear": 90, "stops": [shade(tone, -0.15), tone, shade(tone, -0.3)]}, "opacity": 0.8})
        seams.append("M%d 480 L%d 696" % (x0, x1))
        for i in range(3):
            f = (i + 1) / 4.0 + 0.06 * (rnd(k, i) - 0.5)
            gx0, gx1 = x0 + (xn - x0) * f, x1 + (xn1 - x1) * f
            bend = 3 * (rnd(k, i, 2) - 0.5)
            grains.append("M%s 482 Q%s 590 %s 694" % (r1(gx0), r1((gx0 + gx1) / 2 + bend), r1(gx1)))
            sheen.append("M%s 482 Q%s 590 %s 694" % (r1(gx0 + 1.2), r1((gx0 + gx1) / 2 + bend + 1.2), r1(gx1 + 1.2)))
        jy = 520 + 60 * rnd(k, 5) if k % 2 else 600 + 60 * rnd(k, 6)
        t = (jy - 480) / 216.0
        ja, jb = x0 + (x1 - x0) * t, xn + (xn1 - xn) * t
        joints.append("M%s %s L%s %s" % (r1(ja), r1(jy), r1(jb), r1(jy)))
        for side in (-5, 5):
            for fx in (0.25, 0.75):
                nx, ny = ja + (jb - ja) * fx, jy + side * (0.5 + t)
                nails.append("M%s %s a0.9 0.9 0 1 0 1.8 0 a0.9 0.9 0 1 0 -1.8 0 z" % (r1(nx), r1(ny)))
                shade_.append("M%s %s a0.9 0.9 0 1 0 1.8 0 a0.9 0.9 0 1 0 -1.8 0 z" % (r1(nx + 0.4), r1(ny + 0.5)))
    knots = []
    for k in range(12):
        kx, ky = 1280 * rnd(k, 20), 500 + 190 * rnd(k, 21)
        knots.append("M%s %s a3 1.4 0 1 0 6 0 a3 1.4 0 1 0 -6 0 z" % (r1(kx), r1(ky)))
    sh += [{"path": " ".join(grains), "stroke": {"color": "#1a1008", "width": 0.7}, "fill": "none", "opacity": 0.7},
           {"path": " ".join(sheen), "stroke": {"color": "#8e5e37", "width": 0.3}, "fill": "none", "opacity": 0.35},
           {"path": " ".join(knots), "fill": "#2e1c12", "opacity": 0.8, "stroke": {"color": "#6b4429", "width": 0.5}},
           {"path": " ".join(seams), "stroke": {"color": "#120a04", "width": 1.6}, "fill": "none"},
           {"path": " ".join(joints), "stroke": {"color": "#120a04", "width": 1.3}, "fill": "none"},
           {"path": " ".join(shade_), "fill": "#0b0604", "opacity": 0.6},
           {"path": " ".join(nails), "fill": {"linear": 90, "stops": ["#a8aebb", "#545a68"]}}]
    # the skirting shadow where the wall meets the boards
    sh += [{"rect": [ROOM_X0, 480, ROOM_SPAN, 14], "fill": {"linear": 90, "stops": ["#000000a0", "#00000000"]}},
           {"path": "M%d 480 H%d" % (ROOM_X0, ROOM_W), "stroke": stroke("#140c06", 3), "fill": "none"}]
    # the window and its moonlight
    sh += [{"rect": [300, 60, 110, 150], "radius": 50, "fill": "#162235", "stroke": stroke("#2a2f3c", 8)},
           {"circle": [370, 110, 18], "fill": "#e8eef8"}, {"circle": [377, 104, 16], "fill": "#162235"},
           {"path": "M355 60 V210 M300 135 H410", "stroke": stroke("#1a1e26", 5), "fill": "none"},
           {"polygon": [300, 210, 410, 210, 520, 480, 250, 480], "fill": "#cfe0ff", "opacity": 0.06, "blur": 10},
           {"ellipse": [240, 478, 300, 80], "fill": {"radial": True, "stops": ["#cfe0ff22", "#cfe0ff00"]}}]
    return sh


def shelfArt():
    # the shelf of zone 6, where items 5 to 9 lie: a plank on two iron brackets
    sh = [shadow(70, 258, 200, 14, 0.5, 6),
          {"rect": [72, 256, 200, 10], "fill": {"linear": 90, "stops": ["#00000080", "#00000000"]}}]
    for bx in (92, 238):
        sh += [{"path": "M%d 256 h10 l-10 24 z" % bx, "fill": "#000000", "opacity": 0.35},
               {"path": "M%d 256 h8 M%d 256 v22 M%d 256 L%d 276" % (bx - 2, bx - 2, bx + 6, bx - 2), "stroke": stroke("#3a3f4b", 2.2), "fill": "none"},
               {"path": "M%d 256 h8" % (bx - 2), "stroke": {"color": "#8f96a6", "width": 0.5}, "fill": "none"}]
        sh += rivet(bx - 2, 266, 0.9) + rivet(bx - 2, 275, 0.9)
    sh += bevel(70, 244, 200, 12, "#6b4429", 2, 0.35) + grain(70, 244, 200, 12, 80, n=3, o=0.5)
    sh += [{"path": "M70 249 a3 1.4 0 1 0 6 0 M150 251 a2.4 1.2 0 1 0 5 0", "fill": "#2e1c12", "stroke": {"color": "#1a1008", "width": 0.4}, "opacity": 0.8},
           {"rect": [70, 244, 200, 3], "fill": "#d8c8a4", "opacity": 0.12}]
    sh += rivet(76, 250, 0.8) + rivet(264, 250, 0.8)
    return sh


def cabinetBody():
    return [{"ellipse": [96, 470, 112, 24], "fill": {"radial": True, "stops": ["#00000090", "#00000000"]}},
            shadow(112, 480, 80, 10, 0.55, 4),
            {"rect": [184, 402, 8, 78], "fill": {"linear": 0, "stops": ["#00000060", "#00000000"]}},
            {"rect": [116, 398, 68, 84], "radius": 3, "fill": lin("#4a2e1c", 0.25), "stroke": stroke("#1a1008", 1.5)}] + \
        grain(116, 398, 4, 84, 1, horiz=False, n=1) + grain(180, 398, 4, 84, 2, horiz=False, n=1) + \
        bevel(112, 394, 76, 7, "#6b4429", 2, 0.35) + grain(112, 394, 76, 7, 3, n=2) + \
        bevel(118, 480, 8, 4, "#2e1c12", 1, 0.3) + bevel(174, 480, 8, 4, "#2e1c12", 1, 0.3) + \
        [{"path": "M120 396 l5 1 M168 396.5 l6 -0.5", "stroke": {"color": "#c89a6a", "width": 0.4}, "fill": "none", "opacity": 0.6}]


def cabinetLeaf(w):
    # the cabinet's door, w wide as it swings: a raised panel, its grain, two hinges on the left
    sh = [{"rect": [118, 400, w, 80], "radius": 2, "fill": lin("#5a3a24", 0.3), "stroke": stroke("#1a1008", 1.2)}]
    if w > 12:
        sh += bevel(118 + w * 0.14, 406, w * 0.72, 68, "#5e3c25", 1.5, 0.25) + grain(118 + w * 0.14, 406, w * 0.72, 68, 7, horiz=False, n=3)
    sh += hinge(118.5, 410, min(8, w * 0.3)) + hinge(118.5, 466, min(8, w * 0.3))
    return sh


def chestBody():
    sh = [{"ellipse": [340, 490, 120, 22], "fill": {"radial": True, "stops": ["#00000090", "#00000000"]}},
          shadow(360, 500, 84, 10, 0.55, 4),
          {"rect": [366, 462, 68, 38], "radius": 3, "fill": lin("#6b4429", 0.25), "stroke": stroke("#2a1a10", 1.4)}]
    for i in range(3):
        sh += grain(366, 462 + i * 12.6, 68, 12.6, 20 + i, n=2)
    sh.append({"path": "M366 474.6 H434 M366 487.2 H434", "stroke": {"color": "#2a1a10", "width": 0.6}, "fill": "none", "opacity": 0.8})
    for y in (472, 490):
        sh.append({"rect": [366, y - 1.6, 68, 3.2], "fill": {"linear": 90, "stops": ["#717888", IRON, "#22262e"]}})
        for x in (370, 384, 416, 430):
            sh += rivet(x, y, 0.7)
    # iron corner caps, lighter where the chest is carried
    for x in (366, 428):
        sh += bevel(x, 462, 6, 38, "#3a3f4b", 1, 0.35)
    return sh


def stairArt():
    # the stair up to the bat room's trapdoor, seen from the hall: worn stone treads on the wall
    sh = []
    for k in range(8):
        x = 700 + k * 40
        y = 470 - k * 28
        c = shade("#626978", 0.1 * (rnd(k, 1) - 0.5))
        sh += [{"rect": [x + 2, y + 14, 44, 8], "fill": {"linear": 90, "stops": ["#000000a0", "#00000000"]}},
               {"rect": [x, y, 44, 14], "fill": {"linear": 90, "stops": [shade(c, -0.2), shade(c, -0.45)]}, "stroke": stroke("#1a1e26", 1)},
               {"rect": [x, y, 44, 4], "fill": {"linear": 90, "stops": [shade(c, 0.25), c]}},
               {"path": "M%d %d q10 -1.4 20 0 q6 1 12 0" % (x + 6, y + 1.2), "stroke": {"color": "#c8ccd8", "width": 0.6}, "fill": "none", "opacity": 0.5},
               {"ellipse": [r1(x + 6 + 20 * rnd(k, 2)), y + 5, 16, 7], "fill": {"radial": True, "stops": ["#0b101940", "#0b101900"]}},
               {"path": "M%d %d l3 3 l-1 4 l2 4 M%d %d l-2 0 l-1 2 z" % (x + 10 + 20 * rnd(k, 3), y + 4, x + 44, y + 14),
                "stroke": {"color": "#0b1019", "width": 0.6}, "fill": "#22262e", "opacity": 0.8},
               {"path": "M%d %d l4 0 l-2 2 z" % (x, y), "fill": shade(STONE, -0.62)}]
    return sh


def hall():
    ch = [g(hallRoom(), name="room"), g(shelfArt(), name="shelf"), g(stairArt(), name="stair")]
    # the painting of zone 10: four bats in a row over a coffin, the bat room's clue
    ch.append(g([{"rect": [1036, 74, 52, 36], "fill": lin(BRASS), "stroke": stroke("#4a3010", 1)},
                 {"rect": [1039, 77, 46, 30], "fill": "#20283a"},
                 {"rect": [1052, 96, 20, 8], "radius": 2, "fill": "#3a2618"}] +
                [{"path": "M%s 86 q2 -3 4 0 q2 -3 4 0 l-4 3 z" % (1043 + 10 * i), "fill": "#0b0b10"} for i in range(4)], name="painting"))
    # the exit door and the ghost's corner
    ch.append(inst("l4ExitDoor", name="fdoor", x=900, y=378))
    ch.append(inst("l4Ghost", name="ghost", x=836, y=440))
    ch.append(inst("l4Steps1", name="steps1", x=0, y=0))
    ch.append(inst("l4Piller", name="piller", x=0, y=0))
    ch.append(inst("l4Steps", name="steps", x=0, y=0))
    ch.append(inst("l4Place1", name="place1", x=0, y=0))
    ch.append(inst("l4Place2", name="place2", x=0, y=0))
    ch.append(inst("l4Place3", name="place3", x=0, y=0))
    ch.append(inst("l4Place5", name="place5", x=0, y=0))
    ch.append(inst("l4Place6", name="place6", x=0, y=0))
    ch.append(inst("l4Place7", name="place7", x=0, y=0))
    # pick-ups on the shelf
    for n, x in ((5, 96), (6, 130), (7, 162), (8, 200), (9, 240)):
        ch.append(inst(pickup(n, 24, "l4Hall%d" % n), name="thing%d" % n, x=x, y=232))
    # targets drawn where they are: a lock on each closed thing, an empty socket ...
    ch.append(inst("l4Target", name="hitstobj1", args={"w": 16, "h": 20}, x=176, y=440))
    ch.append(inst("l4Target", name="hitstobj3", args={"w": 18, "h": 16}, x=400, y=476))
    ch.append(inst("l4Target", name="hitstobj7", args={"w": 14, "h": 12}, x=620, y=565))
    ch.append(inst("l4Target", name="hitstobj8", args={"w": 10, "h": 14}, x=941, y=430))
    ch.append(inst("l4Target", name="hitstobj9", args={"w": 24, "h": 14}, x=560, y=322))
    ch.append(inst("l4Target", name="hitstobj12", args={"w": 18, "h": 14}, x=765, y=570))
    ch.append(inst("l4Target", name="hitstobj13", args={"w": 20, "h": 16}, x=1010, y=292))
    return sym("l4Hall", ch, cls="sgfhh_208")


# a target's press area, with a faint edge where the item goes
S.append({"name": "l4Target", "params": {"w": 20, "h": 20},
          "children": [{"name": "mark", "shapes": [
              {"rect": ["0 - $w / 2", "0 - $h / 2", "$w", "$h"], "radius": 3, "fill": "#00000001",
               "stroke": {"color": "#fff1c830", "width": 0.6}}]}]})

sym("l4Steps1", [g([{"rect": [836, 492, 130, 6], "fill": lin("#3a2618")}] +
                   [{"rect": [840 + 14 * i, 466, 3, 28], "fill": "#2a1a10"} for i in range(10)])])
sym("l4Piller", [g([{"rect": [716, 330, 18, 150], "fill": {"linear": 0, "stops": ["#3a3f4b", "#717888", "#3a3f4b"]}},
                    {"rect": [710, 324, 30, 10], "fill": "#545a68"}])])
sym("l4Steps", [g([{"rect": [700, 452, 90, 28], "fill": lin("#545a68", 0.2), "stroke": stroke("#1a1e26", 1)}])])


# ---------------------------------------------------------------- place1: the cabinet
def cabinetFrames():
    ch = [g(cabinetBody())]
    # the door: closed (1, 2), swinging open (3 .. 13), open (14 ..)
    for f in range(1, 31):
        t = 0 if f <= 2 else min(1, (f - 2) / 11.0)
        w = r1(64 * (1 - 0.85 * ease(t)))
        if f <= 2 or f == 3 or f >= 14:
            pass
        ch.append(g(cabinetLeaf(w) + [{"circle": [r1(118 + w - 8), 440, 2.5], "fill": lin("#e0bb6a"), "stroke": edge("#4a3010", 0.4)}], span=f))
    # inside, from frame 3: shelves, then a drawer sliding out (15 .. 29)
    inside = [{"rect": [128, 402, 54, 76], "fill": {"linear": 0, "stops": ["#0b0604", "#1e130a", "#140c06"]}, "opacity": 0.95},
              {"path": "M146 402 V478 M164 402 V478", "stroke": {"color": "#050302", "width": 0.8}, "fill": "none"},
              {"rect": [128, 402, 54, 8], "fill": {"linear": 90, "stops": ["#000000a0", "#00000000"]}},
              {"ellipse": [132, 458, 46, 14], "fill": {"radial": True, "stops": ["#cfe0ff18", "#cfe0ff00"]}}]
    inside += grain(128, 402, 18, 76, 90, horiz=False, n=2, o=0.35, c="#3a2618") + grain(146, 402, 18, 76, 91, horiz=False, n=2, o=0.35, c="#3a2618")
    ch.append(g(inside, span=[3, 30]))
    for f in range(3, 31):
        d = 0 if f < 15 else min(1, (f - 14) / 14.0)
        ch.append(g([{"rect": [130, r1(446), 50, 14], "fill": lin("#6b4429"), "stroke": stroke("#1a1008", 1)},
                     {"rect": [r1(130 - 18 * ease(d)), 446, 50, 14], "fill": lin("#7a5030"), "stroke": stroke("#1a1008", 1)}] if f >= 15 else
                    [{"rect": [130, 446, 50, 14], "fill": lin("#6b4429"), "stroke": stroke("#1a1008", 1)}], span=f))
    # the lock plate on frame 1 (target 1 is the picture's) and the open lock on frame 2
    ch.append(g([{"rect": [171, 432, 10, 16], "radius": 2, "fill": lin(BRASS)}, {"circle": [176, 438, 1.6], "fill": NIGHT}], span=1))
    ch.append(g([{"rect": [171, 432, 10, 16], "radius": 2, "fill": lin(BRASS)}, {"path": "M174 436 h4 v6 h-4 z", "fill": "#ffd27a", "opacity": 0.7}], span=2))
    ch.append(inst("l4Target", name="hitstobj2", args={"w": 16, "h": 20}, x=176, y=440, span=2))
    ch.append(inst(pickup(14, 14, "l4Hall14"), name="thing14", x=128, y=452, span=30))
    return ch


sym("l4Place1", cabinetFrames(), frames=30, rest=True, cls="utu_255")


# ---------------------------------------------------------------- place2: the chest
def chestFrames():
    ch = [g(chestBody())]
    ch.append(g([{"rect": [394, 470, 12, 12], "radius": 2, "fill": lin(IRON, 0.4)}, {"path": "M396 470 v-5 a4 4 0 0 1 8 0 v5", "stroke": stroke(IRON, 2), "fill": "none"}], span=1))
    for f in range(1, 50):
        t = 0 if f <= 2 else min(1, (f - 2) / 11.0)
        h = r1(12 - 26 * ease(t))
        lid = {"path": "M364 462 L368 %s H432 L436 462 Z" % r1(462 - h) if h > 0 else "M366 462 L368 %s H432 L434 462 Z" % r1(462 - h),
               "fill": lin("#7a5030", 0.3), "stroke": stroke("#2a1a10", 1.2)}
        ch.append(g([lid, {"path": "M%s %s H%s" % (r1(370), r1(462 - h / 2), r1(430)), "stroke": {"color": "#2a1a10", "width": 0.5}, "fill": "none", "opacity": 0.6},
                     {"path": "M%s %s H%s" % (r1(368), r1(462 - h + (1 if h > 0 else -1)), r1(432)), "stroke": {"color": "#b07a48", "width": 0.6}, "fill": "none", "opacity": 0.7}],
                    span=f))
    ch.append(inst("l4Target", name="hitstobj4", args={"w": 14, "h": 12}, x=400, y=470, span=2))
    # the mechanism inside: an empty gear socket (28), the gear and a lever socket (29),
    # the gear turning (30 .. 48), the compartment open with what it held (49)
    ch.append(g([{"rect": [370, 464, 60, 34], "fill": "#140c06"}], span=[14, 49]))
    ch.append(g([{"circle": [386, 480, 8], "fill": "none", "stroke": stroke("#8f96a6", 1.2)}], span=[14, 28]))
    ch.append(inst("l4Target", name="hitstobj5", args={"w": 18, "h": 18}, x=386, y=480, span=28))
    for f in range(29, 50):
        rot = 0 if f == 29 else (f - 29) * 19
        ch.append(g(gearArt(), x=386, y=480, scale=0.5, rotation=rot, span=f))
    ch.append(g([{"rect": [410, 470, 6, 18], "fill": "none", "stroke": stroke("#8f96a6", 1)}], span=29))
    ch.append(inst("l4Target", name="hitstobj6", args={"w": 14, "h": 22}, x=413, y=479, span=29))
    for f in range(30, 50):
        a = min(1, (f - 30) / 18.0)
        ch.append(g(leverArt(), x=413, y=479, scale=0.45, rotation=r1(-60 * ease(a)), span=f))
    ch.append(g([{"rect": [372, 488, 56, 10], "fill": "#3a2618"}], span=49))
    for n, x in ((19, 376), (3, 388), (11, 400), (12, 410), (13, 420)):
        ch.append(inst(pickup(n, 11, "l4Hall%d" % n), name="thing%d" % n, x=x, y=492, span=49))
    return ch


sym("l4Place2", chestFrames(), frames=49, rest=True, cls="Symbol5copy_261")


# ---------------------------------------------------------------- place3: the small box
def boxFrames():
    body = [{"ellipse": [568, 566, 64, 16], "fill": {"radial": True, "stops": ["#00000090", "#00000000"]}},
            shadow(580, 574, 40, 6, 0.5, 3), {"rect": [584, 552, 32, 22], "radius": 2, "fill": lin("#5c2f4e"), "stroke": stroke("#1a0c14", 1)},
            {"path": "M586 555 H614 M586 571 H614", "stroke": {"color": "#e0bb6a", "width": 0.4}, "fill": "none", "opacity": 0.6},
            {"ellipse": [588, 556, 12, 6], "fill": {"radial": True, "stops": ["#ffffff30", "#ffffff00"]}}]
    for x in (584, 612):
        body += bevel(x, 566, 4, 8, "#b88a3a", 0.6, 0.4)
    ch = [g(body)]
    for f in range(1, 6):
        h = r1(5 - (f - 1) * 4)
        ch.append(g([{"path": "M583 552 L585 %s H615 L617 552 Z" % r1(552 - h), "fill": lin("#7a3f66"), "stroke": stroke("#1a0c14", 1)}], span=f))
    ch.append(inst(pickup(1, 10, "l4Hall1"), name="thing1", x=600, y=562, span=5))
    return ch


sym("l4Place3", boxFrames(), frames=5, rest=True, cls="Symbol7copy2_271")


# ---------------------------------------------------------------- place6: the crate
def crateFrames():
    body = [{"ellipse": [726, 590, 80, 18], "fill": {"radial": True, "stops": ["#00000090", "#00000000"]}},
            shadow(740, 598, 52, 7, 0.5, 3), {"rect": [744, 566, 44, 32], "fill": lin("#8e5e37", 0.2), "stroke": stroke("#2a1a10", 1.2)}]
    for i in range(4):
        body += grain(744, 566 + 8 * i, 44, 8, 30 + i, n=2)
    body += [{"path": "M744 574 H788 M744 582 H788 M744 590 H788", "stroke": {"color": "#2a1a10", "width": 0.5}, "fill": "none", "opacity": 0.8},
             {"path": "M744 566 L788 598 M788 566 L744 598", "stroke": stroke("#5a3a24", 2.4), "fill": "none"},
             {"path": "M745 566.6 L788 597.4 M787 566.6 L745 597.4", "stroke": {"color": "#b07a48", "width": 0.5}, "fill": "none", "opacity": 0.6}]
    for (x, y) in ((746.5, 568.5), (785.5, 568.5), (746.5, 595.5), (785.5, 595.5), (766, 582)):
        body += rivet(x, y, 0.6)
    ch = [g(body)]
    for f in range(1, 6):
        dy = r1(-(f - 1) * 7)
        ly = 560 + dy
        ch.append(g(bevel(742, ly, 48, 7, "#9a6a3c", 0.6, 0.3) + grain(742, ly, 48, 7, 70 + f, n=2, o=0.5) +
                    rivet(745, ly + 3.5, 0.6) + rivet(787, ly + 3.5, 0.6), span=f))
    ch.append(g([{"rect": [746, 568, 40, 14], "fill": "#140c06"}], span=5))
    for n, x in ((17, 750), (21, 758), (2, 766), (15, 774), (16, 782)):
        ch.append(inst(pickup(n, 9, "l4Hall%d" % n), name="thing%d" % n, x=x, y=574, span=5))
    return ch


sym("l4Place6", crateFrames(), frames=5, rest=True, cls="Symbol18copy3_212")


# ---------------------------------------------------------------- place5: the spirit altar
def altarFrames():
    body = [shadow(456, 336, 208, 16, 0.5, 6),
            {"rect": [472, 196, 184, 142], "radius": 6, "fill": "#000000", "opacity": 0.4, "blur": 4}]
    body += bevel(468, 190, 184, 142, "#3a3f4b", 6, 0.25)
    # a carved border, chipped at one corner, bolts at the corners, grime in the lower edge
    body += [{"rect": [476, 198, 168, 126], "radius": 4, "fill": "none", "stroke": {"color": "#14161c", "width": 1.2}, "opacity": 0.8},
             {"rect": [477.2, 199.2, 168, 126], "radius": 4, "fill": "none", "stroke": {"color": "#8f96a6", "width": 0.6}, "opacity": 0.5},
             {"ellipse": [520, 296, 90, 30], "fill": {"radial": True, "stops": ["#c8ccd820", "#c8ccd800"]}},
             {"rect": [468, 314, 184, 18], "fill": {"linear": 90, "stops": ["#1a221800", "#1a221890"]}},
             {"path": "M652 250 l-8 6 l3 9 l-6 10 M470 300 l10 -4", "stroke": {"color": "#0b1019", "width": 0.8}, "fill": "none", "opacity": 0.8},
             {"path": "M468 196 l8 -6 h6 l-2 4 l-6 6 z", "fill": shade(STONE, -0.62)}]
    for (x, y) in ((480, 202), (640, 202), (480, 320), (640, 320)):
        body += rivet(x, y, 2.2)
    # the window: its brass rim lit at the top, its depth
    body += [{"rect": [496, 202, 128, 92], "radius": 44, "fill": {"linear": 90, "stops": ["#e0bb6a", "#7a5a22"]}},
             {"rect": [500, 206, 120, 84], "radius": 40, "fill": {"linear": 90, "stops": ["#02030508", "#0b1019"]}},
             {"rect": [500, 206, 120, 84], "radius": 40, "fill": {"radial": True, "stops": ["#0b1019", "#000000"]}, "opacity": 0.7}]
    ch = [g(body)]
    # the window lights up (2 .. 5) and stays lit
    for f in range(2, 19):
        a = min(1, (f - 1) / 4.0)
        ch.append(g([{"rect": [502, 208, 116, 80], "radius": 38, "fill": {"radial": True, "stops": ["#9ad0e860", "#9ad0e800"]}, "opacity": r1(a)}], span=f))
    ch.append(inst("l4Gh", name="gh", x=560, y=250, span=[6, 18]))
    ch.append(g([{"rect": [511, 299, 18, 10], "fill": "#0b0b10", "stroke": stroke("#8f96a6", 0.8)}], span=6))
    ch.append(inst("l4Target", name="hitstobj10", args={"w": 18, "h": 10}, x=520, y=304, span=6))
    ch.append(g([{"rect": [511, 299, 18, 10], "fill": lin(IRON, 0.5)}], span=[7, 18]))
    # the lever `zs1` down (7), halfway (8), up (9 ..)
    for f, rot in ((7, 40), (8, 0), (9, -40)):
        ch.append(g([{"rect": [624, 296, 20, 20], "radius": 3, "fill": IRON}], span=f))
    ch.append(inst("l4Lever", name="zs1", x=634, y=306, span=[7, 8]))
    ch.append(g([{"path": "M634 306 l-10 -16", "stroke": stroke("#8f96a6", 3), "fill": "none"}, {"circle": [624, 290, 4], "fill": "#a8343a"}], span=[9, 18]))
    ch.append(inst("l4Bell", name="zs12", x=600, y=312, span=9))
    # three sockets for the gems, filled one by one
    gem = ["#c8342a", "#3f9a48", "#3f6ad0"]
    for f in range(10, 19):
        filled = 0 if f <= 11 else 1 if f <= 13 else 2 if f <= 15 else 3
        for i in range(3):
            c = gem[i] if i < filled else "#0b0b10"
            ch.append(g([{"circle": [540 + 20 * i, 316, 5], "fill": c, "stroke": stroke(BRASS, 1)}], span=f))
    for f in (11, 13, 15):
        ch.append(inst("l4Target", name="hitstobj11", args={"w": 64, "h": 14}, x=560, y=316, span=f))
    ch.append(g([{"rect": [538, 294, 44, 10], "fill": "#140c06"}], span=18))
    ch.append(inst(pickup(23, 14, "l4Hall23"), name="thing23", x=560, y=299, span=18))
    return ch


sym("l4Lever", [g([{"path": "M0 0 l0 -18", "stroke": stroke("#8f96a6", 3), "fill": "none"}, {"circle": [0, -18, 4], "fill": "#a8343a"},
                   hitArea(-10, -26, 20, 32)])])
sym("l4Bell", [g([{"path": "M-7 4 q0 -12 7 -12 q7 0 7 12 z", "fill": lin(BRASS)}, {"circle": [0, 6, 2], "fill": "#5a4018"},
                  hitArea(-10, -10, 20, 20)])])


def ghFrames():
    # the spirit in the window: circles once per segment, brighter each time
    ch = []
    for f in range(1, 48):
        seg = 0 if f < 2 else (1 if f <= 5 else 2 if f <= 9 else 3 if f <= 13 else 4 if f <= 17 else 5 if f <= 20 else 6 if f <= 23 else 6)
        if f == 1:
            continue
        a = (f * 1.3) % (2 * math.pi)
        x, y = r1(28 * math.cos(a)), r1(14 * math.sin(a))
        glowA = r1(min(1, 0.3 + seg * 0.12))
        ch.append(g([{"circle": [x, y, 14], "fill": "#cfe6f2", "opacity": r1(glowA * 0.35), "blur": 5},
                     {"path": "M%s %s q8 0 8 9 v10 l-3 -3 l-2 3 l-3 -3 l-3 3 l-2 -3 l-3 3 v-10 q0 -9 8 -9 z" % (x, r1(y - 10)),
                      "fill": GHOST, "opacity": glowA},
                     {"circle": [r1(x - 3), r1(y - 2), 1.2], "fill": "#0b1019"}, {"circle": [r1(x + 3), r1(y - 2), 1.2], "fill": "#0b1019"}],
                    span=f))
    return ch


sym("l4Gh", ghFrames(), frames=47, rest=True, cls="t7t69_233")
sym("l4Place5", altarFrames(), frames=18, rest=True, cls="Symbol23copy3_218")


# ---------------------------------------------------------------- place7: the trapdoor
def trapFrames():
    fr = [{"rect": [970, 206, 80, 100], "radius": 38, "fill": "#000000", "opacity": 0.45, "blur": 4},
          {"rect": [972, 206, 76, 96], "radius": 36, "fill": {"linear": 90, "stops": ["#8f96a6", "#626978", "#3a3f4b"]}, "stroke": stroke("#1a1e26", 2)},
          {"rect": [975, 209, 70, 90], "radius": 33, "fill": "none", "stroke": {"color": "#c8ccd8", "width": 0.7}, "opacity": 0.4},
          # the joints of the arch's stones, a chip, a crack
          {"path": "M1010 206 v8 M986 212 l5 6 M1034 212 l-5 6 M972 248 h8 M1040 248 h8 M972 278 h8 M1040 278 h8",
           "stroke": {"color": "#1a1e26", "width": 1.2}, "fill": "none"},
          {"path": "M1046 262 l-3 6 l2 8", "stroke": {"color": "#1a1e26", "width": 0.6}, "fill": "none"},
          {"path": "M974 296 l6 0 l-2 -4 z", "fill": shade(STONE, -0.62)},
          {"rect": [980, 214, 60, 84], "radius": 30, "fill": "#05070b"}]
    ch = [g(fr)]
    for f in range(1, 23):
        t = 0 if f == 1 else min(1, (f - 1) / 3.0)
        w = r1(60 * (1 - 0.8 * t))
        leaf = [{"rect": [980, 214, w, 84], "radius": 6, "fill": lin("#5a3a24", 0.3), "stroke": stroke("#1a1008", 1.2)}]
        for i in range(3):
            leaf += grain(980 + w * i / 3, 214, w / 3, 84, 60 + i, horiz=False, n=2)
        leaf.append({"path": "M%s 216 V296 M%s 216 V296" % (r1(980 + w / 3), r1(980 + 2 * w / 3)), "stroke": {"color": "#1a1008", "width": 0.6}, "fill": "none"})
        for y in (240, 272):
            leaf += [{"rect": [980, y - 1.5, w, 3], "fill": {"linear": 90, "stops": ["#717888", IRON, "#22262e"]}}]
            leaf += hinge(980.5, y - 1.5, min(10, w * 0.3))
            if w > 30:
                leaf += rivet(980 + w * 0.6, y, 0.8) + rivet(980 + w - 5, y, 0.8)
        ch.append(g(leaf, span=f))
    ch.append(g([{"circle": [1010.6, 291, 10], "fill": "none", "stroke": {"color": "#000000", "width": 2.4}, "opacity": 0.4},
                 {"circle": [1010, 290, 10], "fill": "none", "stroke": stroke(BRASS, 2)},
                 {"path": "M1001.5 286 a10 10 0 0 1 7 -6", "stroke": {"color": "#f2dc9a", "width": 0.7}, "fill": "none"}] +
                bevel(1006, 277, 8, 5, "#7a5a22", 1, 0.4), span=1))
    # frame 4: the way down, the button into the bat room
    ch.append(inst("l4Way", name="zs1", x=1016, y=256, span=4))
    for f in range(5, 23):
        a = min(1, (f - 4) / 16.0)
        ch.append(g([{"ellipse": [r1(990 - 40 * a), r1(250 - 30 * a), r1(50 + 80 * a), r1(40 + 60 * a)], "fill": GHOST,
                      "opacity": r1(0.45 * (1 - a) + 0.05), "blur": 8}], span=f))
    return ch


sym("l4Way", [g([{"path": "M-8 -30 v60 M8 -30 v60", "stroke": stroke("#ffd27a30", 1), "fill": "none"},
                 {"polygon": [0, 18, -8, 6, 8, 6], "fill": "#ffd27a", "opacity": 0.55}, hitArea(-26, -40, 52, 84)])])
sym("l4Place7", trapFrames(), frames=22, rest=True, cls="Symbol23copy_250")


# ---------------------------------------------------------------- the ghost
def ghostShape(a, lift=0, open_=False):
    y0 = -lift
    sh = [{"circle": [0, r1(y0 - 10), 34], "fill": GHOST, "opacity": r1(0.25 * a), "blur": 10},
          {"path": "M-18 %s q0 -40 18 -40 q18 0 18 40 v26 l-6 -6 l-6 7 l-6 -7 l-6 7 l-6 -7 l-6 6 z" % r1(y0 + 6),
           "fill": {"linear": 90, "stops": ["#f2fbff", GHOST, "#9ab8cc"]}, "opacity": r1(0.9 * a)},
          {"ellipse": [-10, r1(y0 - 20), 7, 10], "fill": "#0b1019", "opacity": r1(a)},
          {"ellipse": [3, r1(y0 - 20), 7, 10], "fill": "#0b1019", "opacity": r1(a)},
          {"ellipse": [-4, r1(y0 - 4), 8, r1(10 if open_ else 4)], "fill": "#0b1019", "opacity": r1(a)}]
    return sh


def ghostFrames():
    ch = [g(ghostShape(0.35), span=1)]
    ch.append(g(ghostShape(1), span=2))
    ch.append(inst("l4Lantern", name="zs3", x=20, y=-8, span=2))
    ch.append(g(ghostShape(1, open_=True) + [{"path": "M-18 0 q-10 6 -16 14 M18 0 q10 6 16 14", "stroke": stroke(GHOST, 5), "fill": "none"}], span=[3, 4]))
    ch.append(inst(pickup(24, 12, "l4Hall24"), name="thing24", x=-32, y=16, span=3))
    ch.append(inst(pickup(10, 12, "l4Hall10"), name="thing10", x=32, y=16, span=3))
    ch.append(g([{"circle": [0, 0, 6], "fill": "#0b1019", "stroke": stroke("#9ab8cc", 1)}], span=4))
    ch.append(inst("l4Target", name="hitstobj16", args={"w": 18, "h": 18}, x=0, y=0, span=4))
    for f in range(5, 24):
        a = 1 - (f - 4) / 20.0
        ch.append(g(ghostShape(a, lift=(f - 4) * 3, open_=True), span=f))
    return ch


sym("l4Lantern", [g([{"path": "M0 -8 v-4", "stroke": stroke(IRON, 1.5), "fill": "none"},
                     {"rect": [-5, -8, 10, 14], "radius": 2, "fill": "#ffd27a", "stroke": stroke(IRON, 1.5)},
                     {"circle": [0, -1, 9], "fill": "#ffd27a", "opacity": 0.35, "blur": 3}, hitArea(-10, -14, 20, 24)])])
sym("l4Ghost", ghostFrames(), frames=25, rest=True, cls="Symbol3copy7_241")


# ---------------------------------------------------------------- fdoor: the way out
def outsideArt():
    # what the open door shows, in the opening's units (50 x 90): the sky paling before dawn,
    # the moon going down, the hills, the garden and its path leading away from the sill
    sh = [{"rect": [0, 0, 50, 64], "fill": {"linear": 90, "stops": ["#0d1320", "#22334c", "#2f4a66", "#c98a5a"]}},
          {"ellipse": [-10, 46, 70, 24], "fill": "#ffd89a", "opacity": 0.35, "blur": 4},
          {"circle": [14, 16, 4], "fill": "#f6f0d8"}, {"circle": [15.6, 14.8, 3.4], "fill": "#22334c", "opacity": 0.85},
          {"circle": [14, 16, 10], "fill": "#f6f0d8", "opacity": 0.12, "blur": 3},
          {"path": " ".join("M%s %s h0.6 v0.6 h-0.6 z" % p for p in ((6, 5), (30, 4), (41, 10), (24, 12), (36, 20), (4, 26), (46, 3))),
           "fill": "#f6f0d8", "opacity": 0.8},
          # far hills, nearer hills with pines, the garden ground
          {"path": "M0 58 q8 -6 16 -3 q10 -7 20 -1 q8 -3 14 1 V66 H0 Z", "fill": "#3d4a5e", "opacity": 0.9},
          {"path": "M0 62 l3 -9 l3 9 z M4 63 l3 -12 l3 12 z M40 62 l3 -10 l3 10 z M44 63 l3 -13 l3 13 z", "fill": "#1a2620"},
          {"path": "M0 62 q25 -4 50 0 V90 H0 Z", "fill": {"linear": 90, "stops": ["#2e4030", "#1c2a1e", "#121c14"]}},
          # the path: pale gravel narrowing to the horizon, with its stepping stones
          {"path": "M12 90 Q20 74 24 62 H26.5 Q30 74 40 90 Z", "fill": {"linear": 90, "stops": ["#8a7f6a", "#b8a888", "#6e6152"]}},
          {"path": "M20 84 h7 l1 3 h-9 z M24 74 h5 l0.6 2 h-6 z M25 67 h3 l0.3 1.2 h-3.5 z", "fill": "#d8c8a4", "opacity": 0.6},
          # a low hedge either side and a gate post
          {"path": "M0 72 q6 -4 12 -1 q-2 6 -6 10 H0 Z M50 72 q-6 -4 -12 -1 q2 6 6 10 H50 Z", "fill": "#24382a"},
          {"rect": [8, 66, 2.4, 14], "fill": lin("#545a68", 0.3)}, {"rect": [39.6, 66, 2.4, 14], "fill": lin("#545a68", 0.3)},
          # the dawn light on the near ground
          {"ellipse": [6, 70, 38, 20], "fill": "#ffd89a", "opacity": 0.12, "blur": 4}]
    return sh


sym("l4Outside", [g(outsideArt())], clip=[0, 0, 50, 90])


def doorCase():
    # the stone jambs and lintel round the opening, and the worn sill down to the floor
    sh = [{"rect": [-8, -8, 66, 110], "fill": "#000000", "opacity": 0.45, "blur": 3}]
    for i, y in enumerate((-4, 18, 40, 62)):
        for x in (-6, 50):
            sh += bevel(x, y, 6, 22, shade("#545a68", 0.08 * (rnd(i, x) - 0.5)), 0.8, 0.3)
    sh += bevel(-8, -10, 66, 8, "#717888", 0.8, 0.3)
    sh += [{"path": "M18 -10 l2 4 l-1 4 M40 -2 l-1.5 -3", "stroke": {"color": "#22262e", "width": 0.5}, "fill": "none", "opacity": 0.7},
           {"rect": [-6, 90, 62, 3], "fill": {"linear": 90, "stops": ["#717888", "#545a68"]}},
           {"rect": [-6, 93, 62, 9], "fill": {"linear": 90, "stops": ["#3a3f4b", "#2a2e36", "#1a1e26"]}},
           {"path": "M-6 93 H56", "stroke": {"color": "#a8aebb", "width": 0.5}, "fill": "none", "opacity": 0.6},
           {"path": "M12 93 l1 4 l-2 5 M34 93 l-1 3", "stroke": {"color": "#0b1019", "width": 0.5}, "fill": "none", "opacity": 0.8},
           {"ellipse": [10, 89.5, 30, 3], "fill": "#22262e", "opacity": 0.5, "blur": 1},
           {"rect": [0, 0, 50, 90], "fill": "#05070b"}]
    return sh


def doorFrames():
    ch = [g(doorCase()), inst("l4Outside", x=0, y=0)]
    for f in range(1, 17):
        t = 0 if f == 1 else min(1, (f - 1) / 15.0)
        w = r1(50 * (1 - 0.85 * ease(t)))
        sh = []
        if t > 0:
            # the dawn spilling over the sill and across the boards into the hall
            sh += [{"polygon": [0, 90, 50, 90, r1(50 + 70 * t), 150, r1(-20 * t), 150],
                    "fill": {"linear": 90, "stops": ["#ffd89a80", "#ffd89a00"]}, "opacity": r1(0.8 * t)},
                   {"rect": [0, 0, 50, 90], "fill": {"linear": 0, "stops": ["#ffd89a00", "#ffd89a30"]}, "opacity": r1(t)}]
        # the leaf: boards with their grain, iron straps, hinges on the left, the ring pull
        n = 4
        for i in range(n):
            bx, bw = w * i / n, w / n
            sh += bevel(bx, 0, bw, 90, shade("#4a2e1c", 0.05 * math.sin(i * 2.3)), 0.4, 0.3)
            if bw > 3:
                sh += grain(bx, 0, bw, 90, 40 + i, horiz=False, n=2, o=0.45)
        for y in (20, 70):
            sh += [{"rect": [0, y - 2, w, 4], "fill": {"linear": 90, "stops": ["#717888", "#3a3f4b", "#22262e"]}, "stroke": edge("#14161c", 0.3)}]
            sh += hinge(0, y - 1.5, min(12, w * 0.4))
            if w > 20:
                sh += rivet(w * 0.55, y, 0.7) + rivet(w - 4, y, 0.7)
        rx = r1(max(w - 9, w / 2))  # the ring pull stays on the leaf as it turns edge-on
        sh += [{"circle": [rx, 66, r1(min(3.2, w / 2.5))], "fill": "none", "stroke": {"color": BRASS, "width": 1.1}},
               {"circle": [rx, 62.5, 1.4], "fill": lin("#e0bb6a")},
               {"rect": [0, 86, w, 4], "fill": "#000000", "opacity": 0.35}]
        ch.append(g(sh, span=f))
    ch.append(g([{"rect": [37, 45, 8, 12], "radius": 1, "fill": lin(BRASS), "stroke": edge("#4a3010", 0.4)},
                 {"circle": [41, 49.5, 1.3], "fill": NIGHT}, {"path": "M40.4 50 l-0.6 3.4 h2.4 l-0.6 -3.4 z", "fill": NIGHT}] +
                rivet(41, 46.2, 0.45) + rivet(41, 56, 0.45), span=1))
    return ch


sym("l4ExitDoor", doorFrames(), frames=16, rest=True, cls="Symbol23copy2_238")
hall()


# ---------------------------------------------------------------- the bat room
BATS = [(300, 140), (520, 110), (760, 150), (940, 120)]
BAT_CLASSES = [("Symbol9copy4_364", "Symbol3copy13_365"), ("Symbol9copy_362", "Symbol3copy12_363"),
               ("Symbol9copy2_360", "Symbol3copy11_361"), ("Symbol9copy4_355", "Symbol3copy10_357")]


def batShape(wing=0.0, hanging=True, s=1.0):
    # a bat, its body on (0, 0); wing 0 folded, 1 spread
    k = s
    span = 14 + 26 * wing
    up = -6 + 12 * wing
    sh = [{"path": "M0 -4 C%s %s %s %s %s 4 C%s 2 %s 6 0 8 C%s 6 %s 2 %s 4 C%s %s %s %s 0 -4 Z" % (
        r1(-span * 0.4 * k), r1(up * k), r1(-span * 0.8 * k), r1(up * k), r1(-span * k),
        r1(-span * 0.6 * k), r1(-span * 0.3 * k), r1(span * 0.3 * k), r1(span * 0.6 * k), r1(span * k),
        r1(span * 0.8 * k), r1(up * k), r1(span * 0.4 * k), r1(up * k)),
        "fill": "#1a1420", "stroke": stroke("#3a2a44", 1)},
          {"ellipse": [r1(-5 * k), r1(-8 * k), r1(10 * k), r1(16 * k)], "fill": "#2a2030"},
          {"circle": [r1(-2 * k), r1(-3 * k), r1(1.2 * k)], "fill": "#e84a3a"}, {"circle": [r1(2 * k), r1(-3 * k), r1(1.2 * k)], "fill": "#e84a3a"}]
    if hanging:
        sh.insert(0, {"path": "M0 -8 V-18", "stroke": stroke("#2a2030", 1.5), "fill": "none"})
    return sh


def flight(k, cls):
    # a loop through the cave and back to the perch, wings beating
    ch = []
    for f in range(1, 24):
        t = (f - 1) / 22.0
        x = r1(120 * math.sin(2 * math.pi * t) * (1 if k % 2 == 0 else -1))
        y = r1(90 * math.sin(math.pi * t))
        ch.append(g(batShape(0.5 + 0.5 * math.sin(f * 1.9), hanging=False, s=1.4), x=x, y=y, span=f))
    return sym("l4Flight%d" % (k + 1), ch, frames=23, cls=cls)


def bat(k):
    cls, fcls = BAT_CLASSES[k]
    fl = flight(k, fcls)
    ch = [g(batShape(0, s=1.4), span=[1, 1]),
          inst(fl, name="flight", span=2),
          g(batShape(0, s=1.4), span=3),
          g(batShape(1, hanging=False, s=1.4) + [{"path": "M-12 -12 l6 6 M12 -12 l-6 6", "stroke": stroke("#ffd27a", 2), "fill": "none"}], y=30, rotation=90, span=4),
          g([shadow(-26, 12, 52, 8, 0.5, 3)] + batShape(1, hanging=False, s=1.3), y=BATS_FLOOR - BATS[k][1], rotation=180, span=5)]
    return sym("l4Bat%d" % (k + 1), ch, frames=5, rest=True, cls=cls)


BATS_FLOOR = 560


def batRoomBack():
    sh = [{"rect": [0, 0, ROOM_W, ROOM_H], "fill": {"radial": [573, 300, 700], "stops": ["#2a2436", "#120e18"]}}]
    # the rock of the cave wall: broad lighter and darker masses, strata, a few fissures
    for i in range(14):
        x, y = 1280 * rnd(i, 1), 100 + 420 * rnd(i, 2)
        tone = "#4a4258" if i % 2 else "#07050a"
        sh.append({"ellipse": [r1(x - 90), r1(y - 40), r1(140 + 120 * rnd(i, 3)), r1(60 + 50 * rnd(i, 4))],
                   "fill": {"radial": True, "stops": [tone + "50", tone + "00"]}})
    strata = " ".join("M0 %d Q320 %d 640 %d T1280 %d" % (150 + 60 * k, 130 + 60 * k + 30 * rnd(k, 5), 160 + 60 * k, 150 + 60 * k) for k in range(6))
    sh += [{"path": strata, "stroke": {"color": "#07050a", "width": 1.6}, "fill": "none", "opacity": 0.45}]
    sh.append({"path": " ".join("M%d %d l6 18 l-4 14 l8 22 l-3 12" % (80 + 160 * k + 40 * rnd(k, 6), 140 + 200 * rnd(k, 7)) for k in range(8)),
               "stroke": {"color": "#07050a", "width": 1.2}, "fill": "none", "opacity": 0.7})
    # the cave's ceiling and rocks
    sh.append({"path": "M0 0 H1280 V80 Q1160 100 1040 74 Q1000 110 900 80 Q780 50 660 90 Q520 60 420 92 Q300 60 160 96 Q80 110 0 80 Z", "fill": "#0b0910"})
    for i in range(16):
        x = 40 + i * 82
        sh.append({"polygon": [x, 80 + (i % 3) * 8, x + 10, 120 + (i % 4) * 10, x + 20, 80 + (i % 2) * 8],
                   "fill": {"linear": 0, "stops": ["#241e2c", "#14101a", "#0b0910"]}})
    # the floor: packed earth with stones and pebbles, damp near the wall
    sh.append({"path": "M0 540 Q300 500 573 530 Q850 560 1147 520 Q1220 510 1280 530 V696 H0 Z", "fill": {"linear": 90, "stops": ["#2a2230", "#1c1622", "#120e18"]}})
    sh.append({"path": "M0 540 Q300 500 573 530 Q850 560 1147 520 Q1220 510 1280 530 V556 Q850 580 573 552 Q300 524 0 566 Z", "fill": "#07050a", "opacity": 0.5})
    for i in range(22):
        x, y = 1280 * rnd(i, 8), 575 + 110 * rnd(i, 9)
        w = 14 + 40 * rnd(i, 10) * (y - 540) / 150
        sh += [{"ellipse": [r1(x - w / 2 + 2), r1(y + w * 0.12), r1(w), r1(w * 0.3)], "fill": "#000000", "opacity": 0.45},
               {"ellipse": [r1(x - w / 2), r1(y - w * 0.15), r1(w), r1(w * 0.35)], "fill": {"linear": 90, "stops": ["#5a5066", "#3a3244", "#221c2a"]}}]
    sh.append({"path": " ".join("M%d %d h2 v1.5 h-2 z" % (1280 * rnd(i, 11), 560 + 130 * rnd(i, 12)) for i in range(60)), "fill": "#6a6078", "opacity": 0.6})
    # the cold light from above falling on the coffin
    sh += [{"ellipse": [380, 300, 380, 200], "fill": "#cfe0ff", "opacity": 0.05, "blur": 30},
           {"polygon": [470, 90, 680, 90, 800, 560, 350, 560], "fill": {"linear": 90, "stops": ["#cfe0ff00", "#cfe0ff14", "#cfe0ff00"]}},
           {"ellipse": [380, 500, 390, 110], "fill": {"radial": True, "stops": ["#cfe0ff30", "#cfe0ff00"]}}]
    return sh


def thamanaFrames():
    # the coffin at the back: closed with its handle (1), the lid sliding (2 .. 4), open (5)
    body = [shadow(-110, 64, 220, 20, 0.6, 8),
            {"polygon": [-100, -30, 100, -30, 110, 10, 90, 60, -90, 60, -110, 10], "fill": lin("#3a2618", 0.25), "stroke": stroke("#140c06", 2)},
            {"path": "M-108 22 H108 M-104 40 H100", "stroke": {"color": "#140c06", "width": 1}, "fill": "none", "opacity": 0.8},
            {"path": "M-106 10 H106", "stroke": {"color": "#8e5e37", "width": 1}, "fill": "none", "opacity": 0.7}]
    body += grain(-100, 10, 200, 12, 50, n=2, o=0.5) + grain(-96, 22, 192, 18, 51, n=2, o=0.5) + grain(-92, 40, 184, 20, 52, n=2, o=0.5)
    for x in (-100, 100):
        body.append({"polygon": [x, 12, x + (8 if x < 0 else -8), 12, x + (2 if x < 0 else -2), 58, x - (6 if x < 0 else -6), 58],
                     "fill": lin(BRASS, 0.35), "stroke": edge("#4a3010", 0.6)})
    for x in range(-80, 90, 32):
        body += rivet(x, 14, 1.1) + rivet(x * 0.9, 56, 1.1)
    ch = [g(body)]
    for f in range(1, 6):
        dx = (f - 1) * 40
        ch.append(g([{"polygon": [-96 + dx, -34, 96 + dx, -34, 104 + dx, 6, -104 + dx, 6], "fill": lin("#5a3a24", 0.25), "stroke": stroke("#140c06", 2)},
                     {"path": "M%d -31 H%d" % (-94 + dx, 94 + dx), "stroke": {"color": "#a8744a", "width": 1}, "fill": "none", "opacity": 0.7},
                     {"path": "M%d -20 q60 -3 120 0 t70 0 M%d -8 q50 3 110 0 t80 0" % (-92 + dx, -98 + dx), "stroke": {"color": "#1a1008", "width": 0.6}, "fill": "none", "opacity": 0.5},
                     {"path": "M%d -30 v32 M%d -14 h24" % (dx, dx - 12), "stroke": stroke(BRASS, 3), "fill": "none"}], span=f))
    ch.append(g([{"rect": [-90, -28, 120, 30], "fill": "#0b0910"}, {"circle": [-30, -14, 18], "fill": "#ffd27a", "opacity": 0.25, "blur": 8}], span=5))
    ch.append(inst("l4Handle", name="zss1", x=60, y=30, span=1))
    return sym("l4Thamana", ch, frames=5, rest=True, cls="Symbol10copy3_353")


sym("l4Handle", [g([{"circle": [0, 0, 12], "fill": lin(BRASS), "stroke": stroke("#4a3010", 1.5)},
                    {"circle": [0, 0, 5], "fill": "#5a4018"}, hitArea(-18, -18, 36, 36, True)])])
sym("l4BatRoom", [g(batRoomBack())])
sym("l4Aim", [g([{"circle": [0, 0, 26], "fill": "none", "stroke": stroke("#ffe8a8", 2.5)},
                 {"path": "M-34 0 h20 M14 0 h20 M0 -34 v20 M0 14 v20", "stroke": stroke("#ffe8a8", 2), "fill": "none"},
                 {"circle": [0, 0, 30], "fill": "#00000001"}]),
              inst("l4AimHit", name="hit")])
sym("l4AimHit", [g([{"circle": [0, 0, 8], "fill": "#a8343a", "opacity": 0.7}, {"circle": [0, 0, 2.5], "fill": "#ffe8a8"}])])


def batRoomChildren():
    ch = [inst("l4BatRoom", span="bg2"), inst(thamanaFrames(), name="thamana", x=573, y=470, span="bg2")]
    for k in range(4):
        ch.append(inst(bat(k), name="bat%d" % (k + 1), x=BATS[k][0], y=BATS[k][1], span="bg2"))
    ch.append(inst(pickup(22, 44, "l4Room22"), name="thing22", x=220, y=560, span="bg2"))
    ch.append(inst("backButton", name="back_btn1", args={"dir": "down"}, x=1100, y=610, span="bg2"))
    # the aim rests off the stage, visible: the game only moves it
    ch.append(inst("l4Aim", name="aimtarget", x=-200, y=-200, span="bg2"))
    return ch

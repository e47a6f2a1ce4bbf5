# Level 5's examine panels, what each shows, and the two puzzle clips. Run by gen.py.
# A panel's origin is where the level slides it to (573, 337 when open).
PW, PH = 560, 480
PX, PY = -243, -250
CX, CY = PX + PW / 2, PY + PH / 2 + 4


def panel(k, objj, extra=(), cls=None, content="objj"):
    ch = [inst("panel", args={"w": PW, "h": PH, "wood": "#4a2e1c"}, x=PX, y=PY)]
    if objj: ch.append(inst(objj, name=content, x=CX, y=CY))
    ch += list(extra)
    ch.append(inst("closeButton", name="close%d" % k, x=PX + PW - 26, y=PY + 26))
    return sym("l5Panel%d" % k, ch, cls=cls)


def big(n, k, **kw):
    return art(n, k, **kw)


sym("l5PanelPress", [g([hitArea(-120, -90, 240, 180)])])
sym("l5PanelHit", [g([hitArea(-50, -50, 100, 100, True)])])

# panel 1: the scroll; its ribbon unties it, and it shows the key row's order
# frame 2 draws the open scroll
sc = [dict(c, span=1) for c in big(1, 6)] + [inst("l5PanelPress", name="finalf1", span=1),
                                              dict(g(scrollArt(1), scale=7.5), span=2)]
sym("l5ScrollContent", sc, frames=2, rest=True, cls="l5ScrollContent")
panel(1, "l5ScrollContent")

# panel 2: the casket; its clasp shows the dial lock, and the lock opens it
EMB = {1: "emblemMoon", 2: "emblemSun", 3: "emblemStar", 4: "emblemHeart"}
TARGET = (3, 2, 4, 1)


def lidClue():
    # the lid's inlay: the four signs the dials must show, left to right
    out = []
    for i, face in enumerate(TARGET):
        x = -60 + 40 * i
        out.append(g([{"rect": [x - 15, -79, 30, 30], "radius": 4, "fill": {"linear": 90, "stops": ["#2e1c12", "#4a2e1c"]}, "stroke": edge("#e0bb6a", 1.2)}]))
        out.append(g([{"use": EMB[face]}], x=x, y=-64, scale=0.66))
    return out


bx = [g(casketArt(), scale=7, span=[1, 2]), g(casketArt(1), scale=7, span=3)]
bx += [dict(c, span=[1, 2]) for c in lidClue()]
bx += [inst("l5PanelPress", name="finalf2", y=10, span=1),
       inst("l5DialLock", name="solll1", y=40, span=2),
       inst(pickup(9, 1.6), name="thing9", x=-60, y=-40, span=3),
       inst(pickup(10, 1.6), name="thing10", x=60, y=-40, span=3)]
sym("l5BoxContent", bx, frames=3, rest=True, cls="l5BoxContent")
panel(2, "l5BoxContent", content="box")


def dialSym():
    ch = [g([{"circle": [1.5, 2.5, 44], "fill": "#000000", "opacity": 0.5, "blur": 3}, {"use": "dialFace"}], scale=0.56)]
    for f in range(1, 5):
        ch.append(g([{"use": EMB[f]}], scale=0.5, span=f))
    return sym("l5Dial", ch, frames=4, rest=True)


dialSym()
sym("l5DialLock", [g([{"rect": [-104, -30, 208, 60], "radius": 8, "fill": {"linear": 90, "stops": ["#545a68", "#2a2e38"]}, "stroke": edge("#1a1e26", 1.5)}])] +
    [inst("l5Dial", name="s%d" % k, x=-78 + 52 * (k - 1), y=0) for k in range(1, 5)], cls="l5DialLock")

# panel 3: the pot; the red gem, then the blue one, open it, and the charm lies in it
pt = [g(potArt(s), scale=7, span=s + 1) for s in range(3)]
pt.append(inst(pickup(7, 1.6), name="thing7", y=-110, span=3))
sym("l5PotContent", pt, frames=3, rest=True, cls="l5PotContent")
panel(3, "l5PotContent", extra=[inst("l5PanelHit", name="hitstobj4", x=CX, y=CY + 56)])

# panel 4: the green book; the medallion in its recess opens it on the door key
bk = [g(bookArt(), scale=6.5, span=1), g(bookArt(1), scale=6.5, span=2),
      inst(pickup(14, 1.8), name="thing14", y=-10, span=2)]
sym("l5BookContent", bk, frames=2, rest=True, cls="l5BookContent")
panel(4, "l5BookContent", extra=[inst("l5PanelHit", name="hitstobj10", x=CX + 20, y=CY - 10)], cls="l5Panel4")

# the tile swap in the plaque: nine tiles, face k showing k pips; solved in reading order
tl = [g(tileFace(f), span=f) for f in range(1, 10)] + [g([hitArea(-3.4, -3.4, 6.8, 6.8)])]
sym("l5Tile", tl, frames=9, rest=True)
sym("l5TileSwap", [inst("l5Tile", name="s%d" % k, x=-7 + 7 * ((k - 1) % 3), y=-7 + 7 * ((k - 1) // 3)) for k in range(1, 10)],
    cls="l5TileSwap")

import os as _os
HERE = _os.path.dirname(_os.path.abspath(__file__))
ROOT = _os.path.join(HERE, '..', '..', '..') + '/'
import sys, math, pickle
sys.path.insert(0, HERE)
from emit import *

A = ROOT + 'assets/'

# ---------------------------------------------------------------- styles
BTN = {"font": "Noto Serif", "bold": True, "color": "#f8ecd0", "outline": {"color": "#2a1c10", "width": 3}}
INK = {"font": "Noto Serif", "bold": True, "color": "#2a1c10"}
GOLD = {"font": "Noto Serif", "bold": True, "color": "#ffd27a", "outline": {"color": "#2a1c10", "width": 4}}

def txt(name, text, box, size, style, **kw):
    d = {}
    if name:
        d["name"] = name
    d["text"] = text
    d["box"] = box
    d["size"] = size
    d.update(style)
    d.update(kw)
    return d

import random as _rand

def grain(w, h, seed):
    """wavy grain lines along a plank, worked out here for each plank size"""
    g = _rand.Random(seed * 7919 + w * 31 + h)
    out = []
    for k in range(6):
        y = h * (0.16 + 0.7 * k / 5) + g.uniform(-3, 3)
        x0 = g.uniform(10, w * 0.35)
        x1 = min(w - 10, x0 + g.uniform(w * 0.3, w * 0.65))
        amp = g.uniform(1.2, 3.2)
        n = 4
        d = f"M{x0:.1f} {y:.1f}"
        for i in range(1, n + 1):
            xa = x0 + (x1 - x0) * (i - 0.5) / n
            xb = x0 + (x1 - x0) * i / n
            d += f" Q{xa:.1f} {y + (amp if i % 2 else -amp):.1f} {xb:.1f} {y:.1f}"
        dark = k % 2 == 0
        out.append({"path": d, "stroke": {"color": "#2e1c12" if dark else "#c89868", "width": 1.3 if dark else 1},
                    "opacity": 0.45 if dark else 0.22})
    return out

def plank_art(w, h, c=None, seed=1):
    args = {"w": w, "h": h}
    if c:
        args["c"] = c
    return {"shapes": [{"use": "shellPlank", "args": args}] + grain(w, h, seed) + [
        {"use": "shellNail", "args": {"x": 17, "y": h / 2}}, {"use": "shellNail", "args": {"x": w - 17, "y": h / 2}}]}

def plank_label(name, cls, text, w, h, size=32, c=None, comment=None, extra=None):
    pad = 34 if w < 220 else 40
    kids = [plank_art(w, h, c)] + (extra or []) + [txt("txt", text, [pad, 0, w - 2 * pad, h], size, BTN)]
    return ({"name": name, "class": cls, "children": kids}, comment)

# ---------------------------------------------------------------- templates
templates = []
templates.append(({"name": "shellNail", "params": {"x": 0, "y": 0, "r": 5}, "shapes": [
    {"circle": ["$x + 1", "$y + 1.5", "$r"], "fill": "#1a0f0880"},
    {"circle": ["$x", "$y", "$r"], "fill": {"radial": True, "focal": ["$x - $r * 0.4", "$y - $r * 0.4"], "stops": ["#f6dc96", "#b88a3a", "#6a4a1a"]},
     "stroke": {"color": "#3a2812", "width": 0.8}},
    {"circle": ["$x - $r * 0.35", "$y - $r * 0.35", "$r * 0.3"], "fill": "#fff6d8b0"}]},
    "a brass nail head"))

templates.append(({"name": "shellPlank", "params": {"w": 260, "h": 90, "c": "#7a4e2e"}, "shapes": [
    {"roundRect": [3, 6, "$w", "$h"], "radius": 12, "fill": "#00000090", "blur": 5},
    {"roundRect": [0, 0, "$w", "$h"], "radius": 12,
     "fill": {"linear": 90, "stops": [[0, "shade($c, 0.22)"], [0.45, "$c"], [1, "shade($c, -0.38)"]]},
     "stroke": {"color": "shade($c, -0.7)", "width": 2.5}},
    {"roundRect": [5, 3, "$w - 10", "$h * 0.34"], "radius": 9, "fill": {"linear": 90, "stops": ["#ffffff38", "#ffffff00"]}},
    {"rect": [10, "$h - 4", "$w - 20", 2], "fill": "#00000040"}]},
    "the board of every button; its grain and two brass nails are added per size"))

templates.append(({"name": "shellPanelShadow", "params": {"w": 520, "h": 600}, "shapes": [
    {"roundRect": [6, 12, "$w", "$h"], "radius": 20, "fill": "#000000a0", "blur": 16}]},
    "the soft shadow under a panel; drawn apart so that it takes no presses"))

templates.append(({"name": "shellPanel", "params": {"w": 520, "h": 600}, "shapes": [
    {"roundRect": [0, 0, "$w", "$h"], "radius": 20,
     "fill": {"linear": 90, "stops": [[0, "#9a6a40"], [0.5, "#6b4429"], [1, "#4a2e1c"]]},
     "stroke": {"color": "#2e1c12", "width": 3}},
    {"roundRect": [7, 7, "$w - 14", "$h - 14"], "radius": 15, "fill": "none", "stroke": {"color": "#2e1c12", "width": 1.5}, "opacity": 0.7},
    {"roundRect": [4, 3, "$w - 8", 20], "radius": 12, "fill": {"linear": 90, "stops": ["#ffffff30", "#ffffff00"]}},
    {"roundRect": [18, 18, "$w - 36", "$h - 36"], "radius": 8,
     "fill": {"radial": True, "stops": [[0, "#fbf1da"], [0.6, "#f2e4c4"], [1, "#d8c39a"]]},
     "stroke": {"color": "#3a2416", "width": 2}},
    {"roundRect": [18, 18, "$w - 36", 10], "radius": 6, "fill": {"linear": 90, "stops": ["#2a1c1050", "#2a1c1000"]}},
    {"polygon": [3, 44, 3, 3, 44, 3, 44, 12, 12, 12, 12, 44], "fill": {"linear": 45, "stops": ["#f0d48a", "#b88a3a", "#7a5a22"]}, "stroke": {"color": "#3a2812", "width": 1}},
    {"polygon": ["$w - 3", 44, "$w - 3", 3, "$w - 44", 3, "$w - 44", 12, "$w - 12", 12, "$w - 12", 44], "fill": {"linear": 45, "stops": ["#f0d48a", "#b88a3a", "#7a5a22"]}, "stroke": {"color": "#3a2812", "width": 1}},
    {"polygon": [3, "$h - 44", 3, "$h - 3", 44, "$h - 3", 44, "$h - 12", 12, "$h - 12", 12, "$h - 44"], "fill": {"linear": 45, "stops": ["#f0d48a", "#b88a3a", "#7a5a22"]}, "stroke": {"color": "#3a2812", "width": 1}},
    {"polygon": ["$w - 3", "$h - 44", "$w - 3", "$h - 3", "$w - 44", "$h - 3", "$w - 44", "$h - 12", "$w - 12", "$h - 12", "$w - 12", "$h - 44"], "fill": {"linear": 45, "stops": ["#f0d48a", "#b88a3a", "#7a5a22"]}, "stroke": {"color": "#3a2812", "width": 1}},
    {"use": "shellNail", "args": {"x": 9, "y": 9, "r": 3.5}},
    {"use": "shellNail", "args": {"x": "$w - 9", "y": 9, "r": 3.5}},
    {"use": "shellNail", "args": {"x": 9, "y": "$h - 9", "r": 3.5}},
    {"use": "shellNail", "args": {"x": "$w - 9", "y": "$h - 9", "r": 3.5}}]},
    "parchment in a timber frame with brass corners"))

templates.append(({"name": "shellStep", "shapes": [
    {"rect": [-8, 334, 256, 58], "fill": {"linear": 90, "stops": ["#545a68", "#3a3f4b", "#2a2e38"]}, "stroke": {"color": "#1a1d24", "width": 1.5}},
    {"rect": [-8, 334, 256, 4], "fill": "#8f96a6", "opacity": 0.35}]},
    "the stone step under a level's door"))

templates.append(({"name": "shellRule", "params": {"w": 300}, "shapes": [
    {"rect": ["$w / -2", -1, "$w / 2 - 14", 2], "fill": "#8e5e37"},
    {"rect": [14, -1, "$w / 2 - 14", 2], "fill": "#8e5e37"},
    {"circle": ["$w / -2", 0, 3], "fill": "#b88a3a"}, {"circle": ["$w / 2", 0, 3], "fill": "#b88a3a"},
    {"polygon": [0, -8, 8, 0, 0, 8, -8, 0], "fill": {"linear": 90, "stops": ["#f0d48a", "#b88a3a"]}, "stroke": {"color": "#5a3a18", "width": 1}}]},
    "a brass rule with a diamond, centred on its origin"))

templates.append(({"name": "shellDisc", "params": {"r": 44}, "shapes": [
    {"circle": [2, 5, "$r"], "fill": "#00000090", "blur": 5},
    {"circle": [0, 0, "$r"], "fill": {"linear": 90, "stops": ["#f0d48a", "#b88a3a", "#6a4a1a"]}, "stroke": {"color": "#3a2812", "width": 2}},
    {"circle": [0, 0, "$r * 0.84"], "fill": {"linear": 90, "stops": [[0, "#9a6a40"], [0.5, "#6b4429"], [1, "#3e2616"]]}, "stroke": {"color": "#2e1c12", "width": 1.5}},
    {"rect": ["$r * -0.6", "$r * -0.3", "$r * 1.1", 1.2], "fill": "#2e1c12", "opacity": 0.45},
    {"rect": ["$r * -0.4", "$r * 0.35", "$r * 1.0", 1.2], "fill": "#2e1c12", "opacity": 0.4},
    {"ellipse": ["$r * -0.7", "$r * -0.8", "$r * 1.4", "$r * 0.6"], "fill": {"linear": 90, "stops": ["#ffffff40", "#ffffff00"]}}]},
    "a wooden disc in a brass rim, centred on its origin"))

# ---------------------------------------------------------------- controls
controls = []

def arrow_symbol(name, pts, r, comment):
    return ({"name": name, "children": [
        {"shapes": [{"use": "shellDisc", "args": {"r": r}},
                    {"polygon": [p + (1.5 if i % 2 == 0 else 2.5) for i, p in enumerate(pts)], "fill": "#1a0f0890", "blur": 1.5},
                    {"polygon": pts, "fill": {"linear": 90, "stops": ["#fff8e4", "#e6d2a8"]}, "stroke": {"color": "#2a1c10", "width": 2, "join": "round"}}]}]},
            comment)

def tri(direction, s):
    # a chunky arrow centred on 0,0: shaft and head
    if direction == "left":
        return [-s, 0, -s * 0.05, -s * 0.8, -s * 0.05, -s * 0.34, s * 0.8, -s * 0.34, s * 0.8, s * 0.34, -s * 0.05, s * 0.34, -s * 0.05, s * 0.8]
    if direction == "right":
        return [s, 0, s * 0.05, -s * 0.8, s * 0.05, -s * 0.34, -s * 0.8, -s * 0.34, -s * 0.8, s * 0.34, s * 0.05, s * 0.34, s * 0.05, s * 0.8]
    if direction == "up":
        return [0, -s, -s * 0.8, -s * 0.05, -s * 0.34, -s * 0.05, -s * 0.34, s * 0.8, s * 0.34, s * 0.8, s * 0.34, -s * 0.05, s * 0.8, -s * 0.05]
    return [0, s, -s * 0.8, s * 0.05, -s * 0.34, s * 0.05, -s * 0.34, -s * 0.8, s * 0.34, -s * 0.8, s * 0.34, s * 0.05, s * 0.8, s * 0.05]

def rnd(l):
    return [round(v, 2) for v in l]

controls.append(arrow_symbol("shellArrowLeft", rnd(tri("left", 24)), 46, "page arrows of the level select, centred on their origin"))
controls.append(arrow_symbol("shellArrowRight", rnd(tri("right", 24)), 46, None))
controls.append(arrow_symbol("shellArrowUp", rnd(tri("up", 17)), 32, "scroll arrows of the more-games list; they pulse about their centre"))
controls.append(arrow_symbol("shellArrowDown", rnd(tri("down", 17)), 32, None))

controls.append(({"name": "shellCloseButton", "children": [
    {"shapes": [{"use": "shellDisc", "args": {"r": 30}},
                {"path": "M-10 -10 L10 10 M10 -10 L-10 10", "stroke": {"color": "#1a0f08", "width": 9}, "opacity": 0.5},
                {"path": "M-10 -10 L10 10 M10 -10 L-10 10", "stroke": {"color": "#2a1c10", "width": 8}},
                {"path": "M-10 -10 L10 10 M10 -10 L-10 10", "stroke": {"color": "#f8ecd0", "width": 4.5}}]}]},
    "the brass close button of panels, centred on its origin"))

controls.append(({"name": "shellStopPanel", "children": [
    {"shapes": [{"rect": [0, 0, 1280, 800], "fill": "#0d13208c"}]}]},
    "dims the stage and takes the presses meant for what lies below"))

# plank labels
controls.append(plank_label("playLabel", "PlayLabel", "Play", 260, 90, 44, comment="buttons: a plank and its caption"))
controls.append(plank_label("moreGamesLabel", "MoreGamesLabel", "More games", 280, 76, 28))
controls.append(plank_label("menuLabel", "MenuLabel", "Menu", 360, 84, 32))
controls.append(({"name": "soundLabel", "class": "SoundLabel", "frames": 2, "rest": True, "children": [
    plank_art(360, 84),
    {"span": 1, "shapes": [{"glyph": "🔊", "box": [36, 20, 44, 44]}]},
    {"span": 2, "shapes": [{"glyph": "🔇", "box": [36, 20, 44, 44]}]},
    txt("txt", "Sound off", [88, 0, 236, 84], 32, BTN, span=[1, 2])]},
    "frame 1: the music plays (the caption offers to stop it); frame 2: muted"))
controls.append(plank_label("walkthroughLabel", "WalkthroughLabel", "Walkthrough", 360, 84, 32))
controls.append(plank_label("levelSelectButtonLabel", "LevelSelectButtonLabel", "Levels", 360, 84, 32))
controls.append(plank_label("nextLabel", "NextLabel", "Next", 260, 90, 36))
controls.append(plank_label("rateLabel", "RateLabel", "Rate this game", 340, 90, 30))
controls.append(plank_label("backLabel", "BackLabel", "Back", 240, 76, 32))
controls.append(plank_label("replayLabel", "ReplayLabel", "Replay", 240, 76, 32))
controls.append(plank_label("yesLabel", "YesLabel", "Yes", 200, 80, 32))
controls.append(plank_label("noLabel", "NoLabel", "No", 200, 80, 32))

GEAR = "M9.09 -2.75 L12.77 -2.46 L12.77 2.46 L9.09 2.75 L8.37 4.48 L10.76 7.29 L7.29 10.76 L4.48 8.37 L2.75 9.09 L2.46 12.77 L-2.46 12.77 L-2.75 9.09 L-4.48 8.37 L-7.29 10.76 L-10.76 7.29 L-8.37 4.48 L-9.09 2.75 L-12.77 2.46 L-12.77 -2.46 L-9.09 -2.75 L-8.37 -4.48 L-10.76 -7.29 L-7.29 -10.76 L-4.48 -8.37 L-2.75 -9.09 L-2.46 -12.77 L2.46 -12.77 L2.75 -9.09 L4.48 -8.37 L7.29 -10.76 L10.76 -7.29 L8.37 -4.48 Z M4.5 0 A4.5 4.5 0 1 0 -4.5 0 A4.5 4.5 0 1 0 4.5 0 Z"
controls.append(({"name": "optionLabel", "class": "OptionLabel", "children": [
    {"shapes": [
        {"roundRect": [3, 5, 150, 56], "radius": 12, "fill": "#00000090", "blur": 5},
        {"roundRect": [0, 0, 150, 56], "radius": 12, "fill": {"linear": 90, "stops": [[0, "#9a6a40"], [0.45, "#7a4e2e"], [1, "#4a2e1c"]]},
         "stroke": {"color": "#2a170c", "width": 2.5}},
        {"roundRect": [4, 3, 142, 18], "radius": 9, "fill": {"linear": 90, "stops": ["#ffffff38", "#ffffff00"]}},
        {"rect": [60, 16, 70, 1.2], "fill": "#3a2416", "opacity": 0.45},
        {"rect": [44, 40, 60, 1.2], "fill": "#3a2416", "opacity": 0.4}]},
    {"x": 28, "y": 28, "shapes": [
        {"path": GEAR, "evenOdd": True, "fill": "#1a0f0880", "blur": 1.5},
        {"path": GEAR, "evenOdd": True, "fill": {"linear": 90, "stops": ["#f6dc96", "#b88a3a", "#7a5a22"]}, "stroke": {"color": "#2a1c10", "width": 1.2}}]},
    txt("txt", "Options", [48, 0, 96, 56], 24, BTN, wrap=False)]},
    "the options button at the top right of a level, with a brass gear"))
controls.append(({"name": "ophide", "children": [
    {"shapes": [{"roundRect": [0, 0, 150, 56], "radius": 12, "fill": "#0d1320b0"}]}]},
    "lies over the options button to show it cannot be used now"))

controls.append(({"name": "optionsPanel", "children": [
    {"x": -260, "y": -300, "ignorePointer": True, "shapes": [{"use": "shellPanelShadow", "args": {"w": 520, "h": 600}}]},
    {"x": -260, "y": -300, "shapes": [{"use": "shellPanel", "args": {"w": 520, "h": 600}}]},
    {"x": 0, "y": -192, "shapes": [{"use": "shellRule", "args": {"w": 320}}]},
    txt(None, "Options", [-200, -272, 400, 70], 44, INK, ignorePointer=True),
    {"name": "menuBtn", "symbol": "menuLabel", "x": -180, "y": -178},
    {"name": "sound", "symbol": "soundLabel", "x": -180, "y": -74},
    {"name": "walk_mc", "symbol": "walkthroughLabel", "x": -180, "y": 30},
    {"name": "levelSelectBtn", "symbol": "levelSelectButtonLabel", "x": -180, "y": 134},
    {"x": 0, "y": 256, "shapes": [
        {"path": "M-120 0 H-24 M24 0 H120", "stroke": {"color": "#8e5e37", "width": 2}},
        {"circle": [0, 0, 9], "fill": {"radial": True, "stops": ["#ffd27a", "#b88a3a"]}, "stroke": {"color": "#5a3a18", "width": 1}},
        {"circle": [-124, 0, 3.5], "fill": "#b88a3a"}, {"circle": [124, 0, 3.5], "fill": "#b88a3a"}]},
    {"name": "closeOp", "symbol": "shellCloseButton", "x": 226, "y": -266}]},
    "the options panel, centred on its origin; it slides down from above the stage"))

controls.append(({"name": "exitDialog", "children": [
    {"x": -280, "y": -160, "ignorePointer": True, "shapes": [{"use": "shellPanelShadow", "args": {"w": 560, "h": 320}}]},
    {"x": -280, "y": -160, "shapes": [{"use": "shellPanel", "args": {"w": 560, "h": 320}}]},
    {"x": 0, "y": -112, "shapes": [{"use": "shellRule", "args": {"w": 300}}]},
    {"x": 0, "y": 18, "shapes": [{"use": "shellRule", "args": {"w": 300}}]},
    {"name": "aru", "symbol": "questionLabel", "x": -240, "y": -104},
    {"name": "yes_btn", "symbol": "yesLabel", "x": -226, "y": 44},
    {"name": "no_btn", "symbol": "noLabel", "x": 26, "y": 44}]},
    "asks before quitting, centred on its origin"))
controls.append(({"name": "questionLabel", "class": "QuestionLabel", "children": [
    txt("txt", "Do you want to quit the game?", [0, 0, 480, 112], 32, INK)]}, None))


# ---------------------------------------------------------------- languages
exec(open(HERE + '/gen_flags.py').read().split("import pickle")[0])
lang = []
lang.append((flags_sym, "one flag a frame, in the order of the language tables; 48 x 32"))
NAMES = ["english", "português", "русский", "Română", "Deutsche", "italiano", "日本語", "français", "中文", "العربية",
         "Indonesian", "Español", "हिंदी", "Nederlands", "한국어", "čeština", "Polskie", "svenska", "dansk", "עִברִית",
         "Türk", "Tiếng Việt"]
FLAGLAB = [l for l, _ in flags]
lang.append(({"name": "langEntry", "children": [
    {"shapes": [{"roundRect": [0, 0, 240, 50], "radius": 8, "fill": "#8e5e3718"},
                {"rect": [10, 49, 220, 1], "fill": "#8e5e3760"}]},
    {"name": "flag", "symbol": "flags", "x": 9, "y": 9},
    txt("txt", "english", [64, 0, 166, 50], 24, {"font": "Noto Sans", "color": "#2a1c10"}, align="left", wrap=False)]},
    "one language of the list: a press on its name picks it"))
entries = []
for i in range(22):
    col, row = divmod(i, 11)
    entries.append({"name": f"lb{i + 1}", "symbol": "langEntry", "x": 14 + col * 248, "y": -583 + row * 52})
lang.append(({"name": "langbox", "children": [
    {"x": 0, "y": -600, "ignorePointer": True, "shapes": [{"use": "shellPanelShadow", "args": {"w": 516, "h": 600}}]},
    {"x": 0, "y": -600, "shapes": [{"use": "shellPanel", "args": {"w": 516, "h": 600}}]},
    {"shapes": [{"rect": [258, -572, 1.5, 544], "fill": "#8e5e3760"}]}] + entries},
    "the list of languages; its origin is its bottom left corner, which sits on the\nchooser's top edge so the pointer passes from one to the other without a gap"))
lang.append(({"name": "combobox", "children": [
    {"shapes": [
        {"roundRect": [3, 6, 280, 64], "radius": 12, "fill": "#00000090", "blur": 5},
        {"roundRect": [0, 0, 280, 64], "radius": 12, "fill": {"linear": 90, "stops": [[0, "#6b4429"], [0.5, "#4a2e1c"], [1, "#2e1c12"]]},
         "stroke": {"color": "#b88a3a", "width": 2.5}},
        {"roundRect": [5, 5, 270, 54], "radius": 8, "fill": "none", "stroke": {"color": "#1a0f08", "width": 1.5}},
        {"roundRect": [6, 4, 268, 20], "radius": 8, "fill": {"linear": 90, "stops": ["#ffffff26", "#ffffff00"]}},
        {"rect": [236, 12, 1.5, 40], "fill": "#b88a3a", "opacity": 0.7},
        {"polygon": [246, 38, 258, 25, 270, 38], "fill": {"linear": 90, "stops": ["#f6dc96", "#b88a3a"]}, "stroke": {"color": "#2a1c10", "width": 1.2}},
        {"rect": [12, 14, 52, 36], "fill": "#1a0f08"}]},
    {"name": "flag", "symbol": "flags", "x": 14, "y": 16},
    txt("txt", "english", [72, 0, 160, 64], 26, BTN, wrap=False)]},
    "the language chooser at the bottom left of the title"))

# ---------------------------------------------------------------- level select
levels = []
for n in range(1, 10):
    levels.append(({"name": f"level{n}Label", "class": f"Level{n}Label", "children": [
        txt("txt", f"Level {n}", [0, 0, 180, 44], 26, INK, wrap=False)]}, "the plaque caption of each level's door" if n == 1 else None))
levels.append(({"name": "comingSoonLabel", "class": "ComingSoonLabel", "children": [
    {"shapes": [
        {"polygon": [-150, -16, -90, -16, -90, 34, -150, 34, -136, 9], "fill": {"linear": 90, "stops": ["#5c2f4e", "#3e1c34"]}},
        {"polygon": [150, -16, 90, -16, 90, 34, 150, 34, 136, 9], "fill": {"linear": 90, "stops": ["#5c2f4e", "#3e1c34"]}},
        {"polygon": [-112, 24, -100, 34, -100, 24], "fill": "#1e0a18"},
        {"polygon": [112, 24, 100, 34, 100, 24], "fill": "#1e0a18"},
        {"rect": [-110, -26, 220, 52], "fill": "#00000060", "blur": 4},
        {"rect": [-112, -28, 224, 52], "fill": {"linear": 90, "stops": [[0, "#7a4068"], [0.5, "#5c2f4e"], [1, "#3e1c34"]]}},
        {"rect": [-112, -23, 224, 1.5], "fill": "#e0bb6a", "opacity": 0.8},
        {"rect": [-112, 18.5, 224, 1.5], "fill": "#e0bb6a", "opacity": 0.8}]},
    txt("txt", "Coming soon", [-104, -28, 208, 52], 26, {"font": "Noto Serif", "bold": True, "color": "#ffd27a", "outline": {"color": "#2a1024", "width": 2}}, wrap=False)]},
    "a cloth ribbon across the doors of levels still to come"))

def door_frames():
    arch = {"path": "M0 336 V120 A120 120 0 0 1 240 120 V336 Z"}
    stones = []
    # arch stones around the opening
    for i in range(9):
        a0 = math.pi + i * math.pi / 9
        a1 = a0 + math.pi / 9 - 0.03
        ro, ri = 118, 92
        p = [120 + ro * math.cos(a0), 128 + ro * math.sin(a0), 120 + ro * math.cos(a1), 128 + ro * math.sin(a1),
             120 + ri * math.cos(a1), 128 + ri * math.sin(a1), 120 + ri * math.cos(a0), 128 + ri * math.sin(a0)]
        shade = ["#5e6575", "#545a68", "#666d7d"][i % 3]
        stones.append({"polygon": rnd(p), "fill": shade, "stroke": {"color": "#2a2e38", "width": 1.5}})
    for j in range(4):
        y = 128 + j * 52
        for x, w in [(2, 26), (212, 26)]:
            stones.append({"roundRect": [x, y + 2, w, 48], "radius": 3, "fill": ["#545a68", "#5e6575"][(j + (x > 100)) % 2], "stroke": {"color": "#2a2e38", "width": 1.5}})
    frame_common = [
        {"ellipse": [-30, 370, 300, 40], "fill": "#00000080", "blur": 10},
        dict(arch, fill={"linear": 90, "stops": ["#545a68", "#3a3f4b"]}, stroke={"color": "#22252e", "width": 2})] + stones
    door = "M28 336 V130 A92 92 0 0 1 212 130 V336 Z"
    planks = []
    for k in range(5):
        x = 28 + k * 36.8
        planks.append({"rect": [round(x, 1), 30, 1.6, 306], "fill": "#1a0f08", "opacity": 0.7})
    locked = frame_common + [
        {"path": door, "fill": {"linear": 0, "stops": [[0, "#3e2616"], [0.5, "#4a2e1c"], [1, "#2e1c12"]]}},
    ] + planks + [
        {"rect": [28, 150, 184, 12], "fill": "#2a2d34", "stroke": {"color": "#15171c", "width": 1}},
        {"rect": [28, 272, 184, 12], "fill": "#2a2d34", "stroke": {"color": "#15171c", "width": 1}},
        {"circle": [44, 156, 3], "fill": "#5a5e68"}, {"circle": [196, 156, 3], "fill": "#5a5e68"},
        {"circle": [44, 278, 3], "fill": "#5a5e68"}, {"circle": [196, 278, 3], "fill": "#5a5e68"},
        {"path": door, "fill": {"linear": 90, "stops": ["#0d132060", "#0d1320a0"]}},
        {"rect": [28, 220, 184, 6], "fill": "#3a3a3a"},
        {"circle": [120, 223, 40], "fill": "#00000060", "blur": 8},
        {"glyph": "🔒", "box": [88, 186, 64, 64]},
        {"use": "shellStep"},
        {"roundRect": [28, 340, 184, 48], "radius": 8, "fill": {"linear": 90, "stops": ["#a08050", "#7a6038"]}, "stroke": {"color": "#3a2812", "width": 2}},
        {"roundRect": [32, 344, 176, 40], "radius": 6, "fill": "#00000030"},
    ]
    opened = frame_common + [
        {"path": door, "fill": {"radial": [120, 250, 190], "stops": [[0, "#fff1c8"], [0.5, "#ffd27a"], [1, "#c8742a"]]}},
        {"polygon": [28, 336, 212, 336, 196, 296, 44, 296], "fill": {"linear": 90, "stops": ["#e0a050", "#ffd27a"]}, "opacity": 0.8},
        {"rect": [44, 294, 152, 3], "fill": "#a0602a", "opacity": 0.6},
        {"polygon": [28, 336, 28, 130, 84, 150, 84, 316], "fill": {"linear": 0, "stops": ["#3e2616", "#6b4429"]}, "stroke": {"color": "#2e1c12", "width": 1.5}},
        {"polygon": [28, 164, 84, 178, 84, 186, 28, 174], "fill": "#2a2d34"},
        {"polygon": [28, 284, 84, 282, 84, 290, 28, 294], "fill": "#2a2d34"},
        {"circle": [76, 232, 4], "fill": "#e0bb6a"},
        {"ellipse": [70, 90, 130, 220], "fill": {"radial": True, "stops": ["#fff1c890", "#fff1c800"]}},
        {"use": "shellStep"},
        {"polygon": [60, 336, 180, 336, 232, 392, 8, 392], "fill": {"linear": 90, "stops": ["#ffd27a70", "#ffd27a10"]}},
        {"roundRect": [28, 340, 184, 48], "radius": 8, "fill": {"linear": 90, "stops": ["#f6dc96", "#e0bb6a", "#b88a3a"]}, "stroke": {"color": "#3a2812", "width": 2}},
        {"roundRect": [32, 344, 176, 40], "radius": 6, "fill": "none", "stroke": {"color": "#fff6d870", "width": 1}},
    ]
    return locked, opened

LOCKED, OPENED = door_frames()
levels.append(({"name": "shellDoorLocked", "children": [{"shapes": LOCKED}]}, "a level's door: shut and padlocked, or open on a lit room"))
levels.append(({"name": "shellDoorOpen", "children": [{"shapes": OPENED}]}, None))
for n in range(1, 10):
    kids = [{"span": 1, "symbol": "shellDoorLocked"}, {"span": 2, "symbol": "shellDoorOpen"},
            {"name": "level", "symbol": f"level{n}Label", "x": 30, "y": 342, "span": [1, 2]}]
    if n >= 8:
        kids.append({"name": "comi", "symbol": "comingSoonLabel", "x": 120, "y": 196, "rotation": -12, "span": [1, 2]})
    levels.append(({"name": f"levelButton{n}", "frames": 2, "rest": True, "children": kids},
                   "the level buttons: frame 1 locked, frame 2 open" if n == 1 else None))

L, D = 260, 400
def level_x(n):
    page, slot = (n - 1) // 2 + 1, (n - 1) % 2
    base = L if page == 1 else L + 1060 + 1000 * (page - 2)
    return base + slot * D
STRIP_Y = 224.9  # doors stand from stage y 200 while the strip is at y -24.9
WALLED = [dict(x) for x in LOCKED[:2 + 9 + 8]] + [
    {"path": "M28 336 V130 A92 92 0 0 1 212 130 V336 Z", "fill": "#2a2e38"}]
import random as _r
_g = _r.Random(4)
def _half(y):
    # half the opening's width at height y: straight jambs below the arch's spring
    return 92 if y >= 130 else max(0.0, (92 ** 2 - (130 - y) ** 2) ** 0.5)
for row in range(9):
    y0 = 40 + row * 33
    hw = _half(y0 + 1.5)
    lo, hi = 120 - hw, 120 + hw
    off = 0 if row % 2 else -22
    for col in range(-1, 6):
        x0, x1 = 28 + off + col * 44 + 1.5, 28 + off + col * 44 + 42.5
        x0, x1 = max(x0, lo + 1.5), min(x1, hi - 1.5)
        if x1 - x0 < 6:
            continue
        WALLED.append({"roundRect": [round(x0, 1), y0 + 1.5, round(x1 - x0, 1), 30], "radius": 3, "fill": _g.choice(["#3a3f4b", "#41465a", "#353a46", "#454b58"])})
WALLED.append({"path": "M28 336 V130 A92 92 0 0 1 212 130 V336 Z", "fill": {"linear": 90, "stops": ["#0d132080", "#0d132040"]}, "stroke": {"color": "#1a1d24", "width": 2}})
WALLED.append({"use": "shellStep"})
levels.append(({"name": "shellDoorWalled", "clip": [-40, 0, 320, 420], "children": [{"shapes": WALLED}]},
               "a bricked-up doorway beside the last level: more rooms are still to be opened"))
levels.append(({"name": "levelStrip", "children": [
    {"name": f"levl{n}", "symbol": f"levelButton{n}", "x": level_x(n), "y": STRIP_Y} for n in range(1, 10)] + [
    {"symbol": "shellDoorWalled", "x": level_x(10), "y": STRIP_Y}]},
    "two doors a page; the strip is moved a page at a time"))
levels.append(({"name": "levelStripHolder", "children": [
    {"name": "comlevel", "symbol": "levelStrip", "x": 60, "y": -24.9}]}, None))
levels.append(({"name": "levelSelectTitle", "class": "LevelSelectTitle", "children": [
    {"shapes": [
        {"path": "M60 -40 L80 10 M300 -40 L280 10", "stroke": {"color": "#1a1a1e", "width": 4}},
        {"path": "M60 -40 L80 10 M300 -40 L280 10", "stroke": {"color": "#6a6e78", "width": 2, "cap": "butt"}, "opacity": 0.8},
        ] + plank_art(360, 96, "#6b4429", 5)["shapes"]},
    txt("txt", "Levels", [44, 0, 272, 96], 48, GOLD)]},
    "the sign over the level select"))

pickle.dump((lang, levels), open(HERE + '/lang_levels.pkl', 'wb'))

# ---------------------------------------------------------------- screens
screens = []
screens.append(({"name": "splashArt", "children": [
    {"shapes": [{"picture": "pictures/shell-splash.svg", "box": [0, 0, 1280, 800]}]},
    txt(None, "LANTERN HOUSE GAMES", [140, 500, 1000, 70], 50, {"font": "Noto Serif", "bold": True, "color": "#f2e4c4", "outline": {"color": "#0d1320", "width": 3}},
        glow={"color": "#ffb347", "alpha": 0.35, "blur": 16, "strength": 1}),
    {"shapes": [{"path": "M380 590 H600 M680 590 H900", "stroke": {"color": "#b88a3a", "width": 2}},
                {"polygon": [640, 580, 650, 590, 640, 600, 630, 590], "fill": "#e0bb6a"},
                {"circle": [612, 590, 3], "fill": "#b88a3a"}, {"circle": [668, 590, 3], "fill": "#b88a3a"}]},
    txt(None, "Escape the Lantern House", [240, 606, 800, 56], 34, {"font": "Noto Serif", "italic": True, "color": "#ffd27a", "outline": {"color": "#0d1320", "width": 2}})]},
    "the splash: the studio's lantern at night"))
screens.append(({"name": "preloader", "class": "PreloaderClass", "children": [
    {"shapes": [
        {"path": "M-190 0 H-110 M110 0 H190", "stroke": {"color": "#7a5a22", "width": 2}},
        {"circle": [-96, 0, 4], "fill": "#ffd27a"}, {"circle": [96, 0, 4], "fill": "#ffd27a"},
        {"circle": [-96, 0, 12], "fill": {"radial": True, "stops": ["#ffd27a80", "#ffd27a00"]}},
        {"circle": [96, 0, 12], "fill": {"radial": True, "stops": ["#ffd27a80", "#ffd27a00"]}},
        {"polygon": [-196, 0, -190, -5, -184, 0, -190, 5], "fill": "#b88a3a"},
        {"polygon": [196, 0, 190, -5, 184, 0, 190, 5], "fill": "#b88a3a"}]},
    txt(None, "Loading...", [-84, -22, 168, 44], 26, {"font": "Noto Serif", "italic": True, "color": "#f2e4c4"})]},
    "the loading ornament under the splash, centred on its origin"))
screens.append(({"name": "titleArt", "children": [
    {"shapes": [{"picture": "pictures/shell-title.svg", "box": [0, 0, 1280, 800]}]},
    txt(None, "ESCAPE THE", [340, 26, 600, 56], 40, {"font": "Noto Serif", "bold": True, "color": "#f2e4c4", "outline": {"color": "#0d1320", "width": 3}}),
    txt(None, "Lantern House", [190, 66, 900, 130], 104, GOLD, glow={"color": "#ffb347", "alpha": 0.45, "blur": 24, "strength": 1.2})]},
    "the title: the house at night and the game's name"))
screens.append(({"name": "levelsArt", "children": [
    {"shapes": [{"picture": "pictures/shell-levels.svg", "box": [0, 0, 1280, 800]}]}]},
    "the hall of doors behind the level select"))
screens.append(({"name": "levelContainer"}, "levels are added into it by code"))
screens.append(({"name": "dawnArt", "children": [
    {"shapes": [{"picture": "pictures/shell-dawn.svg", "box": [0, 0, 1280, 800]}]}]},
    "dawn outside the open door"))
screens.append(({"name": "congratulationLabel", "class": "CongratulationLabel", "children": [
    {"shapes": [
        {"polygon": [-50, 22, 110, 22, 110, 140, -50, 140, -18, 81], "fill": {"linear": 90, "stops": ["#5c2f4e", "#3e1c34"]}},
        {"polygon": [950, 22, 790, 22, 790, 140, 950, 140, 918, 81], "fill": {"linear": 90, "stops": ["#5c2f4e", "#3e1c34"]}},
        {"polygon": [70, 118, 100, 140, 100, 118], "fill": "#1e0a18"},
        {"polygon": [830, 118, 800, 140, 800, 118], "fill": "#1e0a18"},
        {"rect": [74, 8, 752, 120], "fill": "#00000060", "blur": 8},
        {"rect": [70, 0, 760, 118], "fill": {"linear": 90, "stops": [[0, "#7a4068"], [0.5, "#5c2f4e"], [1, "#3e1c34"]]}},
        {"rect": [70, 8, 760, 2], "fill": "#e0bb6a", "opacity": 0.85},
        {"rect": [70, 108, 760, 2], "fill": "#e0bb6a", "opacity": 0.85}]},
    txt("txt", "Congratulations!", [90, 4, 720, 110], 64, GOLD)]},
    "the heading of the escape, on a cloth ribbon"))
screens.append(({"name": "scoreArt", "children": [
    {"shapes": [{"picture": "pictures/shell-score.svg", "box": [0, 0, 1280, 800]},
                {"glyph": "⏳", "box": [158, 170, 64, 64]}, {"glyph": "🏆", "box": [154, 358, 72, 72]},
                {"glyph": "⏳", "box": [638, 170, 64, 64]}, {"glyph": "🏆", "box": [634, 358, 72, 72]}]}]},
    "the study where the totals are kept"))
screens.append(({"name": "overallTimeLabel", "class": "OverallTimeLabel", "children": [
    txt("txt", "Total time", [0, 0, 480, 50], 34, INK)]},
    "captions of the totals: ink on the parchment"))
screens.append(({"name": "gameScoreLabel", "class": "GameScoreLabel", "children": [
    txt("txt", "Score", [0, 0, 480, 50], 34, INK)]}, None))
screens.append(({"name": "newLevelLabel", "class": "NewLevelLabel", "children": [
    {"shapes": [
        {"polygon": [-36, 14, 80, 14, 80, 84, -36, 84, -14, 49], "fill": {"linear": 90, "stops": ["#5c2f4e", "#3e1c34"]}},
        {"polygon": [666, 14, 550, 14, 550, 84, 666, 84, 644, 49], "fill": {"linear": 90, "stops": ["#5c2f4e", "#3e1c34"]}},
        {"polygon": [50, 70, 68, 84, 68, 70], "fill": "#1e0a18"},
        {"polygon": [580, 70, 562, 84, 562, 70], "fill": "#1e0a18"},
        {"rect": [52, 6, 530, 70], "fill": "#00000060", "blur": 6},
        {"rect": [50, 0, 530, 70], "fill": {"linear": 90, "stops": [[0, "#7a4068"], [0.5, "#5c2f4e"], [1, "#3e1c34"]]}},
        {"rect": [50, 6, 530, 1.5], "fill": "#e0bb6a", "opacity": 0.85},
        {"rect": [50, 62.5, 530, 1.5], "fill": "#e0bb6a", "opacity": 0.85}]},
    txt("txt", "New levels coming soon", [66, 0, 498, 70], 32, {"font": "Noto Serif", "bold": True, "color": "#ffd27a", "outline": {"color": "#2a1024", "width": 2}})]},
    "a ribbon promising more levels"))

# the more-games panel
GAMES = [("Escape the Old Mill", "🌾", "#56703f"), ("The Clockmaker's Attic", "🕰️", "#7a5a22"),
         ("Secrets of the Crypt", "💀", "#3a3f4b"), ("The Frozen Manor", "❄️", "#2f6f7a"),
         ("Castle of Echoes", "🏰", "#545a68"), ("Sunken Ship Escape", "⚓", "#22508a"),
         ("The Alchemist's Cellar", "⚗️", "#5c2f4e"), ("Forest Cabin Escape", "🌲", "#3e5a2e"),
         ("Museum After Dark", "🏛️", "#4a4058"), ("The Haunted Library", "📚", "#6b4429"),
         ("Desert Tomb Escape", "🏺", "#a0703a"), ("The Toymaker's Workshop", "🧸", "#963a2b"),
         ("The Snowbound Inn", "⛄", "#4a6a8a"), ("Pirate Cove Escape", "🦜", "#2f7a5a"),
         ("The Star Observatory", "🔭", "#22334c"), ("Greenhouse Mystery", "🌿", "#4a7a3a"),
         ("Carnival at Midnight", "🎡", "#7a2f5a")]
screens.append(({"name": "gameLink", "params": {"title": None, "icon": None, "sky": "#22334c"}, "children": [
    {"shapes": [
        ] + plank_art(320, 140, "#6b4429", 9)["shapes"] + [
        {"roundRect": [14, 20, 100, 100], "radius": 10, "fill": {"linear": 90, "stops": ["shade($sky, 0.25)", "$sky", "shade($sky, -0.5)"]},
         "stroke": {"color": "#b88a3a", "width": 3}},
        {"circle": [64, 66, 40], "fill": {"radial": True, "stops": ["#fff1c860", "#fff1c800"]}},
        {"glyph": "$icon", "box": [26, 32, 76, 76]},
        {"roundRect": [14, 20, 100, 100], "radius": 10, "fill": "none", "stroke": {"color": "#2a1c10", "width": 1}}]},
    {"text": "$title", "box": [122, 10, 170, 120], "size": 23, "style": BTN}]},
    "a card of the more-games list: a picture and the game's name"))
links = []
for k, (title, icon, sky) in enumerate(GAMES, start=1):
    links.append({"name": f"link{k}", "symbol": "gameLink", "args": {"title": title, "icon": icon, "sky": sky},
                  "x": 20, "y": (k - 1) * 162 - 1134})
screens.append(({"name": "gamesList", "children": links}, "the 17 cards, 162 apart"))
WIN_Y0, WIN_H = -10, 486
screens.append(({"name": "gamesPanel", "class": "GamesPanel", "clip": [-40, -100, 440, 664], "children": [
    {"shapes": [
        {"roundRect": [-18, -92, 400, 664], "radius": 20, "fill": "#000000a0", "blur": 14},
        {"roundRect": [-24, -100, 408, 664], "radius": 20, "fill": {"linear": 90, "stops": [[0, "#9a6a40"], [0.5, "#6b4429"], [1, "#4a2e1c"]]},
         "stroke": {"color": "#2e1c12", "width": 3}},
        {"roundRect": [-2, WIN_Y0 - 4, 364, WIN_H + 8], "radius": 10, "fill": {"linear": 90, "stops": ["#1a0f08", "#2e1c12", "#1a0f08"]}}]},
    {"name": "clip_mc", "symbol": "gamesList", "x": 0, "y": 1134},
    {"shapes": [
        {"path": f"M-24 -80 A20 20 0 0 1 -4 -100 H364 A20 20 0 0 1 384 -80 V544 A20 20 0 0 1 364 564 H-4 A20 20 0 0 1 -24 544 Z "
                 f"M4 {WIN_Y0} H356 V{WIN_Y0 + WIN_H} H4 Z", "evenOdd": True,
         "fill": {"linear": [0, -100, 0, 564], "stops": [[0, "#9a6a40"], [0.5, "#6b4429"], [1, "#4a2e1c"]]}},
        {"rect": [4, WIN_Y0, 352, 14], "fill": {"linear": 90, "stops": ["#000000a0", "#00000000"]}},
        {"rect": [4, WIN_Y0 + WIN_H - 14, 352, 14], "fill": {"linear": 90, "stops": ["#00000000", "#000000a0"]}},
        {"rect": [2, WIN_Y0 - 2, 356, WIN_H + 4], "fill": "none", "stroke": {"color": "#b88a3a", "width": 3}},
        {"roundRect": [-24, -100, 408, 664], "radius": 20, "fill": "none", "stroke": {"color": "#2e1c12", "width": 3}},
        {"roundRect": [-17, -93, 394, 650], "radius": 15, "fill": "none", "stroke": {"color": "#2e1c12", "width": 1.5}, "opacity": 0.7},
        {"roundRect": [-20, -97, 400, 20], "radius": 12, "fill": {"linear": 90, "stops": ["#ffffff30", "#ffffff00"]}},
        {"use": "shellNail", "args": {"x": -12, "y": -88, "r": 4}}, {"use": "shellNail", "args": {"x": 372, "y": 552, "r": 4}},
        {"use": "shellNail", "args": {"x": -12, "y": 552, "r": 4}}]},
    {"name": "down_mc", "symbol": "shellArrowDown", "x": 180, "y": -52},
    {"name": "up_mc", "symbol": "shellArrowUp", "x": 180, "y": 524},
    {"name": "close_mc", "symbol": "shellCloseButton", "x": 350, "y": -62}]},
    "more games: a window on the list, which the arrows scroll"))

# ---------------------------------------------------------------- the shell
M = []
M.append("1-2: splash, preloader")
M.append({"symbol": "splashArt", "span": [1, 2]})
M.append({"name": "preloader", "symbol": "preloader", "x": 640, "y": 724, "span": 1})
M.append({"name": "stopPanel", "symbol": "shellStopPanel", "span": 1, "visible": False})
M.append("3: the title")
M.append({"symbol": "titleArt", "span": 3})
M.append({"name": "play_btn", "symbol": "playLabel", "x": 510, "y": 590, "span": 3})
M.append({"name": "more_btn", "symbol": "moreGamesLabel", "x": 970, "y": 704, "span": 3})
M.append({"name": "combobox", "symbol": "combobox", "x": 30, "y": 712, "span": 3})
M.append({"name": "langbox", "symbol": "langbox", "x": 30, "y": 712, "span": 3, "visible": False})
M.append({"name": "stopPanel", "symbol": "shellStopPanel", "span": 3, "visible": False})
M.append("4: level select")
M.append({"symbol": "levelsArt", "span": 4})
M.append({"name": "lve", "symbol": "levelSelectTitle", "x": 460, "y": 44, "span": 4})
M.append({"name": "coml", "symbol": "levelStripHolder", "span": 4})
M.append({"name": "nextlevel", "symbol": "shellArrowLeft", "x": 110, "y": 400, "span": 4})
M.append({"name": "prevlevel", "symbol": "shellArrowRight", "x": 1170, "y": 400, "span": 4})
M.append("5: the level screen")
M.append({"name": "cont_mc", "symbol": "levelContainer", "span": 5})
M.append({"name": "options", "symbol": "optionLabel", "x": 1110, "y": 12, "span": 5})
M.append({"name": "ophide", "symbol": "ophide", "x": 1110, "y": 12, "span": 5, "visible": False})
M.append({"name": "stopPanel", "symbol": "shellStopPanel", "span": 5, "visible": False})
M.append({"name": "optionsPanel", "symbol": "optionsPanel", "x": 560, "y": -540.15, "span": 5})
M.append("6: the escape")
M.append({"symbol": "dawnArt", "span": 6})
M.append({"name": "well", "symbol": "congratulationLabel", "x": 190, "y": 40, "span": 6})
M.append({"name": "nextbtnn", "symbol": "nextLabel", "x": 700, "y": 668, "span": 6})
M.append({"name": "rate_mc", "symbol": "rateLabel", "x": 320, "y": 668, "span": 6})
M.append("7: the totals")
M.append({"symbol": "scoreArt", "span": 7})
M.append({"name": "overall", "symbol": "overallTimeLabel", "x": 190, "y": 112, "span": 7})
M.append(txt("totaltime_mc", "00:00", [170, 164, 520, 110], 88, INK, span=7))
M.append({"name": "gamesc", "symbol": "gameScoreLabel", "x": 190, "y": 300, "span": 7})
M.append(txt("totalscore_mc", "0", [170, 352, 520, 110], 88, INK, span=7))
M.append({"name": "newlevel_mc", "symbol": "newLevelLabel", "x": 115, "y": 548, "span": 7})
M.append({"name": "backbtnn", "symbol": "backLabel", "x": 50, "y": 682, "span": 7})
M.append({"name": "Again_btn", "symbol": "replayLabel", "x": 310, "y": 682, "span": 7})
M.append({"name": "more_btn", "symbol": "moreGamesLabel", "x": 570, "y": 682, "span": 7})
M.append({"name": "gamesPanel_mc", "symbol": "gamesPanel", "x": 880, "y": 110, "span": 7})
M.append("every frame: the exit dialog, away until the back key")
M.append({"name": "gamesClose_mc", "symbol": "exitDialog", "x": 647, "y": 1500, "span": [1, 7], "visible": False})
main = {"name": "Mainclass", "class": "Mainclass", "frames": 7,
        "labels": {"playPage": 3, "levelpage": 4, "addlevel": 5, "escapepage": 6, "scorepage": 7}, "children": M}

HDR = "The app shell: splash, title, level select, level screen, escape and totals.\nThe code in src/shell finds these by name; keep the names, frames and spans."
write_file(A + "shell.json", HDR, [], [(main, "the display root: one screen a frame")] + screens)
write_file(A + "shell-controls.json", "The shell's buttons, panels and the exit dialog.", templates, controls)
write_file(A + "shell-levels.json", "The level select: the doors, their captions and the strip that pages them.", [], levels)
write_file(A + "shell-languages.json", "The language chooser of the title: flags, the list and its entries.", [], lang)

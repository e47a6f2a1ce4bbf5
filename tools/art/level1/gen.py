import os as _os
HERE = _os.path.dirname(_os.path.abspath(__file__))
ROOT = _os.path.join(HERE, '..', '..', '..') + '/'
import json, math
S=[]  # symbols
def sym(name, children, frames=None, rest=None, cls=None, labels=None, clip=None):
    d={"name":name}
    if cls: d["class"]=cls
    if frames: d["frames"]=frames
    if labels: d["labels"]=labels
    if rest: d["rest"]=True
    if clip: d["clip"]=clip
    d["children"]=children
    S.append(d); return name
def g(shapes, **kw):
    d=dict(kw); d["shapes"]=shapes; return d
def inst(symbol, **kw):
    d=dict(kw); d["symbol"]=symbol; return d
def glyph(ch,x,y,s): return {"glyph":ch,"box":[x,y,s,s]}
def glow(x,y,r,a=0.5,c="#fff1c8"): return inst("lanternGlow",args={"r":r,"a":a,"c":c},x=x,y=y,ignorePointer=True)
def shadow(x,y,w,h,o=0.5): return {"ellipse":[x,y,w,h],"fill":"#000000","opacity":o,"blur":8}
NIGHT="#0d1320"
def shade(c,f):
    r,gg,b=int(c[1:3],16),int(c[3:5],16),int(c[5:7],16)
    if f<0: r,gg,b=[int(v*(1+f)) for v in (r,gg,b)]
    else: r,gg,b=[int(v+(255-v)*f) for v in (r,gg,b)]
    return "#%02x%02x%02x"%(r,gg,b)
exec(open(HERE + '/props.py').read())

COL={5:"#e8c23a",6:"#c8342a",7:"#2f6fc8",8:"#3f9a48",9:"#e8862a"}
exec(open(HERE + '/items.py').read())
ITEMS=list(range(1,18))

# ---------- tray ----------
sym("l1Slot",[inst("traySlot",x=-42,y=-42)])
# the icon's parchment disc, as the shared item icon draws it, without a glyph
ICON_DISC=[{"circle":[1,2.5,33],"fill":"#000000","opacity":0.5,"blur":3},
    {"circle":[0,0,32],"fill":{"radial":[0,0,32],"focal":[-7.7,-10.2],"stops":[[0,"#fbf1da"],[0.65,"#f2e4c4"],[1,"#cdb383"]]},"stroke":{"color":"#7a5a32","width":1.6}},
    {"circle":[0,0,27.5],"stroke":{"color":"#a8865a","width":1},"opacity":0.5}]
def icon(n):
    k=0.9
    if n==12:
        ch=[g(ICON_DISC)]
        for f in range(1,9):
            ch.append(g(art_rosette(fed=min(f-1,5) if f<8 else 5, done=f==8),span=f,scale=k))
        return sym("l1Icon12",ch,frames=8,rest=True)
    return sym("l1Icon%d"%n,[g(ICON_DISC),g(item_art(n),scale=k)])
inv=[]
for k in range(1,31):
    inv.append(inst("l1Slot",name="pos%d"%k,x=417.5+96*(k-1),y=52))
for n in range(1,18):
    inv.append(inst(icon(n),name="obj%d"%n,x=-300,y=52))
sym("l1Inventory",inv,clip=[372,4,476,96])

# ---------- panels, banner, games ----------
sym("l1Empty",[])
# the colour piece: the rosette up close on the panel's table. Frame 1 its openings empty and
# cold; frame 2 (one or more pieces fed: the level keeps no count that a frame could show) the
# hub kindled and its warmth running along the lead, the openings still dark, so no colour is
# shown that was not fed; frame 8 all five in and shining. A fed piece's own colour shows in
# its opening while its mark flashes.
RS=4.9
def bigRosette(state):
    R=24*RS
    sh=[shadow(-R,R*0.82,2*R,40,0.45)]
    if state==8:
        sh.append({"circle":[0,0,R*1.3],"fill":{"radial":True,"stops":["#fff1c880","#fff1c800"]}})
    sh+=art_rosette(RS, fed=5 if state==8 else 0, done=state==8)
    if state==2:
        for i in range(5):
            ang=-90+72*i; a=math.radians(ang)
            cx,cy=R*0.12*math.cos(a),R*0.12*math.sin(a)
            sh.append({"path":petal_path(cx,cy,ang,R*0.68,R*0.3),"fill":{"radial":[0,0,round(R*0.8,1)],"stops":["#ffd27a70","#ffb34718","#ffb34700"]}})
            sh.append({"path":petal_path(cx,cy,ang,R*0.68,R*0.3),"fill":"none","stroke":{"color":"#ffd27a","width":4},"opacity":0.75})
        sh.append({"circle":[0,0,R*0.84],"fill":"none","stroke":{"color":"#ffd27a","width":5},"opacity":0.6})
        sh.append({"circle":[0,0,R*0.5],"fill":{"radial":True,"stops":["#fff1c8a0","#fff1c800"]}})
        sh.append({"circle":[0,0,R*0.18],"fill":{"radial":True,"stops":["#fffbe8","#ffd27a"]}})
    return sh
def mark(i):
    R=24*RS; ang=-90+72*i; a=math.radians(ang)
    cx,cy=R*0.12*math.cos(a),R*0.12*math.sin(a); mx,my=R*0.46*math.cos(a),R*0.46*math.sin(a)
    c=ROSE[i]
    return [{"circle":[round(mx,1),round(my,1),R*0.42],"fill":{"radial":True,"stops":[c+"c0",c+"00"]}},
            {"path":petal_path(cx,cy,ang,R*0.68,R*0.3),"fill":{"linear":90,"stops":[shade(c,0.55),c,shade(c,-0.35)]},"stroke":{"color":"#2a2e38","width":5}},
            {"circle":[round(mx,1),round(my,1),6],"fill":"#ffffff","opacity":0.6}]
for i,nm in enumerate(["y1","r1","b1","g1","o1"]):
    sym("l1Mark_"+nm,[g(mark(i))])
sym("l1PickGem",[g([{"circle":[0,0,40],"fill":{"radial":True,"stops":["#fff1c8a0","#fff1c800"]}}]),g(art_crystal(),scale=1.3)])
obje=[g(bigRosette(1),span=1),g(bigRosette(2),span=[2,7])]
for i,nm in enumerate(["y1","r1","b1","g1","o1"]):
    obje.append(inst("l1Mark_"+nm,name=nm,span=2,visible=False))
obje.append(g(bigRosette(8),span=8))
obje.append(inst("l1PickGem",name="object13",span=8))
sym("l1ColourPiece",obje,frames=8,rest=True)
# the strip over the piece: the five glass pieces it takes, each in the place it goes
sym("l1ColourPanel",[
    inst("panel",args={"w":560,"h":440},x=-280,y=-220),
    g([{"rect":[-140,-197,280,56],"radius":28,"fill":"#cdb383","opacity":0.55}])]+
    [g(art_pane(ROSE[i]),x=-104+52*i,y=-169,scale=0.62) for i in range(5)]+[
    inst("l1ColourPiece",name="obje1",x=0,y=28),
    inst("closeButton",name="close1",x=262,y=-202)])
# the banner's words come from the language tables when it is shown: none in the art
sym("l1CompletedLabel",[inst("banner",args={"w":620,"h":124},x=-220,y=-62),
    {"name":"txt","text":"","box":[-150,-44,480,72],"font":"Noto Serif","bold":True,"size":44,"color":"#f6dc8c","outline":{"color":"#4a1a12","width":3}}],cls="LevelCompletedLabel")
# level 1's own more-games panel, built like the shell's
gp=None
import re, copy
_t=open(ROOT + 'assets/shell.json').read(); _t=re.sub(r'^\s*//.*$','',_t,flags=re.M)
for s in json.loads(_t)["symbols"]:
    if s["name"]=="gamesPanel":
        d=copy.deepcopy(s); d["name"]="l1GamesPanel"; d["class"]="GamesPanelLevel1"; S.append(d)

# ---------- art pieces (local origin top-left) ----------
def brazier(fire):  # 120 x 160; fire 0 none, 1 embers, 2 flames
    sh=[shadow(10,146,100,20,0.6),
        {"path":"M30 150 L48 80 M90 150 L72 80 M60 150 V84","stroke":{"color":"#2a2e38","width":7}},
        {"path":"M6 56 H114 Q110 96 60 100 Q10 96 6 56 Z","fill":{"linear":90,"stops":["#717888","#3a3f4b","#22262e"]}},
        {"rect":[2,50,116,10],"radius":4,"fill":{"linear":90,"stops":["#8f96a6","#545a68"]}},
        {"circle":[24,74,2.5],"fill":"#8f96a6"},{"circle":[96,74,2.5],"fill":"#8f96a6"},
        {"path":"M18 54 L40 44 L58 52 L80 42 L102 54 Z","fill":"#2e1c12"}]
    if fire>=1: sh+= [{"ellipse":[20,40,80,20],"fill":{"radial":True,"stops":["#ff8c2a","#963a2b00"]}}]
    if fire>=2: sh+= [{"path":"M28 54 C24 30 44 26 40 6 C58 22 52 30 62 -4 C74 20 70 30 84 14 C88 32 96 38 92 54 Z","fill":{"linear":90,"stops":["#fffbe8","#ffe08a","#ff8c2a"]}},
                      {"path":"M44 54 C42 40 54 36 56 22 C64 34 62 42 76 54 Z","fill":"#fffbe8","opacity":0.8}]
    return sh
def sconce(state, wood="#6b4429"): # 60 x 150: iron bracket with a torch; state 0 unlit 1 lit
    sh=[{"rect":[18,70,24,70],"radius":3,"fill":{"linear":90,"stops":["#545a68","#2a2e38"]}},
        {"circle":[30,78,3],"fill":"#8f96a6"},{"circle":[30,130,3],"fill":"#8f96a6"},
        {"path":"M30 104 L52 84","stroke":{"color":"#3a3f4b","width":6}},
        {"polygon":[40,40,58,40,54,110,44,110],"fill":{"linear":0,"stops":[shade(wood,0.2),shade(wood,-0.4)]}},
        {"rect":[36,34,26,14],"radius":3,"fill":"#3a3f4b"},
        {"path":"M38 36 Q49 24 60 36","fill":"#1a1410"}]
    if state: sh+=[{"path":"M36 36 C30 16 44 12 42 -8 C52 4 58 8 58 -14 C70 6 66 18 62 36 Z","fill":{"linear":90,"stops":["#fffbe8","#ffe08a","#ff8c2a"]}}]
    return sh
def web(s=1): # spider web in a top-left corner, 180 across
    import math
    sh=[]
    for i in range(7):
        a=math.radians(i*15); sh.append({"path":"M0 0 L%.1f %.1f"%(180*math.cos(a)*s,180*math.sin(a)*s),"stroke":{"color":"#d8dde8","width":1.2},"opacity":0.55})
    for r in (40,75,110,145):
        pts=[]
        for i in range(7):
            a=math.radians(i*15); pts.append("%.1f %.1f"%(r*math.cos(a)*s,r*math.sin(a)*s))
        sh.append({"path":"M"+" Q".join([pts[0]]+[ "%s %s"%(pts[i],pts[i]) for i in range(1,7)]),"stroke":{"color":"#d8dde8","width":1},"opacity":0.45,"fill":"none"})
    return sh
def spiderArt(x,y,k=1):
    return [{"path":"M%d %d V%d"%(x,0,y),"stroke":{"color":"#d8dde8","width":1},"opacity":0.6},
            {"path":"M{0} {1} l-18 -10 M{0} {1} l-20 2 M{0} {1} l-18 14 M{0} {1} l18 -10 M{0} {1} l20 2 M{0} {1} l18 14".format(x,y+6),"stroke":{"color":"#1a1410","width":3*k}},
            {"ellipse":[x-10,y,20,22],"fill":{"radial":True,"stops":["#5c2f4e","#1a1410"]}},{"circle":[x,y-2,7],"fill":"#1a1410"},
            {"circle":[x-3,y-3,1.6],"fill":"#ff5a3a"},{"circle":[x+3,y-3,1.6],"fill":"#ff5a3a"}]
def ventPlate(state): # 120 x 100; 1 shut, 2 screwdriver in, 3 open, 4 open with item
    sh=[{"rect":[-6,-6,132,112],"radius":6,"fill":"#00000060","blur":6}]
    if state in (1,2):
        sh+=[{"rect":[0,0,120,100],"radius":4,"fill":{"linear":90,"stops":["#8f96a6","#545a68"]}}]
        for yy in (24,44,64,84): sh.append({"rect":[16,yy-6,88,6],"radius":3,"fill":"#2a2e38"})
        for (cx,cy) in ((8,8),(112,8),(8,92),(112,92)): sh+=[{"circle":[cx,cy,4],"fill":"#b88a3a"},{"path":"M%d %d h6"%(cx-3,cy),"stroke":{"color":"#4a2e1c","width":1.2}}]
        if state==2: sh+=[{"path":"M112 92 L150 126","stroke":{"color":"#963a2b","width":8}},{"path":"M112 92 L124 103","stroke":{"color":"#b8bcc8","width":3}}]
    else:
        sh+=[{"rect":[0,0,120,100],"radius":4,"fill":{"radial":[60,50,80],"stops":["#0d1320","#1a1410"]}},{"rect":[0,0,120,100],"radius":4,"fill":"none","stroke":{"color":"#3a3f4b","width":4}}]
    return sh
def bracketArt(state): # 150 x 130 iron wall bracket of the grille; below 5 its lower rail hangs loose
    iron={"linear":90,"stops":["#8f96a6","#545a68","#2a2e38"]}; ironV={"linear":0,"stops":["#8f96a6","#545a68","#2a2e38"]}
    def rivet(cx,cy,r=4): return [{"circle":[cx,cy,r],"fill":{"radial":[cx-1,cy-1,r],"stops":["#c8ccd8","#545a68"]},"stroke":{"color":"#1a1410","width":0.8}}]
    def rust(x,y,w,h): return {"ellipse":[x,y,w,h],"fill":"#963a2b","opacity":0.35,"blur":2}
    sh=[{"rect":[14,26,128,90],"fill":"#00000050","blur":6},
        {"rect":[4,14,22,30],"radius":3,"fill":"#3a3f4b"},{"rect":[124,14,22,30],"radius":3,"fill":"#3a3f4b"},
        {"rect":[10,20,130,14],"radius":4,"fill":iron,"stroke":{"color":"#1a1410","width":1}},
        {"rect":[12,21,126,3],"fill":"#c8ccd8","opacity":0.35},
        {"rect":[20,20,12,90],"fill":ironV,"stroke":{"color":"#1a1410","width":1}},
        rust(60,22,30,8),rust(22,60,8,20)]
    if state>=5:
        sh+=[{"rect":[10,96,130,14],"radius":4,"fill":iron,"stroke":{"color":"#1a1410","width":1}},{"rect":[118,20,12,90],"fill":ironV,"stroke":{"color":"#1a1410","width":1}},
             {"rect":[12,97,126,3],"fill":"#c8ccd8","opacity":0.35},rust(90,98,24,8)]
        for cx in (22,128):
            for cy in (27,103): sh+=rivet(cx,cy)
    else:
        sh+=[{"polygon":[14,96,140,118,138,132,12,110],"fill":iron,"stroke":{"color":"#1a1410","width":1}},
             {"polygon":[16,97,138,119,138,121,16,99],"fill":"#c8ccd8","opacity":0.3}]
        sh+=rivet(22,27)+rivet(128,27)+rivet(22,103)
        sh+=[{"circle":[128,103,5],"fill":"#1a1410"},{"path":"M128 108 C126 120 131 128 128 140","stroke":{"color":"#963a2b","width":3},"fill":"none","opacity":0.5,"blur":1}]
    return sh
def swordArt(): return [{"path":"M8 64 L132 64","stroke":{"color":"#c8ccd8","width":8,"cap":"butt"}},{"path":"M10 60 L130 60","stroke":{"color":"#ffffff","width":1.5},"opacity":0.6},
        {"polygon":[132,60,146,64,132,68],"fill":"#c8ccd8"},{"rect":[-4,50,8,28],"radius":2,"fill":"#b88a3a"},{"rect":[-26,60,22,8],"radius":3,"fill":"#4a2e1c"},{"circle":[-28,64,6],"fill":"#e0bb6a"}]
def lionHead(mouth): # 120 x 130: a carved stone lion, a bronze ring in its jaws; mouth 1 shut, 2 opening, 3 open
    st="#8a8272"; dk="#3a3028"
    sh=[shadow(6,12,112,126,0.5)]
    for i in range(16):   # the mane, curl by curl
        a=math.radians(i*22.5); cx=60+47*math.cos(a); cy=64+49*math.sin(a)
        sh.append({"circle":[round(cx,1),round(cy,1),15],"fill":{"radial":[round(cx-4,1),round(cy-6,1),18],"stops":["#a89e8c",st,"#5a5244"]},"stroke":{"color":dk,"width":1},"opacity":1})
    sh+=[{"circle":[60,64,46],"fill":{"radial":[60,50,50],"stops":["#7a7262","#5a5244"]}},
         {"path":"M60 22 C86 22 98 44 96 70 C94 98 80 116 60 118 C40 116 26 98 24 70 C22 44 34 22 60 22 Z","fill":{"radial":[56,52,60],"stops":["#bab09c",st,"#5e5648"]}},
         {"path":"M32 50 Q46 38 58 50 M62 50 Q74 38 88 50","stroke":{"color":dk,"width":3},"fill":"none","opacity":0.8},
         {"path":"M36 56 Q44 50 52 56 Q44 62 36 56 Z","fill":"#1e1812"},{"path":"M68 56 Q76 50 84 56 Q76 62 68 56 Z","fill":"#1e1812"},
         {"circle":[45,56,1.6],"fill":"#d8c39a"},{"circle":[77,56,1.6],"fill":"#d8c39a"},
         {"path":"M54 48 L50 74 Q60 80 70 74 L66 48 Z","fill":{"linear":0,"stops":["#c4baa6","#8a8272","#6e6656"]}},
         {"path":"M50 74 Q60 84 70 74 Q66 68 60 70 Q54 68 50 74 Z","fill":"#4a4034"},
         {"ellipse":[38,76,24,20],"fill":{"radial":[46,80,16],"stops":["#bab09c","#7a7262"]}},{"ellipse":[58,76,24,20],"fill":{"radial":[66,80,16],"stops":["#bab09c","#7a7262"]}},
         {"circle":[44,84,1.2],"fill":dk},{"circle":[50,82,1.2],"fill":dk},{"circle":[70,82,1.2],"fill":dk},{"circle":[76,84,1.2],"fill":dk},
         {"path":"M30 40 l6 4 M88 94 l-5 4","stroke":{"color":dk,"width":1},"opacity":0.6}]
    if mouth==1:
        sh+=[{"path":"M44 98 Q60 104 76 98","stroke":{"color":dk,"width":3},"fill":"none"},
             {"circle":[60,108,13],"fill":"none","stroke":{"color":"#2a1c10","width":6.5}},{"circle":[60,108,13],"fill":"none","stroke":{"color":"#b88a3a","width":4}},
             {"path":"M50 100 a13 13 0 0 1 8 -5","stroke":{"color":"#f0d890","width":1.5},"fill":"none"}]
    elif mouth==2:
        sh+=[{"path":"M44 96 Q60 92 76 96 Q70 108 60 110 Q50 108 44 96 Z","fill":"#0d0a08"},
             {"path":"M50 97 l2 5 l2 -5 M66 97 l2 5 l2 -5","stroke":{"color":"#d8c39a","width":1.6},"fill":"none"},
             {"circle":[60,118,12],"fill":"none","stroke":{"color":"#2a1c10","width":6.5}},{"circle":[60,118,12],"fill":"none","stroke":{"color":"#b88a3a","width":4}}]
    else:
        sh+=[{"path":"M40 94 Q60 88 80 94 Q76 120 60 124 Q44 120 40 94 Z","fill":"#0d0a08"},
             {"path":"M46 95 l3 9 l3 -9 M68 95 l3 9 l3 -9","fill":"#e8dcc0","stroke":{"color":"#e8dcc0","width":1}},
             {"path":"M48 121 l3 -7 l3 7 M66 121 l3 -7 l3 7","fill":"#d8c39a","stroke":{"color":"#d8c39a","width":1}},
             {"ellipse":[50,110,20,8],"fill":"#5c2f2e","opacity":0.7}]
    return sh
def niche(w,h,c="#3a3f4b"): return [{"path":"M0 %d V%d A%d %d 0 0 1 %d %d V%d Z"%(h,w/2,w/2,w/2,w,w/2,h),"fill":{"linear":90,"stops":["#0d1320","#22262e"]}},
                       {"path":"M0 %d V%d A%d %d 0 0 1 %d %d V%d"%(h,w/2,w/2,w/2,w,w/2,h),"stroke":{"color":shade(c,0.3),"width":4},"fill":"none"},{"rect":[-6,h,w+12,8],"fill":"#717888"}]

# ---------- display twins ----------
DARK=0.8
def twin(name, F, art, named=None, lit_glow=None):
    """art(f) -> shapes for frame f; frame 1 drawn dark. named: list of children with spans."""
    ch=[]
    for f in range(1,F+1):
        sh=art(f)
        if sh is None: continue
        ch.append(g(sh, span=f, **({"alpha":DARK} if f==1 else {})))
    if lit_glow and F>1: ch.insert(0, dict(lit_glow, span=[2,F]))
    ch+= named or []
    return sym(name, ch, frames=F, rest=True)
def pick(name, n, s=48):  # a pick-up copy: the item, drawn as in the tray, with a soft warm halo
    return sym(name,[g([{"circle":[0,0,s*0.72],"fill":{"radial":True,"stops":["#fff1c860","#fff1c800"]}}]),g(item_art(n),scale=s/48.0)])
for n in ITEMS: pick("l1Item%d"%n,n)

# fire2: the brazier's flames, 4 frames: 1..3 burning, 4 burning in the glass's colours
def flames(f):
    if f<4: return [{"path":"M28 54 C24 30 44 26 40 6 C58 22 52 30 62 -4 C74 20 70 30 84 14 C88 32 96 38 92 54 Z","fill":{"linear":90,"stops":["#fffbe8","#ffe08a","#ff8c2a"]}}]
    return [{"path":"M28 54 C24 30 44 26 40 6 C58 22 52 30 62 -4 C74 20 70 30 84 14 C88 32 96 38 92 54 Z","fill":{"linear":0,"stops":[COL[6],COL[9],COL[5],COL[8],COL[7]]}},
            {"path":"M44 54 C42 40 54 36 56 22 C64 34 62 42 76 54 Z","fill":"#fffbe8","opacity":0.8}]
sym("l1TwFire2",[g(flames(f),span=f) for f in range(1,5)],frames=4,rest=True)
def torchStanding(lit):
    return [{"polygon":[100,150,108,150,128,40,120,40],"fill":"#6b4429"},{"rect":[116,30,16,14],"radius":3,"fill":"#3a3f4b"}]+(
        [{"path":"M116 32 C112 16 122 12 120 -4 C130 8 134 10 134 -8 C142 10 140 22 134 32 Z","fill":{"linear":90,"stops":["#fffbe8","#ffe08a","#ff8c2a"]}}] if lit else [])
sym("l1TwTorchItem",[g(torchStanding(True))])
twin("l1TwFirestand",4,lambda f: brazier(0) if f==1 else brazier(1) if f==2 else brazier(2)+torchStanding(False) if f==3 else brazier(2),
     named=[inst("l1TwFire2",name="fire2",span=2),inst("l1TwTorchItem",name="object2",span=4)],
     lit_glow=glow(60,40,120,0.45))
twin("l1TwTorch",4,lambda f: sconce(0) if f<3 else sconce(1),lit_glow=None,
     named=[dict(glow(49,20,90,0.5),span=3),dict(glow(49,20,200,0.6),span=4)])
twin("l1TwSpider",2,lambda f: web()+spiderArt(120,100))
def hole(f): return ventPlate(1 if f<=2 else 2 if f==3 else 3)
twin("l1TwHole",4,hole,named=[inst("l1Item12",name="object12",x=60,y=52,span=4,scale=0.8)])
def brk(f):
    sh=bracketArt(6 if f>=5 else 1)
    if f==3: sh=sh+[{"rect":[0,10,150,110],"radius":10,"fill":{"radial":True,"stops":["#963a2b90","#963a2b00"]}}]
    return sh
sym("l1TwWrench",[g(art_wrench(),scale=44/48.0)])
twin("l1TwBracket",6,brk,named=[inst("l1TwWrench",name="swd2",x=128,y=108,span=6)])
sym("l1TwHeadFace",[g(lionHead(1),span=1),g(lionHead(1),span=2),g(lionHead(3),span=3)],frames=3,rest=True)
twin("l1TwHead",2,lambda f: [{"rect":[-10,-10,140,150],"radius":12,"fill":"#00000030","blur":10}],
     named=[inst("l1TwHeadFace",name="head",span=2),inst("l1Item5",name="object5",x=60,y=166,span=2,scale=0.7),
            g(lionHead(1),span=1,alpha=DARK)])
def barrelArt(f):
    return [shadow(0,140,120,22,0.55)]
sym("l1TwStone",[g([{"ellipse":[0,0,70,26],"fill":{"linear":90,"stops":["#8f96a6","#3a3f4b"]}}])])
twin("l1TwBarrel",4,lambda f: barrelArt(f),
     named=[inst("barrel",args={"w":120,"h":150},span=[1,1],alpha=DARK),inst("barrel",args={"w":120,"h":150},span=[2,4]),
            g([{"ellipse":[14,2,92,26],"fill":"#1a1410"}],span=4),
            inst("l1TwStone",name="stn",x=110,y=120,span=4),inst("l1Item10",name="object10",x=60,y=6,span=4,scale=0.8)])
# item twins: a niche / crate / alcove holding an item copy
twin("l1TwNicheRed",2,lambda f: niche(90,120),named=[inst("l1Item6",name="object6",x=45,y=92,span=2,scale=0.8)])
twin("l1TwCrateBlue",2,lambda f: [shadow(0,96,110,20,0.5)],named=[inst("crate",args={"w":110,"h":100},span=1,alpha=DARK),inst("crate",args={"w":110,"h":100},span=2),
     inst("l1Item7",name="object7",x=55,y=-14,span=2,scale=0.8)])
def alcove(f):
    sh=niche(130,170,"#545a68")
    sh+=[{"path":"M%d 20 V170"%x_,"stroke":{"color":"#2a2e38","width":6}} for x_ in (20,46,72,98,120)]
    sh+=[{"rect":[4,60,122,8],"fill":"#2a2e38"},{"rect":[4,120,122,8],"fill":"#2a2e38"}]
    sh+=[{"use":"padlock","x":50,"y":84}] if False else [{"rect":[52,86,26,22],"radius":4,"fill":"#b88a3a","stroke":{"color":"#7a5a22","width":2}},{"path":"M57 86 V78 A8 8 0 0 1 73 78 V86","stroke":{"color":"#8f96a6","width":4},"fill":"none"}]
    return sh
sym("l1TwKeyBehind",[g([{"circle":[0,0,30],"fill":{"radial":True,"stops":["#ffd27a50","#ffd27a00"]}}]),g(art_key(big=True),scale=40/48.0)])
twin("l1TwAlcove",2,alcove,named=[inst("l1TwKeyBehind",name="object17",x=65,y=146,span=2)])
# clue painting: the sky's three lights in their order, sun, moon, star
def cluePainting(f):
    return [{"rect":[6,10,172,120],"fill":"#000000","opacity":0.5,"blur":8},{"rect":[0,0,172,120],"fill":{"linear":90,"stops":["#e0bb6a","#7a5a22"]}},
            {"rect":[12,12,148,96],"fill":{"linear":90,"stops":["#22334c","#2f4a66"]}},
            {"path":"M12 96 Q60 80 100 92 T160 88 V108 H12 Z","fill":"#2f4a3a"}]
def numeral(n, cx, cy, h, c="#f2e4c4", edge="#0d1320"):
    # roman I, II, III as serifed strokes, centred on (cx, cy)
    w=h*0.22; gap=h*0.42; x0=cx-(n-1)*gap/2
    sh=[]
    for lay,col,k in ((0,edge,1.6),(1,c,1)):
        for i in range(n):
            x=x0+i*gap
            sh.append({"path":"M%.1f %.1f V%.1f M%.1f %.1f H%.1f M%.1f %.1f H%.1f"%(x,cy-h/2,cy+h/2,x-w,cy-h/2,x+w,x-w,cy+h/2,x+w),
                       "stroke":{"color":col,"width":(h*0.16 if lay else h*0.16+3),"cap":"butt"},"fill":"none"})
    return sh
def emblemRow(y=30, s=0.42, x0=40, dx=46):
    return [{"use":u,"x":x0+dx*i,"y":y} for i,u in enumerate(["emblemSun","emblemMoon","emblemStar"])]
sym("l1ClueSky",[g(cluePainting(1))]+[g([{"use":"dialFace"},{"use":u}],x=36+50*i,y=52,scale=0.5) for i,u in enumerate(["emblemSun","emblemMoon","emblemStar"])]+
    [g(numeral(i+1,36+50*i,89,16)) for i in range(3)])
twin("l1TwPainting",2,lambda f: [],named=[inst("l1ClueSky",span=1,alpha=DARK),inst("l1ClueSky",span=2)])
twin("l1TwWindow",2,lambda f: [],named=[inst("window",args={"w":150,"h":200},span=1,alpha=0.6),inst("window",args={"w":150,"h":200},span=2)])
twin("l1TwShelf",2,lambda f: [],named=[inst("shelf",args={"w":200},span=1,alpha=DARK),inst("shelf",args={"w":200},span=2),
     g([{"rect":[20,-52,14,52],"fill":"#5c2f4e"},{"rect":[36,-46,12,46],"fill":"#2f6f7a"},{"rect":[50,-56,16,56],"fill":"#963a2b"},{"rect":[68,-40,30,40],"fill":"#6e6152"}]+amphora(158,3,56),span=[1,2],alpha=0.9)])
twin("l1TwRug",2,lambda f: [],named=[inst("rug",args={"w":420,"h":80},span=1,alpha=DARK),inst("rug",args={"w":420,"h":80},span=2)])
twin("l1TwCrates",2,lambda f: [shadow(0,110,170,24,0.5)],named=[inst("crate",args={"w":100,"h":100},span=1,alpha=DARK,y=20),inst("crate",args={"w":100,"h":100},span=2,y=20),
     inst("crate",args={"w":70,"h":70,"wood":"#6b4429"},span=1,alpha=DARK,x=96,y=50),inst("crate",args={"w":70,"h":70,"wood":"#6b4429"},span=2,x=96,y=50)])
twin("l1TwCabinet",2,lambda f: [shadow(-10,250,200,24,0.5)],named=[inst("cabinet",args={"w":170,"h":240},span=1,alpha=DARK),inst("cabinet",args={"w":170,"h":240},span=2)])
twin("l1TwTable",2,lambda f: [shadow(-10,112,260,24,0.5)],named=[inst("table",args={"w":240,"h":120},span=1,alpha=DARK),inst("table",args={"w":240,"h":120},span=2),
     g(scroll(30,-12,44)+jug(194,4,46),span=2)])
twin("l1TwChains",2,lambda f: [{"path":"M%d 0 V%d"%(x_,h_),"stroke":{"color":"#545a68","width":5,"cap":"round"},"opacity":0.9} for x_,h_ in ((10,120),(40,80),(70,140))]+[{"circle":[x_,h_+6,8],"stroke":{"color":"#717888","width":3},"fill":"none"} for x_,h_ in ((10,120),(40,80),(70,140))])
# decorations: warm light that comes up when the page is lit
def deco(name, r, a=0.4, c="#ffd27a"):
    return sym(name,[dict(glow(0,0,r,a,c),span=2)],frames=2,rest=True)
deco("l1DecoGlow",140,0.35); deco("l1DecoGlowSmall",70,0.45)
# the first page before its torch burns: night lies over it, thinnest by the moonlit window and
# the candle, so that lighting the torch visibly brings the room up (placed at the torch's glow)
def dusk(name, at, r, a):
    ox,oy=at
    return sym(name,[g([{"rect":[-ox,-oy,1280,720],"fill":{"radial":[230-ox,300-oy,1100],"stops":[[0,"#0d132030"],[0.22,"#0d132078"],[0.6,"#0d1320b0"],[1,"#0d1320c8"]]}}],span=1,ignorePointer=True),
                     dict(glow(0,0,r,a,"#ffd27a"),span=2)],frames=2,rest=True)
dusk("l1DecoDusk",(454,150),140,0.35)
sym("l1DecoSpark",[g([{"circle":[0,0,4],"fill":"#fff1c8"},{"circle":[0,0,12],"fill":{"radial":True,"stops":["#fff1c8a0","#fff1c800"]}}],span=2),g([{"circle":[0,0,2],"fill":"#8f96a6","opacity":0.4}],span=1)],frames=2,rest=True)

# ---------- pages ----------
# the pages' zones take presses and show nothing: the lit props themselves invite the tap,
# and no fog lies over a clue or a neighbour
S.append({"name":"l1Zone","params":{"w":120,"h":90},"children":[{"name":"area","shapes":[{"ellipse":[0,0,"$w","$h"],"fill":"#00000000"}]}]})
def zone(n,x,y,w,h): return inst("l1Zone",name="hit%d"%n,args={"w":w,"h":h},x=x,y=y)
sym("l1Pg1Back",[inst("wall",args={"w":1280,"h":560,"c":"#3f4552","light":0.42,"sz":1}),inst("floor",args={"w":1280,"h":200,"c":"#3a3f4b","style":"flags","light":0.42},y=520),
    g([{"rect":[0,0,1280,60],"fill":{"linear":90,"stops":["#0d1320e0","#0d132000"]}},
       {"path":"M0 0 H1280 V28 H0 Z","fill":"#1a1410"},
       {"path":"M320 28 V44 M640 28 V44 M960 28 V44","stroke":{"color":"#2e1c12","width":26}},
       {"path":"M436 96 V56 A24 24 0 0 1 484 56 V96 Z","fill":"#0d1320"},{"path":"M436 96 V56 A24 24 0 0 1 484 56 V96","stroke":{"color":"#717888","width":5},"fill":"none"},
       {"circle":[452,66,1.5],"fill":"#fff1c8"},{"circle":[470,80,1.2],"fill":"#fff1c8"}]),
    g([{"rect":[0,0,1280,720],"fill":"#0d1320","opacity":0.5}])])
PG1=[inst("l1Pg1Back"),
  inst("l1TwChains",name="num24",x=600,y=28),
  inst("l1TwSpider",name="num1",x=0,y=0),
  inst("l1TwWindow",name="num7",x=236,y=70),
  inst("l1TwTable",name="num26",x=20,y=410,scale=0.85),
  inst("l1Item1",name="object1",x=116,y=380),
  inst("l1TwNicheRed",name="num4",x=282,y=306),
  inst("l1TwCrateBlue",name="num5",x=396,y=430),
  inst("l1TwTorch",name="k1",x=424,y=150),
  inst("l1TwPainting",name="num9",x=548,y=120),
  inst("l1TwFirestand",name="num14",x=540,y=372),
  inst("l1TwShelf",name="num10",x=700,y=300,scale=0.8),
  inst("l1TwHole",name="num8",x=712,y=392,scale=0.9),
  inst("l1TwHead",name="num2",x=850,y=120),
  inst("l1TwBarrel",name="num3",x=850,y=380),
  inst("l1TwRug",name="num15",x=360,y=600),
  inst("l1TwBracket",name="num11",x=990,y=130,scale=0.75),
  inst("l1TwBracket",name="num12",x=1120,y=130,scale=0.75),
  inst("l1TwAlcove",name="num6",x=1060,y=280),
  inst("l1TwCrates",name="num18",x=1030,y=520),
  inst("l1DecoDusk",name="bonus18",x=454,y=150),
  inst("l1DecoGlow",name="bonus19",x=600,y=380),
  inst("l1DecoGlowSmall",name="bonus20",x=130,y=390),
  inst("l1DecoGlowSmall",name="bonus21",x=910,y=180),
  inst("l1DecoGlowSmall",name="bonus22",x=1120,y=350),
  inst("l1DecoSpark",name="bonus23",x=640,y=170),
  inst("l1DecoSpark",name="bonus31",x=330,y=350),
  inst("l1DecoSpark",name="bonus32",x=770,y=265),
  inst("l1DecoSpark",name="bonus33",x=1040,y=240),
  inst("l1DecoSpark",name="bonus36",x=200,y=560),
  inst("vignette",args={"w":1280,"h":720,"a":0.45}),
  zone(1,20,10,220,180), zone(2,50,330,180,120), zone(3,520,330,170,210), zone(4,262,290,130,160), zone(5,380,380,150,160),
  zone(6,820,100,180,440), zone(7,970,110,140,120), zone(8,1040,270,170,210), zone(9,1100,110,140,120),
  zone(10,390,110,130,210), zone(11,400,30,120,80), zone(12,690,380,150,130),
]

PG2=[]   # filled by the pg2 section
ROOMS={} # label -> children
try:
    exec(open(HERE + '/gen2.py').read())
except FileNotFoundError: pass

ROOM_LABELS=["s%d"%i for i in range(1,17)]+["s%d"%i for i in range(18,24)]+["zoom"]
labels={"pg1":2,"pg2":3}
for i,l in enumerate(ROOM_LABELS): labels[l]=4+i
F=3+len(ROOM_LABELS)
ch=[g([{"rect":[0,0,1280,800],"fill":"#0d1320"}],span=1)]
for c in PG1: ch.append(dict(c,span="pg1"))
for c in PG2: ch.append(dict(c,span="pg2"))
for l in ROOM_LABELS:
    for c in ROOMS.get(l,[]): ch.append(dict(c,span=l))
ch+=[
  inst("backButton",name="back_btn",args={"dir":"down"},x=1220,y=636,span=[4,F]),
  inst("backButton",name="backbutton",args={"dir":"right"},x=1230,y=360,span="pg1"),
  inst("backButton",name="pre_btn",args={"dir":"left"},x=50,y=360,span="pg2"),
  inst("panelDim",name="panel_mc",visible=False),
  inst("l1ColourPanel",name="panel1_mc",x=614,y=331,visible=False),
  inst("trayBar",x=30.5,y=696),
  inst("l1Inventory",name="inventory",x=30.5,y=696),
  inst("trayArrow",name="prev_inv",args={"dir":"left"},x=30.5+609.5-296,y=748,alpha=0.5),
  inst("trayArrow",name="next_inv",args={"dir":"right"},x=30.5+609.5+296,y=748,alpha=0.5),
  inst("blocker",name="prev_hit",args={"w":60,"h":72},x=30.5+609.5-296-30,y=712),
  inst("blocker",name="next_hit",args={"w":60,"h":72},x=30.5+609.5+296-30,y=712),
  inst("l1Empty",name="name_mc"), inst("l1Empty",name="invent_mc"),
  inst("l1CompletedLabel",name="levelCompleted",x=550,y=-326),
  inst("l1GamesPanel",name="gamesPanel_mc",x=880,y=1500),
]
CLS={"l1Firestand":"firestand","l1Flames":"fire2","l1Flag":"flag","l1SmallLock":"smallpuzzle","l1Spiders":"spiders","l1K1":"k1","l1K2":"k2","l1K3":"k3",
     "l1Hole":"hole","l1KeyBox":"keybox","l1Bat":"bat","l1Barrel":"barrel","l1WoodBox":"woodbox","l1Bracket1":"soldnum1","l1Bracket2":"soldnum2",
     "l1DialLock":"dialpuzzle","l1Puzdr":"puzdr","l1FinalDoor":"finaldoor"}
# the page twins whose frames restore themselves share one behaviour
TWINS=["l1TwFirestand","l1TwHole","l1TwBracket","l1TwHead","l1TwBarrel","l1TwNicheRed","l1TwCrateBlue","l1TwAlcove",
       "l1TwFlag","l1TwKeyBox","l1TwCuffDoor","l1TwWoodBox","l1TwItem3","l1TwItem8","l1TwItem9","l1TwBat"]
for s_ in S:
    link = {"class":CLS[s_["name"]]} if s_["name"] in CLS else {"behaviour":"twin"} if s_["name"] in TWINS else None
    if link:
        d_={"name":s_["name"]}; d_.update(link); d_.update({k:v for k,v in s_.items() if k!="name"}); s_.clear(); s_.update(d_)
S.insert(0,{"name":"level1","class":"level1","frames":F,"labels":labels,"children":ch})
out={"_about":"Level 1: the house at night. Written by tools/art/level1/gen.py (see its README): edit the generator, not this file.","symbols":S}
open(ROOT + 'assets/level1.json','w').write(json.dumps(out,ensure_ascii=False,indent=1))

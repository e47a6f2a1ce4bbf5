# ---- dial lock holder (used in "zoom" and, small, on the flag) ----
def dialSym():
    ch=[g([{"use":"dialFace"}])]
    for f,u in ((1,"emblemMoon"),(2,"emblemSun"),(3,"emblemStar")): ch.append(g([{"use":u}],span=f))
    return sym("l1Dial3",ch,frames=3,rest=True)
dialSym()
sym("l1LockPlate",[g([{"rect":[-200,-110,400,220],"radius":18,"fill":"#00000070","blur":12},
    {"rect":[-196,-116,392,224],"radius":16,"fill":{"linear":90,"stops":["#8e5e37","#4a2e1c","#2e1c12"]}},
    {"rect":[-180,-100,360,192],"radius":10,"fill":{"linear":90,"stops":["#2e1c12","#1a1008"]}},
    {"use":"nail","args":{"x":-182,"y":-102,"r":4}},{"use":"nail","args":{"x":182,"y":-102,"r":4}},{"use":"nail","args":{"x":-182,"y":94,"r":4}},{"use":"nail","args":{"x":182,"y":94,"r":4}}])])
sym("l1LockOpen",[g([{"rect":[-180,-100,360,192],"radius":10,"fill":{"radial":True,"stops":["#2a1c10","#0d0a08"]}},{"rect":[-196,-116,120,224],"radius":12,"fill":{"linear":0,"stops":["#8e5e37","#4a2e1c"]}}])])
# the plate numbers its three dials I, II, III, as the painting numbers its three lights
sym("l1DialLock",[inst("l1LockPlate",span=[1,2]),g(sum([numeral(i+1,-110+110*i,68,18,"#e0bb6a","#1a1008") for i in range(3)],[]),span=1),
    inst("l1Dial3",name="s1",x=-110,y=-4,scale=1.0,span=1),inst("l1Dial3",name="s2",x=0,y=-4,span=1),inst("l1Dial3",name="s3",x=110,y=-4,span=1),
    inst("l1LockOpen",span=2),inst("l1Item4",name="object4",x=30,y=-4,span=2,scale=1.6)],frames=2,rest=True)
def _x(): pass
def flagArt(f):
    if f==3: return [{"path":"M0 0 H140 V12 H0 Z","fill":"#3a3f4b"},{"path":"M4 12 C10 80 0 150 14 190 L40 190 C30 140 36 70 30 12 Z","fill":{"linear":0,"stops":["#963a2b","#5c2f4e"]}}]
    return [{"path":"M0 0 H140 V12 H0 Z","fill":"#3a3f4b"},{"path":"M4 12 H136 V170 L70 196 L4 170 Z","fill":{"linear":0,"stops":["#963a2b","#b04a36","#7a2e22"]}},
            {"path":"M4 12 H136 V24 H4 Z","fill":"#e0bb6a"},{"circle":[70,90,30],"fill":"none","stroke":{"color":"#e0bb6a","width":4}}]+batShape(70,94,0.72,"#1a1410")
sym("l1SmallLock",[inst("l1LockPlate",span=[1,2]),
    inst("l1Dial3",x=-110,y=-4,span=1),inst("l1Dial3",x=0,y=-4,span=1),inst("l1Dial3",x=110,y=-4,span=1),
    inst("l1LockOpen",span=2),inst("l1Item4",name="object4",x=30,y=-4,span=2,scale=1.6)],frames=2,rest=True)
twin("l1TwFlag",3,flagArt,named=[inst("l1SmallLock",name="puzzle",x=82,y=96,scale=0.26,span=3)])
def doorTw(f): return []
twin("l1TwDoor",2,doorTw,named=[inst("door",args={"w":170,"h":300,"wood":"#4a2e1c"},span=1,alpha=DARK),inst("door",args={"w":170,"h":300,"wood":"#4a2e1c"},span=2),
     g([{"rect":[60,150,50,44],"radius":6,"fill":"#b88a3a","stroke":{"color":"#7a5a22","width":2}},{"circle":[85,168,6],"fill":"#1a1008"},{"rect":[82,170,6,14],"fill":"#1a1008"}],span=[1,2])])
sym("l1TwDoorBox",[inst("l1TwDoor",name="pro5")])
def batArt(x,y,spread,s=1):
    if spread: return [{"path":"M{0} {1} c-20 -22 -46 -20 -60 -4 c12 0 18 6 20 14 c8 -8 16 -6 22 2 c4 -8 10 -12 18 -12 z M{0} {1} c20 -22 46 -20 60 -4 c-12 0 -18 6 -20 14 c-8 -8 -16 -6 -22 2 c-4 -8 -10 -12 -18 -12 z".format(x,y),"fill":"#1a1410"},
                       {"ellipse":[x-10,y-14,20,28],"fill":"#2a2018"},{"circle":[x-4,y-6,2],"fill":"#ff5a3a"},{"circle":[x+4,y-6,2],"fill":"#ff5a3a"}]
    return [{"path":"M%d %d v-24"%(x,y-14),"stroke":{"color":"#3a3f4b","width":2}},{"path":"M{0} {1} c-16 4 -18 30 -6 44 c4 -4 10 -4 12 0 c12 -14 10 -40 -6 -44 z".format(x,y-16),"fill":"#1a1410"},
            {"polygon":[x-9,y+26,x-5,y+36,x-1,y+26],"fill":"#1a1410"},{"polygon":[x+1,y+26,x+5,y+36,x+9,y+26],"fill":"#1a1410"},
            {"path":"M{0} {1} c-4 10 -4 22 0 30 M{2} {1} c4 10 4 22 0 30".format(x-9,y-8,x+9),"stroke":{"color":"#3a2a22","width":1.5},"fill":"none"},
            {"circle":[x-4,y+14,2],"fill":"#ff5a3a"},{"circle":[x+4,y+14,2],"fill":"#ff5a3a"}]
def ledge(f):
    sh=[{"rect":[-40,80,200,16],"fill":{"linear":90,"stops":["#717888","#3a3f4b"]}}]
    if f>=6: sh+=[{"rect":[-20,40,160,40],"fill":{"linear":90,"stops":["#8e5e37","#4a2e1c"]}}]
    if f>=7: sh+=[{"path":"M130 40 q10 -10 0 -20","stroke":{"color":"#8f96a6","width":4},"fill":"none"}]
    if f>=8: sh+=[{"path":"M130 30 C140 80 120 120 130 170","stroke":{"color":"#cdb383","width":4},"fill":"none"}]
    return sh
twin("l1TwBat",9,lambda f: ledge(f)+(batArt(60,40,False) if f in (1,2) else batArt(60,30,True) if f==3 else batArt(160,-10,True,0.6) if f==6 else []))
def keyBox(f):
    sh=[shadow(0,96,120,18,0.5),{"rect":[0,0,120,100],"radius":6,"fill":{"linear":90,"stops":["#6b4429","#2e1c12"]}}]
    for i in range(4):
        sh.append({"use":"boardH","args":{"x":3,"y":3+i*23.5,"w":114,"h":22.5,"c":("#6b4429","#5e3a22","#684228","#5a3820")[i],"f":i%2,"k":(0.3,0.7,0.5,0.2)[i],"kn":(0,0.6,0,0.8)[i]}})
    sh+=[{"rect":[0,0,120,100],"radius":6,"fill":{"linear":90,"stops":["#fff1c814","#0d132000","#0d132060"]}},
        {"rect":[6,6,108,88],"radius":4,"fill":"none","stroke":{"color":"#b88a3a","width":2}},
        {"rect":[0,14,120,8],"fill":"#3a3f4b"},{"rect":[0,80,120,8],"fill":"#3a3f4b"},{"use":"nail","args":{"x":8,"y":18,"r":2}},{"use":"nail","args":{"x":112,"y":18,"r":2}},{"use":"nail","args":{"x":8,"y":84,"r":2}},{"use":"nail","args":{"x":112,"y":84,"r":2}}]
    if f<4: sh+=[{"rect":[48,40,24,24],"radius":4,"fill":"#b88a3a"},{"circle":[60,50,4],"fill":"#1a1008"},{"rect":[58,50,4,9],"fill":"#1a1008"}]
    else: sh+=[{"rect":[8,8,104,84],"fill":"#1a1008"},{"path":"M0 0 L-30 -26 V70 L0 100 Z","fill":{"linear":0,"stops":["#2e1c12","#6b4429"]}}]
    return sh
sym("l1TwKa",[g(art_wrench(),scale=40/48.0)])
twin("l1TwKeyBox",4,keyBox,named=[inst("l1TwKa",name="ka",x=60,y=50,span=4)])
twin("l1TwSmallBat",2,lambda f: batArt(30,30,False))
def shackles(f):
    sh=[{"rect":[0,0,170,16],"fill":"#3a3f4b"}]
    for x_ in (30,140):
        sh+=[{"path":"M%d 16 V80"%x_,"stroke":{"color":"#545a68","width":5}}]
        sh+=([{"circle":[x_,94,14],"fill":"none","stroke":{"color":"#8f96a6","width":6}}] if f!=2 else [{"path":"M%d 80 a14 14 0 1 0 14 14"%(x_-14),"fill":"none","stroke":{"color":"#8f96a6","width":6}}])
    return sh
twin("l1TwShackles",4,shackles)
# the cuff door's picture, whole: the clue for the cuff tiles
def cuffPicture(): 
    return [{"rect":[0,0,208,208],"fill":{"linear":90,"stops":["#162235","#2f4a66"]}},
            {"circle":[56,52,26],"fill":"#fff1c8"},{"circle":[68,44,24],"fill":"#22334c"},
            {"path":"M130 30 l4 10 l10 2 l-8 6 l2 10 l-8 -6 l-8 6 l2 -10 l-8 -6 l10 -2 Z","fill":"#ffd27a"},{"circle":[170,70,3],"fill":"#fff1c8"},{"circle":[150,84,2],"fill":"#fff1c8"},
            {"path":"M0 150 Q60 110 120 140 T208 126 V208 H0 Z","fill":"#2f4a3a"},
            {"path":"M30 150 h44 v-30 l-22 -20 l-22 20 z","fill":"#4a2e1c"},{"rect":[46,130,12,20],"fill":"#ffd27a"},
            {"path":"M160 150 v-20 M160 134 l-20 -10 l20 -30 l20 30 z","stroke":{"color":"#2e1c12","width":6},"fill":"#56703f"}]
sym("l1CuffPicture",[g(cuffPicture())])
def clueFrame():
    return sym("l1CuffClue",[g([{"rect":[-8,-8,224,224],"fill":{"linear":90,"stops":["#e0bb6a","#7a5a22"]}},{"rect":[-2,-2,212,212],"fill":"#2e1c12"}]),inst("l1CuffPicture")])
clueFrame()
twin("l1TwCuffRoom",3,lambda f: [],named=[inst("l1CuffClue",span=1,alpha=DARK,scale=0.6),inst("l1CuffClue",span=[2,3],scale=0.6),
     dict(glow(62,62,110,0.5),span=3)])
def cuffDoor(f):
    # 130 x 200: a small cell door of oak and iron in a stone frame; 1 shut, 2 swinging open,
    # 3 open on the lit recess behind it, the key on its shelf
    W,H=130,200; wood="#5a3a22"
    sh=[{"rect":[-14,-14,W+28,H+14],"radius":3,"fill":{"linear":90,"stops":["#8f96a6","#545a68"]}},
        {"path":"M-14 -14 H%d V0 H-14 Z"%(W+14),"fill":"#a8aebb","opacity":0.5},
        {"path":"M-14 40 H0 M%d 90 H%d M-14 130 H0 M%d 170 H%d M40 -14 V0 M92 -14 V0"%(W,W+14,W,W+14),"stroke":{"color":"#3a3f4b","width":2},"fill":"none"}]
    if f>=2:
        sh+=[{"rect":[0,0,W,H],"fill":{"linear":90,"stops":["#22262e","#3a3f4b","#1a1410"]}},
             {"path":"M0 36 H130 M0 76 H130 M0 116 H130 M44 0 V36 M96 36 V76 M30 76 V116 M80 116 V160","stroke":{"color":"#14171e","width":2},"fill":"none","opacity":0.8},
             {"ellipse":[10,60,110,120],"fill":{"radial":True,"stops":["#ffd27a50","#ffd27a00"]}},
             {"rect":[0,160,W,10],"fill":{"linear":90,"stops":["#a8aebb","#545a68"]}},{"rect":[0,170,W,30],"fill":"#0d1320","opacity":0.7},
             {"rect":[0,0,W,18],"fill":{"linear":90,"stops":["#000000a0","#00000000"]}},
             {"rect":[0,0,14,H],"fill":{"linear":0,"stops":["#00000090","#00000000"]}}]
        # a stub of candle at the back, so the recess reads as a place, not a hole
        sh+=[{"rect":[100,134,10,26],"radius":2,"fill":"#e8dcc0"},{"path":"M105 134 c-4 -6 -1 -12 0 -16 c2 4 5 10 0 16 Z","fill":"#ffe08a"}]
    if f==1:
        for i in range(4):
            sh.append({"use":"boardV","args":{"x":i*W/4+0.5,"y":0,"w":W/4-1,"h":H,"c":shade(wood,(0.05,-0.04,0.07,-0.02)[i]),"f":i%2,"k":(0.3,0.6,0.15,0.5)[i],"kn":(0,0.7,0,1)[i]}})
        sh+=[{"rect":[0,0,W,H],"fill":{"linear":90,"stops":["#fff1c810","#0d132000","#0d132070"]}}]
        for y_ in (34,150):
            sh+=[{"rect":[-4,y_,W+8,14],"radius":2,"fill":{"linear":90,"stops":["#717888","#3a3f4b","#22262e"]}}]
            sh+=[{"circle":[x_,y_+7,2.6],"fill":"#a8aebb"} for x_ in (10,40,90,120)]
        sh+=[{"rect":[38,60,54,40],"radius":3,"fill":"#0d0a08"},
             {"path":"M52 60 V100 M65 60 V100 M78 60 V100","stroke":{"color":"#545a68","width":4}},
             {"rect":[36,58,58,44],"radius":3,"fill":"none","stroke":{"color":"#3a3f4b","width":4}},
             {"rect":[92,92,28,40],"radius":4,"fill":{"linear":90,"stops":["#e0bb6a","#7a5a22"]},"stroke":{"color":"#2a1c10","width":1.4}},
             {"circle":[106,106,4],"fill":"#1a1008"},{"rect":[104,108,4,12],"fill":"#1a1008"},
             {"circle":[20,110,9],"fill":"none","stroke":{"color":"#2a1c10","width":5.5}},{"circle":[20,110,9],"fill":"none","stroke":{"color":"#717888","width":3.4}}]
    elif f==2:
        # the leaf half open towards the room: hinge on the left, seen at a slant
        sh+=[{"path":"M0 0 L60 -10 L60 212 L0 200 Z","fill":{"linear":0,"stops":[shade(wood,-0.3),shade(wood,0.1)]},"stroke":{"color":"#2a1c10","width":1.4}},
             {"path":"M15 -2.5 V202 M30 -5 V205 M45 -7.5 V207","stroke":{"color":"#2a1c10","width":1},"opacity":0.6},
             {"path":"M-2 40 L62 30 M-2 156 L62 160","stroke":{"color":"#3a3f4b","width":8}}]
    else:
        sh+=[{"path":"M0 0 L-30 -14 V216 L0 200 Z","fill":{"linear":0,"stops":[shade(wood,-0.2),shade(wood,-0.55)]},"stroke":{"color":"#2a1c10","width":1.4}},
             {"path":"M-30 30 L0 38 M-30 154 L0 156","stroke":{"color":"#3a3f4b","width":6}}]
    return sh
twin("l1TwCuffDoor",3,cuffDoor,named=[inst("l1Item15",name="object15",x=65,y=150,span=3,scale=0.9)])
def woodBox(f):
    sh=[shadow(-4,96,150,20,0.5)]
    return sh
twin("l1TwWoodBox",4,woodBox,named=[inst("chest",args={"w":140,"h":100,"wood":"#8e5e37"},span=1,alpha=DARK),inst("chest",args={"w":140,"h":100,"wood":"#8e5e37"},span=[2,3]),
     g([{"use":"chestBody","args":{"w":140,"h":100,"wood":"#8e5e37"}},{"use":"chestOpenLid","args":{"w":140,"h":100,"wood":"#8e5e37"}}],span=4),
     inst("l1TwStone",name="stone2",x=150,y=80,span=4),inst("l1Item11",name="object11",x=70,y=20,span=4,scale=0.8)])
def itemSpot(name, n, kind):
    if kind=="crate":
        return twin(name,2,lambda f: [shadow(0,86,100,18,0.5)],named=[inst("crate",args={"w":100,"h":90},span=1,alpha=DARK),inst("crate",args={"w":100,"h":90},span=2),inst("l1Item%d"%n,name="object%d"%n,x=50,y=-12,span=2,scale=0.8)])
    if kind=="shelf":
        return twin(name,2,lambda f: [],named=[inst("shelf",args={"w":140},span=1,alpha=DARK),inst("shelf",args={"w":140},span=2),inst("l1Item%d"%n,name="object%d"%n,x=70,y=-20,span=2,scale=0.8)])
    return twin(name,2,lambda f: niche(90,110),named=[inst("l1Item%d"%n,name="object%d"%n,x=45,y=84,span=2,scale=0.8)])
itemSpot("l1TwItem3",3,"crate"); itemSpot("l1TwItem8",8,"shelf"); itemSpot("l1TwItem9",9,"niche")
twin("l1TwPot",2,lambda f: amphora(35,70,70,"#6e6152"))
twin("l1TwBarrels",2,lambda f: [shadow(0,130,220,24,0.5)],named=[inst("barrel",args={"w":100,"h":130},span=1,alpha=DARK),inst("barrel",args={"w":100,"h":130},span=2),
     inst("barrel",args={"w":100,"h":130,"wood":"#4a2e1c"},x=96,y=10,span=1,alpha=DARK),inst("barrel",args={"w":100,"h":130,"wood":"#4a2e1c"},x=96,y=10,span=2)])
twin("l1TwArch",2,lambda f: [],named=[inst("stoneArch",args={"w":220,"h":300},span=1,alpha=DARK),inst("stoneArch",args={"w":220,"h":300},span=2)])
twin("l1TwFive",5,lambda f: roundWeb(40,40,40,0.55) if f in (1,5) else None)
twin("l1TwThree",3,lambda f: None,named=[g(art_candle(),x=25,y=26,span=1,alpha=DARK),g(art_candle(),x=25,y=26,span=3),dict(glow(25,10,80,0.5),span=3)])
sym("l1Pg2Back",[inst("wall",args={"w":1280,"h":560,"c":"#3d4a5e","light":0.55,"sz":1.1}),inst("floor",args={"w":1280,"h":200,"c":"#4a2e1c","style":"boards","light":0.55},y=520),
    g([{"rect":[0,0,1280,60],"fill":{"linear":90,"stops":["#0d1320e0","#0d132000"]}},{"path":"M0 0 H1280 V28 H0 Z","fill":"#1a1410"}]),
    g([{"rect":[0,0,1280,720],"fill":"#0d1320","opacity":0.5}])])
PG2=[inst("l1Pg2Back"),
  inst("l1TwArch",name="pro15",x=530,y=220),
  inst("l1TwTorch",name="pro1",x=110,y=150),
  inst("l1TwFlag",name="pro4",x=200,y=60),
  inst("l1TwBat",name="pro6",x=390,y=40),
  inst("l1TwSmallBat",name="pro9",x=300,y=300),
  inst("l1TwKeyBox",name="pro8",x=250,y=420),
  inst("l1TwItem8",name="pro7",x=420,y=300),
  inst("l1TwItem3",name="pro3",x=410,y=440),
  inst("l1DecoSpark",name="pro25x",x=0,y=0,visible=False) if False else None,
  inst("l1TwDoorBox",name="pro5",x=556,y=230),
  inst("l1TwItem9",name="pro14",x=770,y=330),
  inst("l1TwShackles",name="pro10",x=860,y=90),
  inst("l1TwCuffRoom",name="pro12",x=880,y=190),
  inst("l1TwCuffDoor",name="puzdr",x=1030,y=290),
  inst("l1TwFive",name="pro11",x=1180,y=40),
  inst("l1TwThree",name="pro13",x=790,y=250),
  inst("l1TwTorch",name="pro2",x=1190,y=150),
  inst("l1TwWoodBox",name="pro21",x=860,y=440),
  inst("l1TwPot",name="pro17",x=30,y=460),
  inst("l1TwBarrels",name="pro22",x=1060,y=520),
  inst("l1TwChains",name="pro27",x=700,y=28),
  {"name":"bonus29","symbol":sym("l1Bonus29Box",[inst("l1DecoGlowSmall",name="pro25",x=140,y=180),inst("l1DecoSpark",name="bonus29",x=690,y=200)])},
  inst("l1DecoGlow",name="bonus24",x=140,y=160), inst("l1DecoGlow",name="bonus25",x=1220,y=160),
  inst("l1DecoGlowSmall",name="bonus26",x=640,y=300), inst("l1DecoGlowSmall",name="bonus27",x=930,y=480),
  inst("l1DecoSpark",name="bonus28",x=480,y=200), inst("l1DecoSpark",name="bonus30",x=1000,y=240),
  inst("l1DecoSpark",name="bonus34",x=330,y=560), inst("l1DecoSpark",name="bonus35",x=820,y=600), inst("l1DecoGlowSmall",name="bonus37",x=1100,y=470),
  inst("vignette",args={"w":1280,"h":720,"a":0.45}),
  zone(1,190,60,160,240), zone(2,90,120,110,220), zone(3,550,230,180,310), zone(4,1160,120,110,220), zone(5,860,170,160,170),
  zone(6,230,290,170,250), zone(7,400,250,180,100), zone(8,840,400,180,170), zone(9,390,380,140,170), zone(10,750,310,130,160),
  zone(11,330,10,220,140),
]
PG2=[c for c in PG2 if c]

# ================= rooms =================
def roomBack(name, c="#545a68", light=0.5, floorc="#4a2e1c", style="boards", wallh=520, sz=1.6, wall="stone", wx=0, extra=()):
    # wx shifts the wall's stones sideways, so rooms that share a stone colour still differ;
    # the stones cover 1280 * sz, so the shift stays inside that
    assert wx <= 1280*(sz-1)+100, name
    wa={"w":1280+wx,"h":wallh,"c":c,"light":light,"sz":sz}
    if wall!="stone": wa["style"]=wall
    ch=[inst("wall",args=wa,x=-wx)]
    if wallh<720: ch.append(inst("floor",args={"w":1280,"h":720-wallh,"c":floorc,"style":style,"light":light},y=wallh))
    ch.append(g([{"rect":[0,0,1280,50],"fill":{"linear":90,"stops":["#0d1320d0","#0d132000"]}}]))
    if extra: ch.append(g(list(extra)))
    return sym(name,ch)
def big(sh, s): return g(sh, scale=s)
def room(label, back, *children, glows=(), vig=0.45):
    ROOMS[label]=[inst(back)]+[c for c in children]+list(glows)+[inst("vignette",args={"w":1280,"h":720,"a":vig})]
def zone_named(name,x,y,w,h): return inst("hotZone",name=name,args={"w":w,"h":h},x=x,y=y)
# pick-ups in rooms: bigger copies with a soft halo
for n in ITEMS: pick("l1Pick%d"%n,n,84)

def casket(x,y,w=110,h=48):
    # a small brass-bound writing box on the table: (x, y) its top left
    return [{"ellipse":[x-6,y+h-8,w+12,16],"fill":"#000000","opacity":0.45,"blur":5},
            {"rect":[x,y+12,w,h-12],"radius":3,"fill":{"linear":90,"stops":["#8e5e37","#4a2e1c"]},"stroke":{"color":"#2a1c10","width":1.4}},
            {"use":"grainH","args":{"x":x+4,"y":y+16,"w":w-8,"h":h-20,"c":"#6b4429","o":0.35,"k":0.6}},
            {"path":"M%d %d h%d l-6 -12 h%d z"%(x-2,y+14,w+4,-(w-8)),"fill":{"linear":90,"stops":["#b07a48","#6b4429"]},"stroke":{"color":"#2a1c10","width":1.4}},
            {"rect":[x+8,y+12,8,h-12],"fill":"#b88a3a","opacity":0.85},{"rect":[x+w-16,y+12,8,h-12],"fill":"#b88a3a","opacity":0.85},
            {"rect":[x+w/2-7,y+18,14,12],"radius":2,"fill":"#e0bb6a","stroke":{"color":"#2a1c10","width":1}},{"circle":[x+w/2,y+23,2],"fill":"#1a1008"}]
def inkwell(x,y):
    return [{"ellipse":[x-14,y-6,28,10],"fill":"#000000","opacity":0.4,"blur":3},
            {"path":"M%d %d h20 l-3 -14 h-14 z"%(x-10,y),"fill":{"linear":0,"stops":["#3a3f4b","#0d0a08"]},"stroke":{"color":"#2a1c10","width":1}},
            {"rect":[x-5,y-18,10,5],"fill":"#1a1410"},
            {"path":"M%d %d C%d %d %d %d %d %d"%(x,y-16,x+10,y-50,x+30,y-70,x+44,y-78),"stroke":{"color":"#f2e4c4","width":2},"fill":"none"},
            {"path":"M%d %d c-6 10 -20 26 -34 30 c10 -10 22 -22 34 -30 z"%(x+44,y-78),"fill":"#e8dcc0","opacity":0.9}]
# s1: the candle on the side table by the window
roomBack("l1BackS1","#545a68",0.35,"#4a2e1c","boards")
room("s1","l1BackS1",
     g([moonbeam(190,380,400,300,700,700,0.12)]),
     inst("window",args={"w":240,"h":320},x=160,y=80),
     inst("painting",args={"w":200,"h":150},x=860,y=110),
     g([shadow(360,640,560,50,0.6)]),
     inst("table",args={"w":560,"h":250,"wood":"#6b4429"},x=360,y=420),
     g(casket(450,384)+openBook(810,432,130)+inkwell(560,430)),
     inst("l1Pick1",name="object1",x=640,y=370),
     glows=[glow(640,340,260,0.4)])
# s2: the firestand
def fireRoomPart(art, s=3.0): return big(art, s)
sym("l1FireTarget",[g([{"ellipse":[0,0,300,120],"fill":"#00000001"}])])
sym("l1Flames",[g(flames(f),span=f) for f in range(1,5)]+
    [g([{"circle":[60,20,90],"fill":{"radial":True,"stops":["#ffffffa0",COL[7]+"00"]}}],span=3),
     inst("l1Pick14",name="object14",x=60,y=-22,span=4,scale=0.5)],frames=4,rest=True)
sym("l1TorchLean",[g(torchStanding(False))])
sym("l1TorchLit",[g(torchStanding(True)),dict(glow(126,10,60,0.5))])
sym("l1Firestand",[
    g(brazier(0),span=1,scale=3), g(brazier(1),span=[2,4],scale=3),
    inst("l1FireTarget",name="fire1",x=30,y=80,span=1),
    inst("l1Flames",name="fire2",scale=3,span=[2,4]),
    g([{"ellipse":[-120,380,600,120],"fill":"#ff9a40","opacity":0.22,"blur":30}],span=[2,4],ignorePointer=True),
    inst("l1TorchLean",name="torch",x=-80,y=40,scale=2.6,span=3),
    inst("l1TorchLit",name="object2",x=-80,y=40,scale=2.6,span=4)],frames=4,rest=True)
roomBack("l1BackS2","#3f4552",0.5,"#3a3f4b","flags")
def logPile(x,y):
    sh=[floorShadow(x-10,y+70,260,30,0.55)]
    for i,(dx,dy) in enumerate(((0,40),(80,40),(160,40),(40,6),(120,6),(80,-28))):
        lx,ly=x+dx,y+dy
        sh+=[{"rect":[lx+14,ly,70,34],"fill":{"linear":90,"stops":["#6b4429","#3a2416"]}},
             {"ellipse":[lx,ly,30,34],"fill":{"radial":[lx+14,ly+17,16],"stops":["#c8a070","#8e5e37","#4a2e1c"]},"stroke":{"color":"#2a1c10","width":1.2}},
             {"ellipse":[lx+8,ly+9,14,16],"fill":"none","stroke":{"color":"#6b4429","width":1},"opacity":0.7}]
    return sh
def fireIrons(x,y):
    return [{"path":"M%d %d L%d %d M%d %d L%d %d"%(x,y,x+30,y-240,x+40,y,x+52,y-236),"stroke":{"color":"#2a2e38","width":6},"fill":"none"},
            {"path":"M%d %d q14 -6 8 -20 M%d %d l-10 -10 l20 0 z"%(x+30,y-240,x+52,y-236),"stroke":{"color":"#2a2e38","width":5},"fill":"none"},
            {"circle":[x+30,y-246,6],"fill":"none","stroke":{"color":"#545a68","width":3}},
            {"path":"M%d %d h70"%(x-14,y+2),"stroke":{"color":"#2a2e38","width":6},"fill":"none"},
            floorShadow(x-20,y-8,110,20,0.5)]
room("s2","l1BackS2",
     g([{"ellipse":[500,0,280,260],"fill":"#000000","opacity":0.35,"blur":24}]+logPile(110,520)+fireIrons(1010,640)+moss(0,524,260)+[crack(1120,240,1.2),damp(1000,80,240,200,0.35)]),
     inst("stoneArch",args={"w":420,"h":520,"inside":"#0d1320"},x=430,y=-10),
     g([shadow(440,610,420,60,0.65)]),
     inst("l1Firestand",name="firestand",x=460,y=180),
     glows=[glow(640,300,320,0.35)])
# s3..s5: the wall torches; the light is a hanging lantern that takes the flame on
# the three torch rooms ("s3", "s4", "s5") are furnished in torchrooms.py
# s6: the spider's corner
sym("l1SpiderBody",[g(spiderArt(0,0,1)[1:],scale=3)])
sym("l1WebFlame",[g([{"path":"M0 60 C-6 30 10 24 8 0 C22 16 20 26 30 -6 C42 14 40 30 48 60 Z","fill":{"linear":90,"stops":["#fffbe8","#ffe08a","#ff8c2a"]}}],scale=1.6),dict(glow(38,40,140,0.55))])
sym("l1Spiders",[
    g(web(3.2),span=[1,2]),
    g(web(3.2)[:4],span=[3,4],alpha=0.5),
    g([{"path":"M560 0 V300","stroke":{"color":"#d8dde8","width":2},"opacity":0.6}],span=[1,2]),
    inst("l1SpiderBody",name="spider",x=560,y=320,span=[1,2]),
    inst("l1WebFlame",name="litelite",x=420,y=180,span=[2,3])],frames=4,rest=True)
roomBack("l1BackS6","#3a3f4b",0.2,"#3a3f4b","flags")
def brokenChair(x,y):
    # a chair on its side, one leg gone
    return [floorShadow(x-20,y+60,240,30,0.55),
            {"polygon":[x,y+40,x+170,y+20,x+176,y+44,x+6,y+66],"fill":{"linear":90,"stops":["#6b4429","#2e1c12"]},"stroke":{"color":"#1a1008","width":1.4}},
            {"path":"M%d %d L%d %d M%d %d L%d %d"%(x+20,y+50,x-30,y-60,x+60,y+44,x+20,y-70),"stroke":{"color":"#4a2e1c","width":9},"fill":"none"},
            {"path":"M%d %d L%d %d M%d %d L%d %d"%(x-24,y-40,x+26,y-52,x-18,y-10,x+32,y-22),"stroke":{"color":"#4a2e1c","width":6},"fill":"none"},
            {"path":"M%d %d L%d %d"%(x+160,y+30,x+230,y+10),"stroke":{"color":"#4a2e1c","width":9},"fill":"none"},
            {"path":"M%d %d L%d %d"%(x+260,y+70,x+330,y+62),"stroke":{"color":"#3a2416","width":8},"fill":"none"}]
room("s6","l1BackS6",
     g([damp(200,260,400,260,0.4),damp(760,80,300,200,0.35),crack(760,300,1.3),crack(200,120)]+moss(0,524,400)+brokenChair(380,560)+
       sack(760,520,120,120,"#5e5242")+straw(200,650,500)+[{"ellipse":[120,610,420,60],"fill":"#8f96a6","opacity":0.06,"blur":10}]),
     inst("crate",args={"w":200,"h":200},x=900,y=420),inst("barrel",args={"w":150,"h":200},x=1100,y=450),
     g(roundWeb(1030,440,70,0.35)+web(0.9)),
     inst("l1Spiders",name="spiders",x=0,y=0),glows=[glow(640,200,300,0.2)])
# s7: the banner over the dial lock, with the sky painting beside it
sym("l1FlagBig",[g(flagArt(1),scale=2.6)])
sym("l1FlagAside",[g(flagArt(3),scale=2.6)])
sym("l1HitPuz",[g([{"rect":[0,0,240,150],"radius":16,"fill":"#00000001"}])])
sym("l1Flag",[
    inst("l1FlagBig",name="flag1",x=0,y=0,span=1),
    inst("l1FlagAside",span=2),
    inst("l1SmallLock",name="puzzle",x=200,y=250,scale=0.6,span=2),
    inst("l1HitPuz",name="hitpuz",x=80,y=175,span=2)],frames=2,rest=True)
roomBack("l1BackS7","#5c2f4e",0.5,"#4a2e1c","boards",sz=1.4)
ROOMS["s7"]=None
roomBack("l1BackS7b","#545a68",0.5,"#4a2e1c","boards",sz=1.4)
room("s7","l1BackS7b",inst("l1Flag",name="flag",x=300,y=40),inst("l1ClueSky",x=860,y=180,scale=1.6),
     inst("candle",args={"h":80},x=100,y=400),glows=[glow(120,414,200,0.45),glow(640,300,300,0.25)])
# zoom: the dial lock up close; the faces turn moon, sun, star
roomBack("l1BackZoom","#4a2e1c",0.5,"#2e1c12","boards",wallh=720,sz=2)
room("zoom","l1BackZoom",
     g([{"rect":[0,0,1280,720],"fill":{"linear":0,"stops":["#5a3a22","#6b4429","#4a2e1c"]}}]+[{"path":"M%d 0 V720"%x_,"stroke":{"color":"#2e1c12","width":3},"opacity":0.6} for x_ in range(0,1280,160)]),
     inst("l1DialLock",name="puzzle",x=640,y=330,scale=1.9),
     # the lock's mark, hung from its plate: a spider in its web over a flame. The lock keeps
     # to the spider's corner until the spider is burnt out of it
     g([{"path":"M590 534 L598 566 M690 534 L682 566","stroke":{"color":"#545a68","width":4},"fill":"none"},
        {"rect":[574,570,144,118],"radius":12,"fill":"#000000","opacity":0.45,"blur":8},
        {"rect":[568,562,144,118],"radius":12,"fill":{"linear":90,"stops":["#6b4429","#2e1c12"]},"stroke":{"color":"#1a1008","width":2}},
        {"use":"nail","args":{"x":582,"y":576,"r":3}},{"use":"nail","args":{"x":698,"y":576,"r":3}},
        {"use":"nail","args":{"x":582,"y":666,"r":3}},{"use":"nail","args":{"x":698,"y":666,"r":3}}]+spiderEmblem(640,621,48)),
     glows=[glow(640,300,420,0.3)],vig=0.5)
# s16: the vent plate low in the wall
sym("l1PlateShut",[g(ventPlate(1),scale=3)])
sym("l1PlateLoose",[g([{"rect":[0,0,360,300],"radius":12,"fill":{"radial":[180,150,240],"stops":["#0d1320","#1a1410"]}}]),g(ventPlate(1),scale=3,x=40,y=30,rotation=14)])
sym("l1Hole",[
    inst("l1PlateShut",name="drhl",span=1),
    g(ventPlate(3),scale=3,span=[2,3]),
    inst("l1PlateLoose",name="key1",span=2),
    inst("l1Pick12",name="object12",x=180,y=170,span=3)],frames=3,rest=True)
roomBack("l1BackS16","#545a68",0.5,"#3a3f4b","flags",wallh=600,sz=1.8)
def pipe(y, x0=0, x1=1280, c="#545a68"):
    return [{"rect":[x0,y+10,x1-x0,20],"fill":"#000000","opacity":0.35,"blur":8},
            {"rect":[x0,y,x1-x0,22],"fill":{"linear":90,"stops":[shade(c,0.35),c,shade(c,-0.5)]}},
            {"rect":[x0+200,y-4,24,30],"radius":3,"fill":shade(c,-0.2)},{"rect":[x0+860,y-4,24,30],"radius":3,"fill":shade(c,-0.2)}]
room("s16","l1BackS16",
     g(pipe(120)+[rustStreak(212,142,420),rustStreak(872,142,380),damp(80,300,300,220,0.4),crack(1000,260,1.3)]+moss(0,604,500)+moss(860,604,420)+
       ratHole(1060,600)+stoneBlock(120,520,170,90,"#545a68",-0.05,0.8)+puddle(860,650,220,36)),
     inst("l1Hole",name="hole",x=460,y=220),glows=[glow(640,380,300,0.3)])
# s10: the lion's head above the barrel; a yellow pane on the floor
sym("l1Head",[g(lionHead(1),scale=2.4,span=1),g(lionHead(2),scale=2.4,span=2),g(lionHead(3),scale=2.4,span=3)],frames=3,rest=True)
sym("l1BarrelLid",[g([{"ellipse":[0,0,210,52],"fill":{"linear":90,"stops":["#8e5e37","#4a2e1c"]}},{"path":"M20 26 H190","stroke":{"color":"#2e1c12","width":2}}])])
sym("l1BarrelStone",[g([{"ellipse":[0,0,120,60],"fill":{"radial":[50,20,70],"stops":["#8f96a6","#545a68","#3a3f4b"]}}])])
sym("l1Barrel",[
    inst("barrel",args={"w":240,"h":300}),
    inst("l1BarrelLid",name="barrel1",x=15,y=-6,span=1),
    g([{"ellipse":[15,-6,210,52],"fill":"#1a1008"}],span=[2,3]),
    inst("l1BarrelLid",x=150,y=-40,span=2),
    inst("l1BarrelStone",name="stone",x=250,y=240,span=[2,3]),
    inst("l1Pick10",name="object10",x=120,y=-20,span=3,scale=0.9)],frames=3,rest=True)
roomBack("l1BackS10","#6e6152",0.5,"#3a3f4b","flags")
def basin(x,y,w=300):
    return [floorShadow(x-10,y+90,w+20,30,0.55),
            {"path":"M%d %d H%d L%d %d Q%d %d %d %d Z"%(x,y,x+w,x+w-20,y+70,x+w/2,y+104,x+20,y+70),"fill":{"linear":90,"stops":["#a89e8c","#6e6152","#3a3028"]},"stroke":{"color":"#2a2018","width":1.6}},
            {"ellipse":[x,y-14,w,30],"fill":{"linear":90,"stops":["#3a3028","#8a8272"]},"stroke":{"color":"#2a2018","width":1.4}},
            {"ellipse":[x+20,y-8,w-40,18],"fill":"#22262e"},{"ellipse":[x+60,y-4,w-120,8],"fill":"#2f6f7a","opacity":0.5},
            {"path":"M%d %d v120 h40 v-120 z"%(x+w/2-20,y+90),"fill":{"linear":0,"stops":["#8a8272","#4a4034"]}},
            {"rect":[x+w/2-50,y+200,100,20],"radius":3,"fill":{"linear":90,"stops":["#8a8272","#3a3028"]}}]
room("s10","l1BackS10",
     g([{"path":"M282 340 C276 420 294 470 286 540","stroke":{"color":"#56703f","width":26},"fill":"none","opacity":0.28,"blur":8},
        damp(900,120,300,200,0.3),crack(1040,300,1.2)]+moss(0,524,240)+basin(160,430)),
     inst("l1Head",name="head",x=140,y=60),g([shadow(600,640,320,50,0.6)]),inst("l1Barrel",name="barrel",x=640,y=360),
     inst("l1Pick5",name="object5",x=300,y=600,scale=0.8),glows=[glow(300,200,280,0.3)])
# s8, s9, s11..s14, s18..s22 are furnished in rooms.py
# s9: the nailed wooden box
sym("l1WoodLid",[g([{"rect":[0,0,420,60],"radius":4,"fill":{"linear":90,"stops":["#b07a48","#6b4429"]}},{"use":"nail","args":{"x":16,"y":30,"r":5}},{"use":"nail","args":{"x":404,"y":30,"r":5}}])])
sym("l1WoodBox",[
    inst("crate",args={"w":420,"h":280,"wood":"#8e5e37"},y=40),
    inst("l1WoodLid",name="wbox",span=1),
    g([{"rect":[12,44,396,40],"fill":"#1a1008"}],span=[2,3]),
    g([{"rect":[0,0,420,60],"radius":4,"fill":{"linear":90,"stops":["#b07a48","#6b4429"]}}],span=[2,3],x=300,y=-80,rotation=30),
    inst("l1BarrelStone",name="stone2",x=430,y=260,span=[2,3]),
    inst("l1Pick11",name="object11",x=210,y=20,span=3)],frames=3,rest=True)
def swapPlaque(cx, cy):
    # a brass plaque under the picture: four squares, two of them trading places
    sh=[{"rect":[cx-66,cy-30,132,60],"radius":8,"fill":"#000000","opacity":0.45,"blur":6},
        {"rect":[cx-64,cy-32,128,60],"radius":8,"fill":{"linear":90,"stops":["#e0bb6a","#b88a3a","#7a5a22"]}}]
    for (dx,dy) in ((0,0),(20,0),(0,20),(20,0+20)):
        sh.append({"rect":[cx-48+dx,cy-22+dy,18,18],"radius":2,"fill":"#2e1c12"})
    sh+=[{"rect":[cx-48,cy-22,18,18],"radius":2,"fill":"#2f4a66"},{"rect":[cx-28,cy-2,18,18],"radius":2,"fill":"#2f4a66"},
         {"path":"M{0} {1} q22 -14 44 0 M{2} {3} L{4} {1} L{5} {6}".format(cx+6,cy-6,cx+41,cy-13,cx+50,cx+40,cy-3),"stroke":{"color":"#2e1c12","width":3.5},"fill":"none"},
         {"path":"M{0} {1} q-22 14 -44 0 M{2} {3} L{4} {1} L{5} {6}".format(cx+50,cy+6,cx+15,cy+13,cx+6,cx+16,cy+3),"stroke":{"color":"#2e1c12","width":3.5},"fill":"none"}]
    return sh
# s15: the cuff door and its four tiles; the pictures are the quarters of the painting on the wall
# picture 2 top left, 3 top right, 1 bottom left, 4 bottom right
QUART={2:(0,0),3:(104,0),1:(0,104),4:(104,104)}
for k,(qx,qy) in QUART.items():
    sym("l1CuffQuarter%d"%k,[inst("l1CuffPicture",x=-qx,y=-qy)],clip=[0,0,104,104])
# a tile's frames are its pictures, so its held look is a child of its own, hidden until a
# tile is held: a lit edge and a lift off the board
sym("l1CuffTile",[inst("tile",args={"size":150})]+[inst("l1CuffQuarter%d"%k,x=8,y=8,scale=134/104,span=k) for k in (1,2,3,4)]+
    [g([{"rect":[-6,-6,162,162],"radius":6,"fill":"none","stroke":{"color":"#fff1c8","width":6},"blur":5},
        {"rect":[1.5,1.5,147,147],"stroke":{"color":"#fff6dc","width":3,"join":"miter"}},
        {"rect":[8,8,134,134],"fill":"#fff1c8","opacity":0.18}],name="held",visible=False,ignorePointer=True)],frames=4,rest=True)
sym("l1CuffDoorArt",[g(cuffDoor(1),scale=2.2)])
sym("l1Puzdr",[
    inst("l1CuffDoorArt",span=1),
    g(cuffDoor(2),scale=2.2,span=2),
    g(cuffDoor(3),scale=2.2,span=3),
    dict(glow(160,300,200,0.35),span=[2,3]),
    inst("l1Pick15",name="object15",x=143,y=320,span=3)],frames=3,rest=True)
roomBack("l1BackS15","#3a3f4b",0.5,"#3a3f4b","flags")
room("s15","l1BackS15",
     g([shadow(40,540,380,36,0.6)]),
     inst("l1Puzdr",name="puzdr",x=80,y=120),
     g(shackles(4),x=430,y=70,scale=1.2),
     inst("l1CuffTile",name="c1",x=520,y=220),inst("l1CuffTile",name="c2",x=680,y=220),
     inst("l1CuffTile",name="c3",x=520,y=380),inst("l1CuffTile",name="c4",x=680,y=380),
     inst("l1CuffClue",x=950,y=200,scale=1.0),
     g(swapPlaque(1054,468)),
     glows=[glow(750,360,320,0.3)])
# s18: the bat on the beam
sym("l1BatBig",[g(batArt(0,0,False),scale=3)])
sym("l1BatBigSpread",[g(batArt(0,0,True),scale=3)])
# the ridge beam: the hook (item 10) goes over it upside down, the rope (item 11) is tied to its ring
def beamArt():
    return [{"rect":[6,58,512,18],"fill":"#000000","opacity":0.35,"blur":8},
            {"use":"boardH","args":{"x":0,"y":0,"w":520,"h":60,"c":"#6b4429","f":0,"k":0.4,"kn":1}},
            {"rect":[0,0,520,60],"fill":{"linear":90,"stops":["#fff1c818","#0d132000","#0d132060"]}},
            {"rect":[60,-2,18,64],"radius":2,"fill":{"linear":0,"stops":["#545a68","#2a2e38"]}},{"rect":[442,-2,18,64],"radius":2,"fill":{"linear":0,"stops":["#545a68","#2a2e38"]}},
            {"use":"nail","args":{"x":69,"y":14,"r":3}},{"use":"nail","args":{"x":69,"y":46,"r":3}},{"use":"nail","args":{"x":451,"y":14,"r":3}},{"use":"nail","args":{"x":451,"y":46,"r":3}}]
HOOK_AT=(300,22)
def hookOnBeam(): return g(art_hook(),x=HOOK_AT[0],y=HOOK_AT[1],scale=2.0,rotation=180)
def ropeDown():
    x,y=HOOK_AT[0],HOOK_AT[1]+34
    d="M%d %d C%d %d %d %d %d %d C%d %d %d %d %d %d"%(x,y,x+16,y+120,x-14,y+260,x+6,y+380,x+16,y+430,x+30,y+470,x+60,y+484)
    return g([{"path":d,"stroke":{"color":"#2a1c10","width":13,"cap":"round"},"fill":"none"},
              {"path":d,"stroke":{"color":"#cdb383","width":9,"cap":"round"},"fill":"none"},
              {"path":d,"stroke":{"color":"#f2e4c4","width":2},"fill":"none","opacity":0.5},
              {"ellipse":[x-12,y-6,24,18],"fill":"#cdb383","stroke":{"color":"#2a1c10","width":2}},
              {"path":"M%d %d q-10 18 -4 30 M%d %d q8 16 2 28"%(x-4,y+8,x+6,y+8),"stroke":{"color":"#cdb383","width":6,"cap":"round"},"fill":"none"}])
sym("l1Beam",[g(beamArt())])
sym("l1BeamHooked",[g(beamArt()),hookOnBeam()])
sym("l1BeamTied",[g(beamArt()),ropeDown(),hookOnBeam()])
sym("l1Bat",[
    g([{"rect":[300,100,680,24],"fill":{"linear":90,"stops":["#717888","#3a3f4b"]}}]),
    inst("l1BatBig",name="bat1",x=640,y=210,span=[1,2]),g([{"path":"M560 250 q-40 -30 -70 0 M720 250 q40 -30 70 0","stroke":{"color":"#1a1410","width":10},"fill":"none"}],span=2,ignorePointer=True),
    inst("l1BatBigSpread",x=640,y=150,span=3),inst("l1BatBigSpread",x=1000,y=60,span=4,scale=0.6),
    inst("l1Beam",x=380,y=40,span=[1,4]),
    inst("l1Beam",name="drag",x=380,y=40,span=5),
    inst("l1BeamHooked",name="objwd",x=380,y=40,span=6),
    inst("l1BeamTied",name="objwd1",x=380,y=40,span=7),
    inst("l1BeamTied",x=380,y=40,span=8)],frames=8,rest=True)
# s19: the key box under the sleeping bat
sym("l1KeyBoxLock",[g([{"rect":[0,0,90,90],"radius":10,"fill":"#b88a3a","stroke":{"color":"#7a5a22","width":3}},{"circle":[45,36,12],"fill":"#1a1008"},{"rect":[40,40,10,30],"fill":"#1a1008"}])])
sym("l1KeyBox",[g(keyBox(1),scale=3.6,span=[1,2]),inst("l1KeyBoxLock",name="boxkey",x=171,y=135,span=1),
    g(keyBox(4),scale=3.6,span=3),inst("l1Pick16",name="object16",x=216,y=180,span=3)],frames=3,rest=True)
sym("l1SleepBat",[g(batArt(30,30,False),scale=2.2,span=[1,2])],frames=2,rest=True)
# s20, s21: the loose brackets of the grille
def bracketClip(name, tname, wname):
    return sym(name,[g(bracketArt(1),scale=3,span=[1,4]),
        inst("l1BracketBolt",name=tname,x=384,y=309,span=1),
        g(art_wrench(),x=390,y=310,scale=2.5,span=3),g(art_wrench(),x=390,y=280,scale=2.5,rotation=-30,span=4),
        g(bracketArt(6),scale=3,span=5),inst("l1Pick16",name=wname,x=420,y=330,span=5)],frames=5,rest=True)
sym("l1BracketBolt",[g([{"circle":[0,0,40],"fill":{"radial":True,"stops":["#963a2b90","#963a2b00"]}},{"circle":[0,0,16],"fill":"#2a2e38","stroke":{"color":"#8f96a6","width":3}}])])
bracketClip("l1Bracket1","sold1","swd2"); bracketClip("l1Bracket2","sold2","swd1")
# s23: the way out
def outside(w,h):
    # the way out: the open door shows the moonlit country beyond, a path running off to the hills
    x0,y0,x1=w*0.08,w*0.08,w*0.92; ww=x1-x0
    sh=[{"rect":[x0,y0,ww,h-y0],"fill":{"linear":90,"stops":[[0,"#0d1a30"],[0.55,"#2a4262"],[0.75,"#4a6a8a"],[1,"#1e3040"]]}},
        {"circle":[x0+ww*0.74,y0+90,64],"fill":{"radial":True,"stops":["#f2e4c460","#f2e4c400"]}},
        {"circle":[x0+ww*0.74,y0+90,24],"fill":"#f6ecd4"},{"circle":[x0+ww*0.74-8,y0+84,5],"fill":"#d8cfb8","opacity":0.7}]
    for i in range(14):
        sx=x0+8+(i*67)%int(ww-16); sy=y0+12+(i*41)%260
        sh.append({"circle":[sx,sy,1.2+(i%3)*0.5],"fill":"#fff1c8","opacity":0.5+0.1*(i%4)})
    hy=y0+(h-y0)*0.66
    sh+=[{"path":"M%.0f %.0f Q%.0f %.0f %.0f %.0f T%.0f %.0f V%.0f H%.0f Z"%(x0,hy,x0+ww*0.3,hy-50,x0+ww*0.55,hy-20,x1,hy-36,h,x0),"fill":"#22384c"},
         {"path":"M%.0f %.0f Q%.0f %.0f %.0f %.0f T%.0f %.0f V%.0f H%.0f Z"%(x0,hy+40,x0+ww*0.4,hy+10,x0+ww*0.7,hy+34,x1,hy+20,h,x0),"fill":"#1a2c24"},
         {"path":"M%.0f %.0f L%.0f %.0f L%.0f %.0f L%.0f %.0f Z"%(x0+ww*0.3,h,x0+ww*0.7,h,x0+ww*0.53,hy+30,x0+ww*0.49,hy+30),"fill":{"linear":90,"stops":["#8a9ab040","#b8c8e8a0"]}},
         {"path":"M%.0f %.0f V%.0f"%(x0+ww*0.18,hy+60,hy-30),"stroke":{"color":"#0f1a14","width":7},"fill":"none"},
         {"circle":[x0+ww*0.18,hy-46,26],"fill":"#0f1a14"},{"circle":[x0+ww*0.18-18,hy-28,18],"fill":"#0f1a14"},{"circle":[x0+ww*0.18+16,hy-30,20],"fill":"#0f1a14"},
         {"path":"M%.0f %.0f h6 v14 h-6 z M%.0f %.0f h4 v10 h-4 z"%(x0+ww*0.83,hy-2,x0+ww*0.88,hy+2),"fill":"#ffd27a"},
         {"path":"M%.0f %.0f l14 -12 l14 12 z"%(x0+ww*0.81,hy-2),"fill":"#14202a"}]
    for i in range(8):
        gx=x0+10+i*ww/8
        sh.append({"path":"M%.0f %.0f l-3 -12 M%.0f %.0f l4 -10"%(gx,h-4,gx+8,h-6),"stroke":{"color":"#2f4a3a","width":2},"fill":"none"})
    # the leaf swung into the room, and moonlight spilling over the sill
    sh+=[{"polygon":[x0,y0,w*0.28,y0+h*0.04,w*0.28,h*0.975,x0,h],"fill":{"linear":[x0,0,w*0.28,0],"stops":["#3a2416","#1e120a"]}},
         {"path":"M%.0f %.0f L%.0f %.0f M%.0f %.0f L%.0f %.0f"%(x0,h*0.2,w*0.28,h*0.21,x0,h*0.78,w*0.28,h*0.775),"stroke":{"color":"#3a3f4b","width":10},"fill":"none"},
         {"polygon":[w*0.28,y0+h*0.04,w*0.3,y0+h*0.045,w*0.3,h*0.97,w*0.28,h*0.975],"fill":"#6b4429"},
         {"polygon":[x0+ww*0.25,h,x1,h,x1+70,h+44,x0+ww*0.1,h+44],"fill":"#b8c8e8","opacity":0.22,"blur":6}]
    return sh
sym("l1DoorHole",[g([{"rect":[0,0,70,90],"radius":10,"fill":"#b88a3a","stroke":{"color":"#7a5a22","width":3}},{"circle":[35,36,11],"fill":"#1a1008"},{"rect":[30,40,10,30],"fill":"#1a1008"}])])
sym("l1FinalDoor",[inst("door",args={"w":360,"h":600,"wood":"#4a2e1c"},span=[1,2]),inst("l1DoorHole",name="finaldrhl",x=145,y=300,span=1),
    g(art_key(big=True),x=180,y=330,scale=1.7,span=2),
    g(outside(360,600)+[{"use":"doorFrame","args":{"w":360,"h":600,"wood":"#4a2e1c"}}],span=3)],frames=3,rest=True)
roomBack("l1BackS23","#545a68",0.5,"#4a2e1c","boards",sz=1.2)
room("s23","l1BackS23",inst("l1FinalDoor",name="finaldoor",x=460,y=60),inst("candle",args={"h":80},x=300,y=420),inst("candle",args={"h":80},x=940,y=420),
     glows=[glow(320,434,200,0.45),glow(960,434,200,0.45)])

exec(open(HERE + '/rooms.py').read())
#!/usr/bin/env python3
"""Writes the demo airport: its maps, stands and sector files, and the taxi
tracks of the demo traffic.

The airport is invented. It is laid out here in metres east (x) and north (y)
of the reference point, so that the maps, the stands, the sector file and the
traffic agree with each other; run this script after changing the layout:

    python3 examples/demo/make_airport.py            # writes the three files
    python3 examples/demo/make_airport.py --tracks   # prints the target tracks

The tracks are pasted into scenario.json by hand (its other entries are kept
as they are written there).
"""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ICAO = "EHAM"
AIRPORT_NAME = "EHAM Amsterdam"
REF_LAT = 52 + 18 / 60 + 31 / 3600  # N052.18.31
REF_LON = 4 + 45 / 60 + 50 / 3600  # E004.45.50
METRES_PER_DEGREE = 111195.0


def geo(x, y):
    """Latitude and longitude of a point x metres east and y metres north of
    the reference point."""
    lat = REF_LAT + y / METRES_PER_DEGREE
    lon = REF_LON + x / (METRES_PER_DEGREE * math.cos(math.radians(REF_LAT)))
    return lat, lon


def ll(x, y, sep=":"):
    lat, lon = geo(x, y)
    return f"{lat:.6f}{sep}{lon:.6f}"


def dms(value, positive, negative):
    hemisphere = positive if value >= 0 else negative
    value = abs(value)
    degrees = int(value)
    minutes = int((value - degrees) * 60)
    seconds = ((value - degrees) * 60 - minutes) * 60
    return f"{hemisphere}{degrees:03d}.{minutes:02d}.{seconds:06.3f}"


def sct(x, y):
    lat, lon = geo(x, y)
    return f"{dms(lat, 'N', 'S')} {dms(lon, 'E', 'W')}"


# ---------------------------------------------------------------- layout
RUNWAY_WIDTH = 45
TAXIWAY_WIDTH = 23
# Runways: designators, thresholds of end 1 and end 2, true headings.
RUNWAYS = [
    ("18R", "36L", (-1100, 1300), (-1100, -850), 180, 360),
    ("09", "27", (-450, -1050), (1700, -1050), 90, 270),
]
# Taxiways: name, centre line points, where to write the name.
TAXIWAYS = [
    ("A", [(-900, 1300), (-900, -850)], [(-872, 900), (-872, -600)]),
    ("A1", [(-1100, 1300), (-900, 1300)], [(-960, 1328)]),
    ("A2", [(-1100, 500), (-900, 500)], [(-960, 528)]),
    ("A3", [(-1100, -100), (-900, -350)], [(-972, -195)]),
    ("A4", [(-1100, -850), (-900, -850)], [(-960, -822)]),
    ("B", [(-900, -850), (1700, -850)], [(-100, -822), (1300, -822)]),
    ("B1", [(1700, -850), (1700, -1050)], [(1728, -900)]),
    ("B2", [(800, -850), (800, -1050)], [(828, -900)]),
    ("B3", [(300, -850), (300, -1050)], [(328, -900)]),
    ("B4", [(-450, -850), (-450, -1050)], [(-422, -900)]),
    ("C", [(-900, 260), (1000, 260)], [(-700, 288), (760, 288)]),
    ("D", [(-900, -40), (1000, -40)], [(-700, -12), (760, -12)]),
    ("E", [(1000, 260), (1000, -850)], [(1028, -500)]),
    ("K", [(-200, -40), (-200, -850)], [(-172, -500)]),
]
# Holding points: name, position on the taxiway centre line, and whether the
# taxiway runs east-west (the stop line then runs north-south).
HOLDING_POINTS = [
    ("A1", (-1010, 1300), True), ("A2", (-1010, 500), True),
    ("A3", (-1005, -220), True), ("A4", (-1010, -850), True),
    ("B1", (1700, -960), False), ("B2", (800, -960), False),
    ("B3", (300, -960), False), ("B4", (-450, -960), False),
]
TERMINAL = [(-520, 400), (520, 400), (520, 500), (-520, 500)]
PIER = [(-400, 95), (400, 95), (400, 125), (-400, 125)]
TOWER = [(620, 420), (660, 420), (660, 460), (620, 460)]
APRON = [(-560, -80), (1020, -80), (1020, 400), (-560, 400)]


class Stand:
    def __init__(self, name, x, y, heading, radius, code, lead_from):
        self.name, self.x, self.y = name, x, y
        self.heading, self.radius, self.code = heading, radius, code
        self.lead_from = lead_from  # point on the taxilane the lead-in line starts at


STANDS = []
for i in range(12):  # A stands: nose in to the terminal, from taxilane C
    x = -440 + 80 * i
    STANDS.append(Stand(f"A{i + 1}", x, 350, 0, 25, ("C",), (x, 260)))
for i in range(12):  # B stands: nose in to the pier, from taxilane C
    x = -440 + 80 * i
    STANDS.append(Stand(f"B{i + 1}", x, 170, 180, 25, ("C",), (x, 260)))
for i in range(8):  # C stands: the larger ones south of the pier, from taxilane D
    x = -315 + 90 * i
    STANDS.append(Stand(f"C{i + 1}", x, 45, 0, 35, ("C", "E"), (x, -40)))
STAND = {s.name: s for s in STANDS}


# ---------------------------------------------------------------- files
def rect_along(p, q, width, extend):
    """Corners of a strip of the given width along p-q, extended at both ends."""
    (x1, y1), (x2, y2) = p, q
    length = math.hypot(x2 - x1, y2 - y1)
    ux, uy = (x2 - x1) / length, (y2 - y1) / length
    nx, ny = -uy * width / 2, ux * width / 2
    x1, y1 = x1 - ux * extend, y1 - uy * extend
    x2, y2 = x2 + ux * extend, y2 + uy * extend
    return [(x1 + nx, y1 + ny), (x2 + nx, y2 + ny), (x2 - nx, y2 - ny), (x1 - nx, y1 - ny)]


def region(lines, corners, draw="REGION_FILLONLY"):
    lines.append(f"  COORDTYPE:OTHER:{draw}")
    for x, y in corners:
        lines.append("  " + ll(x, y, " "))


def seg(lines, p, q):
    lines.append(f"  LINE:{ll(*p)}:{ll(*q)}")


def runway_markings(lines, p1, p2):
    """Edge lines, centre line, threshold bars, aiming points and designators."""
    (x1, y1), (x2, y2) = p1, p2
    length = math.hypot(x2 - x1, y2 - y1)
    ux, uy = (x2 - x1) / length, (y2 - y1) / length
    nx, ny = -uy, ux

    def at(along, across):
        return (x1 + ux * along + nx * across, y1 + uy * along + ny * across)

    lines.append("  COLOR:RunwayMark")
    lines.append("  STYLE:SOLID:1")
    for side in (-20, 20):
        seg(lines, at(0, side), at(length, side))
    lines.append("  STYLE:Centre:1")
    seg(lines, at(60, 0), at(length - 60, 0))
    lines.append("  STYLE:SOLID:2")
    for along, sign in ((6, 1), (length - 6, -1)):
        for k in range(-3, 4):
            if k == 0:
                continue
            across = k * 5.5
            seg(lines, at(along, across), at(along + sign * 30, across))
    lines.append("  COLOR:RunwayMark:RunwayMark")
    for along in (300, length - 300 - 60):
        for across in (-12, 12):
            region(lines, rect_along(at(along, across), at(along + 60, across), 8, 0))


def maps_file():
    out = ["//VERSION:demo-2",
           "; Maps of the demo airport, written by make_airport.py: an invented",
           "; airport with two runways, taxiways A to K, a terminal with a pier and",
           "; 32 stands (A1-A12, B1-B12, C1-C8).",
           "COLORDEF:Apron:78:78:82",
           "",
           "MAP:Stand closures",
           "  FOLDER:Apron|Works",
           f"  BLOCKS:{ICAO}:C8",
           "",
           "MAP:Runway 09 closed",
           "  FOLDER:Runways",
           f"  RWYCLOSEDARR:{ICAO}:09",
           f"  RWYCLOSEDDEP:{ICAO}:09",
           "  COLOR:RunwayMark:RunwayMark",
           f"  RWY_XS/X/100:{ll(-800, -1050)}:{ll(1700, -1050)}:35:0:0:0.27",
           "",
           "; The airport picture: grass, aprons and buildings, runways with their",
           "; markings and arrows, taxiways with centre lines and names, holding",
           "; points, stands (coloured by their state), lights and names.",
           "COLORDEF:Grass:28:52:28",
           "COLORDEF:Runway:72:72:72",
           "COLORDEF:RunwayMark:235:235:235",
           "COLORDEF:Taxiway:84:84:84",
           "COLORDEF:Building:70:86:110",
           "COLORDEF:BuildingEdge:150:170:200",
           "COLORDEF:TaxiLine:230:190:0",
           "COLORDEF:LeadIn:200:170:40",
           "COLORDEF:Light:40:220:90",
           "COLORDEF:Hold:230:60:40",
           "COLORDEF:Name:210:210:210",
           "COLORDEF:TaxiName:240:210:60",
           "COLORDEF:StandFree:40:140:70",
           "COLORDEF:StandBusy:190:60:50",
           "COLORDEF:StandLine:200:200:200",
           "LINESTYLEDEF:Centre:SOLID:-:12,8",
           "SYMBOLDEF:Light",
           "ELLIPSE:0:0:1",
           "SYMBOLDEF:Stand",
           "MOVETO:-3:0",
           "LINETO:4:0",
           "MOVETO:0:-3",
           "LINETO:0:4",
           "DEFAULT_GLOBAL",
           ""]

    out += ["MAP:Grass:GT2", "  FOLDER:Airport", "  ACTIVE:1", "  COLOR:Grass:Grass"]
    region(out, [(-2600, 2100), (3300, 2100), (3300, -2000), (-2600, -2000)])
    out.append("")

    out += ["MAP:Aprons and buildings:GT2", "  FOLDER:Airport", "  LAYER:2", "  ACTIVE:1",
            "  COLOR:Apron:Apron"]
    region(out, APRON)
    out.append("  COLOR:BuildingEdge:Building")
    for building in (TERMINAL, PIER, TOWER):
        region(out, building, "REGION")
    out.append("")

    out += ["MAP:Runways:GT2", "  FOLDER:Airport", "  LAYER:2", "  ACTIVE:1",
            "  COLOR:Runway:Runway"]
    for _, _, p1, p2, _, _ in RUNWAYS:
        out.append(f"  RWY_AREA:{ll(*p1)}:{ll(*p2)}:{RUNWAY_WIDTH}")
    for _, _, p1, p2, _, _ in RUNWAYS:
        runway_markings(out, p1, p2)
    out.append("")

    for end1, end2, p1, p2, _, _ in RUNWAYS:
        for name, start, end in ((end1, p1, p2), (end2, p2, p1)):
            out += [f"MAP:Arrows {name}:GT2", "  FOLDER:Airport|Runway arrows", "  LAYER:3",
                    f"  RWY_ARROWS:{ICAO}{name}:{ll(*start)}:{ll(*end)}:30:0:0:0.12", ""]

    out += ["MAP:Taxiways:GT2", "  FOLDER:Airport", "  LAYER:2", "  ACTIVE:1",
            "  COLOR:Taxiway:Taxiway"]
    for _, points, _ in TAXIWAYS:
        for p, q in zip(points, points[1:]):
            region(out, rect_along(p, q, TAXIWAY_WIDTH, TAXIWAY_WIDTH / 2))
    out.append("")

    out += ["MAP:Taxiway centre lines:GT2", "  FOLDER:Airport", "  LAYER:3", "  ACTIVE:1",
            "  COLOR:TaxiLine", "  STYLE:SOLID:1"]
    for _, points, _ in TAXIWAYS:
        for p, q in zip(points, points[1:]):
            seg(out, p, q)
    out.append("  COLOR:LeadIn")
    for stand in STANDS:
        seg(out, stand.lead_from, (stand.x, stand.y))
    out.append("")

    out += ["MAP:Taxiway lights:G2", "  FOLDER:Airport|Lights", "  LAYER:4", "  ACTIVE:1",
            "  COLOR:Light:Light"]
    for y in range(1150, -850, -150):
        out.append(f"  SYMBOL:Light:{ll(-900, y)}")
    for x in range(-750, 1700, 150):
        out.append(f"  SYMBOL:Light:{ll(x, -850)}")
    out.append("")

    out += ["MAP:Holding points:GT2", "  FOLDER:Airport", "  LAYER:4", "  ACTIVE:1",
            "  COLOR:Hold", "  STYLE:SOLID:2"]
    for name, (x, y), east_west in HOLDING_POINTS:
        half = TAXIWAY_WIDTH / 2 + 4
        for d in (-3, 3):
            if east_west:
                seg(out, (x + d, y - half), (x + d, y + half))
            else:
                seg(out, (x - half, y + d), (x + half, y + d))
    out.append("  FONTSIZE:=:9")
    for name, (x, y), east_west in HOLDING_POINTS:
        tx, ty = (x, y - 30) if east_west else (x - 32, y)
        out.append(f"  TEXT:{ll(tx, ty)}:{name}")
    out.append("")

    for stand in STANDS:
        half_w = stand.radius * 0.75
        half_l = stand.radius * 0.85
        box = [(stand.x - half_w, stand.y - half_l), (stand.x + half_w, stand.y - half_l),
               (stand.x + half_w, stand.y + half_l), (stand.x - half_w, stand.y + half_l)]
        for state, rule, colour in (("occupied", f"{ICAO}/{stand.name}", "StandBusy"),
                                    ("free", f"*:{ICAO}/{stand.name}", "StandFree")):
            out += [f"MAP:Stand {stand.name} {state}:GT2", "  FOLDER:Apron|Stand states",
                    "  LAYER:4", f"  ACTIVE:STAND:OCCUPIED:{rule}", f"  COLOR:{colour}"]
            region(out, box, "POLYGON")
            out.append("")

    out += ["MAP:Stands:GT2", "  FOLDER:Apron", "  LAYER:5", "  ACTIVE:1",
            "  COLOR:StandLine", "  FONTSIZE:=:9"]
    for stand in STANDS:
        # The name sits at the stand's nose end, away from the taxilane.
        dy = -7 if stand.heading == 0 else 14
        out.append(f"  SYMBOL/C:Stand:{ll(stand.x, stand.y)}:{stand.name}:0:{dy}")
    out.append("")

    out += ["MAP:Names:GT2", "  FOLDER:Airport", "  LAYER:5", "  ACTIVE:1",
            "  COLOR:Name", "  FONTSTYLE:700:0:0:0"]
    for end1, end2, (x1, y1), (x2, y2), h1, _ in RUNWAYS:
        length = math.hypot(x2 - x1, y2 - y1)
        ux, uy = (x2 - x1) / length, (y2 - y1) / length
        out.append(f"  TEXT/C:{ll(x1 - ux * 70, y1 - uy * 70)}:{end1}")
        out.append(f"  TEXT/C:{ll(x2 + ux * 70, y2 + uy * 70)}:{end2}")
    out.append("  TEXT/C:" + ll(0, 450) + ":TERMINAL")
    out.append("  FONTSIZE:-:2")
    out.append("  FONTSTYLE:0")
    out.append("  TEXT/C:" + ll(0, 110) + ":PIER")
    out.append("  TEXT/C:" + ll(640, 490) + ":TWR")
    out.append("  TEXT/L:" + ll(560, 330) + ":NORTH APRON")
    out.append("  TEXT/L:" + ll(420, 20) + ":SOUTH APRON")
    out.append("  COLOR:TaxiName")
    for name, _, places in TAXIWAYS:
        for x, y in places:
            out.append(f"  TEXT/C:{ll(x, y)}:{name}")
    out.append("")

    out += ["; What the approach windows show around the airport: the coast, the",
            "; airport's boundary and the approach fixes.",
            "COLORDEF:Coast:70:110:150",
            "",
            "MAP:Approach area:A",
            "  FOLDER:Approach",
            "  ACTIVE:1",
            "  COLOR:Coast",
            "  COORDTYPE:OTHER:POLYLINE",
            "  52.9500 4.7200", "  52.7000 4.6400", "  52.4600 4.5600",
            "  52.3000 4.4800", "  52.1000 4.3100", "  51.9500 4.1000",
            "  COLOR:Grass",
            "  COORDTYPE:OTHER:POLYLINE"]
    for x, y in [(-2600, 2100), (3300, 2100), (3300, -2000), (-2600, -2000), (-2600, 2100)]:
        out.append("  " + ll(x, y, " "))
    out += ["  COLOR:Name",
            "  TEXT:52.5117:5.5667:ARTIP",
            "  TEXT:52.1190:4.3700:RIVER",
            "  TEXT:52.5560:4.2470:SUGOL"]
    return "\n".join(out) + "\n"


def stands_file():
    out = ["// Stands of the demo airport, written by make_airport.py: A1-A12 at the",
           "// terminal and B1-B12 at the pier take aircraft up to code C, C1-C8",
           "// south of the pier also take the larger ones."]
    for stand in STANDS:
        lat, lon = geo(stand.x, stand.y)
        out.append(f"STAND:{ICAO}:{stand.name}:{lat:+.6f}:{lon:+.6f}:{stand.radius}")
        out.append(f"HEADING:{stand.heading}")
        out.append("CODE:" + ":".join(stand.code))
    return "\n".join(out) + "\n"


def sector_file():
    out = ["; The demo airport: its reference point, runways and a fix.",
           "[AIRPORT]",
           f"{ICAO} 118.100 {sct(0, 0)} C",
           "",
           "[RUNWAY]"]
    for end1, end2, p1, p2, h1, h2 in RUNWAYS:
        out.append(f"{end1} {end2} {h1:03d} {h2:03d} {sct(*p1)} {sct(*p2)} {AIRPORT_NAME}")
    out += ["", "[FIXES]", "ARTIP N052.30.42.000 E005.34.00.000"]
    return "\n".join(out) + "\n"


# ---------------------------------------------------------------- traffic
def walk(path, t0, knots, **first):
    """Points along a path of (x, y) at a steady ground speed from second t0;
    the first point carries the given extra values."""
    speed = knots * 1852 / 3600
    t = float(t0)
    points = [(t0, path[0], dict(first, gs=knots))]
    for p, q in zip(path, path[1:]):
        t += math.hypot(q[0] - p[0], q[1] - p[1]) / speed
        points.append((round(t), q, {}))
    return points


def at_stand(name, t=-1, **extra):
    stand = STAND[name]
    return [(t, (stand.x, stand.y), dict(extra, gs=0, hdg=stand.heading))]


def lead_in(name):
    return STAND[name].lead_from


def traffic():
    """Callsign, report interval and points of every target of the demo, in
    the order of the scenario."""
    a4, b1 = STAND["A4"], (1700, -850)
    yield "KLM1234", 1, walk([(-900, -150), (-900, 260), (-300, 260)], -10, 16, squawk="2201")
    yield "DLH45A", 1, [
        (-5, (a4.x, a4.y), {"gs": 0, "hdg": 0, "squawk": "1047"}),
        (8, (a4.x, a4.y), {"gs": 0, "hdg": 0}),
        (36, (a4.x, 262), {"gs": 4, "hdg": 0}),
        (42, (a4.x - 15, 260), {"gs": 3, "hdg": 90}),
        (50, (a4.x - 15, 260), {"gs": 0, "hdg": 90}),
        (60, (a4.x + 60, 260), {"gs": 12, "hdg": 90}),
        (90, (a4.x + 300, 260), {"gs": 15, "hdg": 90})]
    yield "EZY82PF", 2, [
        (-4, (-1100, 1300 + 3600), {"alt": 650, "gs": 140, "squawk": "3321"}),
        (46, (-1100, 1300), {"alt": 50, "gs": 135}),
        (50, (-1100, 1050), {"alt": 0, "gs": 130}),
        (62, (-1100, 350), {"gs": 80}),
        (76, (-1100, -100), {"gs": 35}),
        (84, (-1000, -225), {"gs": 25}),
        (89, (-900, -350), {"gs": 20}),
        (94, (-900, -270), {"gs": 18})]
    yield "TRA6012", None, at_stand("C7", squawk="2000", flags=1)
    # The arrival from Paris is still en route, far from the airport.
    yield "AFR1640", 1, [
        (0, None, {"lat": 50.7721, "lon": 3.6894, "alt": 24000, "gs": 420, "squawk": "4712"}),
        (90, None, {"lat": 50.9329, "lon": 3.7982})]
    yield "KLM77C", 1, walk([(550, -850), (800, -850), (800, -1050)], -2, 15, squawk="1052") + [
        (90, (800, -1050), {"gs": 0})]
    yield "AZA110", None, at_stand("A2", squawk="5402")
    yield "IBE3170", None, at_stand("B3", squawk="5402")
    yield "SAS1234", 1, [
        (-2, (1000, 200), {"gs": 45, "squawk": "1053"}),
        (43, (1000, -850), {"gs": 45}),
        (68, (1600, -850), {"gs": 25}),
        (76, (1700, -850), {"gs": 12}),
        (86, (1700, -945), {"gs": 0}),
        (90, (1700, -945), {"gs": 0})]
    yield "TRA5611", 1, [
        (-3, (1700, -1050), {"gs": 0, "hdg": 270, "squawk": "1061"}),
        (2, (1700, -1050), {"gs": 5, "hdg": 270}),
        (10, (1630, -1050), {"gs": 35}),
        (18, (1380, -1050), {"gs": 75}),
        (26, (960, -1050), {"gs": 115}),
        (34, (380, -1050), {"gs": 140}),
        (40, (-120, -1050), {"alt": 150, "gs": 155}),
        (52, (-1100, -1050), {"alt": 800, "gs": 165}),
        (66, (-2300, -1050), {"alt": 1500, "gs": 175}),
        (80, (-3500, -1050), {"alt": 2200, "gs": 180})]
    yield "DLH8AT", 1, walk([(-800, -40), lead_in("C2"), (STAND["C2"].x, STAND["C2"].y)], -5, 16,
                            squawk="2317") + [(90, (STAND["C2"].x, STAND["C2"].y), {"gs": 0})]
    yield "KLM1011", None, at_stand("C5", squawk="2640")
    yield "EZY18HP", None, at_stand("B6", squawk="2231")
    yield "DLH2TM", None, at_stand("A7", squawk="2107")
    yield "KLM1391", 1, walk([(-200, -100), (-200, -850), (100, -850)], -2, 15, squawk="1066")


def target_json(callsign, interval, points):
    rows = []
    for t, position, extra in points:
        point = {"t": t}
        if position:  # metres around the reference point; else lat and lon are in extra
            lat, lon = geo(*position)
            point.update(lat=round(lat, 5), lon=round(lon, 5))
        point.update(extra)
        rows.append(json.dumps(point, separators=(", ", ": ")))
    head = f'{{"callsign": "{callsign}", '
    if interval:
        head += f'"interval": {interval}, '
    return head + '"points": [' + ",\n  ".join(rows) + "]},"


def main():
    if "--tracks" in sys.argv:
        for callsign, interval, points in traffic():
            print(target_json(callsign, interval, points))
        return
    data = os.path.join(HERE, "data")
    with open(os.path.join(data, "AXpluginMaps.txt"), "w", newline="\n") as f:
        f.write(maps_file())
    with open(os.path.join(data, "AXpluginStands.txt"), "w", newline="\n") as f:
        f.write(stands_file())
    with open(os.path.join(HERE, "airport.sct"), "w", newline="\n") as f:
        f.write(sector_file())


if __name__ == "__main__":
    main()

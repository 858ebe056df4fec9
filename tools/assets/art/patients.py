"""The four patients, drawn whole in layout space and cut into the rig's parts.

Each patient is a child lying in bed seen from above, head at the top. Every
part is drawn in the game's 768 x 1024 layout coordinates (y up) onto its own
piece, whose box is placed exactly where the rig puts the sprite: centred on
the part's position (or at its anchor, for the hands), with the size the
manifest gives. Put together at the rig's positions the pieces form one child;
`assemble` does that to check it.

Patients 1, 2 and 4 are girls, patient 3 is a boy.
"""

import math
import os
import re

import cairo

from art import grouped
from common import (OUTLINE, WHITE, RED, PINK, ORANGE, YELLOW, GREEN, MINT, TEAL, SKY, BLUE, NAVY,
                    PURPLE, LILAC, BROWN, DARK, mix, lighter, darker, ellipse, circle, smooth, poly,
                    capsule, fill_stroke, rgb, heart, star, cross)

# Where the rig places each part, per patient 1..4 (layout units).
POS = {
    "body": [(353, 387), (353, 387), (354, 361), (356, 378)],
    "handL": [(310, 557), (310, 557), (310, 543), (316, 557)],
    "handR": [(395, 572), (395, 572), (380, 558), (384, 570)],
    "clothTop": [(354, 495), (354, 495), (352, 480), (354, 495)],
    "clothBottom": [(356, 346), (356, 346), (354, 328), (357, 347)],
    "backHair": [(350, 730), (350, 730), (350, 730), (350, 730)],
    "earL": [(219, 684), (219, 684), (233, 680), (246, 681)],
    "earR": [(478, 682), (478, 682), (467, 682), (450, 679)],
    "face": [(351, 731), (351, 731), (347, 715), (348, 722)],
    "lips": [(352, 625), (352, 625), (350, 609), (352, 624)],
    "whiteL": [(294, 686), (294, 686), (293, 685), (300, 692)],
    "whiteR": [(412, 686), (412, 686), (403, 685), (400, 689)],
    "ballL": [(294, 686), (294, 686), (293, 685), (300, 689)],
    "ballR": [(412, 686), (412, 686), (403, 685), (400, 689)],
    "lidL": [(295, 688), (295, 688), (292, 692), (302, 696)],
    "lidR": [(413, 688), (413, 688), (405, 691), (400, 697)],
    "nose": [(352, 655), (352, 655), (349, 643), (348, 650)],
    "browL": [(292, 732), (292, 732), (286, 736), (296, 732)],
    "browR": [(413, 732), (413, 732), (412, 737), (404, 732)],
    "hair": [(353, 748), (350, 748), (349, 786), (351, 727)],
    # diagnosis room: first clothes and shoes (patients 3 and 4 keep their
    # shoes parked; their pictures are drawn at their feet all the same)
    "cloth": [(352, 439), (352, 439), (350, 398), (358, 416)],
    "shoes": [(355, 166), (355, 166), (354, 140), (356, 158)],
    # dress-up room: where the dress sprite first sits
    "dress": [(347, 416), (347, 416), (347, 358), (347, 358)],
}
# where each dress sits once chosen (dress-up room), per patient and dress 1..5
DRESS_POS = {1: [(347, 416), (342, 417), (347, 416), (343, 422), (347, 416)],
             3: [(347, 358), (347, 358), (347, 358), (347, 358), (347, 351)],
             4: [(345, 409), (343, 414), (344, 412), (343, 418), (349, 413)]}
DRESS_POS[2] = DRESS_POS[1]
DUST = [(427, 540), (335, 510), (333, 447), (279, 527), (352, 469), (353, 362), (398, 332)]
DUST_OVERRIDE = {3: {1: (423, 525)}, 2: {1: (412, 548), 4: (296, 543)}}
ANCHOR = {"handL": (0.92, 0.9), "handR": (0.01, 0.98)}
# The X-ray picture's centre and the broken bone's pieces, per patient, as
# the fracture room places them; the left upper arm is drawn through them.
XRAY_POS = [(354, 524), (349, 520), (351, 511), (353, 514)]
BONE_UPPER = [(287, 543), (287, 543), (286, 515), (294, 545)]
JOINT = [(280, 530), (280, 530), (277, 511), (288, 525)]
BONE_LOWER = [(275, 518), (275, 518), (266, 500), (281, 519)]

# Looks of each patient.
LOOK = {
    1: dict(skin=(1.0, 0.86, 0.74), hair=(0.55, 0.33, 0.18), iris=(0.35, 0.55, 0.25), top=PINK,
            bottom=PURPLE, pyjama=SKY, girl=True, style="pigtails", accent=(0.98, 0.40, 0.60)),
    2: dict(skin=(0.93, 0.74, 0.58), hair=(0.16, 0.13, 0.15), iris=(0.40, 0.25, 0.12), top=YELLOW,
            bottom=BLUE, pyjama=MINT, girl=True, style="bob", accent=RED),
    3: dict(skin=(1.0, 0.85, 0.72), hair=(0.93, 0.52, 0.18), iris=(0.25, 0.45, 0.80), top=BLUE,
            bottom=NAVY, pyjama=(0.98, 0.75, 0.45), girl=False, style="spiky", accent=GREEN),
    4: dict(skin=(0.66, 0.45, 0.32), hair=(0.24, 0.15, 0.11), iris=(0.22, 0.14, 0.08), top=MINT,
            bottom=(0.90, 0.35, 0.55), pyjama=LILAC, girl=True, style="curls", accent=YELLOW),
}

# Eyelid frames: how far the eye is open (1 wide open, 0 shut) and the lid's
# kind. 1 is the creation picture; 5 the resting eye the blink returns to;
# 5..10 the blink; 13..15 squeezing shut (coughs, winks); 16 a doubtful
# half-lid; 11 and 12 sleepy half-lids.
LID_FRAMES = {1: (1.0, "open"), 2: (0.985, "open"), 3: (0.965, "open"), 4: (0.95, "open"), 5: (0.93, "open"),
              6: (0.66, "open"), 7: (0.48, "open"), 8: (0.30, "open"), 9: (0.14, "open"), 10: (0.0, "shut"),
              11: (0.5, "open"), 12: (0.32, "open"), 13: (0.3, "squint"), 14: (0.12, "squint"),
              15: (0.0, "squeeze"), 16: (0.52, "slant")}


class Geo:
    """Everything about one patient's shape, in layout coordinates."""

    def __init__(self, c):
        self.c = c
        i = c - 1
        self.look = LOOK[c]
        self.p = {k: v[i] for k, v in POS.items()}
        fx, fy = self.p["face"]
        lips_y = self.p["lips"][1]
        ear_gap = self.p["earR"][0] - self.p["earL"][0]
        self.face_rx = ear_gap * 0.47
        chin = lips_y - 35
        self.face_ry = {1: 136, 2: 136, 3: 132, 4: 128}[c]
        self.face_c = (fx, chin + self.face_ry)
        wl, wr = self.p["whiteL"], self.p["whiteR"]
        self.eye_rx = min(29.0, (wr[0] - wl[0]) * 0.245)
        self.eye_ry = self.eye_rx * 1.18
        bx, by = self.p["body"]
        self.body = (bx, by)
        # shoulders sit just under the hands' pivots
        self.shoulder_y = (self.p["handL"][1] + self.p["handR"][1]) / 2 + 2
        self.hip_y = by - 42
        self.ankle_y = by - 222
        # arms: from the humerus through the broken bone's pieces (left) and
        # mirrored on the right, ending in the hands at the bottom of each box
        jx, jy = JOINT[i]
        lean = 0.42  # the upper arm's slant, dx per dy, matching the X-ray bone pictures
        sy_l = self.p["handL"][1]
        self.arm_l = [(jx + lean * (sy_l - 4 - jy), sy_l - 4)]
        self.arm_l.append((jx - lean * (jy - (sy_l - 105)), sy_l - 105))
        w, h = HAND_SIZE[c]
        hl_left = self.p["handL"][0] - 0.92 * w
        hl_bottom = self.p["handL"][1] - 0.9 * h
        self.arm_l.append((hl_left + 30, hl_bottom + 26))
        rx0, ry0 = self.p["handR"]
        hr_left = rx0 - 0.01 * w
        hr_bottom = ry0 - 0.98 * h
        self.arm_r = [(rx0 + 20, ry0 - 17), (rx0 + 16 + (w - 40) * 0.55, ry0 - 12 - (h - 40) * 0.5),
                      (hr_left + w - 30, hr_bottom + 26)]


HAND_SIZE = {1: (120, 208), 2: (140, 230), 3: (134, 238), 4: (138, 230)}


# ----------------------------------------------------------------------------
# part painters; each draws in layout coordinates

def paint_body(ctx, g):
    bx, by = g.body
    skin = g.look["skin"]
    sy, hy, ay = g.shoulder_y, g.hip_y, g.ankle_y
    # neck
    capsule(ctx, bx, sy - 10, bx, g.face_c[1] - g.face_ry + 30, 21)
    fill_stroke(ctx, skin)
    # legs
    for dx in (-31, 31):
        capsule(ctx, bx + dx * 0.9, hy + 10, bx + dx, ay, 24)
        fill_stroke(ctx, skin)
        ellipse(ctx, bx + dx * 1.1, ay - 20, 26, 24)
        fill_stroke(ctx, skin)
        # toes
        for k in range(4):
            circle(ctx, bx + dx * 1.1 + (k - 1.5) * 9 * (1 if dx > 0 else -1), ay - 36, 6)
            fill_stroke(ctx, lighter(skin, 0.1), OUTLINE, 2)
    # torso
    smooth(ctx, [(bx - 62, sy), (bx, sy + 10), (bx + 62, sy), (bx + 60, sy - 60), (bx + 52, hy + 20),
                 (bx + 56, hy - 10), (bx, hy - 22), (bx - 56, hy - 10), (bx - 52, hy + 20), (bx - 60, sy - 60)])
    fill_stroke(ctx, skin)
    ellipse(ctx, bx, (sy + hy) / 2 - 20, 4, 5)
    fill_stroke(ctx, darker(skin, 0.2), None)


def paint_arm(ctx, g, side):
    pts = g.arm_l if side == "L" else g.arm_r
    skin = g.look["skin"]
    (x0, y0), (x1, y1), (x2, y2) = pts
    capsule(ctx, x0, y0, x1, y1, 19)
    fill_stroke(ctx, skin)
    capsule(ctx, x1, y1, x2, y2 + 14, 16)
    fill_stroke(ctx, skin)
    # hand: palm and a thumb pointing towards the body
    ellipse(ctx, x2, y2, 22, 24)
    fill_stroke(ctx, skin)
    tx = x2 + (14 if side == "L" else -14)
    ellipse(ctx, tx, y2 + 10, 8, 12, 0.5 if side == "L" else -0.5)
    fill_stroke(ctx, skin)
    for k in (-1, 0, 1):
        ctx.move_to(x2 + k * 8, y2 - 10)
        ctx.line_to(x2 + k * 8, y2 - 20)
    rgb(ctx, darker(skin, 0.35))
    ctx.set_line_width(2.5)
    ctx.stroke()


def _shirt_path(ctx, g, bottom_y, sleeve=True, flare=0):
    bx, by = g.body
    sy = g.shoulder_y
    (lx0, ly0), (lx1, ly1), _ = g.arm_l
    (rx0, ry0), (rx1, ry1), _ = g.arm_r
    # sleeves reach a third of the way down the upper arm
    lsx, lsy = lx0 + (lx1 - lx0) * 0.18, ly0 + (ly1 - ly0) * 0.18
    rsx, rsy = rx0 + (rx1 - rx0) * 0.3, ry0 + (ry1 - ry0) * 0.3
    pts = [(bx - 26, sy + 14), (bx, sy + 2), (bx + 26, sy + 14), (bx + 64, sy + 6)]
    if sleeve:
        pts += [(rsx + 26, rsy + 8), (rsx + 14, rsy - 16), (bx + 60, sy - 50)]
    pts += [(bx + 58 + flare, bottom_y + 8), (bx, bottom_y - 4), (bx - 58 - flare, bottom_y + 8)]
    if sleeve:
        pts += [(bx - 60, sy - 50), (lsx - 16, lsy - 16), (lsx - 26, lsy + 10)]
    pts += [(bx - 64, sy + 6)]
    smooth(ctx, pts, tension=0.35)


def paint_cloth_top(ctx, g):
    col = g.look["top"]
    _shirt_path(ctx, g, g.hip_y + 70)
    fill_stroke(ctx, col)
    bx, _ = g.body
    sy = g.shoulder_y
    # collar and a friendly motif on the chest
    ellipse(ctx, bx, sy + 6, 24, 12)
    fill_stroke(ctx, lighter(col, 0.5))
    if g.c == 1:      # a heart
        ctx.save()
        ctx.translate(bx, sy - 62)
        ctx.scale(1, -1)
        heart(ctx, 0, 0, 14)
        ctx.restore()
        fill_stroke(ctx, WHITE, OUTLINE, 2.5)
    elif g.c == 2:    # stripes and a flower
        ctx.save()
        _shirt_path(ctx, g, g.hip_y + 70)
        ctx.clip()
        for y in range(int(g.hip_y + 60), int(sy), 26):
            ctx.rectangle(bx - 120, y, 240, 9)
        rgb(ctx, WHITE, 0.45)
        ctx.fill()
        ctx.restore()
        for a in range(5):
            circle(ctx, bx + 9 * math.cos(a * 1.2566), sy - 62 + 9 * math.sin(a * 1.2566), 7)
            fill_stroke(ctx, PINK, OUTLINE, 2)
        circle(ctx, bx, sy - 62, 5)
        fill_stroke(ctx, ORANGE, OUTLINE, 2)
    elif g.c == 3:    # a star
        star(ctx, bx, sy - 62, 20, 9, rot=math.pi / 2)
        fill_stroke(ctx, YELLOW, OUTLINE, 2.5)
    else:             # a little rainbow
        for i, c in enumerate((RED, ORANGE, YELLOW, GREEN, BLUE)):
            ctx.arc(bx, sy - 76, 24 - i * 4, 0, math.pi)
            rgb(ctx, c)
            ctx.set_line_width(4)
            ctx.stroke()


def paint_cloth_bottom(ctx, g):
    col = g.look["bottom"]
    bx, by = g.body
    top = g.hip_y + 58
    if g.look["girl"]:
        # a skirt that flares out to the knees
        smooth(ctx, [(bx - 56, top), (bx, top + 6), (bx + 56, top), (bx + 70, top - 80), (bx + 84, top - 150),
                     (bx, top - 162), (bx - 84, top - 150), (bx - 70, top - 80)], tension=0.3)
        fill_stroke(ctx, col)
        if g.c == 2:  # polka dots
            ctx.save()
            smooth(ctx, [(bx - 56, top), (bx, top + 6), (bx + 56, top), (bx + 70, top - 80), (bx + 84, top - 150),
                         (bx, top - 162), (bx - 84, top - 150), (bx - 70, top - 80)], tension=0.3)
            ctx.clip()
            for j, y in enumerate(range(int(top - 20), int(top - 160), -30)):
                for x in range(-90 + (j % 2) * 18, 100, 36):
                    circle(ctx, bx + x, y, 6)
            rgb(ctx, WHITE, 0.8)
            ctx.fill()
            ctx.restore()
        else:         # pleats
            for k in range(-2, 3):
                ctx.move_to(bx + k * 24, top - 10)
                ctx.line_to(bx + k * 32, top - 150)
            rgb(ctx, darker(col, 0.2))
            ctx.set_line_width(3)
            ctx.stroke()
        for k in range(-3, 4):
            circle(ctx, bx + k * 22, top - 152 + abs(k) * 2, 6)
            fill_stroke(ctx, lighter(col, 0.5), None)
    else:
        # shorts
        poly(ctx, [(bx - 56, top), (bx + 56, top), (bx + 64, top - 140), (bx + 6, top - 144), (bx, top - 70),
                   (bx - 6, top - 144), (bx - 64, top - 140)])
        fill_stroke(ctx, col)
        ctx.move_to(bx - 56, top - 16)
        ctx.line_to(bx + 56, top - 16)
        rgb(ctx, darker(col, 0.3))
        ctx.set_line_width(3)
        ctx.stroke()


def paint_pyjama(ctx, g):
    """The patient's first clothes in the diagnosis room: striped pyjamas."""
    col = g.look["pyjama"]
    bx, by = g.body
    ay = g.ankle_y
    # trousers to the ankles
    for dx in (-1, 1):
        poly(ctx, [(bx, g.hip_y + 30), (bx + dx * 58, g.hip_y + 30), (bx + dx * 62, ay + 28),
                   (bx + dx * 6, ay + 28)])
        fill_stroke(ctx, col)
    _shirt_path(ctx, g, g.hip_y - 4)
    fill_stroke(ctx, col)
    # stripes, clipped to the garment
    ctx.save()
    _shirt_path(ctx, g, g.hip_y - 4)
    for dx in (-1, 1):
        poly(ctx, [(bx, g.hip_y + 30), (bx + dx * 58, g.hip_y + 30), (bx + dx * 62, ay + 28),
                   (bx + dx * 6, ay + 28)])
    ctx.clip()
    for y in range(int(ay), int(g.shoulder_y + 30), 22):
        ctx.rectangle(bx - 140, y, 280, 8)
    rgb(ctx, WHITE, 0.55)
    ctx.fill()
    ctx.restore()
    for k in range(4):
        circle(ctx, bx + 4, g.shoulder_y - 30 - k * 34, 5)
        fill_stroke(ctx, WHITE, OUTLINE, 2)


def paint_shoes(ctx, g):
    bx, _ = g.body
    ay = g.ankle_y
    col = g.look["accent"]
    for dx in (-31, 31):
        ellipse(ctx, bx + dx * 1.1, ay - 16, 30, 30)
        fill_stroke(ctx, col)
        ellipse(ctx, bx + dx * 1.1, ay - 26, 18, 14)
        fill_stroke(ctx, lighter(col, 0.6), OUTLINE, 2.5)


def paint_dust(ctx, x, y, k):
    ctx.save()
    ctx.translate(x, y)
    rng = [(0, 0, 16, 11), (-12, 5, 8, 6), (13, -4, 7, 5), (4, 9, 6, 4)]
    for i, (dx, dy, rx, ry) in enumerate(rng):
        ellipse(ctx, dx, dy, rx * (0.9 + 0.1 * ((k + i) % 3)), ry, 0.3 * k)
        rgb(ctx, (0.45, 0.33, 0.22), 0.75 - i * 0.1)
        ctx.fill()
    ctx.restore()


def paint_ear(ctx, g, side):
    x, y = g.p["ear" + side]
    skin = g.look["skin"]
    ellipse(ctx, x, y, 24, 33)
    fill_stroke(ctx, skin)
    ellipse(ctx, x + (-4 if side == "L" else 4), y, 11, 19)
    fill_stroke(ctx, darker(skin, 0.12), darker(skin, 0.35), 2.5)


def paint_face(ctx, g):
    fx, fy = g.face_c
    skin = g.look["skin"]
    ellipse(ctx, fx, fy, g.face_rx, g.face_ry)
    fill_stroke(ctx, skin, OUTLINE, 4.5)
    lx, ly = g.p["lips"]
    for dx in (-1, 1):
        ellipse(ctx, fx + dx * g.face_rx * 0.64, ly + 24, 20, 12)
        rgb(ctx, (1.0, 0.45, 0.5), 0.45)
        ctx.fill()
    if g.c == 4:
        for dx, dy in ((-58, 36), (-68, 28), (-50, 26), (58, 36), (68, 28), (50, 26)):
            circle(ctx, fx + dx, ly + dy, 2.2)
            rgb(ctx, darker(skin, 0.3))
            ctx.fill()


def _eye_ellipse(ctx, g, side, grow=0.0):
    x, y = g.p["white" + side]
    ellipse(ctx, x, y, g.eye_rx + grow, g.eye_ry + grow)


def paint_white(ctx, g, side):
    _eye_ellipse(ctx, g, side)
    fill_stroke(ctx, WHITE, OUTLINE, 3.5)


def paint_eyeball(ctx, g, side):
    x, y = g.p["ball" + side]
    r = g.eye_rx * 0.66
    circle(ctx, x, y, r)
    fill_stroke(ctx, g.look["iris"], darker(g.look["iris"], 0.5), 2)
    circle(ctx, x, y, r * 0.55)
    rgb(ctx, (0.08, 0.06, 0.08))
    ctx.fill()
    circle(ctx, x + r * 0.35, y + r * 0.38, r * 0.28)
    rgb(ctx, WHITE)
    ctx.fill()
    circle(ctx, x - r * 0.35, y - r * 0.35, r * 0.13)
    rgb(ctx, WHITE, 0.8)
    ctx.fill()


def paint_lid(ctx, g, side, frame):
    """Eyelid frame: skin over the eye from the top down, lashes at its edge.

    Round the eye opening the piece carries a soft ring of skin, so that an
    eyeball turned far towards the finger never shows outside the eye white.
    """
    open_f, kind = LID_FRAMES[frame]
    cx, cy = g.p["white" + side]
    rx, ry = g.eye_rx + 2.5, g.eye_ry + 2.5
    skin = g.look["skin"]
    outer = 1 if side == "R" else -1
    # ring of skin outside the eye, fading out
    lx, ly = g.p["lid" + side]
    ring = cairo.RadialGradient(0, 0, 1.0, 0, 0, 1.4)
    ring.add_color_stop_rgba(0, *skin, 1)
    ring.add_color_stop_rgba(1, *skin, 0)
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(rx, ry)
    ctx.new_sub_path()
    ctx.arc(0, 0, 1.4, 0, 2 * math.pi)
    ctx.new_sub_path()
    ctx.arc_negative(0, 0, 1.0, 2 * math.pi, 0)
    ctx.set_source(ring)
    ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    ctx.fill()
    ctx.restore()
    ctx.set_fill_rule(cairo.FILL_RULE_WINDING)

    edge = cy - ry + 2 * ry * open_f  # the lid's lower edge at the middle
    ctx.save()
    if kind in ("squint", "shut", "squeeze"):
        # A squeezed eye is shown over an eye white at the uniform scale (6 %
        # wider than stretched) and with the lid lowered 2 points (coughs), so
        # its skin reaches well past the white's outline.
        ellipse(ctx, cx, cy, rx * 1.1 + 3, ry * 1.1 + 6)
    else:
        ellipse(ctx, cx, cy, rx, ry)
    ctx.clip()
    if kind == "open" and open_f < 0.999:
        sag = 8 * min(1.0, (1 - open_f) * 3)
        ctx.move_to(cx - rx - 2, cy + ry + 4)
        ctx.line_to(cx + rx + 2, cy + ry + 4)
        ctx.line_to(cx + rx + 2, edge + sag * 0.3)
        ctx.curve_to(cx + rx * 0.4, edge - sag, cx - rx * 0.4, edge - sag, cx - rx - 2, edge + sag * 0.3)
        ctx.close_path()
        rgb(ctx, skin)
        ctx.fill()
    elif kind == "slant":
        hi = cy + ry * 0.45
        lo = cy - ry * 0.05
        a, b = (lo, hi) if side == "L" else (hi, lo)
        poly(ctx, [(cx - rx - 2, cy + ry + 4), (cx + rx + 2, cy + ry + 4), (cx + rx + 2, b), (cx - rx - 2, a)])
        rgb(ctx, skin)
        ctx.fill()
    elif kind in ("squint",):
        # the upper lid comes down and the cheek pushes the lower lid up
        top_edge = cy + ry * (0.15 + open_f)
        low_edge = cy - ry * (0.55 - open_f)
        wide = rx * 1.1 + 4
        ctx.rectangle(cx - wide, top_edge, 2 * wide, ry * 2)
        ctx.rectangle(cx - wide, cy - ry * 2, 2 * wide, low_edge - (cy - ry * 2))
        rgb(ctx, skin)
        ctx.fill()
    elif kind in ("shut", "squeeze"):
        ellipse(ctx, cx, cy, rx * 1.1 + 3, ry * 1.1 + 6)
        rgb(ctx, skin)
        ctx.fill()
    ctx.restore()

    # lash line
    rgb(ctx, OUTLINE)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_width(4)
    if kind == "open":
        if open_f >= 0.999:
            ctx.arc(cx, cy, 1, 0, 0)
            ctx.new_path()
            ctx.save()
            ctx.translate(cx, cy)
            ctx.scale(rx, ry)
            ctx.arc(0, 0, 1, math.radians(20), math.radians(160))
            ctx.restore()
        else:
            sag = 8 * min(1.0, (1 - open_f) * 3)
            ctx.move_to(cx - rx, edge + sag * 0.3 + (1 - open_f) * 4)
            ctx.curve_to(cx - rx * 0.4, edge - sag, cx + rx * 0.4, edge - sag, cx + rx, edge + sag * 0.3 + (1 - open_f) * 4)
        ctx.stroke()
        tip = (cx + outer * rx * 0.92, max(edge, cy) + 2 if open_f < 0.999 else cy + ry * 0.45)
    elif kind == "slant":
        hi = cy + ry * 0.45
        lo = cy - ry * 0.05
        a, b = (lo, hi) if side == "L" else (hi, lo)
        ctx.move_to(cx - rx, a)
        ctx.line_to(cx + rx, b)
        ctx.stroke()
        tip = (cx + outer * rx, b if side == "R" else a)
    elif kind == "squint":
        top_edge = cy + ry * (0.15 + open_f)
        ctx.move_to(cx - rx, top_edge - 2)
        ctx.curve_to(cx - rx * 0.3, top_edge + 4, cx + rx * 0.3, top_edge + 4, cx + rx, top_edge - 2)
        ctx.stroke()
        tip = (cx + outer * rx, top_edge)
    elif kind == "shut":
        ctx.move_to(cx - rx, cy + 2)
        ctx.curve_to(cx - rx * 0.4, cy - ry * 0.45, cx + rx * 0.4, cy - ry * 0.45, cx + rx, cy + 2)
        ctx.stroke()
        tip = (cx + outer * rx, cy + 2)
    else:  # squeeze: a tight chevron, eyes screwed shut
        ctx.move_to(cx - outer * rx * 0.9, cy + ry * 0.45)
        ctx.line_to(cx + outer * rx * 0.6, cy)
        ctx.line_to(cx - outer * rx * 0.9, cy - ry * 0.45)
        ctx.stroke()
        tip = None
    if g.look["girl"] and tip is not None:
        ctx.set_line_width(3.5)
        tx, ty = tip
        for k in range(2):
            ctx.move_to(tx - outer * k * 9, ty - k * 2)
            ctx.line_to(tx + outer * (9 - k * 3), ty + 9 - k * 2)
        ctx.stroke()


def paint_nose(ctx, g):
    x, y = g.p["nose"]
    skin = g.look["skin"]
    ellipse(ctx, x, y, 12, 9)
    rgb(ctx, darker(skin, 0.1))
    ctx.fill()
    ctx.arc(x, y + 2, 11, math.radians(200), math.radians(340))
    ctx.new_path()
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(1, -1)
    ctx.arc(0, 0, 11, math.radians(20), math.radians(160))
    ctx.restore()
    rgb(ctx, darker(skin, 0.45))
    ctx.set_line_width(3)
    ctx.stroke()
    circle(ctx, x - 3, y + 3, 3)
    rgb(ctx, WHITE, 0.6)
    ctx.fill()


# brow frames: (lift of the whole brow, lift of the inner end, arch)
BROW_FRAMES = {1: (10, 4, 9), 2: (5, 0, 6), 3: (-4, -12, 2), 4: (0, 0, 0), 5: (0, 4, 8), 6: (6, 10, 4)}


def paint_brow(ctx, g, side, frame):
    x, y = g.p["brow" + side]
    lift, inner, arch = BROW_FRAMES[frame]
    inner_dx = 1 if side == "L" else -1  # inner end lies towards the nose
    half = 22
    xi, xo = x + inner_dx * half, x - inner_dx * half
    yi, yo = y + lift + inner, y + lift - 2
    ctx.move_to(xo, yo)
    ctx.curve_to(x - inner_dx * 8, y + lift + arch + 6, x + inner_dx * 8, y + lift + arch + 6, xi, yi)
    col = darker(g.look["hair"], 0.15)
    rgb(ctx, col)
    ctx.set_line_width(8 if g.c != 3 else 9)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.stroke()


def _mouth_smile(ctx, x, y, w, depth, open_h, teeth=False, tongue=True):
    ctx.move_to(x - w, y + 4)
    ctx.curve_to(x - w * 0.5, y + 4 + open_h * 0.2, x + w * 0.5, y + 4 + open_h * 0.2, x + w, y + 4)
    ctx.curve_to(x + w * 0.6, y + 4 - depth, x - w * 0.6, y + 4 - depth, x - w, y + 4)
    ctx.close_path()
    fill_stroke(ctx, (0.55, 0.12, 0.18), OUTLINE, 3.5)
    if tongue:
        ctx.save()
        ctx.move_to(x - w, y + 4)
        ctx.curve_to(x - w * 0.6, y + 4 - depth, x + w * 0.6, y + 4 - depth, x + w, y + 4)
        ctx.close_path()
        ctx.clip()
        ellipse(ctx, x, y + 4 - depth * 0.75, w * 0.5, depth * 0.4)
        rgb(ctx, (0.98, 0.50, 0.55))
        ctx.fill()
        if teeth:
            ctx.rectangle(x - w, y - 2, 2 * w, 7)
            rgb(ctx, WHITE)
            ctx.fill()
        ctx.restore()


def _mouth_o(ctx, x, y, rx, ry):
    ellipse(ctx, x, y, rx, ry)
    fill_stroke(ctx, (0.55, 0.12, 0.18), OUTLINE, 3.5)
    ctx.save()
    ellipse(ctx, x, y, rx, ry)
    ctx.clip()
    ellipse(ctx, x, y - ry * 0.7, rx * 0.7, ry * 0.45)
    rgb(ctx, (0.98, 0.50, 0.55))
    ctx.fill()
    ctx.restore()


def _line(ctx, pts, width=4.0):
    smooth(ctx, pts, close=False)
    rgb(ctx, OUTLINE)
    ctx.set_line_width(width)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.stroke()


def paint_lips(ctx, g, frame):
    x, y = g.p["lips"]
    if frame == 14:       # the usual happy smile
        _mouth_smile(ctx, x, y, 24, 22, 2)
    elif frame == 1:      # laughing
        _mouth_smile(ctx, x, y, 30, 32, 4, teeth=True)
    elif frame == 2:      # neutral
        _line(ctx, [(x - 16, y + 2), (x, y), (x + 16, y + 2)])
    elif frame == 3:      # frown
        _line(ctx, [(x - 20, y - 6), (x, y + 5), (x + 20, y - 6)])
    elif frame == 4:      # open smile
        _mouth_smile(ctx, x, y, 26, 26, 3, teeth=True)
    elif frame == 5:      # a small sad "oh"
        _mouth_o(ctx, x, y, 11, 13)
        _line(ctx, [(x - 26, y + 14), (x - 18, y + 10)], 3)
        _line(ctx, [(x + 26, y + 14), (x + 18, y + 10)], 3)
    elif frame == 6:      # tiny "o"
        _mouth_o(ctx, x, y, 8, 9)
    elif 7 <= frame <= 10:  # a yawn opening wider frame by frame
        k = frame - 7
        _mouth_o(ctx, x, y - k * 2, 12 + k * 4, 10 + k * 6)
    elif frame == 11:     # doubtful wavy mouth
        _line(ctx, [(x - 22, y), (x - 10, y + 6), (x + 2, y - 2), (x + 14, y + 5), (x + 24, y + 1)])
    elif frame == 12:     # lopsided grin (wink)
        ctx.move_to(x - 22, y + 2)
        ctx.curve_to(x - 6, y - 4, x + 12, y - 2, x + 24, y + 12)
        ctx.curve_to(x + 14, y - 18, x - 10, y - 16, x - 22, y + 2)
        ctx.close_path()
        fill_stroke(ctx, (0.55, 0.12, 0.18), OUTLINE, 3.5)
    elif frame == 13:     # grimace with clenched teeth
        ctx.move_to(x - 24, y)
        ctx.curve_to(x - 10, y + 10, x + 10, y + 10, x + 24, y)
        ctx.curve_to(x + 10, y - 12, x - 10, y - 12, x - 24, y)
        ctx.close_path()
        fill_stroke(ctx, WHITE, OUTLINE, 3.5)
        for k in (-12, 0, 12):
            ctx.move_to(x + k, y + 8)
            ctx.line_to(x + k, y - 9)
        ctx.move_to(x - 23, y)
        ctx.line_to(x + 23, y)
        rgb(ctx, OUTLINE)
        ctx.set_line_width(2)
        ctx.stroke()


def paint_cough(ctx, g, frame):
    x, y = g.p["lips"]
    if frame == 1:        # mouth wide open: "khh" (also ready for the spoon)
        _mouth_o(ctx, x, y - 2, 18, 16)
    else:                 # cheeks puffed, mouth pressed shut
        _line(ctx, [(x - 12, y + 2), (x - 4, y - 2), (x + 4, y + 2), (x + 12, y - 2)], 4)
        for dx in (-1, 1):
            ctx.arc(x + dx * 34, y + 6, 9, 0, 2 * math.pi)
            rgb(ctx, (1.0, 0.45, 0.5), 0.4)
            ctx.fill()
    # puffs of breath
    for dx, dy, r in ((30, -4, 5), (40, 4, 4), (-34, -2, 4)):
        circle(ctx, x + dx, y + dy, r)
        fill_stroke(ctx, (0.9, 0.95, 1.0), (0.6, 0.7, 0.8), 1.5)


def _hair_cap(ctx, g, grow_x, grow_y, fringe_y, scallops, side_y, spiky=False):
    """The top of the head with a fringe across the forehead."""
    fx, fy = g.face_c
    rx, ry = g.face_rx + grow_x, g.face_ry + grow_y
    pts = []
    for k in range(0, 19):
        a = math.radians(190 - k * 200 / 18)
        r_boost = 1.0 + (0.07 if spiky and k % 2 else 0.0)
        pts.append((fx + rx * math.cos(a) * r_boost, fy + ry * math.sin(a) * r_boost + (8 if spiky and k % 2 else 0)))
    # right side down to the temple, then the fringe back to the left
    pts.append((fx + g.face_rx + 2, side_y))
    pts.append((fx + g.face_rx * 0.8, fringe_y + 22))
    n = scallops
    for k in range(n + 1):
        t = k / n
        xx = fx + g.face_rx * 0.8 - t * g.face_rx * 1.6
        dip = (8 if k % 2 == 0 else -10) if not spiky else (14 if k % 2 == 0 else -6)
        pts.append((xx, fringe_y + 10 + dip + 10 * abs(t - 0.5)))
    pts.append((fx - g.face_rx * 0.8, fringe_y + 22))
    pts.append((fx - g.face_rx - 2, side_y))
    if spiky:
        poly(ctx, pts)
    else:
        smooth(ctx, pts, tension=0.45)


def paint_hair(ctx, g):
    style = g.look["style"]
    col = g.look["hair"]
    fx, fy = g.face_c
    brow_y = max(g.p["browL"][1], g.p["browR"][1])
    if style == "pigtails":
        for dx in (-1, 1):
            cx, cy = fx + dx * (g.face_rx + 30), fy + 62
            ellipse(ctx, cx + dx * 10, cy - 10, 40, 50, dx * 0.5)
            fill_stroke(ctx, col)
            circle(ctx, fx + dx * (g.face_rx + 4), cy + 6, 12)
            fill_stroke(ctx, g.look["accent"])
        _hair_cap(ctx, g, 12, 14, brow_y + 14, 6, fy - 10)
        fill_stroke(ctx, col)
    elif style == "bob":
        _hair_cap(ctx, g, 22, 18, brow_y + 14, 8, fy - 40)
        fill_stroke(ctx, col)
        # bow
        bx, by = fx + g.face_rx * 0.55, fy + g.face_ry * 0.86
        for dx in (-1, 1):
            poly(ctx, [(bx, by), (bx + dx * 34, by + 20), (bx + dx * 34, by - 20)])
            fill_stroke(ctx, g.look["accent"])
        circle(ctx, bx, by, 9)
        fill_stroke(ctx, lighter(g.look["accent"], 0.3))
    elif style == "spiky":
        _hair_cap(ctx, g, 14, 22, brow_y + 26, 6, fy + 6, spiky=True)
        fill_stroke(ctx, col)
    else:  # curls: a fringe of curls over the forehead
        _hair_cap(ctx, g, 14, 16, brow_y + 12, 8, fy - 30)
        fill_stroke(ctx, col)
        for k in range(5):
            a = math.radians(140 - k * 25)
            ctx.arc(fx + (g.face_rx - 2) * math.cos(a), fy + (g.face_ry + 2) * math.sin(a), 12, 0.5, 5.0)
            rgb(ctx, lighter(col, 0.3))
            ctx.set_line_width(4)
            ctx.stroke()
        bx, by = fx - g.face_rx * 0.45, fy + g.face_ry * 0.9
        star(ctx, bx, by, 16, 7)
        fill_stroke(ctx, g.look["accent"], OUTLINE, 3)
    # shine
    ctx.save()
    ctx.translate(fx - g.face_rx * 0.3, fy + g.face_ry * 0.78)
    ctx.rotate(0.4)
    ctx.scale(34, 9)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    rgb(ctx, WHITE, 0.25)
    ctx.fill()


def paint_back_hair(ctx, g):
    """Long curly hair spread on the pillow round the head (patient 4's own)."""
    col = LOOK[4]["hair"]
    x, y = POS["backHair"][3]
    pts = []
    for k in range(30):
        a = math.radians(-25 + k * 230 / 29)
        r = 1.0 + 0.05 * math.sin(k * 2.3)
        pts.append((x + 150 * math.cos(a) * r, y + 10 + 160 * math.sin(a) * r))
    pts += [(x + 135, y - 100), (x, y - 60), (x - 135, y - 100)]
    smooth(ctx, pts, tension=0.5)
    fill_stroke(ctx, col)
    # curls drawn as soft rings inside the mass
    for k in range(11):
        a = math.radians(-20 + k * 220 / 10)
        cx, cy = x + 128 * math.cos(a), y + 10 + 138 * math.sin(a)
        ctx.arc(cx, cy, 14, 0.3, 5.2)
        rgb(ctx, lighter(col, 0.3))
        ctx.set_line_width(4)
        ctx.stroke()


WAVE_ANGLE = 125  # degrees, counter-clockwise from hanging down


def paint_whole(ctx, g, lid=5, lips=14, clothes="normal", wave=False):
    """The whole patient in one drawing (front screens), in the rig's stacking order."""
    paint_body(ctx, g)
    paint_arm(ctx, g, "L")
    if not wave:
        paint_arm(ctx, g, "R")
    if clothes == "normal":
        paint_cloth_top(ctx, g)
        paint_cloth_bottom(ctx, g)
    else:
        paint_pyjama(ctx, g)
    if wave:
        # The waving arm is raised outwards beside the head, turned about its
        # shoulder, and drawn over the sleeve so that the whole arm shows.
        ctx.save()
        px, py = g.arm_r[0]
        ctx.translate(px, py)
        ctx.rotate(math.radians(WAVE_ANGLE))
        ctx.translate(-px, -py)
        paint_arm(ctx, g, "R")
        ctx.restore()
    paint_shoes(ctx, g)
    paint_head(ctx, g, lid, lips)


def paint_head(ctx, g, lid=5, lips=14):
    """The head alone, back hair to fringe, in the rig's stacking order."""
    if g.c == 4:
        paint_back_hair(ctx, g)
    paint_ear(ctx, g, "L")
    paint_ear(ctx, g, "R")
    paint_face(ctx, g)
    paint_lips(ctx, g, lips)
    for side in "LR":
        paint_white(ctx, g, side)
    for side in "LR":
        paint_eyeball(ctx, g, side)
    for side in "LR":
        paint_lid(ctx, g, side, lid)
    paint_nose(ctx, g)
    paint_brow(ctx, g, "R", 5)
    paint_brow(ctx, g, "L", 5)
    paint_hair(ctx, g)


def framed(ctx, region, w, h, painter):
    """Draws layout region (x0, y0, x1, y1) fitted and centred into a w x h picture."""
    x0, y0, x1, y1 = region
    k = min(w / (x1 - x0), h / (y1 - y0))
    ctx.save()
    ctx.translate(w / 2, h / 2)
    ctx.scale(k, -k)
    ctx.translate(-(x0 + x1) / 2, -(y0 + y1) / 2)
    painter(ctx)
    ctx.restore()


# ----------------------------------------------------------------------------
# cutting into parts

def part_box(name_key, pos, w, h, anchor=(0.5, 0.5)):
    left = pos[0] - anchor[0] * w
    bottom = pos[1] - anchor[1] * h
    return left, bottom


CUT_WARNINGS = []


def check_cut(name, w, h, left, bottom, painter, eyeball=False):
    """Warns when a part's drawing reaches outside its picture (it would be cut off)."""
    if eyeball:
        return
    import numpy
    big = cairo.ImageSurface(cairo.FORMAT_ARGB32, 768 + 400, 1024 + 400)
    ctx = cairo.Context(big)
    ctx.translate(200, 200 + 1024)
    ctx.scale(1, -1)
    painter(ctx)
    big.flush()
    a = numpy.frombuffer(big.get_data(), numpy.uint8).reshape(big.get_height(), big.get_stride() // 4, 4)[:, :, 3]
    total = int((a > 16).sum())
    x0, y0 = int(left) + 200, int(1024 - bottom - h) + 200
    inside = int((a[max(y0, 0):y0 + h, max(x0, 0):x0 + w] > 16).sum())
    if total - inside > 20:
        CUT_WARNINGS.append(f"{name}: {total - inside} pixels drawn outside its {w}x{h} box")


def piece(w, h, left, bottom, painter, eyeball=False):
    """A w x h picture showing layout space from (left, bottom) up, drawn by painter(ctx)."""
    s = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    ctx = cairo.Context(s)
    if eyeball:
        # The eyeballs are shown at the layout scale, not stretched: a pixel
        # covers 1.0625 layout units across and 0.944 up, so the drawing is
        # squeezed by the inverse here to look round in the game.
        cx, cy = left + w / 2, bottom + h / 2
        ctx.translate(w / 2, h / 2)
        ctx.scale(1 / 1.0625, -1 / 0.944)
        ctx.translate(-cx, -cy)
    else:
        ctx.translate(-left, bottom + h)
        ctx.scale(1, -1)
    painter(ctx)
    return s


PART_RE = re.compile(r"[Cc]har(\d)_(.+)\.png")


def _key(name):
    m = PART_RE.match(name)
    return int(m.group(1))


@grouped(r"[Cc]har\d_.+\.png", _key)
def draw_patient(c, sizes):
    g = Geo(c)
    out = {}
    for name, (w, h) in sizes.items():
        out[name] = draw_part(g, name, w, h)
    for warning in CUT_WARNINGS:
        print("warning:", warning)
    CUT_WARNINGS.clear()
    return out


def draw_part(g, name, w, h):
    c = g.c
    part = PART_RE.match(name).group(2)
    p = g.p

    def at(key, painter, anchor=(0.5, 0.5), eyeball=False):
        left, bottom = part_box(key, p[key], w, h, anchor)
        check_cut(name, w, h, left, bottom, painter, eyeball)
        return piece(w, h, left, bottom, painter, eyeball)

    if name == "char4_hair_2.png":
        return at("backHair", lambda ctx: paint_back_hair(ctx, g))
    if part == "body":
        return at("body", lambda ctx: paint_body(ctx, g))
    if part == "body_hend_L":
        return at("handL", lambda ctx: paint_arm(ctx, g, "L"), ANCHOR["handL"])
    if part == "body_hend_R":
        return at("handR", lambda ctx: paint_arm(ctx, g, "R"), ANCHOR["handR"])
    if part == "cloth_top":
        return at("clothTop", lambda ctx: paint_cloth_top(ctx, g))
    if part == "cloth_bottom":
        return at("clothBottom", lambda ctx: paint_cloth_bottom(ctx, g))
    if part == "Cloth":
        return at("cloth", lambda ctx: paint_pyjama(ctx, g))
    if part == "Shoes":
        return at("shoes", lambda ctx: paint_shoes(ctx, g))
    if part in ("ear_L", "ear_R"):
        return at("ear" + part[-1], lambda ctx: paint_ear(ctx, g, part[-1]))
    if part == "face":
        return at("face", lambda ctx: paint_face(ctx, g))
    if part in ("white_part_L", "white_part_R"):
        return at("white" + part[-1], lambda ctx: paint_white(ctx, g, part[-1]))
    if part in ("eyeball_L", "eyeball_R"):
        return at("ball" + part[-1], lambda ctx: paint_eyeball(ctx, g, part[-1]), eyeball=True)
    if part == "nose":
        return at("nose", lambda ctx: paint_nose(ctx, g))
    if part == "hair":
        return at("hair", lambda ctx: paint_hair(ctx, g))
    m = re.match(r"eye_ani_([LR])_(\d+)", part)
    if m:
        side, f = m.group(1), int(m.group(2))
        return at("lid" + side, lambda ctx: paint_lid(ctx, g, side, f))
    m = re.match(r"eyebrow_([LR])_(\d+)", part)
    if m:
        side, f = m.group(1), int(m.group(2))
        return at("brow" + side, lambda ctx: paint_brow(ctx, g, side, f))
    m = re.match(r"lips_(\d+)", part)
    if m:
        f = int(m.group(1))
        return at("lips", lambda ctx: paint_lips(ctx, g, f))
    m = re.match(r"cough_(\d+)", part)
    if m:
        f = int(m.group(1))
        return at("lips", lambda ctx: paint_cough(ctx, g, f))
    raise SystemExit(f"no patient part for {name}")


# ----------------------------------------------------------------------------
# dresses (dress-up room): drawn on the girls' or the boy's body shape

def dress_geo(boy):
    return Geo(3 if boy else 1)


def paint_outfit(ctx, g, k, boy):
    """Outfit k (1..5) over the body g; used on the patient and on the pad's buttons."""
    bx, by = g.body
    sy, hy = g.shoulder_y, g.hip_y
    girl_cols = [PINK, WHITE, YELLOW, BLUE, LILAC]
    boy_cols = [WHITE, GREEN, SKY, RED, (0.25, 0.25, 0.3)]
    col = (boy_cols if boy else girl_cols)[k - 1]
    if not boy:
        hem = hy - 100 if k != 5 else hy - 80
        flare = 60 if k in (1, 5) else 34
        # bodice with sleeves, then the skirt
        _shirt_path(ctx, g, hy + 20, sleeve=True)
        fill_stroke(ctx, col)
        smooth(ctx, [(bx - 54, hy + 40), (bx + 54, hy + 40), (bx + 56 + flare, hem), (bx, hem - 10),
                     (bx - 56 - flare, hem)], tension=0.3)
        fill_stroke(ctx, col)
        if k == 1:    # princess: ruffles and a tiara-gold belt
            for j in range(-3, 4):
                circle(ctx, bx + j * 26, hem + 2 - abs(j) * 1, 12)
                fill_stroke(ctx, lighter(col, 0.4), OUTLINE, 2.5)
            ctx.rectangle(bx - 54, hy + 30, 108, 14)
            fill_stroke(ctx, YELLOW, OUTLINE, 2.5)
        elif k == 2:  # nurse: white with a red cross
            cross(ctx, bx, sy - 56, 18, 7)
            fill_stroke(ctx, RED, OUTLINE, 2.5)
            ctx.rectangle(bx - 54, hy + 30, 108, 12)
            fill_stroke(ctx, RED, OUTLINE, 2.5)
        elif k == 3:  # summer dress with flowers
            for j, (dx, dy) in enumerate([(-40, -70), (20, -100), (45, -40), (-15, -20), (-50, -130), (40, -140)]):
                for a in range(5):
                    circle(ctx, bx + dx + 7 * math.cos(a * 1.256), hy + dy + 7 * math.sin(a * 1.256), 5)
                    fill_stroke(ctx, WHITE, None)
                circle(ctx, bx + dx, hy + dy, 4)
                fill_stroke(ctx, ORANGE, None)
        elif k == 4:  # superhero: a star and a belt
            star(ctx, bx, sy - 60, 24, 10)
            fill_stroke(ctx, YELLOW, OUTLINE, 2.5)
            ctx.rectangle(bx - 54, hy + 30, 108, 14)
            fill_stroke(ctx, RED, OUTLINE, 2.5)
        else:         # ballerina: tutu of layered scallops
            for j in range(-4, 5):
                ellipse(ctx, bx + j * 18, hem + 18, 16, 24)
                fill_stroke(ctx, lighter(col, 0.5), OUTLINE, 2)
            ellipse(ctx, bx, sy - 50, 12, 10)
            fill_stroke(ctx, PINK, OUTLINE, 2.5)
    else:
        ay = g.ankle_y
        trousers = [NAVY, WHITE, NAVY, BLUE, BROWN][k - 1]
        short = k == 2
        low = hy - 120 if short else ay + 30
        for dx in (-1, 1):
            poly(ctx, [(bx, hy + 30), (bx + dx * 58, hy + 30), (bx + dx * 62, low), (bx + dx * 6, low)])
            fill_stroke(ctx, trousers)
        _shirt_path(ctx, g, hy + 10)
        fill_stroke(ctx, col)
        if k == 1:    # little doctor: white coat, pocket and stethoscope
            ctx.move_to(bx, sy)
            ctx.line_to(bx, hy + 10)
            rgb(ctx, OUTLINE)
            ctx.set_line_width(3)
            ctx.stroke()
            ctx.rectangle(bx + 18, sy - 70, 26, 22)
            fill_stroke(ctx, lighter(SKY, 0.5), OUTLINE, 2.5)
            ctx.arc(bx - 20, sy - 50, 26, math.pi, 2 * math.pi)
            ctx.new_path()
            ctx.move_to(bx - 46, sy - 10)
            ctx.curve_to(bx - 46, sy - 80, bx + 6, sy - 80, bx + 6, sy - 10)
            rgb(ctx, DARK)
            ctx.set_line_width(4)
            ctx.stroke()
            circle(ctx, bx - 20, sy - 86, 9)
            fill_stroke(ctx, (0.7, 0.72, 0.75), OUTLINE, 2.5)
        elif k == 2:  # football kit with a number
            ctx.rectangle(bx - 60, sy - 20, 120, 10)
            fill_stroke(ctx, WHITE, None)
            ctx.save()
            ctx.translate(bx, sy - 80)
            ctx.scale(1, -1)
            from common import text
            text(ctx, "10", 0, 0, 40, colour=WHITE)
            ctx.restore()
        elif k == 3:  # sailor suit: collar and stripes
            poly(ctx, [(bx - 50, sy + 6), (bx + 50, sy + 6), (bx + 30, sy - 40), (bx, sy - 70), (bx - 30, sy - 40)])
            fill_stroke(ctx, NAVY, OUTLINE, 3)
            for j in range(3):
                ctx.rectangle(bx - 58, hy + 40 + j * 22, 116, 8)
            rgb(ctx, WHITE, 0.8)
            ctx.fill()
        elif k == 4:  # superhero: lightning badge
            circle(ctx, bx, sy - 62, 26)
            fill_stroke(ctx, YELLOW, OUTLINE, 3)
            poly(ctx, [(bx + 6, sy - 40), (bx - 10, sy - 64), (bx + 2, sy - 64), (bx - 6, sy - 86),
                       (bx + 12, sy - 58), (bx, sy - 58)])
            fill_stroke(ctx, RED, OUTLINE, 2)
        else:         # pirate: striped shirt, sash and a skull badge
            for j in range(5):
                ctx.rectangle(bx - 70, sy - 20 - j * 30, 140, 12)
            ctx.save()
            _shirt_path(ctx, g, hy + 10)
            ctx.clip()
            rgb(ctx, WHITE, 0.85)
            ctx.fill()
            ctx.restore()
            ctx.new_path()
            ctx.rectangle(bx - 60, hy + 14, 120, 18)
            fill_stroke(ctx, RED, OUTLINE, 2.5)
            circle(ctx, bx, sy - 40, 12)
            fill_stroke(ctx, WHITE, OUTLINE, 2.5)


def draw_dress(k, boy, w, h):
    g = dress_geo(boy)
    pos = POS["dress"][2 if boy else 0]
    left, bottom = part_box("dress", pos, w, h)
    return piece(w, h, left, bottom, lambda ctx: paint_outfit(ctx, g, k, boy))


# ----------------------------------------------------------------------------
# assembly (for checking): the rig's layers put together at its positions

def assemble(c, resources, variant="normal", dress=None, face=None):
    """The rig put together; face = (lid L, lid R, lips name, brow L, brow R) frames."""
    lid_l, lid_r, lips, brow_l, brow_r = face or (5, 5, "lips_14", 5, 5)
    W, H = 768, 1024
    s = cairo.ImageSurface(cairo.FORMAT_ARGB32, W, H)
    ctx = cairo.Context(s)
    ctx.set_source_rgb(0.93, 0.95, 0.98)
    ctx.paint()
    # a pillow and mattress to lie on
    ctx.save()
    ctx.translate(0, H)
    ctx.scale(1, -1)
    from common import rrect
    rrect(ctx, 150, 60, 420, 860, 40)
    fill_stroke(ctx, (0.98, 0.98, 1.0), (0.7, 0.75, 0.85), 4)
    ellipse(ctx, 352, 770, 190, 110)
    fill_stroke(ctx, WHITE, (0.7, 0.75, 0.85), 4)
    ctx.restore()
    g = Geo(c)
    p = g.p

    def put(name, key, anchor=(0.5, 0.5), scale=(1.0, 1.0), pos=None):
        path = os.path.join(resources, name)
        img = cairo.ImageSurface.create_from_png(path)
        w, h = img.get_width() * scale[0], img.get_height() * scale[1]
        x, y = pos if pos is not None else p[key]
        left = x - anchor[0] * w
        top = H - (y - anchor[1] * h) - h
        ctx.save()
        ctx.translate(left, top)
        ctx.scale(*scale)
        ctx.set_source_surface(img, 0, 0)
        ctx.paint()
        ctx.restore()

    ball = (1.0625, 0.944)
    put(f"char{c}_body.png", "body")
    put(f"char{c}_body_hend_L.png", "handL", ANCHOR["handL"])
    put(f"char{c}_body_hend_R.png", "handR", ANCHOR["handR"])
    if variant == "diagnosis":
        put(f"Char{c}_Cloth.png", "cloth")
        if c in (1, 2):
            put(f"char{c}_Shoes.png", "shoes")
        for k, pos in enumerate(DUST, 1):
            pos = DUST_OVERRIDE.get(c, {}).get(k, pos)
            put(f"Dust_{k}.png", None, pos=pos)
    elif variant == "dressup":
        boy = c == 3
        k = dress or (c % 5) + 1
        put(f"{'Boy' if boy else 'Girl'}_Dress_Use_{k}.png", None, pos=DRESS_POS[c][k - 1])
    else:
        put(f"char{c}_cloth_top.png", "clothTop")
        put(f"char{c}_cloth_bottom.png", "clothBottom")
    if c == 4:
        put("char4_hair_2.png", "backHair")
    put(f"char{c}_ear_L.png", "earL")
    put(f"char{c}_ear_R.png", "earR")
    put(f"char{c}_face.png", "face")
    put(f"char{c}_{lips}.png", "lips")
    put(f"char{c}_white_part_L.png", "whiteL")
    put(f"char{c}_white_part_R.png", "whiteR")
    put(f"char{c}_eyeball_L.png", "ballL", scale=ball)
    put(f"char{c}_eyeball_R.png", "ballR", scale=ball)
    put(f"char{c}_eye_ani_L_{lid_l}.png", "lidL")
    put(f"char{c}_eye_ani_R_{lid_r}.png", "lidR")
    put(f"char{c}_nose.png", "nose")
    put(f"char{c}_eyebrow_R_{brow_r}.png", "browR")
    put(f"char{c}_eyebrow_L_{brow_l}.png", "browL")
    put(f"char{c}_hair.png", "hair")
    return s

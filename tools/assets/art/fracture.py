"""The fracture room: X-ray machine and X-ray pictures, bone pieces, bone tools, band-aids."""

import math

import cairo

from art import picture
from art import patients
from common import (OUTLINE, WHITE, RED, PINK, ORANGE, YELLOW, GREEN, SKY, BLUE, NAVY, SILVER, GREY, DARK, TEAL,
                    CREAM, BANDAID_COLOURS, lighter, darker, surface, ellipse, circle, rrect, poly, smooth,
                    capsule, fill_stroke, rgb, text, star, cross, layout_context)

BONE = (0.90, 0.96, 1.0)
XRAY_BG = (0.08, 0.16, 0.30)
ARM_LEAN = math.degrees(math.atan(0.42))  # the upper arm's slant from the vertical


# ----------------------------------------------------------------------------
# icons for panel buttons 6..9 and hints

def tweezers(ctx, cx, cy, s, holding=False, open_=1.0):
    """Tweezers upright, tips at cy - 50 s."""
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(s, s)
    for side in (-1, 1):
        poly(ctx, [(side * 3, -50), (side * (6 + 6 * open_), -10), (side * 11, 44), (side * 3, 48),
                   (side * 1, -10)])
        fill_stroke(ctx, SILVER, OUTLINE, 3)
    rrect(ctx, -12, 38, 24, 14, 4)
    fill_stroke(ctx, BLUE, OUTLINE, 2.5)
    if holding:
        bone_chip(ctx, 0, -52, 0.8)
    ctx.restore()


def pliers(ctx, cx, cy, s, closed=False):
    """Pliers upright, jaws at the top (about cy - 50 s)."""
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(s, s)
    o = 0 if closed else 9
    for side in (-1, 1):
        ctx.save()
        ctx.rotate(side * math.radians(o))
        poly(ctx, [(0, -56), (side * 11, -52), (side * 12, -20), (side * 5, 0), (0, -4)])
        fill_stroke(ctx, SILVER, OUTLINE, 3)
        ctx.restore()
        capsule(ctx, side * 6, 6, side * (18 + o), 56, 8)
        fill_stroke(ctx, ORANGE, OUTLINE, 3)
    circle(ctx, 0, 0, 7)
    fill_stroke(ctx, GREY, OUTLINE, 2.5)
    ctx.restore()


def clip_tool(ctx, cx, cy, s, staple_at_centre=False):
    """The clip applicator: a steel clip held in its jaws above the handle."""
    ctx.save()
    ctx.translate(cx, cy + (42 * s if staple_at_centre else 0))
    ctx.scale(s, s)
    rrect(ctx, -30, -30, 60, 40, 10)
    fill_stroke(ctx, (0.55, 0.60, 0.70))
    rrect(ctx, -18, 8, 36, 46, 10)
    fill_stroke(ctx, TEAL)
    staple(ctx, 0, -42, 1.0)
    ctx.restore()


def staple(ctx, cx, cy, s):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(s, s)
    poly(ctx, [(-14, 8), (-14, -6), (14, -6), (14, 8)], close=False)
    rgb(ctx, OUTLINE)
    ctx.set_line_width(8)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.stroke()
    poly(ctx, [(-14, 8), (-14, -6), (14, -6), (14, 8)], close=False)
    rgb(ctx, (0.86, 0.89, 0.93))
    ctx.set_line_width(4)
    ctx.stroke()
    ctx.restore()


def bandaid(ctx, cx, cy, w, h, colour, angle=0.0):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(angle)
    rrect(ctx, -w / 2, -h / 2, w, h, h / 2)
    fill_stroke(ctx, colour, OUTLINE, 3)
    rrect(ctx, -w * 0.18, -h / 2 + 4, w * 0.36, h - 8, 5)
    fill_stroke(ctx, lighter(colour, 0.55), darker(colour, 0.3), 2)
    for dx in (-1, 1):
        for k in range(3):
            circle(ctx, dx * w * 0.32, (k - 1) * h * 0.22, 1.8)
            rgb(ctx, darker(colour, 0.35))
            ctx.fill()
    ctx.restore()


def bone_chip(ctx, cx, cy, s):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(s, s)
    poly(ctx, [(-10, -4), (-3, -9), (8, -6), (11, 3), (2, 8), (-8, 6)])
    fill_stroke(ctx, BONE, (0.5, 0.65, 0.85), 2.5)
    ctx.restore()


def xray_icon(ctx, cx, cy, s):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(s, s)
    capsule(ctx, 20, 10, 50, 34, 9)
    fill_stroke(ctx, ORANGE)
    circle(ctx, 0, 0, 36)
    fill_stroke(ctx, SILVER)
    circle(ctx, 0, 0, 25)
    fill_stroke(ctx, (0.08, 0.16, 0.30), OUTLINE, 3)
    capsule(ctx, -6, -16, 6, 16, 5)
    fill_stroke(ctx, BONE, None)
    ctx.restore()


ICONS = {
    10: xray_icon,
    6: lambda ctx, x, y, s: tweezers(ctx, x, y, s * 0.9),
    7: lambda ctx, x, y, s: pliers(ctx, x, y, s * 0.85),
    8: lambda ctx, x, y, s: clip_tool(ctx, x, y, s * 0.9),
    9: lambda ctx, x, y, s: bandaid(ctx, x, y, 92 * s, 36 * s, BANDAID_COLOURS[9], -0.6),
}


# ----------------------------------------------------------------------------
# X-ray machine: a round scanning head whose window is the mask's hole.
# Pieces 1, 2 and 3 share one size and the anchor (95 %, 50 %); the window's
# centre lies 216 layout units left of the anchor and 20 above it, so that
# with the anchor on the fracture zone the window sits over the left upper
# arm, the fracture in its upper half and the guide arrow's fingertip (which
# ends its sweep 107 units under (271, 543)) in its lower half.

def _window(w, h):
    ax, ay = w * 0.95, h * 0.5
    return ax - 216, ay - 20, 90


@picture(r"Move_Xray1\.png")
def xray_front(name, w, h):
    s, ctx = surface(w, h)
    wx, wy, r = _window(w, h)
    ax, ay = w * 0.95, h * 0.5
    # handle from the head to the grip at the anchor
    capsule(ctx, wx + r, wy + 20, ax - 6, ay, 16)
    fill_stroke(ctx, (0.92, 0.94, 0.97))
    capsule(ctx, ax - 60, ay, ax - 4, ay, 18)
    fill_stroke(ctx, ORANGE)
    for k in range(3):
        ctx.move_to(ax - 48 + k * 16, ay - 12)
        ctx.line_to(ax - 48 + k * 16, ay + 12)
    rgb(ctx, darker(ORANGE, 0.3))
    ctx.set_line_width(3)
    ctx.stroke()
    # ring round the window (the window itself stays clear)
    circle(ctx, wx, wy, r + 18)
    ctx.new_sub_path()
    ctx.arc_negative(wx, wy, r, 2 * math.pi, 0)
    fill_stroke(ctx, (0.92, 0.94, 0.97), OUTLINE, 4)
    circle(ctx, wx, wy, r + 2)
    rgb(ctx, SKY)
    ctx.set_line_width(5)
    ctx.stroke()
    for k in range(8):
        a = k * math.pi / 4
        circle(ctx, wx + (r + 10) * math.cos(a), wy + (r + 10) * math.sin(a), 3)
        rgb(ctx, GREY)
        ctx.fill()
    rrect(ctx, wx - 36, wy + r + 22, 72, 26, 8)
    fill_stroke(ctx, RED)
    text(ctx, "X-RAY", wx, wy + r + 35, 16)
    return s


@picture(r"Move_Xray2\.png")
def xray_mask(name, w, h):
    """Opaque where the window is: drawn into the room's copy it cuts the hole."""
    s, ctx = surface(w, h)
    wx, wy, r = _window(w, h)
    circle(ctx, wx, wy, r + 1)
    rgb(ctx, WHITE)
    ctx.fill()
    return s


@picture(r"Move_Xray3\.png")
def xray_back(name, w, h):
    s, ctx = surface(w, h)
    wx, wy, r = _window(w, h)
    # a soft blue glow behind the ring
    g = cairo.RadialGradient(wx, wy, r, wx, wy, r + 34)
    g.add_color_stop_rgba(0, 0.5, 0.8, 1.0, 0.7)
    g.add_color_stop_rgba(1, 0.5, 0.8, 1.0, 0.0)
    circle(ctx, wx, wy, r + 34)
    ctx.new_sub_path()
    ctx.arc_negative(wx, wy, r, 2 * math.pi, 0)
    ctx.set_source(g)
    ctx.fill()
    return s


@picture(r"Move_Xray4\.png")
def xray_arm(name, w, h):
    # anchored at its left end: the jointed arm reaching to the wall on the right
    s, ctx = surface(w, h)
    capsule(ctx, 14, h / 2, w - 10, h / 2 - 8, 13)
    fill_stroke(ctx, SILVER)
    for x in (14, w * 0.55):
        circle(ctx, x, h / 2 - (8 * x / w), 18)
        fill_stroke(ctx, GREY)
        circle(ctx, x, h / 2 - (8 * x / w), 6)
        fill_stroke(ctx, WHITE, None)
    return s


# ----------------------------------------------------------------------------
# X-ray pictures of the patients' bodies, lined up with the rig

def _bone(ctx, x1, y1, x2, y2, r):
    capsule(ctx, x1, y1, x2, y2, r * 0.7)
    rgb(ctx, BONE)
    ctx.fill()
    for x, y in ((x1, y1), (x2, y2)):
        circle(ctx, x, y, r)
        ctx.fill()


def _glow_bones(ctx, draw):
    # a wide faint pass, then the bones themselves
    ctx.save()
    ctx.push_group()
    draw()
    pat = ctx.pop_group()
    ctx.restore()
    ctx.save()
    for k in range(3):
        ctx.save()
        ctx.translate(0, 0)
        ctx.set_source(pat)
        ctx.paint_with_alpha(0.12)
        ctx.restore()
    ctx.set_source(pat)
    ctx.paint()
    ctx.restore()


def paint_skeleton(ctx, g, state):
    fx, fy = g.face_c
    bx, by = g.body
    sy, hy, ay = g.shoulder_y, g.hip_y, g.ankle_y
    # skull
    ellipse(ctx, fx, fy + 8, g.face_rx * 0.88, g.face_ry * 0.9)
    rgb(ctx, BONE, 0.9)
    ctx.set_line_width(10)
    ctx.stroke()
    for dx in (-1, 1):
        ellipse(ctx, fx + dx * g.face_rx * 0.36, g.p["whiteL"][1], 24, 26)
        rgb(ctx, BONE, 0.5)
        ctx.set_line_width(6)
        ctx.stroke()
    ellipse(ctx, fx, g.p["lips"][1] - 4, 40, 18)
    rgb(ctx, BONE, 0.5)
    ctx.fill()
    # spine and ribs
    for k in range(12):
        y = sy + 40 - k * (sy + 40 - hy) / 11
        rrect(ctx, bx - 9, y - 6, 18, 12, 4)
        rgb(ctx, BONE)
        ctx.fill()
    for k in range(5):
        y = sy - 20 - k * 26
        for dx in (-1, 1):
            ctx.move_to(bx + dx * 8, y)
            ctx.curve_to(bx + dx * 50, y + 8, bx + dx * 58, y - 12, bx + dx * 44, y - 30)
        rgb(ctx, BONE, 0.85)
        ctx.set_line_width(7)
        ctx.stroke()
    # collarbones, pelvis
    _bone(ctx, bx - 12, sy + 4, bx - 58, sy - 2, 7)
    _bone(ctx, bx + 12, sy + 4, bx + 58, sy - 2, 7)
    ellipse(ctx, bx, hy - 2, 56, 26)
    rgb(ctx, BONE)
    ctx.set_line_width(12)
    ctx.stroke()
    # legs
    for dx in (-31, 31):
        _bone(ctx, bx + dx * 0.9, hy - 10, bx + dx * 0.95, (hy + ay) / 2, 10)
        _bone(ctx, bx + dx * 0.95, (hy + ay) / 2 - 8, bx + dx, ay + 4, 8)
        for t in range(4):
            _bone(ctx, bx + dx * 1.1 + (t - 1.5) * 8 * (1 if dx > 0 else -1), ay - 14,
                  bx + dx * 1.1 + (t - 1.5) * 9 * (1 if dx > 0 else -1), ay - 34, 3)
    # arms: the right one whole; the left one according to the treatment
    for side, pts in (("R", g.arm_r), ("L", g.arm_l)):
        (x0, y0), (x1, y1), (x2, y2) = pts
        if side == "R" or state != "gap":
            _bone(ctx, x0, y0, x1, y1, 9)
        _bone(ctx, x1, y1, x2, y2 + 10, 7)
        for t in range(4):
            _bone(ctx, x2 + (t - 1.5) * 8, y2 + 4, x2 + (t - 1.5) * 9, y2 - 18, 3)
    (x0, y0), (x1, y1), _ = g.arm_l
    jx, jy = patients.JOINT[g.c - 1]
    if state == "broken":
        # a dark crack across the bone at the fracture, and chips beside it
        ctx.move_to(jx - 16, jy + 6)
        for k, (dx, dy) in enumerate([(-8, -4), (0, 5), (8, -5), (16, 4)]):
            ctx.line_to(jx + dx, jy + dy)
        rgb(ctx, XRAY_BG)
        ctx.set_line_width(6)
        ctx.stroke()
        ctx.move_to(jx - 16, jy + 6)
        for dx, dy in [(-8, -4), (0, 5), (8, -5), (16, 4)]:
            ctx.line_to(jx + dx, jy + dy)
        rgb(ctx, (1.0, 0.35, 0.35))
        ctx.set_line_width(2.5)
        ctx.stroke()
        circle(ctx, jx, jy, 34)
        rgb(ctx, (1.0, 0.3, 0.3), 0.8)
        ctx.set_line_width(3)
        ctx.set_dash([7, 5])
        ctx.stroke()
        ctx.set_dash([])
    elif state == "joint":
        # healed: a steel band round the mended place
        ctx.save()
        ctx.translate(jx, jy)
        ctx.rotate(-math.atan(0.42))
        rrect(ctx, -15, -8, 30, 16, 4)
        fill_stroke(ctx, (0.75, 0.82, 0.90), (0.4, 0.5, 0.6), 2.5)
        ctx.restore()


@picture(r"XRay_Body_Char\d(_Broken|_Joint)?\.png")
def xray_body(name, w, h):
    c = int(name[len("XRay_Body_Char")])
    state = "broken" if "Broken" in name else ("joint" if "Joint" in name else "gap")
    g = patients.Geo(c)
    cx, cy = patients.XRAY_POS[c - 1]
    left, bottom = cx - w / 2, cy - h / 2

    def paint(ctx):
        ctx.rectangle(left, bottom, w, h)
        rgb(ctx, XRAY_BG)
        ctx.fill()
        # faint outline of the body
        ellipse(ctx, g.face_c[0], g.face_c[1], g.face_rx, g.face_ry)
        rgb(ctx, (0.25, 0.40, 0.60), 0.6)
        ctx.fill()
        bx, by = g.body
        rrect(ctx, bx - 70, g.ankle_y - 40, 140, g.shoulder_y - g.ankle_y + 60, 50)
        ctx.fill()
        for pts in (g.arm_l, g.arm_r):
            (x0, y0), (x1, y1), (x2, y2) = pts
            capsule(ctx, x0, y0, x1, y1, 20)
            ctx.fill()
            capsule(ctx, x1, y1, x2, y2, 20)
            ctx.fill()
        paint_skeleton(ctx, g, state)

    return patients.piece(w, h, left, bottom, paint)


def _bone_piece(ctx, w, h, lean_deg, part):
    """A piece of the upper arm bone, leaning top-right by lean_deg in the picture."""
    ctx.translate(w / 2, h / 2)
    ctx.rotate(math.radians(lean_deg))
    if part in ("upper", "lower"):
        top = -h * 0.44 if part == "upper" else -6
        bot = 6 if part == "upper" else h * 0.44
        ctx.move_to(-8, top)
        ctx.line_to(8, top)
        if part == "upper":
            poly(ctx, [(-8, top), (8, top), (8, 2), (3, 8), (-2, 1), (-8, 7)])
        else:
            poly(ctx, [(-8, -3), (-3, -9), (2, -2), (8, -8), (8, bot), (-8, bot)])
        fill_stroke(ctx, BONE, (0.45, 0.6, 0.85), 3)
        y_end = top if part == "upper" else bot
        circle(ctx, 0, y_end, 11)
        fill_stroke(ctx, BONE, (0.45, 0.6, 0.85), 3)
    else:  # the set joint, with a little line where it mended
        capsule(ctx, 0, -h * 0.36, 0, h * 0.36, 8)
        fill_stroke(ctx, BONE, (0.45, 0.6, 0.85), 3)
        ctx.move_to(-8, 0)
        ctx.line_to(8, 2)
        rgb(ctx, (0.45, 0.6, 0.85))
        ctx.set_line_width(2)
        ctx.stroke()


# The sprites are turned by the game (+10° for the upper end, -10° for the
# lower end and the joint); the pictures are drawn turned back by that much
# so that, in place, every piece lies along the arm.
@picture(r"X-Ray-Body-Injury-1\.png")
def bone_upper(name, w, h):
    s, ctx = surface(w, h)
    _bone_piece(ctx, w, h, ARM_LEAN - 10, "upper")
    return s


@picture(r"X-Ray-Body-Injury-2\.png")
def bone_lower(name, w, h):
    s, ctx = surface(w, h)
    _bone_piece(ctx, w, h, ARM_LEAN + 10, "lower")
    return s


@picture(r"X-Ray-Body-Injury_Joint\.png")
def bone_joint(name, w, h):
    s, ctx = surface(w, h)
    _bone_piece(ctx, w, h, ARM_LEAN + 10, "joint")
    return s


@picture(r"X-Ray-Body-Injury-[345]\.png")
def bone_splinter(name, w, h):
    k = int(name[-5])
    s, ctx = surface(w, h)
    ctx.translate(w / 2, h / 2)
    ctx.rotate(k * 0.9)
    bone_chip(ctx, 0, 0, 1.0)
    return s


@picture(r"Bandage-Use-1\.png")
def clip_site(name, w, h):
    s, ctx = surface(w, h)
    ctx.translate(w / 2, h / 2)
    ctx.rotate(-math.atan(0.42))
    staple(ctx, 0, 0, 0.9)
    return s


@picture(r"Bandage-Use\.png")
def clip_tool_picture(name, w, h):
    s, ctx = surface(w, h)
    # the clip it sets sits at the picture's centre, where the tool's tip is
    clip_tool(ctx, w / 2, h / 2, 0.65, staple_at_centre=True)
    return s


@picture(r"Plaster_OnHand_\d+\.png")
def plaster(name, w, h):
    k = int(name.split("_")[-1].split(".")[0])
    s, ctx = surface(w, h)
    # wrapped across the upper arm, so turned from the horizontal by its slant
    bandaid(ctx, w / 2, h / 2, w * 0.86, h * 0.5, BANDAID_COLOURS[k - 1], -math.atan(0.42))
    return s


@picture(r"pad_belt_\d+\.png")
def pad_belt(name, w, h):
    k = int(name.split("_")[-1].split(".")[0])
    s, ctx = surface(w, h)
    rrect(ctx, 4, 4, w - 8, h - 8, 18)
    fill_stroke(ctx, WHITE, (0.75, 0.8, 0.9), 4)
    bandaid(ctx, w / 2, h / 2, h * 0.78, w * 0.5, BANDAID_COLOURS[k - 1], math.pi / 2)
    return s


@picture(r"plate_pad\.png")
def plate_pad(name, w, h):
    s, ctx = surface(w, h)
    rrect(ctx, 8, 8, w - 16, h - 16, 40)
    fill_stroke(ctx, (1.0, 0.94, 0.80), ORANGE, 8)
    rrect(ctx, 26, 26, w - 52, h - 52, 28)
    rgb(ctx, ORANGE, 0.5)
    ctx.set_line_width(3)
    ctx.set_dash([12, 8])
    ctx.stroke()
    return s


@picture(r"Plate\.png")
def tray(name, w, h):
    # a steel tray seen from above, with a raised rim
    s, ctx = surface(w, h)
    rrect(ctx, 8, 12, w - 16, h - 16, 34)
    rgb(ctx, (0, 0, 0), 0.2)
    ctx.fill()
    rrect(ctx, 6, 6, w - 16, h - 16, 34)
    fill_stroke(ctx, SILVER, OUTLINE, 4)
    rrect(ctx, 24, 22, w - 52, h - 48, 22)
    fill_stroke(ctx, lighter(SILVER, 0.5), (0.6, 0.65, 0.72), 3)
    ctx.move_to(40, 34)
    ctx.line_to(w * 0.45, 34)
    rgb(ctx, WHITE, 0.8)
    ctx.set_line_width(5)
    ctx.stroke()
    return s


@picture(r"PLucker_Move_[12]\.png")
def plucker(name, w, h):
    # tips at the top row: 90 units above the anchor, which sits 20 % up
    holding = name.endswith("2.png")
    s, ctx = surface(w, h)
    tweezers(ctx, w / 2, 58, 1.05, holding=holding, open_=0.3 if holding else 1.0)
    return s


@picture(r"Plucker_Bone_[12]\.png")
def pakad(name, w, h):
    # jaws about 51 units above the anchor (55 % up), where the bone ends lie
    closed = name.endswith("2.png")
    s, ctx = surface(w, h)
    pliers(ctx, w / 2, 72, 1.2, closed=closed)
    return s

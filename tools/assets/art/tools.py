"""The diagnosis room's tools, and tool icons shared by panels and hints.

Icon painters draw in picture coordinates (y down) around a centre, at a
size factor s (1.0 = about 100 pixels tall).
"""

import math

import cairo

from art import picture
from common import (OUTLINE, WHITE, RED, PINK, ORANGE, YELLOW, GREEN, MINT, TEAL, SKY, BLUE, NAVY, PURPLE,
                    SILVER, GREY, DARK, CREAM, lighter, darker, mix, surface, ellipse, circle, rrect, poly,
                    smooth, capsule, fill_stroke, rgb, text, star, cross, heart)


# ----------------------------------------------------------------------------
# icons

def thermometer(ctx, cx, cy, s, angle=0.0, level=0.45, ghost=False):
    """A glass thermometer, bulb at the bottom, drawn upright then turned by angle."""
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(angle)
    ctx.scale(s, s)
    line = OUTLINE if not ghost else (1.0, 0.5, 0.1, 0.95)
    lw = 4 if not ghost else 3
    if ghost:
        ctx.set_dash([8, 6])
    capsule(ctx, 0, -45, 0, 38, 11)
    fill_stroke(ctx, (0.92, 0.97, 1.0) if not ghost else None, line, lw)
    circle(ctx, 0, 42, 16)
    fill_stroke(ctx, RED if not ghost else (1.0, 0.6, 0.2, 0.35), line, lw)
    if not ghost:
        top = 38 - 80 * level
        capsule(ctx, 0, top, 0, 40, 4.5)
        fill_stroke(ctx, RED, None)
        for k in range(6):
            ctx.move_to(4, 28 - k * 13)
            ctx.line_to(10, 28 - k * 13)
        rgb(ctx, OUTLINE)
        ctx.set_line_width(2)
        ctx.stroke()
        ctx.move_to(-6, -40)
        ctx.line_to(-6, 20)
        rgb(ctx, WHITE, 0.8)
        ctx.set_line_width(3)
        ctx.stroke()
    ctx.restore()


def syringe(ctx, cx, cy, s, angle=0.0):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(angle)
    ctx.scale(s, s)
    ctx.move_to(0, -58)
    ctx.line_to(0, -30)
    rgb(ctx, GREY)
    ctx.set_line_width(3)
    ctx.stroke()
    rrect(ctx, -13, -30, 26, 56, 4)
    fill_stroke(ctx, (0.85, 0.95, 1.0))
    rrect(ctx, -9, -16, 18, 38, 3)
    fill_stroke(ctx, (0.45, 0.85, 0.55), None)
    ctx.rectangle(-22, 26, 44, 6)
    fill_stroke(ctx, SILVER)
    ctx.rectangle(-4, 32, 8, 18)
    fill_stroke(ctx, SILVER)
    rrect(ctx, -14, 50, 28, 7, 3)
    fill_stroke(ctx, SKY)
    ctx.restore()


def ecg_icon(ctx, cx, cy, s):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(s, s)
    rrect(ctx, -46, -36, 92, 66, 10)
    fill_stroke(ctx, SILVER)
    rrect(ctx, -36, -27, 72, 44, 6)
    fill_stroke(ctx, (0.08, 0.20, 0.14))
    poly(ctx, [(-32, -5), (-14, -5), (-8, -20), (0, 12), (6, -5), (32, -5)], close=False)
    rgb(ctx, (0.4, 1.0, 0.5))
    ctx.set_line_width(3)
    ctx.stroke()
    heart(ctx, 28, 38, 10)
    fill_stroke(ctx, RED, OUTLINE, 2.5)
    ctx.restore()


def bp_icon(ctx, cx, cy, s):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(s, s)
    circle(ctx, 8, -10, 30)
    fill_stroke(ctx, WHITE)
    for k in range(9):
        a = math.radians(150 + k * 30)
        ctx.move_to(8 + 22 * math.cos(a), -10 + 22 * math.sin(a))
        ctx.line_to(8 + 27 * math.cos(a), -10 + 27 * math.sin(a))
    rgb(ctx, OUTLINE)
    ctx.set_line_width(2)
    ctx.stroke()
    ctx.move_to(8, -10)
    ctx.line_to(24, -24)
    rgb(ctx, RED)
    ctx.set_line_width(3.5)
    ctx.stroke()
    ctx.move_to(-18, 10)
    ctx.curve_to(-40, 30, -30, 46, -22, 40)
    rgb(ctx, DARK)
    ctx.set_line_width(4)
    ctx.stroke()
    ellipse(ctx, -24, 42, 13, 16)
    fill_stroke(ctx, (0.25, 0.25, 0.3))
    rrect(ctx, -8, 22, 52, 20, 6)
    fill_stroke(ctx, BLUE)
    ctx.restore()


def syrup_icon(ctx, cx, cy, s):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(s, s)
    rrect(ctx, -22, -22, 44, 62, 10)
    fill_stroke(ctx, (0.75, 0.35, 0.55))
    rrect(ctx, -10, -38, 20, 18, 4)
    fill_stroke(ctx, WHITE)
    rrect(ctx, -16, -4, 32, 26, 4)
    fill_stroke(ctx, CREAM, OUTLINE, 2.5)
    cross(ctx, 0, 9, 9, 3.5)
    fill_stroke(ctx, RED, None)
    ctx.restore()


def spoon(ctx, bowl_x, bowl_y, length, s=1.0, dose=False):
    ctx.save()
    ctx.translate(bowl_x, bowl_y)
    ctx.scale(s, s)
    capsule(ctx, 20, 0, length, 0, 7)
    fill_stroke(ctx, SILVER)
    ellipse(ctx, 0, 0, 30, 17)
    fill_stroke(ctx, SILVER)
    ellipse(ctx, -3, -4, 18, 7)
    rgb(ctx, WHITE, 0.7)
    ctx.fill()
    if dose:
        ellipse(ctx, 0, 0, 22, 11)
        fill_stroke(ctx, (0.85, 0.30, 0.55), None)
    ctx.restore()


def board_icon(ctx, cx, cy, s):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(s, s)
    rrect(ctx, -38, -46, 76, 96, 8)
    fill_stroke(ctx, (0.80, 0.58, 0.36))
    rrect(ctx, -30, -36, 60, 80, 4)
    fill_stroke(ctx, WHITE, OUTLINE, 3)
    rrect(ctx, -16, -54, 32, 16, 5)
    fill_stroke(ctx, SILVER)
    for k in range(4):
        ctx.rectangle(-22, -24 + k * 17, 10, 10)
        fill_stroke(ctx, None, OUTLINE, 2)
        ctx.move_to(-6, -19 + k * 17)
        ctx.line_to(22, -19 + k * 17)
        rgb(ctx, GREY)
        ctx.set_line_width(3)
        ctx.stroke()
    poly(ctx, [(-23, -20), (-18, -14), (-9, -28)], close=False)
    rgb(ctx, GREEN)
    ctx.set_line_width(4)
    ctx.stroke()
    ctx.restore()


def pointing_hand(ctx, cx, cy, s, colour=(1.0, 0.86, 0.74)):
    """A hand with the index finger pointing up; the fingertip at cy - 55 s."""
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(s, s)
    capsule(ctx, 0, -42, 0, 0, 10)
    fill_stroke(ctx, colour)
    smooth(ctx, [(-24, -4), (-10, -10), (12, -8), (26, 0), (28, 24), (20, 44), (-10, 46), (-26, 30), (-30, 8)])
    fill_stroke(ctx, colour)
    for k in range(3):
        ellipse(ctx, 14 - k * 0.5, 2 + k * 11, 12, 6)
        fill_stroke(ctx, colour, OUTLINE, 2.5)
    ellipse(ctx, -24, 10, 7, 14, -0.5)
    fill_stroke(ctx, colour, OUTLINE, 2.5)
    rrect(ctx, -22, 44, 46, 14, 4)
    fill_stroke(ctx, SKY)
    ctx.restore()


# ----------------------------------------------------------------------------
# panel buttons and hints

def _button_base(ctx, w, h, colour=(0.98, 0.98, 1.0), ring=SKY):
    rrect(ctx, 5, 5, w - 10, h - 10, 22)
    ctx.set_source_rgba(0, 0, 0, 0.18)
    ctx.fill()
    rrect(ctx, 3, 2, w - 10, h - 10, 22)
    fill_stroke(ctx, colour, ring, 5)


ICONS = {
    1: lambda ctx, x, y, s: thermometer(ctx, x, y, s * 0.95, math.radians(35), 0.55),
    2: lambda ctx, x, y, s: syrup_icon(ctx, x, y, s),
    3: lambda ctx, x, y, s: ecg_icon(ctx, x, y, s),
    4: lambda ctx, x, y, s: bp_icon(ctx, x, y, s),
    5: lambda ctx, x, y, s: syringe(ctx, x, y, s, math.radians(35)),
}


def tool_icon(ctx, k, x, y, s):
    if k in ICONS:
        ICONS[k](ctx, x, y, s)
    else:
        from art import fracture
        fracture.ICONS[k](ctx, x, y, s)


@picture(r"Penal_Button_\d\.png")
def panel_button(name, w, h):
    k = int(name[-5])
    s, ctx = surface(w, h)
    ring = SKY if k <= 5 else ORANGE
    _button_base(ctx, w, h, ring=ring)
    tool_icon(ctx, k, w / 2 - 1, h / 2 - 2, 0.8)
    return s


@picture(r"Penal_Blank_Button\.png")
def blank_button(name, w, h):
    s, ctx = surface(w, h)
    rrect(ctx, 4, 3, w - 10, h - 10, 22)
    ctx.set_dash([10, 7])
    fill_stroke(ctx, (0.85, 0.90, 0.97, 0.6), (0.55, 0.65, 0.8), 4)
    return s


# Each names the body part drawn where the tool is taken: the ECG lead is
# taken at the tummy, just above the skirt.
HINTS = {1: "Mouth", 2: "Mouth", 3: "Tummy", 4: "Arm", 5: "Arm",
         6: "Splinters", 7: "Bone", 8: "Bone", 9: "Arm"}


@picture(r"hint_\d\.png")
def hint(name, w, h):
    """A speech bubble: the tool, an arrow and where it goes."""
    k = int(name[-5])
    s, ctx = surface(w, h)
    smooth(ctx, [(20, 12), (w - 20, 12), (w - 8, 40), (w - 12, h - 48), (w - 30, h - 32), (90, h - 32),
                 (60, h - 6), (62, h - 32), (22, h - 34), (8, h - 70), (8, 40)], tension=0.3)
    fill_stroke(ctx, WHITE, OUTLINE, 4)
    tool_icon(ctx, k, 60, 72, 0.72)
    poly(ctx, [(104, 64), (128, 64), (128, 54), (146, 72), (128, 90), (128, 80), (104, 80)])
    fill_stroke(ctx, ORANGE, OUTLINE, 2.5)
    text(ctx, HINTS[k], 184, 72, 24, colour=BLUE, outline=None, width=68)
    return s


@picture(r"Penal_Phase1\.png")
def side_panel(name, w, h):
    s, ctx = surface(w, h)
    rrect(ctx, 6, 6, w - 12, h - 12, 30)
    fill_stroke(ctx, (0.62, 0.82, 0.98), (0.25, 0.45, 0.75), 6)
    rrect(ctx, 18, 18, w - 36, h - 36, 22)
    fill_stroke(ctx, (0.80, 0.91, 1.0), None)
    return s


@picture(r"Touch_3\.png")
def touch_hand(name, w, h):
    # a hand pointing down; it is placed just above the spot to touch, so the
    # fingertip (and the ring round it) is at the bottom of the picture
    s, ctx = surface(w, h)
    ctx.translate(w, h)
    ctx.rotate(math.pi)
    circle(ctx, w / 2, 16, 12)
    fill_stroke(ctx, (1, 1, 1, 0.5), (1, 1, 1, 0.9), 3)
    pointing_hand(ctx, w / 2, 66, 0.95)
    return s


@picture(r"indication\.png")
def indication(name, w, h):
    # the guide hand points up (the game turns it); its fingertip is at the
    # top edge, 107 units from its centre: turned downwards above the lamp's
    # cord it reaches into the cord, and at the X-ray's sweep it points into
    # the machine's window locked on the arm
    s, ctx = surface(w, h)
    pointing_hand(ctx, w / 2, 58, 1.0, colour=(1.0, 0.92, 0.55))
    return s


# ----------------------------------------------------------------------------
# thermometer

def _thermo_tool(name, w, h, level, ghost=False, display=None):
    # drawn diagonally: the tip (top right) lies 64 layout units right of and
    # 38 above the centre, where the patient's lips are when it is in use
    s, ctx = surface(w, h)
    a = math.atan2(64, 38)  # turn from upright so the tip points at (+64, +38)
    thermometer(ctx, w / 2, h / 2, 1.3, a, level, ghost)
    if display is not None:
        rrect(ctx, 6, 6, 62, 34, 8)
        fill_stroke(ctx, WHITE, OUTLINE, 3)
        text(ctx, display, 37, 23, 20, colour=RED if display.startswith("38") else BLUE, outline=None)
    return s


@picture(r"Thermometer_Move\.png")
def thermo_move(name, w, h):
    return _thermo_tool(name, w, h, 0.2)


@picture(r"Thermometer_Use_\d\.png")
def thermo_use(name, w, h):
    k = int(name[-5])
    temps = ["36.0", "36.4", "36.9", "37.3", "37.8", "38.2"]
    return _thermo_tool(name, w, h, 0.2 + k * 0.13, display=temps[k])


@picture(r"Cut_Thermometer_indication\.png")
def thermo_marker(name, w, h):
    return _thermo_tool(name, w, h, 0, ghost=True)


@picture(r"Themometer_Progress_[123]\.png")
def thermo_bar(name, w, h):
    k = int(name[-5])
    s, ctx = surface(w, h)
    tube = (w / 2 - 18, 14, 36, h - 80)
    bulb = (w / 2, h - 38, 30)
    if k == 1:    # empty glass tube on a card
        rrect(ctx, 4, 4, w - 8, h - 8, 20)
        fill_stroke(ctx, (0.96, 0.98, 1.0), (0.35, 0.5, 0.75), 4)
        rrect(ctx, *tube, 18)
        fill_stroke(ctx, (0.85, 0.90, 0.96), OUTLINE, 3)
        circle(ctx, *bulb)
        fill_stroke(ctx, (0.85, 0.90, 0.96), OUTLINE, 3)
    elif k == 2:  # the red column that the progress timer reveals from the bottom
        rrect(ctx, tube[0] + 6, tube[1] + 6, tube[2] - 12, tube[3] + 20, 12)
        g = cairo.LinearGradient(0, h, 0, 0)
        g.add_color_stop_rgb(0, 0.95, 0.25, 0.25)
        g.add_color_stop_rgb(0.6, 1.0, 0.55, 0.2)
        g.add_color_stop_rgb(1, 1.0, 0.85, 0.3)
        ctx.set_source(g)
        ctx.fill()
        circle(ctx, bulb[0], bulb[1], bulb[2] - 6)
        rgb(ctx, (0.95, 0.25, 0.25))
        ctx.fill()
    else:         # scale marks and glass shine on top
        for i in range(9):
            y = tube[1] + 20 + i * (tube[3] - 30) / 8
            ctx.move_to(w / 2 + 18, y)
            ctx.line_to(w / 2 + (30 if i % 2 == 0 else 25), y)
        rgb(ctx, OUTLINE)
        ctx.set_line_width(3)
        ctx.stroke()
        ctx.move_to(w / 2 - 9, tube[1] + 16)
        ctx.line_to(w / 2 - 9, tube[1] + tube[3] - 10)
        rgb(ctx, WHITE, 0.7)
        ctx.set_line_width(5)
        ctx.stroke()
        circle(ctx, bulb[0] - 10, bulb[1] - 10, 6)
        rgb(ctx, WHITE, 0.7)
        ctx.fill()
    return s


# ----------------------------------------------------------------------------
# injection: syringe barrel, medicine and plunger laid over each other

def _lu(h, y):
    """Picture row of a height offset y (layout units, up) from the picture's centre."""
    return h / 2 - y


@picture(r"Injection_1(_Use)?\.png")
def syringe_barrel(name, w, h):
    use = "Use" in name
    s, ctx = surface(w, h)
    cx = w / 2
    # needle from +92 to the tip at +106; the needle probe sits 24 above the
    # tip, so that the tip brought to the pointer hand's fingertip (placed on
    # the arm's mark) takes the mark into the probe
    ctx.move_to(cx, _lu(h, 90))
    ctx.line_to(cx, _lu(h, 106))
    rgb(ctx, (0.45, 0.5, 0.55))
    ctx.set_line_width(3)
    ctx.stroke()
    rrect(ctx, cx - 7, _lu(h, 94), 14, 10, 3)
    fill_stroke(ctx, SKY, OUTLINE, 2.5)
    # glass barrel from -20 to +88, see-through so the medicine shows
    rrect(ctx, cx - 20, _lu(h, 88), 40, 108, 6)
    fill_stroke(ctx, (0.85, 0.95, 1.0, 0.35), OUTLINE, 3.5)
    for k in range(7):
        y = _lu(h, 76 - k * 13)
        ctx.move_to(cx + 8, y)
        ctx.line_to(cx + 18, y)
    rgb(ctx, OUTLINE, 0.8)
    ctx.set_line_width(2)
    ctx.stroke()
    ctx.move_to(cx - 12, _lu(h, 80))
    ctx.line_to(cx - 12, _lu(h, -8))
    rgb(ctx, WHITE, 0.7)
    ctx.set_line_width(4)
    ctx.stroke()
    # finger flange
    rrect(ctx, cx - 36, _lu(h, -18), 72, 9, 4)
    fill_stroke(ctx, SKY if not use else ORANGE, OUTLINE, 3)
    if use:
        for dx, dy in ((-24, 104), (24, 100)):
            star(ctx, cx + dx * 0.6, _lu(h, dy), 8, 3.5)
            fill_stroke(ctx, YELLOW, OUTLINE, 1.5)
    return s


@picture(r"Injection_2\.png")
def syringe_medicine(name, w, h):
    s, ctx = surface(w, h)
    rrect(ctx, 2, 2, w - 4, h - 4, 4)
    g = cairo.LinearGradient(0, 0, w, 0)
    g.add_color_stop_rgb(0, 0.35, 0.80, 0.45)
    g.add_color_stop_rgb(0.5, 0.60, 0.95, 0.65)
    g.add_color_stop_rgb(1, 0.35, 0.80, 0.45)
    ctx.set_source(g)
    ctx.fill()
    for k in range(3):
        circle(ctx, w * (0.3 + 0.2 * k), h * (0.2 + 0.25 * k), 2.5)
        rgb(ctx, WHITE, 0.7)
        ctx.fill()
    return s


@picture(r"Injection_3\.png")
def syringe_plunger(name, w, h):
    # centre 5 units below the syringe's; stopper just under the medicine,
    # thumb pad 110 units below the centre where the finger takes it
    s, ctx = surface(w, h)
    cx = w / 2
    rrect(ctx, cx - 16, _lu(h, -7), 32, 12, 4)
    fill_stroke(ctx, DARK, OUTLINE, 2.5)
    ctx.rectangle(cx - 5, _lu(h, -19), 10, 88)
    fill_stroke(ctx, SILVER, OUTLINE, 2.5)
    rrect(ctx, cx - 26, _lu(h, -104), 52, 12, 5)
    fill_stroke(ctx, SKY, OUTLINE, 3)
    return s


@picture(r"Injection_Injury\.png")
def injection_mark(name, w, h):
    s, ctx = surface(w, h)
    circle(ctx, w / 2, h / 2, w * 0.36)
    rgb(ctx, (0.95, 0.45, 0.45), 0.6)
    ctx.fill()
    circle(ctx, w / 2, h / 2, w * 0.12)
    rgb(ctx, (0.8, 0.15, 0.2))
    ctx.fill()
    return s


# ----------------------------------------------------------------------------
# ECG machine: monitor that slides in from the left, and the chest lead

@picture(r"Ecg-Machin-Use-2\.png")
def ecg_back(name, w, h):
    s, ctx = surface(w, h)
    rrect(ctx, 8, 14, w - 16, h - 28, 28)
    fill_stroke(ctx, (0.86, 0.90, 0.95), OUTLINE, 5)
    for k in range(3):
        circle(ctx, w - 44, 70 + k * 50, 14)
        fill_stroke(ctx, [RED, YELLOW, GREEN][k])
    rrect(ctx, 30, h - 46, 80, 18, 8)
    fill_stroke(ctx, GREY)
    text(ctx, "ECG", w - 44, h - 40, 22, colour=BLUE, outline=None)
    # carrying handle on top
    ctx.move_to(w * 0.35, 16)
    ctx.curve_to(w * 0.35, -4, w * 0.65, -4, w * 0.65, 16)
    rgb(ctx, OUTLINE)
    ctx.set_line_width(7)
    ctx.stroke()
    return s


@picture(r"Ecg-Machin-Use-1\.png")
def ecg_front(name, w, h):
    s, ctx = surface(w, h)
    rrect(ctx, 26, 36, w - 104, h - 96, 16)
    fill_stroke(ctx, (0.06, 0.18, 0.12), (0.4, 0.45, 0.5), 6)
    ctx.set_line_width(1)
    for x in range(40, w - 80, 20):
        ctx.move_to(x, 40)
        ctx.line_to(x, h - 62)
    for y in range(50, h - 60, 20):
        ctx.move_to(30, y)
        ctx.line_to(w - 82, y)
    rgb(ctx, (0.2, 0.45, 0.3), 0.6)
    ctx.stroke()
    heart(ctx, w - 100, h - 84, 10)
    fill_stroke(ctx, RED, None)
    return s


@picture(r"Ecg-Machin_[34]\.png")
def ecg_trace(name, w, h):
    k = int(name[-5])
    s, ctx = surface(w, h)
    mid = h * 0.55
    pts = []
    beat = [(0, 0), (8, -6), (14, 0), (20, 0), (24, 8), (30, -44), (36, 22), (42, 0), (54, 0), (64, -10), (74, 0)]
    off = 0 if k == 3 else 40
    x = -off
    while x < w + 80:
        for bx, by in beat:
            pts.append((x + bx, mid + by))
        x += 92
    ctx.save()
    ctx.rectangle(6, 0, w - 12, h)
    ctx.clip()
    poly(ctx, pts, close=False)
    rgb(ctx, (0.4, 1.0, 0.5))
    ctx.set_line_width(4)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.stroke()
    ctx.restore()
    text(ctx, "98" if k == 3 else "102", w - 30, 18, 18, colour=(0.4, 1.0, 0.5), outline=None)
    return s


@picture(r"Ecg-Machin-Use\.png")
def ecg_lead(name, w, h):
    # the suction cup at the anchor (94 % across), its cable running left
    s, ctx = surface(w, h)
    cupx = w * 0.94
    ctx.move_to(0, h * 0.5)
    ctx.curve_to(w * 0.3, h * 0.1, w * 0.6, h * 0.9, cupx - 20, h * 0.52)
    rgb(ctx, OUTLINE)
    ctx.set_line_width(9)
    ctx.stroke()
    ctx.move_to(0, h * 0.5)
    ctx.curve_to(w * 0.3, h * 0.1, w * 0.6, h * 0.9, cupx - 20, h * 0.52)
    rgb(ctx, (0.95, 0.55, 0.25))
    ctx.set_line_width(5)
    ctx.stroke()
    circle(ctx, cupx - 4, h * 0.52, 12)
    fill_stroke(ctx, SKY)
    circle(ctx, cupx - 4, h * 0.52, 5)
    fill_stroke(ctx, WHITE, None)
    return s


# ----------------------------------------------------------------------------
# blood-pressure machine: cuff at the anchor (70 %, 40 %), gauge, tube to the bulb

@picture(r"Blood-Pressure-Machine-Use-[12]\.png")
def bp_machine(name, w, h):
    k = int(name[-5])
    s, ctx = surface(w, h)
    ax, ay = w * 0.7, h * 0.6  # anchor in picture rows (40 % up from the bottom)
    # tube from the cuff up-left towards where the bulb hangs (-42, +112)
    ctx.move_to(ax - 10, ay - 20)
    ctx.curve_to(ax - 30, ay - 50, ax - 50, ay - 60, ax - 42, ay - 84)
    rgb(ctx, DARK)
    ctx.set_line_width(6)
    ctx.stroke()
    # cuff wrapped round the arm
    rrect(ctx, ax - 46, ay - 30, 92, 60, 14)
    fill_stroke(ctx, BLUE)
    ctx.rectangle(ax - 46, ay - 6, 92, 12)
    fill_stroke(ctx, lighter(BLUE, 0.4), None)
    # gauge to the left
    gx, gy = ax - 120, ay - 20
    ctx.move_to(ax - 46, ay)
    ctx.line_to(gx + 30, gy + 10)
    rgb(ctx, DARK)
    ctx.set_line_width(5)
    ctx.stroke()
    circle(ctx, gx, gy, 48)
    fill_stroke(ctx, SILVER, OUTLINE, 5)
    circle(ctx, gx, gy, 38)
    fill_stroke(ctx, WHITE, OUTLINE, 2.5)
    for i in range(11):
        a = math.radians(135 + i * 27)
        ctx.move_to(gx + 30 * math.cos(a), gy + 30 * math.sin(a))
        ctx.line_to(gx + 36 * math.cos(a), gy + 36 * math.sin(a))
    rgb(ctx, OUTLINE)
    ctx.set_line_width(2)
    ctx.stroke()
    a = math.radians(200 if k == 1 else 320)
    ctx.move_to(gx, gy)
    ctx.line_to(gx + 30 * math.cos(a), gy + 30 * math.sin(a))
    rgb(ctx, RED)
    ctx.set_line_width(4)
    ctx.stroke()
    circle(ctx, gx, gy, 5)
    fill_stroke(ctx, OUTLINE, None)
    return s


@picture(r"Blood-Pressure-Machine-Use-3\.png")
def bp_bulb(name, w, h):
    # the pump bulb hangs above the cuff; the machine's tube meets its neck at the bottom
    s, ctx = surface(w, h)
    rrect(ctx, w / 2 - 6, h - 26, 12, 22, 3)
    fill_stroke(ctx, SILVER, OUTLINE, 2.5)
    ellipse(ctx, w / 2, h / 2 - 8, 22, 28)
    fill_stroke(ctx, (0.25, 0.26, 0.32), OUTLINE, 3)
    ellipse(ctx, w / 2 - 8, h / 2 - 16, 5, 10)
    rgb(ctx, WHITE, 0.35)
    ctx.fill()
    return s


# ----------------------------------------------------------------------------
# syrup: spoon (bowl 61 units left of its centre) and the dose on it

@picture(r"Medicine_Spoon\.png")
def medicine_spoon(name, w, h):
    s, ctx = surface(w, h)
    spoon(ctx, w / 2 - 61, h / 2, 150)
    return s


@picture(r"Medicine_Syrup\.png")
def medicine_syrup(name, w, h):
    s, ctx = surface(w, h)
    ellipse(ctx, w / 2, h / 2, w / 2 - 3, h / 2 - 4)
    fill_stroke(ctx, (0.88, 0.30, 0.58), darker((0.88, 0.30, 0.58), 0.3), 2.5)
    ellipse(ctx, w / 2 - 6, h / 2 - 4, 8, 3)
    rgb(ctx, WHITE, 0.6)
    ctx.fill()
    return s

"""The play rooms: room, window and road, lamp, blanket, injury board, chrome, hit zones."""

import math

import cairo

from art import picture
from art.tools import board_icon, tool_icon
from common import (OUTLINE, WHITE, RED, PINK, ORANGE, YELLOW, GREEN, MINT, TEAL, SKY, BLUE, NAVY, PURPLE,
                    LILAC, BROWN, SILVER, GREY, DARK, CREAM, lighter, darker, mix, surface, ellipse, circle,
                    rrect, poly, smooth, capsule, fill_stroke, rgb, text, star, cross, heart, vgrad)

# The window: Playarea_Window.png (600 x 300) sits at (374, 997); its glass
# shows the road strips behind the room. The room picture is see-through over
# the same glass area, from layout y 849 up (low enough that the diagnosis
# room's copy of the room, stretched 1.3 times upwards, still leaves the top
# of the glass clear).
GLASS = (100, 648, 849)  # x from, x to, lowest layout y of the see-through band


@picture(r"hidden\.png|tray_hide\.png|playare_cloth_intersect\.png")
def invisible(name, w, h):
    """Hit zones: fully transparent, only their bounding box counts."""
    s, ctx = surface(w, h)
    return s


@picture(r"Playarea_bg\.png")
def room(name, w, h):
    s, ctx = surface(w, h)
    # floor tiles
    for y in range(0, h, 64):
        for x in range(0, w, 64):
            ctx.rectangle(x, y, 64, 64)
            rgb(ctx, (0.86, 0.93, 0.97) if (x + y) // 64 % 2 else (0.80, 0.89, 0.95))
            ctx.fill()
    # wall along the top
    ctx.rectangle(0, 0, w, 230)
    ctx.set_source(vgrad(ctx, 0, 230, (0.99, 0.88, 0.70), (0.98, 0.82, 0.62)))
    ctx.fill()
    ctx.rectangle(0, 222, w, 16)
    rgb(ctx, (0.85, 0.62, 0.42))
    ctx.fill()
    # the bed, seen from above: frame, mattress, pillow
    rrect(ctx, 132, 110, 444, 890, 40)
    fill_stroke(ctx, (0.80, 0.56, 0.36), OUTLINE, 6)
    rrect(ctx, 150, 124, 408, 860, 32)
    fill_stroke(ctx, (0.97, 0.98, 1.0), (0.70, 0.76, 0.86), 4)
    for k in range(10):
        circle(ctx, 170 + k * 41, 970, 5)
        rgb(ctx, (0.80, 0.86, 0.95))
        ctx.fill()
    ellipse(ctx, 352, 1024 - 770, 190, 104)
    fill_stroke(ctx, WHITE, (0.70, 0.76, 0.86), 4)
    ellipse(ctx, 352, 1024 - 770, 150, 70)
    rgb(ctx, (0.93, 0.95, 0.99))
    ctx.fill()
    # bedside rug and a plant in the corner
    ellipse(ctx, 70, 900, 56, 90)
    fill_stroke(ctx, (0.98, 0.65, 0.70), OUTLINE, 4)
    circle(ctx, 700, 950, 40)
    fill_stroke(ctx, (0.85, 0.55, 0.35))
    for a in range(6):
        ellipse(ctx, 700 + 30 * math.cos(a), 920 + 26 * math.sin(a), 22, 12, a)
        fill_stroke(ctx, GREEN, OUTLINE, 3)
    # see-through band where the window is
    x0, x1, ylow = GLASS
    ctx.set_operator(cairo.OPERATOR_CLEAR)
    ctx.rectangle(x0, 0, x1 - x0, 1024 - ylow)
    ctx.fill()
    ctx.set_operator(cairo.OPERATOR_OVER)
    return s


@picture(r"Playarea_Window\.png")
def window(name, w, h):
    # 600 x 300 centred at (374, 997): frame from layout 847 upwards, the
    # glass (clear) from 950 up, with curtains at both sides. The glass ends
    # above the road picture's lower edge (943), and above what the diagnosis
    # room's taller copy of the room shows of the bed under its own
    # see-through band, so only the road is ever seen through it.
    s, ctx = surface(w, h)
    gx0, gx1, gy1 = 26, w - 26, 197  # glass: x range and its lowest picture row
    ctx.rectangle(0, 0, w, h)
    ctx.rectangle(gx0, 0, gx1 - gx0, gy1)
    ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    rgb(ctx, (0.96, 0.96, 0.98))
    ctx.fill()
    ctx.set_fill_rule(cairo.FILL_RULE_WINDING)
    ctx.rectangle(2, 2, w - 4, h - 4)
    rgb(ctx, OUTLINE)
    ctx.set_line_width(4)
    ctx.stroke()
    ctx.rectangle(gx0, 0, gx1 - gx0, gy1)
    ctx.set_line_width(5)
    ctx.stroke()
    # sill
    rrect(ctx, -4, gy1, w + 8, 30, 8)
    fill_stroke(ctx, (0.85, 0.62, 0.42))
    # a flower pot on the sill
    rrect(ctx, w - 110, gy1 - 40, 44, 40, 6)
    fill_stroke(ctx, ORANGE)
    for k, c in enumerate((RED, YELLOW, PINK)):
        circle(ctx, w - 100 + k * 12, gy1 - 56 - (k % 2) * 10, 10)
        fill_stroke(ctx, c, OUTLINE, 2.5)
    # curtains
    for side in (0, 1):
        x = 6 if side == 0 else w - 66
        smooth(ctx, [(x, 0), (x + 60, 0), (x + 52 - side * 10, 120), (x + 60, 250), (x + 30, 270), (x, 250)],
               tension=0.4)
        fill_stroke(ctx, (0.55, 0.80, 0.97))
        for k in range(3):
            ctx.move_to(x + 14 + k * 14, 10)
            ctx.line_to(x + 14 + k * 14, 240)
        rgb(ctx, (0.40, 0.65, 0.88))
        ctx.set_line_width(2.5)
        ctx.stroke()
    return s


@picture(r"Playarea_Road\.png")
def road(name, w, h):
    # the view through the window: sky, trees, a road with cars; tiles end to end
    s, ctx = surface(w, h)
    ctx.rectangle(0, 0, w, h)
    ctx.set_source(vgrad(ctx, 0, h, (0.60, 0.85, 1.0), (0.85, 0.95, 1.0)))
    ctx.fill()
    # trees and lane marks repeat with a period that divides the width, and
    # wrap round, so tiles laid end to end join without a seam
    for k in range(5):
        for wrap in (-w, 0, w):
            ellipse(ctx, 62 + k * 124 + wrap, 52, 70, 40)
        rgb(ctx, (0.55, 0.82, 0.45))
        ctx.fill()
    ctx.rectangle(0, 70, w, 40)
    rgb(ctx, (0.40, 0.42, 0.48))
    ctx.fill()
    for x in range(0, w, 62):
        ctx.rectangle(x + 16, 88, 30, 5)
    rgb(ctx, WHITE)
    ctx.fill()
    for x, c in ((120, RED), (420, YELLOW)):
        rrect(ctx, x, 64, 90, 30, 10)
        fill_stroke(ctx, c, OUTLINE, 3)
        rrect(ctx, x + 18, 52, 50, 20, 8)
        fill_stroke(ctx, lighter(SKY, 0.4), OUTLINE, 3)
        for dx in (18, 70):
            circle(ctx, x + dx, 96, 9)
            fill_stroke(ctx, DARK, OUTLINE, 2)
    return s


@picture(r"light_BG\.png")
def lamp_room(name, w, h):
    s, ctx = surface(w, h)
    ctx.rectangle(0, 0, w, h)
    ctx.set_source(vgrad(ctx, 0, h, (0.16, 0.18, 0.32), (0.28, 0.24, 0.42)))
    ctx.fill()
    for k in range(14):
        star(ctx, (k * 157) % w, 80 + (k * 263) % 500, 6 + k % 3 * 2, 2.5)
        rgb(ctx, (1, 1, 0.8), 0.5)
        ctx.fill()
    text(ctx, "Pull the cord!", w / 2, h - 160, 52, colour=YELLOW)
    return s


def _lamp(ctx, w, h, lit):
    # shade centred in the picture, bulb under it; the cord hangs from the
    # bottom-left of the shade (the cord picture's own anchor). The picture
    # is larger than the shade on every side by more than the lit glow's
    # reach (150), so the glow fades out inside it instead of being cut off
    # at its edges.
    cx, cy = w / 2 + 16, h / 2 - 50
    if lit:
        g = cairo.RadialGradient(cx, cy + 80, 10, cx, cy + 80, 150)
        g.add_color_stop_rgba(0, 1, 0.95, 0.6, 0.9)
        g.add_color_stop_rgba(1, 1, 0.95, 0.6, 0)
        ctx.rectangle(0, 0, w, h)
        ctx.set_source(g)
        ctx.fill()
    ctx.move_to(cx, 0)
    ctx.line_to(cx, cy - 40)
    rgb(ctx, OUTLINE)
    ctx.set_line_width(5)
    ctx.stroke()
    circle(ctx, cx, cy + 62, 24)
    fill_stroke(ctx, (1.0, 0.96, 0.6) if lit else (0.85, 0.85, 0.80))
    poly(ctx, [(cx - 40, cy - 44), (cx + 40, cy - 44), (cx + 100, cy + 50), (cx - 100, cy + 50)])
    fill_stroke(ctx, ORANGE if lit else (0.85, 0.55, 0.30))
    ctx.rectangle(cx - 100, cy + 42, 200, 12)
    fill_stroke(ctx, YELLOW if lit else (0.8, 0.7, 0.3))


@picture(r"Light[12]\.png")
def lamp(name, w, h):
    s, ctx = surface(w, h)
    _lamp(ctx, w, h, name == "Light2.png")
    return s


@picture(r"Light3\.png")
def cord(name, w, h):
    # anchored at its top right corner, hanging down; a bead to pull at the end
    s, ctx = surface(w, h)
    ctx.move_to(w - 6, 0)
    ctx.line_to(w / 2, h - 40)
    rgb(ctx, OUTLINE)
    ctx.set_line_width(4)
    ctx.stroke()
    ellipse(ctx, w / 2, h - 22, 15, 20)
    fill_stroke(ctx, RED)
    return s


@picture(r"playare_cloth\.png")
def blanket(name, w, h):
    s, ctx = surface(w, h)
    rrect(ctx, 6, 6, w - 12, h - 12, 46)
    fill_stroke(ctx, (0.55, 0.78, 0.98), OUTLINE, 6)
    ctx.save()
    rrect(ctx, 6, 6, w - 12, h - 12, 46)
    ctx.clip()
    for y in range(30, h, 90):
        for x in range(30, w, 90):
            star(ctx, x + (y // 90 % 2) * 45, y, 18, 8)
            rgb(ctx, WHITE, 0.55)
            ctx.fill()
    ctx.rectangle(0, 0, w, 70)
    rgb(ctx, WHITE)
    ctx.fill()
    ctx.restore()
    ctx.move_to(10, 70)
    ctx.line_to(w - 10, 70)
    rgb(ctx, OUTLINE)
    ctx.set_line_width(4)
    ctx.stroke()
    return s


@picture(r"Custom_Popup_Bg\.png")
def dim(name, w, h):
    s, ctx = surface(w, h)
    ctx.rectangle(0, 0, w, h)
    rgb(ctx, (0.05, 0.05, 0.15), 0.55)
    ctx.fill()
    return s


@picture(r"alertbg\.png")
def alert_bg(name, w, h):
    s, ctx = surface(w, h)
    ctx.rectangle(0, 0, w, h)
    rgb(ctx, WHITE, 0.5)
    ctx.fill()
    return s


# The big injury board. It is shown at scale W/768 centred on the window, so
# a window point (X, Y) lies at picture pixel (w/2 + (X - 160) * 2.4,
# h/2 - (Y - 240) * 2.4). Each tick position gets a box, in tick order.
TICKS = [(137, 294), (138, 268), (141, 239), (143, 215), (145, 186),
         (183, 294), (185, 268), (188, 239), (188, 215), (188, 186)]
STEPS = ["Temperature", "Syrup", "Heart", "Blood pressure", "Injection",
         "X-ray", "Splinters", "Set bone", "Clips", "Bandage"]


@picture(r"board_blank\.png")
def injury_board(name, w, h):
    s, ctx = surface(w, h)
    k = 768 / 320
    rrect(ctx, 8, 40, w - 16, h - 48, 30)
    fill_stroke(ctx, (0.80, 0.58, 0.36), OUTLINE, 6)
    rrect(ctx, 28, 70, w - 56, h - 96, 18)
    fill_stroke(ctx, WHITE, OUTLINE, 3)
    rrect(ctx, w / 2 - 70, 14, 140, 50, 14)
    fill_stroke(ctx, SILVER, OUTLINE, 4)
    text(ctx, "Check-up", w / 2 - 70, 112, 40, colour=BLUE, width=300)
    for i, (tx, ty) in enumerate(TICKS):
        px, py = w / 2 + (tx - 160) * k, h / 2 - (ty - 240) * k
        rrect(ctx, px - 27, py - 27, 54, 54, 10)
        fill_stroke(ctx, (0.93, 0.97, 1.0), OUTLINE, 3.5)
        # the step's tool, faint inside its box, under where the tick appears
        icon = i + 1 if i < 5 else (10 if i == 5 else i)
        ctx.push_group()
        tool_icon(ctx, icon, px, py, 0.4)
        ctx.pop_group_to_source()
        ctx.paint_with_alpha(0.45)
        lx = (36 + px - 34) / 2 if i < 5 else (px + 34 + w - 36) / 2
        text(ctx, STEPS[i], lx, py, 19, colour=DARK, outline=None, width=150)
    return s


@picture(r"small_injury_board\.png")
def small_board(name, w, h):
    s, ctx = surface(w, h)
    board_icon(ctx, w / 2, h / 2 + 6, 1.45)
    return s


@picture(r"right_tick\.png")
def tick(name, w, h):
    s, ctx = surface(w, h)
    poly(ctx, [(6, 26), (18, 40), (44, 8)], close=False)
    rgb(ctx, OUTLINE)
    ctx.set_line_width(12)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.stroke()
    poly(ctx, [(6, 26), (18, 40), (44, 8)], close=False)
    rgb(ctx, GREEN)
    ctx.set_line_width(7)
    ctx.stroke()
    return s


def round_button(w, h, colour, draw_icon):
    s, ctx = surface(w, h)
    r = min(w, h) / 2 - 6
    circle(ctx, w / 2, h / 2 + 4, r)
    rgb(ctx, (0, 0, 0), 0.2)
    ctx.fill()
    circle(ctx, w / 2, h / 2, r)
    g = cairo.RadialGradient(w / 2 - r * 0.3, h / 2 - r * 0.4, r * 0.1, w / 2, h / 2, r)
    g.add_color_stop_rgb(0, *lighter(colour, 0.45))
    g.add_color_stop_rgb(1, *colour)
    ctx.set_source(g)
    ctx.fill_preserve()
    rgb(ctx, OUTLINE)
    ctx.set_line_width(5)
    ctx.stroke()
    circle(ctx, w / 2, h / 2, r - 7)
    rgb(ctx, WHITE, 0.6)
    ctx.set_line_width(3)
    ctx.stroke()
    ctx.save()
    ctx.translate(w / 2, h / 2)
    ctx.scale(r / 50, r / 50)
    draw_icon(ctx)
    ctx.restore()
    return s


def icon_house(ctx):
    poly(ctx, [(0, -30), (30, -2), (20, -2), (20, 26), (-20, 26), (-20, -2), (-30, -2)])
    fill_stroke(ctx, WHITE, OUTLINE, 4)
    rrect(ctx, -7, 8, 14, 18, 3)
    fill_stroke(ctx, ORANGE, OUTLINE, 3)


def icon_arrow(ctx):
    poly(ctx, [(-24, -10), (4, -10), (4, -26), (30, 0), (4, 26), (4, 10), (-24, 10)])
    fill_stroke(ctx, WHITE, OUTLINE, 4)


def icon_cross_x(ctx, half=28, thick=8):
    # two bars `half` long each way from the middle, `thick` wide each way
    for a in (math.pi / 4, -math.pi / 4):
        ctx.save()
        ctx.rotate(a)
        rrect(ctx, -half, -thick, 2 * half, 2 * thick, thick)
        ctx.restore()
        fill_stroke(ctx, WHITE, OUTLINE, 4)


@picture(r"Menu_Level\.png")
def home_button(name, w, h):
    return round_button(w, h, ORANGE, icon_house)


@picture(r"playarea_next\.png")
def next_button(name, w, h):
    return round_button(w, h, GREEN, icon_arrow)


@picture(r"Menu_close\.png")
def close_button(name, w, h):
    return round_button(w, h, RED, icon_cross_x)


@picture(r"injury_Close-Button\.png")
def board_close_button(name, w, h):
    # the cross fills the button's face: a close button a finger must find
    return round_button(w, h, RED, lambda ctx: icon_cross_x(ctx, half=38, thick=9))


@picture(r"Penal-2 - NEW\.png")
def bottom_panel(name, w, h):
    s, ctx = surface(w, h)
    rrect(ctx, 6, 6, w - 12, h - 12, 36)
    fill_stroke(ctx, (1.0, 0.85, 0.62), (0.85, 0.50, 0.20), 6)
    rrect(ctx, 20, 20, w - 40, h - 40, 26)
    fill_stroke(ctx, (1.0, 0.93, 0.80), None)
    return s


# Spots placed near the edge of the clothes (1 and 4 on the shoulders, 7 at
# the hem's right corner) keep their smudge drawn towards the body, so none
# of it hangs over the outline: (dx, dy) in pixels, y down, and the spread.
DUST_PULL = {1: (-5, 3, 0.6), 4: (5, 3, 0.6), 7: (-6, -2, 0.6)}


@picture(r"Dust_\d\.png")
def dust(name, w, h):
    k = int(name[-5])
    s, ctx = surface(w, h)
    import random
    rnd = random.Random(k)
    dx, dy, spread = DUST_PULL.get(k, (0, 0, 1.0))
    for i in range(6):
        ellipse(ctx, w / 2 + dx + rnd.uniform(-14, 14) * spread, h / 2 + dy + rnd.uniform(-9, 9) * spread,
                rnd.uniform(6, 13), rnd.uniform(4, 9), rnd.uniform(0, 3))
        rgb(ctx, (0.48, 0.36, 0.24), rnd.uniform(0.45, 0.8))
        ctx.fill()
    return s


# ----------------------------------------------------------------------------
# particle textures (white, tinted by the emitters' colours)

@picture(r"fx_star\.png")
def fx_star(name, w, h):
    s, ctx = surface(w, h)
    star(ctx, w / 2, h / 2, w * 0.48, w * 0.2)
    rgb(ctx, WHITE)
    ctx.fill()
    return s


@picture(r"fx_glow\.png")
def fx_glow(name, w, h):
    s, ctx = surface(w, h)
    g = cairo.RadialGradient(w / 2, h / 2, 0, w / 2, h / 2, w / 2)
    g.add_color_stop_rgba(0, 1, 1, 1, 1)
    g.add_color_stop_rgba(1, 1, 1, 1, 0)
    ctx.rectangle(0, 0, w, h)
    ctx.set_source(g)
    ctx.fill()
    return s


@picture(r"fx_heart\.png")
def fx_heart(name, w, h):
    s, ctx = surface(w, h)
    heart(ctx, w / 2, h / 2, w * 0.42)
    rgb(ctx, WHITE)
    ctx.fill()
    return s

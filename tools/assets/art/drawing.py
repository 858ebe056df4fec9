"""Drawing board: background, panels, brushes, pencils and stickers."""

import math

import cairo

from art import picture
from art.tools import thermometer, syringe, board_icon
from art.fracture import bandaid, pliers
from common import (OUTLINE, WHITE, RED, PINK, ORANGE, YELLOW, GREEN, MINT, TEAL, SKY, BLUE, NAVY, PURPLE,
                    LILAC, BROWN, SILVER, GREY, DARK, CREAM, BANDAID_COLOURS, lighter, darker, surface,
                    ellipse, circle, rrect, poly, smooth, capsule, fill_stroke, rgb, text, star, cross, heart,
                    vgrad)


@picture(r"Background_Drawing\.png")
def background(name, w, h):
    # shown unscaled in the 320 x 480 window when no dress-up picture exists
    s, ctx = surface(w, h)
    ctx.rectangle(0, 0, w, h)
    rgb(ctx, WHITE)
    ctx.fill()
    for y in range(20, h, 24):
        ctx.move_to(0, y)
        ctx.line_to(w, y)
    rgb(ctx, (0.85, 0.92, 1.0))
    ctx.set_line_width(1.5)
    ctx.stroke()
    rrect(ctx, 6, 6, w - 12, h - 12, 16)
    rgb(ctx, SKY)
    ctx.set_line_width(6)
    ctx.stroke()
    for x, y, c in ((40, 40, YELLOW), (120, 300, PINK), (60, 390, SKY), (200, 130, MINT)):
        star(ctx, x, y, 12, 5)
        rgb(ctx, c, 0.6)
        ctx.fill()
    return s


@picture(r"Horizontal_panel\.png")
def bottom_bar(name, w, h):
    s, ctx = surface(w, h)
    rrect(ctx, 4, 10, w - 8, h - 14, 30)
    fill_stroke(ctx, (0.30, 0.45, 0.75), OUTLINE, 5)
    rrect(ctx, 16, 22, w - 32, h - 38, 22)
    fill_stroke(ctx, (0.40, 0.56, 0.86), None)
    return s


def brush_shape(ctx, k, cx, cy, r):
    """Brush stamp k (1..12), white, so the brush colour tints it."""
    if k == 1:
        circle(ctx, cx, cy, r * 0.55)
    elif k == 2:
        circle(ctx, cx, cy, r * 0.3)
    elif k == 3:
        circle(ctx, cx, cy, r * 0.85)
    elif k == 4:
        g = cairo.RadialGradient(cx, cy, 0, cx, cy, r)
        g.add_color_stop_rgba(0, 1, 1, 1, 1)
        g.add_color_stop_rgba(1, 1, 1, 1, 0)
        ctx.rectangle(cx - r, cy - r, 2 * r, 2 * r)
        ctx.set_source(g)
        ctx.fill()
        return
    elif k == 5:
        star(ctx, cx, cy, r * 0.9, r * 0.4)
    elif k == 6:
        heart(ctx, cx, cy, r * 0.8)
    elif k == 7:
        rrect(ctx, cx - r * 0.6, cy - r * 0.6, r * 1.2, r * 1.2, r * 0.15)
    elif k == 8:
        ellipse(ctx, cx, cy, r * 0.9, r * 0.3, -0.7)
    elif k == 9:
        poly(ctx, [(cx, cy - r * 0.8), (cx + r * 0.8, cy + r * 0.6), (cx - r * 0.8, cy + r * 0.6)])
    elif k == 10:
        for a in range(6):
            circle(ctx, cx + r * 0.5 * math.cos(a * 1.047), cy + r * 0.5 * math.sin(a * 1.047), r * 0.32)
        circle(ctx, cx, cy, r * 0.3)
    elif k == 11:
        import random
        rnd = random.Random(11)
        for i in range(14):
            circle(ctx, cx + rnd.uniform(-r * 0.8, r * 0.8), cy + rnd.uniform(-r * 0.8, r * 0.8), r * 0.12)
    else:
        ctx.arc(cx, cy, r * 0.8, 0.3, math.pi * 1.7)
        ctx.arc_negative(cx + r * 0.25, cy, r * 0.55, math.pi * 1.7, 0.3)
        ctx.close_path()
    rgb(ctx, WHITE)
    ctx.fill()


@picture(r"Main_Brush_\d+\.png")
def brush(name, w, h):
    k = int(name.split("_")[-1].split(".")[0])
    s, ctx = surface(w, h)
    brush_shape(ctx, k, w / 2, h / 2, w / 2 - 2)
    return s


def _mainpanel_icon(ctx, k, cx, cy):
    if k == 1:    # paints
        ellipse(ctx, cx, cy, 34, 26)
        fill_stroke(ctx, CREAM, OUTLINE, 4)
        for i, c in enumerate((RED, YELLOW, BLUE, GREEN)):
            a = -2.5 + i * 0.9
            circle(ctx, cx + 20 * math.cos(a), cy + 14 * math.sin(a), 7)
            fill_stroke(ctx, c, OUTLINE, 2)
    elif k == 2:  # brushes
        ctx.save()
        ctx.translate(cx, cy)
        ctx.rotate(0.7)
        capsule(ctx, 0, -8, 0, 34, 6)
        fill_stroke(ctx, BROWN, OUTLINE, 3)
        poly(ctx, [(-9, -8), (9, -8), (5, -30), (0, -38), (-5, -30)])
        fill_stroke(ctx, RED, OUTLINE, 3)
        ctx.restore()
    elif k == 3:  # badges
        circle(ctx, cx, cy, 28)
        fill_stroke(ctx, YELLOW, OUTLINE, 4)
        star(ctx, cx, cy, 16, 7)
        fill_stroke(ctx, ORANGE, OUTLINE, 2)
    elif k == 4:  # stickers
        heart(ctx, cx, cy, 26)
        fill_stroke(ctx, PINK, OUTLINE, 4)
    else:         # wipe everything
        rrect(ctx, cx - 20, cy - 16, 40, 44, 6)
        fill_stroke(ctx, SILVER, OUTLINE, 4)
        rrect(ctx, cx - 26, cy - 26, 52, 10, 4)
        fill_stroke(ctx, GREY, OUTLINE, 3)
        for dx in (-9, 0, 9):
            ctx.move_to(cx + dx, cy - 8)
            ctx.line_to(cx + dx, cy + 20)
        rgb(ctx, OUTLINE)
        ctx.set_line_width(2.5)
        ctx.stroke()


@picture(r"Mainpanel_\d\.png")
def mainpanel(name, w, h):
    k = int(name[-5])
    s, ctx = surface(w, h)
    circle(ctx, w / 2, h / 2, w / 2 - 5)
    fill_stroke(ctx, [ORANGE, TEAL, YELLOW, PINK, RED][k - 1], OUTLINE, 4)
    circle(ctx, w / 2, h / 2, w / 2 - 14)
    fill_stroke(ctx, WHITE, None)
    _mainpanel_icon(ctx, k, w / 2, h / 2)
    return s


def _pencil_outline(ctx, w, h):
    x0, x1 = w * 0.22, w * 0.78
    ctx.move_to(x0, h - 6)
    ctx.line_to(x0, h * 0.38)
    ctx.line_to(w / 2, 6)
    ctx.line_to(x1, h * 0.38)
    ctx.line_to(x1, h - 6)
    ctx.close_path()


@picture(r"Pencil-Icon01\.png")
def pencil_body(name, w, h):
    # white body and lead, tinted with the pencil's colour by the game
    s, ctx = surface(w, h)
    _pencil_outline(ctx, w, h)
    rgb(ctx, WHITE)
    ctx.fill()
    return s


@picture(r"Pencil-Icon02\.png")
def pencil_overlay(name, w, h):
    # drawn untinted over the first: wood cone, outline and shine only, so
    # the tinted body shows through everywhere else
    s, ctx = surface(w, h)
    x0, x1 = w * 0.22, w * 0.78
    poly(ctx, [(x0, h * 0.38), (w / 2 - 5, h * 0.14), (w / 2 + 5, h * 0.14), (x1, h * 0.38)])
    fill_stroke(ctx, (0.98, 0.85, 0.62), None)
    _pencil_outline(ctx, w, h)
    rgb(ctx, OUTLINE)
    ctx.set_line_width(3.5)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.stroke()
    ctx.move_to(x0, h * 0.38)
    ctx.line_to(x1, h * 0.38)
    ctx.stroke()
    ctx.move_to(w * 0.38, h * 0.45)
    ctx.line_to(w * 0.38, h - 12)
    rgb(ctx, WHITE, 0.55)
    ctx.set_line_width(4)
    ctx.stroke()
    return s


@picture(r"eraser\.png")
def eraser(name, w, h):
    s, ctx = surface(w, h)
    rrect(ctx, w * 0.2, 8, w * 0.6, h - 16, 10)
    fill_stroke(ctx, PINK, OUTLINE, 4)
    ctx.rectangle(w * 0.2, h * 0.55, w * 0.6, h * 0.45 - 8)
    fill_stroke(ctx, SKY, OUTLINE, 4)
    return s


@picture(r"multicolor\.png")
def multicolor(name, w, h):
    s, ctx = surface(w, h)
    x0, x1 = w * 0.22, w * 0.78
    cols = [RED, ORANGE, YELLOW, GREEN, SKY, BLUE, PURPLE]
    ctx.save()
    ctx.move_to(x0, h - 6)
    ctx.line_to(x0, h * 0.38)
    ctx.line_to(w / 2, 6)
    ctx.line_to(x1, h * 0.38)
    ctx.line_to(x1, h - 6)
    ctx.close_path()
    ctx.clip()
    for i, c in enumerate(cols):
        ctx.rectangle(0, i * h / len(cols), w, h / len(cols) + 1)
        rgb(ctx, c)
        ctx.fill()
    ctx.restore()
    _pencil_outline(ctx, w, h)
    rgb(ctx, OUTLINE)
    ctx.set_line_width(3.5)
    ctx.stroke()
    return s


def sticker_base(ctx, w, h, colour):
    circle(ctx, w / 2, h / 2, w / 2 - 5)
    fill_stroke(ctx, colour, OUTLINE, 4)
    circle(ctx, w / 2, h / 2, w / 2 - 12)
    rgb(ctx, WHITE, 0.6)
    ctx.set_line_width(3)
    ctx.stroke()


@picture(r"ClipArt1_\d+\.png")
def badge(name, w, h):
    """First sticker family: round badges."""
    k = int(name.split("_")[-1].split(".")[0])
    s, ctx = surface(w, h)
    cols = [YELLOW, PINK, SKY, MINT, ORANGE, LILAC, RED, GREEN, TEAL, (1.0, 0.8, 0.5)]
    sticker_base(ctx, w, h, cols[k - 1])
    cx, cy = w / 2, h / 2
    if k == 1:      # smiley
        for dx in (-14, 14):
            circle(ctx, cx + dx, cy - 10, 6)
            rgb(ctx, OUTLINE)
            ctx.fill()
        ctx.arc(cx, cy + 2, 24, 0.3, math.pi - 0.3)
        rgb(ctx, OUTLINE)
        ctx.set_line_width(5)
        ctx.stroke()
    elif k == 2:
        heart(ctx, cx, cy, 30)
        fill_stroke(ctx, RED, OUTLINE, 3)
    elif k == 3:
        star(ctx, cx, cy, 34, 15)
        fill_stroke(ctx, YELLOW, OUTLINE, 3)
    elif k == 4:
        cross(ctx, cx, cy, 30, 11)
        fill_stroke(ctx, RED, OUTLINE, 3)
    elif k == 5:
        text(ctx, "A+", cx, cy, 46)
    elif k == 6:    # flower
        for a in range(6):
            circle(ctx, cx + 18 * math.cos(a * 1.047), cy + 18 * math.sin(a * 1.047), 12)
            fill_stroke(ctx, WHITE, OUTLINE, 2.5)
        circle(ctx, cx, cy, 11)
        fill_stroke(ctx, YELLOW, OUTLINE, 2.5)
    elif k == 7:    # medal
        star(ctx, cx, cy, 30, 24, points=12)
        fill_stroke(ctx, YELLOW, OUTLINE, 3)
        text(ctx, "1", cx, cy, 32, colour=ORANGE)
    elif k == 8:    # sun
        circle(ctx, cx, cy, 20)
        fill_stroke(ctx, YELLOW, OUTLINE, 3)
        for a in range(8):
            ctx.move_to(cx + 26 * math.cos(a * 0.785), cy + 26 * math.sin(a * 0.785))
            ctx.line_to(cx + 38 * math.cos(a * 0.785), cy + 38 * math.sin(a * 0.785))
        rgb(ctx, OUTLINE)
        ctx.set_line_width(4)
        ctx.stroke()
    elif k == 9:
        text(ctx, "WOW", cx, cy, 34)
    else:           # tooth
        smooth(ctx, [(cx - 24, cy - 20), (cx, cy - 28), (cx + 24, cy - 20), (cx + 20, cy + 10), (cx + 12, cy + 30),
                     (cx, cy + 8), (cx - 12, cy + 30), (cx - 20, cy + 10)], tension=0.4)
        fill_stroke(ctx, WHITE, OUTLINE, 3)
    return s


def _animal(ctx, cx, cy, kind):
    if kind == "cat":
        poly(ctx, [(cx - 30, cy - 12), (cx - 26, cy - 42), (cx - 8, cy - 26)])
        poly(ctx, [(cx + 30, cy - 12), (cx + 26, cy - 42), (cx + 8, cy - 26)])
        fill_stroke(ctx, ORANGE, OUTLINE, 3)
        circle(ctx, cx, cy, 32)
        fill_stroke(ctx, ORANGE, OUTLINE, 4)
    elif kind == "bear":
        for dx in (-24, 24):
            circle(ctx, cx + dx, cy - 24, 12)
            fill_stroke(ctx, BROWN, OUTLINE, 3)
        circle(ctx, cx, cy, 32)
        fill_stroke(ctx, BROWN, OUTLINE, 4)
        ellipse(ctx, cx, cy + 12, 14, 10)
        fill_stroke(ctx, lighter(BROWN, 0.5), OUTLINE, 2.5)
    elif kind == "bunny":
        for dx in (-12, 12):
            ellipse(ctx, cx + dx, cy - 38, 8, 22)
            fill_stroke(ctx, WHITE, OUTLINE, 3)
        circle(ctx, cx, cy, 30)
        fill_stroke(ctx, WHITE, OUTLINE, 4)
    else:  # frog
        for dx in (-16, 16):
            circle(ctx, cx + dx, cy - 24, 12)
            fill_stroke(ctx, GREEN, OUTLINE, 3)
        ellipse(ctx, cx, cy + 2, 36, 28)
        fill_stroke(ctx, GREEN, OUTLINE, 4)
    for dx in (-11, 11):
        circle(ctx, cx + dx, cy - (24 if kind == "frog" else 4), 4.5)
        rgb(ctx, OUTLINE)
        ctx.fill()
    ctx.arc(cx, cy + 8, 10, 0.4, math.pi - 0.4)
    rgb(ctx, OUTLINE)
    ctx.set_line_width(3)
    ctx.stroke()


@picture(r"ClipArt2_\d+\.png")
def sticker(name, w, h):
    """Second sticker family: animals, band-aids and doctor's things."""
    k = int(name.split("_")[-1].split(".")[0])
    s, ctx = surface(w, h)
    cx, cy = w / 2, h / 2
    if k <= 4:
        _animal(ctx, cx, cy + 6, ["cat", "bear", "bunny", "frog"][k - 1])
    elif k == 5:
        bandaid(ctx, cx, cy, 100, 38, BANDAID_COLOURS[9], -0.6)
    elif k == 6:
        thermometer(ctx, cx, cy, 0.9, 0.6, 0.6)
    elif k == 7:
        syringe(ctx, cx, cy, 0.9, 0.6)
    elif k == 8:
        board_icon(ctx, cx, cy, 0.95)
    elif k == 9:
        rrect(ctx, cx - 40, cy - 26, 80, 56, 12)
        fill_stroke(ctx, RED, OUTLINE, 4)
        rrect(ctx, cx - 14, cy - 38, 28, 14, 5)
        fill_stroke(ctx, None, OUTLINE, 4)
        cross(ctx, cx, cy + 2, 16, 6)
        fill_stroke(ctx, WHITE, None)
    else:
        star(ctx, cx, cy, 46, 20)
        fill_stroke(ctx, YELLOW, OUTLINE, 4)
        for dx in (-10, 10):
            circle(ctx, cx + dx, cy - 2, 4)
            rgb(ctx, OUTLINE)
            ctx.fill()
        ctx.arc(cx, cy + 6, 8, 0.4, math.pi - 0.4)
        rgb(ctx, OUTLINE)
        ctx.set_line_width(3)
        ctx.stroke()
    return s

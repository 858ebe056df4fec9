"""Dress-up room: the dress pad, its buttons and the dresses put on the patient."""

from art import picture
from art import patients
from art.rooms import round_button
from common import (OUTLINE, WHITE, RED, PINK, ORANGE, YELLOW, SKY, BLUE, PURPLE, LILAC, MINT, CREAM,
                    lighter, surface, rrect, circle, fill_stroke, rgb, text, star, heart)

# Each dress of one kind replaces the first by texture only, so all dresses
# of a kind are drawn on one canvas size (the manifest's) at one position.


@picture(r"(Girl|Boy)_Dress_Use_\d\.png")
def dress_on_patient(name, w, h):
    return patients.draw_dress(int(name[-5]), name.startswith("Boy"), w, h)


@picture(r"(Girl|Boy)_Dress_\d\.png")
def dress_button(name, w, h):
    k = int(name[-5])
    boy = name.startswith("Boy")
    g = patients.dress_geo(boy)
    s, ctx = surface(w, h)
    rrect(ctx, 6, 8, w - 12, h - 12, 28)
    rgb(ctx, (0, 0, 0), 0.18)
    ctx.fill()
    rrect(ctx, 6, 4, w - 12, h - 12, 28)
    fill_stroke(ctx, [PINK, SKY, YELLOW, MINT, LILAC][k - 1], OUTLINE, 5)
    rrect(ctx, 18, 16, w - 36, h - 36, 20)
    fill_stroke(ctx, WHITE, None)
    bx, by = g.body
    ctx.save()
    ctx.translate(18, 16)
    patients.framed(ctx, (bx - 110, g.ankle_y - 20, bx + 110, g.shoulder_y + 30), w - 36, h - 36,
                    lambda cx: patients.paint_outfit(cx, g, k, boy))
    ctx.restore()
    return s


@picture(r"Dress-Up-Button(_boy)?\.png")
def dressup_button(name, w, h):
    boy = "boy" in name
    g = patients.dress_geo(boy)

    def icon(ctx):
        ctx.save()
        ctx.scale(1.0, 1.0)
        bx, by = g.body
        patients.framed(ctx, (bx - 120, g.ankle_y - 10, bx + 120, g.shoulder_y + 40), 0.01, 0.01, lambda c: None)
        ctx.restore()
        # a coat hanger with a little outfit
        ctx.move_to(0, -34)
        ctx.curve_to(12, -34, 12, -20, 0, -18)
        rgb(ctx, OUTLINE)
        ctx.set_line_width(4)
        ctx.stroke()
        from common import poly
        poly(ctx, [(0, -18), (30, -2), (-30, -2)])
        rgb(ctx, OUTLINE)
        ctx.set_line_width(4)
        ctx.stroke()
        poly(ctx, [(-24, -2), (24, -2), (30 if not boy else 22, 34), (-30 if not boy else -22, 34)])
        fill_stroke(ctx, SKY if boy else PINK, OUTLINE, 4)
        star(ctx, 0, 14, 10, 4)
        fill_stroke(ctx, YELLOW, OUTLINE, 2)

    return round_button(w, h, PURPLE if not boy else BLUE, icon)


@picture(r"DressView_Pad\.png")
def dress_pad(name, w, h):
    s, ctx = surface(w, h)
    rrect(ctx, 8, 8, w - 16, h - 16, 50)
    fill_stroke(ctx, (0.99, 0.93, 0.98), PURPLE, 8)
    rrect(ctx, w * 0.2, 22, w * 0.6, 70, 30)
    fill_stroke(ctx, PURPLE, OUTLINE, 4)
    text(ctx, "Dress up!", w / 2, 57, 44, width=w * 0.55)
    for k in range(8):
        heart(ctx, 40 + k * 86, h - 40, 10)
        rgb(ctx, PINK, 0.7)
        ctx.fill()
    return s

"""Front screens: splash, main menu, patient selection, alert box."""

import math

import cairo

from art import picture
from art import patients
from art.rooms import round_button
from common import (OUTLINE, WHITE, RED, PINK, ORANGE, YELLOW, GREEN, MINT, TEAL, SKY, BLUE, NAVY, PURPLE,
                    LILAC, BROWN, SILVER, GREY, DARK, CREAM, lighter, darker, mix, surface, ellipse, circle,
                    rrect, poly, smooth, capsule, fill_stroke, rgb, text, star, cross, heart, vgrad)

TITLE = "Kestol Doctor"


def sky_background(ctx, w, h, top=(0.45, 0.78, 1.0), bottom=(0.80, 0.95, 1.0)):
    ctx.rectangle(0, 0, w, h)
    ctx.set_source(vgrad(ctx, 0, h, top, bottom))
    ctx.fill()
    for x, y, r in ((120, 130, 50), (600, 210, 64), (380, 90, 40)):
        for dx, dy, k in ((-1, 0, 1.0), (0, -0.5, 1.25), (1, 0, 1.0)):
            circle(ctx, x + dx * r, y + dy * r, r * k)
        rgb(ctx, WHITE, 0.85)
        ctx.fill()


def hospital(ctx, w, h, base):
    """A friendly little hospital building standing on the ground at row `base`."""
    x0, x1 = w * 0.18, w * 0.82
    top = base - 360
    rrect(ctx, x0, top, x1 - x0, 380, 20)
    fill_stroke(ctx, CREAM, OUTLINE, 6)
    poly(ctx, [(x0 - 20, top + 10), (w / 2, top - 90), (x1 + 20, top + 10)])
    fill_stroke(ctx, RED, OUTLINE, 6)
    circle(ctx, w / 2, top - 20, 40)
    fill_stroke(ctx, WHITE, OUTLINE, 5)
    cross(ctx, w / 2, top - 20, 26, 9)
    fill_stroke(ctx, RED, None)
    for r in range(2):
        for c in range(4):
            rrect(ctx, x0 + 40 + c * ((x1 - x0 - 80) / 4), top + 60 + r * 110, 70, 70, 10)
            fill_stroke(ctx, lighter(SKY, 0.3), OUTLINE, 4)
    rrect(ctx, w / 2 - 55, base - 120, 110, 120, 14)
    fill_stroke(ctx, TEAL, OUTLINE, 5)


def grass(ctx, w, h, top):
    smooth(ctx, [(-20, top), (w * 0.3, top - 20), (w * 0.7, top + 10), (w + 20, top - 10), (w + 20, h + 10),
                 (-20, h + 10)], tension=0.4)
    fill_stroke(ctx, (0.55, 0.85, 0.40), OUTLINE, 5)
    for k in range(9):
        x = 40 + k * 85
        for a, c in ((0, RED), (1, YELLOW), (2, PINK)):
            circle(ctx, x + a * 12, top + 60 + (k % 3) * 40 + a * 6, 6)
            rgb(ctx, c)
            ctx.fill()


@picture(r"splash_plomik_portarit\.png")
def splash(name, w, h):
    # The splash is placed 5 points (12 layout units) left of the window's
    # centre, so it is 24 pixels wider than the window: nothing black shows at
    # the right edge, and its content is centred on the window (picture x 408).
    s, ctx = surface(w, h)
    cx = w / 2 + 12
    sky_background(ctx, w, h)
    grass(ctx, w, h, 760)
    ctx.save()
    ctx.translate(cx - w / 2, 0)
    hospital(ctx, w, h, 790)
    ctx.restore()
    rrect(ctx, cx - 300, 90, 600, 150, 40)
    fill_stroke(ctx, ORANGE, OUTLINE, 6)
    text(ctx, TITLE, cx, 165, 84, colour=WHITE, width=540)
    # the four patients in front of the hospital, clear of the play button
    spots = [cx - 330, cx - 190, cx + 30, cx + 170]
    for i, c in enumerate((1, 2, 3, 4)):
        g = patients.Geo(c)
        sub = cairo.ImageSurface(cairo.FORMAT_ARGB32, 160, 290)
        sctx = cairo.Context(sub)
        patients.framed(sctx, (150, 100, 560, 900), 160, 290,
                        lambda cx_, g=g, i=i: patients.paint_whole(cx_, g, lips=1, wave=(i % 2 == 0)))
        ctx.set_source_surface(sub, spots[i], 500)
        ctx.paint()
    return s


@picture(r"play_portrait\.png")
def play_portrait(name, w, h):
    s, ctx = surface(w, h)
    rrect(ctx, 8, 14, w - 16, h - 22, 50)
    rgb(ctx, (0, 0, 0), 0.2)
    ctx.fill()
    rrect(ctx, 8, 6, w - 16, h - 22, 50)
    fill_stroke(ctx, GREEN, OUTLINE, 6)
    poly(ctx, [(44, 34), (44, 92), (88, 63)])
    fill_stroke(ctx, WHITE, OUTLINE, 4)
    text(ctx, "PLAY", w / 2 + 30, h / 2 - 4, 56, width=150)
    return s


@picture(r"main_bg\.png")
def main_bg(name, w, h):
    s, ctx = surface(w, h)
    sky_background(ctx, w, h, (0.98, 0.75, 0.85), (1.0, 0.92, 0.80))
    grass(ctx, w, h, 830)
    for k in range(12):
        a = k * math.pi / 6
        heart(ctx, w / 2 + 330 * math.cos(a), 520 + 420 * math.sin(a), 18)
        rgb(ctx, WHITE, 0.5)
        ctx.fill()
    return s


@picture(r"main_strip\.png")
def main_strip(name, w, h):
    # sun rays that turn slowly behind the title
    s, ctx = surface(w, h)
    cx, cy = w / 2, h / 2
    for k in range(16):
        a0 = k * 2 * math.pi / 16
        poly(ctx, [(cx, cy), (cx + w * 0.5 * math.cos(a0), cy + w * 0.5 * math.sin(a0)),
                   (cx + w * 0.5 * math.cos(a0 + 0.2), cy + w * 0.5 * math.sin(a0 + 0.2))])
    g = cairo.RadialGradient(cx, cy, 0, cx, cy, w / 2)
    g.add_color_stop_rgba(0, 1.0, 0.95, 0.6, 0.95)
    g.add_color_stop_rgba(1, 1.0, 0.95, 0.6, 0.15)
    ctx.set_source(g)
    ctx.fill()
    return s


@picture(r"title_english\.png")
def title(name, w, h):
    s, ctx = surface(w, h)
    rrect(ctx, 20, 40, w - 40, h - 70, 60)
    fill_stroke(ctx, SKY, OUTLINE, 7)
    rrect(ctx, 36, 54, w - 72, h - 98, 48)
    fill_stroke(ctx, lighter(SKY, 0.4), None)
    text(ctx, "Kestol", w / 2, 105, 78, colour=YELLOW, width=w - 120)
    text(ctx, "Doctor", w / 2, 185, 78, colour=WHITE, width=w - 120)
    circle(ctx, 70, 60, 36)
    fill_stroke(ctx, WHITE, OUTLINE, 5)
    cross(ctx, 70, 60, 24, 8)
    fill_stroke(ctx, RED, None)
    return s


@picture(r"sirence\d+\.png")
def siren(name, w, h):
    # an ambulance light: the bright spot turns round over eleven frames
    k = patients_number(name)
    s, ctx = surface(w, h)
    cx = w / 2
    rrect(ctx, 18, h - 36, w - 36, 28, 8)
    fill_stroke(ctx, SILVER, OUTLINE, 4)
    ctx.move_to(30, h - 36)
    ctx.curve_to(30, 10, w - 30, 10, w - 30, h - 36)
    ctx.close_path()
    fill_stroke(ctx, (0.85, 0.15, 0.20), OUTLINE, 5)
    phase = (k - 1) / 11 * 2 * math.pi
    sx = cx + 36 * math.sin(phase)
    g = cairo.RadialGradient(sx, h * 0.45, 2, sx, h * 0.45, 44)
    g.add_color_stop_rgba(0, 1, 1, 0.8, 0.95)
    g.add_color_stop_rgba(1, 1, 0.5, 0.5, 0)
    ctx.move_to(30, h - 36)
    ctx.curve_to(30, 10, w - 30, 10, w - 30, h - 36)
    ctx.close_path()
    ctx.set_source(g)
    ctx.fill()
    if k % 2 == 1:
        for a in (-0.8, -0.4, 0.4, 0.8):
            ctx.move_to(cx + 60 * math.sin(a), 40 - 30 * math.cos(a))
            ctx.line_to(cx + 75 * math.sin(a), 40 - 44 * math.cos(a))
        rgb(ctx, YELLOW)
        ctx.set_line_width(5)
        ctx.stroke()
    return s


def patients_number(name):
    import re
    return int(re.findall(r"\d+", name)[-1])


def icon_speaker(on):
    def draw(ctx):
        poly(ctx, [(-26, -10), (-12, -10), (6, -26), (6, 26), (-12, 10), (-26, 10)])
        fill_stroke(ctx, WHITE, OUTLINE, 4)
        if on:
            for r in (14, 26):
                ctx.arc(8, 0, r, -0.8, 0.8)
                ctx.new_sub_path()
            rgb(ctx, WHITE)
            ctx.set_line_width(5)
            ctx.stroke()
        else:
            ctx.move_to(14, -14)
            ctx.line_to(34, 14)
            ctx.move_to(34, -14)
            ctx.line_to(14, 14)
            rgb(ctx, RED)
            ctx.set_line_width(7)
            ctx.stroke()
    return draw


def icon_share(ctx):
    pts = [(-20, 0), (18, -20), (18, 20)]
    ctx.move_to(*pts[1])
    ctx.line_to(*pts[0])
    ctx.line_to(*pts[2])
    rgb(ctx, WHITE)
    ctx.set_line_width(7)
    ctx.stroke()
    for p in pts:
        circle(ctx, p[0], p[1], 10)
        fill_stroke(ctx, WHITE, OUTLINE, 3)


def icon_play(ctx):
    poly(ctx, [(-18, -28), (-18, 28), (30, 0)])
    fill_stroke(ctx, WHITE, OUTLINE, 5)


@picture(r"Main_soundon\.png")
def sound_on(name, w, h):
    return round_button(w, h, BLUE, icon_speaker(True))


@picture(r"Main_soundoff\.png")
def sound_off(name, w, h):
    return round_button(w, h, GREY, icon_speaker(False))


@picture(r"Share\.png")
def share(name, w, h):
    return round_button(w, h, PURPLE, icon_share)


@picture(r"main_play\.png")
def main_play(name, w, h):
    return round_button(w, h, GREEN, icon_play)


@picture(r"home\.png")
def home(name, w, h):
    from art.rooms import icon_house
    return round_button(w, h, ORANGE, icon_house)


@picture(r"level_bg\.png")
def level_bg(name, w, h):
    # a waiting room: wall with a stripe, a clock and the portraits' rail
    s, ctx = surface(w, h)
    ctx.rectangle(0, 0, w, h)
    ctx.set_source(vgrad(ctx, 0, h, (0.85, 0.93, 1.0), (0.96, 0.90, 1.0)))
    ctx.fill()
    ctx.rectangle(0, 560, w, 24)
    rgb(ctx, (0.60, 0.80, 0.98))
    ctx.fill()
    ctx.rectangle(470, 0, 6, h)
    rgb(ctx, (0.75, 0.82, 0.95))
    ctx.fill()
    circle(ctx, 330, 110, 52)
    fill_stroke(ctx, WHITE, OUTLINE, 6)
    ctx.move_to(330, 110)
    ctx.line_to(330, 76)
    ctx.move_to(330, 110)
    ctx.line_to(356, 120)
    rgb(ctx, OUTLINE)
    ctx.set_line_width(5)
    ctx.stroke()
    # Kept 60 units in from the left edge: a 16:9 phone crops that much.
    text(ctx, "Who is ill today?", 260, 300, 42, colour=ORANGE, width=360)
    rrect(ctx, 60, 380, 180, 110, 16)
    fill_stroke(ctx, WHITE, OUTLINE, 4)
    cross(ctx, 150, 435, 34, 12)
    fill_stroke(ctx, RED, None)
    return s


@picture(r"level_shelf\.png")
def level_shelf(name, w, h):
    s, ctx = surface(w, h)
    ctx.rectangle(0, 30, w, h - 30)
    rgb(ctx, (0.85, 0.62, 0.42))
    ctx.fill()
    for x in range(0, w, 96):
        ctx.rectangle(x, 30, 96, h - 30)
        rgb(ctx, OUTLINE, 0.25)
        ctx.set_line_width(3)
        ctx.stroke()
    ctx.rectangle(0, 18, w, 24)
    fill_stroke(ctx, (0.95, 0.75, 0.52), OUTLINE, 4)
    return s


@picture(r"level_char\d_[12]\.png")
def level_char(name, w, h):
    c = int(name[len("level_char")])
    frame = int(name[-5])
    g = patients.Geo(c)
    s, ctx = surface(w, h)
    patients.framed(ctx, (150, 95, 560, 905), w, h,
                    lambda cx: patients.paint_whole(cx, g, lid=5, lips=14 if frame == 1 else 4,
                                                    clothes="pyjama", wave=(frame == 2)))
    return s


@picture(r"level_character-\d_[12]\.png")
def portrait(name, w, h):
    # Frame 2 is the face the portrait rests on between blinks (the animation
    # leaves its last frame showing); frame 1 is the quick laughing blink.
    c = int(name[len("level_character-")])
    frame = int(name[-5])
    g = patients.Geo(c)
    s, ctx = surface(w, h)
    # hanging string, then the frame
    ctx.move_to(w / 2, 0)
    ctx.line_to(w / 2 - 40, 26)
    ctx.move_to(w / 2, 0)
    ctx.line_to(w / 2 + 40, 26)
    rgb(ctx, OUTLINE)
    ctx.set_line_width(3)
    ctx.stroke()
    circle(ctx, w / 2, 4, 5)
    fill_stroke(ctx, YELLOW, OUTLINE, 2)
    colours = [PINK, YELLOW, SKY, MINT]
    rrect(ctx, 6, 22, w - 12, h - 28, 20)
    fill_stroke(ctx, colours[c - 1], OUTLINE, 6)
    rrect(ctx, 20, 36, w - 40, h - 56, 12)
    fill_stroke(ctx, WHITE, OUTLINE, 3)
    ctx.save()
    rrect(ctx, 20, 36, w - 40, h - 56, 12)
    ctx.clip()
    fx, fy = g.face_c
    sub_w, sub_h = w - 40, h - 56
    ctx.translate(20, 36)
    patients.framed(ctx, (fx - 200, fy - 170, fx + 200, fy + 190), sub_w, sub_h,
                    lambda cx: patients.paint_head(cx, g, lid=15 if frame == 1 else 5, lips=1 if frame == 1 else 14))
    ctx.restore()
    return s


@picture(r"alert_body\.png")
def alert_body(name, w, h):
    s, ctx = surface(w, h)
    rrect(ctx, 4, 4, w - 8, h - 8, 24)
    fill_stroke(ctx, CREAM, ORANGE, 6)
    rrect(ctx, 16, 14, w - 32, 44, 14)
    fill_stroke(ctx, ORANGE, None)
    return s


@picture(r"alert_button1\.png")
def alert_button(name, w, h):
    s, ctx = surface(w, h)
    rrect(ctx, 3, 3, w - 6, h - 6, (h - 6) / 2)
    fill_stroke(ctx, YELLOW, OUTLINE, 3)
    return s

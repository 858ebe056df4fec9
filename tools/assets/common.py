"""Drawing helpers shared by every picture of the pack.

Pictures are drawn with pycairo. Two coordinate conventions are used:
- picture coordinates: pixels, origin at the top left, y down (cairo's own);
- layout coordinates: the game's 768 x 1024 layout space, origin at the
  bottom left, y up. The patients are drawn this way on a full canvas and
  then cut into parts, so that a part's position in the game's tables is the
  centre (or anchor) of the piece cut out here.
"""

import math
import re

import cairo

# One palette for the whole pack: soft, saturated, friendly colours with a
# warm dark outline.
OUTLINE = (0.27, 0.17, 0.20)
WHITE = (1.0, 1.0, 1.0)
CREAM = (1.0, 0.97, 0.90)
RED = (0.93, 0.27, 0.30)
PINK = (0.98, 0.55, 0.68)
ORANGE = (1.0, 0.62, 0.20)
YELLOW = (1.0, 0.85, 0.25)
GREEN = (0.45, 0.78, 0.35)
MINT = (0.55, 0.88, 0.78)
TEAL = (0.18, 0.65, 0.70)
SKY = (0.55, 0.80, 0.97)
BLUE = (0.25, 0.52, 0.90)
NAVY = (0.16, 0.24, 0.48)
PURPLE = (0.62, 0.42, 0.85)
LILAC = (0.80, 0.70, 0.95)
BROWN = (0.55, 0.35, 0.22)
GREY = (0.62, 0.66, 0.72)
SILVER = (0.84, 0.87, 0.91)
DARK = (0.20, 0.22, 0.28)

LINE = 4.0  # outline width in pixels for most shapes

# Twelve band-aid colours, used by the chooser and by the plaster on the arm.
BANDAID_COLOURS = [
    (0.96, 0.80, 0.62), (0.93, 0.27, 0.30), (1.0, 0.62, 0.20), (1.0, 0.85, 0.25),
    (0.45, 0.78, 0.35), (0.18, 0.65, 0.70), (0.55, 0.80, 0.97), (0.25, 0.52, 0.90),
    (0.62, 0.42, 0.85), (0.98, 0.55, 0.68), (0.55, 0.35, 0.22), (0.62, 0.66, 0.72),
]


def mix(a, b, t):
    return tuple(a[i] * (1 - t) + b[i] * t for i in range(3))


def lighter(c, t=0.35):
    return mix(c, WHITE, t)


def darker(c, t=0.3):
    return mix(c, (0, 0, 0), t)


def surface(w, h):
    s = cairo.ImageSurface(cairo.FORMAT_ARGB32, int(w), int(h))
    return s, cairo.Context(s)


def layout_context(ctx, height=1024):
    """Switches a context to layout coordinates (y up) for a canvas of `height`."""
    ctx.translate(0, height)
    ctx.scale(1, -1)


def rgb(ctx, c, a=1.0):
    if len(c) == 4:
        ctx.set_source_rgba(*c)
    else:
        ctx.set_source_rgba(c[0], c[1], c[2], a)


def fill_stroke(ctx, fill, line=OUTLINE, width=LINE, alpha=1.0):
    if fill is not None:
        rgb(ctx, fill, alpha)
        if line is not None:
            ctx.fill_preserve()
        else:
            ctx.fill()
    if line is not None:
        rgb(ctx, line, alpha)
        ctx.set_line_width(width)
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        ctx.stroke()


def ellipse(ctx, cx, cy, rx, ry, angle=0.0):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(angle)
    ctx.scale(max(rx, 0.01), max(ry, 0.01))
    ctx.new_sub_path()
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()


def circle(ctx, cx, cy, r):
    ctx.new_sub_path()
    ctx.arc(cx, cy, r, 0, 2 * math.pi)


def rrect(ctx, x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 1.5 * math.pi)
    ctx.close_path()


def poly(ctx, pts, close=True):
    ctx.move_to(*pts[0])
    for p in pts[1:]:
        ctx.line_to(*p)
    if close:
        ctx.close_path()


def smooth(ctx, pts, close=True, tension=0.5):
    """Catmull-Rom curve through the points."""
    n = len(pts)
    if n < 3:
        poly(ctx, pts, close)
        return
    ctx.move_to(*pts[0])
    rng = range(n) if close else range(n - 1)
    for i in rng:
        p0 = pts[(i - 1) % n] if (close or i > 0) else pts[i]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if (close or i + 2 < n) else pts[(i + 1) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 3, p1[1] + (p2[1] - p0[1]) * tension / 3)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 3, p2[1] - (p3[1] - p1[1]) * tension / 3)
        ctx.curve_to(c1[0], c1[1], c2[0], c2[1], p2[0], p2[1])
    if close:
        ctx.close_path()


def capsule(ctx, x1, y1, x2, y2, r):
    """A rounded bar from (x1, y1) to (x2, y2) of half-width r."""
    a = math.atan2(y2 - y1, x2 - x1)
    ctx.new_sub_path()
    ctx.arc(x2, y2, r, a - math.pi / 2, a + math.pi / 2)
    ctx.arc(x1, y1, r, a + math.pi / 2, a + 3 * math.pi / 2)
    ctx.close_path()


def star(ctx, cx, cy, r_out, r_in, points=5, rot=-math.pi / 2):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = rot + i * math.pi / points
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    poly(ctx, pts)


def heart(ctx, cx, cy, s):
    """Heart of width about 2s, point down in picture coordinates."""
    ctx.move_to(cx, cy + s * 0.9)
    ctx.curve_to(cx - s * 1.3, cy + s * 0.1, cx - s * 0.9, cy - s * 0.95, cx, cy - s * 0.35)
    ctx.curve_to(cx + s * 0.9, cy - s * 0.95, cx + s * 1.3, cy + s * 0.1, cx, cy + s * 0.9)
    ctx.close_path()


def cross(ctx, cx, cy, s, t):
    """A medical cross of half-size s and half-thickness t."""
    poly(ctx, [(cx - t, cy - s), (cx + t, cy - s), (cx + t, cy - t), (cx + s, cy - t), (cx + s, cy + t),
               (cx + t, cy + t), (cx + t, cy + s), (cx - t, cy + s), (cx - t, cy + t), (cx - s, cy + t),
               (cx - s, cy - t), (cx - t, cy - t)])


def vgrad(ctx, y0, y1, c0, c1):
    g = cairo.LinearGradient(0, y0, 0, y1)
    g.add_color_stop_rgb(0, *c0[:3])
    g.add_color_stop_rgb(1, *c1[:3])
    return g


def text(ctx, s, cx, cy, size, colour=WHITE, outline=OUTLINE, bold=True, width=None, font="DejaVu Sans"):
    """Centred text in picture coordinates, with an outline for legibility."""
    ctx.save()
    ctx.select_font_face(font, cairo.FONT_SLANT_NORMAL,
                         cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
    ctx.set_font_size(size)
    ext = ctx.text_extents(s)
    if width is not None and ext.width > width:
        ctx.set_font_size(size * width / ext.width)
        ext = ctx.text_extents(s)
    x = cx - ext.width / 2 - ext.x_bearing
    y = cy - ext.height / 2 - ext.y_bearing
    ctx.move_to(x, y)
    ctx.text_path(s)
    if outline is not None:
        rgb(ctx, outline)
        ctx.set_line_width(max(2.0, size / 7))
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        ctx.stroke_preserve()
    rgb(ctx, colour)
    ctx.fill()
    ctx.restore()


def shadow(ctx, draw, dx=0, dy=6, alpha=0.25):
    """Draws the path made by `draw` as a soft drop shadow."""
    ctx.save()
    ctx.translate(dx, dy)
    draw()
    ctx.set_source_rgba(0, 0, 0, alpha)
    ctx.fill()
    ctx.restore()


def number_of(name):
    m = re.findall(r"(\d+)", name)
    return int(m[-1]) if m else 0

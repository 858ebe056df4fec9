"""Contact sheet of every picture, and the four patients assembled from their parts."""

import math
import os

import cairo

from common import text, OUTLINE

CELL = 150
LABEL = 26


def _load(path):
    try:
        return cairo.ImageSurface.create_from_png(path)
    except Exception:
        return None


def contact_sheet(rows, resources, dest):
    pics = [r for r in rows if r["kind"] == "picture"]
    cols = 16
    rows_n = math.ceil(len(pics) / cols)
    W, H = cols * CELL, rows_n * (CELL + LABEL)
    s = cairo.ImageSurface(cairo.FORMAT_ARGB32, W, H)
    ctx = cairo.Context(s)
    for i, r in enumerate(pics):
        x, y = (i % cols) * CELL, (i // cols) * (CELL + LABEL)
        # a checkerboard shows where a picture is transparent
        for cy in range(0, CELL, 15):
            for cx in range(0, CELL, 15):
                ctx.set_source_rgb(*((0.86, 0.86, 0.86) if (cx + cy) // 15 % 2 else (0.97, 0.97, 0.97)))
                ctx.rectangle(x + cx, y + cy, 15, 15)
                ctx.fill()
        img = _load(os.path.join(resources, r["name"]))
        if img is not None:
            k = min((CELL - 8) / img.get_width(), (CELL - 8) / img.get_height(), 1.5)
            ctx.save()
            ctx.translate(x + (CELL - img.get_width() * k) / 2, y + (CELL - img.get_height() * k) / 2)
            ctx.scale(k, k)
            ctx.set_source_surface(img, 0, 0)
            ctx.paint()
            ctx.restore()
        ctx.set_source_rgb(1, 1, 1)
        ctx.rectangle(x, y + CELL, CELL, LABEL)
        ctx.fill()
        label = f'{r["name"]} {r["width"]}x{r["height"]}'
        text(ctx, label, x + CELL / 2, y + CELL + LABEL / 2, 11, colour=OUTLINE, outline=None, bold=False,
             width=CELL - 4)
    s.write_to_png(dest)


def assemble_patients(resources, out_dir):
    from art import patients
    for c in range(1, 5):
        for variant in ("normal", "diagnosis", "dressup"):
            s = patients.assemble(c, resources, variant)
            s.write_to_png(os.path.join(out_dir, f"patient{c}_{variant}.png"))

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


# The faces of the expressions: (label, lid L, lid R, lips, brow L, brow R)
FACES = [("normal", 5, 5, "lips_14", 5, 5), ("glance", 1, 1, "lips_11", 6, 6), ("sad", 6, 6, "lips_5", 5, 5),
         ("tired", 8, 8, "lips_10", 6, 6), ("confused", 16, 16, "lips_11", 5, 1),
         ("weird", 15, 15, "lips_13", 3, 3), ("wink", 1, 15, "lips_12", 5, 3), ("blink", 10, 10, "lips_14", 5, 5),
         ("cough", 15, 15, "cough_2", 5, 5), ("syrup", 5, 5, "cough_1", 5, 5)]


def assemble_patients(resources, out_dir):
    from art import patients
    for c in range(1, 5):
        for variant in ("normal", "diagnosis", "dressup"):
            s = patients.assemble(c, resources, variant)
            s.write_to_png(os.path.join(out_dir, f"patient{c}_{variant}.png"))
    # one row of faces per patient
    cw, ch = 300, 300
    sheet = cairo.ImageSurface(cairo.FORMAT_ARGB32, cw * len(FACES), ch * 4)
    ctx = cairo.Context(sheet)
    for c in range(1, 5):
        fx, fy = patients.POS["face"][c - 1]
        for i, f in enumerate(FACES):
            s = patients.assemble(c, resources, "normal", face=f[1:])
            ctx.save()
            ctx.rectangle(i * cw, (c - 1) * ch, cw, ch)
            ctx.clip()
            ctx.set_source_surface(s, i * cw - (fx - cw / 2), (c - 1) * ch - (1024 - fy - ch / 2 - 10))
            ctx.paint()
            ctx.restore()
            text(ctx, f[0], i * cw + cw / 2, (c - 1) * ch + ch - 14, 18, colour=OUTLINE, outline=None)
    sheet.write_to_png(os.path.join(out_dir, "expressions.png"))


# ----------------------------------------------------------------------------
# rough mock-ups of the screens, from the layout tables, to look at the fit

U = (1.0625, 0.944)  # a sprite at the layout scale, in layout units per pixel


def _put(ctx, resources, name, x, y, scale=(1.0, 1.0), anchor=(0.5, 0.5), rot=0.0, clip=None):
    img = _load(os.path.join(resources, name))
    if img is None:
        return
    w, h = img.get_width(), img.get_height()
    ctx.save()
    if clip is not None:
        clip(ctx)
        ctx.clip()
    ctx.translate(x, 1024 - y)
    ctx.rotate(math.radians(rot))
    ctx.scale(*scale)
    ctx.translate(-anchor[0] * w, -(1 - anchor[1]) * h)
    ctx.set_source_surface(img, 0, 0)
    ctx.paint()
    ctx.restore()


def _patient(ctx, resources, c):
    from art import patients
    img = patients.assemble(c, resources, "normal")
    # assemble paints a backdrop; draw only the parts: redo without it
    ctx.save()
    ctx.set_source_surface(_patient_parts(c, resources), 0, 0)
    ctx.paint()
    ctx.restore()
    return img


def _patient_parts(c, resources):
    from art import patients
    s = cairo.ImageSurface(cairo.FORMAT_ARGB32, 768, 1024)
    ctx = cairo.Context(s)
    g = patients.Geo(c)
    p = g.p
    order = [("body", f"char{c}_body.png"), ("handL", f"char{c}_body_hend_L.png"),
             ("handR", f"char{c}_body_hend_R.png"), ("clothTop", f"char{c}_cloth_top.png"),
             ("clothBottom", f"char{c}_cloth_bottom.png")]
    if c == 4:
        order.append(("backHair", "char4_hair_2.png"))
    order += [("earL", f"char{c}_ear_L.png"), ("earR", f"char{c}_ear_R.png"), ("face", f"char{c}_face.png"),
              ("lips", f"char{c}_lips_14.png"), ("whiteL", f"char{c}_white_part_L.png"),
              ("whiteR", f"char{c}_white_part_R.png"), ("ballL", f"char{c}_eyeball_L.png"),
              ("ballR", f"char{c}_eyeball_R.png"), ("lidL", f"char{c}_eye_ani_L_5.png"),
              ("lidR", f"char{c}_eye_ani_R_5.png"), ("nose", f"char{c}_nose.png"),
              ("browR", f"char{c}_eyebrow_R_5.png"), ("browL", f"char{c}_eyebrow_L_5.png"),
              ("hair", f"char{c}_hair.png")]
    for key, name in order:
        anchor = patients.ANCHOR.get(key, (0.5, 0.5))
        scale = U if key.startswith("ball") else (1, 1)
        _put(ctx, resources, name, p[key][0], p[key][1], scale, anchor)
    return s


def mockups(resources, out_dir):
    from art import patients
    scenes = {}

    def room(ctx, diag):
        _put(ctx, resources, "Playarea_Road.png", 325, 998)
        _put(ctx, resources, "Playarea_Road.png", 943, 998)
        if diag:
            _put(ctx, resources, "Playarea_bg.png", 384, 512, (1, 1.3))
        _put(ctx, resources, "Playarea_bg.png", 384, 512)
        _put(ctx, resources, "Playarea_Window.png", 374, 997)
        _put(ctx, resources, "Menu_Level.png", 130, 950, U)
        _put(ctx, resources, "playarea_next.png", 650, 950, U)

    def diagnosis(ctx):
        room(ctx, True)
        ctx.set_source_surface(_patient_parts(1, resources), 0, 0)
        ctx.paint()
        _put(ctx, resources, "Penal_Phase1.png", 624, 511)
        for i, y in enumerate((763, 643, 523, 403, 283)):
            _put(ctx, resources, "Penal_Blank_Button.png" if i == 0 else f"Penal_Button_{i + 1}.png", 625, y)
        _put(ctx, resources, "hint_1.png", 136, 760)
        _put(ctx, resources, "small_injury_board.png", 146, 185)
        for k in (1, 2, 3):
            _put(ctx, resources, f"Themometer_Progress_{k}.png", 104, 463)
        lx, ly = patients.POS["lips"][0]
        _put(ctx, resources, "Thermometer_Use_3.png", lx - 64, ly - 38)
        _put(ctx, resources, "Injection_2.png", 446, 464, anchor=(0.5, 0.75))
        _put(ctx, resources, "Injection_3.png", 446, 403)
        _put(ctx, resources, "Injection_1_Use.png", 446, 405)
        _put(ctx, resources, "Blood-Pressure-Machine-Use-1.png", 440 - 200, 468 - 250, anchor=(0.7, 0.4))
        _put(ctx, resources, "Blood-Pressure-Machine-Use-3.png", 440 - 200 - 42, 468 - 250 + 112)
    scenes["diagnosis"] = diagnosis

    def diagnosis_tools(ctx):
        room(ctx, True)
        ctx.set_source_surface(_patient_parts(3, resources), 0, 0)
        ctx.paint()
        _put(ctx, resources, "Penal_Phase1.png", 624, 511)
        _put(ctx, resources, "Ecg-Machin-Use-2.png", 188, 470)
        _put(ctx, resources, "Ecg-Machin-Use-1.png", 188, 470)
        _put(ctx, resources, "Ecg-Machin_3.png", 158, 472)
        _put(ctx, resources, "Ecg-Machin-Use.png", 371, 385, anchor=(0.94, 0.48))
        _put(ctx, resources, "Blood-Pressure-Machine-Use-2.png", 436, 454, anchor=(0.7, 0.4))
        _put(ctx, resources, "Blood-Pressure-Machine-Use-3.png", 436 - 42, 454 + 112, rot=30)
        _put(ctx, resources, "Medicine_Spoon.png", 445, 603)
        _put(ctx, resources, "Medicine_Syrup.png", 384, 603)
        _put(ctx, resources, "Touch_3.png", 425, 489, U)
        for k, pos in enumerate(patients.DUST, 1):
            _put(ctx, resources, f"Dust_{k}.png", *pos)
    scenes["diagnosis_tools"] = diagnosis_tools

    def opening(ctx):
        room(ctx, True)
        ctx.set_source_surface(_patient_parts(2, resources), 0, 0)
        ctx.paint()
        _put(ctx, resources, "playare_cloth.png", 355, 296)
        _put(ctx, resources, "indication.png", 348, 467, rot=180)
    scenes["opening"] = opening

    def lamp(ctx):
        _put(ctx, resources, "light_BG.png", 384, 512)
        _put(ctx, resources, "Light2.png", 224, 767)
        _put(ctx, resources, "Light3.png", 208, 731, anchor=(1, 1), rot=30)
        _put(ctx, resources, "indication.png", 201, 817, rot=180)
    scenes["lamp"] = lamp

    def fracture(ctx):
        room(ctx, False)
        ctx.set_source_surface(_patient_parts(3, resources), 0, 0)
        ctx.paint()
        # the X-ray view locked on the fracture: the X-ray picture through the hole
        wx, wy = 496 - 216, 472 + 58

        def hole(c):
            c.arc(wx, 1024 - wy, 80, 0, 2 * math.pi)
        cx, cy = patients.XRAY_POS[2]
        _put(ctx, resources, "XRay_Body_Char3.png", cx, cy, clip=hole)
        _put(ctx, resources, "Penal-2 - NEW.png", 373, 167)
        for i, x in enumerate((140, 290, 450, 610)):
            _put(ctx, resources, f"Penal_Button_{i + 6}.png", x, 165)
        for name, pos in (("X-Ray-Body-Injury-3.png", (281, 527)), ("X-Ray-Body-Injury-4.png", (270, 522)),
                          ("X-Ray-Body-Injury-5.png", (287, 495))):
            _put(ctx, resources, name, *pos)
        _put(ctx, resources, "X-Ray-Body-Injury-1.png", 286, 515, rot=10)
        _put(ctx, resources, "X-Ray-Body-Injury-2.png", 266, 500, rot=-20)
        for n in ("Move_Xray3.png", "Move_Xray4.png", "Move_Xray1.png"):
            _put(ctx, resources, n, 496, 472, anchor=(0, 0.5) if n == "Move_Xray4.png" else (0.95, 0.5))
        _put(ctx, resources, "small_injury_board.png", 626, 814)
        _put(ctx, resources, "PLucker_Move_2.png", 300, 420, anchor=(0.5, 0.2))
        _put(ctx, resources, "Plate.png", 191, 296)
    scenes["fracture"] = fracture

    def menu(ctx):
        _put(ctx, resources, "main_bg.png", 384, 512)
        _put(ctx, resources, "main_strip.png", 379, 778, U)
        _put(ctx, resources, "title_english.png", 377, 795)
        _put(ctx, resources, "sirence1.png", 283, 954)
        _put(ctx, resources, "Main_soundon.png", 400, 211, U)
        _put(ctx, resources, "main_play.png", 299, 485, U)
        _put(ctx, resources, "Share.png", 250, 211, U)
    scenes["menu"] = menu

    def level(ctx):
        _put(ctx, resources, "level_bg.png", 384, 512)
        _put(ctx, resources, "level_char2_1.png", 267, 350)
        _put(ctx, resources, "level_shelf.png", 384, 166)
        for n, (x, y) in enumerate(((609, 990), (606, 775), (605, 566), (603, 327)), 1):
            _put(ctx, resources, f"level_character-{n}_2.png", x, y, anchor=(0.5, 1.0))
        _put(ctx, resources, "home.png", 118, 823, U)
    scenes["level"] = level

    def splash(ctx):
        _put(ctx, resources, "splash_plomik_portarit.png", 384 - 12, 512)
        _put(ctx, resources, "play_portrait.png", 398, 236 * 480 / 1024 * 1024 / 480 * 320 / 480)
    scenes["splash"] = splash

    def board(ctx):
        diagnosis(ctx)
        _put(ctx, resources, "Custom_Popup_Bg.png", 384, 512)
        k = 768 / 1024 * 1024 / 768
        _put(ctx, resources, "board_blank.png", 384, 512, (1.0, 0.8889 * k))
        for tx, ty in ((137, 294), (141, 239), (183, 294), (188, 186)):
            _put(ctx, resources, "right_tick.png", tx * 2.4, ty * 1024 / 480, U)
        _put(ctx, resources, "injury_Close-Button.png", 483, 683, (1.0, 0.8889))
    scenes["board"] = board

    def chooser(ctx):
        fracture(ctx)
        _put(ctx, resources, "Custom_Popup_Bg.png", 384, 512)
        _put(ctx, resources, "plate_pad.png", 384, 512, U)
        for t in range(12):
            _put(ctx, resources, f"pad_belt_{t + 1}.png", (204, 324, 444, 564)[t % 4], (703, 513, 323)[t // 4])
        _put(ctx, resources, "Menu_close.png", 649, 800, U)
    scenes["chooser"] = chooser

    def dress(ctx):
        room(ctx, False)
        ctx.set_source_surface(_patient_parts(4, resources), 0, 0)
        ctx.paint()
        _put(ctx, resources, "Dress-Up-Button.png", 130, 300)
        _put(ctx, resources, "DressView_Pad.png", 384, 512)
        for k, pos in enumerate(((167, 727), (590, 727), (397, 516), (187, 296), (590, 306)), 1):
            _put(ctx, resources, f"Girl_Dress_{k}.png", *pos)
        _put(ctx, resources, "Menu_close.png", 654, 900, (U[0] * 0.8, U[1] * 0.8))
    scenes["dress"] = dress

    def drawing(ctx):
        _put(ctx, resources, "Background_Drawing.png", 384, 512, (2.4, 2.1333))
        _put(ctx, resources, "Horizontal_panel.png", 384, 169, (1.2, 1.15))
        x = 20
        for n in ["eraser.png", "multicolor.png"] + ["Pencil-Icon01.png"] * 6:
            img_w = 70 if n != "Pencil-Icon01.png" else 60
            _put(ctx, resources, n, x + img_w / 2, 170)
            if n == "Pencil-Icon01.png":
                _put(ctx, resources, "Pencil-Icon02.png", x + img_w / 2, 170)
            x += img_w + 10
        _put(ctx, resources, "Penal_Phase1.png", 634, 631)
        for k in range(5):
            _put(ctx, resources, f"Mainpanel_{k + 1}.png", 634, 631 + (2 - k) * 118)
        _put(ctx, resources, "ClipArt2_2.png", 370, 450)
        _put(ctx, resources, "Menu_Level.png", 130, 950, U)
    scenes["drawing"] = drawing

    for name, fn in scenes.items():
        s = cairo.ImageSurface(cairo.FORMAT_ARGB32, 768, 1024)
        ctx = cairo.Context(s)
        ctx.set_source_rgb(0, 0, 0)
        ctx.paint()
        fn(ctx)
        s.write_to_png(os.path.join(out_dir, f"screen_{name}.png"))

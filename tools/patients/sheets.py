#!/usr/bin/python3
"""Contact sheets of the patients, shot by the headless program.

Plays the PatientDemo screen through every picture it shows (patient, scene
variant, face), then puts each patient's fifteen shots on one sheet: a row
per variant (dress-up, diagnosis, fracture), a column per face (at rest, and
in the middle of the sad, tired, confused and weird faces).

    /usr/bin/python3 tools/patients/sheets.py [--clinic build/dev/app/clinic] [--out docs/patients]

Needs Debian's python3 with PIL (tools/assets/setup.sh installs it).
"""

import argparse
import os
import subprocess
import sys
import tempfile

from PIL import Image, ImageDraw

FACES = ["at rest", "sad", "tired", "confused", "weird"]
VARIANTS = ["dress-up", "diagnosis", "fracture"]
PATIENTS = 4
FRAME = (360, 540)
# The patient's box in a shot (pixels of FRAME), with a margin.
CROP = (50, 55, 280, 495)
# Seconds after a picture is built: a face is half way through its motion
# (0.15 s), the resting patient has finished its first blink.
MIDDLE = 0.15
REST = 1.3
LABEL = 22


def script_lines():
    lines = []
    index = 0
    for patient in range(1, PATIENTS + 1):
        for variant in VARIANTS:
            for f, face in enumerate(FACES):
                if index > 0:
                    lines.append("tap 384 512")
                    lines.append("wait 0.02")  # the next screen is built on the next frame
                lines.append("wait %.2f" % (REST if f == 0 else MIDDLE))
                lines.append("shot p%d-%d-%d" % (patient, VARIANTS.index(variant), f))
                index += 1
    return lines


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    parser = argparse.ArgumentParser()
    parser.add_argument("--clinic", default=os.path.join(root, "build/dev/app/clinic"))
    parser.add_argument("--out", default=os.path.join(root, "docs/patients"))
    args = parser.parse_args()

    with tempfile.TemporaryDirectory() as shots:
        script = os.path.join(shots, "sheets.script")
        with open(script, "w") as f:
            f.write("\n".join(script_lines()) + "\n")
        run = [args.clinic, "--headless", "--fast", "--frame", "%dx%d" % FRAME, "--screen", "PatientDemo",
               "--script", script, "--shot-dir", shots]
        env = dict(os.environ, STAGE_LOG_LEVEL="warn", SDL_AUDIODRIVER="dummy")
        if subprocess.run(run, env=env).returncode != 0:
            sys.exit("clinic failed")

        cw, ch = CROP[2] - CROP[0], CROP[3] - CROP[1]
        os.makedirs(args.out, exist_ok=True)
        for patient in range(1, PATIENTS + 1):
            sheet = Image.new("RGB", (LABEL * 4 + cw * len(FACES), LABEL + ch * len(VARIANTS)), "white")
            draw = ImageDraw.Draw(sheet)
            for f, face in enumerate(FACES):
                draw.text((LABEL * 4 + f * cw + 6, 5), face, fill="black")
            for v, variant in enumerate(VARIANTS):
                draw.text((4, LABEL + v * ch + ch // 2), variant, fill="black")
                for f in range(len(FACES)):
                    shot = Image.open(os.path.join(shots, "p%d-%d-%d.png" % (patient, v, f))).convert("RGB")
                    sheet.paste(shot.crop(CROP), (LABEL * 4 + f * cw, LABEL + v * ch))
            dest = os.path.join(args.out, "patient-%d.png" % patient)
            sheet.save(dest, optimize=True)
            print(dest)


if __name__ == "__main__":
    main()

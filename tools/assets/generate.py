#!/usr/bin/python3
"""Regenerates the game's asset pack in Resources/ from the manifest.

Usage: /usr/bin/python3 tools/assets/generate.py [--only REGEX] [--jobs N]
                                                 [--no-sounds] [--no-sheet]

Every line of manifest.csv names one file, its kind and (for pictures) its
size in pixels. Pictures are drawn by the modules in art/, sounds are spoken
or synthesised by sounds.py, particle files are written by particles.py. The
generator checks that each picture comes out at the size the manifest gives,
then writes a contact sheet and the assembled patients to tools/assets/out/.
Everything is deterministic: running it twice gives the same bytes.
"""

import argparse
import csv
import io
import multiprocessing
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
RESOURCES = os.path.join(ROOT, "Resources")
OUT = os.path.join(HERE, "out")
sys.path.insert(0, HERE)


def read_manifest():
    with open(os.path.join(HERE, "manifest.csv"), newline="") as f:
        rows = list(csv.DictReader(f))
    for r in rows:
        if r["kind"] == "picture":
            r["width"] = int(r["width"])
            r["height"] = int(r["height"])
    return rows


def picture_job(group):
    """Draws one group of pictures (a group shares a drawing, e.g. a patient)."""
    import art
    results = []
    for name, w, h, surf in art.draw_group(group):
        if (surf.get_width(), surf.get_height()) != (w, h):
            raise SystemExit(f"{name}: drawn {surf.get_width()}x{surf.get_height()}, manifest says {w}x{h}")
        buf = io.BytesIO()
        surf.write_to_png(buf)
        results.append((name, buf.getvalue()))
    return results


def write_if_changed(path, data):
    if os.path.exists(path):
        with open(path, "rb") as f:
            if f.read() == data:
                return False
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)
    return True


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--only", help="regenerate only names matching this regular expression")
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--no-sounds", action="store_true")
    ap.add_argument("--no-sheet", action="store_true")
    args = ap.parse_args()

    rows = read_manifest()
    only = re.compile(args.only) if args.only else None
    wanted = [r for r in rows if only is None or only.search(r["name"])]
    os.makedirs(RESOURCES, exist_ok=True)
    os.makedirs(OUT, exist_ok=True)

    import art
    pictures = [r for r in wanted if r["kind"] == "picture"]
    groups = art.plan_groups([(r["name"], r["width"], r["height"]) for r in pictures])
    changed = 0
    with multiprocessing.Pool(args.jobs) as pool:
        for results in pool.imap_unordered(picture_job, groups):
            for name, data in results:
                changed += write_if_changed(os.path.join(RESOURCES, name), data)
    print(f"pictures: {len(pictures)} ({changed} changed)")

    import particles
    plists = [r["name"] for r in wanted if r["kind"] == "particle"]
    for name in plists:
        changed = write_if_changed(os.path.join(RESOURCES, name), particles.build(name))
    print(f"particles: {len(plists)}")

    if not args.no_sounds:
        import sounds
        sound_rows = [r for r in wanted if r["kind"] in ("voice", "effect", "music")]
        sounds.build_all(sound_rows, RESOURCES, args.jobs)
        print(f"sounds: {len(sound_rows)}")

    if not args.no_sheet:
        import sheet
        sheet.contact_sheet(rows, RESOURCES, os.path.join(OUT, "contact_sheet.png"))
        sheet.assemble_patients(RESOURCES, OUT)
        sheet.mockups(RESOURCES, OUT)
        print(f"contact sheet and patients written to {OUT}")


if __name__ == "__main__":
    main()

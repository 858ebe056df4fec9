#!/usr/bin/env python3
"""Writes clinic.manifest.json beside the built game: the size and CRC-32 of
clinic.data, clinic.wasm and clinic.js, which the page checks each download
against before it starts the game (a damaged file gets a clear message
instead of a blank canvas)."""
import json
import os
import sys
import zlib

site = sys.argv[1]
files = {}
for name in ("clinic.data", "clinic.wasm", "clinic.js"):
    path = os.path.join(site, name)
    with open(path, "rb") as f:
        data = f.read()
    files[name] = {"size": len(data), "crc32": zlib.crc32(data) & 0xFFFFFFFF}
with open(os.path.join(site, "clinic.manifest.json"), "w") as out:
    json.dump({"files": files}, out, indent=1)

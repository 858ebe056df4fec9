#!/usr/bin/env python3
"""Writes seeded_fire.plist: the renderer tests' own particle file.

A small rising fire in the Particle Designer format with its texture embedded
(a 16 x 16 soft white disc, PNG, gzip-compressed, base64), a finish size of -1
(keep the start size) and additive blending: the quirks a real file brings,
without depending on files from outside the repository. Needs only Python's
standard library; the tests read the committed result.
"""
import base64
import gzip
import math
import os
import plistlib
import struct
import zlib


def png_rgba(width, height, pixel):
    rows = b""
    for y in range(height):
        rows += b"\0" + b"".join(bytes(pixel(x, y)) for x in range(width))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9))
            + chunk(b"IEND", b""))


def soft_disc(x, y, size=16):
    r = math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2) / (size / 2)
    a = max(0.0, 1.0 - r) ** 1.5
    return (255, 255, 255, int(round(a * 255)))


texture = png_rgba(16, 16, soft_disc)
fire = {
    "configName": "seeded_fire",
    "maxParticles": 60,
    "duration": -1.0,
    "emitterType": 0,
    "angle": 90.0, "angleVariance": 20.0,
    "speed": 60.0, "speedVariance": 20.0,
    "gravityx": 0.0, "gravityy": 30.0,
    "radialAcceleration": 0.0, "radialAccelVariance": 0.0,
    "tangentialAcceleration": 0.0, "tangentialAccelVariance": 0.0,
    "sourcePositionx": 0.0, "sourcePositiony": 0.0,
    "sourcePositionVariancex": 12.0, "sourcePositionVariancey": 2.0,
    "particleLifespan": 1.0, "particleLifespanVariance": 0.3,
    "startParticleSize": 24.0, "startParticleSizeVariance": 8.0,
    "finishParticleSize": -1.0, "finishParticleSizeVariance": 0.0,
    "rotationStart": 0.0, "rotationStartVariance": 0.0,
    "rotationEnd": 0.0, "rotationEndVariance": 0.0,
    "startColorRed": 1.0, "startColorGreen": 0.55, "startColorBlue": 0.1, "startColorAlpha": 0.9,
    "startColorVarianceRed": 0.0, "startColorVarianceGreen": 0.1,
    "startColorVarianceBlue": 0.0, "startColorVarianceAlpha": 0.1,
    "finishColorRed": 0.9, "finishColorGreen": 0.1, "finishColorBlue": 0.0, "finishColorAlpha": 0.0,
    "finishColorVarianceRed": 0.0, "finishColorVarianceGreen": 0.0,
    "finishColorVarianceBlue": 0.0, "finishColorVarianceAlpha": 0.0,
    "blendFuncSource": 770, "blendFuncDestination": 1,
    "textureFileName": "seeded_fire.png",
    "textureImageData": base64.b64encode(gzip.compress(texture, mtime=0)).decode("ascii"),
}

out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "seeded_fire.plist")
with open(out, "wb") as f:
    f.write(plistlib.dumps(fire, fmt=plistlib.FMT_XML, sort_keys=True))

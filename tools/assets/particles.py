"""Particle files of the pack, in the Particle Designer plist format.

Each emitter is a small table of settings; `build` fills in every key the
format defines (both gravity and radial mode keys, as the editor writes them)
and names a texture of the pack in textureFileName.
"""

import plistlib

BASE = {
    "emitterType": 0, "maxParticles": 60, "duration": 0.5,
    "particleLifespan": 1.0, "particleLifespanVariance": 0.3,
    "angle": 90.0, "angleVariance": 180.0,
    "speed": 160.0, "speedVariance": 60.0,
    "gravityx": 0.0, "gravityy": -120.0,
    "radialAcceleration": 0.0, "radialAccelVariance": 0.0,
    "tangentialAcceleration": 0.0, "tangentialAccelVariance": 0.0,
    "maxRadius": 100.0, "maxRadiusVariance": 0.0, "minRadius": 0.0, "minRadiusVariance": 0.0,
    "rotatePerSecond": 0.0, "rotatePerSecondVariance": 0.0,
    "sourcePositionx": 160.0, "sourcePositiony": 240.0,
    "sourcePositionVariancex": 10.0, "sourcePositionVariancey": 10.0,
    "startParticleSize": 24.0, "startParticleSizeVariance": 8.0,
    "finishParticleSize": 8.0, "finishParticleSizeVariance": 4.0,
    "rotationStart": 0.0, "rotationStartVariance": 180.0,
    "rotationEnd": 360.0, "rotationEndVariance": 180.0,
    "startColorRed": 1.0, "startColorGreen": 1.0, "startColorBlue": 1.0, "startColorAlpha": 1.0,
    "startColorVarianceRed": 0.0, "startColorVarianceGreen": 0.0, "startColorVarianceBlue": 0.0,
    "startColorVarianceAlpha": 0.0,
    "finishColorRed": 1.0, "finishColorGreen": 1.0, "finishColorBlue": 1.0, "finishColorAlpha": 0.0,
    "finishColorVarianceRed": 0.0, "finishColorVarianceGreen": 0.0, "finishColorVarianceBlue": 0.0,
    "finishColorVarianceAlpha": 0.0,
    "blendFuncSource": 770, "blendFuncDestination": 1,
    "textureFileName": "fx_star.png",
    "configName": "",
}

EMITTERS = {
    # Sparkles round the chosen portrait on the patient-selection screen.
    "Character_Select.plist": dict(
        maxParticles=80, duration=0.8, speed=140.0, speedVariance=70.0, gravityy=-60.0,
        sourcePositionVariancex=60.0, sourcePositionVariancey=40.0,
        startParticleSize=30.0, finishParticleSize=6.0,
        startColorRed=1.0, startColorGreen=0.9, startColorBlue=0.4,
        startColorVarianceRed=0.0, startColorVarianceGreen=0.1, startColorVarianceBlue=0.4,
        finishColorRed=1.0, finishColorGreen=0.6, finishColorBlue=0.9),
    # A big burst of stars and hearts over the room when a step is complete.
    "Complete_Phase.plist": dict(
        maxParticles=120, duration=0.6, particleLifespan=1.6, speed=260.0, speedVariance=90.0,
        gravityy=-200.0, sourcePositionVariancex=40.0, sourcePositionVariancey=20.0,
        startParticleSize=36.0, startParticleSizeVariance=12.0, finishParticleSize=14.0,
        startColorRed=1.0, startColorGreen=0.8, startColorBlue=0.3,
        startColorVarianceRed=0.2, startColorVarianceGreen=0.3, startColorVarianceBlue=0.5,
        finishColorRed=1.0, finishColorGreen=0.4, finishColorBlue=0.6),
    # A small puff beside each tick of the injury board as it appears.
    "Cavitiy_Find_Particals.plist": dict(
        maxParticles=24, duration=0.25, particleLifespan=0.6, particleLifespanVariance=0.2,
        speed=70.0, speedVariance=30.0, gravityy=0.0, sourcePositionVariancex=4.0,
        sourcePositionVariancey=4.0, startParticleSize=14.0, startParticleSizeVariance=4.0,
        finishParticleSize=2.0, textureFileName="fx_glow.png",
        startColorRed=0.5, startColorGreen=1.0, startColorBlue=0.5,
        finishColorRed=1.0, finishColorGreen=1.0, finishColorBlue=0.6),
    # Stars thrown by the small injury board when it wiggles.
    "starsExplosion.plist": dict(
        maxParticles=40, duration=0.3, particleLifespan=0.9, speed=180.0, speedVariance=50.0,
        gravityy=-150.0, sourcePositionVariancex=6.0, sourcePositionVariancey=6.0,
        startParticleSize=22.0, finishParticleSize=8.0,
        startColorRed=1.0, startColorGreen=0.9, startColorBlue=0.2,
        finishColorRed=1.0, finishColorGreen=0.5, finishColorBlue=0.1),
    # A swirl of glitter round the patient when a dress is put on.
    "ToolFinish_phase2.plist": dict(
        emitterType=1, maxParticles=90, duration=0.9, particleLifespan=1.1,
        maxRadius=120.0, maxRadiusVariance=20.0, minRadius=10.0, rotatePerSecond=240.0,
        rotatePerSecondVariance=60.0, startParticleSize=26.0, finishParticleSize=6.0,
        textureFileName="fx_heart.png",
        startColorRed=1.0, startColorGreen=0.5, startColorBlue=0.8,
        startColorVarianceRed=0.0, startColorVarianceGreen=0.3, startColorVarianceBlue=0.2,
        finishColorRed=0.7, finishColorGreen=0.6, finishColorBlue=1.0),
}


def build(name):
    d = dict(BASE)
    if name not in EMITTERS:
        print(f"warning: no emitter settings for {name}; using the plain burst")
    d.update(EMITTERS.get(name, {}))
    d["configName"] = name.rsplit(".", 1)[0]
    # Real values are written as reals and counts as integers, as the editor does.
    for k, v in d.items():
        if isinstance(v, int) and k not in ("maxParticles", "emitterType", "blendFuncSource",
                                            "blendFuncDestination"):
            d[k] = float(v)
    return plistlib.dumps(d, fmt=plistlib.FMT_XML, sort_keys=True)

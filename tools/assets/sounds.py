"""Voice lines, effects and music of the pack.

Voice lines are spoken by espeak-ng in a raised, child-like voice; a voice
line's file name is its words (SPOKEN fixes the spelling where the name is
not how it should sound). Effects and the music loop are synthesised with
sox (in repeatable mode, so noise is the same every run). ".mp3" files are
encoded with lame at 64 kbit/s or more, which writes the gapless (LAME/Info)
tag; ".m4a" files with ffmpeg's AAC encoder in bit-exact mode.
"""

import multiprocessing
import os
import shutil
import subprocess
import tempfile

RATE = "44100"

# How a voice line's words are said, where the file name is spelt for the
# ear of the game's authors rather than for the speech engine.
SPOKEN = {
    "check whats wrong with the patient": "Let's check what's wrong with the patient!",
    "ahh temperature": "Ahh... temperature!",
    "lets check the heart beat": "Let's check the heart beat!",
    "its bit higher": "Hmm, it's a bit higher.",
    "i hope it helps me": "I hope it helps me!",
    "need an x ray": "I think we need an x-ray!",
    "oh the patient has a frecture": "Oh! The patient has a fracture!",
    "choose your bandage plz": "Choose your bandage, please!",
    "feeling good": "I'm feeling good!",
    "good job": "Good job!",
    "good work": "Good work!",
    "kestol doctor": "Kestol Doctor!",
    "ahh": "Ahh!",
    "Looking Left & Right (2)": "Hmm? Hmmm!",
    "sneeze": "Ahh... ahh... choo!",
    "SAD": "Oh no...",
    "Sad (1)": "Aww...",
    "Sad (2)": "Ow, ow!",
    "Sad (3)": "Uh oh...",
    "Sad (4)": "Oh dear...",
    "tired": "Aaahh... so sleepy.",
    "Confuse (1)": "Huh? Hmm?",
    "weird": "Eww, that feels weird!",
}

# espeak-ng voice, pitch and speed per line; the patient's own sounds are
# higher and slower than the narrator's lines.
NARRATOR = ("en-us+f3", "70", "150")
PATIENT = ("en-us+f4", "85", "135")
PATIENT_LINES = {"ahh", "Looking Left & Right (2)", "sneeze", "SAD", "Sad (1)", "Sad (2)", "Sad (3)",
                 "Sad (4)", "tired", "Confuse (1)", "weird", "i hope it helps me", "feeling good",
                 "its bit higher", "need an x ray", "oh the patient has a frecture"}


def _tone(dur, wave, freq, fade_out=None, gain=-6):
    fo = fade_out if fade_out is not None else dur * 0.8
    return ["synth", f"{dur}", wave, f"{freq}", "fade", "q", "0.005", f"{dur}", f"{fo}", "gain", f"{gain}"]


# Each effect: a list of sox "segments" (each a sox argument list producing
# one piece from -n), concatenated, then an optional post-processing chain.
EFFECTS = {
    "play button": ([_tone(0.18, "sine", "500-1300")], ["reverb", "20"]),
    "shop & more": ([_tone(0.07, "sine", "880"), _tone(0.12, "sine", "1320")], []),
    "setting button": ([_tone(0.06, "square", "900", 0.05, -12), _tone(0.04, "sine", "1800", 0.03, -10)], []),
    "touch-sound": ([_tone(0.09, "sine", "1500-1100", 0.08)], []),
    "Partical (1)": ([_tone(0.09, "sine", "1047"), _tone(0.09, "sine", "1319"), _tone(0.09, "sine", "1568"),
                      _tone(0.45, "sine", "2093", 0.4)], ["reverb", "50", "echo", "0.8", "0.7", "60", "0.3"]),
    "thermometer": ([_tone(0.1, "sine", "2000", 0.02, -9), ["synth", "0.4", "sine", "1", "gain", "-120"]], []),
    "injection": ([["synth", "0.45", "whitenoise", "fade", "q", "0.02", "0.45", "0.3", "gain", "-14"]],
                  ["highpass", "2500"]),
    "heart beat": ([_tone(0.12, "sine", "70-45", 0.1, -1), ["synth", "0.12", "sine", "1", "gain", "-120"],
                    _tone(0.12, "sine", "65-40", 0.1, -3), ["synth", "0.55", "sine", "1", "gain", "-120"]],
                   ["bass", "+6"]),
    "blood pressure": ([["synth", "0.22", "pinknoise", "fade", "q", "0.03", "0.22", "0.12", "gain", "-10"],
                        ["synth", "0.3", "sine", "1", "gain", "-120"]], ["bandpass", "600", "1.5q"]),
    "cyrup": ([_tone(0.16, "sine", "420-160", 0.1, -4), _tone(0.05, "sine", "1", 0.04, -120),
               _tone(0.16, "sine", "380-140", 0.1, -4)], []),
    "blanket": ([["synth", "0.7", "pinknoise", "fade", "h", "0.25", "0.7", "0.35", "gain", "-8"]],
                ["lowpass", "1800"]),
    "switch on": ([["synth", "0.02", "whitenoise", "gain", "-8"], _tone(0.06, "square", "1200", 0.05, -14)], []),
    "x ray machine": ([["synth", "1.6", "sine", "110", "sine", "220", "fade", "q", "0.05", "1.6", "0.05",
                        "gain", "-8"]], ["tremolo", "6", "40"]),
    "pluck": ([_tone(0.09, "sine", "900-220", 0.07, -3)], []),
    "bone piece": ([_tone(0.2, "sine", "2600", 0.19, -6), _tone(0.15, "sine", "3300", 0.14, -9)], ["reverb", "20"]),
    "plier": ([["synth", "0.12", "brownnoise", "fade", "q", "0.005", "0.12", "0.1", "gain", "-2"],
               _tone(0.05, "square", "700", 0.04, -12)], []),
    "steel clip": ([_tone(0.04, "square", "1800", 0.03, -12), _tone(0.25, "sine", "3100", 0.24, -8)], ["reverb", "15"]),
    "bandage pop up": ([_tone(0.3, "sine", "300-1200", 0.2, -5)], ["reverb", "20"]),
    "bandage": ([["synth", "0.35", "whitenoise", "fade", "q", "0.01", "0.35", "0.2", "gain", "-12"]],
                ["tremolo", "35", "80", "lowpass", "4000"]),
    "dress up": ([_tone(0.08, "sine", "784"), _tone(0.08, "sine", "988"), _tone(0.08, "sine", "1175"),
                  _tone(0.4, "sine", "1568", 0.35)], ["reverb", "40"]),
    "colour dish": ([_tone(0.45, "sine", "500-900", 0.3, -5)], ["tremolo", "18", "60"]),
    "brush": ([["synth", "0.35", "pinknoise", "fade", "h", "0.1", "0.35", "0.2", "gain", "-10"]], ["bandpass", "3000", "1q"]),
    "star": ([_tone(0.1, "sine", "1800"), _tone(0.1, "sine", "2400"), _tone(0.1, "sine", "1800"),
              _tone(0.25, "sine", "2400", 0.2)], ["reverb", "30"]),
    "Coughing (1)": ([["synth", "0.2", "brownnoise", "fade", "q", "0.01", "0.2", "0.15", "gain", "-2"],
                      ["synth", "0.18", "sine", "1", "gain", "-120"]] * 3, ["bandpass", "700", "0.8q", "overdrive", "5"]),
    "tatoo": ([_tone(0.14, "triangle", "523", 0.05, -4), _tone(0.4, "triangle", "784", 0.3, -4)], ["reverb", "30"]),
}

# Used for an effect named in the manifest that has no recipe yet.
DEFAULT_EFFECT = ([_tone(0.12, "sine", "880"), _tone(0.2, "sine", "1320", 0.18)], ["reverb", "20"])

# The background tune: a bright eight-bar melody over a bouncing bass, played
# as plucked notes; about 19 s, made to loop.
MELODY = ("C5 E5 G5 E5 F5 A5 G5 - E5 G5 C6 G5 A5 F5 G5 - "
          "C5 E5 G5 E5 F5 A5 G5 E5 D5 F5 E5 D5 C5 - C5 -").split()
BASS = "C3 G3 F3 G3 C3 G3 F3 C3 C3 G3 F3 G3 G3 G3 C3 C3".split()
BEAT = 0.3


def _sox(args, cwd):
    subprocess.run(["sox", "-R", "-V1"] + args, cwd=cwd, check=True)


def _synth_segments(segments, post, out, cwd):
    parts = []
    for i, seg in enumerate(segments):
        p = f"seg{i}.wav"
        _sox(["-n", "-r", RATE, "-c", "1", "-b", "16", p] + seg, cwd)
        parts.append(p)
    _sox(parts + [out] + post + ["norm", "-1"], cwd)


def _music(out, cwd):
    mel = []
    for i, n in enumerate(MELODY):
        p = f"m{i}.wav"
        if n == "-":
            _sox(["-n", "-r", RATE, "-c", "1", "-b", "16", p, "synth", f"{BEAT}", "sine", "1", "gain", "-120"], cwd)
        else:
            _sox(["-n", "-r", RATE, "-c", "1", "-b", "16", p, "synth", f"{BEAT}", "pluck", n,
                  "fade", "q", "0.005", f"{BEAT}", "0.1", "gain", "-4"], cwd)
        mel.append(p)
    bass = []
    for i, n in enumerate(BASS):
        p = f"b{i}.wav"
        _sox(["-n", "-r", RATE, "-c", "1", "-b", "16", p, "synth", f"{BEAT * 2}", "triangle", n,
              "fade", "q", "0.01", f"{BEAT * 2}", "0.3", "gain", "-10"], cwd)
        bass.append(p)
    _sox(mel + ["mel.wav"], cwd)
    _sox(bass + ["bass.wav"], cwd)
    _sox(["-m", "mel.wav", "bass.wav", "tune.wav"], cwd)
    _sox(["tune.wav", "tune2.wav", "repeat", "1"], cwd)
    _sox(["tune2.wav", out, "reverb", "25", "norm", "-3"], cwd)


def _voice(stem, out, cwd):
    words = SPOKEN.get(stem, stem)
    voice, pitch, speed = PATIENT if stem in PATIENT_LINES else NARRATOR
    subprocess.run(["espeak-ng", "-v", voice, "-p", pitch, "-s", speed, "-w", "raw.wav", words],
                   cwd=cwd, check=True)
    # Raise the voice a little towards a child's and trim the silence the
    # speech engine leaves at both ends.
    _sox(["raw.wav", "-r", RATE, "-c", "1", "-b", "16", out, "pitch", "250", "silence", "1", "0.02", "0.5%",
          "reverse", "silence", "1", "0.02", "0.5%", "reverse", "pad", "0.03", "0.05", "norm", "-1"], cwd)


def _encode(wav, dest, cwd, kbps):
    tmp = dest + ".part"
    if dest.endswith(".mp3"):
        subprocess.run(["lame", "--quiet", "--cbr", "-b", str(kbps), "-m", "m", "--noreplaygain",
                        wav, tmp], cwd=cwd, check=True)
    elif dest.endswith(".m4a"):
        subprocess.run(["ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-i", wav, "-c:a", "aac",
                        "-b:a", f"{kbps}k", "-map_metadata", "-1", "-fflags", "+bitexact",
                        "-flags:a", "+bitexact", "-f", "ipod", tmp], cwd=cwd, check=True)
    elif dest.endswith(".wav"):
        shutil.copyfile(os.path.join(cwd, wav), tmp)
    else:
        raise SystemExit(f"unknown sound type: {dest}")
    os.replace(tmp, dest)


def build_one(job):
    name, kind, dest_dir = job
    stem = name.rsplit(".", 1)[0]
    with tempfile.TemporaryDirectory() as cwd:
        if kind == "voice":
            _voice(stem, "out.wav", cwd)
            kbps = 64
        elif kind == "music":
            _music("out.wav", cwd)
            kbps = 96
        else:
            if stem not in EFFECTS:
                print(f"warning: no recipe for effect {name}; using a plain chime")
            segments, post = EFFECTS.get(stem, DEFAULT_EFFECT)
            _synth_segments(segments, post, "out.wav", cwd)
            kbps = 64
        _encode("out.wav", os.path.join(dest_dir, name), cwd, kbps)
    return name


def build_all(rows, dest_dir, jobs):
    work = [(r["name"], r["kind"], dest_dir) for r in rows]
    with multiprocessing.Pool(jobs) as pool:
        for _ in pool.imap_unordered(build_one, work):
            pass

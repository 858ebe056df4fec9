#!/usr/bin/env bash
# Regenerates the small sound files the audio tests and benchmarks decode.
# Needs ffmpeg (with libmp3lame and libvorbis), lame, sox and espeak-ng; the
# tests themselves only read the committed results in data/.
set -euo pipefail
cd "$(dirname "$0")/data"

# Half a second of a 440 Hz tone at half of full scale, 44.1 kHz mono: the
# reference every format is made from, so decoded lengths can be compared.
sox -D -n -r 44100 -c 1 -b 16 tone_ref.wav synth 0.5 sine 440 vol 0.5

# Plain PCM: mono at 22.05 kHz (resampled and spread on decode) and stereo
# with sound on the left only (must stay on the left).
sox -D -n -r 22050 -c 1 -b 16 tone_mono.wav synth 0.25 sine 440 vol 0.5
sox -D -n -r 44100 -c 2 -b 16 tone_left.wav synth 0.05 sine 440 vol 0.5 remix 1 0

# Compressed: MP3 through LAME (writes the delay/padding header), AAC in MP4
# (edit list holds the priming), Vorbis in Ogg (granule positions).
lame --quiet -b 64 -m m tone_ref.wav tone.mp3
ffmpeg -hide_banner -loglevel error -y -i tone_ref.wav -c:a aac -b:a 48k tone.m4a
ffmpeg -hide_banner -loglevel error -y -i tone_ref.wav -c:a libvorbis -q:a 0 tone.ogg

# A looping background track: one second of a lower tone, stereo.
sox -D -n -r 44100 -c 2 -b 16 music.wav synth 1.0 sine 220 vol 0.4
lame --quiet -b 64 music.wav music.mp3
rm music.wav tone_ref.wav

# A three-second voice line (the benchmark's decode case), mono 22.05 kHz
# like a typical recorded line.
espeak-ng -w voice_raw.wav "Open your mouth and say ahh, let me see your temperature."
sox -D voice_raw.wav -r 22050 -c 1 voice.wav pad 0 3 trim 0 3 2>/dev/null
# 64 kbit/s leaves room in the first frame for the LAME delay/padding tag
# (at lower rates LAME leaves it out and nothing can be trimmed).
lame --quiet -b 64 -m m voice.wav voice.mp3
ffmpeg -hide_banner -loglevel error -y -i voice.wav -c:a aac -b:a 32k voice.m4a
rm voice_raw.wav voice.wav

# Not sound at all, under a sound file's name.
printf 'this is not an mp3 file, just text that looks nothing like audio\n' > corrupt.mp3

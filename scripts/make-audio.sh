#!/usr/bin/env bash
# Synthesises the interface sounds and the three music loops with sox (no samples from anywhere).
# The results are committed under assets/audio; run this again only to change them.
set -euo pipefail
out="$(dirname "$0")/../assets/audio"
mkdir -p "$out/SFX" "$out/BGM"
sfx() { sox -q -n -r 22050 -c 1 -b 16 "$out/SFX/$1.wav" "${@:2}"; }

sfx "UI_Click"        synth 0.06 sine 1200 fade q 0.005 0.06 0.04 vol 0.6
sfx "UI_Click 2"      synth 0.05 square 900 fade q 0.003 0.05 0.04 vol 0.3
sfx "UI_Click_Back"   synth 0.09 sine 900-500 fade q 0.005 0.09 0.06 vol 0.6
sfx "UI_Click_Back 2" synth 0.09 triangle 700-400 fade q 0.005 0.09 0.06 vol 0.5
sfx "UI_Unlock"       synth 0.35 sine 660-1320 fade q 0.01 0.35 0.2 vol 0.6
sfx "UI_Firework"     synth 0.8 pinknoise fade q 0.01 0.8 0.7 vol 0.5
sfx "UI_Reward1"      synth 0.12 sine 784 synth 0.12 sine 988 : synth 0.12 sine 1175 : synth 0.3 sine 1568 fade q 0.005 0.3 0.2 vol 0.5
sfx "UI_Reward2"      synth 0.5 sine 523 sine 659 fade q 0.01 0.5 0.3 vol 0.4

# Music: short arpeggio loops, soft and quiet.
loop() {
    local name=$1 shape=$2; shift 2
    local parts=() i=0
    for note in "$@"; do
        sox -q -n -r 22050 -c 1 -b 16 "/tmp/make-audio-$i.wav" synth 0.3 "$shape" "$note" fade q 0.02 0.3 0.12 vol 0.35
        parts+=("/tmp/make-audio-$i.wav"); i=$((i + 1))
    done
    sox -q "${parts[@]}" "/tmp/make-audio-loop.wav"
    sox -q "/tmp/make-audio-loop.wav" -C 3 "$out/BGM/$name.ogg" repeat 3 reverb 30
    rm -f "${parts[@]}" /tmp/make-audio-loop.wav
}
loop BGM_Normal sine     C4 E4 G4 C5 G4 E4 A3 C4 E4 A4 E4 C4 F3 A3 C4 F4
loop BGM_Yard   triangle G4 B4 D5 B4 E4 G4 B4 G4 C4 E4 G4 E4 D4 F#4 A4 F#4
loop BGM_Shower sine     E5 C5 A4 C5 D5 B4 G4 B4 C5 A4 F4 A4 B4 G#4 E4 G#4
